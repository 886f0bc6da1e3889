// Where the 800 x 600 screen lies in a window of any size: scaled up by the largest whole factor
// that fits (every screen pixel becomes the same square of window pixels), only the rest of the
// way smoothed, the shape kept with bars at two sides; and the exact way back for the mouse.
#pragma once
#include "platform/geometry.h"

namespace platform {

struct ScreenFit {
    Rect place;      // the screen's rectangle in the window's pixels
    int factor = 1;  // the whole factor of the sharp step (1 for windows smaller than the screen)
    // The screen is exactly `factor` times its size: no smoothing is needed.
    bool Exact() const;
    // The screen pixel under a window pixel; points over the bars go to the nearest edge pixel.
    Point ToScreen(int x, int y) const;
};

ScreenFit FitScreen(int windowWidth, int windowHeight);

}  // namespace platform
