// Sheets of equal cells with one-pixel gutters, filled from drawing layers.
#pragma once

#include <filesystem>

#include "data/art/raster.h"
#include "platform/bitmap.h"

namespace art {

// A layer turned into pixels. Masked: a pixel at least half covered takes its colour (pure
// white moved to the opaque white), any other pixel is pure white, so no edge fades into
// the transparent colour. Unmasked: the layer over `background`.
void PutLayer(platform::Bitmap& target, int x, int y, const Layer& l, bool masked,
              Colour background = Hex(0xFFFFFF));

class Sheet {
 public:
  // cols by rows cells of w by h; pitch w + 1 and h + 1.
  Sheet(int cols, int rows, int w, int h, bool masked);
  int CellWidth() const { return w_; }
  int CellHeight() const { return h_; }
  // The cell in column c, row r (from 0).
  void Put(int c, int r, const Layer& l, Colour background = Hex(0xFFFFFF));
  void PutIndex(int i, const Layer& l, Colour background = Hex(0xFFFFFF)) { Put(i % cols_, i / cols_, l, background); }
  // The picture of cell (c, r) straight into the sheet, any size up to the cell.
  void PutBitmap(int c, int r, const platform::Bitmap& b);
  platform::Bitmap& Picture() { return bmp_; }
  void Save(const std::filesystem::path& path) const;

 private:
  int cols_, rows_, w_, h_;
  bool masked_;
  platform::Bitmap bmp_;
};

platform::Color ToColor(Colour c);

}  // namespace art
