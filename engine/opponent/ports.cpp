/*
 * Changes the ownership of ports and sets how the computer group of a port's zone reacts; it also
 * tells where aircraft can be placed and takes arrived convoy units off the map. A capture runs
 * from CheckPortCapture through CapturePortAt to TogglePortOwner, for the bow and then the stern
 * of a two-cell ship. The side passed along is the owner who loses the port, 1 for the player. The
 * group reactions change only AI states, which ComputerTurn acts on when it moves the ships.
 */
#include "engine/opponent/ports.h"

#include <cstdlib>

#include "engine/opponent/mission_end.h"
#include "state/game_state.h"
#include "state/hooks.h"
#include "state/map_file.h"
#include "state/map_layers.h"
#include "state/objects.h"
#include "state/points.h"
#include "state/scenario.h"
#include "state/unit_types.h"

namespace {

bool ValidPort(int p) { return p >= 1 && p <= PortCount(); }

int FirstObjectiveType() { return MissionObjectives[1].type; }

// The first group whose zone is z; 0 for none (zone 0 is no zone).
int FirstGroupInZone(int z) {
    if (z == 0) return 0;
    for (int g = 1; g <= GroupCount && g <= MaxGroups; ++g)
        if (GroupTable[g].zone == z) return g;
    return 0;
}

}  // namespace

void CheckPortCapture(std::uint16_t object, int side) {
    if (object < FirstObject || object > LastObject) return;
    auto check = [side](std::uint16_t unit) {
        // Only a port won from side 2 can fulfil the objective of taking ports, so the mission
        // check is left out for the other side.
        if (CapturePortAt(unit, side) && side == 2 && FirstObjectiveType() == ObjectiveTakePorts)
            CheckMissionEnd();
    };
    check(object);
    // The stern stands on a cell of its own and can take a port that the bow has missed.
    if (const std::uint16_t stern = TwoCellStern(object)) check(stern);
}

bool CapturePortAt(std::uint16_t object, int side) {
    const ObjectRecord& unit = ObjectTable[object];
    const int type = unit.type;
    // Types 1 to 19 and 80 to 99 never take a port.
    if ((type >= 1 && type <= 19) || (type >= 80 && type <= 99)) return false;
    if (unit.X == 0) return false;
    bool taken = false;
    for (int p = 1; p <= PortCount(); ++p) {
        const PortRecord& port = PortList[p];
        if (port.owner != side || port.x != unit.X || port.y != unit.Y) continue;
        taken = true;
        TogglePortOwner(p);
        const int objective = FirstObjectiveType();
        const bool portObjective = objective == ObjectiveTakePorts || objective == ObjectiveHoldPorts;
        // The object may be a stern, so the bow is passed on as the one whose state is set to
        // hold.
        if (side == 1 && portObjective) AlertZoneGroup(p, BowOf(object));
        if (side == 2 && port.kind == 1 && portObjective) SendZoneGroupToPort(p);
    }
    return taken;
}

void TogglePortOwner(int p) {
    if (!ValidPort(p)) return;
    PortRecord& port = PortList[p];
    // Has to come before TerrainWord, which is indexed with the port's cell.
    if (!InLayers(port.x, port.y)) return;
    // The port's picture lies under the unit standing there (under a stack, its lowest one).
    std::uint16_t& terrain = TerrainWord(port.x, port.y);
    std::uint16_t v = terrain;
    if (port.owner == 1) {
        // The two owners' pictures lie 100 apart: a word of 340 becomes 440 when the player loses
        // the port and 340 again when it is retaken.
        v = static_cast<std::uint16_t>(v + 100);
        port.owner = 2;
        MessageCode = static_cast<std::uint8_t>(p + 130);
    } else {
        // Read before noReward is set below, so a port pays its points once at most, however often
        // it changes hands.
        if (port.noReward == 0) AwardPoints(port.kind == 1 ? PointsMajorPortTaken : PointsPortTaken, 0);
        v = static_cast<std::uint16_t>(v - 100);
        port.owner = 1;
        port.noReward = 1;
        MessageCode = static_cast<std::uint8_t>(p + 100);
    }
    // Stored before the drawing calls, so that they find the new picture in the layer.
    terrain = v;
    const std::uint16_t top = MapObjectLayer[port.x][port.y];
    if (IsObjectValue(top)) hooks::DrawObject(top);
    else hooks::DrawCell(v, port.x, port.y);
    hooks::CopyCellToView(port.x, port.y);
    // The mini-map shows the new owner at once (under a unit the player sees, that unit).
    const bool stands = IsObjectValue(top);
    hooks::DrawMiniMapStep(port.x, port.y, stands ? port.x : 0, stands ? port.y : 0);
    hooks::ShowMessageWindow();
}

void AlertZoneGroup(int p, std::uint16_t object) {
    if (!ValidPort(p)) return;
    const int g = FirstGroupInZone(PortList[p].zone);
    if (g == 0) return;
    const GroupRecord& group = GroupTable[g];
    for (int i = 1; i <= 4; ++i)
        if (group.ships[i] != 0) ObjectTable[group.ships[i]].aiState = AiInZone;
    // Comes after the loop, because the object may belong to this group and would otherwise be
    // left in AiInZone. With no group in the zone the object is not put on hold either.
    ObjectTable[object].aiState = AiHold;
}

