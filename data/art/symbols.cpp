/*
 * Draws map symbols, badges, explosions, damage marks and regional tiles and writes them as BMP
 * sheets. The drawing helpers return small layers and know nothing of their place;
 * WriteSymbolSheets fixes it by the index or position it passes. In masked sheets pure white is
 * the empty colour, so a pixel needs at least half coverage to appear at all; badges, flags and
 * damage marks are composed onto a solid ground. For the place names the global
 * MissionRecord.region is set before each row and cleared afterwards. Seeds are constants, so a
 * rerun draws the same ragged shapes.
 */
#include "data/art/symbols.h"

#include <cmath>
#include <numbers>

#include "data/art/dice.h"
#include "data/art/flags.h"
#include "data/art/icons.h"
#include "data/art/lettering.h"
#include "data/art/palette.h"
#include "data/art/pixel_font.h"
#include "data/art/sheet.h"
#include "data/art/top_view.h"
#include "data/art/units.h"
#include "platform/image_files.h"
#include "state/names.h"
#include "state/scenario.h"

namespace art {

namespace {

constexpr double Pi = std::numbers::pi;

// Deterministic pseudo-random numbers in 0..1.

// A blob with a ragged edge: fire, smoke, rocks.
Path Blob(Vec c, double r, int lumps, uint32_t seed, double rough = 0.25) {
  Dice d{seed};
  std::vector<double> k(lumps);
  // One radius factor per lump, between 0.75 and 1.25 at the default roughness. rough has to stay
  // below 1 to keep the radii positive.
  for (double& v : k) v = 1 - rough + 2 * rough * d();
  Path p;
  const int n = 40;
  for (int i = 0; i < n; ++i) {
    double t = 2 * Pi * i / n, f = t / (2 * Pi) * lumps;
    // The outline blends between neighbouring factors, and the modulo joins the last lump to the
    // first, so it closes without a jump; lumps must be at least 1. With 8 lumps, point 10 is a
    // quarter turn and f is about 2, so its radius follows factor 2.
    int a = int(f) % lumps, b = (a + 1) % lumps;
    double w = f - std::floor(f), rr = r * (k[a] * (1 - w) + k[b] * w);
    p.push_back({c.x + rr * std::cos(t), c.y + rr * std::sin(t)});
  }
  return p;
}

// ---- Map symbols ----

Layer Port(bool major, Side side) {
  Layer l(Cell, Cell);
  const Palette& pal = PaletteOf(side);
  Colour stone = Hex(0xA09A8C), edge = Hex(0x3A3834), roof = pal.super, wall = Hex(0xE0D4BA), dark = Hex(0x2A2A2A);
  // A quay along the bottom and the right edge with a pier into the basin; the top-left
  // corner stays free for the owner's flag.
  Path quay{{3, 27}, {28, 27}, {28, 10}, {41, 10}, {41, 41}, {3, 41}};
  Fill(l, quay, edge);
  // The stone is shifted right and down by 0.8 and trimmed to the same far corner, so the dark
  // edge shows mainly along the top and left.
  Fill(l, Apply(Xf::Translate(0.8, 0.8), Path{{3, 27}, {27.4, 27}, {27.4, 10}, {40.2, 10}, {40.2, 40.2}, {3, 40.2}}), stone);
  Fill(l, Rect(12, 17, 17, 28), edge);
  Fill(l, Rect(13, 17.8, 16.2, 28), stone);
  // Warehouses with roofs in the owner's colour.
  const Vec houses[] = {{30, 12}, {30, 20}, {6, 31}, {15, 31}, {24, 31}, {33, 30}};
  for (int i = 0; i < (major ? 6 : 3); ++i) {
    Vec h = houses[i];
    Fill(l, Rect(h.x - 0.6, h.y - 0.6, h.x + 7.6, h.y + 6.6), edge);
    Fill(l, Rect(h.x, h.y, h.x + 7, h.y + 6), wall);
    Fill(l, Rect(h.x, h.y, h.x + 7, h.y + 3), roof);
    Fill(l, Rect(h.x, h.y + 2.6, h.x + 7, h.y + 3.2), Scale(roof, 0.6));
  }
  // A moored boat at the pier.
  Fill(l, RoundRect(18, 19, 22, 27, 1.5), edge);
  Fill(l, RoundRect(18.7, 19.7, 21.3, 26.3, 1.2), Hex(0x6E6A62));
  if (major) {
    // Breakwater with a light at its head, and a crane on the quay.
    Fill(l, Path{{19, 13.5}, {27, 12}, {27, 14.5}, {19, 16}}, edge);
    Fill(l, Ellipse({19.5, 14.2}, 2.8, 2.8), edge);
    Fill(l, Ellipse({19.5, 14.2}, 1.8, 1.8), Hex(0xF4D23C));
    Stroke(l, {{9, 36}, {9, 24}}, 1.6, dark);
    Stroke(l, {{9, 24}, {19, 21}}, 1.2, dark);
    Stroke(l, {{19, 21}, {19, 25}}, 0.7, dark);
  } else {
    Fill(l, Ellipse({8, 35}, 2.5, 2.5), edge);
    Fill(l, Ellipse({8, 35}, 1.8, 1.8), Hex(0x8A6A4A));
  }
  // The owner's pennant on a mast.
  Fill(l, Rect(36.5, 1, 37.6, 10), dark);
  Fill(l, Path{{37.6, 1}, {41.5, 3}, {37.6, 5}}, pal.super);
  return l;
}

Layer GridMark(bool column, bool row) {
  Layer l(Cell, Cell);
  Colour c = Hex(0x7AAAD0);
  for (int k = 0; k < Cell; k += 4) {
    if (column) Fill(l, Rect(20, k, 22, k + 2), c);
    if (row) Fill(l, Rect(k, 20, k + 2, 22), c);
  }
  return l;
}

// A last-seen marker: the faint outline of the class seen there, and a question mark.
Layer Marker(int type) {
  Layer l(Cell, Cell);
  const UnitLook& u = UnitOfType(type);
  Palette ghost = PaletteOf(Side::Computer);
  Layer shape(Cell, Cell);
  ShipShape s = u.ship;
  s.group = -1;
  // Two-cell classes are drawn at half their length, so they fit one cell.
  double fit = std::min(1.0, 36.0 / s.length);
  // A length of 72 gives fit = 0.5 along the hull, while the other axis is never scaled below 0.8,
  // so a long hull keeps most of its breadth.
  DrawShipTop(shape, s, Xf::Scale(fit, std::max(fit, 0.8)).Then(Xf::Translate(20, 14)), ghost, false);
  // The silhouette as a ghost: a solid edge and a sparse hatch inside, so the sea shows through.
  for (int y = 0; y < Cell; ++y)
    for (int x = 0; x < Cell; ++x) {
      if (shape.Alpha(x, y) < 0.5) continue;
      bool edge = false;
      // The bounds tests come before Alpha, which checks no range. A neighbour outside the cell
      // counts as empty, so a hull cut by the border still gets an edge there.
      for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
        if (x + dx < 0 || y + dy < 0 || x + dx >= Cell || y + dy >= Cell || shape.Alpha(x + dx, y + dy) < 0.5) edge = true;
      // Full opacity and no half tones, so each dot survives the masked sheet's threshold. The
      // hatch takes one pixel in three along each row.
      if (edge) l.Blend(x, y, Hex(0xD02820), 1);
      else if ((x + y) % 3 == 0) l.Blend(x, y, Hex(0xF08070), 1);
    }
  DrawPixelText(l, 33, 24, "?", Hex(0xD02820));
  return l;
}

Layer RadarOverlay() {
  Layer l(Cell, Cell);
  // Rows four apart start in turn at column 1 and 3, which staggers the dots: row 1 at 1, row 5 at
  // 3, row 9 at 1.
  for (int y = 1; y < Cell; y += 4)
    for (int x = (y / 4) % 2 * 2 + 1; x < Cell; x += 4) l.Blend(x, y, Hex(0x8CF0A0), 1);
  return l;
}

Layer SonarOverlay() {
  Layer l(Cell, Cell);
  for (double r = 6; r < 30; r += 7) Stroke(l, Ellipse({21, 21}, r, r, 40), 1.0, Hex(0x7CE0E8));
  return l;
}

// ---- Badges ----

Layer Badge(const std::string& code, const Palette& pal, bool aircraft) {
  Layer l(14, 10);
  Fill(l, Rect(0, 0, 14, 10), pal.outline);
  Fill(l, Rect(1, 1, 13, 9), pal.badge);
  if (aircraft) Fill(l, Rect(1, 1, 13, 2), Scale(pal.badge, 1.5));
  DrawPixelText(l, 2, 2, code, pal.badge_text);
  return l;
}

// ---- Explosions ----

Layer Fireball(double r, double smoke, double fire, uint32_t seed) {
  Layer l(Cell, Cell);
  Vec c{21, 22};
  if (smoke > 0) {
    // Smoke grows from the radius as passed; the fire's is capped after that. With roughness 0.3 a
    // radius of 15 can reach 19.5, which still fits around a centre near 21. Fireball(17, 1.4,
    // 0.6, 7) gets smoke of 15, not 24.1, and fire of 9.
    double rs = std::min(15.0, r * (1 + 0.3 * smoke));
    Fill(l, Blob(c + Vec{1, -2}, rs, 7, seed + 1, 0.3), Hex(0x3C3632));
    Fill(l, Blob(c + Vec{-2, -4}, rs * 0.8, 6, seed + 2, 0.3), Hex(0x5A524A));
  }
  if (fire > 0) {
    r = std::min(r, 15.0);
    Fill(l, Blob(c, r * fire, 9, seed + 3, 0.3), Hex(0xC8321E));
    Fill(l, Blob(c, r * fire * 0.72, 8, seed + 4, 0.3), Hex(0xF08A1E));
    Fill(l, Blob(c, r * fire * 0.42, 7, seed + 5, 0.25), Hex(0xFCE078));
  }
  return l;
}

Layer Debris(uint32_t seed) {
  Layer l(Cell, Cell);
  Dice d{seed};
  Fill(l, Blob({21, 26}, 14, 8, seed, 0.3), Hex(0x9CC4DC));
  Fill(l, Blob({21, 26}, 9, 7, seed + 1, 0.3), Hex(0xDCECF4));
  Fill(l, Blob({20, 20}, 9, 6, seed + 2, 0.35), Hex(0x4A443E));
  for (int i = 0; i < 7; ++i) {
    Vec p{8 + d() * 26, 10 + d() * 24};
    Fill(l, Bar(p, p + Vec{2 + d() * 3, d() * 3 - 1.5}, 1.4), Hex(0x2A2624));
  }
  return l;
}

// ---- Damage marks ----

Layer DamageMark(int kind) {
  Layer l(17, 17);
  Colour ink = Hex(0xF4D060);
  switch (kind) {
    case 0: {  // hit from the air: a diving aircraft
      PlaneShape p{PlaneKind::Fighter, 13, 11, 1};
      Palette pal = PaletteOf(Side::Neutral);
      pal.plane = ink;
      pal.plane_dark = Scale(ink, 0.6);
      // Turned about the origin first and moved to the middle of the 17-pixel square afterwards;
      // the other order would swing the aircraft away from the centre.
      DrawPlaneTop(l, p, Xf::Rotate(Pi / 4).Then(Xf::Translate(8.5, 8.5)), pal);
      break;
    }
    case 1: {  // shell burst
      Path star;
      for (int i = 0; i < 16; ++i) {
        // Even points lie at 7.5 and odd ones at 3, so 16 points make a star of eight rays.
        double t = 2 * Pi * i / 16, r = i % 2 ? 3.0 : 7.5;
        star.push_back({8.5 + r * std::cos(t), 8.5 + r * std::sin(t)});
      }
      Fill(l, star, ink);
      Fill(l, Ellipse({8.5, 8.5}, 2.4, 2.4), Hex(0xF0A030));
      break;
    }
    case 2: {  // torpedo
      Fill(l, RoundRect(2, 7, 14, 10, 1.5), ink);
      Fill(l, Path{{14, 7}, {16, 8.5}, {14, 10}}, ink);
      Fill(l, Rect(1, 5.5, 2.5, 11.5), ink);
      for (double x = 3; x < 8; x += 2.5) Fill(l, Rect(x, 12.5, x + 1.3, 13.5), Hex(0x3A6A9A));
      break;
    }
    default: {  // shore gun
      Fill(l, Rect(2, 11, 15, 15), ink);
      Fill(l, Ellipse({7, 10}, 3.5, 3.0), ink);
      Fill(l, Bar({7, 10}, {15.5, 3.5}, 2.0), ink);
      break;
    }
  }
  Stroke(l, Rect(0.5, 0.5, 16.5, 16.5), 1.0, Hex(0x3A4454), true);
  return l;
}

// ---- Regional tiles ----

// A place name for two cells of sea: dark lettering with a light rim, so it reads on water.
Layer PlaceLabel(const std::string& name) {
  Layer l(2 * Cell, Cell);
  // Returning here also leaves out the dot, so a nameless place gives an empty tile.
  if (name.empty()) return l;
  Lettering f{"Arial", 12, true};
  // There is one step down, from 12 to 10. The width is measured again below because the centring
  // depends on the final size.
  if (TextWidth(f, name) > 2 * Cell - 6) f.pixels = 10;
  int w = TextWidth(f, name);
  double x = (2 * Cell - w) / 2.0, y = 14;
  Fill(l, Ellipse({Cell, 33}, 2.5, 2.5), Hex(0x101830));
  Fill(l, Ellipse({Cell, 33}, 1.4, 1.4), Hex(0xF0D040));
  DrawHaloText(l, x, y, name, f, Hex(0x101830), Hex(0xE8E4D0));
  return l;
}

// Decorations for the spare tiles: a compass rose, reefs, a wreck, buoys, an islet village,
// an airfield and a lighthouse, each over two cells.
Layer Decoration(int k) {
  Layer l(2 * Cell, Cell);
  Colour ink = Hex(0x1C2438), light = Hex(0xE8E4D0), rock = Hex(0x6A645A);
  // k may be any non-negative number, so callers can count on past the last design.
  switch (k % 7) {
    case 0:
      for (int i = 0; i < 8; ++i) {
        double t = Pi / 4 * i, r = i % 2 ? 9 : 17;
        Vec tip{42 + r * std::cos(t), 21 + r * std::sin(t)};
        Vec a{42 + 3 * std::cos(t + Pi / 2), 21 + 3 * std::sin(t + Pi / 2)}, b{42 - 3 * std::cos(t + Pi / 2), 21 - 3 * std::sin(t + Pi / 2)};
        Fill(l, Path{a, tip, b}, i % 2 ? light : ink);
      }
      DrawPixelText(l, 40, 0, "N", ink);
      break;
    case 1:
      // The term with i * 7 scatters the rocks without dice: their centres run through rows 15,
      // 21, 27, 18, 24 and repeat.
      for (int i = 0; i < 9; ++i) Fill(l, Blob({10.0 + i * 8, 21.0 + ((i * 7) % 5 - 2) * 3}, 3.5, 5, 40 + i), rock);
      break;
    case 2:
      Fill(l, Path{{20, 26}, {58, 18}, {64, 22}, {26, 31}}, Hex(0x3A3430));
      Fill(l, Rect(36, 14, 39, 26), Hex(0x3A3430));
      break;
    case 3:
      for (double x : {18.0, 42.0, 66.0}) {
        Fill(l, Ellipse({x, 21}, 3.5, 3.5), ink);
        Fill(l, Ellipse({x, 21}, 2.5, 2.5), Hex(0xD02820));
      }
      break;
    case 4:
      Fill(l, Blob({42, 22}, 15, 7, 77, 0.2), Hex(0xD2C08C));
      Fill(l, Blob({42, 22}, 12, 7, 78, 0.2), Hex(0x6E8C4E));
      for (double x : {36.0, 44.0}) Fill(l, Rect(x, 18, x + 5, 23), Hex(0x9E7A5A));
      break;
    case 5:
      Fill(l, Blob({42, 21}, 20, 8, 91, 0.12), Hex(0x6E8C4E));
      Fill(l, Bar({26, 28}, {58, 14}, 4), Hex(0x7A7A72));
      break;
    default:
      Fill(l, Blob({42, 26}, 10, 6, 95, 0.3), rock);
      Fill(l, Rect(40, 10, 44, 26), light);
      Fill(l, Rect(40, 14, 44, 17), Hex(0xD02820));
      Fill(l, Ellipse({42, 9}, 2.5, 2.5), Hex(0xF0D040));
      break;
  }
  return l;
}

Layer Cut(const Layer& pair, int half) { return Crop(pair, half * Cell, 0, Cell, Cell); }

}  // namespace

Colour CardPaper() { return Hex(0x66748A); }

void WriteSymbolSheets(const std::filesystem::path& dir) {
  Sheet sim(16, 1, Cell, Cell, true);
  sim.PutIndex(0, Port(true, Side::Player));
  sim.PutIndex(1, Port(true, Side::Computer));
  sim.PutIndex(2, Port(false, Side::Player));
  sim.PutIndex(3, Port(false, Side::Computer));
  sim.PutIndex(4, GridMark(true, false));
  sim.PutIndex(5, GridMark(false, true));
  sim.PutIndex(6, GridMark(true, true));
  const int marker_types[5] = {3, 13, 43, 63, 73};
  for (int i = 0; i < 5; ++i) sim.PutIndex(7 + i, Marker(marker_types[i]));
  sim.PutIndex(12, Layer(Cell, Cell));
  sim.PutIndex(13, Layer(Cell, Cell));
  sim.PutIndex(14, RadarOverlay());
  sim.PutIndex(15, SonarOverlay());
  sim.Save(dir / "MR_SIM.BMP");

  struct BadgeSheet {
    const char* name;
    Palette pal;
  };
  const BadgeSheet badge_sheets[3] = {{"MR_OZN.BMP", PaletteOf(Side::Player)},
                                      {"MR_OZN2.BMP", Dimmed(PaletteOf(Side::Player))},
                                      {"MR_OZNpc.BMP", PaletteOf(Side::Computer)}};
  for (const auto& bs : badge_sheets) {
    Sheet badges(3, 15, 14, 10, false);
    for (int b = 0; b < 45; ++b) {
      // The first unit that is not a battery and has this badge number wins; without one the plate
      // is drawn with no code, so the cell is still filled.
      const UnitLook* unit = nullptr;
      for (const auto& u : AllUnits())
        if (u.Badge() == b && u.kind != UnitKind::Battery && !unit) unit = &u;
      badges.PutIndex(b, Badge(unit ? unit->Code() : "", bs.pal, unit && unit->kind == UnitKind::Plane));
    }
    badges.Save(dir / bs.name);
  }

  Sheet flags(4, 1, 52, 33, false), small_flags(4, 1, 17, 12, false);
  for (int n = 1; n <= 4; ++n) {
    Layer big(52, 33), small(17, 12);
    DrawFlag(big, n, 0, 0, 52, 33);
    DrawFlag(small, n, 0, 0, 17, 12);
    flags.PutIndex(n - 1, big);
    small_flags.PutIndex(n - 1, small);
  }
  flags.Save(dir / "ZASTAVE.BMP");
  small_flags.Save(dir / "MR_MZAS.BMP");

  Sheet bum(5, 3, Cell, Cell, true);
  // Through cells 0 to 7 the smoke sets in and thickens, while from cell 5 on the fire dies down:
  // with factors 1, 0.6 and 0.25 its outer radius goes from 15 to 9 to 3.75.
  bum.PutIndex(0, Fireball(3, 0, 1, 1));
  bum.PutIndex(1, Fireball(6, 0, 1, 2));
  bum.PutIndex(2, Fireball(9, 0.3, 1, 3));
  bum.PutIndex(3, Fireball(10, 1, 0.8, 4));
  bum.PutIndex(4, Fireball(13, 1, 1, 5));
  bum.PutIndex(5, Fireball(17, 1.2, 1, 6));
  bum.PutIndex(6, Fireball(17, 1.4, 0.6, 7));
  bum.PutIndex(7, Fireball(15, 1.6, 0.25, 8));
  bum.PutIndex(8, Debris(9));
  for (int i = 9; i < 15; ++i) bum.PutIndex(i, Layer(Cell, Cell));
  bum.Save(dir / "MR_BUM.BMP");

  Sheet damage(4, 1, 17, 17, false);
  // The sheet has no mask, so the marks are blended onto the card colour here and for good.
  for (int k = 0; k < 4; ++k) damage.PutIndex(k, DamageMark(k), CardPaper());
  damage.Save(dir / "MR_STETA.BMP");

  // One row of 17 pairs per region; pairs 0 to 9 are the region's place names.
  platform::Bitmap tex(1444, 730, platform::colors::kWhite);
  for (int region = 1; region <= 17; ++region) {
    // PlaceName takes just a number, so the region reaches it through this global, which has to be
    // set before the pairs are drawn.
    MissionRecord.region = static_cast<uint8_t>(region);
    for (int pair = 0; pair < 17; ++pair) {
      // Pairs 10 to 16 pass seven consecutive values, so each region gets every design once,
      // starting one further on: region 1 starts with design 1.
      Layer picture = pair < 10 ? PlaceLabel(PlaceName(pair + 1)) : Decoration(pair - 10 + region);
      // The two halves touch and a gutter follows the pair: the last pair starts at 1360, which
      // leaves 84 of the 1444 columns.
      for (int half = 0; half < 2; ++half)
        PutLayer(tex, 85 * pair + Cell * half, (region - 1) * 43, Cut(picture, half), true);
    }
  }
  // The region ends at 0, whatever it was before the call.
  MissionRecord.region = 0;
  platform::SaveBmp(tex, dir / "MR_TEX.BMP");

  platform::Bitmap brush(7, 7, platform::Rgb(40, 80, 200));
  for (int i = 0; i < 7; ++i) {
    brush.SetPixel(i, 6, platform::Rgb(16, 36, 110));
    brush.SetPixel(6, i, platform::Rgb(16, 36, 110));
  }
  brush.SetPixel(2, 2, platform::Rgb(120, 160, 240));
  platform::SaveBmp(brush, dir / "BRUSH2.BMP");
}

}  // namespace art
