// The scenario choice: the list by game type, the preview, the mission block and START GAME.
#include <gtest/gtest.h>

#include <fstream>
#include <vector>

#include "screens/scenario_choice.h"
#include "state/map_layers.h"
#include "state/scenario.h"
#include "tests/screens/screens_fixture.h"
#include "tests/support/scenario_file.h"
#include "view/sprite_sheets.h"

namespace {

using platform::App;
using platform::HeadlessBackend;
namespace colors = platform::colors;

// Drives the real window against the real scenario file. The expected values are decoded from that
// file, so the tests do not depend on which scenarios it holds, only on some of each type being
// there.
struct ScenarioChoiceTest : ScreensTest {
    TF04_SIDE& window = F04_SIDE();

    // The records of the game folder's scenario file.
    static std::vector<ScenarioRecord> Records() {
        // Steps through the file in whole records; a shorter rest at the end is left out, so the
        // decoder gets a full record each time.
        const std::vector<std::uint8_t> file = ReadScenarioFile();
        std::vector<ScenarioRecord> out;
        for (std::size_t at = 0; at + ScenarioRecordSize <= file.size(); at += ScenarioRecordSize)
            out.push_back(DecodeScenarioRecord(std::span(file).subspan(at, ScenarioRecordSize)));
        return out;
    }

