// The map icons of the units: one sheet row per icon row, one column per heading (0 east,
// clockwise); two-cell ships have a bow row and a stern row that join across the cells.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "data/art/palette.h"
#include "data/art/raster.h"
#include "data/art/units.h"

namespace art {

constexpr int Cell = 42;
constexpr int IconRowCount = 41;

// One unit turned to a heading, composed on the cells it covers.
struct Pose {
  Layer canvas;    // one cell, or two cells with the joint in the middle
  int bow_x = 0, bow_y = 0, stern_x = 0, stern_y = 0;  // cell corners in the canvas
};
Pose PoseUnit(const UnitLook& u, int heading, const Palette& pal);

// The cell pictures of icon row `row` (0..40) in the eight headings, empty where the sheet has
// none; for a two-cell ship's bow row also the stern row after it, cut from the same drawings.
std::vector<std::vector<Layer>> IconRows(int row, Side side);

// The corner piece of class group g (0..3) in corner k (1 top-left .. 4 bottom-left).
Layer CornerPiece(int group, int corner);

// Writers of MR_OBJ, MR_OBJ2, MR_OBJ3, their pc twins and MR_COSAK into the BMP folder; each
// writes one file, so they may run at the same time.
std::vector<std::pair<std::string, std::function<void()>>> IconSheetJobs(const std::filesystem::path& bmp_dir);

}  // namespace art
