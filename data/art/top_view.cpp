/*
 * Draws ships, planes and shore batteries from above onto a layer, in the colours of a palette.
 * Shapes are built in local pixels around the middle of the unit, with x running towards the bow
 * or nose and y across, and a transform then places them on the canvas. Parts are painted from the
 * bottom up, so the order of calls decides what stays visible, and most outlines are a larger
 * shape left showing under a smaller one. Ships go through a painter that can fade hull colours to
 * neutral around the middle, while planes and batteries apply the transform directly.
 */
#include "data/art/top_view.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace art {

namespace {

constexpr double Pi = std::numbers::pi;

// Profile of a hull along u, which runs from -1 at the stern to 1 at the bow. Between the two
// tapers the hull keeps its full beam.
struct Hull {
  double bow_start;   // u where the bow taper starts
  double stern_start; // u where the stern taper starts (negative)
  double transom;     // width at the stern end, as a share of the beam
  // Exponent on the cosine of the bow taper: a smaller value holds the width longer and gives a
  // blunter bow, as for merchants (0.55) against submarines (0.9).
  double bow_power;
};

Hull HullOf(const ShipShape& s) {
  switch (s.hull) {
    case HullKind::Submarine: return {0.35, -0.35, 0.0, 0.9};
    case HullKind::Merchant: return {0.55, -0.6, 0.55, 0.55};
    case HullKind::Tanker: return {0.6, -0.65, 0.55, 0.6};
    case HullKind::Boat: return {0.25, -0.5, 0.75, 0.8};
    case HullKind::Carrier: return {0.45, -0.55, 0.6, 0.75};
    // Ships with a group of 0 or more start the bow taper later, at 0.4 instead of 0.3, and so
    // look fuller forward.
    default: return {s.group >= 0 ? 0.4 : 0.3, -0.55, 0.55, 0.75};
  }
}

// Half the hull width at u. Both ends return 0, which closes the outline on the centre line even
// where the transom is wide.
double HalfWidth(const ShipShape& s, const Hull& h, double u) {
  if (u >= 1 || u <= -1) return 0;
  if (u > h.bow_start) {
    double t = (u - h.bow_start) / (1 - h.bow_start);
    // Halfway along a boat's bow taper (u = 0.625, t = 0.5) this gives 0.707 to the power 0.8,
    // about 0.76 of the beam. The clamp matters because rounding can take the cosine just below
    // zero, and pow would then return NaN.
    return s.beam * std::pow(std::max(0.0, std::cos(t * Pi / 2)), h.bow_power);
  }
  if (u < h.stern_start) {
    // The stern start is negative, so 1 + stern_start is the length of the taper. For a carrier at
    // u = -0.775, t is 0.225 / 0.45 = 0.5 and the width is 1 - 0.4 * 0.25 = 0.9 of the beam.
    double t = (h.stern_start - u) / (1 + h.stern_start);
    // A submarine closes to a point aft along a cosine curve, so its transom value plays no part.
    if (s.hull == HullKind::Submarine) return s.beam * std::pow(std::max(0.0, std::cos(t * Pi / 2)), 0.8);
    return s.beam * (1 - (1 - h.transom) * t * t);
  }
  return s.beam;
}

// The hull outline shrunk by `inset` pixels all round.
Path HullPath(const ShipShape& s, double inset) {
  Hull h = HullOf(s);
  double half = s.length / 2 - inset;
  Path right, left;
  const int n = 48;
  for (int i = 0; i <= n; ++i) {
    double u = -1 + 2.0 * i / n;
    double w = HalfWidth(s, h, u) - inset;
    // Near the ends the inset exceeds the width. Without the clamp the two sides would cross and
    // turn the outline inside out.
    if (w < 0) w = 0;
    right.push_back({u * half, w});
  }
  // Walks back from bow to stern with y mirrored, so the joined points form one closed loop.
  for (int i = n; i >= 0; --i) left.push_back({right[i].x, -right[i].y});
  right.insert(right.end(), left.begin(), left.end());
  return right;
}

Path Turn(const Path& p, const Xf& xf) { return Apply(xf, p); }

// Paints a palette role, fading to the neutral colour in the middle diamond.
struct Painter {
  // Held by reference: the transform must outlive the painter.
  const Xf& to_canvas;
  Xf inverse;
  bool fade;
  Painter(const Xf& xf, bool fade) : to_canvas(xf), inverse(xf.Inverse()), fade(fade) {}
  // The fade is worked out in ship coordinates, so it turns with the ship. Where |x| <= |y| the
  // colour is fully neutral, and the side colour is complete once |x| exceeds |y| by 2.5. At (3,
  // 1) the weight is 2 / 2.5 = 0.8.
  Paint Role(Colour side, Colour neutral) const {
    if (!fade) return [side](double, double) { return side; };
    // The returned paint captures its own copy of the inverse, so it does not depend on the
    // painter staying alive.
    Xf inv = inverse;
    return [inv, side, neutral](double x, double y) {
      Vec p = inv({x, y});
      double w = std::clamp((std::abs(p.x) - std::abs(p.y)) / 2.5, 0.0, 1.0);
      return Mix(neutral, side, w);
    };
  }
  // The art:: prefix is needed because the member functions of the same name hide the free ones.
  void Fill(Layer& l, const Path& local, Colour c) const { art::Fill(l, Turn(local, to_canvas), c); }
  void Fill(Layer& l, const Path& local, const Paint& p) const { art::Fill(l, {Turn(local, to_canvas)}, p); }
  void Stroke(Layer& l, const Path& local, double w, Colour c, bool closed = false) const {
    art::Stroke(l, Turn(local, to_canvas), w, c, closed);
  }
};

// Barrels go down first so that the turret disc covers their inner ends. The lighter spot sits a
// quarter radius behind the centre, away from the muzzles.
void Turret(Layer& l, const Painter& p, const Palette& pal, double s, double r, int barrels, bool forward) {
  double dir = forward ? 1 : -1;
  double len = r * 1.9;
  for (int b = 0; b < barrels; ++b) {
    // Spreads the barrels evenly about the centre line. Three barrels with r = 2 get offsets of
    // -0.84, 0 and 0.84; the 0.7 minimum keeps those of tiny turrets apart.
    double n = (b - (barrels - 1) / 2.0) * std::max(0.7, r * 0.42);
    p.Fill(l, Bar({s, n}, {s + dir * len, n}, std::max(0.7, r * 0.3)), pal.gun);
  }
  p.Fill(l, Ellipse({s, 0}, r + 0.6, r + 0.6), pal.outline);
  p.Fill(l, Ellipse({s, 0}, r, r), pal.turret);
  p.Fill(l, Ellipse({s - dir * r * 0.25, 0}, r * 0.45, r * 0.45), Scale(pal.turret, 1.35));
}

// A deck house from s0 aft to s1 forward, w being half its width. The edge reaches 0.6 beyond
// these limits on each side, which callers must allow for when they need a gap.
void Block(Layer& l, const Painter& p, Colour c, Colour edge, double s0, double s1, double w) {
  p.Fill(l, RoundRect(s0 - 0.6, -w - 0.6, s1 + 0.6, w + 0.6, 1.2), edge);
  p.Fill(l, RoundRect(s0, -w, s1, w, 1.0), c);
}

void Funnel(Layer& l, const Painter& p, const Palette& pal, double s, double r) {
  p.Fill(l, Ellipse({s, 0}, r * 1.25 + 0.5, r + 0.5), pal.outline);
  p.Fill(l, Ellipse({s, 0}, r * 1.25, r), pal.super_dark);
  p.Fill(l, Ellipse({s, 0}, r * 0.8, r * 0.6), pal.funnel);
}

// Keeps a part of half size `half` on the ship's middle out of the middle diamond.
double Clear(double s, double half, bool two_cell) {
  if (!two_cell) return s;
  // A part of half size 2.6 gets a limit of 3.8, so a position of -1 moves to -3.8. A position of
  // exactly 0 goes forward.
  double m = half + 1.2;
  if (std::abs(s) >= m) return s;
  return s >= 0 ? m : -m;
}

// Each layer is a smaller copy of the hull over the one before, and the difference in inset is the
// rim that remains: 1.0, 0.9 and 0.7 pixels on larger ships. The first three layers can fade to
// neutral, but the deck keeps its colour. A submarine gets no deck, so its band colour becomes the
// upper surface.
void HullLayers(Layer& l, const Painter& p, const ShipShape& ship, const Palette& pal) {
  const Palette& n = PaletteOf(Side::Neutral);
  // Small ships keep thinner edges, so their deck still shows.
  bool small = ship.group < 0;
  p.Fill(l, HullPath(ship, 0), p.Role(pal.outline, n.outline));
  p.Fill(l, HullPath(ship, small ? 0.9 : 1.0), p.Role(pal.hull, n.hull));
  p.Fill(l, HullPath(ship, small ? 1.5 : 1.9), p.Role(pal.band, n.band));
  if (ship.hull != HullKind::Submarine) p.Fill(l, HullPath(ship, small ? 1.9 : 2.6), pal.deck);
}

void Warship(Layer& l, const Painter& p, const ShipShape& s, const Palette& pal) {
  bool two = s.group >= 0;
  double L2 = s.length / 2;
  HullLayers(l, p, s, pal);
  double r = s.turret;
  // Turrets step from the ends towards the middle, at least 2.1 radii apart so that their discs
  // don't overlap. With a half length of 38 and r = 3 the spacing is 7.6, which puts the fore
  // turrets at about 23.6, 16.0 and 8.4.
  double spacing = std::max(r * 2.1, 0.2 * L2);
  double u_first = two ? 0.62 : 0.56;
  double last_fore = u_first * L2;
  for (int k = 0; k < s.fore; ++k) {
    double at = Clear(u_first * L2 - k * spacing, r + 0.6, two);
    // Remembers the innermost turret, which limits the space for the bridge. With no fore turrets
    // the starting value stands, as if one were there.
    last_fore = at;
    Turret(l, p, pal, at, r, s.barrels, true);
  }
  double aft_at = -u_first * L2;
  for (int k = 0; k < s.aft; ++k) {
    double at = Clear(-u_first * L2 + k * spacing, r + 0.6, two);
    aft_at = at;
    Turret(l, p, pal, at, r, s.barrels, false);
  }
  // Bridge, funnels and the after deck house between the turrets.
  double w = s.beam * (two ? 0.55 : 0.6);
  double front = last_fore - r - 1.2;
  double back = (s.aft > 0 ? aft_at + r + 1.2 : -L2 * 0.55);
  double span = front - back;
  if (two) {
    // The w + 1.4 limit keeps the bridge out of the neutral zone: its outline corner then lies at
    // x = w + 0.8 and y = w + 0.6, where |x| is still larger than |y|. If less than a pixel of
    // length would remain, the house is left out. The after house follows the same rule with the
    // signs turned.
    double b0 = std::max(w + 1.4, front - span * 0.3);
    if (front > b0 + 1) Block(l, p, pal.super, pal.outline, b0, front, w);
    double fr = std::min(s.beam * 0.42, 2.6);
    double a1 = std::min(-(w + 1.4), back + span * 0.3);
    if (a1 > back + 1) Block(l, p, pal.super, pal.outline, back, a1, w * 0.85);
    for (int f = 0; f < s.funnels; ++f) {
      // A single funnel stands aft of the middle; of several, the first stands forward and the
      // rest aft.
      double at = s.funnels == 1 ? -(fr * 1.25 + 1.8) : (f == 0 ? fr * 1.25 + 1.8 : -(fr * 1.25 + 1.8));
      // With three or more fore turrets a single funnel moves up close behind the bridge instead,
      // and Clear may still shift it.
      if (s.funnels == 1 && s.fore > 2) at = b0 - fr * 1.25 - 1.0;
      Funnel(l, p, pal, Clear(at, fr * 1.25, true), fr);
    }
  } else {
    // Small ships have no neutral middle to avoid, so the bridge takes the front 45% of the free
    // span and the funnels follow it aft.
    double b0 = front - span * 0.45;
    Block(l, p, pal.super, pal.outline, b0, front, w);
    double fr = std::min(s.beam * 0.45, 1.8);
    for (int f = 0; f < s.funnels; ++f) Funnel(l, p, pal, b0 - fr - 0.6 - f * (fr * 2.3), fr);
  }
}

void Carrier(Layer& l, const Painter& p, const ShipShape& s, const Palette& pal) {
  const Palette& n = PaletteOf(Side::Neutral);
  double L2 = s.length / 2;
  // Hull below the deck shows only at the bow.
  ShipShape hull = s;
  // The narrower copy keeps the hull hidden beneath the flight deck, which ends 5 pixels short of
  // the bow.
  hull.beam = s.beam * 0.8;
  p.Fill(l, HullPath(hull, 0), p.Role(pal.outline, n.outline));
  p.Fill(l, HullPath(hull, 1.0), p.Role(pal.hull, n.hull));
  auto deck = [&](double inset) {
    double dw = s.beam - inset, front = L2 - 5 - inset, back = -L2 + 1.5 + inset;
    // The taper starts at a fixed 16 pixels forward of the middle, so the half length must be well
    // above 21 for the deck to narrow towards the bow.
    double taper0 = 16, tip = 3.2 - inset * 0.5;
    Path d;
    d.push_back({back, -dw * 0.85});
    d.push_back({taper0, -dw});
    d.push_back({front, -tip});
    d.push_back({front, tip});
    d.push_back({taper0, dw});
    d.push_back({back, dw * 0.85});
    return d;
  };
  p.Fill(l, deck(0), p.Role(pal.outline, n.outline));
  p.Fill(l, deck(0.9), p.Role(pal.band, n.band));
  // The flight deck and its line come from the neutral palette, so they look the same for every
  // side; the band around them carries the side colour.
  p.Fill(l, deck(1.9), n.flight);
  // Centre line, with a gap on the middle.
  for (double a = 1.5; a + 3 < L2 - 9; a += 6) {
    p.Fill(l, Rect(a, -0.45, a + 3, 0.45), n.flight_line);
    if (a + 3 < L2 - 4) p.Fill(l, Rect(-a - 3, -0.45, -a, 0.45), n.flight_line);
  }
  // Island on the starboard edge, aft of the middle.
  double i0 = -9.5 - s.length * 0.2, i1 = -9.5;
  Block(l, p, pal.super, pal.outline, i0, i1, 1.3);
  p.Fill(l, Bar({i0, s.beam - 1.2}, {i1, s.beam - 1.2}, 2.6), pal.outline);
  p.Fill(l, Bar({i0 + 0.6, s.beam - 1.2}, {i1 - 0.6, s.beam - 1.2}, 1.6), pal.super);
  p.Fill(l, Ellipse({(i0 + i1) / 2, s.beam - 1.2}, 0.9, 0.9), pal.funnel);
  // Aircraft ranged aft.
  int planes = s.length >= 78 ? 3 : 2;
  for (int k = 0; k < planes; ++k) {
    double ps = -L2 + 5 + k * 4.2;
    for (double pn : {-2.8, 1.8}) {
      p.Fill(l, Rect(ps - 1.5, pn - 0.45, ps + 1.5, pn + 0.45), pal.plane);
      p.Fill(l, Rect(ps + 0.2, pn - 1.6, ps + 1.1, pn + 1.6), pal.plane);
    }
  }
}

void Submarine(Layer& l, const Painter& p, const ShipShape& s, const Palette& pal) {
  // Works on a copy so that only the hull layers are darkened; the tower and guns below still use
  // the original palette.
  Palette dark = pal;
  dark.hull = Scale(pal.hull, 0.72);
  dark.band = Scale(pal.hull, 0.9);
  HullLayers(l, p, s, dark);
  double L2 = s.length / 2;
  p.Fill(l, Bar({-L2 * 0.7, 0}, {L2 * 0.6, 0}, 0.8), Scale(pal.hull, 0.6));
  Block(l, p, pal.super, pal.outline, -L2 * 0.12, L2 * 0.18, s.beam * 0.5);
  p.Fill(l, Ellipse({L2 * 0.08, 0}, 0.7, 0.7), pal.gun);
  // The gun counts act as switches here: any number above zero draws a single mount.
  if (s.fore > 0) {
    p.Fill(l, Ellipse({L2 * 0.38, 0}, 1.1, 1.1), pal.turret);
    p.Fill(l, Bar({L2 * 0.38, 0}, {L2 * 0.38 + 2.8, 0}, 0.6), pal.gun);
  }
  if (s.aft > 0) p.Fill(l, Ellipse({-L2 * 0.32, 0}, 1.0, 1.0), pal.turret);
}

void Merchant(Layer& l, const Painter& p, const ShipShape& s, const Palette& pal, bool tanker) {
  Palette m = pal;
  // Merchant hulls keep 45% of the side colour and their bands 35%, over dull browns, while the
  // deck colour is fixed by cargo type.
  m.hull = Mix(Hex(0x3A3632), pal.hull, 0.45);
  m.band = Mix(Hex(0x504A44), pal.band, 0.35);
  m.deck = tanker ? Hex(0x8E8A80) : Hex(0xA88A62);
  HullLayers(l, p, s, m);
  double L2 = s.length / 2;
  Colour house = Hex(0xE2DACA), hatch = Hex(0x5E4A36);
  if (tanker) {
    p.Fill(l, Bar({-L2 * 0.45, 0}, {L2 * 0.7, 0}, 1.0), Hex(0x4A4640));
    for (double u : {0.5, 0.2, -0.1}) p.Fill(l, Rect(u * L2 - 1.2, -s.beam * 0.55, u * L2 + 1.2, s.beam * 0.55), Hex(0x6A665E));
    Block(l, p, house, pal.outline, -L2 * 0.78, -L2 * 0.45, s.beam * 0.62);
    Block(l, p, house, pal.outline, L2 * 0.3, L2 * 0.42, s.beam * 0.5);
    p.Fill(l, Ellipse({-L2 * 0.62, 0}, 1.4, 1.2), pal.outline);
    p.Fill(l, Ellipse({-L2 * 0.62, 0}, 1.0, 0.9), pal.super);
  } else {
    // Hatch positions scale with the ship but each hatch is 4.4 pixels long. The forward pair lies
    // 0.26 of the half length apart, so the two merge when that half length falls below about 17.
    for (double u : {0.62, 0.36, -0.55}) {
      p.Fill(l, Rect(u * L2 - 2.2, -s.beam * 0.55, u * L2 + 2.2, s.beam * 0.55), hatch);
      p.Fill(l, Rect(u * L2 - 2.2, -0.3, u * L2 + 2.2, 0.3), Scale(hatch, 1.3));
    }
    Block(l, p, house, pal.outline, -L2 * 0.32, L2 * 0.12, s.beam * 0.66);
    p.Fill(l, Ellipse({-L2 * 0.12, 0}, 1.9, 1.5), pal.outline);
    p.Fill(l, Ellipse({-L2 * 0.12, 0}, 1.5, 1.1), pal.super);
    for (double u : {0.5, -0.42}) p.Fill(l, Ellipse({u * L2, 0}, 0.8, 0.8), pal.outline);
  }
}

void Boat(Layer& l, const Painter& p, const ShipShape& s, const Palette& pal) {
  Palette m = pal;
  m.deck = Mix(pal.deck, pal.hull, 0.3);
  HullLayers(l, p, s, m);
  double L2 = s.length / 2;
  Block(l, p, pal.super, pal.outline, -L2 * 0.05, L2 * 0.3, s.beam * 0.55);
  for (double n : {-1.0, 1.0}) p.Fill(l, Bar({-L2 * 0.65, n * s.beam * 0.55}, {-L2 * 0.15, n * s.beam * 0.55}, 1.1), pal.gun);
  // A boat gets one single-barrelled turret forward, whatever its barrel and turret counts say.
  Turret(l, p, pal, L2 * 0.52, s.turret, 1, true);
}

// Parts of a plane, outlined as one silhouette.
struct PlaneParts {
  std::vector<Path> body, dark, light;
};

// All outlines are stroked before any part is filled. The fills then cover the strokes where parts
// meet, so the line remains only around the joined silhouette. The light parts get no outline.
void DrawParts(Layer& l, const PlaneParts& parts, const Xf& xf, const Palette& pal) {
  for (const auto* group : {&parts.body, &parts.dark})
    for (const Path& q : *group) Stroke(l, Apply(xf, q), 1.7, pal.outline, true);
  for (const Path& q : parts.body) Fill(l, Apply(xf, q), pal.plane);
  for (const Path& q : parts.dark) Fill(l, Apply(xf, q), pal.plane_dark);
  for (const Path& q : parts.light) Fill(l, Apply(xf, q), pal.canopy);
}

// Both wings as one eight-point shape, also used for tailplanes. The chord narrows from root to
// tip, and sweep moves the tip's leading edge aft: a root at 3 with chord 6, tip chord 3.2 and
// sweep 1.2 runs from 3 to -3 at the root and from 1.8 to -1.4 at the tip.
Path Wing(double s_root, double chord_root, double chord_tip, double half_span, double sweep) {
  return {{s_root, -half_span * 0.05}, {s_root - sweep, -half_span}, {s_root - sweep - chord_tip, -half_span},
          {s_root - chord_root, -half_span * 0.05}, {s_root - chord_root, half_span * 0.05},
          {s_root - sweep - chord_tip, half_span}, {s_root - sweep, half_span}, {s_root, half_span * 0.05}};
}

Path Fuselage(double nose, double tail, double width) {
  Path f;
  const int n = 20;
  for (int i = 0; i <= n; ++i) {
    double t = double(i) / n, s = tail + (nose - tail) * t;
    // The half width grows from the tail to its full value at t = 0.8, then shrinks to half at the
    // nose. With width 2 it is about 1.6 at t = 0.4 and 1 at the nose; the 0.35 minimum below
    // keeps the tail from vanishing.
    double w = width * std::pow(std::sin(std::min(1.0, t * 1.25) * Pi / 2), 0.6) * (t > 0.8 ? std::sqrt((1 - t) / 0.2) * 0.5 + 0.5 : 1);
    f.push_back({s, std::max(0.35, w)});
  }
  for (int i = n; i >= 0; --i) f.push_back({f[i].x, -f[i].y});
  return f;
}

}  // namespace

