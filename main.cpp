// Broadside: the game's entry point. It runs in the game folder, its current directory.
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>

#include "devtools/scenario_base.h"
#include "devtools/state_listing.h"
#include "platform/sdl_backend.h"
#include "screens/install_hooks.h"
#include "screens/startup.h"
#include "state/game_state.h"

// The game as its developers run it: GFINALE 0, which shows the score label, the PARE and INFO
// buttons and the game-state listing. It is set after the start-up, so that start does not
// write the scenario file again.
constexpr const char* kDeveloperSwitch = "--developer";

int main(int argc, char** argv) {
    bool developer = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], kDeveloperSwitch) != 0) {
            std::fprintf(stderr, "broadside: unknown argument %s (the one switch there is: %s)\n", argv[i],
                         kDeveloperSwitch);
            return 2;
        }
        developer = true;
    }
    std::error_code ec;
    auto dir = std::filesystem::current_path(ec);
    if (!std::filesystem::exists(dir / "BAZE", ec)) {
        std::fprintf(stderr, "broadside: %s is not a game folder (no BAZE below it); run ./play\n",
                     dir.c_str());
        return 1;
    }
    MenuUnitInit(&ScenarioBaseInit);
    if (developer) GFINALE = 0;
    try {
        platform::SdlBackend backend(true);
        InstallAllHooks();
        InstallDevtoolsHooks();
        return ProgramMain([] { Fservis(); });
    } catch (const std::exception& e) {
        std::fprintf(stderr, "broadside: %s\n", e.what());
        return 1;
    }
}
