/*
 * Moves units from their deployment position to where the mission wants them: fixed placements,
 * computer groups in sea zones, port garrisons and aircraft at ports; it also names special units.
 * The random searches draw until a candidate fits or a limit is reached, and a unit or group that
 * finds no place stays put and leaves a setup note. Group zone numbers link the steps: a group
 * with a zone above 4 counts as placed, so PlaceComputerGroups and GarrisonEnemyPorts pass over
 * it. Moves lift the unit off its old cells before putting it on the new ones.
 */
#include "screens/force_placement.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>
#include <vector>

#include "screens/setup_notes.h"
#include "state/game_state.h"
#include "state/map_file.h"
#include "state/map_layers.h"
#include "state/objects.h"
#include "state/placement.h"
#include "state/random.h"
#include "state/scenario.h"
#include "state/unit_types.h"

namespace {

// Attempts of a random search (one reseed, then drawn on) before it gives up: with any
// candidate left, one attempt in 144 at least finds it.
constexpr int kSearchLimit = 10000;
// Bounds the draws within one attempt; without it a map with nothing but port zones would loop
// forever.
constexpr int kZoneDrawLimit = 200;  // draws past port zones

bool Occupied(int x, int y) { return IsObjectValue(MapObjectLayer[x][y]); }
bool IsLand(int x, int y) { return DecodeCell(x, y).land != 0; }

std::string Unit(std::uint16_t object) {
    const ObjectRecord& o = ObjectTable[object];
    return "unit " + std::to_string(object) + " (type " + std::to_string(o.type) + ")";
}

void Note(const std::string& text) { AddSetupNote(text); }

std::uint8_t FirstObjectiveType() { return MissionObjectives[1].type; }

void SternCell(int heading, int x, int y, int& sx, int& sy) {
    const CellPos stern = SternCellOf(heading, x, y);
    sx = stern.x;
    sy = stern.y;
}

// Writes a unit (and a two-cell ship's stern at (sx, sy)) into the map, off its old cells.
void MoveUnitTo(std::uint16_t object, int x, int y, int heading, int sx, int sy) {
    // Lifting reads the old position and covered value from the record, so it has to come before
    // the unit is put elsewhere.
    LiftObjectFromMap(object);
    PutObjectOnMap(object, x, y, 0, heading);
    if (IsTwoCellType(ObjectTable[object].type))
        PutObjectOnMap(static_cast<std::uint16_t>(object + SternOffset), sx, sy, 0, heading);
}

// The zone a group of this placement may go to: anything but a port zone.
bool GroupZoneCandidate(int z) { return z >= 5 && z <= MaxZones && ZoneTable[z].size != PortZoneSize; }

// A cell near a zone's centre where a group ship may stand.
bool GroupCellFits(int x, int y, std::uint8_t type) {
    if (x < 1 || x > MapWidth - 1 || y < 1 || y > MapHeight - 1) return false;
    if (Occupied(x, y) || IsLand(x, y)) return false;
    // Group ships are placed with heading 2 and their stern at y - 1, so that cell must be free
    // sea as well.
    if (IsTwoCellType(type) && !FreeSea(x, y - 1)) return false;
    return true;
}

// Draws a zone for the next group of PlaceComputerGroups; 0 when none may take it.
int DrawGroupZone(const std::array<int, MaxZones + 1>& placedIn, int quota) {
    if (ZoneCount == 1) return 5;
    ReseededSearch search(kSearchLimit);
    while (search.Next()) {
        int z = 0;
        for (int draw = 0; draw < kZoneDrawLimit && z == 0; ++draw) {
            // Sea zones are numbered from 5: with a ZoneCount of 10 the draw gives 5 to 14.
            // GroupZoneCandidate then drops port zones and numbers above MaxZones.
            const int c = 5 + static_cast<int>(Random(ZoneCount));
            if (GroupZoneCandidate(c)) z = c;
        }
        // A zone that has reached its quota costs an attempt, and the search draws again.
        if (z != 0 && placedIn[z] < quota) return z;
    }
    return 0;
}

// A cell for a group ship within r of (cx, cy).
bool FindGroupCell(int cx, int cy, int r, std::uint8_t type, int& x, int& y) {
    ReseededSearch search(kSearchLimit);
    while (search.Next()) {
        const int sx = Random(2) == 0 ? -1 : 1;
        const int sy = Random(2) == 0 ? -1 : 1;
        // The offset runs from 0 to r - 1, and the sign is drawn apart. For a centre of 20 and r
        // 5, x lies between 16 and 24. With r 6 there are 12 equally likely draws per axis, hence
        // the one in 144 named above.
        const int dx = static_cast<int>(Random(static_cast<std::uint32_t>(r)));
        const int dy = static_cast<int>(Random(static_cast<std::uint32_t>(r)));
        x = cx + sx * dx;
        y = cy + sy * dy;
        if (GroupCellFits(x, y, type)) return true;
    }
    return false;
}

// Says whether group k may be drawn for a port: not yet placed, not already in a port's zone, and
// with a first ship that is neither submarine nor aircraft.
bool GarrisonCandidate(int k) {
    const GroupRecord& g = GroupTable[k];
    if (g.zone > 4) return false;  // placed already
    if (g.zone >= 1 && ZoneTable[g.zone].port != 0) return false;
    if (g.ships[1] == 0) return false;
    const int first = ObjectTable[g.ships[1]].type;
    if (IsSubmarineType(first) || IsAircraftType(first)) return false;
    // Unlike the test of the first ship, this looks through the whole group: a single transporter
    // rules it out.
    for (std::uint16_t ship : g.ships)
        if (ship != 0 && IsTransporterType(ObjectTable[ship].type)) return false;
    return true;
}

// Aircraft of the side whose airfield is port p.
int AircraftAtPort(int side, int p, std::uint16_t except) {
    // For an aircraft the zone field holds a port number, written by PlaceAirUnitAtPort. The unit
    // being placed is left out through except, so that its own earlier value does not make a port
    // look taken.
    const int base = side == 2 ? ComputerObjectBase : PlayerObjectBase;
    const int count = side == 2 ? ComputerSlotCount : PlayerSlotCount;
    int used = 0;
    for (int i = 1; i <= count; ++i) {
        const auto n = static_cast<std::uint16_t>(base + i);
        const ObjectRecord& o = ObjectTable[n];
        if (n != except && o.alive && IsAircraftType(o.type) && o.zone == p) ++used;
    }
    return used;
}

}  // namespace

