// One input of the saved-game loader, checked: a file it refuses leaves the running game as it
// was; a file it takes gives a sound board, saves the same bytes after a second load, and
// plays two whole turns with no error. Shared by the fuzz target and the replay of its kept
// cases.
#pragma once
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/combat/contacts.h"
#include "engine/combat/sight.h"
#include "engine/movement/board_check.h"
#include "engine/movement/move_object.h"
#include "engine/movement/turn_cycle.h"
#include "engine/opponent/groups.h"
#include "platform/clock.h"
#include "platform/headless.h"
#include "screens/game_snapshot.h"
#include "screens/saved_games.h"
#include "state/game_state.h"
#include "state/hooks.h"
#include "state/objects.h"
#include "state/unit_types.h"

namespace fuzz {

// The game folder the checks read: BROADSIDE_GAME in the environment, else the build's own.
inline const char* CheckedGameFolder(const char* fallbackGameDir) {
    const char* dir = std::getenv("BROADSIDE_GAME");
    return dir && *dir ? dir : fallbackGameDir;
}

// The loads use the scenario file, maps and sheets of that folder. The game runs as released.
inline void PrepareLoader(const char* fallbackGameDir) {
    static bool ready = false;
    if (ready) return;
    ready = true;
    static platform::ScriptedClock clock(1000, 1);
    static platform::ScopedClock scoped(clock);
    InitUnitTypes();
    GameDir = CheckedGameFolder(fallbackGameDir);
    GFINALE = 1;
    ResetHooks();
}

// The menu and the play window go on from a load: the computer's groups, the start of play,
// then two whole turns in which every unit of the player stands (its own cell as its order)
// and the computer plays its phase. A forced fire is answered with a shot at the first contact
// the unit may fire at. Empty when it all ran with a sound board after every action and the
// game reported no error; else what went wrong.
inline std::string PlayTwoTurnsStanding() {
    platform::HeadlessBackend backend;
    const GameHooks saved = Hooks();
    std::vector<std::string> reported;
    Hooks().showMessage = [&reported](std::string_view text) { reported.emplace_back(text); };
    std::string fault;
    std::function<void()> answer = [&] {
        if (GameMode != 2) return;  // a wait of another window: nothing left to answer, it ends the play
        for (int i = 1; i <= ContactList.Count(); ++i) {
            const ObjectRecord& c = ObjectTable[ContactList.slots[i]];
            if (c.seen == 1 && CanFireAt(MarkedObject, ContactList.slots[i]) && PlayerShootsAt(c.X, c.Y)) {
                backend.Then(answer);
                return;
            }
        }
        fault = "unit " + std::to_string(MarkedObject) + " must fire but has no contact it may fire at";
    };
    try {
        FormComputerGroups();
        GameOver = 0;
        const std::uint32_t serial = MissionSerial;
        backend.Then(answer);
        StartMissionPlay();
        const int last = GameTime + 1;
        for (int actions = 0; fault.empty() && PlayGoesOn(serial) && GameTime <= last; ++actions) {
            if (actions > 1000) {
                fault = "the turns do not end";
                break;
            }
            const std::uint16_t unit = MarkedObject;
            if (unit == 0) {
                EndPlayerPhase();  // no unit on the map: the phase ends as after the last one
            } else {
                ObjectRecord& u = ObjectTable[unit];
                if (!u.alive || u.acted || u.X == 0) {
                    fault = "unit " + std::to_string(unit) + " is selected but cannot act";
                    break;
                }
                u.X2 = u.X;  // STAND
                u.Y2 = u.Y;
                MoveObject(unit);
            }
            if (serial == MissionSerial && fault.empty()) fault = CheckBoard();
        }
    } catch (const std::exception& e) {
        fault = e.what();
    } catch (const platform::ScriptExhausted& e) {
        if (fault.empty()) fault = "play waits with nothing to answer: " + e.where;
    }
    InstallHooks(saved);
    if (fault.empty() && !reported.empty()) fault = "the game reported: " + reported.front();
    return fault;
}

// Empty when the input behaves; else what went wrong.
inline std::string CheckSavedGameInput(std::span<const std::uint8_t> bytes) {
    GameSnapshot before;
    if (ApplySavedGame(bytes)) {
        if (!before.Unchanged()) return "a refused file changed the game";
        return {};
    }
    if (const std::string fault = CheckBoard(); !fault.empty()) return "a loaded board is unsound: " + fault;
    // What was taken is a game whose save loads again, into a game that saves the same bytes.
    const std::vector<std::uint8_t> saved = EncodeSavedGame();
    if (ApplySavedGame(saved)) return "a loaded game saves to a file that does not load";
    if (EncodeSavedGame() != saved) return "a loaded game saves other bytes than the file it was loaded from";
    if (const std::string fault = PlayTwoTurnsStanding(); !fault.empty()) return "two turns after the load: " + fault;
    return {};
}

}  // namespace fuzz