// The ship's middle must map from the local origin, since the fade and the clearance of parts are
// both measured from there.
void DrawShipTop(Layer& l, const ShipShape& ship, const Xf& to_canvas, const Palette& pal, bool fade_middle) {
  Painter p(to_canvas, fade_middle);
  switch (ship.hull) {
    case HullKind::Carrier: Carrier(l, p, ship, pal); break;
    case HullKind::Submarine: Submarine(l, p, ship, pal); break;
    case HullKind::Merchant: Merchant(l, p, ship, pal, false); break;
    case HullKind::Tanker: Merchant(l, p, ship, pal, true); break;
    case HullKind::Boat: Boat(l, p, ship, pal); break;
    default: Warship(l, p, ship, pal); break;
  }
}

void DrawPlaneTop(Layer& l, const PlaneShape& pl, const Xf& xf, const Palette& pal) {
  PlaneParts parts;
  double L2 = pl.length / 2, h = pl.span / 2;
  switch (pl.kind) {
    case PlaneKind::Fighter:
    case PlaneKind::Naval: {
      double w = pl.kind == PlaneKind::Naval ? 2.0 : 1.7;
      parts.body.push_back(Fuselage(L2, -L2, w));
      parts.body.push_back(Wing(L2 * 0.35, 6.0, 3.2, h, 1.2));
      parts.body.push_back(Wing(-L2 * 0.72, 3.0, 1.8, h * 0.38, 0.6));
      parts.light.push_back(Ellipse({L2 * 0.15, 0}, 2.2, 0.9));
      parts.dark.push_back(Rect(L2 - 0.6, -3.2, L2 + 0.4, 3.2));
      if (pl.kind == PlaneKind::Naval) parts.dark.push_back(Rect(-L2 * 0.2, -0.6, L2 * 0.45, 0.6));
      break;
    }
    case PlaneKind::TwinBoom: {
      for (double n : {-4.2, 4.2}) {
        parts.body.push_back(Fuselage(L2 * 0.8, -L2, 1.3));
        // The boom is built on the centre line and then shifted sideways to its place.
        for (auto& v : parts.body.back()) v.y += n;
        parts.dark.push_back(Rect(L2 * 0.8 - 0.4, n - 2.4, L2 * 0.8 + 0.5, n + 2.4));
      }
      parts.body.push_back(Wing(L2 * 0.25, 5.0, 3.0, h, 0.4));
      parts.body.push_back(Fuselage(L2, -L2 * 0.2, 1.8));
      parts.body.push_back(Rect(-L2, -5.5, -L2 + 2.6, 5.5));
      parts.light.push_back(Ellipse({L2 * 0.45, 0}, 2.0, 0.9));
      break;
    }
    case PlaneKind::FlyingBoat: {
      parts.body.push_back(Fuselage(L2, -L2, 2.4));
      parts.body.push_back(Wing(L2 * 0.2, 5.0, 3.2, h, 0.2));
      parts.body.push_back(Wing(-L2 * 0.74, 3.0, 2.0, h * 0.36, 0.5));
      for (double n : {-h * 0.3, h * 0.3}) parts.dark.push_back(Ellipse({L2 * 0.2, n}, 2.8, 1.4));
      for (double n : {-h * 0.88, h * 0.88}) parts.dark.push_back(Ellipse({-0.8, n}, 1.8, 0.8));
      parts.light.push_back(Ellipse({L2 * 0.7, 0}, 1.6, 1.0));
      break;
    }
    case PlaneKind::Bomber:
    case PlaneKind::HeavyBomber:
    case PlaneKind::Strategic: {
      double fw = pl.kind == PlaneKind::Bomber ? 2.2 : 2.5;
      double chord = pl.kind == PlaneKind::Strategic ? 5.0 : 6.5;
      parts.body.push_back(Fuselage(L2, -L2, fw));
      parts.body.push_back(Wing(L2 * 0.28, chord, chord * 0.45, h, pl.kind == PlaneKind::Strategic ? 2.0 : 1.0));
      parts.body.push_back(Wing(-L2 * 0.74, 3.4, 2.0, h * 0.36, 0.6));
      // Distances are shares of the half span: one pair of engines at 0.3, or two pairs at 0.24
      // and 0.5 for any engine count other than 2.
      std::vector<double> at = pl.engines == 2 ? std::vector<double>{0.3} : std::vector<double>{0.24, 0.5};
      for (double e : at)
        for (double sgn : {-1.0, 1.0}) parts.dark.push_back(Ellipse({L2 * 0.28 + 1.0 - e * 2.0, sgn * h * e}, 3.0, 1.2));
      parts.light.push_back(Ellipse({L2 * 0.72, 0}, 1.8, 1.0));
      break;
    }
  }
  DrawParts(l, parts, xf, pal);
}