    // The game type is set before the list is reset, because the list holds only the records of
    // that type.
    void Open(int type) {
        GameType = static_cast<std::uint8_t>(type);
        ResetScenarioList();
        window.Show();
        App().ProcessMessages();
    }
    void ChooseRow(int row) {
        // Clicks three pixels below the row's top edge, as the player would, so that the grid's
        // own selection handling runs.
        backend.ClickAt(window.dg1, 100, window.dg1.CellRect(3, row).top + 3);
        App().ProcessMessages();
    }
    // Coordinates count from the preview's corner at 446, 19 in the window. Each call takes a new
    // snapshot and so sees the latest drawing.
    platform::Color PreviewPixel(int x, int y) { return HeadlessBackend::Snapshot(window).Pixel(446 + x, 19 + y); }
};

TEST_F(ScenarioChoiceTest, EachGameTypeListsOnlyItsRecordsInFileOrder) {
    for (int type : {1, 2, 3}) {
        SCOPED_TRACE(type);
        GameType = static_cast<std::uint8_t>(type);
        ResetScenarioList();
        int row = 0;
        for (const ScenarioRecord& r : Records()) {
            if (r.kind != type) continue;
            // Raised before use, because row 0 holds the headings and the first record belongs in
            // row 1.
            ++row;
            EXPECT_EQ(GridColumns[1][row], r.number);
            EXPECT_EQ(GridColumns[10][row], r.code);
            // Titles are cut to 19 characters in the list.
            EXPECT_EQ(GridNames[row].Str(), r.title.Str().substr(0, 19));
            if (type == 3) {
                // A campaign has its first mission's code in column 4, where the other types have
                // the map number in column 5.
                EXPECT_EQ(GridColumns[4][row], r.missionCodes[0]);
            } else {
                EXPECT_EQ(GridColumns[5][row], r.mapNumber);
            }
        }
        // Without a matching record the loop would have checked nothing.
        ASSERT_GT(row, 0);
        EXPECT_EQ(window.dg1.RowCount(), row + 1);
        EXPECT_EQ(GridNames[row + 1], "") << "nothing is left of a longer list";
        EXPECT_EQ(GridNames[0], "Name");
        EXPECT_EQ(GridResNames[0], "Res.");
    }
}

TEST_F(ScenarioChoiceTest, ThePreviewScalesByTheMapWidthAndCentresTheMap) {
    EXPECT_EQ(PreviewScaleFor(18), 5);
    EXPECT_EQ(PreviewScaleFor(60), 5);
    EXPECT_EQ(PreviewScaleFor(66), 3);
    // A result of 0 means that the width has no scale of its own, and the preview then keeps the
    // one used last.
    EXPECT_EQ(PreviewScaleFor(40), 0);
    EXPECT_EQ(PreviewScaleFor(97), 0);
    GameType = 2;
    window.Show();
    App().ProcessMessages();
    struct Case {
        int width;
        int side;  // pixels of the blue square
    };
    // Right after start-up the layers hold an empty 96 x 96 sea; a 40-wide map keeps the scale
    // of the map before it.
    for (const Case c : {Case{96, 288}, Case{48, 240}, Case{40, 200}, Case{66, 198}}) {
        SCOPED_TRACE(c.width);
        MapWidth = MapHeight = static_cast<std::uint8_t>(c.width);
        ClearMapLayers();
        window.DrawMapPreview();
        // The preview is 300 pixels wide, so a side of 288 leaves a margin of 6 and a side of 200
        // one of 50. The pixels on both sides of each edge pin down position and size.
        const int o = (300 - c.side) / 2;
        EXPECT_EQ(PreviewPixel(o, o + 5), colors::kBlue);
        EXPECT_EQ(PreviewPixel(o - 1, o + 5), colors::kBlack);
        EXPECT_EQ(PreviewPixel(o + c.side - 1, o + 5), colors::kBlue);
        EXPECT_EQ(PreviewPixel(o + c.side, o + 5), colors::kBlack);
    }
    EXPECT_TRUE(errors.empty());
}

TEST_F(ScenarioChoiceTest, StartWaitsForARowAndTheRowFillsTheMissionBlock) {
    Open(2);
    EXPECT_FALSE(window.SBtNEXT.Enabled());
    EXPECT_EQ(window.LBtipIGRE.Caption(), "MISSION:");
    const ScenarioRecord first = Records()[0];
    // Row 1 is the first record of the chosen type, which is the file's first record only if that
    // one is of type 2.
    ASSERT_EQ(first.kind, 2);
    ChooseRow(1);
    EXPECT_TRUE(window.SBtNEXT.Enabled());
    EXPECT_EQ(ScenarioIndex, first.code);
    EXPECT_EQ(ScenarioNumber, first.number);
    EXPECT_EQ(MapNumber, first.mapNumber);
    EXPECT_EQ(PlayerNation, first.playerNation);
    EXPECT_EQ(ComputerNation, first.computerNation);
    EXPECT_EQ(PlayerMoney, first.startPoints);
    EXPECT_EQ(MissionRecord.title, first.title);
    EXPECT_EQ(window.lbPARE.Caption(), std::to_string(first.startPoints) + " PP");
    EXPECT_EQ(window.lbCILJ1.Caption(), ObjectiveText(1));
    EXPECT_FALSE(window.lbCILJ1.Caption().empty());
    EXPECT_EQ(window.lbOBJ2.Caption(), "");
    // Nations count from 1 and the flag images from 0.
    EXPECT_EQ(window.IM1zastava.Picture().Pixel(26, 16), FlagList.Image(first.playerNation - 1)->Pixel(26, 16));
    EXPECT_EQ(window.IM2zastava.Picture().Pixel(26, 16), FlagList.Image(first.computerNation - 1)->Pixel(26, 16));
    EXPECT_TRUE(errors.empty());

    // Shown again, START waits for a row again; BACK TO MENU closes.
    window.Close();
    window.Show();
    EXPECT_FALSE(window.SBtNEXT.Enabled());
    window.SBtBACK.Click();
    EXPECT_FALSE(window.Visible());
    // Going back also returns the selection to the first row.
    EXPECT_EQ(window.dg1.Row(), 1);
}

TEST_F(ScenarioChoiceTest, ACampaignRowStartsTheCampaignAtItsFirstMissionWithoutAPreview) {
    Open(3);
    // Read before the choice, so that an unchanged pixel afterwards shows that a campaign row
    // draws no map.
    const platform::Color before = PreviewPixel(150, 150);
    ScenarioRecord campaign;
    for (const ScenarioRecord& r : Records())
        if (r.kind == 3) {
            campaign = r;
            break;
        }
    ChooseRow(1);
    EXPECT_TRUE(window.SBtNEXT.Enabled());
    // The mission index counts from 1, while missionCodes counts from 0, so index 1 goes with
    // missionCodes[0] below.
    EXPECT_EQ(CampaignState.missionIndex, 1);
    // The campaign state keeps 15 characters of the title, fewer than the list shows.
    EXPECT_EQ(CampaignState.title.Str(), campaign.title.Str().substr(0, 15));
    EXPECT_EQ(CampaignState.campaignRecord, campaign.number);
    EXPECT_EQ(CampaignState.campaignCode, campaign.code);
    EXPECT_EQ(ScenarioIndex, campaign.missionCodes[0]);
    EXPECT_EQ(PlayerNation, campaign.playerNation);
    EXPECT_EQ(PreviewPixel(150, 150), before);
    EXPECT_EQ(window.LBtipIGRE.Caption(), "CAMPAIGN:");
}

// A scenario file of one record, for the turns of a first objective.
TEST_F(ScenarioChoiceTest, TheTurnsShownAreTheTurnLimitOrTheVictoryThreshold) {
    struct Case {
        int type;
        const char* turns;
    };
    // Types 5 and 1 show the second threshold, 6; types 2 and 6 show the turn limit, 20. The other
    // thresholds are 3 and 9, so a caption built from the wrong field would not match.
    for (const Case c : {Case{5, "6 TURNS"}, Case{1, "6 TURNS"}, Case{2, "20 TURNS"}, Case{6, "20 TURNS"}}) {
        ScenarioRecord r;
        r.number = 1;
        r.code = 200;
        r.kind = 2;
        r.title = "TEST WATERS";
        r.objectives[0].type = static_cast<std::uint8_t>(c.type);
        r.objectives[0].threshold1 = 3;
        r.objectives[0].threshold2 = 6;
        r.objectives[0].threshold3 = 9;
        r.objectives[0].turnLimit = 20;
        r.objectives[1].type = 5;
        // Written again for each case, because the labels are filled from the file and not from
        // the record in memory.
        WriteGameFile("BAZE/SCEN/SCENARIO.FLS", ScenarioFileBytes({r}));
        window.ShowScenarioLabels(1);
        EXPECT_EQ(window.lbVREME.Caption(), c.turns) << c.type;
        // The second objective's text is filled in although its heading label stays empty.
        EXPECT_EQ(window.lbOBJ2.Caption(), "");
        EXPECT_EQ(window.lbCILJ2.Caption(), "Destroy all enemy units.");
    }
}

}  // namespace
