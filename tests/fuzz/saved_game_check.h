// One input of the saved-game loader, checked: a file it refuses leaves the running game as it
// was, and a file it takes gives a game whose save loads again and saves the same bytes.
// Shared by the fuzz target and the replay of its kept cases.
#pragma once
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "screens/game_snapshot.h"
#include "screens/saved_games.h"
#include "state/game_state.h"
#include "state/hooks.h"
#include "state/unit_types.h"

namespace fuzz {

// The game folder whose scenario file, maps and sheets the loads use: BROADSIDE_GAME in the
// environment, else the build's own.
inline void PrepareLoader(const char* fallbackGameDir) {
    static bool ready = false;
    if (ready) return;
    ready = true;
    static platform::ScriptedClock clock(1000, 1);
    static platform::ScopedClock scoped(clock);
    InitUnitTypes();
    const char* dir = std::getenv("BROADSIDE_GAME");
    GameDir = dir && *dir ? dir : fallbackGameDir;
    ResetHooks();
}

// Empty when the input behaves; else what went wrong.
inline std::string CheckSavedGameInput(std::span<const std::uint8_t> bytes) {
    GameSnapshot before;
    if (ApplySavedGame(bytes)) {
        if (!before.Unchanged()) return "a refused file changed the game";
        return {};
    }
    // What was taken is a game whose save loads again, into a game that saves the same bytes.
    const std::vector<std::uint8_t> saved = EncodeSavedGame();
    if (ApplySavedGame(saved)) return "a loaded game saves to a file that does not load";
    if (EncodeSavedGame() != saved) return "a loaded game saves other bytes than the file it was loaded from";
    return {};
}

}  // namespace fuzz
