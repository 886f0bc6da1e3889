// The mini-map: the whole map a few pixels per cell in the paint box SMPBox on a navy panel of
// the main window, with a not-xor frame showing the part of the map the main view shows.
#pragma once
#include <cstdint>

#include "platform/bitmap.h"
#include "platform/canvas.h"
#include "platform/geometry.h"
#include "platform/window.h"

// MiniCellSize, MiniOffsetX and MiniOffsetY live with the game variables (a reset clears them).

// The pixels per cell for a map whose larger side is n, given the size in force: 4, 3 or 2 by
// the layout table; otherwise the size in force, or the largest that fits the 200-pixel panel
// when that is 0 or does not fit.
int MiniCellSizeFor(int n, int current);

// Where SMPBox lies on the main window, set by LayoutMiniMap.
extern platform::Rect MiniMapBox;

// What the mini-map draws on: the main window and its paint box SMPBox, which LayoutMiniMap
// places. Until the main window hands in its own, both draw on an off-screen surface of the
// window's size.
void SetMiniMapControls(platform::Control* window, platform::Control* box);
platform::Canvas& MiniMapWindowCanvas();
platform::Canvas& MiniMapBoxCanvas();
platform::Bitmap& OffscreenMainWindow();

// Sizes and places SMPBox for the current map, on a fresh navy panel.
void LayoutMiniMap();

// Redraws the whole mini-map and its view frame.
void DrawMiniMap();

// Repaints cell (ox, oy) in its terrain colour unless ox or oy is 0, then cell (nx, ny) for
// the object now standing there unless both are 0.
void DrawMiniMapStep(int ox, int oy, int nx, int ny);

// The view frame for the view origin (x, y), in not-xor mode: drawn twice it is gone.
void DrawMiniMapFrame(int x, int y);
