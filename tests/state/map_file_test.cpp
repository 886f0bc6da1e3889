/*
 * Loads map files through LoadMapFile and checks what ends up in the global map state: the cell
 * layer, the port list, the zone table and the counters. Some tests use maps 1 and 999 of the test
 * game folder as they stand, the others write a small file first. Cells, ports and zones count
 * from 1. Failures reach the tests in two ways, as a false result and as a text passed to the
 * showMessage hook, which the fixture collects. As that state is global, what a test sets before
 * loading matters as much as the file.
 */
#include "tests/state/state_fixture.h"

#include <string>
#include <vector>

#include "state/map_file.h"
#include "state/map_layers.h"
#include "state/scenario.h"

class MapFileTest : public StateTest {
protected:
    // The hook appends to messages, so an empty vector after a load means that the loader reported
    // nothing.
    MapFileTest() {
        GameHooks h;
        h.showMessage = [this](std::string_view text) { messages.emplace_back(text); };
        InstallHooks(h);
    }
    // The layers are cleared while MapWidth and MapHeight still hold the old size, and the file is
    // read after that. Tests that plant old values rely on this order.
    bool Load(std::uint16_t n) {
        ClearMapLayers();
        return LoadMapFile(n);
    }
    std::vector<std::string> messages;
};

TEST_F(MapFileTest, SampleMapThroughEveryBand) {
    // An objective that counts ports keeps major ports as 3700 and 3800. Without one they would be
    // stored as 3900 and 4000, and the first two cells below would differ.
    MissionObjectives[1].type = ObjectiveTakePorts;
    ASSERT_TRUE(Load(1));
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(MapWidth, 20);
    EXPECT_EQ(MapHeight, 12);
    struct Cell { int x, y; std::uint16_t v; };
    for (const Cell& c : std::vector<Cell>{
             {3, 3, 3700}, {17, 9, 3800}, {5, 10, 3900}, {15, 2, 4000},          // ports
             {8, 1, 4100}, {1, 8, 4200}, {16, 11, 4300},                          // grid marks
             {2, 2, 37000}, {2, 3, 51800}, {3, 2, 55500}, {4, 2, 59900},          // land, coast
             {6, 6, 0}, {6, 7, 0}, {9, 9, 0},                                     // 58, 59, other codes
             {10, 4, 37000}, {10, 8, 37000}, {10, 9, 0}, {10, 3, 0},              // column line
             {12, 4, 0}, {12, 6, 0}, {12, 8, 4200},                               // backward: nothing
             {13, 5, 37000}, {18, 5, 37000}, {13, 7, 0}, {19, 5, 0},              // row of the first point
             {1, 12, 100}, {2, 12, 200}, {3, 12, 2000},                           // place labels
             {8, 8, 4300}, {16, 3, 4100}}) {                                      // grid from the layers
        EXPECT_EQ(MapObjectLayer[c.x][c.y], c.v) << c.x << "," << c.y;
    }
    EXPECT_EQ(LabelCellCount, 3);
    ASSERT_EQ(PortCount(), 4);
    EXPECT_EQ(PortList[1], (PortRecord{3, 3, 1, 1, 7, 1, 1}));
    EXPECT_EQ(PortList[2], (PortRecord{17, 9, 2, 2, 6, 1, 0}));
    EXPECT_EQ(PortList[3], (PortRecord{5, 10, 1, 1, 0, 2, 0}));
    EXPECT_EQ(PortList[4], (PortRecord{15, 2, 2, 2, 0, 2, 0}));
    // The count follows from the highest zone number and not from the number of filled entries: 9
    // - 4 = 5.
    EXPECT_EQ(ZoneCount, 5);
    EXPECT_EQ(ZoneTable[2].size, 4);
    EXPECT_EQ(ZoneTable[2].x0, 16);
    EXPECT_EQ(ZoneTable[2].nation, 2);
    EXPECT_EQ(ZoneTable[4].nation, 1);  // not listed
    EXPECT_EQ(ZoneTable[4].size, 0);
    EXPECT_EQ(ZoneTable[5].links[1], 6);
    EXPECT_EQ(ZoneTable[5].links[2], 7);
    // Ports and zones point at each other: zone 6 names port 2, and the record of port 2 above
    // holds 6 as its zone.
    EXPECT_EQ(ZoneTable[6].port, 2);
    EXPECT_EQ(ZoneTable[9].links[4], 26);
}

