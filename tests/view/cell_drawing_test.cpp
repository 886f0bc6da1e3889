#include "view/cell_drawing.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/view/view_fixture.h"

namespace {

using platform::colors::kGreen;
using platform::colors::kNavy;
using platform::colors::kWhite;

class CellDrawingTest : public ViewTest {
protected:
    // The colour image i of a list drawn at (ox, oy) gives pixel (x, y).
    struct Probe {
        int x, y;
        const platform::ImageList* list;
        int image;
        int ox = 0, oy = 0;
        platform::Color Want() const {
            return list ? ImagePixel(*list, image, x - ox, y - oy) : platform::Color(image);
        }
    };
    static Probe Colour(int x, int y, platform::Color c) { return {x, y, nullptr, int(c)}; }

    void Check(std::uint16_t value, int x, int y, const std::vector<Probe>& probes) {
        CellBitmap.Fill(platform::colors::kFuchsia);
        DrawCell(value, x, y);
        for (const Probe& p : probes)
            EXPECT_EQ(CellBitmap.Pixel(p.x, p.y), p.Want())
                << "value " << value << " pixel (" << p.x << ", " << p.y << ")";
    }
};

TEST_F(CellDrawingTest, SeaTilesRepeatEveryThreeCellsInTheTacticalView) {
    EXPECT_EQ(SeaTileVariant(1, 1), 11);
    EXPECT_EQ(SeaTileVariant(2, 1), 12);
    EXPECT_EQ(SeaTileVariant(1, 2), 14);
    EXPECT_EQ(SeaTileVariant(4, 4), 11);
    EXPECT_EQ(SeaTileVariant(3, 3), 19);
    DrawCell(0, 2, 1);
    EXPECT_EQ(CellBitmap, *MarkerCopyList.Image(12));
    StrategicViewShown = true;
    for (int x : {1, 2, 50}) {
        DrawCell(0, x, 7);
        EXPECT_EQ(CellBitmap, *MarkerCopyList.Image(5)) << x;
    }
}

TEST_F(CellDrawingTest, LayersOfEachBand) {
    const platform::ImageList* sea = &MarkerCopyList;
    const int tile11 = SeaTileVariant(1, 1);
    // Ports: sea, the port picture, then the owner's small flag; its white is not transparent.
    Check(3700, 1, 1, {{2, 2, &SmallFlagList, 0}, Colour(10, 8, kWhite), {25, 2, &SymbolList, 0},
                       {35, 35, sea, tile11}});
    Check(4000, 1, 1, {{2, 2, &SmallFlagList, 3}, {25, 2, &SymbolList, 3}});
    // A grid mark has no flag.
    Check(4100, 1, 1, {{2, 2, &SymbolList, 4}, {35, 35, sea, tile11}});
    // A last-seen marker shows the badge of its unit type (piece 58: type 60, badge 5).
    Check(5800, 1, 1, {{15, 26, &UnitBadgeListPC, 5, 15, 26}, {14, 26, &SymbolList, 10},
                       {35, 35, sea, tile11}});
    // Land block 10 bare, then with region tile 3 over land picture 2.
    Check(37000, 1, 1, {{2, 2, &LandList, 0}, {35, 35, sea, tile11}});
    Check(37300, 1, 1, {{2, 2, &TerrainTileList, 2}, {30, 2, &LandList, 2}, {35, 35, sea, tile11}});
    // Land seen from the air gets the air pattern; the sea under it the radar overlay.
    Check(37030, 1, 1, {{30, 2, &PatternList, 0}, {30, 12, &LandList, 0}, {35, 35, sea, tile11}});
    // Coast piece 0 is land picture 5.
    Check(55500, 1, 1, {{2, 2, &LandList, 5}});
    Check(55500 + 44 * 100, 1, 1, {{2, 2, &LandList, 49}});
    // A region tile on the sea.
    Check(1200, 1, 1, {{2, 2, &TerrainTileList, 11}, {30, 30, sea, tile11}});
}

TEST_F(CellDrawingTest, RadarMarksInBothViews) {
    // Tactical: the sea tile with the radar or sonar overlay.
    Check(10, 1, 1, {{2, 2, &SymbolList, 14}, {35, 35, &MarkerCopyList, 11}});
    Check(20, 1, 1, {{2, 2, &SymbolList, 15}, {35, 35, &MarkerCopyList, 11}});
    Check(40, 1, 1, {{2, 2, &SymbolList, 15}});
    StrategicViewShown = true;
    struct Case {
        std::uint16_t value;
        int side, tile;
    };
    for (const Case& c : {Case{10, 24, 6}, Case{10, 96, 4}, Case{30, 24, 6}, Case{20, 96, 3},
                          Case{40, 24, 3}, Case{0, 24, 5}}) {
        MapWidth = MapHeight = static_cast<std::uint8_t>(c.side);
        DrawCell(c.value, 1, 1);
        EXPECT_EQ(CellBitmap, *MarkerCopyList.Image(c.tile)) << c.value << " on " << c.side;
    }
    // The air pattern of the strategic view: 1 on a 24 map, else 2.
    MapWidth = MapHeight = 24;
    Check(37030, 1, 1, {{30, 2, &PatternList, 1}});
    MapWidth = MapHeight = 96;
    Check(37030, 1, 1, {{30, 2, &PatternList, 2}});
}

TEST_F(CellDrawingTest, DotAndCornerPiecesWithTheDotOnTop) {
    // Two visible pieces of a cruiser (class group 2): corners 2 and 4; then one hidden.
    MapOverlayLayer[5][6] = 26 * 100 + 28;
    Check(52, 5, 6, {Colour(19, 19, kNavy), Colour(21, 21, kNavy), {30, 5, &CornerList, 9},
                     {5, 30, &CornerList, 11}, Colour(19, 21, kNavy),
                     {35, 35, &MarkerCopyList, SeaTileVariant(5, 6)}});
    MapOverlayLayer[5][6] = 26 * 100 + 24;
    Check(2, 5, 6, {{30, 5, &CornerList, 9}, {5, 30, &MarkerCopyList, SeaTileVariant(5, 6)},
                    {20, 20, &MarkerCopyList, SeaTileVariant(5, 6)}});
    // A computer battleship's piece in corner 3.
    MapOverlayLayer[5][6] = 67;
    Check(1, 5, 6, {{30, 30, &CornerList, 6}});
}

TEST_F(CellDrawingTest, FiveOrMoreCornerPiecesDrawNothing) {
    CellBitmap.Fill(kGreen);
    DrawCell(57, 1, 1);
    EXPECT_EQ(CellBitmap, platform::Bitmap(42, 42, kGreen));
}

TEST_F(CellDrawingTest, PiecesWithoutAPictureDrawOnlyTheSea) {
    // Region tiles past the 34 of a region, features past the last marker.
    for (std::uint16_t value : {3500, 3600, 7700, 36900}) {
        CellBitmap.Fill(kGreen);
        DrawCell(value, 1, 1);
        EXPECT_EQ(CellBitmap, *MarkerCopyList.Image(11)) << value;
    }
    EXPECT_EQ(FeaturePieceImage(77).picture, -1);
    EXPECT_EQ(FeaturePieceImage(43).picture, -1);
}

TEST_F(CellDrawingTest, MarkerPiecesNameTheirPictureAndType) {
    struct Case {
        int piece, picture, type;
    };
    for (const Case& c : {Case{44, 7, 1}, Case{46, 7, 6}, Case{49, 8, 16}, Case{54, 9, 46},
                          Case{58, 10, 60}, Case{63, 11, 76}, Case{66, 11, 78}, Case{68, 10, 52},
                          Case{70, 9, 26}, Case{71, 8, 18}, Case{74, 10, 54}, Case{75, 9, 48},
                          Case{76, 11, 74}}) {
        const MarkerPicture m = FeaturePieceImage(c.piece);
        EXPECT_EQ(m.picture, c.picture) << c.piece;
        EXPECT_EQ(m.type, c.type) << c.piece;
    }
}

TEST_F(CellDrawingTest, RepaintsFollowTheRegionTheNationsAndTheViewMode) {
    for (int round = 0; round < 2; ++round) {
        LoadTerrainTiles(2);
        Check(1200, 1, 1, {{2, 2, &TerrainTileList, 11}});
        EXPECT_EQ(CellBitmap.Pixel(2, 2), synthetic::CellColour(synthetic::kTex, 34 + 11));
        LoadTerrainTiles(1);
        Check(1200, 1, 1, {{2, 2, &TerrainTileList, 11}});
        EXPECT_EQ(CellBitmap.Pixel(2, 2), synthetic::CellColour(synthetic::kTex, 11));
        PlayerNation = 2;
        Check(3700, 1, 1, {{2, 2, &SmallFlagList, 1}});
        PlayerNation = 1;
        Check(3700, 1, 1, {{2, 2, &SmallFlagList, 0}});
        Check(3700, 2, 2, {{35, 35, &MarkerCopyList, SeaTileVariant(2, 2)}});
        StrategicViewShown = true;
        Check(3700, 2, 2, {{35, 35, &MarkerCopyList, 5}});
        MapWidth = 24;
        Check(37030, 2, 2, {{30, 2, &PatternList, 1}});
        MapWidth = 96;
        Check(37030, 2, 2, {{30, 2, &PatternList, 2}});
        StrategicViewShown = false;
    }
}

TEST_F(CellDrawingTest, KeepsThePenColourAndLeavesTheDotsBrush) {
    platform::Canvas& canvas = CellBitmap.GetCanvas();
    canvas.GetPen().color = kGreen;
    canvas.GetBrush().color = kWhite;
    DrawCell(3751, 3, 3);
    EXPECT_EQ(canvas.GetPen().color, kGreen);
    EXPECT_EQ(canvas.GetBrush().color, kNavy);
    EXPECT_EQ(canvas.GetBrush().style, platform::BrushStyle::kSolid);
    DrawCell(0, 3, 3);
    EXPECT_EQ(canvas.GetPen().color, kGreen);
    // The same again, now that the picture is known.
    canvas.GetBrush().color = kWhite;
    DrawCell(3751, 3, 3);
    EXPECT_EQ(canvas.GetPen().color, kGreen);
    EXPECT_EQ(canvas.GetBrush().color, kNavy);
}

}  // namespace
