// Vector drawing for the picture generator: polygons filled with anti-aliased coverage into a
// layer with alpha, composed afterwards into sheet cells (hard-edged where white is the mask)
// or onto opaque pictures.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace art {

struct Vec {
  double x = 0, y = 0;
};
inline Vec operator+(Vec a, Vec b) { return {a.x + b.x, a.y + b.y}; }
inline Vec operator-(Vec a, Vec b) { return {a.x - b.x, a.y - b.y}; }
inline Vec operator*(Vec a, double k) { return {a.x * k, a.y * k}; }

// A colour with components 0..255 (fractional while mixing).
struct Colour {
  double r = 0, g = 0, b = 0;
};
Colour Mix(Colour a, Colour b, double t);  // t = 0 gives a
Colour Scale(Colour c, double k);          // brighter (> 1) or darker (< 1)
Colour Hex(uint32_t rgb);

using Path = std::vector<Vec>;

// Affine map: x' = a x + c y + e, y' = b x + d y + f.
struct Xf {
  double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;
  Vec operator()(Vec p) const { return {a * p.x + c * p.y + e, b * p.x + d * p.y + f}; }
  Xf Then(const Xf& o) const;  // this first, then o
  Xf Inverse() const;
  static Xf Translate(double x, double y) { return {1, 0, 0, 1, x, y}; }
  static Xf Scale(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }
  static Xf Rotate(double radians);  // clockwise on screen (y down)
};
Path Apply(const Xf& xf, const Path& p);

// Shapes.
Path Rect(double x0, double y0, double x1, double y1);
Path Ellipse(Vec centre, double rx, double ry, int segments = 0);
Path RoundRect(double x0, double y0, double x1, double y1, double r);
// A thick line from a to b (square ends), as a polygon.
Path Bar(Vec a, Vec b, double width);

// Premultiplied RGBA in 0..1.
class Layer {
 public:
  Layer(int width, int height);
  int Width() const { return w_; }
  int Height() const { return h_; }
  // Puts colour over the pixel with the given opacity (0..1).
  void Blend(int x, int y, Colour c, double opacity);
  // Makes the pixel (inside the layer) exactly c, opaque.
  void Set(int x, int y, Colour c);
  double Alpha(int x, int y) const { return px_[Index(x, y) + 3]; }
  // The colour of a pixel with its alpha undone (black where nothing was drawn).
  Colour ColourAt(int x, int y) const;
  void Clear();
  // Draws another layer over this one at (x, y).
  void Put(const Layer& other, int x, int y);

 private:
  size_t Index(int x, int y) const { return (size_t(y) * w_ + x) * 4; }
  int w_, h_;
  std::vector<float> px_;
};

using Paint = std::function<Colour(double x, double y)>;

// Nonzero-winding fill of one or more closed paths; anti-aliased coverage.
void Fill(Layer& l, const std::vector<Path>& paths, const Paint& paint, double opacity = 1);
void Fill(Layer& l, const Path& path, Colour c, double opacity = 1);
void Fill(Layer& l, const std::vector<Path>& paths, Colour c, double opacity = 1);
// A polyline of the given width with round joints.
void Stroke(Layer& l, const Path& line, double width, Colour c, bool closed = false, double opacity = 1);
// Every pixel of the layer painted (opaque backgrounds).
void FillAll(Layer& l, const Paint& paint);

}  // namespace art

namespace art {
// The w by h part of a layer whose top-left corner is (x, y).
Layer Crop(const Layer& l, int x, int y, int w, int h);
}  // namespace art
