/*
 * Checks how the map's numbers are read and kept up to date. A cell holds either a terrain value
 * or an object number, and an object keeps the value it covers, so several objects on a cell form
 * a chain with the terrain at its bottom. Ships that lie diagonally add corner pieces to the
 * overlay layer and a count to the terrain value. Hooks record what is redrawn and in which order.
 */
#include "tests/state/state_fixture.h"

#include <string>
#include <vector>

#include "state/map_layers.h"
#include "state/objects.h"

using MapLayersTest = StateTest;

TEST(CellValues, EveryBandDecodes) {
    // The hundreds give the piece, the tens digit the radar mark with 5 added for a dot, and the
    // units digit the corner count. 4151 is piece 41 with a dot and count 1; 62 is mark 1 with a
    // dot and count 2; 37530 is piece 375 with mark 3.
    struct Case { std::uint16_t v; CellInfoRecord c; };
    // piece, radar mark, feature, port kind, dot, corner count, land
    const std::vector<Case> cases = {
        {0, {0, 0, 0, 0, 0, 0, 0}},
        {3700, {37, 0, 37, 1, 0, 0, 0}},
        {3800, {38, 0, 38, 2, 0, 0, 0}},
        {3912, {39, 1, 39, 3, 0, 2, 0}},
        {4000, {40, 0, 40, 4, 0, 0, 0}},
        {4151, {41, 0, 41, 0, 1, 1, 0}},
        {62, {0, 1, 0, 0, 1, 2, 0}},
        {1200, {12, 0, 0, 0, 0, 0, 0}},
        {4440, {44, 4, 44, 0, 0, 0, 0}},
        {36900, {369, 0, 369, 0, 0, 0, 0}},
        {37000, {370, 0, 0, 0, 0, 0, 1}},
        {37530, {375, 3, 0, 0, 0, 0, 1}},
        {55400, {554, 0, 0, 0, 0, 0, 1}},
        {55500, {555, 0, 0, 0, 0, 0, 1}},
        {59999, {599, 4, 0, 0, 1, 9, 1}},
    };
    for (const Case& c : cases) EXPECT_EQ(DecodeCellValue(c.v), c.c) << c.v;
}

TEST_F(MapLayersTest, AnObjectDecodesAsTheCellUnderIt) {
    ObjectTable[60005].covered = 55600;
    MapObjectLayer[3][4] = 60005;
    const CellInfoRecord& info = DecodeCell(3, 4);
    // The result is the shared CellInfo itself, so the next DecodeCell overwrites it; a caller
    // that needs two cells must copy the first.
    EXPECT_EQ(&info, &CellInfo);
    EXPECT_EQ(CellInfo.piece, 556);
    EXPECT_EQ(CellInfo.land, 1);
    EXPECT_THROW(DecodeCell(0, 4), IndexError);
    EXPECT_THROW(DecodeCell(3, 101), IndexError);
}

TEST(OverlayWords, DecodeBothSlots) {
    // The word splits at the hundreds: 27 goes to slot 1 and 73 to slot 2.
    const CornerPiecesRecord p = DecodeOverlayWord(2773);
    EXPECT_EQ(p[1], (CornerPieceRecord{27, 2, 3, 0, 0}));
    EXPECT_EQ(p[2], (CornerPieceRecord{73, 2, 3, 1, 1}));
    const CornerPiecesRecord one = DecodeOverlayWord(1400);
    EXPECT_EQ(one[1], (CornerPieceRecord{14, 1, 4, 0, 1}));
    // An empty slot 2 is not all zeros here: its last field is 1, while the word 0 gives zeros.
    EXPECT_EQ(one[2], (CornerPieceRecord{0, 0, 0, 0, 1}));
    EXPECT_EQ(DecodeOverlayWord(0)[2], CornerPieceRecord{});
}

TEST_F(MapLayersTest, ClearMapLayersLaysGridMarksAndForgetsTheOldMap) {
    MapObjectLayer[99][99] = 37000;
    MapOverlayLayer[50][50] = 2600;
    ViewX = 5;
    MapWidth = 96;
    MapHeight = 96;
    ClearMapLayers();
    EXPECT_EQ(MapObjectLayer[8][8], 4300);
    EXPECT_EQ(MapObjectLayer[96][96], 4300);
    EXPECT_EQ(MapObjectLayer[8][5], 4100);
    EXPECT_EQ(MapObjectLayer[5][16], 4200);
    EXPECT_EQ(MapObjectLayer[5][5], 0);
    EXPECT_EQ(MapObjectLayer[99][99], 0);
    EXPECT_EQ(MapOverlayLayer[50][50], 0);
    EXPECT_EQ(ViewX, 0);
    // With the smaller size (24, 8) and (8, 16) lie outside the map and must lose the marks of the
    // first call.
    MapWidth = 20;
    MapHeight = 10;
    ClearMapLayers();
    EXPECT_EQ(MapObjectLayer[16][8], 4300);
    EXPECT_EQ(MapObjectLayer[24][8], 0);
    EXPECT_EQ(MapObjectLayer[8][16], 0);
}

