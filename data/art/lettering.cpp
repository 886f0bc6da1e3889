/*
 * Draws text by plotting the set bits of cached glyph bitmaps. EachPixel walks the text and hands
 * each set pixel to a callback; the drawing functions differ in what they plot and in which order.
 * The font cache is used under one lock, taken anew for each pass or measurement.
 */
#include "data/art/lettering.h"

#include <cmath>
#include <mutex>

#include "platform/font.h"

namespace art {

namespace {

// Call with FontLock held, and use the returned reference no longer than the lock.
platform::FontFace& Face(const Lettering& f) {
  platform::Font font;
  font.name = f.font;
  font.pixels = f.pixels;
  font.bold = f.bold;
  font.italic = f.italic;
  return platform::FontFace::For(font);
}

// The font cache is shared; pictures are drawn on several threads.
std::mutex& FontLock() {
  static std::mutex m;
  return m;
}

// The lock is held for the whole text and is not recursive, so plot must not measure or draw text
// itself.
template <typename Plot>
void EachPixel(const Lettering& f, double x, double y, std::string_view text, Plot plot) {
  std::lock_guard<std::mutex> lock(FontLock());
  platform::FontFace& face = Face(f);
  int pen = int(std::lround(x)), base = int(std::lround(y)) + face.Ascent();
  for (unsigned char ch : text) {
    const platform::Glyph& g = face.GlyphFor(ch);
    for (int r = 0; r < g.height; ++r)
      for (int k = 0; k < g.width; ++k)
        if (g.bits[size_t(r) * g.width + k]) plot(pen + g.left + k, base - g.top + r);
    pen += g.advance;
  }
}

}  // namespace

int TextWidth(const Lettering& f, std::string_view text) {
  std::lock_guard<std::mutex> lock(FontLock());
  return Face(f).TextWidth(text);
}
int TextAscent(const Lettering& f) {
  std::lock_guard<std::mutex> lock(FontLock());
  return Face(f).Ascent();
}

void DrawText(Layer& l, double x, double y, std::string_view text, const Lettering& f, Colour c, double opacity) {
  EachPixel(f, x, y, text, [&](int px, int py) { l.Blend(px, py, c, opacity); });
}

void DrawHaloText(Layer& l, double x, double y, std::string_view text, const Lettering& f, Colour c, Colour halo,
                  int radius) {
  // The whole halo goes down before the letters; in a single pass the halo of one glyph would
  // cover pixels of the one before. Radius 1 paints a 3 by 3 square.
  EachPixel(f, x, y, text, [&](int px, int py) {
    for (int dy = -radius; dy <= radius; ++dy)
      for (int dx = -radius; dx <= radius; ++dx) l.Blend(px + dx, py + dy, halo, 1);
  });
  DrawText(l, x, y, text, f, c);
}

void DrawShadowText(Layer& l, double x, double y, std::string_view text, const Lettering& f, Colour c, Colour shadow,
                    int offset) {
  DrawText(l, x + offset, y + offset, text, f, shadow);
  DrawText(l, x, y, text, f, c);
}

void DrawCentredText(Layer& l, double cx, double y, std::string_view text, const Lettering& f, Colour c,
                     Colour shadow, int offset) {
  DrawShadowText(l, cx - TextWidth(f, text) / 2.0, y, text, f, c, shadow, offset);
}

}  // namespace art
