// The maps of the game, by number.
#pragma once
#include <vector>

#include "data/maps/map_builder.h"

namespace maps {
std::vector<MapSpec> MapTable();
}