class HullTest : public StateTest {
protected:
    // Fills in the record alone. The ship is not put into MapObjectLayer, so the tests see just
    // what the hull update writes.
    void Ship(std::uint16_t n, int type, int x, int y, int heading, int seen) {
        ObjectRecord& o = ObjectTable[n];
        o.type = static_cast<std::uint8_t>(type);
        o.classGroup = UnitType(type).classGroup;
        o.X = static_cast<std::uint8_t>(x);
        o.Y = static_cast<std::uint8_t>(y);
        o.heading = static_cast<std::uint8_t>(heading);
        o.seen = static_cast<std::uint8_t>(seen);
        o.alive = 1;
    }
};

TEST_F(HullTest, SeenPlayerCruiserSetTwiceThenRemoved) {
    std::vector<std::string> calls;
    GameHooks h;
    h.drawCell = [&](std::uint16_t v, int x, int y) {
        calls.push_back("cell " + std::to_string(v) + " " + std::to_string(x) + "," + std::to_string(y));
    };
    h.copyCellToView = [&](int x, int y) { calls.push_back("copy " + std::to_string(x) + "," + std::to_string(y)); };
    InstallHooks(h);
    Ship(60001, 53, 10, 10, 1, 1);
    UpdateDiagonalHull(60001, 0);
    // Piece 26 in slot 1 makes 2600. The 1 in the object layer counts the corners in that cell.
    EXPECT_EQ(MapOverlayLayer[9][10], 2600);
    EXPECT_EQ(MapOverlayLayer[10][9], 2800);
    EXPECT_EQ(MapObjectLayer[9][10], 1);
    EXPECT_EQ(MapObjectLayer[10][9], 1);
    EXPECT_EQ(calls, (std::vector<std::string>{"cell 1 9,10", "copy 9,10", "cell 1 10,9", "copy 10,9"}));
    // Setting the same ship again must not raise the count, or one removal would leave a corner
    // behind.
    UpdateDiagonalHull(60001, 0);
    EXPECT_EQ(MapOverlayLayer[9][10], 2600);
    EXPECT_EQ(MapObjectLayer[9][10], 1);
    EXPECT_EQ(MapObjectLayer[10][9], 1);
    UpdateDiagonalHull(60001, 1);
    EXPECT_EQ(MapOverlayLayer[9][10], 0);
    EXPECT_EQ(MapOverlayLayer[10][9], 0);
    EXPECT_EQ(MapObjectLayer[9][10], 0);
    EXPECT_EQ(MapObjectLayer[10][9], 0);
    // Removing what is not there leaves the count at 0.
    UpdateDiagonalHull(60001, 1);
    EXPECT_EQ(MapObjectLayer[9][10], 0);
}

TEST_F(HullTest, HiddenComputerBattleshipThenRevealed) {
    Ship(60201, 63, 20, 20, 7, 0);
    UpdateDiagonalHull(60201, 0);
    EXPECT_EQ(MapOverlayLayer[19][20], 6300);
    EXPECT_EQ(MapOverlayLayer[20][21], 6100);
    ObjectTable[60201].seen = 1;
    // Revealing the ship replaces its pieces, 63 by 67 and 61 by 65, and the count stays 1.
    UpdateDiagonalHull(60201, 0);
    EXPECT_EQ(MapOverlayLayer[19][20], 6700);
    EXPECT_EQ(MapOverlayLayer[20][21], 6500);
    EXPECT_EQ(MapObjectLayer[19][20], 1);
}

