#include "data/art/terrain.h"

#include <cmath>
#include <numbers>

#include "data/art/icons.h"
#include "data/art/sheet.h"
#include "data/common/coast_pieces.h"
#include "platform/image_files.h"

namespace art {

namespace {

constexpr double Pi = std::numbers::pi;
constexpr double SeaPeriod = 3 * Cell;

// A sum of waves with whole periods over `period`, so the field tiles without seams.
struct PeriodicField {
  struct Wave {
    int i, j;
    double amp, phase;
  };
  std::vector<Wave> waves;
  double period;
  PeriodicField(uint32_t seed, int count, int max_k, double period) : period(period) {
    uint32_t s = seed;
    auto next = [&s]() {
      s = s * 1664525u + 1013904223u;
      return (s >> 8) / double(1 << 24);
    };
    for (int k = 0; k < count; ++k) {
      int i = int(next() * (2 * max_k + 1)) - max_k, j = int(next() * (2 * max_k + 1)) - max_k;
      if (i == 0 && j == 0) i = 1;
      double amp = 1.0 / std::sqrt(double(i * i + j * j));
      waves.push_back({i, j, amp, next() * 2 * Pi});
    }
  }
  double operator()(double x, double y) const {
    double v = 0, norm = 0;
    for (const Wave& w : waves) {
      v += w.amp * std::sin(2 * Pi * (w.i * x + w.j * y) / period + w.phase);
      norm += w.amp;
    }
    return v / norm;
  }
};

const PeriodicField& SeaField() {
  static const PeriodicField f(7, 26, 7, SeaPeriod);
  return f;
}
const PeriodicField& SeaRipples() {
  static const PeriodicField f(11, 30, 14, SeaPeriod);
  return f;
}
const PeriodicField& LandField() {
  static const PeriodicField f(23, 18, 4, Cell);
  return f;
}
const PeriodicField& LandFine() {
  static const PeriodicField f(29, 24, 9, Cell);
  return f;
}

const Colour kSeaDeep = Hex(0x1F4E7E), kSea = Hex(0x2A6194), kSeaLight = Hex(0x4A86B8);
const Colour kShallow = Hex(0x4E92B8), kBeach = Hex(0xD2C08C), kGrass = Hex(0x6E8C4E),
             kGrassDark = Hex(0x5A7640), kHill = Hex(0x9A8C62), kCoastLine = Hex(0x3C4A38);

Colour LandColour(double x, double y, double height) {
  double t = LandField()(x, y) * 0.5 + 0.5, fine = LandFine()(x, y);
  Colour c = Mix(kGrassDark, kGrass, 0.3 + 0.4 * t);
  c = Mix(c, kHill, std::clamp((height - 0.55) * 1.6, 0.0, 0.75));
  return Scale(c, 1 + 0.06 * fine);
}

// Zero on every cell edge: shapes the coast inside a cell without moving it on the edges.
double Wiggle(double x, double y, int variant) {
  double e = std::sin(Pi * x / Cell) * std::sin(Pi * y / Cell);
  double a = 0.3, kx = 1 + variant % 2, ky = 1 + (variant + 1) % 2;
  double w = std::sin(2 * Pi * kx * x / Cell + variant * 1.7) * std::cos(2 * Pi * ky * y / Cell + variant * 0.9);
  double bulge = (variant - 1) * 0.3;
  return e * (a * w + bulge);
}

// Land height of a piece at (x, y): above 0 is land. On the edges it is the straight blend
// of the two corners, so it is the same on both sides of every edge.
double Height(int corners, int variant, bool islet, double x, double y) {
  double u = x / Cell, v = y / Cell;
  auto c = [corners](int bit) { return (corners & bit) ? 1.0 : -1.0; };
  double f = c(coast::TopLeft) * (1 - u) * (1 - v) + c(coast::TopRight) * u * (1 - v) +
             c(coast::BottomRight) * u * v + c(coast::BottomLeft) * (1 - u) * v;
  if (islet) {
    const double cx[3] = {20, 23, 19}, cy[3] = {22, 19, 21}, r[3] = {9, 12, 7};
    double d2 = (x - cx[variant]) * (x - cx[variant]) + (y - cy[variant]) * (y - cy[variant]);
    f = -1 + 1.7 * std::exp(-d2 / (r[variant] * r[variant]));
    return f + 0.25 * Wiggle(x, y, variant);
  }
  return f + Wiggle(x, y, variant);
}

// Signed distance in pixels from the coast line (land positive), from the height and its
// slope. Near an edge it is taken along the edge, where the height is the straight blend of
// the two corners that the neighbouring cell shares, so both cells agree there.
double CoastDistance(int corners, int variant, bool islet, double x, double y) {
  auto h = [&](double px, double py) { return Height(corners, variant, islet, px, py); };
  double gx = h(x + 0.5, y) - h(x - 0.5, y), gy = h(x, y + 0.5) - h(x, y - 0.5);
  double inside = h(x, y) / std::max(0.02, std::hypot(gx, gy));
  double to_edge[4] = {x, Cell - x, y, Cell - y};
  int e = 0;
  for (int k = 1; k < 4; ++k)
    if (to_edge[k] < to_edge[e]) e = k;
  double w = std::clamp(to_edge[e] / 6, 0.0, 1.0);
  if (w >= 1) return inside;
  // The height on the nearest edge at this point, and its slope along that edge.
  double ex = e == 0 ? 0 : e == 1 ? Cell : x, ey = e == 2 ? 0 : e == 3 ? Cell : y;
  double on = h(ex, ey);
  double slope = e < 2 ? h(ex, ey + 0.5) - h(ex, ey - 0.5) : h(ex + 0.5, ey) - h(ex - 0.5, ey);
  double along = std::abs(slope) < 1e-4 ? (on > 0 ? 50.0 : -50.0) : on / std::abs(slope);
  return along * (1 - w) + inside * w;
}

Layer Piece(int corners, int variant, bool islet) {
  Layer l(Cell, Cell);
  for (int y = 0; y < Cell; ++y)
    for (int x = 0; x < Cell; ++x) {
      double px = x + 0.5, py = y + 0.5;
      double h = Height(corners, variant, islet, px, py);
      double d = CoastDistance(corners, variant, islet, px, py);
      if (d < -4.5) continue;  // open water shows the sea tile under it
      Colour c;
      if (d < -0.7) {
        c = Mix(kSeaLight, kShallow, std::clamp((d + 4.5) / 3.8, 0.0, 1.0));
      } else if (d < 0.5) {
        c = kCoastLine;
      } else if (d < 2.6) {
        c = Scale(kBeach, 1 + 0.05 * LandFine()(px, py));
      } else {
        c = LandColour(px, py, 0.4);
      }
      l.Blend(x, y, c, 1);
    }
  return l;
}

// Land blocks: full land with a few features away from the edges.
Layer Block(int variant) {
  Layer l(Cell, Cell);
  for (int y = 0; y < Cell; ++y)
    for (int x = 0; x < Cell; ++x) {
      double px = x + 0.5, py = y + 0.5;
      double e = std::sin(Pi * px / Cell) * std::sin(Pi * py / Cell);
      double hill = 0.4 + e * (variant == 1 ? 0.45 : variant == 3 ? 0.3 : 0.1) *
                              (0.6 + 0.4 * std::sin(px * 0.3 + variant) * std::cos(py * 0.25));
      l.Blend(x, y, LandColour(px, py, hill), 1);
    }
  // Trees or farms on some blocks.
  if (variant == 2 || variant == 4) {
    const Vec trees2[] = {{12, 14}, {17, 11}, {26, 24}, {30, 29}};
    const Vec trees4[] = {{28, 13}, {13, 26}, {18, 29}};
    const Vec* trees = variant == 2 ? trees2 : trees4;
    for (int k = 0; k < (variant == 2 ? 4 : 3); ++k) {
      Vec c = trees[k];
      Fill(l, Ellipse(c + Vec{0.8, 0.8}, 3.0, 2.6), Hex(0x3A4A2C));
      Fill(l, Ellipse(c, 2.8, 2.5), Hex(0x4A6A34));
      Fill(l, Ellipse(c - Vec{0.8, 0.8}, 1.2, 1.0), Hex(0x6A8C4A));
    }
  }
  if (variant == 3) {
    Fill(l, RoundRect(17, 18, 22, 22, 1), Hex(0x8E6A4E));
    Stroke(l, {{8, 29}, {20, 25}, {34, 27}}, 1.0, Hex(0xA89A78));
  }
  return l;
}

// Hatching over land seen from the air; `pitch` and `width` suit the view's scale.
Layer AirPattern(double pitch, double width) {
  Layer l(Cell, Cell);
  Colour c = Hex(0xE8D058);
  for (double k = -Cell; k < 2 * Cell; k += pitch) Fill(l, Bar({k, 0}, {k + Cell, Cell}, width), c);
  return l;
}

Layer SeaTile(int col, int row) {
  Layer l(Cell, Cell);
  FillAll(l, [col, row](double x, double y) { return SeaAt(x + col * Cell, y + row * Cell); });
  return l;
}

Layer Flat(Colour c, Colour grain) {
  Layer l(Cell, Cell);
  FillAll(l, [c, grain](double x, double y) { return Mix(c, grain, 0.5 + 0.5 * SeaField()(x * 3, y * 3)); });
  return l;
}

}  // namespace

Colour SeaAt(double x, double y) {
  double v = SeaField()(x, y), r = SeaRipples()(x, y);
  Colour c = Mix(kSeaDeep, kSea, std::clamp(0.5 + 0.9 * v, 0.0, 1.0));
  double crest = std::clamp((r + 0.35 * v - 0.36) * 5, 0.0, 1.0);
  return Mix(c, kSeaLight, crest * 0.8);
}

Layer LandImage(int image) {
  if (image < 5) return Block(image);
  int piece = image - 5;
  return Piece(coast::CornersOf(piece), coast::VariantOf(piece), piece >= coast::FirstIslet);
}

void WriteTerrainSheets(const std::filesystem::path& dir) {
  Sheet sea(20, 1, Cell, Cell, true);
  Colour strategic = Hex(0x2A5E90), strategic_grain = Hex(0x2F6698);
  for (int i = 0; i < 20; ++i) sea.PutIndex(i, Flat(strategic, strategic_grain));
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) sea.PutIndex(11 + 3 * r + c, SeaTile(c, r));
  sea.PutIndex(3, Flat(Hex(0x2A8488), Hex(0x329098)));  // seen by sonar
  sea.PutIndex(4, Flat(Hex(0x4C86B4), Hex(0x5690BE)));  // seen by radar
  sea.PutIndex(6, Flat(Hex(0x4C86B4), Hex(0x5A96C4)));  // seen by radar, 24-cell maps
  sea.Save(dir / "MR_POZ.BMP");

  platform::Bitmap work(Cell, Cell);
  PutLayer(work, 0, 0, SeaTile(0, 0), false);
  platform::SaveBmp(work, dir / "0.BMP");

  Sheet land(5, 10, Cell, Cell, true);
  for (int i = 0; i < 50; ++i) land.PutIndex(i, LandImage(i));
  land.Save(dir / "MR_ZEM.BMP");

  Sheet air(3, 1, Cell, Cell, true);
  air.PutIndex(0, AirPattern(6, 1.0));
  air.PutIndex(1, AirPattern(7, 1.6));
  air.PutIndex(2, AirPattern(8, 2.2));
  air.Save(dir / "MR_SARA.BMP");
}

}  // namespace art
