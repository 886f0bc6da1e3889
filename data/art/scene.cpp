/*
 * Paints a sea picture back to front into one layer, then turns it into a toned bitmap. PaintScene
 * covers the layer with sky and sea and adds sun, clouds, headlands, waves and units, each blended
 * over what is there, so the order of the steps is the order of depth. Clouds, headlands and waves
 * share one run of dice seeded by the scene, so one more draw in an early step changes the later
 * ones. Smoke and Flames start their own dice. Finish comes last and leaves the layer as it was.
 */
#include "data/art/scene.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "data/art/dice.h"
#include "data/art/palette.h"
#include "data/art/side_view.h"
#include "data/art/sheet.h"
#include "data/art/units.h"

namespace art {

namespace {

constexpr double Pi = std::numbers::pi;


// Unsigned arithmetic wraps, and the result depends on position and seed alone, so the grain
// repeats in whatever order pixels are visited. Both 0 and 1 can occur.
double Hash(int x, int y, uint32_t seed) {
  uint32_t h = uint32_t(x) * 374761393u + uint32_t(y) * 668265263u + seed * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return ((h ^ (h >> 16)) & 0xFFFF) / 65535.0;
}

void Cloud(Layer& l, Vec c, double w, double h, Colour light, Colour shade, Dice& d) {
  int puffs = 7 + int(d() * 6);
  for (int i = 0; i < puffs; ++i) {
    Vec p{c.x + d.In(-0.5, 0.5) * w, c.y + d.In(-0.3, 0.3) * h};
    double r = d.In(0.2, 0.4) * w * 0.5;
    // Soft edges: the puff twice, smaller and brighter towards its middle.
    Fill(l, Ellipse(p + Vec{0, r * 0.3}, r, r * 0.45, 24), shade, 0.16);
    // The first pass is full size at 0.18, the second 0.7 of it at 0.24; where both overlap the
    // light covers 1 - 0.82 * 0.76, about 0.38.
    for (int k = 0; k < 2; ++k) {
      double f = 1 - 0.3 * k;
      Fill(l, Ellipse(p, r * f, r * 0.5 * f, 24), light, 0.18 + 0.06 * k);
    }
  }
}

}  // namespace

void Smoke(Layer& l, Vec from, double size, Vec drift, uint32_t seed, double opacity) {
  Dice d{seed};
  for (int i = 0; i < 14; ++i) {
    // t runs from 0 at the source to 1 at the last puff: the radius grows from 0.35 to 1.25 of
    // size while the opacity falls to 40 percent.
    double t = i / 13.0;
    Vec p = from + drift * (t * size * 4) + Vec{d.In(-1, 1) * size * 0.3, -t * size * 1.2};
    double r = size * (0.35 + t * 0.9);
    Colour c = Mix(Hex(0x2A2624), Hex(0x6A645E), t);
    Fill(l, Ellipse(p, r, r * 0.7), c, opacity * (1 - t * 0.6));
  }
}

void Flames(Layer& l, Vec at, double size, uint32_t seed) {
  Dice d{seed};
  Fill(l, Ellipse(at, size * 2.2, size * 1.4), Hex(0xF08A30), 0.25);
  for (int i = 0; i < 7; ++i) {
    Vec p = at + Vec{d.In(-0.8, 0.8) * size, d.In(-0.6, 0.1) * size};
    double r = size * d.In(0.3, 0.6);
    Fill(l, Path{{p.x - r, p.y + r * 0.3}, {p.x + d.In(-0.4, 0.4) * r, p.y - r * 2.2}, {p.x + r, p.y + r * 0.3}}, Hex(0xE0481E), 0.9);
    Fill(l, Path{{p.x - r * 0.5, p.y + r * 0.2}, {p.x, p.y - r * 1.3}, {p.x + r * 0.5, p.y + r * 0.2}}, Hex(0xFCD060), 0.9);
  }
}

Layer PaintScene(const Scene& s) {
  Layer l(s.width, s.height);
  const double hy = s.height * s.horizon;
  Colour sky_sun = Mix(s.haze, s.sun_colour, 0.6);
  FillAll(l, [&](double x, double y) {
    if (y < hy) {
      double t = y / hy;
      // Two gradients meet in the sky colour 60 percent of the way down; with the horizon at row
      // 330, row 99 gives t = 0.3, halfway from zenith to sky.
      Colour c = t < 0.6 ? Mix(s.zenith, s.sky, t / 0.6) : Mix(s.sky, s.haze, (t - 0.6) / 0.4);
      double dx = (x - s.sun.x) / s.width, dy = (y - s.sun.y) / s.height;
      double g = std::exp(-(dx * dx + dy * dy) * 18) * s.glow;
      return Mix(c, sky_sun, std::min(1.0, g));
    }
    double t = (y - hy) / (s.height - hy);
    Colour c = Mix(s.sea_far, s.sea_near, std::pow(t, 0.7));
    double dx = (x - s.sun.x) / s.width;
    // The reflection widens toward the viewer because the divisor grows from 0.3 at the horizon to
    // 1.3 at the bottom edge, while its strength drops to 40 percent.
    double path = std::exp(-dx * dx * 60 / (0.3 + t)) * s.glow * (1 - t * 0.6);
    return Mix(c, Mix(s.haze, s.sun_colour, 0.5), std::min(0.8, path));
  });
  Dice d{s.seed};
  if (s.sun_radius > 0) {
    Fill(l, Ellipse(s.sun, s.sun_radius * 1.6, s.sun_radius * 1.6), s.sun_colour, 0.25);
    Fill(l, Ellipse(s.sun, s.sun_radius, s.sun_radius), s.sun_colour, 0.95);
  }
  for (int i = 0; i < s.clouds; ++i) {
    Vec c{d.In(-0.1, 1.1) * s.width, d.In(0.08, 0.85) * hy};
    double w = d.In(0.15, 0.35) * s.width;
    Cloud(l, c, w, w * 0.25, Mix(s.haze, Hex(OpaqueWhite), s.cloud_light * 0.5), Mix(s.sky, s.zenith, 0.4), d);
  }
  // Headlands on the horizon.
  for (double cx : s.coast) {
    double w = d.In(0.12, 0.3) * s.width, h = d.In(0.02, 0.05) * s.height;
    Path hill{{cx - w / 2, hy + 1}};
    for (int k = 0; k <= 12; ++k) {
      double t = k / 12.0;
      hill.push_back({cx - w / 2 + w * t, hy - h * std::sin(Pi * t) * (0.7 + 0.3 * d())});
    }
    hill.push_back({cx + w / 2, hy + 1});
    Fill(l, hill, Mix(s.sea_far, s.zenith, 0.5), 0.85);
  }
  // Waves: short strokes, denser and larger toward the viewer.
  int waves = s.width * s.height / 900;
  for (int i = 0; i < waves; ++i) {
    // The power pulls strokes toward the horizon: a draw of 0.5 becomes t = 0.33. Length and
    // thickness grow with t, from 4 by 0.6 at the horizon to at most 52 by 2.8.
    double t = std::pow(d(), 1.6), y = hy + 2 + t * (s.height - hy);
    double x = d() * s.width, len = 4 + t * 40 * d.In(0.5, 1.2), th = 0.6 + t * 2.2;
    bool light = d() < 0.5;
    Colour c = light ? Mix(s.sea_far, s.haze, 0.45) : Scale(s.sea_near, 0.75);
    Fill(l, Ellipse({x, y}, len / 2, th / 2, 10), c, 0.35 + 0.3 * t);
  }
  // Ships and aircraft, the far ones first.
  std::vector<SceneShip> ships = s.ships;
  // A smaller y lies higher in the picture and counts as farther. Units with equal y come out in
  // no promised order.
  std::sort(ships.begin(), ships.end(), [](const SceneShip& a, const SceneShip& b) { return a.y < b.y; });
  for (const SceneShip& sh : ships) {
    const UnitLook& u = UnitOfType(sh.type);
    bool plane = u.kind == UnitKind::Plane;
    double depth = std::clamp((sh.y - hy) / (s.height - hy), 0.0, 1.0);
    Colour body = plane ? Mix(Hex(0x26282C), s.sky, 0.2) : Mix(s.haze, Hex(0x1C1E22), std::min(1.0, 0.62 + 0.5 * depth));
    double len = SideLength(u) * sh.scale;
    double dir = sh.left ? -1 : 1;
    // x is the left end of the unit whichever way it faces; bx its stern.
    const double bx = sh.left ? sh.x + len : sh.x;
    if (sh.burning || sh.firing) {
      double fx = bx + dir * len * 0.45;
      Smoke(l, {fx, sh.y - sh.scale * 10}, sh.scale * 5, {-dir * 0.6, -0.2}, s.seed + uint32_t(bx));
    }
    if (sh.sinking == 0) {
      DrawSideView(l, u, {bx, sh.y}, sh.scale, Silhouette(body), sh.left);
    } else {
      // Drawn apart, then turned about its middle as it lists.
      Layer ship(s.width, s.height);
      DrawSideView(ship, u, {bx, sh.y}, sh.scale, Silhouette(body), sh.left);
      Vec mid{bx + dir * len / 2, sh.y};
      // The waterline's middle goes to the origin, turns there and comes back lower by 5 percent
      // of the length. Positive degrees turn clockwise on screen, so a unit facing right dips its
      // bow and one facing left its stern.
      Xf rot = Xf::Translate(-mid.x, -mid.y).Then(Xf::Rotate(sh.sinking * Pi / 180)).Then(Xf::Translate(mid.x, mid.y + len * 0.05));
      Xf inv = rot.Inverse();
      int x0 = std::max(0, int(mid.x - len)), x1 = std::min(s.width, int(mid.x + len));
      int y0 = std::max(0, int(sh.y - len)), y1 = std::min(s.height, int(sh.y + 2));
      // Looking up the source of each target pixel leaves no holes in the turned hull. Rows stop 2
      // pixels below the waterline, so whatever turns lower is hidden by the sea.
      for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
          Vec p = inv({x + 0.5, y + 0.5});
          int px = int(p.x), py = int(p.y);
          if (px < 0 || py < 0 || px >= s.width || py >= s.height) continue;
          double a = ship.Alpha(px, py);
          if (a > 0) l.Blend(x, y, ship.ColourAt(px, py), a);
        }
    }
    if (!plane) {
      // Bow wave and wake.
      double bow = bx + dir * len;
      Fill(l, Ellipse({bow, sh.y + 0.5}, sh.scale * 4, sh.scale * 0.8), Mix(s.haze, Hex(OpaqueWhite), 0.5), 0.6);
      Fill(l, Ellipse({bx - dir * sh.scale * 6, sh.y + 0.5}, sh.scale * 10, sh.scale * 0.7), Mix(s.haze, s.sea_far, 0.3), 0.5);
    }
    if (sh.firing) {
      Vec muzzle{bx + dir * len * 0.85, sh.y - sh.scale * 6};
      Fill(l, Ellipse(muzzle + Vec{dir * sh.scale * 6, 0}, sh.scale * 7, sh.scale * 3.5), Hex(0xFCD070), 0.7);
      Fill(l, Ellipse(muzzle + Vec{dir * sh.scale * 5, 0}, sh.scale * 3.5, sh.scale * 1.8), Hex(0xFFF4D0), 0.9);
      Smoke(l, muzzle + Vec{dir * sh.scale * 12, 0}, sh.scale * 3, {dir * 0.8, -0.1}, s.seed + 7, 0.45);
    }
    if (sh.burning) Flames(l, {bx + dir * len * 0.5, sh.y - sh.scale * 4}, sh.scale * 4, s.seed + uint32_t(sh.y));
  }
  return l;
}