TEST_F(MapFileTest, MajorPortsBecomePortsWhenNoObjectiveCountsThem) {
    MissionObjectives[1].type = ObjectiveDestroyType;
    MissionObjectives[2].type = ObjectiveDestroyAll;
    ASSERT_TRUE(Load(1));
    // Both major codes move up by 200, 3700 to 3900 and 3800 to 4000, and the kind in the port
    // records changes from 1 to 2 with them.
    EXPECT_EQ(MapObjectLayer[3][3], 3900);
    EXPECT_EQ(MapObjectLayer[17][9], 4000);
    EXPECT_EQ(PortList[1], (PortRecord{3, 3, 1, 1, 7, 2, 0}));
    EXPECT_EQ(PortList[2], (PortRecord{17, 9, 2, 2, 6, 2, 0}));
    MissionObjectives[1].type = ObjectiveNone;
    MissionObjectives[2].type = ObjectiveHoldPorts;  // the second objective counts too
    ASSERT_TRUE(Load(1));
    EXPECT_EQ(MapObjectLayer[3][3], 3700);
}

TEST_F(MapFileTest, NothingOfThePreviousMapSurvives) {
    // Cell (90, 90) lies far outside the 20 by 12 sample map, so it becomes 0 just when the whole
    // layer is cleared and not merely the area of the new map.
    MapObjectLayer[90][90] = 37000;
    PortList[1].zone = 9;
    PortList[25].zone = 4;
    PortList[25].x = 7;
    ZoneTable[26].size = 8;
    ZoneTable[8].sectorCount = 3;
    ZoneTable[8].port = 5;
    LabelCellCount = 9;
    ASSERT_TRUE(Load(1));
    EXPECT_EQ(MapObjectLayer[90][90], 0);
    EXPECT_EQ(PortList[25], PortRecord{});
    EXPECT_EQ(PortList[3].zone, 0);
    EXPECT_EQ(ZoneTable[26].size, 0);
    // The resting value of a zone's nation is 1, not 0, as for the unlisted zone 4 of the sample
    // map.
    EXPECT_EQ(ZoneTable[26].nation, 1);
    EXPECT_EQ(ZoneTable[8].sectorCount, 0);
    EXPECT_EQ(ZoneTable[8].port, 0);
    // The labels are counted afresh; adding the sample's 3 to the old 9 would give 12.
    EXPECT_EQ(LabelCellCount, 3);
}

TEST_F(MapFileTest, GridMarksFollowTheSizeOfTheMapRead) {
    // The layers are prepared for the size of the map loaded last; the grid is the new map's.
    struct Case { int oldW, oldH, newW, newH, x, y; std::uint16_t v; };
    // A column divisible by 8 gives 4100, a row divisible by 8 gives 4200, and both together give
    // 4300, as at (40, 40). On the 20 by 12 map, (24, 8) lies past the width and (8, 16) past the
    // height, so both stay 0.
    for (const Case& c : {Case{20, 12, 40, 40, 40, 40, 4300}, Case{20, 12, 40, 40, 32, 5, 4100},
                          Case{20, 12, 40, 40, 5, 40, 4200}, Case{96, 96, 20, 12, 24, 8, 0},
                          Case{96, 96, 20, 12, 8, 16, 0}, Case{96, 96, 20, 12, 16, 8, 4300}}) {
        WriteGameFile("BAZE/ZEM/F5_OST.TXT", std::to_string(c.newW) + " " + std::to_string(c.newH) +
                                                 "\n0 0 0 0\n1\n2\n3\n0\n");
        MapWidth = static_cast<std::uint8_t>(c.oldW);
        MapHeight = static_cast<std::uint8_t>(c.oldH);
        ASSERT_TRUE(Load(5));
        EXPECT_EQ(MapObjectLayer[c.x][c.y], c.v) << c.newW << "x" << c.newH << " at " << c.x << "," << c.y;
    }
}

TEST_F(MapFileTest, MapZeroChangesNothing) {
    PortList[0].x = 2;
    PortList[1].owner = 2;
    MapWidth = 50;
    // Calls the loader directly, because Load would run ClearMapLayers first and hide whether
    // number 0 itself leaves the state alone.
    EXPECT_TRUE(LoadMapFile(0));
    EXPECT_EQ(PortList[0].x, 2);
    EXPECT_EQ(PortList[1].owner, 2);
    EXPECT_EQ(MapWidth, 50);
}

TEST_F(MapFileTest, CrLfLinesAndZoneCountFromTheHighestZone) {
    // The zones are listed highest first and just two are given, yet ZoneCount must be 9 - 4 = 5.
    // The last number of the line for zone 9 is its port, which is how port 1 gets zone 9. The
    // word after the port's cell is ignored.
    WriteGameFile("BAZE/ZEM/F7_OST.TXT",
                  "10 8\r\n1 4 2 2 Port\r\n0\r\n1\r\n2\r\n3\r\n9 6 1 1 0 0 0 0 0 0 1\r\n"
                      "6 5 3 3 0 0 0 0 0 0 0\r\n0\r\n");
    ASSERT_TRUE(Load(7));
    EXPECT_EQ(MapWidth, 10);
    EXPECT_EQ(MapObjectLayer[2][2], 4000);
    EXPECT_EQ(ZoneCount, 5);
    EXPECT_EQ(PortList[1].zone, 9);
    EXPECT_TRUE(messages.empty());
}

