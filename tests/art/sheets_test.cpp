// The sprite sheets in the built game folder, cut by the game's own loader: sizes, counts,
// transparency, and the joins that the map relies on (coasts, sea, two-cell ships, badges).
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "data/art/units.h"
#include "data/common/coast_pieces.h"
#include "platform/canvas.h"
#include "platform/image_files.h"
#include "state/game_state.h"
#include "state/unit_types.h"
#include "view/object_drawing.h"
#include "view/sprite_sheets.h"

namespace {

using platform::Bitmap;
using platform::Color;
// The transparent colour of the sheets. The helpers below compare with exactly this value, so a
// nearly white pixel counts as drawn.
constexpr Color kWhite = platform::colors::kWhite;

class Sheets : public ::testing::Test {
 protected:
  // The test framework runs this once before the first test of the suite, so the tests share the
  // global lists it fills. GameDir is set before anything is loaded, and the type table is filled
  // here because several tests take icon rows and class codes from it.
  static void SetUpTestSuite() {
    GameDir = BROADSIDE_GAME_DIR;
    InitUnitTypes();
    LoadGameBitmaps();
  }
  // A missing image is recorded as a failure, and the caller still gets a valid 42 by 42 bitmap,
  // so the test runs on instead of following a null pointer. The substitute is static because it
  // is returned by reference.
  static const Bitmap& Image(const platform::ImageList& list, int i) {
    const Bitmap* b = list.Image(i);
    EXPECT_NE(b, nullptr) << "image " << i;
    static const Bitmap empty(42, 42);
    return b ? *b : empty;
  }
  static bool Opaque(const Bitmap& b, int x, int y) { return b.Pixel(x, y) != kWhite; }
  static bool Empty(const Bitmap& b) {
    for (Color c : b.Pixels())
      if (c != kWhite) return false;
    return true;
  }
};

TEST_F(Sheets, FilesAreAtLeastAsLargeAsTheirCut) {
  struct Size {
    const char* file;
    int w, h;
  };
  // These are lower limits: a sheet may be larger than the part cut from it, but a smaller one
  // would leave cells short. Only 0.BMP has its width checked exactly, after the loop.
  const Size sizes[] = {
      {"0.BMP", 42, 42},          {"MR_POZ.BMP", 859, 42},     {"MR_SIM.BMP", 687, 42},
      {"MR_COSAK.BMP", 171, 171}, {"MR_ZEM.BMP", 214, 429},    {"ZASTAVE.BMP", 211, 33},
      {"MR_OZN.BMP", 44, 164},    {"MR_OZN2.BMP", 44, 164},    {"MR_OZNpc.BMP", 44, 164},
      {"MR_OBJ.BMP", 343, 687},   {"MR_OBJ2.BMP", 343, 730},   {"MR_OBJ3.BMP", 343, 343},
      {"MR_OBJpc.BMP", 343, 687}, {"MR_OBJ2pc.BMP", 343, 730}, {"MR_OBJ3pc.BMP", 343, 343},
      {"MR_SARA.BMP", 128, 42},   {"VELIKA.BMP", 967, 203},    {"MR_BUM.BMP", 214, 128},
      {"MR_MZAS.BMP", 71, 12},    {"MR_STETA.BMP", 71, 17},    {"MR_TEX.BMP", 1444, 730},
      {"BRUSH2.BMP", 7, 7},
  };
  for (const Size& s : sizes) {
    SCOPED_TRACE(s.file);
    Bitmap b = platform::LoadBmp(GamePath(std::string("BMP/") + s.file));
    EXPECT_GE(b.Width(), s.w);
    EXPECT_GE(b.Height(), s.h);
  }
  EXPECT_EQ(platform::LoadBmp(GamePath("BMP/0.BMP")).Width(), 42);
}

TEST_F(Sheets, ListsHoldTheirCountsAndCellSizes) {
  struct Expect {
    const char* name;
    // A reference to the global list, not a copy, so the checks read the lists as the suite's
    // set-up loaded them.
    const platform::ImageList& list;
    int count, w, h;
    bool masked;
  };
  const Expect lists[] = {
      {"markers", MarkerList, 20, 42, 42, true},       {"symbols", SymbolList, 16, 42, 42, true},
      {"corners", CornerList, 16, 42, 42, true},       {"land", LandList, 50, 42, 42, true},
      {"flags", FlagList, 4, 52, 33, false},           {"badges", UnitBadgeList, 45, 14, 10, false},
      {"badges2", UnitBadgeList2, 45, 14, 10, false},  {"badgesPC", UnitBadgeListPC, 45, 14, 10, false},
      {"icons", UnitIconList, 328, 42, 42, true},      {"iconsPC", UnitIconListPC, 328, 42, 42, true},
      {"patterns", PatternList, 3, 42, 42, true},      {"pictures", UnitPictureList, 39, 120, 33, false},
      {"explosions", ExplosionList, 15, 42, 42, true}, {"small flags", SmallFlagList, 4, 17, 12, false},
      {"damage", DamageList, 4, 17, 17, false},
  };
  for (const Expect& e : lists) {
    SCOPED_TRACE(e.name);
    EXPECT_EQ(e.list.Count(), e.count);
    EXPECT_EQ(e.list.Width(), e.w);
    EXPECT_EQ(e.list.Height(), e.h);
    EXPECT_EQ(e.list.Masked(), e.masked);
  }
  EXPECT_EQ(BrushBitmap.Width(), 7);
  // Loading a region must replace the tiles of the one before: the count stays 34 after the second
  // load and does not grow to 68. The loop leaves region 17 in the list, so region 1 has to be
  // loaded again for the label checks.
  for (int region : {1, 17}) {
    LoadTerrainTiles(region);
    EXPECT_EQ(TerrainTileList.Count(), 34);
  }
  // Region 1's first place name is there; its unused label pairs are empty.
  LoadTerrainTiles(1);
  // A label spans two tiles and a short name may fill only one of them, so it is enough that one
  // of the pair has something drawn. The unused pair must be blank in both.
  EXPECT_FALSE(Empty(Image(TerrainTileList, 0)) && Empty(Image(TerrainTileList, 1)));
  EXPECT_TRUE(Empty(Image(TerrainTileList, 16)) && Empty(Image(TerrainTileList, 17)));
}

TEST_F(Sheets, IconWhiteShowsTheCellUnderneathAndFlagWhiteDoesNot) {
  // A pixel that still has this colour after a draw was not painted, which tells a masked draw
  // from a solid one.
  const Color ground = platform::Rgb(0, 255, 0);
  Bitmap cell(42, 42, ground);
  // Image numbers are row * 8 + heading, so this is row 2, heading 0.
  UnitIconList.Draw(cell.GetCanvas(), 0, 0, 2 * 8 + 0);  // battleship bow heading east
  EXPECT_EQ(cell.Pixel(0, 0), ground);
  int drawn = 0;
  for (Color c : cell.Pixels()) drawn += c != ground;
  EXPECT_GT(drawn, 100);

  // The card has exactly the size of a flag, so an unmasked flag drawn at 0,0 covers it to the
  // edges.
  Bitmap card(52, 33, ground);
  for (int n = 0; n < 4; ++n) {
    FlagList.Draw(card.GetCanvas(), 0, 0, n);
    for (Color c : card.Pixels()) ASSERT_NE(c, ground) << "flag " << n;
  }
}

// Icons leave the class badge (and the sonar bar under it) free; the badge is drawn first.
TEST_F(Sheets, IconsLeaveTheBadgeCornerOfEveryHeadingFree) {
  // The x and y of the badge's top-left corner for headings 0 to 7. Aircraft have their own places
  // in the second table.
  const int ship[8][2] = {{13, 3}, {28, 8}, {28, 30}, {28, 26}, {13, 3}, {28, 8}, {28, 4}, {28, 26}};
  const int plane[8][2] = {{0, 29}, {0, 0}, {0, 29}, {0, 0}, {0, 0}, {14, 29}, {0, 29}, {14, 29}};
  for (int type = 2; type <= 99; ++type) {
    const UnitTypeRecord& t = UnitTypeTable[type];
    // An empty class code marks a type code with no unit behind it, so its record has no icon to
    // check.
    if (t.classCode.View().empty()) continue;
    for (int h = 0; h < 8; ++h)
      for (const auto* list : {&UnitIconList, &UnitIconListPC}) {
        const Bitmap& icon = Image(*list, t.iconRow * 8 + h);
        const int* at = type >= 80 && type <= 89 ? plane[h] : ship[h];
        int covered = 0;
        // The block is 14 by 12: the 14 by 10 badge and two rows for the bar under it. The largest
        // starts are x 28 and y 30, so it ends at pixel 41 at most and stays inside the icon.
        for (int y = at[1]; y < at[1] + 12 && y < 42; ++y)
          for (int x = at[0]; x < at[0] + 14; ++x) covered += Opaque(icon, x, y);
        EXPECT_EQ(covered, 0) << "type " << type << " heading " << h;
      }
  }
}

// Ports leave the top-left corner to the owner's small flag; last-seen markers leave the
// place of the badge drawn over them.
TEST_F(Sheets, MapSymbolsLeaveRoomForFlagsAndBadges) {
  // Both ends of the ranges are included: 0,0 to 16,11 is 17 by 12, the size of a small flag, and
  // 15,26 to 28,35 is 14 by 10, the size of a badge.
  auto free = [&](int image, int x0, int y0, int x1, int y1) {
    const Bitmap& b = Image(SymbolList, image);
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x)
        if (Opaque(b, x, y)) return false;
    return true;
  };
  for (int port = 0; port < 4; ++port) {
    EXPECT_TRUE(free(port, 0, 0, 16, 11)) << "port " << port;
    // A blank symbol would pass the check for free room, so the image must also have something
    // drawn. The markers below get the same second check.
    EXPECT_FALSE(Empty(Image(SymbolList, port)));
  }
  for (int marker = 7; marker <= 11; ++marker) {
    EXPECT_TRUE(free(marker, 15, 26, 28, 35)) << "marker " << marker;
    EXPECT_FALSE(Empty(Image(SymbolList, marker)));
  }
  EXPECT_FALSE(Image(SymbolList, 0) == Image(SymbolList, 1)) << "the two sides' major ports look alike";
}

