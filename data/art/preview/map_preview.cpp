// A sample of map cells composed from the sheets as the game cuts them, to look at how coasts,
// sea and ships join: art_map_preview <game folder> <out.png>
#include <cstdio>
#include <string>

#include "data/common/coast_pieces.h"
#include "platform/canvas.h"
#include "platform/image_files.h"
#include "state/game_state.h"
#include "state/objects.h"
#include "state/unit_types.h"
#include "view/sprite_sheets.h"

int main(int argc, char** argv) {
  if (argc < 3) return 2;
  GameDir = argv[1];
  InitUnitTypes();
  LoadGameBitmaps();
  const int W = 16, H = 12;
  platform::Bitmap map(W * 42, H * 42);
  platform::Canvas& c = map.GetCanvas();
  // Land on a corner grid: an island in the left half.
  bool land[W + 1][H + 1] = {};
  for (int x = 0; x <= W; ++x)
    for (int y = 0; y <= H; ++y) {
      double dx = (x - 4.0) / 3.2, dy = (y - 6.0) / 4.5;
      land[x][y] = dx * dx + dy * dy < 1.0 + 0.3 * ((x * 7 + y * 3) % 3 == 0);
    }
  land[3][2] = false;
  land[9][10] = true;
  for (int x = 0; x < W; ++x)
    for (int y = 0; y < H; ++y) {
      MarkerList.Draw(c, x * 42, y * 42, 11 + 3 * ((y + 3) % 3) + ((x + 3) % 3));
      int k = (land[x][y] ? coast::TopLeft : 0) | (land[x + 1][y] ? coast::TopRight : 0) |
              (land[x + 1][y + 1] ? coast::BottomRight : 0) | (land[x][y + 1] ? coast::BottomLeft : 0);
      if (k == 15) LandList.Draw(c, x * 42, y * 42, (x + y) % 5);
      else if (k) LandList.Draw(c, x * 42, y * 42, 5 + coast::PieceFor(k, (x * 3 + y) % 3));
    }
  LandList.Draw(c, 8 * 42, 1 * 42, 5 + 42);
  // Ships: a cruiser, a battleship and a carrier in every heading, player and computer.
  struct Ship { int type, bx, by, h; bool pc; };
  const Ship ships[] = {{53, 10, 1, 0, false}, {63, 14, 2, 1, true}, {73, 12, 5, 3, false}, {76, 14, 8, 5, true},
                        {56, 10, 9, 7, false}, {66, 8, 4, 2, true}, {70, 12, 10, 4, false}, {60, 15, 10, 6, true}};
  for (const Ship& s : ships) {
    const auto& t = UnitTypeTable[s.type];
    const platform::ImageList& list = s.pc ? UnitIconListPC : UnitIconList;
    const auto [sx, sy] = SternCellOf(s.h, s.bx, s.by);
    if (s.h % 2) {
      // Corner pieces in the two cells beside the joint.
      const int cell[8][4] = {{}, {-1, 0, 0, -1}, {}, {0, -1, 1, 0}, {}, {0, 1, 1, 0}, {}, {-1, 0, 0, 1}};
      const int corner[8][2] = {{}, {2, 4}, {}, {3, 1}, {}, {2, 4}, {}, {3, 1}};
      for (int i = 0; i < 2; ++i)
        CornerList.Draw(c, (s.bx + cell[s.h][2 * i]) * 42, (s.by + cell[s.h][2 * i + 1]) * 42, t.classGroup * 4 + corner[s.h][i] - 1);
    }
    list.Draw(c, s.bx * 42, s.by * 42, t.iconRow * 8 + s.h);
    list.Draw(c, sx * 42, sy * 42, (t.iconRow + 1) * 8 + s.h);
  }
  // Single-cell units and symbols.
  UnitIconList.Draw(c, 6 * 42, 0, 4 * 8 + 1);
  UnitIconListPC.Draw(c, 7 * 42, 0, 11 * 8 + 6);
  UnitIconList.Draw(c, 0, 11 * 42, 7 * 8 + 3);
  UnitIconListPC.Draw(c, 42, 11 * 42, 29 * 8 + 0);
  SymbolList.Draw(c, 2 * 42, 11 * 42, 0);
  SmallFlagList.Draw(c, 2 * 42, 11 * 42, 0);
  SymbolList.Draw(c, 3 * 42, 11 * 42, 3);
  SmallFlagList.Draw(c, 3 * 42, 11 * 42, 3);
  SymbolList.Draw(c, 4 * 42, 11 * 42, 10);
  UnitBadgeListPC.Draw(c, 4 * 42 + 15, 11 * 42 + 26, 4);
  UnitIconListPC.Draw(c, 5 * 42, 11 * 42, 25 * 8 + 1);
  // A row of destroyers and fighters with their badges where the game puts them.
  const int ship_badge[8][2] = {{13, 3}, {28, 8}, {28, 30}, {28, 26}, {13, 3}, {28, 8}, {28, 4}, {28, 26}};
  const int plane_badge[8][2] = {{0, 29}, {0, 0}, {0, 29}, {0, 0}, {0, 0}, {14, 29}, {0, 29}, {14, 29}};
  platform::Bitmap strip(8 * 42, 2 * 42);
  platform::Canvas& sc = strip.GetCanvas();
  for (int h = 0; h < 8; ++h) {
    MarkerList.Draw(sc, h * 42, 0, 11 + h % 3);
    MarkerList.Draw(sc, h * 42, 42, 14 + h % 3);
    UnitBadgeList.Draw(sc, h * 42 + ship_badge[h][0], ship_badge[h][1], 10);
    UnitIconList.Draw(sc, h * 42, 0, 4 * 8 + h);
    UnitBadgeListPC.Draw(sc, h * 42 + plane_badge[h][0], 42 + plane_badge[h][1], 20);
    UnitIconListPC.Draw(sc, h * 42, 42, 7 * 8 + h);
  }
  platform::Bitmap big(strip.Width() * 3, strip.Height() * 3);
  for (int y = 0; y < big.Height(); ++y)
    for (int x = 0; x < big.Width(); ++x) big.SetPixel(x, y, strip.Pixel(x / 3, y / 3));
  platform::SavePng(big, std::string(argv[2]) + ".badges.png");
  platform::SavePng(map, argv[2]);
  return 0;
}
