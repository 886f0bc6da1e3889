/*
 * Holds the two map layers and the routines that decode and change their cells. A word of
 * MapObjectLayer is either a terrain value or an object number; an object's covered field holds
 * what lies beneath it, so a cell is a chain that ends in terrain. TerrainWord() follows that
 * chain, and reads and writes of terrain go through it. Diagonal ships also leave corner pieces in
 * MapOverlayLayer, whose number is kept in the last digit of the terrain value, so
 * UpdateDiagonalHull() changes both together.
 */
#include "state/map_layers.h"

#include "state/game_state.h"
#include "state/hooks.h"
#include "state/objects.h"

MapLayer MapObjectLayer;
MapLayer MapOverlayLayer;
CellInfoRecord CellInfo;
CornerPiecesRecord CornerPieces;

// Splits the decimal digits: the hundreds are the piece, the tens combine radar mark and dot, the
// units count corner pieces. For 4172 the piece is 41, the tens digit 7 gives radar mark 2 and dot
// 1, and the corner count is 2. Pieces 37 to 369 are features and 370 to 628 land.
CellInfoRecord DecodeCellValue(std::uint16_t v) {
    CellInfoRecord c;
    if (v == 0) return c;
    const int p = v / 100;
    const int t = (v % 100) / 10;
    c.piece = p;
    c.radarMark = static_cast<std::uint8_t>(t % 5);
    c.dot = static_cast<std::uint8_t>(t / 5);
    c.cornerCount = static_cast<std::uint8_t>(v % 10);
    const int q = p / 37;
    if (q >= 1 && q <= 9) c.feature = static_cast<std::uint16_t>(p);
    if (q >= 10 && q <= 16) c.land = 1;
    if (p >= PlayerMajorPortPiece && p <= ComputerPortPiece) c.portKind = static_cast<std::uint8_t>(p - 36);
    return c;
}

// Each half of the word is one slot: class group in the tens, plus 5 for the computer, and corner
// in the units, plus 4 when shown. In 1267, slot 1 is the player's group 1 at corner 2, hidden,
// and slot 2 the computer's group 1 at corner 3, shown. If just one slot is empty it still gets
// hidden = 1, so test code to see whether a slot is filled.
CornerPiecesRecord DecodeOverlayWord(std::uint16_t w) {
    CornerPiecesRecord r;
    const int codes[2] = {w / 100, w % 100};
    if (codes[0] == 0 && codes[1] == 0) return r;
    for (int i = 0; i < 2; ++i) {
        CornerPieceRecord& s = r[i + 1];
        s.code = static_cast<std::uint8_t>(codes[i]);
        int group = codes[i] / 10;
        int corner = codes[i] % 10;
        s.hidden = 1;
        if (corner >= 5) {
            s.hidden = 0;
            corner -= 4;
        }
        if (group >= 5) {
            s.computer = 1;
            group -= 5;
        }
        s.classGroup = static_cast<std::uint8_t>(group);
        s.corner = static_cast<std::uint8_t>(corner);
    }
    return r;
}

// Returns a reference into the layer or into the lowest object's covered field, so writing through
// it changes the terrain without disturbing the stack.
std::uint16_t& TerrainWord(int x, int y) {
    std::uint16_t* word = &MapObjectLayer[x][y];
    // A chain is at most as long as the table; a longer one would be a loop.
    for (int n = 0; InObjectTable(*word) && n <= LastObject - FirstObject; ++n) {
        word = &ObjectTable[*word].covered;
    }
    return *word;
}

std::uint16_t TerrainValue(int x, int y) { return TerrainWord(x, y); }

void SetTerrainValue(int x, int y, std::uint16_t value) {
    TerrainWord(x, y) = value;
    // The new value may lie under objects, so the top of the stack decides what is drawn. The
    // picture is only composed here; copying it to the view is left to the caller.
    const std::uint16_t top = MapObjectLayer[x][y];
    if (InObjectTable(top)) hooks::DrawObject(top);
    else hooks::DrawCell(value, x, y);
}

// Unlinks the object from the cell's chain. On top, it is replaced by what it covered; deeper
// down, the object directly above takes over its covered word and the unchanged top is redrawn. An
// object not found in the cell changes nothing. The object's own covered field keeps its old
// value.
void LeaveCell(std::uint16_t object, int x, int y) {
    const std::uint16_t covered = ObjectTable[object].covered;
    std::uint16_t& top = MapObjectLayer[x][y];
    if (top == object) {
        top = covered;
        if (InObjectTable(covered)) hooks::DrawObject(covered);
        else hooks::DrawCell(covered, x, y);
        hooks::CopyCellToView(x, y);
        return;
    }
    std::uint16_t above = top;
    for (int n = 0; InObjectTable(above) && n <= LastObject - FirstObject; ++n) {
        ObjectRecord& o = ObjectTable[above];
        if (o.covered == object) {
            o.covered = covered;
            hooks::DrawObject(top);
            hooks::CopyCellToView(x, y);
            return;
        }
        above = o.covered;
    }
}