TEST_F(Sheets, EveryUnitHasAnIconInEachHeadingDifferentForTheTwoSides) {
  for (int type = 2; type <= 106; ++type) {
    const UnitTypeRecord& t = UnitTypeTable[type];
    if (t.classCode.View().empty()) continue;
    bool two_cell = type >= 50 && type <= 79;
    // A two-cell ship has its bow in iconRow and its stern in the row after it, so both rows are
    // checked; other types have one row.
    for (int row = t.iconRow; row <= t.iconRow + (two_cell ? 1 : 0); ++row)
      for (int h = 0; h < 8; ++h) {
        SCOPED_TRACE("type " + std::to_string(type) + " row " + std::to_string(row) + " heading " + std::to_string(h));
        const Bitmap& pc = Image(UnitIconListPC, row * 8 + h);
        const Bitmap& own = Image(UnitIconList, row * 8 + h);
        if (type >= 100) {
          // Port artillery: the computer's sheet only, one column per type.
          EXPECT_TRUE(Empty(own));
          // Columns 0 to 2 of the row must hold a picture and columns 3 to 7 must be blank. The
          // comparison of the two sides is then skipped, since the player's sheet has nothing
          // here.
          EXPECT_EQ(Empty(pc), h > 2);
          continue;
        }
        EXPECT_FALSE(Empty(own));
        // One differing pixel is enough to pass; this only rules out the same icon being used for
        // both sides.
        EXPECT_FALSE(own == pc);
      }
  }
}