// Painted from the outer ring inwards, with the turret last so that it covers the barrel roots.
void DrawBatteryTop(Layer& l, const BatteryShape& b, const Xf& xf, const Palette& pal) {
  Colour concrete = Hex(0x9A988C), sand = Hex(0xB8A878);
  Fill(l, Apply(xf, Ellipse({0, 0}, b.ring + 1, b.ring + 1)), pal.outline);
  Fill(l, Apply(xf, Ellipse({0, 0}, b.ring, b.ring)), sand);
  for (int k = 0; k < 12; ++k) {
    double t = 2 * Pi * k / 12;
    Fill(l, Apply(xf, Ellipse({b.ring * 0.8 * std::cos(t), b.ring * 0.8 * std::sin(t)}, 1.3, 1.3)), Scale(sand, 0.8));
  }
  Fill(l, Apply(xf, Ellipse({0, 0}, b.ring * 0.62 + 0.6, b.ring * 0.62 + 0.6)), pal.outline);
  Fill(l, Apply(xf, Ellipse({0, 0}, b.ring * 0.62, b.ring * 0.62)), concrete);
  // The turret grows with its barrels, so they fit under it: two barrels give a radius of 3.0 and
  // offsets of -0.65 and 0.65.
  double r = 1.6 + b.barrels * 0.7;
  for (int k = 0; k < b.barrels; ++k) {
    double n = (k - (b.barrels - 1) / 2.0) * 1.3;
    Fill(l, Apply(xf, Bar({0, n}, {b.ring + 3.5, n}, 1.0)), pal.gun);
  }
  Fill(l, Apply(xf, Ellipse({0, 0}, r + 0.6, r + 0.6)), pal.outline);
  Fill(l, Apply(xf, Ellipse({0, 0}, r, r)), pal.turret);
}

}  // namespace art
