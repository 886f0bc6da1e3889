// Units seen from above, as the map icons show them. Local coordinates: s along the unit
// (bow or nose at +s), n across it (+n to starboard), centred on the unit's middle.
#pragma once

#include "data/art/palette.h"
#include "data/art/raster.h"
#include "data/art/units.h"

namespace art {

// fade_middle: the hull within the diamond |s| < |n| keeps the neutral colours, so the middle
// of a diagonal two-cell ship, which spills into its neighbours' corners, looks the same for
// both sides.
void DrawShipTop(Layer& l, const ShipShape& ship, const Xf& to_canvas, const Palette& pal, bool fade_middle);
void DrawPlaneTop(Layer& l, const PlaneShape& plane, const Xf& to_canvas, const Palette& pal);
void DrawBatteryTop(Layer& l, const BatteryShape& battery, const Xf& to_canvas, const Palette& pal);

}  // namespace art
