/*
 * Turns floating-point layers into 8-bit pixels and places them in a grid of cells: Put works out
 * a cell's corner and PutLayer decides each pixel's colour.
 */
#include "data/art/sheet.h"

#include <algorithm>
#include <cmath>

#include "data/art/palette.h"
#include "platform/image_files.h"

namespace art {

platform::Color ToColor(Colour c) {
  // Clamping comes before the cast, which would otherwise wrap 262 to 6.
  auto q = [](double v) { return static_cast<uint8_t>(std::clamp(std::lround(v), 0L, 255L)); };
  return platform::Rgb(q(c.r), q(c.g), q(c.b));
}

void PutLayer(platform::Bitmap& target, int ox, int oy, const Layer& l, bool masked, Colour background) {
  const platform::Color white = platform::colors::kWhite;
  for (int y = 0; y < l.Height(); ++y)
    for (int x = 0; x < l.Width(); ++x) {
      double a = l.Alpha(x, y);
      platform::Color c;
      if (masked) {
        c = a >= 0.5 ? ToColor(l.ColourAt(x, y)) : white;
        // Tested after rounding, since 254.6 in each component also ends as pure white.
        if (a >= 0.5 && c == white) c = OpaqueWhite;
      } else {
        c = ToColor(Mix(background, l.ColourAt(x, y), std::min(1.0, a)));
      }
      target.SetPixel(ox + x, oy + y, c);
    }
}

// The last gutter is left off: 3 columns of 14 give 3 * 15 - 1 = 44 pixels.
Sheet::Sheet(int cols, int rows, int w, int h, bool masked)
    : cols_(cols), rows_(rows), w_(w), h_(h), masked_(masked),
      bmp_(cols * (w + 1) - 1, rows * (h + 1) - 1, platform::colors::kWhite) {}

void Sheet::Put(int c, int r, const Layer& l, Colour background) {
  PutLayer(bmp_, c * (w_ + 1), r * (h_ + 1), l, masked_, background);
}

void Sheet::PutBitmap(int c, int r, const platform::Bitmap& b) {
  // Cut to the cell so the gutter and neighbours stay intact; Put has no such limit.
  for (int y = 0; y < std::min(b.Height(), h_); ++y)
    for (int x = 0; x < std::min(b.Width(), w_); ++x) bmp_.SetPixel(c * (w_ + 1) + x, r * (h_ + 1) + y, b.Pixel(x, y));
}

void Sheet::Save(const std::filesystem::path& path) const { platform::SaveBmp(bmp_, path); }

}  // namespace art
