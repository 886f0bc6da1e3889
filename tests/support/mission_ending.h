// How a finished mission ended, read from the state it left (while its end screen shows): which
// rule of its first objective ended it, checked against the result that rule gives. For the
// tests that play whole missions and campaigns.
#pragma once
#include <string>

#include "state/game_state.h"
#include "state/map_file.h"
#include "state/objects.h"
#include "state/scenario.h"

namespace mission_ending {

inline bool AnyAlive(int base, int slots, int type = 0) {
    for (int i = 1; i <= slots; ++i) {
        const ObjectRecord& u = ObjectTable[base + i];
        if (u.alive && (type == 0 || u.type == type)) return true;
    }
    return false;
}

inline int MajorPortsOf(int owner) {
    int n = 0;
    for (int p = 1; p <= PortCount(); ++p) n += PortList[p].kind == 1 && PortList[p].owner == owner;
    return n;
}

inline int ComputerLosses(int type) {
    int n = 0;
    for (int i = 1; i <= LossCount(); ++i) n += LossList[i].side == 2 && LossList[i].type == type;
    return n;
}

// The grades of the first objective, 0 where no threshold is met.
inline int ByTurn(int turn) {
    const ObjectiveRecord& o = MissionObjectives[1];
    return turn <= o.threshold1 ? 3 : turn <= o.threshold2 ? 2 : turn <= o.threshold3 ? 1 : 0;
}
inline int ByCount(int c) {
    const ObjectiveRecord& o = MissionObjectives[1];
    return c >= o.threshold1 ? 3 : c >= o.threshold2 ? 2 : c >= o.threshold3 ? 1 : 0;
}

}  // namespace mission_ending

// "objective met", "escort over" (no escorted unit left), "time up", "fleet lost" or "aborted"; empty when no end rule of the first
// objective accounts for the end and its result.
inline std::string HowMissionEnded() {
    using namespace mission_ending;
    const ObjectiveRecord& o = MissionObjectives[1];
    const int result = MissionResult;
    if (result == 100) return "aborted";
    const bool fleet = AnyAlive(PlayerObjectBase, PlayerSlotCount);
    switch (o.type) {
        case ObjectiveTakePorts:
        case ObjectiveDestroyType: {
            const bool met = o.type == ObjectiveTakePorts ? MajorPortsOf(2) == 0
                                                          : ComputerLosses(o.unitType) >= o.unitCount;
            if (met && result == ByTurn(GameTime) && result > 0) return "objective met";
            if (!met && GameTime == o.threshold3 && result == 0 && fleet) return "time up";
            break;
        }
        case ObjectiveHoldPorts:
            if (GameTime == o.turnLimit && result == ByCount(MajorPortsOf(1)) && fleet) return "time up";
            break;
        case ObjectiveEscort:
            if (result != ByCount(o.progress)) break;
            if (!AnyAlive(PlayerObjectBase, PlayerSlotCount, o.unitType)) return "escort over";
            if (GameTime == o.turnLimit && fleet) return "time up";
            break;
        case ObjectiveDestroyAll:
            // Met in a player's action, or found met at the enemy phase of the last turn.
            if (!AnyAlive(ComputerObjectBase, ComputerSlotCount) && result == ByTurn(GameTime) && result > 0)
                return "objective met";
            if (GameTime == o.threshold3 && result == 0 && fleet) return "time up";
            break;
        default:
            break;
    }
    if (!fleet && result == 0) return "fleet lost";
    return "";
}