// A two-cell ship's bow and stern meet across the shared edge; a diagonal one meets at the
// shared corner, where the corner pieces of its class group carry the hull on.
TEST_F(Sheets, TwoCellShipsJoinAcrossTheirCells) {
  for (int type = 50; type <= 79; ++type) {
    const UnitTypeRecord& t = UnitTypeTable[type];
    if (t.classCode.View().empty()) continue;
    SCOPED_TRACE("type " + std::to_string(type));
    for (const auto* list : {&UnitIconList, &UnitIconListPC}) {
      auto bow = [&](int h) -> const Bitmap& { return Image(*list, t.iconRow * 8 + h); };
      auto stern = [&](int h) -> const Bitmap& { return Image(*list, (t.iconRow + 1) * 8 + h); };
      for (int i = 0; i < 42; ++i) {
        // Heading east, the bow lies right of the stern, so the stern's column 41 touches the
        // bow's column 0. The other straight headings follow the same way. Only drawn against
        // transparent is compared, so the colours may differ at the joint.
        EXPECT_EQ(Opaque(stern(0), 41, i), Opaque(bow(0), 0, i)) << "east, row " << i;
        EXPECT_EQ(Opaque(stern(4), 0, i), Opaque(bow(4), 41, i)) << "west, row " << i;
        EXPECT_EQ(Opaque(stern(2), i, 41), Opaque(bow(2), i, 0)) << "south, column " << i;
        EXPECT_EQ(Opaque(stern(6), i, 0), Opaque(bow(6), i, 41)) << "north, column " << i;
      }
      // On heading 1 the bow's cell is below and to the right of the stern's, so the two touch
      // only where the stern's bottom-right pixel meets the bow's top-left one. Headings 3, 5 and
      // 7 turn this joint by a quarter each.
      EXPECT_TRUE(Opaque(bow(1), 0, 0) && Opaque(stern(1), 41, 41));
      EXPECT_TRUE(Opaque(bow(3), 41, 0) && Opaque(stern(3), 0, 41));
      EXPECT_TRUE(Opaque(bow(5), 41, 41) && Opaque(stern(5), 0, 0));
      EXPECT_TRUE(Opaque(bow(7), 0, 41) && Opaque(stern(7), 41, 0));
    }
    // Corner k of the piece touches the joint: 1 top-left .. 4 bottom-left.
    const int corner_pixel[4][2] = {{0, 0}, {41, 0}, {41, 41}, {0, 41}};
    for (int k = 1; k <= 4; ++k) {
      // Each class group has four consecutive pieces. Group 2 with corner 3 gives 2 * 4 + 3 - 1 =
      // 10, and group 3 with corner 4 gives 15, the last of the 16 images.
      const Bitmap& piece = Image(CornerList, t.classGroup * 4 + k - 1);
      EXPECT_TRUE(Opaque(piece, corner_pixel[k - 1][0], corner_pixel[k - 1][1])) << "corner " << k;
      // The opposite corner must stay transparent, so the piece carries the hull over its own
      // joint and does not reach across the cell.
      EXPECT_FALSE(Opaque(piece, 41 - corner_pixel[k - 1][0], 41 - corner_pixel[k - 1][1])) << "corner " << k;
    }
  }
}

