// Writes every sprite sheet and screen picture into the game folder given as the only argument.
#include <cstdio>
#include <exception>
#include <filesystem>

#include "data/art/icons.h"
#include "data/art/side_view.h"
#include "data/art/symbols.h"
#include "data/art/terrain.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_art <game folder>\n");
    return 2;
  }
  try {
    std::filesystem::path game = argv[1];
    art::WriteIconSheets(game / "BMP");
    art::WriteTerrainSheets(game / "BMP");
    art::WriteSymbolSheets(game / "BMP");
    art::WriteSideViews(game / "BMP");
  } catch (const std::exception& e) {
    std::fprintf(stderr, "make_art: %s\n", e.what());
    return 1;
  }
  return 0;
}
