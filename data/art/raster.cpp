/*
 * Draws antialiased shapes into a layer of float pixels. The path builders return point lists,
 * Stroke turns a line into such paths, and Fill works out how much of each pixel the paths cover
 * and hands that to Layer::Blend as opacity. Pixels hold colour already multiplied by opacity, so
 * ColourAt divides it out again before Put or Crop blend the pixel elsewhere.
 */
#include "data/art/raster.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace art {

namespace {
constexpr int SubRows = 4;
constexpr double Pi = std::numbers::pi;
}  // namespace

Colour Mix(Colour a, Colour b, double t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}
// Up to 1 the factor darkens towards black; above 1 it moves towards white, reached at 2. A
// channel of 100 becomes 50 at 0.5 and 177.5 at 1.5.
Colour Scale(Colour c, double k) {
  auto f = [k](double v) { return k <= 1 ? v * k : v + (255 - v) * (k - 1); };
  return {f(c.r), f(c.g), f(c.b)};
}
Colour Hex(uint32_t rgb) { return {double(rgb >> 16 & 255), double(rgb >> 8 & 255), double(rgb & 255)}; }

// The result applies this transform first and o second; swapping them generally gives a different
// result.
Xf Xf::Then(const Xf& o) const {
  return {o.a * a + o.c * b, o.b * a + o.d * b, o.a * c + o.c * d, o.b * c + o.d * d,
          o.a * e + o.c * f + o.e, o.b * e + o.d * f + o.f};
}
// The determinant must not be zero. The new shift is the old one negated and passed through the
// inverted matrix.
Xf Xf::Inverse() const {
  double det = a * d - b * c;
  Xf r{d / det, -b / det, -c / det, a / det, 0, 0};
  r.e = -(r.a * e + r.c * f);
  r.f = -(r.b * e + r.d * f);
  return r;
}
Xf Xf::Rotate(double t) { return {std::cos(t), std::sin(t), -std::sin(t), std::cos(t), 0, 0}; }

Path Apply(const Xf& xf, const Path& p) {
  Path out;
  out.reserve(p.size());
  for (Vec v : p) out.push_back(xf(v));
  return out;
}

Path Rect(double x0, double y0, double x1, double y1) { return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}; }

Path Ellipse(Vec c, double rx, double ry, int n) {
  // Larger ellipses get more points: a radius of 10 gives 25.
  if (n <= 0) n = std::clamp(int(std::max(rx, ry) * 2.5), 12, 96);
  Path p;
  for (int i = 0; i < n; ++i) {
    double t = 2 * Pi * i / n;
    p.push_back({c.x + rx * std::cos(t), c.y + ry * std::sin(t)});
  }
  return p;
}

Path RoundRect(double x0, double y0, double x1, double y1, double r) {
  // Capping the radius at half the shorter side keeps the corner arcs from overlapping.
  r = std::min({r, (x1 - x0) / 2, (y1 - y0) / 2});
  Path p;
  const Vec centres[4] = {{x1 - r, y0 + r}, {x1 - r, y1 - r}, {x0 + r, y1 - r}, {x0 + r, y0 + r}};
  for (int k = 0; k < 4; ++k)
    for (int i = 0; i <= 4; ++i) {
      double t = -Pi / 2 + (k + i / 4.0) * Pi / 2;
      p.push_back({centres[k].x + r * std::cos(t), centres[k].y + r * std::sin(t)});
    }
  return p;
}

Path Bar(Vec a, Vec b, double width) {
  Vec d = b - a;
  double len = std::hypot(d.x, d.y);
  // Two equal points give no direction to widen, so the path is empty and Stroke leaves it out.
  if (len == 0) return {};
  Vec n{-d.y / len * width / 2, d.x / len * width / 2};
  return {a + n, b + n, b - n, a - n};
}

Layer::Layer(int w, int h) : w_(w), h_(h), px_(size_t(w) * h * 4, 0.f) {}

// Points outside the layer are ignored, so shapes may run over its edges. At opacity 0.5 on a
// clear pixel, a red of 200 is stored as about 0.39 with alpha 0.5.
void Layer::Blend(int x, int y, Colour c, double op) {
  if (x < 0 || y < 0 || x >= w_ || y >= h_ || op <= 0) return;
  op = std::min(op, 1.0);
  float* p = &px_[Index(x, y)];
  float k = float(1 - op);
  p[0] = float(p[0] * k + op * c.r / 255);
  p[1] = float(p[1] * k + op * c.g / 255);
  p[2] = float(p[2] * k + op * c.b / 255);
  p[3] = float(p[3] * k + op);
}

// Replaces the pixel with an opaque one; x and y must lie inside the layer.
void Layer::Set(int x, int y, Colour c) {
  float* p = &px_[Index(x, y)];
  p[0] = float(c.r / 255);
  p[1] = float(c.g / 255);
  p[2] = float(c.b / 255);
  p[3] = 1;
}

Colour Layer::ColourAt(int x, int y) const {
  const float* p = &px_[Index(x, y)];
  if (p[3] <= 0) return {};
  return {255.0 * p[0] / p[3], 255.0 * p[1] / p[3], 255.0 * p[2] / p[3]};
}

void Layer::Clear() { std::fill(px_.begin(), px_.end(), 0.f); }

void Layer::Put(const Layer& o, int ox, int oy) {
  for (int y = 0; y < o.h_; ++y)
    for (int x = 0; x < o.w_; ++x) {
      double a = o.Alpha(x, y);
      if (a > 0) Blend(x + ox, y + oy, o.ColourAt(x, y), a);
    }
}

