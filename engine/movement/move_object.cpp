/*
 * Runs one object's action from start to finish: MoveObject marks it acted, has the leg planned
 * and walked, scans, runs the checks and passes play to the next unit. WalkLeg depends on
 * PlanMoveLeg, which leaves the leg end in X2, Y2 and the reachable cells in ReachGrid; FindPath
 * turns both into steps and StepObject carries each out on the map layer. Since a scan or a check
 * can end or replace the mission, MissionSerial is saved first and compared before play goes on.
 */
#include "engine/movement/move_object.h"

#include "engine/movement/move_range.h"
#include "engine/movement/path_search.h"
#include "engine/movement/unit_selection.h"
#include "engine/combat/sight.h"
#include "engine/opponent/mission_end.h"
#include "engine/opponent/ports.h"
#include "platform/app.h"
#include "state/game_state.h"
#include "state/hooks.h"
#include "state/map_layers.h"
#include "state/objects.h"
#include "state/scenario.h"
#include "state/unit_types.h"

namespace {

// The player's side of the table: slots and sterns below the computer's numbers.
bool OnPlayerSide(std::uint16_t object) { return !IsComputerNumber(object); }

int FirstObjectiveType() { return MissionObjectives[1].type; }

// Whether the object makes a sight scan after its move.
bool ScansAfterMove(std::uint16_t object) {
    const ObjectRecord& o = ObjectTable[object];
    if (IsTransporterType(o.type) || IsAuxiliaryType(o.type)) return false;
    if (OnPlayerSide(object) && FirstObjectiveType() == ObjectiveEscort && IsConvoyAtGoal(object)) return false;
    return true;
}

// A computer aircraft stays on its airfield: seen, it vanishes while it scans from its base.
void FlyComputerAircraft(std::uint16_t object) {
    ObjectRecord& o = ObjectTable[object];
    // seen is lowered only for the length of the scan and raised again afterwards; an aircraft
    // that was unseen at the start is not drawn by this function.
    const bool wasSeen = o.seen == 1;
    if (wasSeen) {
        hooks::Delay(200);
        o.seen = 0;
        hooks::DrawCell(TerrainValue(o.X, o.Y), o.X, o.Y);
        hooks::CopyCellToView(o.X, o.Y);
        hooks::Delay(900);
    }
    ScanRadarRange(object, 1);
    if (wasSeen) {
        o.seen = 1;
        hooks::DrawObject(object);
        hooks::CopyCellToView(o.X, o.Y);
    }
}

// Plans this turn's leg and walks it; false when the object does not move.
bool WalkLeg(std::uint16_t object) {
    ObjectRecord& o = ObjectTable[object];
    // Must precede FindPath: it replaces X2, Y2 with a cell within this turn's range and fills
    // ReachGrid around the current cell.
    PlanMoveLeg(object);
    if (o.X2 == 0 || o.Y2 == 0) return false;
    Path path;
    FindPath(o.X, o.Y, o.X2, o.Y2, o.moveRange & 0x7F, path);
    const int n = PathLength(path);
    if (n == 0) return false;
    const bool player = OnPlayerSide(object);
    if (player) hooks::PlayEffect(o.type);
    if (object == MarkedObject) hooks::DrawUnitCard(object, true);
    const bool twoCell = IsTwoCellType(o.type);
    for (int s = 1; s <= n; ++s) {
        const PathStep& step = path[static_cast<std::size_t>(s)];
        StepObject(object, o.X, o.Y, step.x, step.y, step.heading, false);
        if (twoCell) {
            const auto stern = static_cast<std::uint16_t>(object + SternOffset);
            // The stern takes the cell the bow has just left. With a path (5, 5), (6, 5), (7, 5),
            // step 2 puts the bow on (7, 5) and the stern on (6, 5); at step 1 the stern goes to
            // entry 0, the start cell.
            const PathStep& left = path[static_cast<std::size_t>(s - 1)];
            StepObject(stern, ObjectTable[stern].X, ObjectTable[stern].Y, left.x, left.y, step.heading, true);
        }
        if (player && !IsAircraftType(o.type) && s < n && GFINALE != 0) hooks::Delay(18);
    }
    return true;
}

}  // namespace

