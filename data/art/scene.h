// Painted sea scenes for the screen pictures: sky, sea, coasts, ships, aircraft, fire and
// smoke, with a toned, grainy finish for a period look.
#pragma once

#include <cstdint>
#include <vector>

#include "data/art/raster.h"
#include "platform/bitmap.h"

namespace art {

struct SceneShip {
  int type;
  double x, y;      // stern on the waterline (or an aircraft's tail), in picture pixels
  double scale;
  bool left = false;  // facing left
  bool firing = false;
  bool burning = false;
  double sinking = 0; // degrees of list for a ship going down
};

struct Scene {
  int width = 800, height = 600;
  double horizon = 0.55;  // share of the height
  Colour zenith = Hex(0x3A5A86), sky = Hex(0x8CA8C4), haze = Hex(0xD8D4C4);
  Colour sea_far = Hex(0x5A7890), sea_near = Hex(0x1E3448);
  Vec sun{600, 200};
  double sun_radius = 0;  // 0: no sun disc
  Colour sun_colour = Hex(0xFFE8B0);
  double glow = 0.35;
  int clouds = 6;
  double cloud_light = 0.75;
  uint32_t seed = 1;
  std::vector<SceneShip> ships;
  std::vector<double> coast;  // x positions of headlands on the horizon
  double tone = 0.25;         // 0 natural .. 1 sepia
  double vignette = 0.35;
  double grain = 6;
};

// Paints the scene into a new layer of its size.
Layer PaintScene(const Scene& s);
// Fire and smoke, for battle pictures.
void Flames(Layer& l, Vec at, double size, uint32_t seed);
void Smoke(Layer& l, Vec from, double size, Vec drift, uint32_t seed, double opacity = 0.6);
// The finish: tone, vignette and grain, into a bitmap.
platform::Bitmap Finish(const Layer& l, const Scene& s);

}  // namespace art
