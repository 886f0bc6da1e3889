/*
 * Checks that the sprite sheets are cut into the right image lists, and how loading behaves when a
 * sheet is missing. The synthetic sheets give a grid cell the colour CellColour(sheet, cell), so
 * reading a pixel of an image tells which sheet and cell it was cut from. The lists, view buffers
 * and GameDir are shared globals; tests that load again replace their contents, and the test of
 * the failed load ends with a full one.
 */
#include <gtest/gtest.h>

#include "platform/file_error.h"
#include "tests/view/view_fixture.h"

namespace {

using synthetic::CellColour;

class SpriteSheetsTest : public ViewTest {};

TEST_F(SpriteSheetsTest, EveryListHoldsItsImagesAtItsSizeAndMasking) {
    struct Expect {
        const char* name;
        const platform::ImageList& list;
        int count, width, height;
        bool masked;
    };
    // Masked lists let what lies beneath show through, while the others cover it. MarkerList and
    // MarkerCopyList hold the same 20 sea tiles and differ only in that. The 328 icons make 41
    // rows of eight headings.
    const Expect lists[] = {
        {"MarkerList", MarkerList, 20, 42, 42, true},
        {"MarkerCopyList", MarkerCopyList, 20, 42, 42, false},
        {"SymbolList", SymbolList, 16, 42, 42, true},
        {"CornerList", CornerList, 16, 42, 42, true},
        {"LandList", LandList, 50, 42, 42, true},
        {"FlagList", FlagList, 4, 52, 33, false},
        {"UnitBadgeList", UnitBadgeList, 45, 14, 10, false},
        {"UnitBadgeList2", UnitBadgeList2, 45, 14, 10, false},
        {"UnitBadgeListPC", UnitBadgeListPC, 45, 14, 10, false},
        {"UnitIconList", UnitIconList, 328, 42, 42, true},
        {"UnitIconListPC", UnitIconListPC, 328, 42, 42, true},
        {"PatternList", PatternList, 3, 42, 42, true},
        {"UnitPictureList", UnitPictureList, 39, 120, 33, false},
        {"ExplosionList", ExplosionList, 15, 42, 42, true},
        {"SmallFlagList", SmallFlagList, 4, 17, 12, false},
        {"DamageList", DamageList, 4, 17, 17, false},
        {"TerrainTileList", TerrainTileList, 34, 42, 42, true},
    };
    for (const Expect& e : lists) {
        SCOPED_TRACE(e.name);
        EXPECT_EQ(e.list.Count(), e.count);
        EXPECT_EQ(e.list.Width(), e.width);
        EXPECT_EQ(e.list.Height(), e.height);
        EXPECT_EQ(e.list.Masked(), e.masked);
    }
    EXPECT_EQ(BrushBitmap.Width(), 7);
    EXPECT_EQ(BrushBitmap.Pixel(0, 0), CellColour(synthetic::kBrush, 0));
}

TEST_F(SpriteSheetsTest, CellsAreCutAtTheirPitchInTheirOrder) {
    struct Probe {
        const char* what;
        const platform::ImageList& list;
        int image;
        int sheet, cell;  // the sheet and grid cell the image must come from
        int x, y;         // a second pixel of the cell's colour, far from the first
    };
    // Badges are 14 by 10 and sit at a pitch of 15 by 11, three to a row: badge 7 = 2 * 3 + 1 is
    // row 2, column 1, hence x 15 and y 22. Side views are numbered down columns of three in
    // blocks of 24. View 38 is number 14 of the second block, column 4 and row 2 counted from 0,
    // which is grid row 5 and so cell 5 * 8 + 4.
    const Probe probes[] = {
        // Row 2, column 1 of the badge sheet: cut from (15, 22) to (28, 31).
        {"badge 7", UnitBadgeList, 7, synthetic::kOzn, 7, 13, 0},
        {"badge 7 bottom", UnitBadgeList, 7, synthetic::kOzn, 7, 0, 9},
        {"acted badge 44", UnitBadgeList2, 44, synthetic::kOzn2, 44, 13, 0},
        {"computer badge 5", UnitBadgeListPC, 5, synthetic::kOznPc, 5, 13, 0},
        {"last land piece", LandList, 49, synthetic::kZem, 49, 41, 0},
        {"sea tile 19", MarkerList, 19, synthetic::kPoz, 19, 41, 0},
        {"symbol 15", SymbolList, 15, synthetic::kSim, 15, 0, 41},
        {"corner row 3, corner 2", CornerList, 13, synthetic::kCosak, 13, 41, 20},
        {"flag 4", FlagList, 3, synthetic::kZastave, 3, 51, 0},
        {"small flag 4", SmallFlagList, 3, synthetic::kMzas, 3, 16, 0},
        {"damage 3", DamageList, 2, synthetic::kSteta, 2, 0, 16},
        // The icon lists run on through their three sheets.
        {"icon 127", UnitIconList, 127, synthetic::kObj, 127, 25, 25},
        {"icon 128", UnitIconList, 128, synthetic::kObj2, 0, 25, 25},
        {"icon 263", UnitIconList, 263, synthetic::kObj2, 135, 25, 25},
        {"icon 264", UnitIconListPC, 264, synthetic::kObj3Pc, 0, 25, 25},
        {"icon 327", UnitIconListPC, 327, synthetic::kObj3Pc, 63, 25, 25},
        // Side views go down each column of a block: 3 is column 2, row 1 of the first block
        // (x 121, y 0) = grid cell 1; 1 is column 1, row 2 = grid cell 8; 24 is column 1,
        // row 1 of the second block (y 102) = grid cell 24; 38 is its column 5, row 3.
        {"side view 1", UnitPictureList, 1, synthetic::kVelika, 8, 119, 0},
        {"side view 3", UnitPictureList, 3, synthetic::kVelika, 1, 119, 0},
        {"side view 24", UnitPictureList, 24, synthetic::kVelika, 24, 0, 32},
        {"side view 38", UnitPictureList, 38, synthetic::kVelika, 5 * 8 + 4, 119, 0},
        {"explosion 14", ExplosionList, 14, synthetic::kBum, 14, 41, 0},
        {"pattern 2", PatternList, 2, synthetic::kSara, 2, 41, 7},
    };
    for (const Probe& p : probes) {
        SCOPED_TRACE(p.what);
        const platform::Color want = CellColour(p.sheet, p.cell);
        // Comparing addresses finds out which list a probe refers to, since the member is a
        // reference to the global list itself.
        const bool icon = &p.list == &UnitIconList || &p.list == &UnitIconListPC;
        const bool corner = &p.list == &CornerList;
        // The first pixel is normally the image's top left corner. Icons and corner pieces are
        // probed at (16, 16) and (21, 0) instead, where their shapes are coloured.
        EXPECT_EQ(ImagePixel(p.list, p.image, icon ? 16 : corner ? 21 : 0, icon ? 16 : 0), want);
        // The second pixel lies well away from the first, so a cut of the wrong size or pitch
        // would run into a neighbouring cell or the gap and show another colour.
        EXPECT_EQ(ImagePixel(p.list, p.image, p.x, p.y), want);
    }
}

TEST_F(SpriteSheetsTest, TerrainTilesComeFromTheRegionsRow) {
    // Regions count from 1 and take one row of 34 tiles each, at a pitch of 43 pixels: region 17
    // is row 16, y = 16 * 43 = 688, and its first cell is 16 * 34 = 544.
    LoadTerrainTiles(17);
    ASSERT_EQ(TerrainTileList.Count(), 34);
    // Region 17 starts at y 688; tile 33 is the right one of pair 16, from x 1402.
    EXPECT_EQ(ImagePixel(TerrainTileList, 0, 0, 0), CellColour(synthetic::kTex, 16 * 34));
    EXPECT_EQ(ImagePixel(TerrainTileList, 33, 0, 41), CellColour(synthetic::kTex, 16 * 34 + 33));
    EXPECT_EQ(ImagePixel(TerrainTileList, 33, 30, 0), platform::colors::kWhite);
    // Loading another region must replace the tiles and not append to them, so the count stays at
    // 34.
    LoadTerrainTiles(1);
    EXPECT_EQ(TerrainTileList.Count(), 34);
    EXPECT_EQ(ImagePixel(TerrainTileList, 1, 0, 0), CellColour(synthetic::kTex, 1));
    EXPECT_EQ(ImagePixel(TerrainTileList, 0, 20, 41), CellColour(synthetic::kTex, 0));
}

TEST_F(SpriteSheetsTest, MarkerCopyIsAnUnmaskedCopyInOrder) {
    // The list already holds its 20 images from the set-up, so a copy that did not empty it first
    // would end with 40.
    CopyMarkerImages();
    ASSERT_EQ(MarkerCopyList.Count(), 20);
    EXPECT_FALSE(MarkerCopyList.Masked());
    // The images are compared by content, as each list has its own.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(*MarkerCopyList.Image(i), *MarkerList.Image(i)) << i;
}

TEST_F(SpriteSheetsTest, ViewBuffersHaveTheViewsSizes) {
    CreateViewBuffers();
    EXPECT_EQ(CellBitmap.Width(), 42);
    EXPECT_EQ(CellBitmap.Height(), 42);
    EXPECT_EQ(CellBitmap.GetCanvas().GetBrush().color, platform::colors::kRed);
    // The view is 14 cells of 42 pixels on each side, which makes 588.
    EXPECT_EQ(ViewBuffer.Width(), 588);
    EXPECT_EQ(ViewBuffer.Height(), 588);
    EXPECT_FALSE(ViewBuffer.Transparent());
}

TEST_F(SpriteSheetsTest, AMissingSheetStopsTheLoadingWithAFileError) {
    const std::filesystem::path dir = SheetDir() / "partial";
    std::filesystem::create_directories(dir / "BMP");
    // Only the first three files are supplied, so loading gets under way and then fails on the
    // next sheet.
    for (const char* name : {"BRUSH2.BMP", "0.BMP", "MR_POZ.BMP"})
        std::filesystem::copy_file(SheetDir() / "BMP" / name, dir / "BMP" / name);
    GameDir = dir.string();
    int steps = 0;
    EXPECT_THROW(LoadGameBitmaps([&] { ++steps; }), platform::FileError);
    EXPECT_EQ(steps, 2);  // set-up and the sea tiles, then MR_SIM.BMP is missing
    // With the full directory restored, loading starts again from the beginning. This proves that
    // a failed attempt does not block a later one, and it fills the shared lists that the failure
    // left unfinished.
    GameDir = SheetDir().string();
    steps = 0;
    LoadGameBitmaps([&] { ++steps; });
    EXPECT_EQ(steps, 17);
    EXPECT_EQ(SymbolList.Count(), 16);
}

}  // namespace
