// The small sheets: map symbols, class badges, flags, explosions, damage marks, regional
// tiles and the range-pattern brush.
#pragma once

#include <filesystem>

#include "data/art/raster.h"

namespace art {

// Background of the unit card (a steel tone: the card writes navy and red with a yellow shadow,
// the group list yellow) and of the damage marks.
Colour CardPaper();

// MR_SIM, MR_OZN, MR_OZN2, MR_OZNpc, ZASTAVE, MR_MZAS, MR_BUM, MR_STETA, MR_TEX and BRUSH2.
void WriteSymbolSheets(const std::filesystem::path& bmp_dir);

}  // namespace art
