/*
 * Paints four small flags into a layer from rectangles, bars and ellipses, all scaled to the box
 * the caller gives. DrawFlag picks the painter by nation number, then strokes a frame over the
 * result. The painters work from back to front, later fills covering earlier ones, so the order of
 * the calls decides the picture.
 */
#include "data/art/flags.h"

#include <cmath>

#include "data/art/palette.h"

namespace art {

namespace {

const Colour kWhite = Hex(OpaqueWhite), kRed = Hex(0xC8102E), kBlue = Hex(0x1C2E6E), kBlack = Hex(0x101010);

void UnitedStates(Layer& l, double x, double y, double w, double h) {
  Fill(l, Rect(x, y, x + w, y + h), kWhite);
  // Both counts are odd and the even stripes are red, so the top and bottom stripes are red at
  // either size.
  int stripes = h >= 20 ? 13 : 7;
  for (int i = 0; i < stripes; i += 2) Fill(l, Rect(x, y + h * i / stripes, x + w, y + h * (i + 1) / stripes), kRed);
  // The blue field ends exactly on a stripe boundary, after 7 of 13 or 4 of 7.
  double cw = w * 0.42, ch = h * (stripes == 13 ? 7.0 / 13 : 4.0 / 7);
  Fill(l, Rect(x, y, x + cw, y + ch), kBlue);
  int cols = h >= 20 ? 6 : 3, rows = h >= 20 ? 5 : 2;
  double r = h >= 20 ? 0.75 : 0.5;
  for (int j = 0; j < rows; ++j)
    for (int i = 0; i < cols; ++i)
      Fill(l, Ellipse({x + cw * (i + 0.5) / cols, y + ch * (j + 0.5) / rows}, r, r, 8), kWhite);
}

void Germany(Layer& l, double x, double y, double w, double h) {
  // A white field with a black-white-red band at the hoist and the straight-armed cross.
  Fill(l, Rect(x, y, x + w, y + h), Hex(0xE8E8E4));
  double band = w * 0.16;
  Fill(l, Rect(x, y, x + band, y + h / 3), kBlack);
  Fill(l, Rect(x, y + h / 3, x + band, y + 2 * h / 3), kWhite);
  Fill(l, Rect(x, y + 2 * h / 3, x + band, y + h), kRed);
  // With h = 20, arm is 7.2 and bar 2.6: the white cross reaches 9.8 from the centre and the black
  // one 7.2, which leaves a rim of 2.6 and stays within the half height of 10.
  double cx = x + band + (w - band) / 2, cy = y + h / 2, arm = h * 0.36, bar = h * 0.13;
  Fill(l, Rect(cx - arm - bar, cy - bar * 2, cx + arm + bar, cy + bar * 2), kWhite);
  Fill(l, Rect(cx - bar * 2, cy - arm - bar, cx + bar * 2, cy + arm + bar), kWhite);
  Fill(l, Rect(cx - arm, cy - bar, cx + arm, cy + bar), kBlack);
  Fill(l, Rect(cx - bar, cy - arm, cx + bar, cy + arm), kBlack);
}

void Britain(Layer& l, double x, double y, double w, double h) {
  Fill(l, Rect(x, y, x + w, y + h), kWhite);
  double t = std::max(1.0, h * 0.12);
  Fill(l, Rect(x, y + h / 2 - t, x + w, y + h / 2 + t), kRed);
  Fill(l, Rect(x + w / 2 - t, y, x + w / 2 + t, y + h), kRed);
  // The union in the upper hoist quarter.
  double cw = w / 2 - t, ch = h / 2 - t;
  Fill(l, Rect(x, y, x + cw, y + ch), kBlue);
  double d = std::max(0.8, ch * 0.16);
  Fill(l, Bar({x, y}, {x + cw, y + ch}, d * 1.6), kWhite);
  Fill(l, Bar({x + cw, y}, {x, y + ch}, d * 1.6), kWhite);
  Fill(l, Bar({x, y}, {x + cw, y + ch}, d * 0.6), kRed);
  Fill(l, Bar({x + cw, y}, {x, y + ch}, d * 0.6), kRed);
  // The upright cross goes over the diagonals, white before red. Half widths of 1.5 d and 0.8 d
  // leave a white edge of 0.7 d on each side.
  Fill(l, Rect(x + cw / 2 - d * 1.5, y, x + cw / 2 + d * 1.5, y + ch), kWhite);
  Fill(l, Rect(x, y + ch / 2 - d * 1.5, x + cw, y + ch / 2 + d * 1.5), kWhite);
  Fill(l, Rect(x + cw / 2 - d * 0.8, y, x + cw / 2 + d * 0.8, y + ch), kRed);
  Fill(l, Rect(x, y + ch / 2 - d * 0.8, x + cw, y + ch / 2 + d * 0.8), kRed);
}

void Japan(Layer& l, double x, double y, double w, double h) {
  Fill(l, Rect(x, y, x + w, y + h), kWhite);
  // Both radii come from h, so the disc stays round whatever the width.
  Fill(l, Ellipse({x + w * 0.5, y + h * 0.5}, h * 0.3, h * 0.3), Hex(0xBC002D));
}

}  // namespace

void DrawFlag(Layer& l, int nation, double x, double y, double w, double h) {
  switch (nation) {
    case 1: UnitedStates(l, x, y, w, h); break;
    case 2: Germany(l, x, y, w, h); break;
    case 3: Britain(l, x, y, w, h); break;
    // Takes 4 and also every number not listed above.
    default: Japan(l, x, y, w, h); break;
  }
  // Inset by half the line width of 1.0, which keeps the frame within the flag's box.
  Stroke(l, Rect(x + 0.5, y + 0.5, x + w - 0.5, y + h - 0.5), 1.0, Hex(0x404040), true, 0.6);
}

}  // namespace art
