/*
 * Checks what clearing a mission or a campaign resets and what it leaves alone, and how the
 * fixed-size lists, the game paths and the font sizes behave at their limits. The state is a set
 * of globals: a test puts values into them that differ from the cleared ones, calls the function
 * and reads them back. A list's stored count is limited when it is read, so a wrong one cannot
 * lead past the end of the list.
 */
#include "tests/state/state_fixture.h"

#include "state/map_layers.h"
#include "state/objects.h"
#include "state/scenario.h"

using GameStateTest = StateTest;

TEST_F(GameStateTest, ClearGameStateResetsTheMission) {
    MapWidth = 40;
    MapHeight = 30;
    MapObjectLayer[100][100] = 3700;
    MapOverlayLayer[100][100] = 2600;
    ObjectTable[60400].alive = 1;
    ObjectTable[60001].name = "Yorktown";
    GroupTable[7] = {};
    // The group fields set here part in two: sector and ships are cleared, while turnsInZone and
    // zoneChangeMode keep their 3 and 2.
    GroupTable[7].sector = 3;
    GroupTable[7].ships[2] = 60203;
    GroupTable[7].turnsInZone = 3;
    GroupTable[7].zoneChangeMode = 2;
    // Eleven different values show which fields are reset: the first ten go to 0 and the last
    // keeps its 11.
    MissionObjectives[1] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    PortList[0].x = 3;
    PortList[20].owner = 2;
    PortList[21].owner = 2;
    LossList[0].type = 5;
    LastSeenMarkers[29].piece = 44;
    ContactList.Add(60201);
    GroupList[0] = 2;
    PlayerNation = 2;
    ComputerNation = 3;
    GameTime = 12;
    ZoneCount = 4;
    MissionScore = 99;
    DifficultyLevel = 3;
    PlayerMoney = 500;
    // Not a campaign, so PlayerNation is cleared too; with type 3 it would be kept, as the next
    // test shows.
    GameType = 2;

    ClearGameState();

    EXPECT_EQ(MapObjectLayer[100][100], 0);
    EXPECT_EQ(MapOverlayLayer[100][100], 0);
    EXPECT_EQ(MapWidth, 96);
    EXPECT_EQ(MapHeight, 96);
    EXPECT_EQ(ObjectTable[60400], ObjectRecord{});
    EXPECT_TRUE(ObjectTable[60001].name.Empty());
    EXPECT_EQ(GroupTable[7].number, 7);
    EXPECT_EQ(GroupTable[7].sectorLetter, ' ');
    EXPECT_EQ(GroupTable[7].sector, 0);
    EXPECT_EQ(GroupTable[7].ships[2], 0);
    EXPECT_EQ(GroupTable[7].turnsInZone, 3);
    EXPECT_EQ(GroupTable[7].zoneChangeMode, 2);
    EXPECT_EQ(MissionObjectives[1], (ObjectiveRecord{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 11}));
    EXPECT_EQ(PortList[0].x, 0);
    EXPECT_EQ(PortList[20].owner, 0);
    EXPECT_EQ(LossList[0].type, 0);
    EXPECT_EQ(LastSeenMarkers[29].piece, 0);
    EXPECT_EQ(GroupList[0], 0);
    EXPECT_EQ(PlayerNation, 0);
    EXPECT_EQ(ComputerNation, 0);
    EXPECT_EQ(GameTime, 0);
    EXPECT_EQ(ZoneCount, 0);
    EXPECT_EQ(MissionScore, 0);
    // Left as they were.
    EXPECT_EQ(ContactList.Count(), 1);
    EXPECT_EQ(DifficultyLevel, 3);
    EXPECT_EQ(PlayerMoney, 500);
    EXPECT_EQ(GameType, 2);
}