void LiftObjectFromMap(std::uint16_t object) {
    auto lift = [](std::uint16_t n) {
        const ObjectRecord& o = ObjectTable[n];
        if (o.X == 0 || !OnMap(o.X, o.Y)) return;
        auto& cell = MapObjectLayer[o.X][o.Y];
        // The cell is restored only while it still shows this unit; if another unit has been put
        // there since, its number must stay.
        if (cell == n) cell = o.covered;
    };
    lift(object);
    // Given a bow, the stern half goes too; given a stern number, only that half is lifted.
    if (!IsSternNumber(object) && IsTwoCellType(ObjectTable[object].type) &&
        ObjectTable.InRange(object + SternOffset))
        lift(static_cast<std::uint16_t>(object + SternOffset));
}

void PlaceFixedUnits() {
    const auto& placements = MissionRecord.placements;
    // An empty first entry means the mission has no fixed placements at all; later empty entries
    // are merely skipped.
    if (placements[0].x == 0) return;
    const int facing = MissionRecord.placementFacing;
    // A fixed unit faces along a row or a column: a diagonal one would lack its corner pieces.
    if (facing > 7 || IsDiagonalHeading(facing)) {
        Note("the fixed placements face " + std::to_string(facing) + ", none of 0, 2, 4 and 6; skipped");
        return;
    }
    std::vector<std::uint16_t> taken;
    for (const FixedPlacement& p : placements) {
        if (p.x == 0) continue;
        int x = p.x;
        const int y = p.y;
        // A taken cell is avoided by one step to the right: 10,7 becomes 11,7. The result is
        // checked again below.
        if (OnMap(x, y) && Occupied(x, y)) ++x;
        std::uint16_t object = 0;
        // Takes the lowest player slot of the wanted type not used yet, so two placements of one
        // type move two different units. A unit whose placement fails is not marked as taken and
        // can serve a later entry.
        for (int i = 1; i <= PlayerSlotCount && object == 0; ++i) {
            const auto n = static_cast<std::uint16_t>(PlayerObjectBase + i);
            if (ObjectTable[n].type != p.type) continue;
            if (std::find(taken.begin(), taken.end(), n) == taken.end()) object = n;
        }
        if (object == 0) continue;
        int sx = 0, sy = 0;
        SternCell(facing, x, y, sx, sy);
        const bool twoCells = IsTwoCellType(p.type);
        // The bounds are tested before Occupied, which indexes the map layer directly.
        if (!OnMap(x, y) || (twoCells && !OnMap(sx, sy))) {
            Note("fixed placement of " + Unit(object) + " at " + std::to_string(x) + "," +
                 std::to_string(y) + " lies off the map; skipped");
            continue;
        }
        // The one step aside may land on a unit too, and a stern's cell is not looked at before:
        // the unit then stays where it stands rather than lie on another.
        if (Occupied(x, y) || (twoCells && Occupied(sx, sy))) {
            Note("fixed placement of " + Unit(object) + " at " + std::to_string(x) + "," +
                 std::to_string(y) + " is taken by another unit; skipped");
            continue;
        }
        taken.push_back(object);
        MoveUnitTo(object, x, y, facing, sx, sy);
    }
}

