// Broadside: the game's entry point. It runs in the game folder, its current directory.
#include <cstdio>
#include <exception>
#include <filesystem>

#include "devtools/scenario_base.h"
#include "platform/sdl_backend.h"
#include "screens/install_hooks.h"
#include "screens/startup.h"

int main() {
    std::error_code ec;
    auto dir = std::filesystem::current_path(ec);
    if (!std::filesystem::exists(dir / "BAZE", ec)) {
        std::fprintf(stderr, "broadside: %s is not a game folder (no BAZE below it); run ./play\n",
                     dir.c_str());
        return 1;
    }
    MenuUnitInit(&ScenarioBaseInit);
    try {
        platform::SdlBackend backend(true);
        InstallAllHooks();
        return ProgramMain();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "broadside: %s\n", e.what());
        return 1;
    }
}
