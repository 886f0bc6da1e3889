// The colours of the two sides and of the neutral parts every ship shares.
#pragma once

#include "data/art/raster.h"

namespace art {

enum class Side { Player, Computer, Neutral };

struct Palette {
  Colour outline, hull, band, deck, super, super_dark, turret, gun, funnel, flight, flight_line;
  Colour plane, plane_dark, canopy;
  Colour badge, badge_text;
};

const Palette& PaletteOf(Side side);
// The same palette dimmed, for the badges of units that have acted.
Palette Dimmed(const Palette& p);

// Pure white is the transparent colour of masked sheets; white inside a picture is this.
constexpr uint32_t OpaqueWhite = 0xFEFEFE;

}  // namespace art
