/*
 * Cuts the computer's zones into sectors and lays three rails in each, as segments whose ends lie
 * on sea where the search finds it. InitZones empties the whole table, then for each zone in use
 * builds the bands, measures them and, without a port, appends diagonals. That order matters:
 * measuring reads the letters and fixed lines, and the diagonals go in after sectorCount. Each
 * step works on the same clipped square from ZoneSquare.
 */
#include "engine/opponent/zones.h"

#include <algorithm>

#include "state/game_state.h"
#include "state/map_layers.h"
#include "state/map_file.h"

namespace {

// The part of a zone's square that lies on the map: columns x0 to x0 + s - 1, rows y0 to
// y0 + s - 1. s is 0 when nothing of it does.
struct Square {
    int x0;
    int y0;
    int s;
};

Square ZoneSquare(std::uint8_t z) {
    const ZoneRecord& zone = ZoneTable[z];
    const int x0 = std::max<int>(zone.x0, 1);
    const int y0 = std::max<int>(zone.y0, 1);
    const int lastX = std::min<int>(zone.x0 + zone.size - 1, MapWidth);
    const int lastY = std::min<int>(zone.y0 + zone.size - 1, MapHeight);
    // The shorter side wins, so the result stays square. On a map 100 wide, a zone at column 90 of
    // size 20 keeps columns 90 to 100; if all its rows fit, s is 11.
    const int s = std::min(lastX - x0 + 1, lastY - y0 + 1);
    return {x0, y0, std::max(s, 0)};
}

bool IsLand(int x, int y) {
    DecodeCell(x, y);
    return CellInfo.land != 0;
}

// Bands per direction: a zone with a port has 2n sectors, one without 2n + 6.
int BandCount(std::uint8_t z, int s) {
    // Each band number makes two sectors, H and V, hence the halving. A zone without a port keeps
    // six entries back for AddDiagonalSectors.
    const int limit = ZoneTable[z].port != 0 ? MaxZoneSectors / 2 : (MaxZoneSectors - 6) / 2;
    return std::min(s / 6, limit);
}

void ClearSectors(ZoneRecord& zone) {
    for (int k = 1; k <= MaxZoneSectors; ++k) zone.sectors[k] = ZoneSector{};
    zone.sectorCount = 0;
}

// Moves `end` up to five diagonal steps towards `other` while it stands on land.
void StepOffLand(int& ex, int& ey, int ox, int oy) {
    // Land is tested before each step, so an end already at sea does not move. After five steps
    // the end stays where it is, even on land.
    for (int step = 0; step < 5 && IsLand(ex, ey); ++step) {
        if (ex == ox && ey == oy) return;  // nothing left to walk towards
        const StepSigns d = DirectionSigns(ex, ey, ox, oy);
        ex += d.sx;
        ey += d.sy;
    }
}

}  // namespace

StepSigns DirectionSigns(int ax, int ay, int bx, int by) {
    return {ax > bx ? -1 : 1, ay > by ? -1 : 1};
}

// Limits are rounded down. For s = 20 they are 15 and 9: lengths from 15 are class 3, 9 to 14
// class 2, and 8 or less class 1.
std::uint8_t RailClass(int len, int s) {
    if (len >= s * 75 / 100) return 3;
    if (len < s * 45 / 100) return 1;
    return 2;
}

void BuildBandSectors(std::uint8_t z) {
    ZoneRecord& zone = ZoneTable[z];
    const Square sq = ZoneSquare(z);
    const int n = BandCount(z, sq.s);
    zone.sectorCount = static_cast<std::uint8_t>(2 * n);
    // Offsets of the three rails within a six-cell band. With sq.y0 = 11, the second H band has
    // its rails on rows 17, 20 and 22.
    static constexpr int kOffsets[3] = {0, 3, 5};
    for (int i = 1; i <= n; ++i) {
        ZoneSector& h = zone.sectors[i];
        ZoneSector& v = zone.sectors[n + i];
        h = ZoneSector{};
        v = ZoneSector{};
        h.letter = 'H';
        v.letter = 'V';
        for (int r = 1; r <= 3; ++r) {
            h.rails[r].fixedLine = static_cast<std::uint8_t>(sq.y0 + 6 * (i - 1) + kOffsets[r - 1]);
            v.rails[r].fixedLine = static_cast<std::uint8_t>(sq.x0 + 6 * (i - 1) + kOffsets[r - 1]);
        }
    }
}

