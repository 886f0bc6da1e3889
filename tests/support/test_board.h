// Boards built by hand: land blocks, ports and zones written straight into the map tables, and
// units standing on cells, for the tests of the rules, the set-up and the windows.
#pragma once
#include <cstdint>
#include <vector>

#include "state/game_state.h"
#include "state/map_file.h"
#include "state/map_layers.h"
#include "state/objects.h"
#include "state/placement.h"
#include "state/unit_types.h"

constexpr std::uint16_t kLand = 37000;  // a plain land cell

// Land on every cell from (x0, y0) to (x1, y1).
inline void Land(int x0, int y0, int x1, int y1) {
    for (int x = x0; x <= x1; ++x)
        for (int y = y0; y <= y1; ++y) MapObjectLayer[x][y] = kLand;
}

// A port at (x, y) as a map file gives it: owner 1 or 2, kind 1 major or 2, its cell on the map,
// and the player's own major ports already paid for. With a zone, that zone's port. Its number.
inline int Port(int x, int y, int owner, int kind, int zone = 0) {
    const int n = PortCount() + 1;
    PortRecord& p = PortList[n];
    p.x = static_cast<std::uint8_t>(x);
    p.y = static_cast<std::uint8_t>(y);
    p.owner = p.initialOwner = static_cast<std::uint8_t>(owner);
    p.kind = static_cast<std::uint8_t>(kind);
    p.zone = static_cast<std::uint8_t>(zone);
    p.noReward = owner == 1 && kind == 1 ? 1 : 0;
    PortList[0].x = static_cast<std::uint8_t>(n);
    MapObjectLayer[x][y] = static_cast<std::uint16_t>((kind == 1 ? 36 + owner : 38 + owner) * 100);
    if (zone != 0) ZoneTable[zone].port = static_cast<std::uint8_t>(n);
    return n;
}

// Zone z from (x0, y0): zones 1 to 4 take an edge code as size, the others the side of their
// square, up to five neighbours, and count in ZoneCount as a map file's would.
inline ZoneRecord& Zone(int z, int size, int x0, int y0, std::vector<int> links = {}) {
    ZoneRecord& zone = ZoneTable[z];
    zone.size = static_cast<std::uint8_t>(size);
    zone.x0 = static_cast<std::uint8_t>(x0);
    zone.y0 = static_cast<std::uint8_t>(y0);
    for (std::size_t l = 0; l < links.size() && l < 5; ++l)
        zone.links[static_cast<int>(l) + 1] = static_cast<std::uint8_t>(links[l]);
    if (z >= 5 && ZoneCount < z - 4) ZoneCount = static_cast<std::uint8_t>(z - 4);
    return zone;
}

// Object n alive as a unit of `type`, with the type's speed, range, armour, shots and icon.
inline ObjectRecord& UnitOfType(std::uint16_t n, int type) {
    const UnitTypeRecord& t = UnitType(type);
    ObjectRecord& o = ObjectTable[n];
    o.alive = 1;
    o.type = static_cast<std::uint8_t>(type);
    o.moveRange = t.speed;
    o.rangeClass = t.rangeClass;
    o.armour = t.armour;
    o.shots = t.shots;
    o.classGroup = t.classGroup;
    o.iconRow = t.iconRow;
    return o;
}

// Object n on (x, y) heading `heading`; a two-cell ship's stern on the cell behind it, and the
// corners of its hull when it lies diagonally. Seen 0 or 1 stands for the side's default.
inline void StandOnMap(std::uint16_t n, int x, int y, int heading, int seen = -1) {
    PutObjectOnMap(n, x, y, 0, heading);
    ObjectRecord& bow = ObjectTable[n];
    if (seen >= 0) bow.seen = static_cast<std::uint8_t>(seen);
    if (!IsTwoCellType(bow.type)) return;
    const auto stern = static_cast<std::uint16_t>(n + SternOffset);
    const CellPos s = SternCellOf(heading, x, y);
    PutObjectOnMap(stern, s.x, s.y, 0, heading);
    ObjectTable[stern].seen = bow.seen;
    if (heading % 2 == 1) UpdateDiagonalHull(n, 0);
}

// Raises the side's slot count so that it takes in object n.
inline void CountSlot(std::uint16_t n) {
    const bool computer = IsComputerNumber(n);
    const int slot = computer ? n - ComputerObjectBase : n - PlayerObjectBase;
    std::uint8_t& count = computer ? ComputerSlotCount : PlayerSlotCount;
    if (slot > count) count = static_cast<std::uint8_t>(slot);
}

// Object n leaves its cell (if it has one) and lands on the cell of `under`, lying on it, as an
// aircraft comes home to its base at the end of the player's phase.
inline void LandOn(std::uint16_t n, std::uint16_t under) {
    ObjectRecord& o = ObjectTable[n];
    if (o.X != 0) LeaveCell(n, o.X, o.Y);
    o.X = ObjectTable[under].X;
    o.Y = ObjectTable[under].Y;
    o.covered = MapObjectLayer[o.X][o.Y];
    MapObjectLayer[o.X][o.Y] = n;
}
