// Broadside: the game's entry point. It runs in the game folder, its current directory.
#include <cstdio>
#include <filesystem>

int main() {
    std::error_code ec;
    auto dir = std::filesystem::current_path(ec);
    if (!std::filesystem::exists(dir / "BAZE", ec)) {
        std::fprintf(stderr, "broadside: %s is not a game folder (no BAZE below it); run ./play\n",
                     dir.c_str());
        return 1;
    }
    // The windows arrive with the start-up screens; until then there is nothing to play.
    std::fprintf(stderr, "broadside: the game folder is ready in %s, but the game's windows are not built yet.\n",
                 dir.c_str());
    return 1;
}
