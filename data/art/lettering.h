// Text in the game's fonts on drawing layers. Glyphs are not anti-aliased, so lettering on
// masked sheets keeps hard edges.
#pragma once

#include <string>
#include <string_view>

#include "data/art/raster.h"

namespace art {

struct Lettering {
  std::string font = "Arial";
  int pixels = 12;
  bool bold = true;
  bool italic = false;
};

int TextWidth(const Lettering& f, std::string_view text);
int TextAscent(const Lettering& f);
// Draws text with the top of its line at (x, y).
void DrawText(Layer& l, double x, double y, std::string_view text, const Lettering& f, Colour c, double opacity = 1);
// Text with a ring of `halo` colour around every glyph pixel.
void DrawHaloText(Layer& l, double x, double y, std::string_view text, const Lettering& f, Colour c, Colour halo,
                  int radius = 1);
// Text with a shadow one pixel right and down, as the screens draw titles.
void DrawShadowText(Layer& l, double x, double y, std::string_view text, const Lettering& f, Colour c, Colour shadow,
                    int offset = 1);
// Centred on cx.
void DrawCentredText(Layer& l, double cx, double y, std::string_view text, const Lettering& f, Colour c,
                     Colour shadow, int offset = 1);

}  // namespace art