// The result is the shared CellInfo, which the next call overwrites; copy it to keep it.
const CellInfoRecord& DecodeCell(int x, int y) {
    CellInfo = DecodeCellValue(TerrainValue(x, y));
    return CellInfo;
}

const CornerPiecesRecord& DecodeOverlay(int x, int y) {
    CornerPieces = DecodeOverlayWord(MapOverlayLayer[x][y]);
    return CornerPieces;
}

// Uses MapWidth and MapHeight, so set them first. Objects on the map are wiped from the layer too,
// though their ObjectTable records stay. Every eighth column gets 4100, every eighth row 4200, and
// crossings such as (8, 16) get 4300.
void ClearMapLayers() {
    ViewX = 0;
    ViewY = 0;
    for (auto& column : MapObjectLayer) column.Fill(0);
    for (auto& column : MapOverlayLayer) column.Fill(0);
    const int w = MapWidth < MaxMapSide ? MapWidth : MaxMapSide;
    const int h = MapHeight < MaxMapSide ? MapHeight : MaxMapSide;
    for (int x = 1; x <= w; ++x) {
        for (int y = 1; y <= h; ++y) {
            const bool col = x % 8 == 0;
            const bool row = y % 8 == 0;
            if (col && row) MapObjectLayer[x][y] = 4300;
            else if (col) MapObjectLayer[x][y] = 4100;
            else if (row) MapObjectLayer[x][y] = 4200;
        }
    }
}

namespace {

struct HullCell {
    int dx, dy, corner;
};

// The two cells beside the joint of bow and stern for headings 1, 3, 5 and 7.
bool HullCells(int heading, HullCell (&cells)[2]) {
    switch (heading) {
        case 1: cells[0] = {-1, 0, 2}; cells[1] = {0, -1, 4}; return true;
        case 3: cells[0] = {0, -1, 3}; cells[1] = {1, 0, 1}; return true;
        case 5: cells[0] = {0, 1, 2}; cells[1] = {1, 0, 4}; return true;
        case 7: cells[0] = {-1, 0, 3}; cells[1] = {0, 1, 1}; return true;
        default: return false;
    }
}

}  // namespace

// Adds the ship's two corner pieces, or removes them when clear is 1. The cells come from the
// ship's current position and heading, so clear before changing either.
void UpdateDiagonalHull(std::uint16_t object, int clear) {
    const ObjectRecord& ship = ObjectTable[object];
    HullCell cells[2];
    if (!HullCells(ship.heading, cells)) return;
    for (const HullCell& cell : cells) {
        const int x = ship.X + cell.dx;
        const int y = ship.Y + cell.dy;
        // The terrain lies under the whole stack; the top object is the one drawn.
        int value = TerrainValue(x, y);
        int count = value % 10;
        const CornerPiecesRecord& slots = DecodeOverlay(x, y);
        // Copied because slots refers to the shared CornerPieces, while these codes are edited and
        // written back.
        int codes[3] = {0, slots[1].code, slots[2].code};
        if (clear == 1) {
            int emptied = 0;
            // A lone piece is removed whatever its corner; the corner decides only when both slots
            // are filled.
            if (codes[1] != 0 && codes[2] == 0) {
                codes[1] = 0;
                emptied = 1;
            } else if (codes[2] != 0 && codes[1] == 0) {
                codes[2] = 0;
                emptied = 1;
            } else if (codes[1] != 0 && codes[2] != 0) {
                for (int i = 1; i <= 2; ++i) {
                    if (slots[i].corner == cell.corner) {
                        codes[i] = 0;
                        ++emptied;
                    }
                }
            }
            count = count > emptied ? count - emptied : 0;
        } else {
            // A piece already at this corner is overwritten, so repeating the call after seen
            // changes does not raise the count. Otherwise the first empty slot is used, or slot 2
            // when both are taken.
            int chosen = codes[1] == 0 ? 1 : 2;
            if (slots[1].corner == cell.corner) chosen = 1;
            else if (slots[2].corner == cell.corner) chosen = 2;
            const bool added = codes[chosen] == 0;
            const int group = ship.classGroup + (IsPlayerObject(object) ? 0 : 5);
            // Builds the code DecodeOverlayWord() reads: group 1 at corner 3, seen, is 17 for the
            // player and 67 for the computer.
            codes[chosen] = group * 10 + cell.corner + (ship.seen == 1 ? 4 : 0);
            if (added && count < 2) ++count;
        }
        // Stored before SetTerrainValue(), which triggers the redraw, so that the overlay is
        // already current by then.
        MapOverlayLayer[x][y] = static_cast<std::uint16_t>(codes[1] * 100 + codes[2]);
        // Replaces only the units digit; the piece, radar mark and dot stay as they were.
        value = value - value % 10 + count;
        SetTerrainValue(x, y, static_cast<std::uint16_t>(value));
        hooks::CopyCellToView(x, y);
    }
}
