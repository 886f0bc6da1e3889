// Writes the game's sound effects into the folder given as the only argument.
#include <cstdio>
#include <string>

#include "data/sound/effects.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_sounds <EFF folder>\n");
    return 2;
  }
  for (const auto& e : effects::AllEffects()) {
    std::string path = std::string(argv[1]) + "/" + e.file;
    if (!synth::WriteWav(e.sound, path)) {
      std::fprintf(stderr, "make_sounds: cannot write %s\n", path.c_str());
      return 1;
    }
  }
  return 0;
}