// Finds each rail's ends by scanning inwards from both sides of the square to the first sea cell.
// Land between the ends is not looked at and counts towards the length.
void MeasureRails(std::uint8_t z) {
    ZoneRecord& zone = ZoneTable[z];
    const Square sq = ZoneSquare(z);
    for (int k = 1; k <= zone.sectorCount; ++k) {
        ZoneSector& sector = zone.sectors[k];
        const bool horizontal = sector.letter == 'H';
        if (!horizontal && sector.letter != 'V') continue;
        int shortRails = 0;
        for (int r = 1; r <= 3; ++r) {
            ZoneRail& rail = sector.rails[r];
            const int line = rail.fixedLine;
            // Turns position j, 1 to s along the rail, into map coordinates; H rails vary x and V
            // rails vary y.
            auto cellAt = [&](int j, int& x, int& y) {
                x = horizontal ? sq.x0 + j - 1 : line;
                y = horizontal ? line : sq.y0 + j - 1;
            };
            int first = 0;
            int last = 0;
            for (int j = 1; j <= sq.s && first == 0; ++j) {
                int x, y;
                cellAt(j, x, y);
                if (!IsLand(x, y)) first = j;
            }
            for (int j = sq.s; j >= 1 && last == 0; --j) {
                int x, y;
                cellAt(j, x, y);
                if (!IsLand(x, y)) last = j;
            }
            int x, y;
            if (first == 0) {
                // No sea on the line at all: the rail spans it and counts as short.
                cellAt(1, x, y);
                rail.x0 = x;
                rail.y0 = y;
                cellAt(sq.s, x, y);
                rail.x1 = x;
                rail.y1 = y;
                rail.railClass = 1;
            } else {
                cellAt(first, x, y);
                rail.x0 = x;
                rail.y0 = y;
                cellAt(last, x, y);
                rail.x1 = x;
                rail.y1 = y;
                const int len = horizontal ? rail.x1 - rail.x0 + 1 : rail.y1 - rail.y0 + 1;
                rail.railClass = RailClass(len, sq.s);
            }
            if (rail.railClass == 1) ++shortRails;
        }
        // Short rails carry no ship: classes 3, 2 and 1 give a capacity of 2.
        sector.capacity = static_cast<std::uint8_t>(3 - shortRails);
    }
}

void AddDiagonalSectors(std::uint8_t z) {
    ZoneRecord& zone = ZoneTable[z];
    const Square sq = ZoneSquare(z);
    if (sq.s == 0) return;
    const int x0 = sq.x0, y0 = sq.y0;
    const int x1 = x0 + sq.s - 1, y1 = y0 + sq.s - 1;
    struct Line {
        int ax, ay, bx, by;
    };
    // Entries 0 and 3 are the full diagonals; the others run parallel, four cells to either side.
    // In a square of 20 from (1, 1), the second line goes from (1, 5) to (16, 20).
    const Line lines[6] = {
        {x0, y0, x1, y1},         {x0, y0 + 4, x1 - 4, y1}, {x0 + 4, y0, x1, y1 - 4},
        {x0, y1, x1, y0},         {x0 + 4, y1, x1, y0 + 4}, {x0, y1 - 4, x1 - 4, y0},
    };
    // In a square under five cells wide the shift of four would leave it, so the ends are clamped.
    auto clampX = [&](int v) { return std::clamp(v, x0, x1); };
    auto clampY = [&](int v) { return std::clamp(v, y0, y1); };
    const int c = zone.sectorCount;
    for (int i = 0; i < 6; ++i) {
        ZoneSector& sector = zone.sectors[c + i + 1];
        sector = ZoneSector{};
        sector.letter = 'K';
        sector.capacity = (i == 0 || i == 3) ? 3 : 1;
        ZoneRail rail{};
        rail.fixedLine = 0;
        rail.railClass = 3;
        int ax = clampX(lines[i].ax), ay = clampY(lines[i].ay);
        int bx = clampX(lines[i].bx), by = clampY(lines[i].by);
        StepOffLand(ax, ay, bx, by);
        // The second end walks towards the first end's new position, so the order of these calls
        // affects the rail.
        StepOffLand(bx, by, ax, ay);
        rail.x0 = ax;
        rail.y0 = ay;
        rail.x1 = bx;
        rail.y1 = by;
        // All three rails are the same line, so each rail number finds valid ends here.
        for (int r = 1; r <= 3; ++r) sector.rails[r] = rail;
    }
    zone.sectorCount = static_cast<std::uint8_t>(c + 6);
}

void InitZones() {
    for (int z = 1; z <= 26; ++z) ClearSectors(ZoneTable[z]);
    // Computer zones start at index 5, and 26 is the last index cleared above. A ZoneCount of 8
    // gives zones 5 to 12.
    const int last = std::min(ZoneCount + 4, 26);
    for (int z = 5; z <= last; ++z) {
        const auto zone = static_cast<std::uint8_t>(z);
        BuildBandSectors(zone);
        MeasureRails(zone);
        if (ZoneTable[zone].port == 0) AddDiagonalSectors(zone);
    }
}
