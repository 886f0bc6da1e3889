// A whole map file drawn cell by cell with the game's own cell drawing and the generated
// sheets: art_real_map <game folder> <map number> <region> <out.png> [strategic]
#include <cstdlib>
#include <string>

#include "platform/canvas.h"
#include "platform/image_files.h"
#include "state/game_state.h"
#include "state/map_file.h"
#include "state/map_layers.h"
#include "state/unit_types.h"
#include "view/cell_drawing.h"
#include "view/map_views.h"
#include "view/sprite_sheets.h"

int main(int argc, char** argv) {
  if (argc < 5) return 2;
  GameDir = argv[1];
  InitUnitTypes();
  LoadGameBitmaps();
  LoadTerrainTiles(std::atoi(argv[3]));
  CopyMarkerImages();
  CreateViewBuffers();
  StrategicViewShown = argc > 5;
  if (!LoadMapFile(static_cast<std::uint16_t>(std::atoi(argv[2])))) return 1;
  platform::Bitmap out(MapWidth * 42, MapHeight * 42);
  for (int y = 1; y <= MapHeight; ++y)
    for (int x = 1; x <= MapWidth; ++x) {
      DrawCell(MapObjectLayer[x][y], x, y);
      out.GetCanvas().Draw((x - 1) * 42, (y - 1) * 42, CellBitmap);
    }
  std::string name = argv[4];
  if (name.ends_with(".bmp")) platform::SaveBmp(out, name);
  else platform::SavePng(out, name);
  return 0;
}
