// libFuzzer target of the saved-game loader.
#include <cstdio>
#include <cstdlib>

#include "tests/fuzz/saved_game_check.h"

// PrepareLoader does its work only on the first input. A fault ends in abort, which libFuzzer
// records as a crash with its input.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::PrepareLoader(BROADSIDE_GAME_DIR);
    const std::string fault = fuzz::CheckSavedGameInput({data, size});
    if (!fault.empty()) {
        std::fprintf(stderr, "saved-game loader: %s\n", fault.c_str());
        std::abort();
    }
    return 0;
}
