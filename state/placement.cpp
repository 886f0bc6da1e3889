#include "state/placement.h"

#include <vector>

#include "state/game_state.h"
#include "state/hooks.h"
#include "state/map_file.h"
#include "state/map_layers.h"
#include "state/names.h"
#include "state/objects.h"
#include "state/random.h"
#include "state/unit_types.h"

int AllyOf(int nation) {
    switch (nation) {
        case 1: return 3;
        case 2: return 4;
        case 3: return 1;
        case 4: return 2;
        default: return 0;
    }
}

void CreateUnitObject(std::uint16_t object, int type, int group) {
    const UnitTypeRecord& t = UnitType(type);
    ObjectRecord& o = ObjectTable[object];
    o.alive = 1;
    o.moveRange = t.speed;
    o.rangeClass = t.rangeClass;
    o.armour = t.armour;
    o.shots = t.shots;
    o.type = static_cast<std::uint8_t>(type);
    if (IsComputerNumber(object)) ComputerSpending = static_cast<std::uint16_t>(ComputerSpending + t.price);
    o.classGroup = t.classGroup;
    o.acted = 0;
    o.group = static_cast<std::uint8_t>(group);
    o.X3 = 0;
    o.Y3 = 0;
    o.selected = 0;
    o.iconRow = t.iconRow;
    o.X2 = 0;
    o.Y2 = 0;
    o.attackKinds = 0;
    o.artilleryHit = 0;
    o.covered = 0;
    o.seen = IsComputerNumber(object) ? 0 : 1;
    // FindDeploySpot needs the record filled by now: the type tells it whether one cell or two are
    // wanted, and a stern copies type and iconRow from its bow. X is not reset above, so a ship
    // that already has a column keeps its place; one that finds no room stays at X = 0, off the
    // map.
    if (!IsAircraftType(type) && o.X == 0) FindDeploySpot(object);
    if (GameType >= 1 && GameType <= 3) GenerateUnitName(object);
}

// The map test comes first because x and y are then used as indexes. DecodeCell overwrites the
// shared CellInfo, so a caller must not rely on an earlier decoding after this call.
bool FreeSea(int x, int y) {
    if (!OnMap(x, y)) return false;
    if (IsObjectValue(MapObjectLayer[x][y])) return false;
    return DecodeCell(x, y).land == 0;
}

namespace {

// The highest-numbered deployment zone (1 to 4) of a nation, 0 none.
int DeployZoneOf(int nation) {
    int found = 0;
    for (int z = 1; z <= 4; ++z) {
        // Without the test for 0, a nation without an ally, for which AllyOf gives 0, would match
        // any zone whose nation is 0.
        if (nation != 0 && ZoneTable[z].nation == nation) found = z;
    }
    return found;
}

// One search of an area. The edge code is also the heading; along the edge the search walks
// three lines two apart, inward from the edge for the west and north edges, and outward from
// x0 + 4 (y0 + 4) for the east and south edges.
bool SearchArea(std::uint16_t object, int edge, int x0, int y0) {
    const ObjectRecord& o = ObjectTable[object];
    const bool twoCell = IsTwoCellType(o.type);
    const bool alongColumns = edge == 0 || edge == 4;  // lines are columns, walked by row
    const bool reversed = edge == 4 || edge == 6;
    const int lineStart = alongColumns ? x0 : y0;
    const int posStart = alongColumns ? y0 : x0;
    for (int i = 0; i < 3; ++i) {
        // With x0 = 80, edge 0 walks columns 80, 82 and 84, and edge 4 columns 84, 82 and 80. Each
        // line brings its neighbour b along, so the three together cover a block of 6 by 6 cells.
        const int line = reversed ? lineStart + 4 - 2 * i : lineStart + 2 * i;
        for (int pos = posStart; pos <= posStart + 5; ++pos) {
            // a is the cell on the line, b its neighbour one further from the edge origin.
            const int ax = alongColumns ? line : pos, ay = alongColumns ? pos : line;
            const int bx = alongColumns ? line + 1 : pos, by = alongColumns ? pos : line + 1;
            if (!twoCell) {
                if (FreeSea(ax, ay)) {
                    PutObjectOnMap(object, ax, ay, 0, edge);
                    return true;
                }
                if (FreeSea(bx, by)) {
                    PutObjectOnMap(object, bx, by, 0, edge);
                    return true;
                }
            } else if (FreeSea(ax, ay) && FreeSea(bx, by)) {
                // The bow faces the heading: east (b) for edge 0, west (a) for edge 4,
                // south (b) for edge 2, north (a) for edge 6.
                const bool bowAtB = !reversed;
                const std::uint16_t stern = static_cast<std::uint16_t>(object + SternOffset);
                PutObjectOnMap(object, bowAtB ? bx : ax, bowAtB ? by : ay, 0, edge);
                PutObjectOnMap(stern, bowAtB ? ax : bx, bowAtB ? ay : by, 0, edge);
                return true;
            }
        }
    }
    return false;
}

}  // namespace