TEST_F(HullTest, TwoShipsShareACellAndAStandingObjectCarriesTheCount) {
    std::vector<std::uint16_t> drawn;
    GameHooks h;
    h.drawObject = [&](std::uint16_t o) { drawn.push_back(o); };
    InstallHooks(h);
    Ship(60001, 53, 10, 10, 1, 1);  // crosses (9,10) corner 2 and (10,9) corner 4
    ObjectTable[60004].covered = 1200;
    MapObjectLayer[9][10] = 60004;  // a unit stands on the first hull cell
    UpdateDiagonalHull(60001, 0);
    EXPECT_EQ(MapObjectLayer[9][10], 60004);
    // The cell keeps the unit's number, so the count goes into the value the unit covers: 1200
    // becomes 1201.
    EXPECT_EQ(ObjectTable[60004].covered, 1201);
    EXPECT_EQ(MapOverlayLayer[9][10], 2600);
    EXPECT_EQ(drawn, std::vector<std::uint16_t>{60004});

    Ship(60204, 50, 9, 11, 3, 0);  // unseen computer cruiser: (9,10) corner 3 and (10,11) corner 1
    UpdateDiagonalHull(60204, 0);
    // Slot 1 is taken, so the second ship's piece goes to slot 2: 26 * 100 + 73.
    EXPECT_EQ(MapOverlayLayer[9][10], 2673);
    EXPECT_EQ(ObjectTable[60004].covered, 1202);
    UpdateDiagonalHull(60204, 0);  // its own corner: replaced, not added
    EXPECT_EQ(MapOverlayLayer[9][10], 2673);
    EXPECT_EQ(ObjectTable[60004].covered, 1202);

    UpdateDiagonalHull(60001, 1);  // empties only its own corner
    // Slot 1 is free again, but 73 stays in slot 2 and does not move up.
    EXPECT_EQ(MapOverlayLayer[9][10], 73);
    EXPECT_EQ(ObjectTable[60004].covered, 1201);
    UpdateDiagonalHull(60204, 1);
    EXPECT_EQ(MapOverlayLayer[9][10], 0);
    EXPECT_EQ(ObjectTable[60004].covered, 1200);
}

// An aircraft (60010) that landed on a ship (60003) standing on sea value 1210.
struct StackTest : MapLayersTest {
    StackTest() {
        ObjectTable[60003].covered = 1210;
        ObjectTable[60010].covered = 60003;
        MapObjectLayer[5][6] = 60010;
        Hooks().drawCell = [this](std::uint16_t v, int, int) { drawn.push_back("cell " + std::to_string(v)); };
        Hooks().drawObject = [this](std::uint16_t o) { drawn.push_back("object " + std::to_string(o)); };
        Hooks().copyCellToView = [this](int x, int y) { drawn.push_back("copy " + std::to_string(x) + "," + std::to_string(y)); };
    }
    std::vector<std::string> drawn;
};

TEST_F(StackTest, TheTerrainIsWhatTheLowestObjectCovers) {
    EXPECT_EQ(TerrainValue(5, 6), 1210);
    EXPECT_EQ(DecodeCell(5, 6).radarMark, 1);
    // TerrainWord gives a reference to the word at the bottom of the chain, here the ship's
    // covered, and the aircraft's link stays as it is.
    TerrainWord(5, 6) = 1220;
    EXPECT_EQ(ObjectTable[60003].covered, 1220);
    EXPECT_EQ(ObjectTable[60010].covered, 60003);
    // A covered value naming its own object ends the walk instead of looping.
    ObjectTable[60003].covered = 60003;
    EXPECT_EQ(TerrainValue(5, 6), 60003);
}

TEST_F(StackTest, TheTopObjectLeavesTheOneBelowInTheMap) {
    // The top object hands the cell what it covered. When the ship leaves next, that is terrain,
    // so drawCell is called and not drawObject.
    LeaveCell(60010, 5, 6);
    EXPECT_EQ(MapObjectLayer[5][6], 60003);
    EXPECT_EQ(drawn, (std::vector<std::string>{"object 60003", "copy 5,6"}));
    drawn.clear();
    LeaveCell(60003, 5, 6);
    EXPECT_EQ(MapObjectLayer[5][6], 1210);
    EXPECT_EQ(drawn, (std::vector<std::string>{"cell 1210", "copy 5,6"}));
}

TEST_F(StackTest, TheObjectBelowIsUnlinkedWithoutOverwritingTheOneAbove) {
    // The ship lies below, so the aircraft takes over the 1210 it covered. Otherwise the aircraft,
    // on leaving, would put the number of the departed ship back into the map.
    LeaveCell(60003, 5, 6);
    EXPECT_EQ(MapObjectLayer[5][6], 60010);
    EXPECT_EQ(ObjectTable[60010].covered, 1210);
    EXPECT_EQ(drawn, (std::vector<std::string>{"object 60010", "copy 5,6"}));
    // An object that is not in the cell changes nothing.
    drawn.clear();
    LeaveCell(60020, 5, 6);
    EXPECT_EQ(MapObjectLayer[5][6], 60010);
    EXPECT_EQ(ObjectTable[60010].covered, 1210);
    EXPECT_TRUE(drawn.empty());
}
