/*
 * Draws the pictures that the game's screens show and hands them out as a list of jobs, each a
 * relative path and a function that writes the picture. Building the list draws nothing; the work
 * happens when a job is called with the path to write. A scene job starts from a light preset,
 * sets the horizon where it needs another, adds ships, paints, draws over the layer and saves
 * through the finishing step. Charts, ledgers and message cards start from tinted paper instead,
 * and keyed pictures, card backs and sheets go straight to a bitmap. Random choices come from
 * generators seeded with fixed numbers or a picture's name, so a layout does not depend on which
 * jobs ran before.
 */
#include "data/art/pictures.h"

#include <cmath>
#include <numbers>

#include "data/art/dice.h"
#include "data/art/lettering.h"
#include "data/art/palette.h"
#include "data/art/scene.h"
#include "data/art/sheet.h"
#include "data/art/side_view.h"
#include "data/art/symbols.h"
#include "data/art/units.h"
#include "platform/image_files.h"

namespace art {

namespace {

constexpr double Pi = std::numbers::pi;
namespace fs = std::filesystem;


// FNV-1a over the upper-cased characters (xor first, then multiply, wrapping at 32 bits), so
// "u101" and "U101" give the same seed and thus the same picture. The cast to unsigned char
// matters because toupper is undefined for negative values.
uint32_t Seed(const std::string& name) {
  uint32_t h = 2166136261u;
  for (char c : name) h = (h ^ uint8_t(std::toupper(static_cast<unsigned char>(c)))) * 16777619u;
  return h;
}

// The extension picks the format and is compared in upper case, so .jpg and .JPG both become JPEG.
// Anything else, .jpeg and a path with no extension included, is written as BMP.
void Save(const platform::Bitmap& b, const fs::path& path) {
  std::string ext = path.extension().string();
  for (char& c : ext) c = char(std::toupper(static_cast<unsigned char>(c)));
  if (ext == ".JPG")
    platform::SaveJpeg(b, path, 88);
  else
    platform::SaveBmp(b, path);
}

// ---- Scene presets ----

enum class Light { Day, Dusk, Dawn, Storm, Night, Fog };

// Fills in what a time of day or weather decides; fields that a case does not set keep the
// defaults of Scene, as the clouds do for Day, Dusk and Dawn. Callers change the result
// afterwards, but the sun has been placed by then: a horizon set later does not move it.
Scene Preset(Light light, int w, int h, uint32_t seed) {
  Scene s;
  s.width = w;
  s.height = h;
  s.seed = seed;
  Dice d{seed};
  // This draw is taken for all lights, even where a case below replaces the sun. Skipping it would
  // hand the first random number to Dusk, Dawn and Night and shift their suns. At 800 by 600 it
  // gives an x from 160 to 640 and a y of 180.
  s.sun = {w * d.In(0.2, 0.8), h * 0.3};
  switch (light) {
    case Light::Day:
      s.zenith = Hex(0x3C6496); s.sky = Hex(0x96B4D2); s.haze = Hex(0xDCE0DC);
      s.sea_far = Hex(0x5A7A94); s.sea_near = Hex(0x1A3650); s.glow = 0.2; s.tone = 0.2;
      break;
    case Light::Dusk:
      s.zenith = Hex(0x28304E); s.sky = Hex(0xC07458); s.haze = Hex(0xF0BC80);
      // The horizon here is still the default of Scene. The factor 0.86 puts the sun's centre a
      // little above it, so the glow sits low over the sea.
      s.sea_far = Hex(0x7A5A5A); s.sea_near = Hex(0x1C1A28); s.sun = {w * d.In(0.55, 0.8), h * s.horizon * 0.86};
      s.sun_radius = h * 0.045; s.sun_colour = Hex(0xFFD890); s.glow = 0.7; s.tone = 0.15;
      break;
    case Light::Dawn:
      s.zenith = Hex(0x3C5282); s.sky = Hex(0xD8A890); s.haze = Hex(0xF8DCB4);
      s.sea_far = Hex(0x8A8A98); s.sea_near = Hex(0x24304A); s.sun = {w * d.In(0.2, 0.45), h * s.horizon * 0.8};
      s.sun_radius = h * 0.05; s.sun_colour = Hex(0xFFF0C8); s.glow = 0.55; s.tone = 0.15;
      break;
    case Light::Storm:
      s.zenith = Hex(0x42464E); s.sky = Hex(0x7E8488); s.haze = Hex(0xAEAEA8);
      s.sea_far = Hex(0x5A6468); s.sea_near = Hex(0x1A2228); s.glow = 0.1; s.clouds = 12; s.cloud_light = 0.3; s.tone = 0.3;
      break;
    case Light::Fog:
      s.zenith = Hex(0x8E9094); s.sky = Hex(0xB8B6B0); s.haze = Hex(0xD2CEC4);
      s.sea_far = Hex(0x8A8E8E); s.sea_near = Hex(0x3A4448); s.glow = 0.1; s.clouds = 5; s.cloud_light = 0.6; s.tone = 0.3;
      break;
    case Light::Night:
      s.zenith = Hex(0x080C18); s.sky = Hex(0x1C2640); s.haze = Hex(0x46506A);
      s.sea_far = Hex(0x26304A); s.sea_near = Hex(0x060A12); s.sun = {w * d.In(0.6, 0.85), h * 0.16};
      s.sun_radius = h * 0.03; s.sun_colour = Hex(0xE8E8D8); s.glow = 0.25; s.clouds = 4; s.cloud_light = 0.15; s.tone = 0.1;
      break;
  }
  return s;
}

// Unit types to pick from. The lengths 9, 8 and 6 of these three tables are repeated as plain
// numbers in the Pick calls, so a change of length must be made there too. Reordering a table
// changes which ships the existing seeds produce.
const int kBigShips[] = {63, 66, 68, 60, 56, 53, 76, 73, 70};
const int kSmallShips[] = {43, 46, 40, 48, 30, 20, 3, 6};
const int kPlanes[] = {80, 83, 86, 87, 88, 81};

// A fleet across the scene: `big` capital ships in line, escorts, and aircraft overhead.
// Ships take slots across the width, so they overlap little.
void AddFleet(Scene& s, int big, int small, int planes, bool left, uint32_t seed, double size = 1) {
  // A generator of its own, so the fleet depends on its seed and not on how many numbers the
  // caller has drawn. Within a ship the order is depth, slot, type; an extra draw in between
  // changes all the ships after it.
  Dice d{seed};
  // The horizon is read here, so a caller that wants another one must set it before adding the
  // fleet. With height 596 and horizon 0.6 the sea starts at 357.6 and has 238.4 pixels of room.
  double hy = s.height * s.horizon, room = s.height - hy;
  int n = std::max(1, big + small);
  for (int i = 0; i < big + small; ++i) {
    bool capital = i < big;
    // Depth is the share of the way from the horizon to the lower edge, and the scale grows with
    // it so that nearer ships look larger. In a picture 800 wide at size 1, a capital ship runs
    // from 2.2 at depth 0.1 to 4.6 at depth 0.5, an escort from about 1.4 to 2.9.
    double depth = capital ? d.In(0.1, 0.5) : d.In(0.03, 0.35);
    double scale = size * (s.width / 800.0) * (capital ? 1.6 + depth * 6.0 : 1.3 + depth * 4.5);
    // Each ship gets an equal share of the width and a random place inside it. Ship 1 of 4 lands
    // between 1.1 / 4 and 1.6 / 4, which is 220 to 320 in a picture 800 wide; that is its middle,
    // and half its length is taken off below to get the left end.
    double slot = (i + d.In(0.1, 0.6)) / n;
    int type = capital ? kBigShips[d.Pick(9)] : kSmallShips[d.Pick(8)];
    double len = SideLength(UnitOfType(type)) * scale;
    s.ships.push_back({type, slot * s.width - len / 2, hy + depth * room, scale, left});
  }
  // With no planes the loop body does not run, so the division by `planes` cannot meet a zero. For
  // two planes the second starts between 0.495 and 0.765 of the width, at a height between 0.15
  // and 0.7 of the way down to the horizon.
  for (int i = 0; i < planes; ++i) {
    double scale = size * (s.width / 800.0) * d.In(0.8, 2.2);
    // The values in braces are evaluated from left to right, which fixes the order of the draws:
    // type, then x, then y.
    s.ships.push_back({kPlanes[d.Pick(6)], (i + d.In(0.1, 0.7)) / planes * s.width * 0.9, hy * d.In(0.15, 0.7), scale, left});
  }
}

// The shadow offset grows with the letters but stays at least one pixel: 54 pixel type gets 3, 18
// pixel type gets 1.
void Caption(Layer& l, double cx, double y, const std::string& text, int px, Colour c = Hex(0xF0E6C8)) {
  DrawCentredText(l, cx, y, text, {"Times New Roman", px, true}, c, Hex(0x141008), std::max(1, px / 16));
}

// The scene need not be the one that was painted. Charts, ledgers and portraits pass a Scene with
// just a seed and a few finishing values such as tone and vignette, and the layer they drew
// themselves.
void SaveScene(const Scene& s, const Layer& l, const fs::path& path) { Save(Finish(l, s), path); }

// ---- Paper: charts, ledgers and card backs ----

Layer Paper(int w, int h, Colour base, uint32_t seed) {
  Layer l(w, h);
  // Slow waves of light and dark instead of random noise. The sum stays within -0.7 to 0.7, so the
  // brightness moves by less than 2.5 percent and lettering stays readable. The seed shifts the
  // phase of the first wave, which is enough to make two sheets differ.
  FillAll(l, [&](double x, double y) {
    double n = std::sin(x * 0.021 + seed) * std::cos(y * 0.017) * 0.5 + std::sin((x + y) * 0.05) * 0.2;
    return Scale(base, 1 + 0.035 * n);
  });
  return l;
}

// A sea chart on paper: a grid every 40 pixels, three islands and a compass rose in the lower
// right. `dark` swaps the whole set of colours for blue ones, for screens that put light lettering
// on top; the shapes for a given seed stay the same.
Layer Chart(int w, int h, uint32_t seed, bool dark = false) {
  Layer l = Paper(w, h, dark ? Hex(0x1E2C44) : Hex(0xD8CCAA), seed);
  Colour line = dark ? Hex(0x4A6488) : Hex(0x8A7C62);
  Colour land = dark ? Hex(0x2E3E58) : Hex(0xB4A27A), shore = dark ? Hex(0x7890B4) : Hex(0x5A4C36);
  Colour rose_dark = dark ? Hex(0x8CA4C8) : Hex(0x4A3C2A), rose_light = dark ? Hex(0x3A5070) : Hex(0xA89670);
  for (int x = 40; x < w; x += 40) Fill(l, Rect(x, 0, x + 1, h), line, 0.45);
  for (int y = 40; y < h; y += 40) Fill(l, Rect(0, y, w, y + 1), line, 0.45);
  Dice d{seed};
  for (int k = 0; k < 3; ++k) {
    Vec c{d.In(0.1, 0.9) * w, d.In(0.1, 0.9) * h};
    Path coast;
    double r = d.In(0.08, 0.2) * w;
    for (int i = 0; i < 40; ++i) {
      // The radius swings between at most 0.4 and 1.1 of r. The angle is multiplied by whole
      // numbers, so the outline meets itself after a full turn without a jump, and k shifts the
      // lobes so that the three islands do not share one shape.
      double t = 2 * Pi * i / 40, rr = r * (0.75 + 0.25 * std::sin(t * 3 + k) + 0.1 * std::sin(t * 7));
      coast.push_back({c.x + rr * std::cos(t), c.y + rr * 0.7 * std::sin(t)});
    }
    Fill(l, coast, land, 0.8);
    Stroke(l, coast, 1.4, shore, true, 0.8);
  }
  Vec rose{w * 0.86, h * 0.8};
  for (int i = 0; i < 16; ++i) {
    // Sixteen points, 22.5 degrees apart, in three lengths: 46 for i = 0, 4, 8, 12, then 30 for
    // the other even ones and 18 for the odd ones. Each is a thin triangle whose base runs 5
    // pixels to both sides of the centre.
    double t = Pi / 8 * i, r = i % 4 == 0 ? 46 : i % 2 ? 18 : 30;
    Vec tip = rose + Vec{r * std::cos(t), r * std::sin(t)};
    Vec a = rose + Vec{5 * std::cos(t + Pi / 2), 5 * std::sin(t + Pi / 2)}, b = rose - Vec{5 * std::cos(t + Pi / 2), 5 * std::sin(t + Pi / 2)};
    Fill(l, Path{a, tip, b}, i % 2 ? rose_light : rose_dark, 0.8);
  }
  Stroke(l, Ellipse(rose, 34, 34), 1.0, rose_dark, true, 0.7);
  return l;
}

// ---- Emblem and logo (transparent key: the lower-left pixel) ----

const Colour kKey = Hex(0xFF00FF);

// Turns a layer with soft edges into a picture with one transparent colour. A pixel is either kept
// whole or replaced by the key, split at half opacity, since a half-mixed edge would show as a
// fringe of the key colour.
platform::Bitmap Keyed(const Layer& l) {
  platform::Bitmap b(l.Width(), l.Height());
  for (int y = 0; y < l.Height(); ++y)
    for (int x = 0; x < l.Width(); ++x) {
      platform::Color c = l.Alpha(x, y) >= 0.5 ? ToColor(l.ColourAt(x, y)) : ToColor(kKey);
      // A drawn pixel that comes out as exactly the key would turn into a hole, so it is moved one
      // step away. The test is made on the converted colour because rounding to bytes can produce
      // the key from a colour that merely was close to it.
      if (l.Alpha(x, y) >= 0.5 && c == ToColor(kKey)) c = platform::Rgb(254, 0, 254);
      b.SetPixel(x, y, c);
    }
  // The key is read from this corner, so it is set even if the drawing reaches there; otherwise
  // the drawing's colour would become the transparent one.
  b.SetPixel(0, l.Height() - 1, ToColor(kKey));
  return b;
}

// All measures are multiples of s, and c lies on the shank, not in the middle of the figure: the
// ring reaches about 1.15 s above c and the curved arms about 0.8 s below it.
void Anchor(Layer& l, Vec c, double s, Colour col) {
  Stroke(l, Ellipse(c + Vec{0, -s * 0.95}, s * 0.16, s * 0.16, 16), s * 0.07, col, true);
  Fill(l, Bar(c + Vec{0, -s * 0.8}, c + Vec{0, s * 0.75}, s * 0.12), col);
  Fill(l, Bar(c + Vec{-s * 0.4, -s * 0.5}, c + Vec{s * 0.4, -s * 0.5}, s * 0.1), col);
  Path arc;
  for (int i = 0; i <= 16; ++i) {
    // Angles from 27 to 153 degrees; y grows downwards, so this is the lower part of an ellipse.
    // The first point is the right end and the last the left end, which the choice of the fluke's
    // tip below relies on.
    double t = Pi * 0.15 + Pi * 0.7 * i / 16;
    arc.push_back(c + Vec{s * 0.62 * std::cos(t), s * 0.2 + s * 0.55 * std::sin(t)});
  }
  Stroke(l, arc, s * 0.11, col);
  for (double sx : {-1.0, 1.0}) {
    Vec tip = arc[sx < 0 ? arc.size() - 1 : 0];
    Fill(l, Path{tip + Vec{-s * 0.1, -s * 0.02}, tip + Vec{sx * s * 0.12, -s * 0.22}, tip + Vec{s * 0.1, -s * 0.02}}, col);
  }
}

Layer Emblem() {
  Layer l(124, 90);
  Colour gold = Hex(0xD8B048), dark = Hex(0x1C2850), rim = Hex(0x5A4418);
  // Wings behind a round badge with an anchor.
  for (double sx : {-1.0, 1.0})
    for (int f = 0; f < 5; ++f) {
      // Five feathers a side, each 7 lower and 7 shorter than the one above: the top one reaches
      // 58 from the centre line, the last 30. They start 22 from it, inside the badge's radius of
      // 30, so the badge has to be drawn after them to cover the roots.
      double y = 32 + f * 7, x0 = 62 + sx * 22, x1 = 62 + sx * (58 - f * 7);
      Fill(l, Path{{x0, y - 3}, {x1, y - 6 + f}, {x1 - sx * 4, y + 2}, {x0, y + 4}}, f % 2 ? gold : Scale(gold, 0.8));
      Stroke(l, Path{{x0, y - 3}, {x1, y - 6 + f}, {x1 - sx * 4, y + 2}, {x0, y + 4}}, 1.0, rim, true);
    }
  Fill(l, Ellipse({62, 44}, 30, 30), rim);
  Fill(l, Ellipse({62, 44}, 27.5, 27.5), gold);
  Fill(l, Ellipse({62, 44}, 23, 23), dark);
  Anchor(l, {62, 46}, 19, gold);
  Fill(l, Path{{62, 4}, {66, 12}, {75, 12}, {68, 17}, {71, 25}, {62, 20}, {53, 25}, {56, 17}, {49, 12}, {58, 12}}, gold);
  return l;
}

Layer Logo() {
  Layer l(160, 250);
  Colour gold = Hex(0xD8B048), navy = Hex(0x1C2850), rim = Hex(0x4A3812), steel = Hex(0x6A727A);
  // A ship's wheel with a battleship seen bow on, and a ribbon with the name.
  Vec c{80, 92};
  // Each spoke is laid down broad in the dark colour and then narrower in gold, which leaves a
  // thin dark edge. The navy disc comes after the spokes and the ring because it has to cover the
  // spokes where they cross in the middle.
  for (int i = 0; i < 8; ++i) {
    double t = Pi / 4 * i;
    Fill(l, Bar(c, c + Vec{66 * std::cos(t), 66 * std::sin(t)}, 7), rim);
    Fill(l, Bar(c, c + Vec{64 * std::cos(t), 64 * std::sin(t)}, 4.5), gold);
    Fill(l, Ellipse(c + Vec{68 * std::cos(t), 68 * std::sin(t)}, 5.5, 5.5), gold);
  }
  Stroke(l, Ellipse(c, 50, 50, 64), 9, rim, true);
  Stroke(l, Ellipse(c, 50, 50, 64), 6, gold, true);
  Fill(l, Ellipse(c, 40, 40), navy);
  // Bow-on battleship: hull, turret, tower.
  Fill(l, Path{{56, 110}, {104, 110}, {92, 124}, {68, 124}}, steel);
  Fill(l, Rect(68, 96, 92, 110), steel);
  Fill(l, Rect(74, 70, 86, 96), steel);
  Fill(l, Rect(77, 58, 83, 70), steel);
  for (double x : {70.0, 76.0, 84.0, 90.0}) Fill(l, Rect(x - 1, 98, x + 1, 104), Hex(0x202428));
  Fill(l, Rect(56, 124, 104, 128), Hex(0x8CB4D8));
  // Ribbon.
  Fill(l, Path{{6, 176}, {154, 176}, {146, 190}, {154, 204}, {6, 204}, {14, 190}}, rim);
  Fill(l, Path{{9, 178}, {151, 178}, {144, 190}, {151, 202}, {9, 202}, {16, 190}}, Hex(0x9A1C18));
  Lettering f{"Times New Roman", 20, true};
  // Half the measured width is taken off the middle of the 160 pixel picture; dividing by 2.0
  // keeps the half pixel of an odd width.
  DrawText(l, 80 - TextWidth(f, "VENDRIK") / 2.0, 179, "VENDRIK", f, gold);
  Lettering g{"Times New Roman", 13, true};
  DrawText(l, 80 - TextWidth(g, "WAR AT SEA 1939-1945") / 2.0, 212, "WAR AT SEA 1939-1945", g, Hex(0xE8D8A8));
  Fill(l, Rect(30, 232, 130, 234), gold);
  return l;
}

// ---- Insignia, medals, portraits ----

platform::Bitmap Insignia() {
  platform::Bitmap b(51, 130, platform::colors::kWhite);
  // Eight strips of 15 pixels at a step of 16, so one white row separates neighbours and the last
  // strip ends at 127 of 130.
  for (int j = 0; j < 8; ++j) {
    Layer l(51, 15);
    Fill(l, Rect(0, 0, 51, 15), Hex(0x141E3C));
    Colour gold = Hex(0xD8B048);
    // Sleeve stripes: more and broader with rank; the top ranks carry a star.
    int stripes = j < 2 ? 1 : j < 4 ? 2 : j < 6 ? 3 : 4;
    double y = 12;
    for (int k = 0; k < stripes; ++k) {
      // Odd ranks have the same number of stripes as the even rank before them but a broader
      // lowest one; rank 7 has all of them broad. Stripes are stacked upwards from y = 12: rank 3
      // gets one from 12 up to 9.4 and, after a gap of 1.2, one from 8.2 up to 6.7.
      double th = (j % 2 == 1 && k == 0) || j == 7 ? 2.6 : 1.5;
      Fill(l, Rect(4, y - th, 40, y), gold);
      y -= th + 1.2;
    }
    if (j >= 6) {
      Path star;
      for (int i = 0; i < 10; ++i) {
        // Ten points alternate between the outer and the inner radius, and the start at -Pi / 2
        // turns one tip straight up. Centred at 45.5 with radius 4.6, the star stays clear of the
        // stripes, which end at x = 40.
        double t = -Pi / 2 + Pi / 5 * i, r = i % 2 ? 2.0 : 4.6;
        star.push_back({45.5 + r * std::cos(t), 7.5 + r * std::sin(t)});
      }
      Fill(l, star, gold);
    }
    PutLayer(b, 0, 16 * j, l, false);
  }
  return b;
}

Layer Medal(int row, int col) {
  Layer l(70, 100);
  // Ribbon: row 0 the United States and Great Britain, row 1 Germany and Japan.
  Colour a = row == 0 ? Hex(0x1C3A8C) : Hex(0x1A1A1A), b = row == 0 ? Hex(0xC81E28) : Hex(0xC81E28), w = Hex(OpaqueWhite);
  Fill(l, Path{{17, 0}, {53, 0}, {53, 34}, {35, 44}, {17, 34}}, Hex(0x303030));
  Fill(l, Path{{18, 0}, {52, 0}, {52, 33}, {35, 43}, {18, 33}}, a);
  // The white of the ribbon is the near-white that masked sheets show; pure white would count as
  // transparent there and cut stripes out of the ribbon.
  Fill(l, Rect(26, 0, 32, 37), w);
  Fill(l, Rect(38, 0, 44, 37), b);
  Fill(l, Rect(33.5, 0, 36.5, 40), w);
  // The column decides metal and shape together: 0 a gold star, 1 a silver cross, 2 a bronze disc
  // with an anchor. The row changes just the ribbon.
  Colour metal = col == 0 ? Hex(0xD8B048) : col == 1 ? Hex(0xB8BCC0) : Hex(0xB07840);
  Colour dark = Scale(metal, 0.55);
  Vec c{35, 70};
  Fill(l, Ellipse({35, 45}, 4, 4), dark);
  if (col == 0) {
    Path star;
    for (int i = 0; i < 10; ++i) {
      double t = -Pi / 2 + Pi / 5 * i, r = i % 2 ? 11.0 : 26.0;
      star.push_back({c.x + r * std::cos(t), c.y + r * std::sin(t)});
    }
    Fill(l, star, dark);
    // The points are pulled towards the centre after the dark star has been filled, so the metal
    // star (outer radius 22.88 instead of 26) leaves the dark one showing as a rim.
    for (auto& p : star) p = c + (p - c) * 0.88;
    Fill(l, star, metal);
    Fill(l, Ellipse(c, 7, 7), dark);
    Fill(l, Ellipse(c, 5.5, 5.5), Scale(metal, 1.2));
  } else if (col == 1) {
    for (int i = 0; i < 4; ++i) {
      double t = Pi / 2 * i;
      Vec tip = c + Vec{24 * std::cos(t), 24 * std::sin(t)};
      // An arm is about 4.3 to each side of its axis at the root (9 times the sine of 0.5) and 8
      // at the tip, so it flares outwards.
      Vec s1 = c + Vec{9 * std::cos(t + 0.5), 9 * std::sin(t + 0.5)}, s2 = c + Vec{9 * std::cos(t - 0.5), 9 * std::sin(t - 0.5)};
      Vec t1 = tip + Vec{8 * std::cos(t + Pi / 2), 8 * std::sin(t + Pi / 2)}, t2 = tip - Vec{8 * std::cos(t + Pi / 2), 8 * std::sin(t + Pi / 2)};
      Fill(l, Path{s1, t1, t2, s2}, dark);
      // The same arm made smaller for the metal: the root at 0.9, the tip's half width 6.4 instead
      // of 8, and the tip drawn in by 0.06 of the arm's 24 pixels, so that a dark edge remains all
      // round.
      Fill(l, Path{c + (s1 - c) * 0.9, tip + (t1 - tip) * 0.8 + (c - tip) * 0.06, tip + (t2 - tip) * 0.8 + (c - tip) * 0.06, c + (s2 - c) * 0.9}, metal);
    }
    Fill(l, Ellipse(c, 8, 8), dark);
    Fill(l, Ellipse(c, 6.5, 6.5), Scale(metal, 1.15));
  } else {
    Fill(l, Ellipse(c, 22, 22), dark);
    Fill(l, Ellipse(c, 19.5, 19.5), metal);
    Anchor(l, c + Vec{0, 1}, 14, dark);
  }
  return l;
}

// Levels 1 to 3 share one face and differ in marks of rank: as many gold bars on each shoulder as
// the level, a white cap at level 1 and a navy one above, gold on the peak from level 2 and a gold
// line on the cap band at level 3. The gold on the cap is drawn last, since it lies on the band
// and the peak.
Layer Portrait(int level) {
  Layer l(76, 93);
  FillAll(l, [](double, double y) { return Mix(Hex(0x8A9AAA), Hex(0x4A5A6A), y / 93); });
  Colour navy = Hex(0x1A2440), skin = Hex(0xD8AC88), gold = Hex(0xD8B048), white = Hex(OpaqueWhite);
  // Shoulders and jacket.
  Fill(l, Path{{4, 93}, {8, 70}, {24, 62}, {52, 62}, {68, 70}, {72, 93}}, navy);
  Fill(l, Path{{30, 62}, {38, 80}, {46, 62}}, white);
  Fill(l, Path{{35, 66}, {38, 80}, {41, 66}}, Hex(0x101010));
  for (int k = 0; k < level; ++k) {
    Fill(l, Rect(10, 70 + k * 3.2, 24, 71.6 + k * 3.2), gold);
    Fill(l, Rect(52, 70 + k * 3.2, 66, 71.6 + k * 3.2), gold);
  }
  for (double y : {84.0, 90.0}) Fill(l, Ellipse({31, y}, 1.4, 1.4), gold), Fill(l, Ellipse({45, y}, 1.4, 1.4), gold);
  // Head, cap.
  Fill(l, Rect(33, 54, 43, 64), Scale(skin, 0.9));
  Fill(l, Ellipse({38, 44}, 13, 15), skin);
  Fill(l, Ellipse({33, 44}, 1.5, 1.2), Hex(0x2A2020));
  Fill(l, Ellipse({43, 44}, 1.5, 1.2), Hex(0x2A2020));
  Fill(l, Rect(34, 52, 42, 53.2), Hex(0x9A6A58));
  Fill(l, Path{{22, 33}, {54, 33}, {58, 26}, {50, 20}, {26, 20}, {18, 26}}, level == 1 ? white : navy);
  Fill(l, Rect(24, 31, 52, 35), Hex(0x101418));
  Fill(l, Path{{26, 35}, {50, 35}, {46, 39}, {30, 39}}, Hex(0x101418));
  Fill(l, Ellipse({38, 28}, 4, 3), gold);
  if (level >= 2) Fill(l, Path{{28, 36}, {48, 36}, {46, 38}, {30, 38}}, gold);
  if (level == 3) Fill(l, Rect(24, 31, 52, 32.5), gold);
  return l;
}

// ---- Card backs ----

// The card box's plain paper, under the own unit's card and the group list alike: the card
// draws its own frames, and the list's rows run where the card's would be.
Layer OwnCardBack() {
  Layer l = Paper(205, 285, CardPaper(), 3);
  // The half pixel offsets centre a line one pixel wide on the outermost row and column; on whole
  // numbers it would spread over two and look faint.
  Stroke(l, Rect(0.5, 0.5, 204.5, 284.5), 1, Scale(CardPaper(), 0.5), true);
  return l;
}

Layer EnemyCardBack() {
  Colour paper = Mix(CardPaper(), Hex(0x8A4A44), 0.45);
  Layer l = Paper(205, 156, paper, 5);
  Stroke(l, Rect(0.5, 0.5, 204.5, 155.5), 1, Scale(paper, 0.5), true);
  // Slanted lines at 45 degrees, 14 apart. They start at minus the card's height because a line
  // that leaves the top edge that far to the left still reaches the lower left corner.
  for (double k = -156; k < 205; k += 14) Fill(l, Bar({k, 0}, {k + 156, 156}, 1), Scale(paper, 0.85), 0.4);
  return l;
}

}  // namespace

// Built on the first call and shared by reference from then on. A name is both the file name and
// the seed of its picture, so renaming one changes the drawing, while the order has no influence.
// A name entered twice would make two jobs for one file.
const std::vector<std::string>& ScenarioPictureNames() {
  static const std::vector<std::string> names = {
      "E101", "E102", "E103", "E104", "E105", "E106", "E107", "E108", "E109", "E112", "G101", "G102", "G103",
      "G104", "G105", "G106", "G107", "G108", "G109", "G110", "G111", "G112", "G113", "G114", "G115", "G116",
      "J101", "J103", "J105", "J106", "J108", "J109", "J112", "J113", "U100", "U101", "U102", "U103", "U105",
      "U106", "U108", "U110", "U112", "U113", "U116", "U117", "U118", "U119", "U120", "U121", "U122", "U123",
      "U124", "X17",  "X22",  "X27",  "X32",  "X37",  "X42",  "X44",  "X46",  "X48",  "X52",  "X54",  "X56",
      "X58",  "X62",  "X67",  "X72",  "X77",  "X87",  "X92",  "X97",  "X102", "X117", "X122", "X127", "X132"};
  return names;
}

// The stored functions keep copies of what they use, because they run after this function's locals
// are gone. The helpers that capture by reference, `add` and `strip_message`, are called just
// while the list is being built.
std::vector<PictureJob> PictureJobs() {
  std::vector<PictureJob> jobs;
  auto add = [&](std::string path, std::function<void(const fs::path&)> f) { jobs.push_back({std::move(path), std::move(f)}); };

  add("BMP/MENI/uvod.bmp", [](const fs::path& p) {
    // The menu's yellow and red buttons stand on the left, its navy and red title block top
    // right: dark on the left, a light dawn sky on the right.
    Scene s = Preset(Light::Dawn, 800, 600, 11);
    s.zenith = Mix(s.zenith, s.sky, 0.7);
    s.sun = {470, 300};
    s.clouds = 3;
    AddFleet(s, 4, 3, 0, false, 12);
    s.ships.push_back({86, 250, 200, 2.0, false});
    s.ships.push_back({80, 330, 240, 1.6, false});
    Layer l = PaintScene(s);
    // Darkens the left side for the buttons: the full 0.75 up to x = 180, then a fade to nothing
    // at x = 280, with 0.375 halfway at 230.
    for (int y = 0; y < 600; ++y)
      for (int x = 0; x < 300; ++x) l.Blend(x, y, Hex(0x101420), 0.75 * std::clamp((280 - x) / 100.0, 0.0, 1.0));
    SaveScene(s, l, p);
  });
  add("BMP/MENI/sareni.JPG", [](const fs::path& p) {
    Scene s = Preset(Light::Dawn, 800, 600, 21);
    s.sun = {300, 290};
    s.ships.push_back({66, 60, 470, 4.2, false, true});
    s.ships.push_back({63, 420, 380, 2.2, false, true});
    s.ships.push_back({43, 250, 352, 1.4, false});
    s.ships.push_back({86, 120, 170, 2.0, false});
    s.ships.push_back({86, 230, 200, 1.6, false});
    Layer l = PaintScene(s);
    // Top left: the progress bar and its lines take the bottom middle, emblem and logo the right.
    Caption(l, 260, 24, "VENDRIK", 54);
    Caption(l, 260, 86, "THE WAR AT SEA 1939 - 1945", 18);
    SaveScene(s, l, p);
  });
  add("BMP/MENI/TIRP.BMP", [](const fs::path& p) {
    // Yellow and red lettering goes over it: a chart on dark blue paper.
    Scene s;
    s.tone = 0.05;
    s.seed = 31;
    Layer l = Chart(800, 600, 31, true);
    SaveScene(s, l, p);
  });
  add("BMP/MENI/GOTOVnos.BMP", [](const fs::path& p) {
    // The campaign choice writes yellow lines over it: a carrier at dusk.
    Scene s = Preset(Light::Dusk, 800, 600, 41);
    s.ships.push_back({76, 140, 470, 5.2, false});
    s.ships.push_back({43, 560, 372, 1.6, true});
    // Five aircraft in a slanting line, from (420, 110) to (660, 198). The 420.0 and 110.0 make
    // the sums doubles; a variable int would not be accepted in braces for a double.
    for (int i = 0; i < 5; ++i) s.ships.push_back({80, 420.0 + i * 60, 110.0 + i * 22, 1.6, true});
    Layer l = PaintScene(s);
    SaveScene(s, l, p);
  });
  add("BMP/MENI/HQ.BMP", [](const fs::path& p) {
    // Black lettering over it, and yellow names with a navy shadow: the plotting table's chart
    // fills the picture, framed lightly.
    Scene s;
    s.seed = 51;
    s.tone = 0.15;
    s.vignette = 0.3;
    Layer l = Chart(800, 600, 52);
    // A little darker than the other charts: the order of battle's names are yellow.
    Fill(l, Rect(0, 0, 800, 600), Hex(0x4A3A26), 0.25);
    Stroke(l, Rect(6, 6, 794, 594), 8, Hex(0x8A6A48), true);
    Stroke(l, Rect(2, 2, 798, 598), 3, Hex(0x4A3422), true);
    // Markers on the plotting table.
    Dice d{53};
    for (int i = 0; i < 14; ++i) {
      // The ranges keep the markers away from the frame. Blue and red take turns, seven of each.
      Vec c{d.In(120, 680), d.In(120, 480)};
      Colour col = i % 2 ? Hex(0x1C3A9C) : Hex(0xB42820);
      Fill(l, Path{{c.x - 8, c.y + 4}, {c.x + 10, c.y}, {c.x - 8, c.y - 4}}, col);
    }
    SaveScene(s, l, p);
  });
  const char* nations[4] = {"USA", "SCHAR", "ENG", "JAPAN"};
  // The mission introduction writes black and red lines over the upper part: light skies.
  const Light nation_light[4] = {Light::Day, Light::Fog, Light::Dawn, Light::Dawn};
  for (int n = 1; n <= 4; ++n) {
    // `nation_light` is an array, and capturing it by value copies its elements, so the job can
    // index it later. The name in `nations` is needed just for the path and is used up here.
    add(std::string("BMP/MENI/GOTOV") + nations[n - 1] + ".JPG", [n, nation_light](const fs::path& p) {
      Scene s = Preset(nation_light[n - 1], 796, 596, 60 + n);
      s.zenith = Mix(s.zenith, s.sky, 0.65);
      s.horizon = 0.6;
      AddFleet(s, 3, 4, 2, n % 2 == 0, 70 + n);
      Layer l = PaintScene(s);  // the screen shows the flag itself
      SaveScene(s, l, p);
    });
  }
  const char* victory[4] = {"usa", "nem", "eng", "jap"};
  for (int n = 1; n <= 4; ++n) {
    add(std::string("BMP/MENI/POB") + victory[n - 1] + ".BMP", [n](const fs::path& p) {
      // The result lines are yellow for the United States and Japan, navy for the others.
      bool yellow = n == 1 || n == 4;
      // The sky follows the lettering: dusk is dark enough for yellow lines, while navy lines get
      // a dawn whose zenith is also drawn towards the paler sky colour.
      Scene s = Preset(yellow ? Light::Dusk : Light::Dawn, 794, 594, 80 + n);
      if (!yellow) s.zenith = Mix(s.zenith, s.sky, 0.7);
      s.sun = {397, 300};
      AddFleet(s, 3, 3, 0, n % 2 == 1, 90 + n);
      Layer l = PaintScene(s);  // the screen shows the flag itself
      SaveScene(s, l, p);
    });
  }
  add("BMP/MENI/PORAZ.BMP", [](const fs::path& p) {
    // Navy lines over the defeat: a grey, smoky day.
    Scene s = Preset(Light::Fog, 794, 594, 99);
    s.ships.push_back({63, 180, 430, 3.6, false, false, true, -12});
    s.ships.push_back({43, 560, 360, 1.4, true, false, true, 8});
    Layer l = PaintScene(s);
    SaveScene(s, l, p);
  });
  // The message window writes its lines in navy, black or red over the top 150 pixels (yellow
  // over the air force picture), so those pictures keep a light paper there and show their
  // scene in a strip along the bottom.
  auto strip_message = [&](const char* name, Light light, uint32_t seed, Colour paper,
                           std::function<void(Scene&)> cast, std::function<void(Layer&)> extra) {
    add(std::string("BMP/MENI/") + name, [=](const fs::path& p) {
      Scene s = Preset(light, 338, 76, seed);
      s.horizon = 0.5;
      s.clouds = 3;
      s.vignette = 0;
      // Runs after the horizon is set because AddFleet reads it. The strip is 338 wide, so a
      // fleet's scale is also multiplied by 338 / 800, about 0.42.
      cast(s);
      Layer strip = PaintScene(s);
      // The message without additions passes an empty function, and calling an empty std::function
      // throws.
      if (extra) extra(strip);
      Layer l = Paper(346, 240, paper, seed);
      Stroke(l, Rect(1.5, 1.5, 344.5, 238.5), 1.5, Scale(paper, 0.55), true);
      // A watermark one tenth darker than the paper. It spans about y 56 to 138, which is behind
      // the text and above the strip.
      Anchor(l, {173, 104}, 42, Scale(paper, 0.9));
      // The dark box is one pixel larger than the strip on each side: the strip covers 4 to 342
      // and 160 to 236, the box 3 to 343 and 159 to 237. It must be filled before the strip is put
      // on it.
      Fill(l, Rect(3, 159, 343, 237), Hex(0x2A2418));
      l.Put(strip, 4, 160);
      // A second scene finishes the whole card, so paper and strip get the same tone, grain and
      // vignette. That is also why the strip's own vignette was set to 0.
      Scene finish;
      finish.seed = seed;
      finish.tone = 0.2;
      finish.vignette = 0.15;
      finish.grain = 4;
      SaveScene(finish, l, p);
    });
  };
  strip_message("PORUKA.JPG", Light::Day, 101, Hex(0xE2D8BC), [](Scene& s) { AddFleet(s, 2, 2, 1, false, 102, 0.9); }, {});
  add("BMP/MENI/AVIO.JPG", [](const fs::path& p) {
    Scene s = Preset(Light::Night, 346, 240, 111);
    s.horizon = 0.86;
    s.sun = {300, 30};
    s.sun_radius = 0;
    s.clouds = 3;
    // The aircraft alternate between y 182 and 196, both above the horizon, which lies at 0.86 *
    // 240 = 206.4.
    for (int i = 0; i < 5; ++i) s.ships.push_back({i < 2 ? 86 : 80, 30.0 + i * 62, 182.0 + (i % 2) * 14, 0.9, false});
    Layer l = PaintScene(s);
    SaveScene(s, l, p);
  });
  // A harbour on the left of a 338 by 76 strip.
  auto harbour = [](Layer& l, bool burning) {
    Colour stone = Hex(0x5A5650), roof = Hex(0x7A4A3A);
    Fill(l, Path{{0, 44}, {110, 44}, {118, 76}, {0, 76}}, stone);
    for (int i = 0; i < 6; ++i) {
      // The remainder gives uneven roofs without random numbers: heights 10, 17, 15, 13, 11 and
      // 18. Houses are 13 wide at a step of 17, and each roof overhangs its walls by one pixel.
      double x = 4 + i * 17, h = 10 + (i * 7) % 9;
      Fill(l, Rect(x, 44 - h, x + 13, 44), Hex(0x6A6258));
      Fill(l, Path{{x - 1, 44 - h}, {x + 6.5, 38 - h}, {x + 14, 44 - h}}, roof);
    }
    Fill(l, Rect(118, 44, 338, 49), stone);
    Colour crane = Hex(0x2A2A2A);
    Stroke(l, {{150, 44}, {158, 26}, {166, 44}}, 2, crane);
    Fill(l, Rect(152, 18, 166, 27), crane);
    Stroke(l, {{162, 20}, {212, 2}}, 2.4, crane);
    Stroke(l, {{212, 2}, {212, 34}}, 0.8, crane);
    if (burning) {
      Smoke(l, {50, 28}, 9, {0.6, -0.3}, 5);
      Flames(l, {40, 38}, 8, 6);
      Flames(l, {84, 40}, 6, 7);
    }
  };
  strip_message("LUKAPC.JPG", Light::Dawn, 121, Hex(0xE2D8BC), [](Scene& s) { s.ships.push_back({53, 220, 58, 0.9, true}); },
                [harbour](Layer& l) {
                  harbour(l, false);
                  Fill(l, Rect(120, 4, 121.6, 44), Hex(0x2A2A2A));
                  Fill(l, Path{{121.6, 5}, {146, 8}, {121.6, 18}}, Hex(0x1C3A9C));
                });
  strip_message("LUKA.JPG", Light::Storm, 131, Hex(0xDCD0C0), [](Scene& s) { s.ships.push_back({63, 210, 60, 0.9, true, true}); },
                [harbour](Layer& l) { harbour(l, true); });
  add("BMP/MENI/KRATKITIRP.BMP", [](const fs::path& p) {
    // Black and red lettering of the purchase screen goes over it: a light, misty yard.
    Scene s = Preset(Light::Fog, 799, 232, 141);
    s.horizon = 0.7;
    s.tone = 0.5;
    s.vignette = 0.2;
    Layer l = PaintScene(s);
    // Shipyard: hulls on the slipways under hammerhead cranes.
    Colour c = Hex(0x2E3236);
    for (int i = 0; i < 4; ++i) {
      double x = 90 + i * 200;
      // The masts and the hulls' keels end at y = 162 because the horizon lies at 0.7 * 232 =
      // 162.4, so they seem to stand on the ground line.
      Fill(l, Rect(x - 3, 40, x + 3, 162), c, 0.85);
      for (double y = 48; y < 160; y += 10) Fill(l, Bar({x - 3, y}, {x + 3, y + 10}, 1), c, 0.85);
      Fill(l, Rect(x - 70, 36, x + 90, 42), c, 0.85);
      Fill(l, Rect(x - 70, 42, x - 50, 54), c, 0.85);
      Stroke(l, {{x + 70, 42}, {x + 70, 96}}, 1.2, c);
      Fill(l, Rect(x + 66, 96, x + 74, 100), c);
    }
    for (int i = 0; i < 3; ++i) {
      double x = 130 + i * 220;
      Fill(l, Path{{x, 162}, {x + 150, 162}, {x + 170, 140}, {x + 6, 146}}, Hex(0x3A3E42), 0.95);
      for (double k = x + 10; k < x + 160; k += 12) Fill(l, Rect(k, 128, k + 1.5, 146), c, 0.7);
    }
    // A pale wash over the finished yard, cranes and hulls included, keeps the lettering readable;
    // drawn any earlier it would leave the later shapes at full contrast.
    Fill(l, Rect(0, 0, 799, 232), Hex(0xE8E4DA), 0.35);
    SaveScene(s, l, p);
  });
  add("BMP/MENI/LEX.BMP", [](const fs::path& p) {
    Scene s;
    s.seed = 151;
    s.tone = 0.15;
    s.vignette = 0.25;
    Layer l = Paper(798, 596, Hex(0xDCD2B4), 151);
    // The ruled lines run down to y = 570 and the red centre line to 590; the dark band that
    // starts at 566 is filled after them and covers their ends.
    for (int y = 90; y < 590; y += 24) Fill(l, Rect(20, y, 778, y + 1), Hex(0x8A9AB4), 0.5);
    Fill(l, Rect(399, 60, 400, 590), Hex(0xB04040), 0.5);
    Caption(l, 399, 14, "FORCES AND LOSSES", 28, Hex(0x2A2418));
    // "LOST UNITS" and "DESTROYED ENEMY UNITS" are written in yellow along the bottom.
    Fill(l, Rect(0, 566, 798, 596), Hex(0x1C2440));
    SaveScene(s, l, p);
  });
  add("BMP/MENI/GOTOVHOOD.BMP", [](const fs::path& p) {
    Scene s = Preset(Light::Storm, 753, 411, 161);
    s.ships.push_back({60, 60, 330, 3.6, false, true});
    s.ships.push_back({63, 560, 250, 1.5, true, true});
    Layer l = PaintScene(s);
    SaveScene(s, l, p);
  });
  add("BMP/MENI/GOTOVSARA.BMP", [](const fs::path& p) {
    Scene s = Preset(Light::Day, 753, 411, 171);
    s.ships.push_back({73, 90, 330, 3.8, false});
    for (int i = 0; i < 4; ++i) s.ships.push_back({83, 430.0 + i * 70, 60.0 + i * 30, 1.4, true});
    Layer l = PaintScene(s);
    SaveScene(s, l, p);
  });
  // Keyed pictures skip the finishing step and go straight to BMP, since the background must keep
  // the exact key colour in each pixel to be recognised as transparent.
  add("BMP/MENI/ZNAK.BMP", [](const fs::path& p) { platform::SaveBmp(Keyed(Emblem()), p); });
  add("BMP/MENI/LOGO.BMP", [](const fs::path& p) { platform::SaveBmp(Keyed(Logo()), p); });
  add("BMP/MENI/maska.BMP", [](const fs::path& p) {
    // The bitmap has the same size as the layer made by OwnCardBack, 205 by 285; the two sizes are
    // written separately and have to be changed together.
    platform::Bitmap b(205, 285);
    PutLayer(b, 0, 0, OwnCardBack(), false);
    platform::SaveBmp(b, p);
  });
  add("BMP/MENI/maska2.BMP", [](const fs::path& p) {
    platform::Bitmap b(205, 156);
    PutLayer(b, 0, 0, EnemyCardBack(), false);
    platform::SaveBmp(b, p);
  });
  add("BMP/MENI/MALIbrod.BMP", [](const fs::path& p) {
    Scene s = Preset(Light::Day, 200, 39, 181);
    s.horizon = 0.7;
    s.clouds = 2;
    s.vignette = 0.1;
    s.ships.push_back({63, 30, 31, 1.15, false});
    Layer l = PaintScene(s);
    SaveScene(s, l, p);
  });
  add("BMP/MR_CIN.BMP", [](const fs::path& p) { platform::SaveBmp(Insignia(), p); });
  add("BMP/MR_MED.BMP", [](const fs::path& p) {
    // Medals of 70 by 100 stand at a step of 71 by 101, one white pixel apart. The sheet's row is
    // the medal's first argument and its column the second; what lies below the two rows stays
    // white.
    platform::Bitmap b(220, 410, platform::colors::kWhite);
    for (int j = 0; j < 2; ++j)
      for (int i = 0; i < 3; ++i) PutLayer(b, 71 * i, 101 * j, Medal(j, i), true);
    platform::SaveBmp(b, p);
  });
  add("BMP/bmPOM1.BMP", [](const fs::path& p) { platform::SaveBmp(platform::Bitmap(8, 8, platform::Rgb(128, 128, 128)), p); });
  for (int level = 1; level <= 3; ++level)
    add("BMP/1/LV" + std::to_string(level) + ".JPG", [level](const fs::path& p) {
      Scene s;
      s.seed = 190 + level;
      s.tone = 0.35;
      s.vignette = 0.3;
      s.grain = 4;
      Layer l = Portrait(level);
      SaveScene(s, l, p);
    });
  for (const std::string& name : ScenarioPictureNames()) {
    add("BMP/1/" + name + ".JPG", [name](const fs::path& p) {
      // The name alone decides the picture. The draws that follow form one sequence, so inserting
      // one changes everything chosen after it in all the scenario pictures.
      uint32_t seed = Seed(name);
      Dice d{seed};
      const Light lights[5] = {Light::Day, Light::Dusk, Light::Dawn, Light::Storm, Light::Night};
      Scene s = Preset(lights[d.Pick(5)], 640, 480, seed);
      s.horizon = d.In(0.45, 0.62);
      // A coast in about half of the pictures. The two further numbers are taken just in that
      // case.
      if (d() < 0.5) s.coast = {d.In(0, 640), d.In(0, 640)};
      bool battle = d() < 0.5;
      bool left = d() < 0.5;
      AddFleet(s, 1 + d.Pick(3), 1 + d.Pick(3), d.Pick(4), left, seed + 1);
      // One ship close by.
      int hero = kBigShips[d.Pick(9)];
      double scale = d.In(3.2, 4.6), len = SideLength(UnitOfType(hero)) * scale;
      // The ship keeps 10 pixels from both edges: one 400 long starts between 10 and 230 and so
      // ends by 630. For one longer than 619 the upper bound stays at 11, which keeps the range
      // from turning round. With the horizon at 0.5 its y lies between 348 and 408.
      s.ships.push_back({hero, d.In(10, std::max(11.0, 630 - len)), s.height * s.horizon + d.In(0.45, 0.7) * s.height * (1 - s.horizon), scale, left});
      if (battle) {
        s.ships.back().firing = true;
        // The close ship was added last, so with more than two entries index 1 is another one. It
        // is a ship and not an aircraft, because the fleet puts at least two ships in front of its
        // planes.
        if (s.ships.size() > 2) s.ships[1].burning = true;
      }
      Layer l = PaintScene(s);
      SaveScene(s, l, p);
    });
  }
  return jobs;
}

}  // namespace art
