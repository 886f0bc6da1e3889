// The difficulty window: its panels from the panel file, the level buttons, and the side
// briefing of a campaign.
#include <gtest/gtest.h>

#include "screens/difficulty.h"
#include "screens/introduction.h"
#include "screens/scenario_choice.h"
#include "state/hooks.h"
#include "state/unit_types.h"
#include "tests/screens/screens_fixture.h"
#include "view/sprite_sheets.h"

namespace {

using platform::App;
using platform::HeadlessBackend;
namespace colors = platform::colors;

// The tests share the window that F130_TEKST returns and switch it by its tag: 0 shows the level
// buttons, 1 a campaign's briefing. Some tests leave the tag at 1, so the constructor puts it back
// to 0.
struct DifficultyWindowTest : ScreensTest {
    TF130_TEKST& window = F130_TEKST();
    DifficultyWindowTest() { window.SetTag(0); }

    // Presses OK and closes the window it opens; whether that was `next`, shown modally.
    bool OkOpensModally(platform::Form& next) {
        bool shown = false;
        // Queued before the click, because Click comes back only after the modal window has
        // closed. The step runs while that window is up, and its Close lets the click return.
        backend.Then([&] {
            shown = next.Visible() && next.IsModal();
            next.Close();
        });
        window.Button1.Click();
        return shown;
    }

