// The two views of the map in the paint box EKR: the tactical view (14 x 14 cells at full size,
// one CellBitmap each) and the strategic view (more of the map, scaled down, composed in
// ViewBuffer). The views start at the view origin ViewX, ViewY.
#pragma once
#include <cstdint>

#include "platform/bitmap.h"
#include "platform/canvas.h"
#include "platform/window.h"

// The paint box EKR that the views draw on. Until the main window hands in its own, the views
// draw on an off-screen surface of the view's size.
void SetMapViewBox(platform::Control* ekr);  // nullptr: the off-screen surface again
platform::Canvas& MapViewCanvas();
platform::Bitmap& OffscreenMapView();

// The strategic scale: cells of `cellPixels` pixels, `factor` times as many as the tactical
// view, `cells` columns and rows (28 x 28 of 21 pixels; 20 x 20 of 30 on a map side of 24).
struct StrategicScale {
    int cellPixels;
    double factor;
    int cells;
};
StrategicScale CurrentStrategicScale();

// Copies CellBitmap to the place of map cell (x, y) while the tactical view is shown.
void CopyCellToMapView(int x, int y);

// Composes an object's cell (DrawObject) and copies it to its place in the tactical view.
void RedrawObject(std::uint16_t object);

// Hands DrawCell, DrawObject and CopyCellToMapView to the game state's drawing hooks.
void InstallMapDrawingHooks();

// Composes in CellBitmap what the tactical view shows at map cell (x, y); false when the cell
// is not redrawn (a value that is neither terrain nor an object leaves its pixels as they were).
bool ComposeViewCell(int x, int y);

// Repaints the whole tactical view.
void DrawMapView();

// Repaints the whole strategic view: composes it in ViewBuffer and shows it at (0, 0).
void DrawStrategicMap();

// Repaints the view shown: the strategic one while StrategicViewShown, else the tactical one.
void DrawShownView();

// What draws the selected unit's range circle after a tactical repaint while it is shown.
void SetRangeCircleDrawer(void (*draw)(std::uint16_t object));