void SendZoneGroupToPort(int p) {
    if (!ValidPort(p)) return;
    const int g = FirstGroupInZone(PortList[p].zone);
    if (g == 0) return;
    // A lost ship keeps its slot, so every slot is looked at, not only the first ship-count.
    const GroupRecord& group = GroupTable[g];
    bool anyAlive = false;
    for (int i = 1; i <= 4; ++i)
        if (group.ships[i] != 0 && ObjectTable[group.ships[i]].alive) anyAlive = true;
    if (!anyAlive) return;
    for (int i = 1; i <= 4; ++i) {
        if (group.ships[i] == 0) continue;
        ObjectRecord& ship = ObjectTable[group.ships[i]];
        // A ship on hold stays where it is, such as one that AlertZoneGroup left standing in a
        // port.
        if (ship.alive && ship.aiState != AiHold) ship.aiState = AiToPort;
    }
}

void CheckObjectivePortReached(std::uint16_t object) {
    const ObjectRecord& unit = ObjectTable[object];
    if (unit.zone == 0) return;
    int found = 0;
    // If the zone has several major ports, the one with the highest number is used.
    for (int p = 1; p <= PortCount(); ++p)
        if (PortList[p].kind == 1 && PortList[p].zone == unit.zone) found = p;
    if (found == 0) return;
    if (PortList[found].x != unit.X || PortList[found].y != unit.Y) return;
    const int objective = FirstObjectiveType();
    if (objective == ObjectiveTakePorts || objective == ObjectiveHoldPorts) AlertZoneGroup(found, object);
}

bool CanPlaceAirUnit(int x, int y, int side) {
    for (int i = 1; i <= PlayerSlotCount; ++i) {
        const ObjectRecord& plane = ObjectTable[PlayerObjectBase + i];
        // An aircraft that has acted claims its goal cell, which the object layer does not show
        // while it stands elsewhere.
        if (plane.alive && IsAircraftType(plane.type) && plane.acted && plane.X3 == x && plane.Y3 == y) {
            hooks::ShowMessage("You have already placed air unit here.");
            return false;
        }
    }
    if (!OnMap(x, y)) return false;
    if (IsObjectValue(MapObjectLayer[x][y])) return false;
    if (DecodeCell(x, y).land == 0) return false;
    for (int p = 1; p <= PortCount(); ++p) {
        const PortRecord& port = PortList[p];
        // The airfield is a square of 7 by 7 cells: a port at (20, 10) covers columns 17 to 23 and
        // rows 7 to 13.
        if (port.owner == side && std::abs(port.x - x) <= 3 && std::abs(port.y - y) <= 3) return true;
    }
    return false;
}

bool HasAirfieldRoom() {
    for (int p = 1; p <= PortCount(); ++p) {
        const PortRecord& port = PortList[p];
        if (port.owner != 1) continue;
        for (int dy = -3; dy <= 3; ++dy)
            for (int dx = -3; dx <= 3; ++dx) {
                const int x = port.x + dx, y = port.y + dy;
                // Land and free cells are judged as in CanPlaceAirUnit, but cells claimed by
                // aircraft that have acted are not left out.
                if (!OnMap(x, y) || IsObjectValue(MapObjectLayer[x][y])) continue;
                if (DecodeCell(x, y).land != 0) return true;
            }
    }
    return false;
}

bool IsConvoyAtGoal(std::uint16_t object) {
    if (!IsPlayerObject(object)) return false;
    const ObjectRecord& unit = ObjectTable[object];
    const ObjectiveRecord& objective = MissionObjectives[1];
    // ValidPort is tested before the objective's port number is used as an index.
    if (unit.type != objective.unitType || !ValidPort(objective.port) || unit.X == 0) return false;
    const PortRecord& port = PortList[objective.port];
    return unit.X == port.x && unit.Y == port.y;
}

// Tests nothing itself, so the caller must have made sure with IsConvoyAtGoal that the unit has
// arrived.
void ConvoyUnitArrives(std::uint16_t object) {
    AwardPoints(PointsConvoyArrived, 0);
    ++MissionObjectives[1].progress;
    hooks::DrawUnitCard(object, false);
    ObjectRecord& unit = ObjectTable[object];
    const bool twoCell = IsTwoCellType(unit.type);
    // Done while both halves still have their positions, which leave() sets to 0.
    if (twoCell && IsDiagonalHeading(unit.heading)) UpdateDiagonalHull(object, 1);
    auto leave = [](std::uint16_t number) {
        ObjectRecord& o = ObjectTable[number];
        if (o.X == 0) return;
        // Copied first, because the mini-map step still needs the cell after X and Y are cleared.
        const int x = o.X, y = o.Y;
        o.seen = 0;
        LeaveCell(number, x, y);
        o.X = 0;
        o.Y = 0;
        o.alive = 0;
        hooks::DrawMiniMapStep(x, y, 0, 0);
    };
    leave(object);
    if (twoCell) leave(static_cast<std::uint16_t>(object + SternOffset));
}
