// Sea, land and coast: the sea tiles, the land blocks and coast pieces, and the patterns laid
// over land seen from the air.
#pragma once

#include <filesystem>

#include "data/art/raster.h"

namespace art {

// The tactical sea: one seamless texture of 3 by 3 cells, repeated over the map.
Colour SeaAt(double x, double y);
// Land and coast piece `image` of the land sheet (0..4 land blocks, 5..49 coast pieces).
Layer LandImage(int image);

// MR_POZ, 0.BMP, MR_ZEM and MR_SARA into the BMP folder.
void WriteTerrainSheets(const std::filesystem::path& bmp_dir);

}  // namespace art
