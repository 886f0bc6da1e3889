#include "view/map_views.h"

#include <algorithm>

#include "state/game_state.h"
#include "state/hooks.h"
#include "state/map_layers.h"
#include "state/objects.h"
#include "state/rounding.h"
#include "view/cell_drawing.h"
#include "view/object_drawing.h"
#include "view/sprite_sheets.h"

bool StrategicViewShown = false;

namespace {

platform::Bitmap offscreen;
platform::Canvas* mapCanvas = nullptr;
void (*rangeCircleDrawer)(std::uint16_t) = nullptr;

bool InLayers(int x, int y) { return x >= 1 && x <= 100 && y >= 1 && y <= 100; }

// Composes cell (x, y) in CellBitmap as the views show it; false when the cell is not redrawn.
bool ComposeCell(int x, int y, bool outsideIsSea) {
    if (!InLayers(x, y) || (outsideIsSea && (x > MapWidth || y > MapHeight))) {
        DrawCell(0, x, y);
        return true;
    }
    const std::uint16_t v = MapObjectLayer[x][y];
    if (v < 59901) {
        DrawCell(v, x, y);
        return true;
    }
    if (v >= FirstObject && v <= LastObject) {
        const ObjectRecord& obj = ObjectTable[v];
        if (obj.seen != 0)
            DrawObject(v);
        else
            DrawCell(obj.covered, x, y);
        return true;
    }
    return false;
}

}  // namespace

platform::Bitmap& OffscreenMapView() {
    if (offscreen.IsEmpty()) offscreen = platform::Bitmap(CellSize * ViewCols, CellSize * ViewRows);
    return offscreen;
}

platform::Canvas& MapViewCanvas() { return mapCanvas ? *mapCanvas : OffscreenMapView().GetCanvas(); }

void SetMapViewCanvas(platform::Canvas* canvas) { mapCanvas = canvas; }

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

void InstallMapDrawingHooks() {
    GameHooks& hooks = Hooks();
    hooks.drawCell = DrawCell;
    hooks.drawObject = DrawObject;
    hooks.copyCellToView = CopyCellToMapView;
}

void DrawMapView() {
    platform::Canvas& ekr = MapViewCanvas();
    for (int i = 1; i <= ViewCols; ++i)
        for (int j = 1; j <= ViewRows; ++j)
            if (ComposeCell(ViewX + i, ViewY + j, false))
                ekr.Draw((i - 1) * CellSize, (j - 1) * CellSize, CellBitmap);
    if (RangeCircleShown && rangeCircleDrawer) rangeCircleDrawer(MarkedObject);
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
    for (int i = 1; i <= scale.cells; ++i)
        for (int j = 1; j <= scale.cells; ++j)
            if (ComposeCell(originX + i, originY + j, true))
                buffer.StretchDraw({s * (i - 1), s * (j - 1), s * i, s * j}, CellBitmap);
    MapViewCanvas().Draw(0, 0, ViewBuffer);
}
