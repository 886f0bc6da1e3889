/*
 * Splits a map value into its decimal parts and paints the cell in layers on the shared
 * CellBitmap. DrawCell reads value / 100 as the terrain piece, the tens digit as radar state and
 * dot, and the last digit as the sign that corner pieces exist. Sea goes down first, then terrain,
 * dot and corner pieces, each over the one before. Values without corner pieces can be answered
 * from cellPictures, which turns a repaint into a pixel copy. StrategicViewShown and the map size
 * choose the images, so both must be set before a cell is drawn.
 */
#include "view/cell_drawing.h"

#include <algorithm>

#include "platform/canvas.h"
#include "state/game_state.h"
#include "state/map_layers.h"
#include "state/unit_types.h"
#include "view/map_views.h"
#include "view/picture_cache.h"
#include "view/sprite_sheets.h"

namespace {

using platform::colors::kNavy;

// In the tactical view the tile depends on position alone, and DrawSea lays the radar symbol over
// it. In the strategic view the tile itself shows the radar state, so position is ignored and no
// symbol follows.
int SeaTile(int radar, int x, int y) {
    if (!StrategicViewShown) return SeaTileVariant(x, y);
    if (radar == 1 || radar == 3) return (MapWidth == 24 || MapHeight == 24) ? 6 : 4;
    if (radar == 2 || radar == 4) return 3;
    return 5;
}

void DrawSea(platform::Canvas& canvas, int radar, int x, int y) {
    MarkerCopyList.Draw(canvas, 0, 0, SeaTile(radar, x, y));
    if (StrategicViewShown) return;
    if (radar == 1 || radar == 3) SymbolList.Draw(canvas, 0, 0, 14);
    if (radar == 2 || radar == 4) SymbolList.Draw(canvas, 0, 0, 15);
}

void DrawAirPattern(platform::Canvas& canvas) {
    int image = 0;
    if (StrategicViewShown) image = MapWidth == 24 ? 1 : 2;
    PatternList.Draw(canvas, 0, 0, image);
}

// Pieces are coded in bands of 37, with the remainder naming a terrain tile to lay over the band's
// land image. Piece 410 is band 11, remainder 3: LandList image 3, then TerrainTileList image 2.
// Piece 0 and bands above 16 draw nothing, so the sea stays visible.
void DrawTerrain(platform::Canvas& canvas, int piece, int radar) {
    const int band = piece / 37;
    const bool airSeen = radar == 3 || radar == 4;
    if (band == 0) {
        if (piece >= 1) TerrainTileList.Draw(canvas, 0, 0, piece - 1);
    } else if (band <= 9) {
        if (piece <= 43) {
            SymbolList.Draw(canvas, 0, 0, piece - 37);
            if (piece == 37 || piece == 39) SmallFlagList.Draw(canvas, 0, 0, PlayerNation - 1);
            if (piece == 38 || piece == 40) SmallFlagList.Draw(canvas, 0, 0, ComputerNation - 1);
        } else {
            const MarkerPicture marker = FeaturePieceImage(piece);
            if (marker.picture < 0) return;
            SymbolList.Draw(canvas, 0, 0, marker.picture);
            UnitBadgeListPC.Draw(canvas, 15, 26, UnitType(marker.type).badge);
        }
    } else if (band <= 14) {
        const int tile = piece - 37 * band;
        if (tile != 0) {
            LandList.Draw(canvas, 0, 0, band - 8);
            TerrainTileList.Draw(canvas, 0, 0, tile - 1);
        } else {
            LandList.Draw(canvas, 0, 0, band - 10);
            // Only land without a terrain tile over it gets the air pattern.
            if (airSeen) DrawAirPattern(canvas);
        }
    } else if (band <= 16) {
        LandList.Draw(canvas, 0, 0, piece - 555 + 5);
        if (airSeen) DrawAirPattern(canvas);
    }
}

void DrawDot(platform::Canvas& canvas) {
    canvas.GetBrush() = {kNavy, platform::BrushStyle::kSolid};
    canvas.GetPen().color = kNavy;
    canvas.Rectangle(19, 19, 22, 22);
}

// DecodeOverlay has to run first, since the loop reads CornerPieces for this cell. Images lie in
// fours per classGroup and corners count from 1, so group 2, corner 3 is image 10.
void DrawCornerPieces(platform::Canvas& canvas, int x, int y) {
    DecodeOverlay(x, y);
    for (const CornerPieceRecord& piece : CornerPieces) {
        if (piece.code == 0 || piece.hidden) continue;
        CornerList.Draw(canvas, 0, 0, piece.classGroup * 4 + piece.corner - 1);
    }
}

// Composed cells of the values without corner pieces, by value and sea tile.
CellPictureCache cellPictures;
// The low five bits hold the tile. Strategic tiles are 3 to 6 and tactical ones 11 to 19, so
// pictures of the two views never share a key.
std::uint32_t PictureKey(std::uint16_t value, int tile) { return std::uint32_t(value) << 5 | std::uint32_t(tile & 31); }


}  // namespace