platform::Bitmap Finish(const Layer& l, const Scene& s) {
  platform::Bitmap out(l.Width(), l.Height());
  const Colour sepia = Hex(0x70583C);
  for (int y = 0; y < l.Height(); ++y)
    for (int x = 0; x < l.Width(); ++x) {
      Colour c = l.ColourAt(x, y);
      double lum = (0.3 * c.r + 0.59 * c.g + 0.11 * c.b) / 255;
      // Black goes to a quarter of sepia (28, 22, 15), white to (244, 232, 208).
      Colour toned = Mix(Scale(sepia, std::min(1.0, 0.25 + 0.9 * lum)), Scale(Hex(0xF4E8D0), lum), lum);
      c = Mix(c, toned, s.tone);
      double dx = (x - l.Width() / 2.0) / l.Width(), dy = (y - l.Height() / 2.0) / l.Height();
      // At a corner the sum is 0.5, which times 2.2 is over 1 and capped, so brightness falls by
      // the whole vignette; at mid-edge the factor is 0.55.
      double v = 1 - s.vignette * std::min(1.0, (dx * dx + dy * dy) * 2.2);
      double g = (Hash(x, y, s.seed) - 0.5) * s.grain;
      out.SetPixel(x, y, ToColor({c.r * v + g, c.g * v + g, c.b * v + g}));
    }
  return out;
}

}  // namespace art