// Spreads the groups chosen by the mission's two selectors evenly over the sea zones. A group is
// judged by the type of its first ship, and those led by aircraft are left out.
void PlaceComputerGroups() {
    int usable = 0;
    // A single zone counts as usable whatever its size, in step with DrawGroupZone, which then
    // returns 5 without a search.
    if (ZoneCount == 1) {
        usable = 1;
    } else {
        for (int z = 5; z <= ZoneCount + 4 && z <= MaxZones; ++z)
            if (ZoneTable[z].size > PortZoneSize) ++usable;
    }
    const int sel1 = MissionRecord.groupSelector1;
    const int sel2 = MissionRecord.groupSelector2;
    if (sel1 == 0 && sel2 == 0) return;
    std::vector<int> groups;
    for (int g = 1; g <= GroupCount; ++g) {
        const GroupRecord& group = GroupTable[g];
        if (group.zone > 4 || group.ships[1] == 0) continue;
        const int type = ObjectTable[group.ships[1]].type;
        if ((SelectorTakesType(sel1, type) || SelectorTakesType(sel2, type)) && !IsAircraftType(type))
            groups.push_back(g);
    }
    if (groups.empty()) return;
    if (usable == 0) {
        Note("no sea zone larger than a port zone: " + std::to_string(groups.size()) +
             " selected groups stay on their deployment edge");
        return;
    }
    // The quota is the number of groups each zone may take for now, at least 1. With 7 groups and
    // 3 zones it starts at 2; once 6 are placed it rises to 3, so the seventh still finds room.
    int quota = std::max<int>(static_cast<int>(groups.size()) / usable, 1);
    std::array<int, MaxZones + 1> placedIn{};
    int placed = 0;
    const int r = ZoneCount == 1 ? 6 : 5;
    for (int g : groups) {
        const int z = DrawGroupZone(placedIn, quota);
        if (z == 0) {
            Note("group " + std::to_string(g) + ": no sea zone to go to; it stays on its deployment edge");
            continue;
        }
        // The group is counted as soon as it has a zone, even if some of its ships then find no
        // cell.
        ++placedIn[z];
        if (++placed >= quota * usable) ++quota;
        GroupRecord& group = GroupTable[g];
        group.zone = static_cast<std::uint8_t>(z);
        group.previousZone = static_cast<std::uint8_t>(z);
        group.turns = 0;
        const ZoneRecord& zone = ZoneTable[z];
        // Halving drops the remainder: x0 20 and size 9 give a centre of 24.
        const int cx = zone.x0 + zone.size / 2;
        const int cy = zone.y0 + zone.size / 2;
        for (std::uint16_t ship : group.ships) {
            if (ship == 0) continue;
            ObjectRecord& o = ObjectTable[ship];
            int x = 0, y = 0;
            // A failure concerns this ship alone; the group keeps its new zone and the other ships
            // are still tried.
            if (!FindGroupCell(cx, cy, r, o.type, x, y)) {
                Note("group " + std::to_string(g) + ", " + Unit(ship) + ": no free sea cell near the centre of zone " +
                     std::to_string(z) + "; it stays on its deployment edge");
                continue;
            }
            o.zone = static_cast<std::uint8_t>(z);
            o.aiState = AiInZone;
            MoveUnitTo(ship, x, y, 2, x, y - 1);
        }
    }
}

