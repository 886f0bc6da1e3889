/*
 * Hides seen enemy ships by painting class markers into the terrain values they cover, and later
 * takes the markers out again. HideEnemyShips first calls RestoreLastSeenMarkers, then gives each
 * ship the covered value that MakeLastSeenMarker returns and redraws its cells. The ship's number
 * stays in MapObjectLayer; only the drawing changes. LastSeenMarkers keeps the replaced piece of
 * each cell, with the count in the x of entry 0.
 */
#include "engine/combat/last_seen.h"

#include "state/game_state.h"
#include "state/hooks.h"
#include "state/map_layers.h"
#include "state/objects.h"
#include "state/unit_types.h"

namespace {

struct MarkerRow {
    int type;
    int piece;
};
// The marker pieces showing each class.
constexpr MarkerRow kMarkers[] = {
    {1, 44},  {3, 45},  {6, 46},  {10, 47}, {13, 48}, {16, 49}, {18, 71}, {20, 50}, {23, 69},
    {26, 70}, {30, 51}, {40, 52}, {43, 53}, {46, 54}, {48, 75}, {50, 55}, {51, 67}, {52, 68},
    {53, 56}, {54, 74}, {56, 57}, {58, 73}, {60, 58}, {63, 59}, {66, 60}, {68, 72}, {70, 61},
    {71, 64}, {72, 65}, {73, 62}, {74, 76}, {76, 63}, {78, 66},
};

// Redraws what cell (x, y) shows: the object standing there, or its terrain value.
void RedrawCell(int x, int y) {
    const std::uint16_t v = MapObjectLayer[x][y];
    if (InObjectTable(v)) hooks::DrawObject(v);
    else hooks::DrawCell(v, x, y);
    hooks::CopyCellToView(x, y);
}

// A ship just hidden: its cell shows the value it covers (under a stack, the top object).
void RedrawHidden(std::uint16_t object) {
    const ObjectRecord& o = ObjectTable[object];
    if (MapObjectLayer[o.X][o.Y] == object) {
        hooks::DrawCell(o.covered, o.X, o.Y);
        hooks::CopyCellToView(o.X, o.Y);
    } else {
        RedrawCell(o.X, o.Y);
    }
    hooks::DrawMiniMapStep(o.X, o.Y, 0, 0);
}

}  // namespace

// The match is exact: type 20 gives piece 50, while 21 is not in the table and gives -1.
int MarkerPieceFor(int type) {
    for (const MarkerRow& row : kMarkers) {
        if (row.type == type) return row.piece;
    }
    return -1;
}

void HideEnemyShips() {
    // Must come first: otherwise an old marker still in a covered value would be recorded as the
    // cell's real piece.
    RestoreLastSeenMarkers();
    for (int slot = 1; slot <= ComputerSlotCount && slot <= 100; ++slot) {
        const std::uint16_t object = static_cast<std::uint16_t>(ComputerObjectBase + slot);
        ObjectRecord& o = ObjectTable[object];
        if (o.alive == 0 || o.seen != 1 || IsAircraftType(o.type) || IsPortArtilleryType(o.type)) continue;
        if (!OnMap(o.X, o.Y)) continue;
        o.seen = 0;
        // Set before RedrawHidden, which draws the covered value and so shows the marker.
        o.covered = MakeLastSeenMarker(object);
        RedrawHidden(object);
        if (const std::uint16_t stern = TwoCellStern(object)) {
            ObjectRecord& s = ObjectTable[stern];
            // The stern is hidden without a marker of its own, so a ship leaves at most one.
            s.seen = 0;
            if (OnMap(s.X, s.Y)) RedrawHidden(stern);
            if (IsDiagonalHeading(o.heading)) UpdateDiagonalHull(object, 0);
        }
    }
}

std::uint16_t MakeLastSeenMarker(std::uint16_t object) {
    const ObjectRecord& o = ObjectTable[object];
    if (IsObjectValue(o.covered)) return o.covered;  // it lies on another object
    const CellInfoRecord cell = DecodeCellValue(o.covered);
    if (cell.portKind >= 1 && cell.portKind <= 4) return o.covered;  // ports carry no marker
    const int marker = MarkerPieceFor(o.type);
    // Without a piece for the type, or with the list full, the ship is still hidden but its cell
    // shows plain terrain.
    if (marker < 0 || MarkerCount() >= MaxMarkers) return o.covered;
    const int n = MarkerCount() + 1;
    LastSeenMarkers[n] = {o.X, o.Y, static_cast<std::uint16_t>(cell.piece)};
    LastSeenMarkers[0].x = static_cast<std::uint8_t>(n);
    // Swaps the piece and keeps the last two digits: marker 51 on covered value 1221, piece 12,
    // gives 5121.
    return static_cast<std::uint16_t>(marker * 100 + (o.covered - cell.piece * 100));
}

void RestoreLastSeenMarkers() {
    for (int i = 1; i <= MarkerCount(); ++i) {
        const LastSeenMarker m = LastSeenMarkers[i];
        if (!OnMap(m.x, m.y)) continue;
        std::uint16_t& word = TerrainWord(m.x, m.y);
        // The last two digits come from the present word, so changes made to them since are kept:
        // 5131 with recorded piece 12 becomes 1231.
        word = static_cast<std::uint16_t>(m.piece * 100 + word % 100);
        RedrawCell(m.x, m.y);
    }
    // Also zeroes entry 0 and with it the count.
    LastSeenMarkers.Fill({});
}
