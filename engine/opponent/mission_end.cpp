/*
 * Decides when a mission is over and how well it went, then closes it. Both checks clear GameOver
 * and switch on the type of objective record 1; one suits the moment after a player's action, the
 * other the end of the enemy phase. The grading helpers turn the turn number or a count into a
 * MissionResult of 1 to 3, with 0 for defeat. FinishMission reads that result, so it must be
 * settled first.
 */
#include "engine/opponent/mission_end.h"

#include "state/campaign.h"
#include "state/game_state.h"
#include "state/hooks.h"
#include "state/map_file.h"
#include "state/objects.h"
#include "state/points.h"
#include "state/scenario.h"

namespace {

const ObjectiveRecord& Objective() { return MissionObjectives[1]; }

ObjectRecord& PlayerUnit(int slot) { return ObjectTable[PlayerObjectBase + slot]; }

bool AnyPlayerUnitAlive() {
    for (int i = 1; i <= PlayerSlotCount; ++i)
        if (PlayerUnit(i).alive) return true;
    return false;
}

bool AnyComputerUnitAlive() {
    for (int i = 1; i <= ComputerSlotCount; ++i)
        if (ObjectTable[ComputerObjectBase + i].alive) return true;
    return false;
}

// Every living player unit on the map has acted; one not on the map (an aircraft waiting to
// be placed) cannot act and does not hold the mission up.
bool EveryPlayerUnitActed() {
    for (int i = 1; i <= PlayerSlotCount; ++i) {
        const ObjectRecord& u = PlayerUnit(i);
        if (u.alive && u.X != 0 && !u.acted) return false;
    }
    return true;
}

bool AnyPlayerUnitOfType(int type) {
    for (int i = 1; i <= PlayerSlotCount; ++i)
        if (PlayerUnit(i).alive && PlayerUnit(i).type == type) return true;
    return false;
}

int MajorPortsOwnedBy(int owner) {
    int n = 0;
    for (int p = 1; p <= PortCount(); ++p)
        if (PortList[p].owner == owner && PortList[p].kind == 1) ++n;
    return n;
}

int ComputerLossesOfType(int type) {
    int n = 0;
    for (int i = 1; i <= LossCount(); ++i)
        if (LossList[i].side == 2 && LossList[i].type == type) ++n;
    return n;
}

// Relies on threshold1 <= threshold2 <= threshold3: a later line overwrites an earlier one, so the
// best grade stays. With 10, 15 and 20, turn 12 sets 1, then 2, and fails the last test. Past
// threshold3 MissionResult is left alone.
void GradeByTurn() {
    const ObjectiveRecord& o = Objective();
    if (GameTime <= o.threshold3) MissionResult = 1;
    if (GameTime <= o.threshold2) MissionResult = 2;
    if (GameTime <= o.threshold1) MissionResult = 3;
}

// Here threshold1 is the largest. With 6, 4 and 2, a count of 5 sets 1, then 2. A count below
// threshold3 writes nothing.
void GradeByCount(int c) {
    const ObjectiveRecord& o = Objective();
    if (c >= o.threshold3) MissionResult = 1;
    if (c >= o.threshold2) MissionResult = 2;
    if (c >= o.threshold1) MissionResult = 3;
}

// The escort's end: the turn limit reached with every unit moved, or no escorted unit left.
bool EscortIsOver() {
    const ObjectiveRecord& o = Objective();
    // ConvoyUnitArrives clears alive, so the last test is met once every escorted unit has either
    // arrived or been lost.
    return (GameTime == o.turnLimit && EveryPlayerUnitActed()) || !AnyPlayerUnitOfType(o.unitType);
}

}  // namespace

void CheckMissionEnd() {
    GameOver = 0;
    // 100 is an outcome fixed before this check; returning keeps the grading below from
    // overwriting it.
    if (MissionResult == 100) {
        GameOver = 1;
        return;
    }
    if (!AnyPlayerUnitAlive()) {
        GameOver = 1;
        // No return here: if the player's last living unit was an escorted one that has just
        // arrived, the escort case still has to replace this 0 with the grade earned.
        MissionResult = 0;
    }
    const ObjectiveRecord& o = Objective();
    switch (o.type) {
        case ObjectiveTakePorts:
            if (MajorPortsOwnedBy(2) == 0) {
                GameOver = 1;
                GradeByTurn();
            }
            break;
        case ObjectiveDestroyType:
            if (ComputerLossesOfType(o.unitType) >= o.unitCount) {
                GameOver = 1;
                GradeByTurn();
            }
            break;
        case ObjectiveEscort:
            if (EscortIsOver()) {
                GameOver = 1;
                GradeByCount(o.progress);
            }
            break;
        case ObjectiveDestroyAll:
            if (!AnyComputerUnitAlive()) {
                GameOver = 1;
                GradeByTurn();
            }
            break;
        default:
            break;
    }
}

void CheckMissionEndOfTurn() {
    GameOver = 0;
    if (!AnyPlayerUnitAlive()) {
        GameOver = 1;
        MissionResult = 0;
        return;
    }
    const ObjectiveRecord& o = Objective();
    switch (o.type) {
        case ObjectiveTakePorts:
        case ObjectiveDestroyType:
            // threshold3 is the last turn GradeByTurn rewards, so an objective still open after
            // its enemy phase is lost.
            if (GameTime == o.threshold3) {
                GameOver = 1;
                MissionResult = 0;
            }
            break;
        case ObjectiveHoldPorts:
            // Ends at the turn limit whatever the computer's units did: one that waits on its
            // deployment edge must not keep the mission running for ever.
            if (GameTime >= o.turnLimit) {
                GameOver = 1;
                GradeByCount(MajorPortsOwnedBy(1));
            }
            break;
        case ObjectiveEscort:
            if (EscortIsOver()) {
                GameOver = 1;
                // Zeroed first because GradeByCount writes nothing when progress is below
                // threshold3.
                MissionResult = 0;
                GradeByCount(o.progress);
            }
            break;
        case ObjectiveDestroyAll:
            if (GameTime >= o.threshold3) {
                GameOver = 1;
                MissionResult = AnyComputerUnitAlive() ? 0 : 1;
            }
            break;
        default:
            break;
    }
}

void FinishMission() {
    AwardPoints(PointsMissionEnd, 0);
    // In a campaign 0 and 100 end it with no result recorded. Grades 1 to 3 are recorded, on the
    // last mission too, where NextCampaignMission gives 0 for the following index.
    if (GameType == 3) {
        if (MissionResult == 0 || MissionResult == 100) {
            CampaignState.CampaignFinished = 1;
        } else if (NextCampaignMission(static_cast<std::uint8_t>(CampaignState.campaignCode),
                                       static_cast<std::uint8_t>(CampaignState.missionIndex + 1)) == 0) {
            CampaignState.CampaignFinished = 1;
        }
        if (MissionResult >= 1 && MissionResult <= 3) RecordCampaignResult();
    }
    hooks::ClearReportLines();
    hooks::ClosePlayWindow();
    hooks::ShowEndScreen();
}
