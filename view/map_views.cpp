#include "view/map_views.h"

#include <algorithm>

#include "state/game_state.h"
#include "state/hooks.h"
#include "state/map_layers.h"
#include "state/objects.h"
#include "state/rounding.h"
#include "view/cell_drawing.h"
#include "view/object_drawing.h"
#include "view/picture_cache.h"
#include "view/sprite_sheets.h"


namespace {

platform::Bitmap offscreen;
platform::Control* mapBox = nullptr;
void (*rangeCircleDrawer)(std::uint16_t) = nullptr;

// Strategic pictures of terrain values without corner pieces, already shrunk to their cell.
CellPictureCache smallPictures;

// What a view shows in cell (x, y).
struct Shown {
    enum { kNothing, kTerrain, kObject } kind;
    std::uint16_t value;  // the terrain value or the object
};

Shown WhatIsShown(int x, int y, bool outsideIsSea) {
    if (!InLayers(x, y) || (outsideIsSea && (x > MapWidth || y > MapHeight)))
        return {Shown::kTerrain, 0};
    const std::uint16_t v = MapObjectLayer[x][y];
    if (v < 59901) return {Shown::kTerrain, v};
    if (v >= FirstObject && v <= LastObject) {
        const ObjectRecord& obj = ObjectTable[v];
        if (obj.seen != 0) return {Shown::kObject, v};
        return {Shown::kTerrain, obj.covered};
    }
    return {Shown::kNothing, 0};
}

// True when composing the cell keeps some of what CellBitmap held: a terrain value of five or
// more corner pieces draws nothing.
bool DrawsOverCellBitmap(const Shown& shown) {
    if (shown.kind == Shown::kNothing) return false;
    const std::uint16_t terrain = shown.kind == Shown::kTerrain ? shown.value : ObjectTable[shown.value].covered;
    return terrain % 10 >= 5;
}

// Kept strategic pictures by value and, outside the strategic view, the sea tile under it.
std::uint32_t PictureKey(std::uint16_t value, int x, int y) {
    const int tile = StrategicViewShown ? 0 : SeaTileVariant(x, y);
    return std::uint32_t(value) << 5 | std::uint32_t(tile & 31);
}

// Composes what the cell shows in CellBitmap; false when the cell is not redrawn.
bool ComposeCell(const Shown& shown, int x, int y) {
    if (shown.kind == Shown::kTerrain) DrawCell(shown.value, x, y);
    if (shown.kind == Shown::kObject) DrawObject(shown.value);
    return shown.kind != Shown::kNothing;
}

}  // namespace

platform::Bitmap& OffscreenMapView() {
    if (offscreen.IsEmpty()) offscreen = platform::Bitmap(CellSize * ViewCols, CellSize * ViewRows);
    return offscreen;
}

platform::Canvas& MapViewCanvas() { return mapBox ? mapBox->Canvas() : OffscreenMapView().GetCanvas(); }

void SetMapViewBox(platform::Control* ekr) { mapBox = ekr; }

void SetRangeCircleDrawer(void (*draw)(std::uint16_t)) { rangeCircleDrawer = draw; }

StrategicScale CurrentStrategicScale() {
    StrategicScale scale{21, 2.0, 0};
    if (MapWidth == 24 || MapHeight == 24) scale = {30, 1.4, 0};
    scale.cells = static_cast<int>(RoundHalfEven(scale.factor * ViewCols));
    return scale;
}

void CopyCellToMapView(int x, int y) {
    if (StrategicViewShown) return;
    MapViewCanvas().Draw((x - ViewX - 1) * CellSize, (y - ViewY - 1) * CellSize, CellBitmap);
}

void RedrawObject(std::uint16_t object) {
    DrawObject(object);
    CopyCellToMapView(ObjectTable[object].X, ObjectTable[object].Y);
}

void InstallMapDrawingHooks() {
    GameHooks& hooks = Hooks();
    hooks.drawCell = DrawCell;
    hooks.drawObject = DrawObject;
    hooks.copyCellToView = CopyCellToMapView;
}

bool ComposeViewCell(int x, int y) { return ComposeCell(WhatIsShown(x, y, false), x, y); }

void DrawMapView() {
    platform::Canvas& ekr = MapViewCanvas();
    for (int i = 1; i <= ViewCols; ++i)
        for (int j = 1; j <= ViewRows; ++j)
            if (ComposeViewCell(ViewX + i, ViewY + j)) ekr.Draw((i - 1) * CellSize, (j - 1) * CellSize, CellBitmap);
    if (RangeCircleShown && rangeCircleDrawer) rangeCircleDrawer(MarkedObject);
}

void DrawShownView() {
    if (StrategicViewShown)
        DrawStrategicMap();
    else
        DrawMapView();
}

void DrawStrategicMap() {
    const StrategicScale scale = CurrentStrategicScale();
    const int s = scale.cellPixels;
    platform::Canvas& buffer = ViewBuffer.GetCanvas();
    buffer.GetBrush() = {platform::colors::kBlue, platform::BrushStyle::kSolid};
    buffer.GetPen().mode = platform::PenMode::kCopy;
    buffer.FillRect(ViewBuffer.Bounds());
    // The view never starts before the map's first column or row.
    const int originX = std::max(0, static_cast<int>(ViewX));
    const int originY = std::max(0, static_cast<int>(ViewY));
    platform::Bitmap small(s, s);
    // A cell taken from the kept pictures leaves CellBitmap holding an earlier cell; it is
    // composed after all when a later cell draws over what CellBitmap holds.
    struct {
        bool pending = false;
        std::uint16_t value = 0;
        int x = 0, y = 0;
    } skipped;
    for (int i = 1; i <= scale.cells; ++i)
        for (int j = 1; j <= scale.cells; ++j) {
            const int x = originX + i, y = originY + j;
            const Shown shown = WhatIsShown(x, y, true);
            // A terrain value without corner pieces always shrinks to the same picture on
            // the same sea tile.
            const bool reusable = shown.kind == Shown::kTerrain && CellPictureIsWhole(shown.value, x, y);
            const std::uint32_t key = reusable ? PictureKey(shown.value, x, y) : 0;
            if (reusable) {
                if (const platform::Bitmap* picture = smallPictures.Find(key)) {
                    buffer.Draw(s * (i - 1), s * (j - 1), *picture);
                    skipped = {true, shown.value, x, y};
                    continue;
                }
            }
            if (shown.kind == Shown::kNothing) continue;
            if (skipped.pending && DrawsOverCellBitmap(shown)) DrawCell(skipped.value, skipped.x, skipped.y);
            skipped.pending = false;
            ComposeCell(shown, x, y);
            buffer.StretchDraw({s * (i - 1), s * (j - 1), s * i, s * j}, CellBitmap);
            if (reusable) {
                small.GetCanvas().StretchDraw(small.Bounds(), CellBitmap);
                smallPictures.Keep(key, small);
            }
        }
    if (skipped.pending) DrawCell(skipped.value, skipped.x, skipped.y);
    MapViewCanvas().Draw(0, 0, ViewBuffer);
}
