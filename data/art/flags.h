// The four nations' naval flags, stylised (1 United States, 2 Germany, 3 Great Britain, 4 Japan).
#pragma once

#include "data/art/raster.h"

namespace art {

// Draws the flag of `nation` filling the rectangle (x, y, w, h) of the layer.
void DrawFlag(Layer& l, int nation, double x, double y, double w, double h);

}  // namespace art