TEST_F(GameStateTest, CampaignKeepsThePlayersNation) {
    GameType = 3;
    PlayerNation = 4;
    ComputerNation = 1;
    ClearGameState();
    EXPECT_EQ(PlayerNation, 4);
    EXPECT_EQ(ComputerNation, 0);
    GameType = 1;
    ClearGameState();
    EXPECT_EQ(PlayerNation, 0);
}

TEST_F(GameStateTest, ClearCampaignState) {
    DifficultyLevel = 3;
    PlayerMoney = -20;
    MissionResult = 100;
    PlayerNation = 2;
    CampaignState.title = "Pacific";
    CampaignState.CampaignScore = 900;
    CampaignState.slots[16].value = 5;
    CampaignState.CampaignFinished = 1;
    // Unlike ClearGameState, this also resets money and difficulty, and the difficulty goes to 2,
    // not 0.
    ClearCampaignState();
    EXPECT_EQ(DifficultyLevel, 2);
    EXPECT_EQ(PlayerMoney, 0);
    EXPECT_EQ(MissionResult, 0);
    EXPECT_EQ(PlayerNation, 0);
    EXPECT_EQ(CampaignState, CampaignStateRecord{});
}

TEST_F(GameStateTest, ListsRecordNothingOnceFull) {
    for (int i = 1; i <= MaxLosses; ++i) EXPECT_TRUE(AddLoss(static_cast<std::uint8_t>(i), 1));
    EXPECT_FALSE(AddLoss(200, 2));
    EXPECT_EQ(LossCount(), 101);
    EXPECT_EQ(LossList[101].type, 101);
    // Entry 0 holds the count in its type field. Taken at its word, 250 would send the next
    // AddLoss past the last entry, 101.
    LossList[0].type = 250;  // a count read from a file
    EXPECT_EQ(LossCount(), 101);
    EXPECT_FALSE(AddLoss(1, 1));

    ContactList.Clear();
    for (int i = 1; i <= MaxContacts; ++i) EXPECT_TRUE(ContactList.Add(static_cast<std::uint16_t>(60200 + i)));
    EXPECT_FALSE(ContactList.Add(60250));
    EXPECT_TRUE(ContactList.Contains(60220));
    EXPECT_FALSE(ContactList.Contains(60250));
    HuntList.Clear();
    for (int i = 1; i <= MaxHunted; ++i) EXPECT_TRUE(HuntList.Add(static_cast<std::uint16_t>(60000 + i)));
    EXPECT_FALSE(HuntList.Add(60099));
    HuntList.count = 999;
    EXPECT_EQ(HuntList.Count(), 30);
    // 40 is more than the markers can hold, and the count read back is 29.
    LastSeenMarkers[0].x = 40;
    EXPECT_EQ(MarkerCount(), 29);
}

TEST_F(GameStateTest, GamePathResolvesBelowGameDir) {
    WriteGameFile("BAZE/SCEN/SCENARIO.FLS", "x");
    // Backslashes and lower case have to find the upper-case file, also where the file system
    // tells letter cases apart.
    EXPECT_TRUE(std::filesystem::exists(GamePath("baze\\scen\\scenario.fls")));
    EXPECT_EQ(GamePath("/BAZE/SCEN/SCENARIO.FLS"), GamePath("Baze/Scen/Scenario.fls"));
}

TEST_F(GameStateTest, ScaledFontSizesRoundHalvesToEven) {
    struct Case {
        double scale;
        int n, points;
    } cases[] = {{1.0, 9, 9}, {0.8, 9, 7}, {0.8, 10, 8}, {0.5, 9, 4}, {0.5, 11, 6}};
    // 0.5 * 9 = 4.5 goes down to 4 and 0.5 * 11 = 5.5 up to 6, both even; 0.8 * 9 = 7.2 is no half
    // and goes to 7.
    for (const Case& c : cases) {
        FontScale = c.scale;
        EXPECT_EQ(ScaledPoints(c.n), c.points) << c.scale << " x " << c.n;
    }
    FontScale = 1.0;
}
