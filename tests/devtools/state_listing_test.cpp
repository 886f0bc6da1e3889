// The developer's game-state listing: its lines for a small state, and its window.
#include "devtools/state_listing.h"

#include <algorithm>

#include "state/map_file.h"
#include "state/objects.h"
#include "tests/platform/ui_fixture.h"
#include "tests/state/state_fixture.h"

namespace {

using Lines = std::vector<std::string>;

// SmallState fills the global game state by hand, and the golden lines below depend on its exact
// numbers. Changing a value here means changing the expected text too.
class StateListingTest : public StateTest {
protected:
    // A small mission: one group of two ships (a carrier and a destroyer) in zone 5 with one
    // sector, two player units and an aircraft, a contact and a hunted unit.
    void SmallState() {
        GameType = 2;
        ScenarioNumber = 7;
        ScenarioIndex = 104;
        CampaignState.campaignRecord = 3;
        CampaignState.campaignCode = 201;
        CampaignState.missionIndex = 2;
        GameTime = 5;
        MarkedObject = 60002;
        GameMode = 1;
        PlayerMoney = -20;
        ComputerMoney = 9;
        PlayerSlotCount = 2;
        PlayerPlaneCount = 1;
        ComputerSlotCount = 2;
        ZoneCount = 1;
        MapNumber = 12;
        GroupCount = 1;
        // Groups, their ships, sectors and rails are all filled from index 1. The group's zone 5
        // and sector 1 lead to ZoneTable[5].sectors[1], set up below.
        GroupRecord& g = GroupTable[1];
        g.sector = 1;
        g.zone = 5;
        g.sectorLetter = 'H';
        g.shipCount = 2;
        g.ships[1] = 60201;
        g.ships[2] = 60202;
        g.turns = 4;
        g.turnsInZone = 3;
        ZoneRecord& z = ZoneTable[5];
        z.port = 2;
        z.sectorCount = 1;
        z.sectors[1].letter = 'H';
        z.sectors[1].capacity = 4;
        // In the listing these become FU 10, a start at X 3 Y 10, an end at X 8 Y 10, and type 2.
        // The span length isn't stored but worked out with both ends counted: 8 - 3 + 1 = 6.
        z.sectors[1].rails[1] = {10, 3, 10, 8, 10, 2};
        // The contact heads the 20 AODSTREL lines of the units part, and the hunted unit heads the
        // 30 AGONIC lines after them.
        ContactList.Add(60201);
        HuntList.Add(60001);
        ObjectRecord& a = ObjectTable[60001];
        a = {};
        a.X = 4, a.Y = 6, a.type = 43, a.name = "Kearny", a.covered = 1200, a.seen = 1, a.shots = 1, a.iconRow = 4,
        a.armour = 5;
        ObjectRecord& c = ObjectTable[60201];
        c.X = 20, c.Y = 21, c.type = 73, c.name = "Akagi", c.group = 1, c.zone = 5, c.sector = 1, c.rail = 2,
        c.aiState = 2, c.shots = 3;
        // Object 60301 is the stern of carrier 60201, numbered 100 higher. Its flag is what the
        // carrier's block prints as VID2 1, while the carrier's own VID stays 0.
        ObjectTable[60301].seen = 1;
        ObjectRecord& d = ObjectTable[60202];
        // No zone is set on this ship, so the enemy part prints ZONA 0 for it although its group
        // stands in zone 5: the listing reads the ship's own field.
        d.X = 22, d.Y = 21, d.type = 78, d.name = "Taiho", d.group = 1, d.aiState = 11;
    }
};

TEST_F(StateListingTest, GoldenLinesOfASmallState) {
    SmallState();
    const StateListingLines s = ListGameState();

    // The first 21 lines, up to BR SCEN, are there in any state; the group lines follow. Four ship
    // lines are printed for the group whatever its shipCount, so the two unused places show 0.
    const Lines variables = {
        "TIP IGRE: 2", "7BROJ SCENARIJA KOJI SE IGRA", "3 BROJ KAMPANJE KOJA SE IGRAD", "201 IDX KAPMANJE NPR 201",
        "2 TRENUTNI BROJ SCENARIJA U KAMPANJI", "104 IDX SCEN NPR 101", "OBJ60201 20", " ", "GVREME 5",
        "GMARKobj 60002", "G MOD IGRE 1", "G MOD GRUPNI 0", "PARE JA -20", "PARE PC 9", "BrBROD 2", "BrAVION 1",
        "Br PC BROD 2", "NO ZONA 1", "TIP IGRE 2", "BB MAPE 12", "BR SCEN 7",
        " ", "GRUPA BR 1", "  ZONA GRUPE 5",
        "GRUPA BR 1", "SEKTOR GRUPE 1", "  ZONA GRUPE 5", "TIP SEKTORA GRUPE H", "T4", "T U ZONI 3",
        "BrBRODOVA U GR 2", "  BRODOVI 60201", "  BRODOVI 60202", "  BRODOVI 0", "  BRODOVI 0",
        " ", " ", " ",
    };
    EXPECT_EQ(s.variables, variables);

    Lines zones = {"ZONA BR:5", "LUKA ZONE :2", "------------- ", "ZONA 5", " ", "SEKTOR/TIP 1H", "   VELICINA4",
                   "    SINA 1", "    FU   10", "    EKS0X 3 EKS0Y 10", "    EKS1X 8 EKS1Y 10", "     L RASPONA 6",
                   "     TIP SH 2"};
    // Three rails are listed for the sector though only the first was filled. An empty rail still
    // gives a span length of 1, since 0 - 0 + 1 = 1.
    for (int r = 2; r <= 3; ++r) {
        // A braced list in a range-for needs elements of one type, hence the explicit std::string
        // around the literals beside the concatenated string.
        for (const std::string& line : {"    SINA " + std::to_string(r), std::string("    FU   0"),
                                        std::string("    EKS0X 0 EKS0Y 0"), std::string("    EKS1X 0 EKS1Y 0"),
                                        std::string("     L RASPONA 1"), std::string("     TIP SH 0")})
            zones.push_back(line);
    }
    EXPECT_EQ(s.zones, zones);

    // The player's part: 2 + 20 + 30 lines, then 19 per slot over slots 1 to 3.
    ASSERT_EQ(s.units.size(), 2u + 20 + 30 + 3 * 19);
    EXPECT_EQ(s.units[0], " GNOBROD 2");
    EXPECT_EQ(s.units[1], " GNOAVION 1");
    EXPECT_EQ(s.units[2], "AODSTREL 60201");
    EXPECT_EQ(s.units[3], "AODSTREL 0");
    EXPECT_EQ(s.units[22], "AGONIC 60001");
    const Lines first(s.units.begin() + 52, s.units.begin() + 71);
    // PALJBA is the object's own shots value, 1, while FIRE PO DEF. shows 2, a number SmallState
    // doesn't set on the object.
    EXPECT_EQ(first, (Lines{" ", "       OBJ 60001", " ZONA 0", " TIP 43", " IME Kearny", "X 4", "Y 6",
                            "POZADINA 1200", "ISPOD 0", "X2 0", "Y2 0", "  X3 0", "  Y3 0", "TIP 43", "VID 1",
                            "PALJBA 1", "FIRE PO DEF. 2", "BMP 4", "oklop 5"}));
    EXPECT_EQ(s.units[52 + 2 * 19 + 1], "       OBJ 60003");

    // The computer's part: a carrier of type 73 shows its stern's seen flag, one of type 78 not.
    const Lines enemyStart(s.enemy.begin(), s.enemy.begin() + 10);
    // The enemy part opens with a short summary of five lines for each ship in the group, ten in
    // all, before the full blocks begin.
    EXPECT_EQ(enemyStart, (Lines{"BROD 60201", "   X 20  Y 21", "    GRUPA 1", "    ZONA 5", "    STANJE 2",
                                 "BROD 60202", "   X 22  Y 21", "    GRUPA 1", "    ZONA 0", "    STANJE 11"}));
    EXPECT_EQ(Lines(s.enemy.begin() + 10, s.enemy.begin() + 28),
              (Lines{"BROD 60201", "Akagi", "  X 20   Y 21", "  POZADINA 0", "  X2 0   Y2 0", "  X3 0   Y3 0",
                     "  NPOZADINA 0", "  TIP 73", "  VID 0", "  PALJBA 3", "  FIRE PO DEF. 3", "  VID2 1",
                     "  GRUPA 1", "  SEKTOR 1", "  SINA 2", "  ZONA 5", "  STANJE 2", " "}));
    // Without the VID2 line this block has 17 lines where the carrier's had 18, so it runs from 28
    // to 44 and its closing blank is at index 16.
    const Lines taiho(s.enemy.begin() + 28, s.enemy.begin() + 45);
    EXPECT_EQ(std::count(taiho.begin(), taiho.end(), "  VID2 0"), 0);
    EXPECT_EQ(taiho[7], "  TIP 78");
    EXPECT_EQ(taiho[16], " ");
    // Then the nine units 60091 to 60099, nine lines each.
    ASSERT_EQ(s.enemy.size(), 10u + 18 + 17 + 9 * 9);
    // The fixed units begin after 10 + 18 + 17 = 45 lines. In each block of nine, TIP is the
    // eighth line and VID the last.
    EXPECT_EQ(s.enemy[45], "BROD 60091");
    EXPECT_EQ(s.enemy[45 + 7], "TIP 0");
    EXPECT_EQ(s.enemy.back(), "VID 0");
}

// Gives the fixed size of each part. Units keep their 2 + 20 + 30 = 52 lines with no slot blocks,
// and enemy keeps only the nine fixed units at nine lines each, 81.
TEST_F(StateListingTest, WithoutZonesOrGroupsTheirSectionsStayEmpty) {
    const StateListingLines s = ListGameState();
    EXPECT_TRUE(s.zones.empty());
    ASSERT_EQ(s.variables.size(), 21u + 3);
    EXPECT_EQ(s.variables[20], "BR SCEN 0");
    EXPECT_EQ(Lines(s.variables.end() - 3, s.variables.end()), (Lines{" ", " ", " "}));
    EXPECT_EQ(s.units.size(), 52u);
    EXPECT_EQ(s.enemy.size(), 81u);
}

struct StateListingWindowTest : platform::UiTest {
    // The game state is global and the window test expects zeros, so it is cleared first. The
    // hooks are reset before the devtools ones go in; resetting afterwards would take those out
    // again.
    StateListingWindowTest() {
        InitUnitTypes();
        ClearGameState();
        ResetHooks();
        InstallDevtoolsHooks();
    }
    ~StateListingWindowTest() override { ResetHooks(); }
};

// The lists are read only after ProcessMessages, because painting is what fills them. LB holds the
// variables and LB3 the enemy part, whose 81 lines match a state without groups.
TEST_F(StateListingWindowTest, TheWindowListsTheStateAtEveryPaint) {
    platform::Form main;
    platform::App().SetMainForm(&main);
    main.Show();
    hooks::ShowGameStateListing(false);
    TFservis& f = Fservis();
    platform::App().ProcessMessages();
    EXPECT_TRUE(f.Visible());
    EXPECT_EQ(f.Caption(), "Fservis");
    EXPECT_EQ(f.LB.Item(0), "TIP IGRE: 0");
    EXPECT_EQ(f.LB3.Count(), 81);
    GameTime = 9;
    // Changing GameTime alone doesn't alter the list; the repaint requested here does, once the
    // messages are processed. Item 8 is the ninth variable line.
    f.Invalidate();
    platform::App().ProcessMessages();
    EXPECT_EQ(f.LB.Item(8), "GVREME 9");
    backend.Press(platform::KeyEscape);
    platform::App().ProcessMessages();
    EXPECT_FALSE(f.Visible());
    // GameTime is global and the fixture's destructor resets only the hooks, so the test puts it
    // back itself.
    GameTime = 0;
}

}  // namespace