// Each pixel row is sampled on four lines. Coverage along a line is exact, while vertically it
// comes in quarters. Winding is nonzero, so a path inside another cuts a hole only if it runs the
// opposite way.
void Fill(Layer& l, const std::vector<Path>& paths, const Paint& paint, double opacity) {
  struct Edge {
    double x0, y0, x1, y1;
    int dir;
  };
  std::vector<Edge> edges;
  double ymin = 1e9, ymax = -1e9;
  for (const Path& p : paths)
    for (size_t i = 0; i < p.size(); ++i) {
      Vec a = p[i], b = p[(i + 1) % p.size()];
      // Horizontal edges add no crossings; the others are stored top to bottom with their original
      // direction kept in dir.
      if (a.y == b.y) continue;
      int dir = a.y < b.y ? 1 : -1;
      if (dir < 0) std::swap(a, b);
      edges.push_back({a.x, a.y, b.x, b.y, dir});
      ymin = std::min(ymin, a.y);
      ymax = std::max(ymax, b.y);
    }
  if (edges.empty()) return;
  int y0 = std::max(0, int(std::floor(ymin))), y1 = std::min(l.Height() - 1, int(std::ceil(ymax)));
  std::vector<double> cover(l.Width() + 2);
  std::vector<std::pair<double, int>> xs;
  for (int y = y0; y <= y1; ++y) {
    std::fill(cover.begin(), cover.end(), 0.0);
    int left = l.Width(), right = -1;
    for (int s = 0; s < SubRows; ++s) {
      double sy = y + (s + 0.5) / SubRows;
      xs.clear();
      for (const Edge& e : edges)
        if (sy >= e.y0 && sy < e.y1) xs.push_back({e.x0 + (sy - e.y0) * (e.x1 - e.x0) / (e.y1 - e.y0), e.dir});
      std::sort(xs.begin(), xs.end());
      int wind = 0;
      for (size_t i = 0; i + 1 < xs.size(); ++i) {
        wind += xs[i].second;
        if (wind == 0) continue;
        double a = std::max(0.0, xs[i].first), b = std::min(double(l.Width()), xs[i + 1].first);
        if (b <= a) continue;
        int ia = int(a), ib = int(b);
        left = std::min(left, ia);
        right = std::max(right, std::min(ib, l.Width() - 1));
        if (ia == ib) {
          cover[ia] += (b - a) / SubRows;
          continue;
        }
        // A span from 2.25 to 4.5 adds 0.75, 1 and 0.5 of a quarter to pixels 2, 3 and 4.
        cover[ia] += (ia + 1 - a) / SubRows;
        for (int x = ia + 1; x < ib; ++x) cover[x] += 1.0 / SubRows;
        if (ib < l.Width()) cover[ib] += (b - ib) / SubRows;
      }
    }
    for (int x = left; x <= right; ++x)
      if (cover[x] > 0.001) l.Blend(x, y, paint(x + 0.5, y + 0.5), std::min(1.0, cover[x]) * opacity);
  }
}

void Fill(Layer& l, const Path& path, Colour c, double opacity) {
  Fill(l, std::vector<Path>{path}, [c](double, double) { return c; }, opacity);
}
void Fill(Layer& l, const std::vector<Path>& paths, Colour c, double opacity) {
  Fill(l, paths, [c](double, double) { return c; }, opacity);
}

void Stroke(Layer& l, const Path& line, double width, Colour c, bool closed, double opacity) {
  std::vector<Path> parts;
  size_t n = line.size();
  // A closed line gets one more bar, from the last point back to the first.
  for (size_t i = 0; i + 1 < n + (closed ? 1 : 0); ++i) {
    Path bar = Bar(line[i], line[(i + 1) % n], width);
    if (!bar.empty()) parts.push_back(bar);
  }
  // Discs fill the notches between bars at the joints; the ends of an open line stay square.
  if (width > 1.5)
    for (size_t i = closed ? 0 : 1; i < (closed ? n : n - 1); ++i) parts.push_back(Ellipse(line[i], width / 2, width / 2, 12));
  // One fill of all parts: nonzero winding needs them all wound the same way.
  for (Path& p : parts) {
    // The sign of this doubled area tells which way the part is wound.
    double area = 0;
    for (size_t i = 0; i < p.size(); ++i) {
      Vec a = p[i], b = p[(i + 1) % p.size()];
      area += a.x * b.y - b.x * a.y;
    }
    if (area < 0) std::reverse(p.begin(), p.end());
  }
  // Filling once also keeps overlapping parts from blending twice when opacity is below 1.
  Fill(l, parts, c, opacity);
}

void FillAll(Layer& l, const Paint& paint) {
  for (int y = 0; y < l.Height(); ++y)
    for (int x = 0; x < l.Width(); ++x) l.Set(x, y, paint(x + 0.5, y + 0.5));
}

}  // namespace art

namespace art {
Layer Crop(const Layer& l, int x0, int y0, int w, int h) {
  Layer out(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      int sx = x0 + x, sy = y0 + y;
      // Pixels beyond the source stay clear, so the crop may start at negative positions or reach
      // past the edge.
      if (sx < 0 || sy < 0 || sx >= l.Width() || sy >= l.Height()) continue;
      double a = l.Alpha(sx, sy);
      if (a > 0) out.Blend(x, y, l.ColourAt(sx, sy), a);
    }
  return out;
}
}  // namespace art
