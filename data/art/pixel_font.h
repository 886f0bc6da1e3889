// A 5 by 7 pixel font for the class badges and other tiny lettering.
#pragma once

#include <string_view>

#include "data/art/raster.h"

namespace art {

constexpr int GlyphWidth = 5, GlyphHeight = 7;

// Draws text with its top-left corner at (x, y), one pixel between letters, `scale` pixels
// per font pixel. Letters it does not know are left blank.
void DrawPixelText(Layer& l, int x, int y, std::string_view text, Colour c, int scale = 1);
int PixelTextWidth(std::string_view text, int scale = 1);

}  // namespace art