    // Whether every pixel of `image` that a masked list draws shows on the window at (x, y).
    ::testing::AssertionResult Shows(const platform::Bitmap* image, int x, int y) {
        if (!image) return ::testing::AssertionFailure() << "no such image";
        const platform::Bitmap shot = HeadlessBackend::Snapshot(window);
        for (int j = 0; j < image->Height(); ++j)
            for (int i = 0; i < image->Width(); ++i) {
                // A transparent image leaves its white pixels undrawn, so the window's background
                // shows there and they are not compared. The first other pixel that differs ends
                // the check.
                const platform::Color c = image->Pixel(i, j);
                if (image->Transparent() && c == colors::kWhite) continue;
                if (shot.Pixel(x + i, y + j) != c)
                    return ::testing::AssertionFailure() << "pixel " << i << ", " << j << " of the image differs";
            }
        return ::testing::AssertionSuccess();
    }
};

TEST_F(DifficultyWindowTest, PanelEntriesDrawIconsFramesAndInsignia) {
    window.Show();
    App().ProcessMessages();
    // A two-cell ship in the top-left cell of the second panel, its stern one cell below.
    window.DrawLevelItem(2, 1, 1, 63);
    // The icon list has eight images to a row, and the one drawn here is number 6, counted from 0:
    // iconRow 3 would give image 30, and 38 for the stern. The second panel's cells start at (294,
    // 88) and are 42 pixels apart, so the stern lies at 88 + 42 = 130.
    const int row = UnitType(63).iconRow;
    EXPECT_TRUE(Shows(UnitIconList.Image(row * 8 + 6), 294, 88));
    EXPECT_TRUE(Shows(UnitIconList.Image((row + 1) * 8 + 6), 294, 130));

    // An empty frame in the third panel, then insignia 2 at the same place.
    const platform::Color inside = HeadlessBackend::Snapshot(window).Pixel(551 + 25, 74 + 7);
    // Here the position is in pixels from the panel's corner: 546 + 5 = 551 and 14 + 60 = 74. The
    // value 10 gives a frame 50 wide and 14 high, while 2 picks an insignia.
    window.DrawLevelItem(30, 5, 60, 10);
    platform::Bitmap shot = HeadlessBackend::Snapshot(window);
    const platform::Color grey = platform::Rgb(128, 128, 128);
    EXPECT_EQ(shot.Pixel(551, 74), grey);
    EXPECT_EQ(shot.Pixel(551 + 50, 74 + 14), grey);
    EXPECT_EQ(shot.Pixel(551 + 25, 74 + 7), inside) << "the frame is not filled";
    window.DrawLevelItem(30, 5, 60, 2);
    EXPECT_TRUE(Shows(window.InsigniaList.Image(2), 551, 74));
    EXPECT_EQ(window.InsigniaList.Count(), 8);
    EXPECT_TRUE(errors.empty());
}

TEST_F(DifficultyWindowTest, TheWholeFileIsDrawnOnTheBluePanelsAndAMissingOneIsToldOncePerShowing) {
    // The first entry means panel 1, column 3, row 2, unit 20, so its icon lies two cells right of
    // and one below (42, 88). Neither the words after the numbers nor the blank line may keep the
    // second entry from being drawn.
    WriteGameFile("BAZE/LEVEL.TXT", "1 3 2 20 a destroyer\r\n\r\n10 70 60 0\n");
    window.Show();
    App().ProcessMessages();
    EXPECT_TRUE(Shows(UnitIconList.Image(UnitType(20).iconRow * 8 + 6), 42 + 84, 88 + 42));
    EXPECT_TRUE(Shows(window.InsigniaList.Image(0), 42 + 70, 74));
    EXPECT_EQ(HeadlessBackend::Snapshot(window).Pixel(200, 290), colors::kBlue);
    EXPECT_TRUE(errors.empty());
    window.Close();

    LinkGameFolder({"BAZE/LEVEL.TXT"});
    window.Show();
    App().ProcessMessages();
    // Forces another painting within the same showing; the error count must stay at 1.
    window.Invalidate();
    App().ProcessMessages();
    EXPECT_EQ(errors.size(), 1u) << "one report for the showing, whatever the repaints";
    EXPECT_EQ(HeadlessBackend::Snapshot(window).Pixel(200, 290), colors::kBlack);
    window.Close();
    window.Show();
    App().ProcessMessages();
    EXPECT_EQ(errors.size(), 2u) << "the next showing tells again";
}

TEST_F(DifficultyWindowTest, EveryChoiceStartsAtCaptainAndTheBriefingKeepsTheLevelChosen) {
    auto chosen = [](const platform::SpeedButton& b) {
        return b.Font().color == colors::kYellow && b.Font().Size() == 14;
    };
    // Starts from a level other than 2, so that the check after Show proves a reset.
    DifficultyLevel = 3;
    window.Show();
    EXPECT_EQ(DifficultyLevel, 2);
    EXPECT_TRUE(chosen(window.SBtCAP));
    EXPECT_FALSE(chosen(window.SBtADM));
    EXPECT_EQ(window.SBtADM.Font().Size(), 10);
    EXPECT_EQ(window.SBtADM.Font().color, colors::kRed);
    EXPECT_FALSE(window.Memo.Visible());
    window.SBtADM.Click();
    EXPECT_EQ(DifficultyLevel, 3);
    EXPECT_TRUE(chosen(window.SBtADM));
    EXPECT_FALSE(chosen(window.SBtCAP));
    window.Close();

    // The campaign's side briefing: the nation's text, the level left as chosen.
    for (int nation : {1, 2}) {
        // Nation and tag are set before Show, which fills the memo by them. Level 3 was clicked
        // above and has to last through both briefings.
        PlayerNation = static_cast<std::uint8_t>(nation);
        window.SetTag(1);
        window.Show();
        EXPECT_EQ(DifficultyLevel, 3);
        EXPECT_TRUE(window.Memo.Visible());
        EXPECT_FALSE(window.SBtCAP.Visible());
        EXPECT_FALSE(window.LbTEZINA.Visible());
        EXPECT_FALSE(window.Memo.Lines().empty());
        EXPECT_EQ(window.Memo.Font().Size(), nation == 2 ? 10 : 12);
        window.Close();
    }
}

TEST_F(DifficultyWindowTest, OkLeadsToTheScenarioChoiceOrAfterTheBriefingToTheIntroduction) {
    GameType = 1;
    window.Show();
    EXPECT_TRUE(OkOpensModally(F04_SIDE()));
    EXPECT_FALSE(window.Visible());
    EXPECT_GT(F04_SIDE().dg1.RowCount(), 1);
    EXPECT_EQ(GridNames[0], "Name");

    // The same OK button leads to the introduction once the tag is 1.
    window.SetTag(1);
    window.Show();
    SetupDone = 1;  // the introduction's set-up is not the matter here
    EXPECT_TRUE(OkOpensModally(F08_UVOD()));
    EXPECT_FALSE(window.Visible());
    EXPECT_TRUE(window.Memo.Lines().empty()) << "OK clears the briefing";
}

}  // namespace
