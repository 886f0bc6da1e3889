// libFuzzer target of one reader of the game's files: BROADSIDE_FUZZ_READER names its check.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "tests/fuzz/reader_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const fuzz::ReaderCheck* check = [] {
        fuzz::PrepareReaderChecks(BROADSIDE_GAME_DIR);
        const fuzz::ReaderCheck* c = fuzz::FindReaderCheck(BROADSIDE_FUZZ_READER);
        if (!c) std::abort();
        return c;
    }();
    const std::string fault = check->check({data, size});
    if (!fault.empty()) {
        std::fprintf(stderr, "%s: %s\n", check->name, fault.c_str());
        std::abort();
    }
    return 0;
}