void GarrisonEnemyPorts() {
    if (PortCount() == 0) return;
    const int objective = FirstObjectiveType();
    // Where the first objective is to take or hold ports, ports of kind 1 get a garrison whatever
    // the flag says. Otherwise the flag decides, and then the kind does not matter.
    const bool majorOnly = objective == ObjectiveTakePorts || objective == ObjectiveHoldPorts;
    if (!majorOnly && MissionRecord.garrisonFlag == 0) return;
    for (int p = 1; p <= PortCount(); ++p) {
        const PortRecord port = PortList[p];
        if (port.owner != 2 || (majorOnly && port.kind != 1)) continue;
        // The port needs a zone that exists on this map, since PlaceGroupInZone counts its cells
        // from that zone's corner.
        if (port.zone == 0 || port.zone > MaxZones || ZoneTable[port.zone].x0 == 0) continue;
        int k = 0;
        if (GroupCount > 0) {
            ReseededSearch search(kSearchLimit);
            // k is tested first, so the search draws no further once a group is found.
            while (k == 0 && search.Next()) {
                const int c = 1 + static_cast<int>(Random(GroupCount));
                if (GarrisonCandidate(c)) k = c;
            }
        }
        if (k == 0) {
            Note("port " + std::to_string(p) + ": no unplaced group can garrison it");
            continue;
        }
        GroupRecord& group = GroupTable[k];
        // Set before PlaceGroupInZone, which reads the zone from the group. It also keeps
        // GarrisonCandidate from choosing the same group for another port.
        group.zone = port.zone;
        group.previousZone = port.zone;
        group.turns = 0;
        PlaceGroupInZone(static_cast<std::uint8_t>(k));
    }
}

// Places up to four ships of a group whose zone is already set, each on its own starting cell and,
// if that is blocked, further along the same row. With the zone's corner at 30,40 the ships start
// at 31,41, 34,41, 31,44 and 34,44; the first and third move right, the second and fourth left.
void PlaceGroupInZone(std::uint8_t g) {
    struct Start {
        int dx, dy, step;
    };
    // The fourth ship starts below the second.
    static constexpr Start kStarts[4] = {{1, 1, 1}, {4, 1, -1}, {1, 4, 1}, {4, 4, -1}};
    const GroupRecord& group = GroupTable[g];
    if (group.zone < 1 || group.zone > MaxZones) return;
    const ZoneRecord& zone = ZoneTable[group.zone];
    for (int i = 1; i <= std::min<int>(group.shipCount, 4); ++i) {
        const std::uint16_t ship = group.ships[i];
        if (ship == 0) continue;
        const int type = ObjectTable[ship].type;
        // Ships count from 1 in the group, the start cells from 0.
        const Start start = kStarts[i - 1];
        int x = zone.x0 + start.dx;
        const int y = zone.y0 + start.dy;
        // Ships placed earlier in this loop block cells too, so two ships sharing a row cannot end
        // up on one cell. A type above 46 also needs free sea at y - 1, the stern cell
        // PutGroupUnit passes on.
        auto blocked = [&](int cx) {
            if (Occupied(cx, y) || IsLand(cx, y)) return true;
            return type > 46 && !FreeSea(cx, y - 1);
        };
        while (OnMap(x, y) && blocked(x)) x += start.step;
        // The walk stops at the edge of the map, not of the zone, so a ship may end up outside the
        // zone in a crowded row.
        if (!OnMap(x, y)) {
            Note("group " + std::to_string(g) + ", " + Unit(ship) + ": no free sea cell in the row of zone " +
                 std::to_string(group.zone) + "; it stays where it was");
            continue;
        }
        PutGroupUnit(ship, x, y);
    }
}