void MoveObject(std::uint16_t object) {
    if (object == 0) return;
    const std::uint32_t serial = MissionSerial;
    ObjectRecord& o = ObjectTable[object];
    const bool player = OnPlayerSide(object);
    o.acted = 1;
    hooks::SetRepairButton(false);
    if (player) {
        hooks::DrawUnitStrip();
    } else {
        HoverObject = 0;
    }
    // The start cell is kept in X3, Y3 before the flight; ReturnAircraft brings the plane back to
    // it at the end of the player phase.
    if (player && IsAircraftType(o.type)) {
        o.X3 = o.X;
        o.Y3 = o.Y;
    }
    if (!player && IsAircraftType(o.type)) {
        FlyComputerAircraft(object);
        return;
    }

    const bool stands = o.X2 == o.X && o.Y2 == o.Y;
    // ClearReach works around the current cell, so the dots have to go before the unit walks, here
    // and in the branch below.
    if (stands) ShowReach(object, false);
    if (!stands && !IsPortArtilleryType(o.type) && o.aiState != AiHold) {
        if (player && GroupMode == 0) ShowReach(object, false);
        WalkLeg(object);
    }

    const bool scans = ScansAfterMove(object);
    if (scans) ScanRadarRange(object, 1);
    // The forced fire waits for the player; the mission may have been left meanwhile.
    if (!PlayGoesOn(serial)) return;
    if (player) {
        hooks::Delay(200);
        RangeCircleShown = 0;
        if (scans) hooks::DrawRangeCircle(object);
    }
    CheckPortCapture(object, player ? 2 : 1);
    if (!player && o.aiState != AiHold && FirstObjectiveType() == ObjectiveTakePorts && GameTime < 4) {
        CheckObjectivePortReached(object);
    }
    if (player && FirstObjectiveType() == ObjectiveEscort && IsConvoyAtGoal(object)) ConvoyUnitArrives(object);
    o.X2 = 0;
    o.Y2 = 0;
    if (player) CheckMissionEnd();
    // GameOver is tested after the serial, so a mission ended by the check above still reaches
    // FinishMission, while one already replaced is left alone.
    if (serial != MissionSerial || platform::App().Terminated()) return;
    if (GameOver != 0) {
        FinishMission();
        return;
    }
    // SelectNextUnit can run the whole enemy phase before it returns, so it stays the last thing
    // done here.
    if (GroupMode == 0 && object < PlayerObjectBase + 90) SelectNextUnit();
}

void StepObject(std::uint16_t object, int fx, int fy, int tx, int ty, int heading, bool isStern) {
    if (tx == 0 || ty == 0) return;
    ObjectRecord& o = ObjectTable[object];
    bool frameOff = false;
    if (object < ComputerObjectBase) {
        // With ViewX 10 and ViewCols 20, columns 10 to 12 and 28 to 32 count as near an edge.
        const bool nearColumnEdge =
            (fx >= ViewX && fx <= ViewX + 2) || (fx >= ViewX + ViewCols - 2 && fx <= ViewX + ViewCols + 2);
        const bool nearRowEdge =
            (fy >= ViewY && fy <= ViewY + 2) || (fy >= ViewY + ViewRows - 2 && fy <= ViewY + ViewRows + 2);
        frameOff = nearColumnEdge || nearRowEdge;
    }
    if (frameOff) hooks::DrawMiniMapFrame(ViewX, ViewY);
    const bool twoCellBow = !isStern && IsTwoCellType(o.type);
    // The corner pieces belong to the old heading, so they come off before heading changes and go
    // back on at the end for the new one.
    if (twoCellBow && IsDiagonalHeading(o.heading)) UpdateDiagonalHull(object, 1);
    o.heading = static_cast<std::uint8_t>(heading);
    std::uint16_t& entered = MapObjectLayer[tx][ty];
    // The entered cell's value is read before the object's number overwrites it, and it goes into
    // covered only after LeaveCell, while covered still belongs to the cell being left.
    const std::uint16_t under = entered;
    LeaveCell(object, fx, fy);
    entered = object;
    o.covered = under;
    o.X = static_cast<std::uint8_t>(tx);
    o.Y = static_cast<std::uint8_t>(ty);
    if (IsCellInView(tx, ty) && o.seen == 1) {
        hooks::DrawObject(object);
        hooks::CopyCellToView(tx, ty);
    }
    if (object < ComputerObjectBase || o.seen == 1) hooks::DrawMiniMapStep(fx, fy, tx, ty);
    if (frameOff) hooks::DrawMiniMapFrame(ViewX, ViewY);
    if (twoCellBow && IsDiagonalHeading(heading)) UpdateDiagonalHull(object, 0);
}