// Pieces whose shared edge has the same two corners show land on the same pixels of it.
TEST_F(Sheets, CoastPiecesJoinSeamlessly) {
  struct Piece {
    int image, corners;  // corners as coast::TopLeft...
  };
  std::vector<Piece> pieces;
  // Images 0 to 4 are full land, with all four corner bits set. Coast piece p follows at image p +
  // 5, so the pieces start at image 5.
  for (int b = 0; b < 5; ++b) pieces.push_back({b, 15});
  for (int p = 0; p < coast::PieceCount; ++p) pieces.push_back({p + 5, coast::CornersOf(p)});
  auto has = [](int corners, int bit) { return (corners & bit) != 0; };
  // For a vertical edge, at is the column and i runs down it; for a horizontal one, at is the row
  // and i runs along it.
  auto edge_opaque = [&](const Bitmap& b, bool vertical, int at, int i) {
    return vertical ? Opaque(b, at, i) : Opaque(b, i, at);
  };
  int pairs = 0;
  // Takes ordered pairs, a piece with itself included. A piece therefore stands on both sides of
  // an edge in turn, and repeats of the same piece are tested too.
  for (const Piece& a : pieces)
    for (const Piece& b : pieces) {
      const Bitmap& ia = Image(LandList, a.image);
      const Bitmap& ib = Image(LandList, b.image);
      // a left of b, and a above b.
      for (bool vertical : {true, false}) {
        // Side by side, a's right corners must equal b's left ones; stacked, a's bottom corners
        // must equal b's top ones. Pairs that disagree never meet on this edge and are skipped.
        bool match = vertical ? has(a.corners, coast::TopRight) == has(b.corners, coast::TopLeft) &&
                                    has(a.corners, coast::BottomRight) == has(b.corners, coast::BottomLeft)
                              : has(a.corners, coast::BottomLeft) == has(b.corners, coast::TopLeft) &&
                                    has(a.corners, coast::BottomRight) == has(b.corners, coast::TopRight);
        if (!match) continue;
        ++pairs;
        int differ = 0;
        for (int i = 0; i < 42; ++i) differ += edge_opaque(ia, vertical, 41, i) != edge_opaque(ib, vertical, 0, i);
        // At most 2 of the 42 pixels along the edge may differ between land and sea.
        EXPECT_LE(differ, 2) << "pieces " << a.image << " and " << b.image << (vertical ? " side by side" : " stacked");
      }
    }
  // Without a matching pair the loops would compare nothing and still pass.
  EXPECT_GT(pairs, 0);
  // An edge with two sea corners meets open sea: nothing is drawn on it.
  for (const Piece& p : pieces)
    if (p.corners == 0)
      for (int i = 0; i < 42; ++i) {
        const Bitmap& b = Image(LandList, p.image);
        EXPECT_FALSE(Opaque(b, 0, i) || Opaque(b, 41, i) || Opaque(b, i, 0) || Opaque(b, i, 41)) << "islet " << p.image;
      }
}