// The tiles repeat every 3 by 3 cells. Adding 2 makes coordinate 1 the start of the pattern: cell
// (1, 1) gives 11 and cell (3, 3) gives 19.
int SeaTileVariant(int x, int y) { return 11 + 3 * ((y + 2) % 3) + ((x + 2) % 3); }

MarkerPicture FeaturePieceImage(int piece) {
    struct Entry {
        int picture, type;
    };
    // The position in the table is the piece minus 44, so the order of entries is part of the map
    // coding: piece 52 reads entry 8, picture 9 with type 40.
    static constexpr Entry kMarkers[] = {
        {7, 1},   {7, 3},   {7, 6},                                      // 44-46
        {8, 10},  {8, 13},  {8, 16},                                     // 47-49
        {9, 20},  {9, 30},  {9, 40},  {9, 43},  {9, 46},                 // 50-54
        {10, 50}, {10, 53}, {10, 56}, {10, 60}, {10, 63}, {10, 66},      // 55-60
        {11, 70}, {11, 73}, {11, 76},                                    // 61-63
        {11, 71}, {11, 72}, {11, 78},                                    // 64-66
        {10, 51}, {10, 52},                                              // 67-68
        {9, 23},  {9, 26},                                               // 69-70
        {8, 18},                                                         // 71
        {10, 68}, {10, 58}, {10, 54},                                    // 72-74
        {9, 48},                                                         // 75
        {11, 74},                                                        // 76
    };
    constexpr int kFirst = 44;
    constexpr int kCount = sizeof(kMarkers) / sizeof(kMarkers[0]);
    if (piece < kFirst || piece >= kFirst + kCount) return {};
    return {kMarkers[piece - kFirst].picture, kMarkers[piece - kFirst].type};
}

bool CellPictureIsWhole(std::uint16_t value, int x, int y) {
    // The opaque sea tile, drawn first, covers the whole cell.
    const int tile = SeaTile((value % 100) / 10 % 5, x, y);
    return value % 10 == 0 && !MarkerCopyList.Masked() && MarkerCopyList.Image(tile) != nullptr &&
           MarkerCopyList.Width() == CellBitmap.Width() &&
           MarkerCopyList.Height() == CellBitmap.Height();
}

void DrawCell(std::uint16_t value, int x, int y) {
    platform::Canvas& canvas = CellBitmap.GetCanvas();
    const platform::Color penColor = canvas.GetPen().color;
    // Open sea (0) takes the general path: it draws only its sea tile.
    const int piece = value / 100;
    const int marks = (value % 100) / 10;
    const int corners = value % 10;
    if (corners >= 5) return;
    // Value 41083 gives piece 410, marks 8 and corners 3; marks 8 means radar state 3 with a dot.
    const int radar = marks % 5;
    const bool dot = marks / 5 != 0;

    const int tile = SeaTile(radar, x, y);
    const bool reusable = CellPictureIsWhole(value, x, y);
    if (reusable) {
        if (const platform::Bitmap* picture = cellPictures.Find(PictureKey(value, tile))) {
            std::copy(picture->Pixels().begin(), picture->Pixels().end(), CellBitmap.Row(0));
            // The copied picture already has its dot, but callers still get the brush that DrawDot
            // would have left. The pen was not touched on this path.
            if (dot) canvas.GetBrush() = {kNavy, platform::BrushStyle::kSolid};
            return;
        }
    }

    DrawSea(canvas, radar, x, y);
    DrawTerrain(canvas, piece, radar);
    if (dot) DrawDot(canvas);
    if (corners != 0) {
        DrawCornerPieces(canvas, x, y);
        // Corner pieces may have covered the dot, so it is drawn again on top.
        if (dot) DrawDot(canvas);
    }
    canvas.GetPen().color = penColor;
    if (reusable) cellPictures.Keep(PictureKey(value, tile), CellBitmap);
}