void PutGroupUnit(std::uint16_t object, int x, int y) {
    ObjectRecord& o = ObjectTable[object];
    // The zone comes from the group, so that must be set first; a unit without a valid group
    // number keeps its own.
    o.zone = o.group >= 1 && o.group <= MaxGroups ? GroupTable[o.group].zone : o.zone;
    o.aiState = FirstObjectiveType() == ObjectiveTakePorts ? AiToPort : AiInZone;
    MoveUnitTo(object, x, y, 2, x, y - 1);
}

// Numbers each side's aircraft from 1 in slot order. PlaceAirUnitAtPort compares that number with
// the ports the side owns, so the count starts again for the computer.
void PlaceAirUnits() {
    if (PortCount() == 0) return;
    int k = 0;
    for (int i = 1; i <= PlayerSlotCount; ++i) {
        const auto n = static_cast<std::uint16_t>(PlayerObjectBase + i);
        if (IsAircraftType(ObjectTable[n].type)) PlaceAirUnitAtPort(n, ++k);
    }
    k = 0;
    for (int i = 1; i <= ComputerSlotCount; ++i) {
        const auto n = static_cast<std::uint16_t>(ComputerObjectBase + i);
        if (IsAircraftType(ObjectTable[n].type)) PlaceAirUnitAtPort(n, ++k);
    }
}

void PlaceAirUnitAtPort(std::uint16_t object, int k) {
    const int side = object > ComputerObjectBase ? 2 : 1;
    int owned = 0;
    for (int p = 1; p <= PortCount(); ++p)
        if (PortList[p].owner == side) ++owned;
    if (owned == 0) {
        Note(Unit(object) + ": its side owns no port; the aircraft is not placed");
        return;
    }
    // With 3 ports owned, aircraft 1 to 3 look for a port without aircraft, while the fourth and
    // later accept any of the side's.
    auto portFree = [&](int p) { return k > owned || AircraftAtPort(side, p, object) == 0; };
    // A port that no aircraft of the side has yet first (while it has such ports), and when
    // none of those has land near it, any of the side's.
    int port = 0;
    MapCell cell;
    // The first pass insists on portFree and the second drops that condition. Each pass has its
    // own search limit.
    for (int pass = 0; pass < 2 && port == 0; ++pass) {
        ReseededSearch search(kSearchLimit);
        while (port == 0 && search.Next()) {
            const int p = 1 + static_cast<int>(Random(static_cast<std::uint32_t>(PortCount())));
            if (PortList[p].owner != side || (pass == 0 && !portFree(p))) continue;
            // A cell with x 0 means that nothing was found near this port, and the search goes on
            // with another draw.
            cell = PickCellNear(PortList[p].x, PortList[p].y, 3);
            if (cell.x > 0) port = p;
        }
    }
    if (port == 0) {
        Note(Unit(object) + ": no free land cell within 3 of its side's ports; the aircraft is not placed");
        return;
    }
    // Written before the next aircraft is handled, because AircraftAtPort counts by this field.
    ObjectTable[object].zone = static_cast<std::uint8_t>(port);
    PutAirUnit(object, cell.x, cell.y);
}

// An aircraft takes one cell and has no stern to place, so it does without MoveUnitTo; its heading
// is 6.
void PutAirUnit(std::uint16_t object, int x, int y) {
    LiftObjectFromMap(object);
    PutObjectOnMap(object, x, y, 0, 6);
}

// Gives the mission's two special names to units. The type is a reference into MissionRecord, so
// for a computer unit the plain type number replaces the marked one there as well.
void NameSpecialUnits() {
    struct Special {
        std::uint8_t& type;
        const ShortString<15>& name;
    };
    Special specials[2] = {{MissionRecord.specialTypeA, MissionRecord.specialNameA},
                           {MissionRecord.specialTypeB, MissionRecord.specialNameB}};
    for (Special& s : specials) {
        if (s.type == 0) continue;
        int base = PlayerObjectBase;
        int count = PlayerSlotCount;
        if (SpecialUnitIsComputer(s.type)) {
            s.type = static_cast<std::uint8_t>(SpecialUnitType(s.type));
            base = ComputerObjectBase;
            count = ComputerSlotCount;
        }
        // Only the first slot of that type gets the name; if the side has none, nothing changes.
        for (int i = 1; i <= count; ++i) {
            ObjectRecord& o = ObjectTable[base + i];
            if (o.type == s.type) {
                o.name = s.name;
                break;
            }
        }
    }
}