TEST_F(Sheets, TacticalSeaTilesContinueIntoTheirNeighbours) {
  // The nine sea tiles are images 11 to 19 in a 3 by 3 pattern that repeats. The remainders wrap
  // the neighbour of the last column or row: tile(3, 2) is 11 + 3 * 2 + 0 = 17, the same as
  // tile(0, 2).
  auto tile = [&](int c, int r) -> const Bitmap& { return Image(MarkerList, 11 + 3 * (r % 3) + c % 3); };
  // The distance of two colours is the sum of the differences of red, green and blue, from 0 to
  // 765.
  auto diff = [](Color a, Color b) {
    return std::abs(int(platform::RedOf(a)) - platform::RedOf(b)) + std::abs(int(platform::GreenOf(a)) - platform::GreenOf(b)) +
           std::abs(int(platform::BlueOf(a)) - platform::BlueOf(b));
  };
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) {
      // across sums the colour steps over the right and bottom seams, and inside sums the steps
      // between the last two columns and rows of the tile itself. The second is the measure of how
      // much the sea normally varies.
      long across = 0, inside = 0;
      for (int i = 0; i < 42; ++i) {
        across += diff(tile(c, r).Pixel(41, i), tile(c + 1, r).Pixel(0, i));
        across += diff(tile(c, r).Pixel(i, 41), tile(c, r + 1).Pixel(i, 0));
        inside += diff(tile(c, r).Pixel(40, i), tile(c, r).Pixel(41, i));
        inside += diff(tile(c, r).Pixel(i, 40), tile(c, r).Pixel(i, 41));
      }
      // Both sums cover 84 pixel pairs. The seam may change up to twice as much as the inside,
      // plus one per pair, so a nearly flat tile is not failed for tiny differences.
      EXPECT_LE(across, inside * 2 + 84) << "tile " << c << "," << r;
    }
}

TEST_F(Sheets, ArtTableDrawsEveryUnitTypeWithItsCornerGroup) {
  int drawn = 0;
  for (int type = 0; type <= 150; ++type)
    if (!UnitTypeTable[type].classCode.View().empty()) ++drawn;
  // The number of types drawn must equal the number of table records with a class code, so a unit
  // added to only one of the two tables fails here.
  EXPECT_EQ(static_cast<int>(art::AllUnits().size()), drawn);
  for (const art::UnitLook& u : art::AllUnits()) {
    SCOPED_TRACE("type " + std::to_string(u.type));
    const UnitTypeRecord& t = UnitTypeTable[u.type];
    EXPECT_GE(u.Picture(), 0);
    // The art table has -1 for a type without corner pieces. classGroup alone cannot tell this,
    // since 0 also selects a real set, images 0 to 3 of the corner list. Types 76 and 78 are
    // two-cell ships, so their group is compared as it stands even when it is 0.
    EXPECT_EQ(t.classGroup == 0 && u.type != 76 && u.type != 78 ? -1 : int(t.classGroup), u.ship.group);
  }
}

}  // namespace