TEST_F(MapFileTest, FaultyFilesStopWithTheLoadersOwnMessageNamingTheFileAndLine) {
    struct Case { const char* name; std::string text; int line; };
    const std::string zones = "1\n2\n3\n";
    const std::vector<Case> cases = {
        {"width 0", "0 10\n0\n" + zones + "0\n", 1},
        {"height 101", "10 101\n0\n" + zones + "0\n", 1},
        {"column 0", "10 10\n1 8 0 5\n0\n" + zones + "0\n", 2},
        {"row 101", "10 10\n1 8 5 101\n0\n" + zones + "0\n", 2},
        {"column 11 of 10", "10 12\n1 8 10 12\n1 8 11 5\n0\n" + zones + "0\n", 3},
        {"row 13 of 12", "10 12\n1 8 10 12\n1 3 5 13\n0\n" + zones + "0\n", 3},
        {"ports outside", "36 36\n1 3 90 90\n1 4 99 99\n0\n" + zones + "0\n", 2},
        {"land to (40, 90)", "36 36\n1 60 30 90\n1 60 40 90\n0\n" + zones + "0\n", 2},
        {"label outside", "36 36\n1 101 37 1\n0\n" + zones + "0\n", 2},
        {"not a number", "10 10\n1 8 five 5\n0\n" + zones + "0\n", 2},
        {"zone 27", "10 10\n0\n" + zones + "27 5 1 1 0 0 0 0 0 0 0\n0\n", 6},
        {"link 27", "10 10\n0\n" + zones + "5 5 1 1 27 0 0 0 0 0 0\n0\n", 6},
        {"port 26", "10 10\n0\n" + zones + "5 6 1 1 0 0 0 0 0 0 26\n0\n", 6},
        {"ends early", "10 10\n1 8 1 1\n", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        messages.clear();
        // A fault is shown once per game, so without this a case whose message equals the one
        // before it would leave messages empty.
        ClearGameState();  // each case is a game of its own
        WriteGameFile("BAZE/ZEM/F3_OST.TXT", c.text);
        // A wide old map: column 11 must be refused against the new width of 10, not accepted
        // against 96.
        MapWidth = 96;
        EXPECT_FALSE(Load(3));
        ASSERT_EQ(messages.size(), 1u);
        // rfind with position 0 can match at the very start alone, so this is a test for the
        // prefix.
        EXPECT_EQ(messages[0].rfind("FATAL ERROR LOADING FILE\n", 0), 0u) << messages[0];
        EXPECT_NE(messages[0].find("line " + std::to_string(c.line) + ":"), std::string::npos) << messages[0];
        EXPECT_NE(messages[0].find(GamePath("BAZE/ZEM/F3_OST.TXT").string()), std::string::npos) << messages[0];
    }
    // Twenty-six ports: the first 25 stay, and the loading stops.
    std::string many = "30 30\n";
    for (int i = 1; i <= 26; ++i) many += "1 4 " + std::to_string(i) + " 1\n";
    many += "1 8 1 2\n0\n" + zones + "0\n";
    WriteGameFile("BAZE/ZEM/F4_OST.TXT", many);
    EXPECT_FALSE(Load(4));
    EXPECT_EQ(PortCount(), 25);
    EXPECT_EQ(MapObjectLayer[25][1], 4000);
    // Cell (1, 2) belongs to the line after the 26th port. Its 0 shows that nothing past the fault
    // was applied.
    EXPECT_EQ(MapObjectLayer[1][2], 0);
}

TEST_F(MapFileTest, AMissingFileIsReportedByNameAndTheRestStays) {
    MapWidth = 40;
    EXPECT_FALSE(Load(999));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].rfind("FATAL ERROR LOADING FILE\n", 0), 0u) << messages[0];
    EXPECT_NE(messages[0].find("F999_OST.TXT"), std::string::npos) << messages[0];
    // The size is still the old one, so a file that cannot be opened leaves it untouched.
    EXPECT_EQ(MapWidth, 40);
    EXPECT_EQ(MapFilePath(12), "BAZE/ZEM/F12_OST.TXT");
}

TEST_F(MapFileTest, AFaultIsShownOnceForTheLoadsOfOneGame) {
    // The scenario choice's preview and the mission set-up load the same map one after the other.
    EXPECT_FALSE(Load(999));
    // The repeated load still returns false; just the message is held back.
    EXPECT_FALSE(Load(999));
    EXPECT_EQ(messages.size(), 1u);
    // Another fault, or the same one after a map that loads, or in the next game, is shown again.
    EXPECT_FALSE(Load(998));
    EXPECT_EQ(messages.size(), 2u);
    EXPECT_TRUE(Load(1));
    EXPECT_FALSE(Load(998));
    EXPECT_EQ(messages.size(), 3u);
    ClearGameState();
    EXPECT_FALSE(Load(998));
    EXPECT_EQ(messages.size(), 4u);
}
