// A whole map file drawn cell by cell with the game's own cell drawing and the generated
// sheets: art_real_map <game folder> <map number> <region> <out.png|.bmp> [strategic|tactical [units]]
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
#include "view/object_drawing.h"
#include "state/objects.h"
#include "view/sprite_sheets.h"

// Loads a map and its graphics into the game's global tables, may add sample units, then draws
// every cell into one large bitmap. The set-up calls come first because drawing reads what they
// fill. Units are added after the map has loaded, since each records the layer value it covers.
// Too few arguments return 2, a failed map load 1.
int main(int argc, char** argv) {
  if (argc < 5) return 2;
  GameDir = argv[1];
  InitUnitTypes();
  LoadGameBitmaps();
  LoadTerrainTiles(std::atoi(argv[3]));
  CopyMarkerImages();
  CreateViewBuffers();
  StrategicViewShown = argc > 5 && std::string(argv[5]) == "strategic";
  if (!LoadMapFile(static_cast<std::uint16_t>(std::atoi(argv[2])))) return 1;
  // With a sixth argument "units": a few units of both sides in every heading, from (30, 30).
  if (argc > 6) {
    PlayerNation = 1;
    ComputerNation = 4;
    const int types[] = {63, 53, 73, 43, 13, 80, 3, 66, 76, 48, 86, 96};
    // The two sides number their units from separate starts, so their records stay apart in the
    // shared table.
    std::uint16_t next[2] = {60001, 60201};
    for (int i = 0; i < 24; ++i) {
      int side = i % 2, type = types[(i / 2) % 12], h = i % 8;
      int x = 30 + (i % 6) * 3, y = 30 + (i / 6) * 3;
      auto place = [&](std::uint16_t n, int px, int py) {
        ObjectRecord& o = ObjectTable[n];
        o = {};
        o.X = std::uint8_t(px);
        o.Y = std::uint8_t(py);
        o.heading = std::uint8_t(h);
        o.type = std::uint8_t(type);
        o.seen = 1;
        o.alive = 1;
        o.armour = UnitTypeTable[type].armour;
        o.iconRow = UnitTypeTable[type].iconRow + (n % 200 > 100 ? 1 : 0);
        o.classGroup = UnitTypeTable[type].classGroup;
        // Keep the cell's old value before the next line overwrites it with the unit number.
        o.covered = MapObjectLayer[px][py];
        MapObjectLayer[px][py] = n;
      };
      std::uint16_t n = next[side]++;
      place(n, x, y);
      if (IsTwoCellType(type)) {
        const CellPos stern = SternCellOf(h, x, y);
        place(std::uint16_t(n + SternOffset), stern.x, stern.y);
        // Odd headings are diagonal; this runs once both halves are in place.
        if (h % 2) UpdateDiagonalHull(n, 0);
      }
    }
  }
  platform::Bitmap out(MapWidth * 42, MapHeight * 42);
  for (int y = 1; y <= MapHeight; ++y)
    for (int x = 1; x <= MapWidth; ++x) {
      // Values from 60000 up are object numbers, anything lower is drawn as terrain. Map cells
      // count from 1, hence the shift by one in the output position.
      std::uint16_t v = MapObjectLayer[x][y];
      if (v >= 60000) DrawObject(v);
      else DrawCell(v, x, y);
      out.GetCanvas().Draw((x - 1) * 42, (y - 1) * 42, CellBitmap);
    }
  std::string name = argv[4];
  if (name.ends_with(".bmp")) platform::SaveBmp(out, name);
  else platform::SavePng(out, name);
  return 0;
}