bool FindDeploySpot(std::uint16_t object) {
    const int nation = object <= 60090 ? PlayerNation : ComputerNation;
    const int ally = AllyOf(nation);
    // The nation's area, the ally's, then the ally's moved inward by 4 cells at a time, as
    // often as a map's width allows; cells off the map are skipped.
    for (int attempt = 0; attempt < 2 + MaxMapSide / 4; ++attempt) {
        const int zone = DeployZoneOf(attempt == 0 ? nation : ally);
        const int edge = zone ? ZoneTable[zone].size : -1;
        if (edge != 0 && edge != 2 && edge != 4 && edge != 6) {
            if (attempt == 0) continue;
            return false;  // no deployment area to move
        }
        int x0 = ZoneTable[zone].x0, y0 = ZoneTable[zone].y0;
        // Attempts 0 and 1 use the areas as they lie; attempt 2 moves the ally's by 4 cells,
        // attempt 3 by 8, and so on.
        const int shift = attempt >= 2 ? 4 * (attempt - 1) : 0;
        if (edge == 0) x0 += shift;
        else if (edge == 4) x0 -= shift;
        else if (edge == 2) y0 += shift;
        else y0 -= shift;
        if (SearchArea(object, edge, x0, y0)) return true;
    }
    return false;
}

// Does not check that the cell is free, nor clear a cell the object held before; both are up to
// the caller.
void PutObjectOnMap(std::uint16_t object, int x, int y, int /*zone*/, int heading) {
    // The marked object's reach is switched off before the map changes and on again at the end, so
    // the switch-off runs against the unchanged map.
    if (MarkedObject != 0) hooks::ShowReach(MarkedObject, false);
    ObjectRecord& o = ObjectTable[object];
    auto& cell = MapObjectLayer[x][y];
    o.X = static_cast<std::uint8_t>(x);
    o.Y = static_cast<std::uint8_t>(y);
    o.X2 = 0;
    o.Y2 = 0;
    // Must come before the cell is overwritten, or the object would cover its own number and the
    // terrain value would be lost.
    o.covered = cell;
    cell = object;
    o.heading = static_cast<std::uint8_t>(heading);
    o.seen = IsComputerNumber(object) ? 0 : 1;
    if (IsSternNumber(object)) {
        const ObjectRecord& bow = ObjectTable[object - SternOffset];
        o.type = bow.type;
        o.iconRow = static_cast<std::uint16_t>(bow.iconRow + 1);
    }
    if (MarkedObject != 0) hooks::ShowReach(MarkedObject, true);
}

void PlaceNewObject(std::uint16_t object, int type, MapCell cell) {
    const UnitTypeRecord& t = UnitType(type);
    ObjectRecord& o = ObjectTable[object];
    auto& value = MapObjectLayer[cell.x][cell.y];
    o.alive = 1;
    o.type = static_cast<std::uint8_t>(type);
    o.moveRange = 0;
    o.heading = 0;
    o.rangeClass = t.rangeClass;
    o.armour = t.armour;
    o.shots = t.shots;
    o.acted = 0;
    o.X = static_cast<std::uint8_t>(cell.x);
    o.Y = static_cast<std::uint8_t>(cell.y);
    o.selected = 0;
    o.iconRow = t.iconRow;
    o.seen = IsComputerNumber(object) ? 0 : 1;
    o.X2 = 0;
    o.Y2 = 0;
    o.covered = value;
    value = object;
}

void PlacePortArtillery(int percent, int kinds) {
    if (percent <= 0 || PortCount() == 0) return;
    if (kinds > 3) kinds = 3;
    if (kinds < 0) kinds = 0;
    const int s = ComputerSlotCount;
    int placed = 0;
    // One reseed for every port: a reseed within one millisecond would repeat the draws of
    // the port before.
    Randomize();
    for (int p = 1; p <= PortCount(); ++p) {
        const PortRecord port = PortList[p];
        if (port.owner != 2) continue;
        int n = percent / 100;
        if (static_cast<int>(Random(101)) <= percent % 100) ++n;
        for (int g = 0; g < n; ++g) {
            const int t = static_cast<int>(Random(static_cast<std::uint32_t>(kinds)));
            if (s + placed >= 100) break;  // the computer has 100 slots
            ++placed;
            const auto object = static_cast<std::uint16_t>(ComputerObjectBase + s + placed);
            const MapCell cell = PickCellNear(port.x, port.y, 3);
            if (cell.x > 0) PlaceNewObject(object, 100 + 3 * t, cell);
            else --placed;
        }
    }
    ComputerSlotCount = static_cast<std::uint8_t>(s + placed);
}

MapCell PickCellNear(int x, int y, int radius) {
    std::vector<MapCell> cells;
    for (int k = 1; k <= radius; ++k) {
        cells.reserve(cells.size() + static_cast<std::size_t>((2 * k + 1) * (2 * k + 1)));
        for (int dx = -k; dx <= k; ++dx) {
            for (int dy = -k; dy <= k; ++dy) {
                const int cx = x + dx, cy = y + dy;
                if (!OnMap(cx, cy)) continue;
                const std::uint16_t v = MapObjectLayer[cx][cy];
                if (v == 0 || IsObjectValue(v)) continue;
                if (DecodeCell(cx, cy).land) cells.push_back({cx, cy});
            }
        }
    }
    const std::uint32_t i = Random(static_cast<std::uint32_t>(cells.size()));
    if (cells.empty()) return {};
    return cells[i];
}
