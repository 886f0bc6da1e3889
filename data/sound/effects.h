// The game's sound effects, each built by a recipe of the synthesiser.
#pragma once

#include <string>
#include <vector>

#include "data/sound/synth.h"

namespace effects {

struct Effect {
  std::string file;   // name under EFF/
  synth::Sound sound;
};

// Every effect the game plays, in a fixed order.
std::vector<Effect> AllEffects();

}  // namespace effects
