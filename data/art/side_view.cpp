/*
 * Draws units in profile from polygons sized by their shape data, and paints a sheet of these
 * pictures. DrawSideView makes one transform from profile coordinates to layer pixels, puts it in
 * a Pen and lets Ship, Plane or Battery draw through it, later parts covering earlier ones. The
 * drawers work at scale 1 and know neither position nor direction. SideLength is the measure they
 * share with their callers, who centre or place a unit by it, so a change there moves both.
 */
#include "data/art/side_view.h"

#include <cmath>
#include <numbers>

#include "data/art/sheet.h"
#include "platform/image_files.h"

namespace art {

namespace {

constexpr double Pi = std::numbers::pi;

// Draws in profile coordinates: x from the stern forward, y upwards from the waterline.
struct Pen {
  Layer& l;
  Xf xf;
  void Poly(const Path& p, Colour c) const { Fill(l, Apply(xf, p), c); }
  void Box(double x0, double y0, double x1, double y1, Colour c) const { Poly(Rect(x0, y0, x1, y1), c); }
  // The bar is mapped after it is built, so its width scales too: 0.8 at scale 2 is 1.6 pixels.
  void Line(Vec a, Vec b, double w, Colour c) const { Fill(l, Apply(xf, Bar(a, b, w)), c); }
  void Oval(Vec c, double rx, double ry, Colour col) const { Poly(Ellipse(c, rx, ry), col); }
};

void Turret(const Pen& p, const SideStyle& st, double x, double deck, double size, int barrels, bool forward) {
  double w = size * 2.2, h = size * 1.1;
  // The roof is 0.8 narrower on each side, so w must exceed 1.6. The smallest size Ship passes,
  // 0.8 for a turret of 0, gives 1.76.
  p.Poly({{x - w / 2, deck}, {x + w / 2, deck}, {x + w / 2 - 0.8, deck + h}, {x - w / 2 + 0.8, deck + h}}, st.dark);
  double dir = forward ? 1 : -1;
  // At most two barrels are drawn whatever the count, the second higher by 0.3 of the house. They
  // reach 2.6 sizes from the centre, 1.5 beyond the foot of the wall.
  for (int b = 0; b < std::min(barrels, 2); ++b)
    p.Line({x, deck + h * (0.45 + 0.3 * b)}, {x + dir * size * 2.6, deck + h * (0.55 + 0.3 * b) + 0.4}, std::max(0.7, size * 0.25), st.dark);
}

void Ship(const Pen& p, const UnitLook& u, const SideStyle& st) {
  const ShipShape& s = u.ship;
  double len = SideLength(u);
  double deck = 3.5 + s.beam * 0.35, bow_rise = 1.5;
  // Submarines, carriers and cargo hulls are finished inside their cases and return. Boats and
  // other kinds, including a new one without a case, fall through to the warship drawing below.
  switch (s.hull) {
    case HullKind::Submarine: {
      p.Poly({{0, 0.5}, {len * 0.08, 2.2}, {len * 0.9, 2.2}, {len, 0.8}, {len * 0.98, -0.5}, {len * 0.05, -0.5}}, st.hull);
      double t0 = len * 0.42, t1 = len * 0.58;
      p.Poly({{t0, 2.2}, {t1 + 1, 2.2}, {t1, 7.5}, {t0 + 1.5, 7.5}}, st.hull);
      p.Box(t0 + 2, 7.5, t0 + 3, 11.5, st.dark);
      p.Box(t0 + 4.5, 7.5, t0 + 5.2, 10, st.dark);
      if (s.fore > 0) p.Line({len * 0.68, 2.6}, {len * 0.76, 3.4}, 0.9, st.dark);
      p.Box(len * 0.12, 2.2, len * 0.85, 2.8, st.light);
      return;
    }
    case HullKind::Carrier: {
      p.Poly({{0, deck}, {len * 0.96, deck}, {len, deck + bow_rise}, {len * 0.94, -0.5}, {len * 0.04, -0.5}}, st.hull);
      double fd = deck + 3.2;
      p.Box(len * 0.02, deck, len * 0.95, fd - 0.8, st.dark);
      p.Box(-1, fd - 1.2, len + 1, fd, st.light);
      double i0 = len * 0.52, i1 = len * 0.66;
      p.Box(i0, fd, i1, fd + 4.5, st.hull);
      p.Box(i0 + 1.5, fd + 4.5, i1 - 2, fd + 7.5, st.hull);
      p.Box(i0 + 2.5, fd + 7.5, i0 + 3.3, fd + 12, st.dark);
      p.Box(i1 - 3.5, fd + 3, i1 + 0.5, fd + 7, st.dark);
      for (int k = 0; k < (len > 100 ? 5 : 3); ++k) {
        double x = len * 0.08 + k * 6;
        p.Poly({{x, fd}, {x + 4, fd}, {x + 4.5, fd + 1.2}, {x + 0.5, fd + 1.6}}, st.dark);
      }
      for (int w = 0; w < 10; ++w) p.Box(len * 0.1 + w * len * 0.08, deck - 1.8, len * 0.1 + w * len * 0.08 + 1.4, deck - 0.9, st.window);
      return;
    }
    case HullKind::Merchant:
    case HullKind::Tanker: {
      bool tanker = s.hull == HullKind::Tanker;
      p.Poly({{0, deck + 1}, {len * 0.12, deck}, {len * 0.85, deck}, {len, deck + 2.5}, {len * 0.95, -0.5}, {len * 0.02, -0.5}}, st.hull);
      double house0 = tanker ? len * 0.06 : len * 0.38, house1 = tanker ? len * 0.26 : len * 0.56;
      p.Box(house0, deck, house1, deck + 4.5, st.light);
      p.Box(house0 + 2, deck + 4.5, house1 - 2, deck + 7, st.light);
      // Stopping 1.5 short of the end keeps the last window, 1.2 wide, inside the wall.
      for (double x = house0 + 2; x < house1 - 1.5; x += 2.6) p.Box(x, deck + 2.2, x + 1.2, deck + 3.4, st.window);
      double fx = (house0 + house1) / 2;
      p.Poly({{fx - 2.2, deck + 7}, {fx + 1.8, deck + 7}, {fx + 1.2, deck + 12}, {fx - 1.6, deck + 12}}, st.dark);
      if (tanker) {
        p.Box(len * 0.3, deck, len * 0.9, deck + 1.2, st.dark);
        p.Box(len * 0.62, deck, len * 0.74, deck + 4.5, st.light);
        p.Line({len * 0.5, deck}, {len * 0.5, deck + 10}, 0.8, st.dark);
      } else {
        for (double mx : {0.22, 0.75}) {
          p.Line({len * mx, deck}, {len * mx, deck + 13}, 0.9, st.dark);
          p.Line({len * mx, deck + 11}, {len * mx + (mx < 0.5 ? 7 : -7), deck + 1.5}, 0.6, st.dark);
        }
      }
      return;
    }
    default: break;
  }
  // Warships and boats.
  bool boat = s.hull == HullKind::Boat;
  double sheer = boat ? 1.0 : 2.2;
  p.Poly({{0, deck - 0.6}, {len * 0.55, deck}, {len * 0.8, deck + sheer * 0.5}, {len, deck + sheer},
          {len * 0.97, -0.5}, {len * 0.03, -0.5}}, st.hull);
  double r = 0.8 + s.turret * 0.72;
  double span = len / 2;
  std::vector<double> fore, aft;
  // Turrets are added from the ends inward, so back() is the innermost of each group. With a
  // length of 100 and turret 2, r is 2.24 and the step is the larger of 6.72 and 8.5, giving 80
  // and 71.5 forward.
  for (int k = 0; k < s.fore; ++k) fore.push_back(len * 0.8 - k * std::max(r * 3, span * 0.17));
  for (int k = 0; k < s.aft; ++k) aft.push_back(len * 0.16 + k * std::max(r * 3, span * 0.17));
  // The second turret of a group stands 1.6 higher, so it shows above the outer one; a third is
  // back at deck level.
  for (size_t k = 0; k < fore.size(); ++k) Turret(p, st, fore[k], deck + (k == 1 ? 1.6 : 0), r, s.barrels, true);
  for (size_t k = 0; k < aft.size(); ++k) Turret(p, st, aft[k], deck + (k == 1 ? 1.6 : 0), r, s.barrels, false);
  // The superstructure fills the space between the groups. 1.4 r clears the nearest turret's half
  // width of 1.1 r; in the example above, front is 68.4. Without turrets, fixed shares of the
  // length are used.
  double front = fore.empty() ? len * 0.75 : fore.back() - r * 1.4;
  double back = aft.empty() ? len * 0.25 : aft.back() + r * 1.4;
  double mid = back + (front - back) * 0.62;
  // Superstructure: bridge tower forward, funnels and deck house aft.
  double tall = boat ? 4 : 5 + s.beam * 0.9;
  p.Box(back, deck, front, deck + tall * 0.45, st.hull);
  p.Poly({{mid, deck}, {front, deck}, {front - 1, deck + tall}, {mid + 1.5, deck + tall}}, st.hull);
  p.Box(mid + 2, deck + tall, front - 2.5, deck + tall + 2.5, st.hull);
  for (double x = mid + 2; x < front - 1.5; x += 2.4) p.Box(x, deck + tall - 1.6, x + 1.1, deck + tall - 0.6, st.window);
  p.Line({(mid + front) / 2, deck + tall + 2.5}, {(mid + front) / 2, deck + tall + 8}, 0.8, st.dark);
  for (int f = 0; f < s.funnels; ++f) {
    // Funnels step aft from the bridge, 6 at a time, with no check against back, so the count in
    // the unit data must fit the deck house.
    double fx = mid - 3.5 - f * 6;
    p.Poly({{fx - 2.2, deck + tall * 0.45}, {fx + 2.0, deck + tall * 0.45}, {fx + 1.0, deck + tall + 2}, {fx - 2.6, deck + tall + 2}}, st.hull);
    p.Box(fx - 2.6, deck + tall + 1.2, fx + 1.0, deck + tall + 2, st.dark);
  }
  p.Line({back + 2, deck + tall * 0.45}, {back + 2, deck + tall + 4}, 0.7, st.dark);
  if (boat) {
    p.Line({len * 0.15, deck + 0.8}, {len * 0.42, deck + 0.8}, 1.2, st.dark);
  }
  p.Box(len * 0.05, 0.4, len * 0.96, 1.2, st.light);
}

void Plane(const Pen& p, const UnitLook& u, const SideStyle& st) {
  const PlaneShape& pl = u.plane;
  // h is the unit for heights, 7.5 percent of the length, around a middle line at y = 0, so a
  // larger span gives the same aircraft enlarged. Line widths are the exception and stay fixed.
  double len = SideLength(u), h = len * 0.075;
  bool big = pl.kind == PlaneKind::Bomber || pl.kind == PlaneKind::HeavyBomber || pl.kind == PlaneKind::Strategic;
  bool boat = pl.kind == PlaneKind::FlyingBoat;
  // The far wing, seen a little from above, behind the fuselage.
  double wx = len * (big ? 0.5 : 0.56), chord = len * (big ? 0.2 : 0.24);
  p.Poly({{wx - chord * 0.6, h * 0.35}, {wx + chord * 0.4, h * 0.45}, {wx + chord * 0.25, h * 1.1}, {wx - chord * 0.5, h * 1.0}}, st.dark);
  // Fuselage from the tail (x 0) to the nose, a flying boat with a deep hull.
  double belly = boat ? -h * 1.9 : -h * 0.7;
  p.Poly({{0, h * 0.9}, {len * 0.3, h * 0.55}, {len * 0.62, h * 0.8}, {len * 0.86, h * 0.65}, {len, h * 0.1},
          {len * 0.99, -h * 0.4}, {len * 0.82, belly}, {len * 0.35, belly * 0.8}, {len * 0.1, -h * 0.1}, {0, h * 0.4}},
         st.hull);
  // Tail fin and tailplane.
  p.Poly({{len * 0.01, h * 0.6}, {len * 0.03, h * 3.0}, {len * 0.1, h * 3.0}, {len * 0.2, h * 0.6}}, st.hull);
  p.Oval({len * 0.08, h * 0.5}, len * 0.09, h * 0.25, st.dark);
  if (pl.kind == PlaneKind::TwinBoom) p.Box(len * 0.05, h * 0.05, len * 0.55, h * 0.45, st.dark);
  // The near wing, in front of the fuselage.
  p.Poly({{wx - chord * 0.6, -h * 0.1}, {wx + chord * 0.45, -h * 0.05}, {wx + chord * 0.35, -h * 0.75}, {wx - chord * 0.45, -h * 0.8}}, st.light);
  p.Poly({{wx - chord * 0.6, -h * 0.1}, {wx + chord * 0.45, -h * 0.05}, {wx + chord * 0.45, -h * 0.25}, {wx - chord * 0.6, -h * 0.3}}, st.dark);
  // Engines on the wing, canopy, propeller.
  if (pl.engines > 1) {
    // Only the near wing's engines show: two give one, three or more give two.
    int shown = pl.engines > 2 ? 2 : 1;
    for (int e = 0; e < shown; ++e) {
      double ex = wx + chord * (0.55 - e * 0.25);
      p.Oval({ex, -h * (0.35 + 0.25 * e)}, len * 0.06, h * 0.45, st.hull);
      p.Line({ex + len * 0.065, -h * 1.3}, {ex + len * 0.065, h * 0.6}, 0.6, st.dark);
    }
  }
  p.Oval({len * (big ? 0.88 : 0.66), h * (big ? 0.35 : 0.8)}, len * (big ? 0.045 : 0.075), h * 0.4, st.light);
  if (pl.engines == 1 || pl.kind == PlaneKind::TwinBoom) p.Line({len + 0.3, -h * 1.6}, {len + 0.3, h * 1.3}, 0.8, st.dark);
  if (pl.kind == PlaneKind::Naval) p.Box(len * 0.42, belly - h * 0.55, len * 0.74, belly - h * 0.1, st.dark);
  if (boat)
    for (double fx : {0.42, 0.6}) p.Line({len * fx, -h * 0.6}, {len * fx, -h * 2.6}, 0.5, st.dark);
}

void Battery(const Pen& p, const UnitLook& u, const SideStyle& st) {
  double len = SideLength(u);
  Colour rock = Mix(st.hull, Hex(0x8A7A5A), 0.5);
  // The rock reaches from -4 to len + 6, beyond the length SideLength reports, so a caller needs a
  // margin on both sides.
  p.Poly({{-4, -0.5}, {len * 0.1, 5}, {len * 0.3, 8}, {len * 0.75, 8.5}, {len + 4, 2}, {len + 6, -0.5}}, rock);
  double x0 = len * 0.25, x1 = len * 0.7;
  p.Poly({{x0, 8}, {x1, 8}, {x1 - 3, 13}, {x0 + 3, 13}}, st.hull);
  for (int b = 0; b < u.battery.barrels; ++b)
    p.Line({x1 - 5, 10.5 + b * 0.9}, {x1 + 10 + b * 2, 13.5 + b * 1.6}, 1.1 + 0.2 * u.battery.barrels, st.dark);
  p.Box(x0 + 3, 9.5, x0 + 7, 11, st.window);
}

}  // namespace

SideStyle GreySide() { return {Hex(0x6E757C), Hex(0x3A3E44), Hex(0x9AA0A6), Hex(0x2A2E34)}; }
SideStyle Silhouette(Colour c) { return {c, Scale(c, 0.8), Scale(c, 1.1), Scale(c, 0.7)}; }

double SideLength(const UnitLook& u) {
  switch (u.kind) {
    case UnitKind::Plane: return 30 + u.plane.span * 1.2;
    case UnitKind::Battery: return 60;
    // The cap of 112 is reached at a length of about 82 and leaves 4 pixels on each side of a
    // 120-pixel cell. Aircraft have no cap: a span of 75 already makes 120.
    default: return std::min(112.0, 40 + u.ship.length * 0.88);
  }
}

void DrawSideView(Layer& l, const UnitLook& u, Vec base, double scale, const SideStyle& st, bool facing_left) {
  // The negative y scale turns upward profile heights into rows that grow downward; the negative x
  // scale mirrors about base.x, so the stern stays put. At scale 2 and base (100, 50), the point
  // (10, 3) lands on (120, 44), or on (80, 44) facing left.
  Xf xf = Xf::Scale(facing_left ? -scale : scale, -scale).Then(Xf::Translate(base.x, base.y));
  Pen p{l, xf};
  switch (u.kind) {
    case UnitKind::Ship: Ship(p, u, st); break;
    case UnitKind::Plane: Plane(p, u, st); break;
    case UnitKind::Battery: Battery(p, u, st); break;
  }
}

void WriteSideViews(const std::filesystem::path& dir) {
  platform::Bitmap sheet(967, 203, platform::colors::kWhite);
  for (int i = 0; i < 39; ++i) {
    Layer cell(120, 33);
    bool flying = false;
    const UnitLook* unit = nullptr;
    // The first unit with this picture number wins; with none the cell keeps only its background.
    for (const auto& u : AllUnits())
      if (u.Picture() == i && !unit) unit = &u;
    if (unit) flying = unit->kind == UnitKind::Plane;
    FillAll(cell, [flying](double, double y) {
      Colour sky = Mix(Hex(0xB4C8DA), Hex(0xE2E6E6), y / 33);
      if (!flying && y > 26) return Mix(Hex(0x6E94B4), Hex(0x4A7498), (y - 26) / 7);
      return sky;
    });
    if (unit) {
      double len = SideLength(*unit);
      Vec base{(120 - len) / 2, flying ? 17.0 : 27.0};
      DrawSideView(cell, *unit, base, 1.0, GreySide());
      if (!flying)
        for (int x = 0; x < 120; x += 3) cell.Blend(x, 27, Hex(0x9CB8CC), 0.5);
    }
    // Cells run down the columns: 24 pictures in 8 columns of 3, then 15 in 5 columns from row
    // 102. Picture 25 lands at (0, 136).
    int x = i < 24 ? (i / 3) * 121 : ((i - 24) / 3) * 121;
    int y = i < 24 ? (i % 3) * 34 : 102 + ((i - 24) % 3) * 34;
    PutLayer(sheet, x, y, cell, false);
  }
  platform::SaveBmp(sheet, dir / "VELIKA.BMP");
}

}  // namespace art
