/*
 * Floods outward from a unit one step at a time, a diagonal step costing the same as a straight
 * one. FloodReach keeps two cell lists, the wave being expanded and the one Flood::TryCell fills,
 * and swaps them after each wave. In planning mode ReachGrid records what was reached, by offset
 * from the start cell; in display mode the dot inside the map's terrain value does, and ClearReach
 * later takes these dots out again.
 */
#include "engine/movement/move_range.h"

#include <utility>

#include "state/checked_array.h"
#include "state/game_state.h"
#include "state/hooks.h"
#include "state/map_layers.h"
#include "state/objects.h"
#include "state/range_masks.h"
#include "state/unit_types.h"

namespace {

constexpr int MaxReach = 10;  // ReachGrid's offsets

struct FrontierCell {
    std::int32_t x = 0;
    std::int32_t y = 0;
};

// The cells of one wave; a wave around a unit never holds more than the ring it reaches.
struct Frontier {
    int count = 0;
    CheckedArray<FrontierCell, 1, 400> cells;
    void Add(int x, int y) {
        ++count;
        cells[count] = {x, y};
    }
};

// The move range the flood runs for: the low 7 bits, at most ReachGrid's extent.
int ReachRange(const ObjectRecord& o) {
    // A moveRange of 133 gives 5, as the high bit is masked off. A range over 10 throws instead of
    // indexing past ReachGrid.
    const int range = o.moveRange & 0x7F;
    if (range > MaxReach) throw IndexError(range, 0, MaxReach);
    return range;
}

bool IsPassThroughSlot(std::uint16_t v) { return v >= 60091 && v <= 60099; }

// The corner of the source cell that a diagonal step towards (dx, dy) leaves by.
int LeavingCorner(int dx, int dy) {
    if (dx == -1 && dy == -1) return 1;
    if (dx == 1 && dy == -1) return 2;
    if (dx == 1 && dy == 1) return 3;
    if (dx == -1 && dy == 1) return 4;
    return 0;
}

struct Flood {
    std::uint16_t object;
    int mode;
    int sx, sy;
    bool aircraft;
    Frontier* next;

    void ExpandCell(const FrontierCell& cell) {
        for (int dx = -1; dx <= 1; ++dx) {
            for (int dy = -1; dy <= 1; ++dy) {
                if (dx == 0 && dy == 0) continue;
                TryCell(cell, dx, dy);
            }
        }
    }

    void TryCell(const FrontierCell& from, int dx, int dy) {
        const int x = from.x + dx;
        const int y = from.y + dy;
        if (!OnMap(x, y)) return;
        if (x == sx && y == sy) return;  // the start cell is never reached
        // Cheapest tests first; a cell must pass them all.
        if (mode == ReachPlanning && ReachGrid[x - sx][y - sy] != 0) return;
        const std::uint16_t v = MapObjectLayer[x][y];
        if (IsObjectValue(v)) {
            // Dots run on under an unseen computer object, since a gap would show the player where
            // it is; planning mode stops at every object.
            const bool hiddenEnemy = IsComputerNumber(v) && ObjectTable[v].seen == 0;
            if (mode != ReachDisplay || !(IsPassThroughSlot(v) || hiddenEnemy)) return;
        }
        const CellInfoRecord info = DecodeCell(x, y);
        // In display mode the dot doubles as the visited mark, so dots left from an earlier flood
        // would stop this one.
        if (mode == ReachDisplay && info.dot != 0) return;
        if (info.land != 0 && !aircraft) return;
        if (dx != 0 && dy != 0 && MapOverlayLayer[from.x][from.y] != 0) {
            const int corner = LeavingCorner(dx, dy);
            const CornerPiecesRecord& pieces = DecodeOverlay(from.x, from.y);
            for (int i = 1; i <= 2; ++i) {
                if (pieces[i].corner != corner) continue;
                if (mode == ReachPlanning || pieces[i].hidden == 0) return;
            }
        }
        next->Add(x, y);
        if (mode == ReachPlanning) {
            ReachGrid[x - sx][y - sy] = 1;
            return;
        }
        // The dot is 5 added to the tens digit: piece 12, radarMark 2 and cornerCount 1 turn 1221
        // into 1271, and ClearReach writes 1221 back.
        const auto dotted = static_cast<std::uint16_t>(info.piece * 100 + (info.radarMark + 5) * 10 +
                                                       info.cornerCount);
        SetTerrainValue(x, y, dotted);
        hooks::CopyCellToView(x, y);
    }
};

}  // namespace

void ShowReach(std::uint16_t object, bool show) {
    if (object == 0 || ObjectTable[object].X == 0) return;
    if (show) {
        FloodReach(object, ReachDisplay);
    } else {
        ClearReach(object);
    }
}

void FloodReach(std::uint16_t object, int mode) {
    // Cleared before the early return, so a unit with range 0 or off the map leaves an empty grid
    // and not the previous unit's.
    for (auto& column : ReachGrid) column.Fill(0);
    const ObjectRecord& o = ObjectTable[object];
    const int range = ReachRange(o);
    if (range == 0 || o.X == 0) return;
    Frontier lists[2];
    Frontier* current = &lists[0];
    current->Add(o.X, o.Y);
    Flood flood{object, mode, o.X, o.Y, IsAircraftType(o.type), &lists[1]};
    for (int wave = 1; wave <= range; ++wave) {
        for (int i = 1; i <= current->count; ++i) flood.ExpandCell(current->cells[i]);
        std::swap(current, flood.next);
        flood.next->count = 0;
    }
}

void ClearReach(std::uint16_t object) {
    const ObjectRecord& o = ObjectTable[object];
    if (o.X == 0) return;
    // The square is measured from the unit's present cell and range; if either changes before this
    // call, dots outside the new square remain.
    const int range = ReachRange(o);
    for (int x = o.X - range; x <= o.X + range; ++x) {
        for (int y = o.Y - range; y <= o.Y + range; ++y) {
            if (!OnMap(x, y)) continue;
            const CellInfoRecord info = DecodeCell(x, y);
            if (info.dot == 0) continue;
            const auto plain =
                static_cast<std::uint16_t>(info.piece * 100 + info.radarMark * 10 + info.cornerCount);
            const std::uint16_t v = MapObjectLayer[x][y];
            if (!IsObjectValue(v)) {
                MapObjectLayer[x][y] = plain;
                hooks::DrawCell(plain, x, y);
            } else if (IsComputerNumber(v) || IsPassThroughSlot(v)) {
                // The cell itself holds the object's number, so the plain value goes to the
                // terrain word kept under it.
                TerrainWord(x, y) = plain;
                hooks::DrawObject(v);
            } else {
                // The display flood does not enter the cells of other objects, so it puts no dot
                // under them.
                continue;
            }
            hooks::CopyCellToView(x, y);
        }
    }
}

void InstallMovementHooks() { Hooks().showReach = ShowReach; }
