// Units seen from the side, as the unit card and the purchase screen show them, and at any
// size for the screen pictures.
#pragma once

#include <filesystem>

#include "data/art/raster.h"
#include "data/art/units.h"

namespace art {

struct SideStyle {
  Colour hull, dark, light, window;
};
SideStyle GreySide();
// A silhouette against a bright sky (all parts in one dark colour).
SideStyle Silhouette(Colour c);

// Draws unit u from the side with its waterline (or, for aircraft, its middle) at `base`,
// its stern (or tail) at base.x, `scale` times the size of the unit-card picture.
void DrawSideView(Layer& l, const UnitLook& u, Vec base, double scale, const SideStyle& st, bool facing_left = false);
// The length in pixels of the side view at scale 1.
double SideLength(const UnitLook& u);

// VELIKA.BMP into the BMP folder.
void WriteSideViews(const std::filesystem::path& bmp_dir);

}  // namespace art
