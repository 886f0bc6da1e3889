// The tutorial's pages and the picture pop-up.
#include <gtest/gtest.h>

#include <string>

#include "platform/dialogs.h"
#include "platform/image_files.h"
#include "platform/input.h"
#include "screens/picture_popup.h"
#include "screens/tutorial.h"
#include "state/hooks.h"
#include "state/scenario.h"
#include "tests/screens/screens_fixture.h"

namespace {

using platform::App;
using platform::HeadlessBackend;

// The reference names the window that the base constructor has already made, so no new window
// appears after the application's reset.
struct TutorialTest : ScreensTest {
    TFTUTOR& tutorial = FTUTOR();
};

// The control holds eight pages, but NEXT stops at index 6, the seventh. The window is shown three
// times in a row to see what one showing leaves for the next.
TEST_F(TutorialTest, NextAndBackWalkTheSevenPagesAndItAlwaysOpensOnTheFirst) {
    std::vector<int> effects;
    Hooks().playEffect = [&](std::uint8_t code) { effects.push_back(code); };
    backend.Then([&] {
        EXPECT_EQ(tutorial.PC.ActivePageIndex(), 0);
        EXPECT_FALSE(tutorial.btBACK.Enabled());
        EXPECT_TRUE(tutorial.btNEXT.Enabled());
        EXPECT_EQ(tutorial.PC.PageCount(), 8);
        // The tabs show, the eighth too, but a click on one turns no page.
        backend.ClickAt(tutorial.PC, 2 + 3 * 94 + 10, 10);
        backend.ClickAt(tutorial.PC, 2 + 7 * 94 + 10, 10);
        // The clicks on the tabs must be handled before the check, or page 0 would prove only that
        // they were still waiting.
        App().ProcessMessages();
        EXPECT_EQ(tutorial.PC.ActivePageIndex(), 0);
        EXPECT_EQ(tutorial.papir[0]->Top(), platform::PageControl::kTabHeight + 2) << "below the tabs";
        EXPECT_EQ(tutorial.Images[0]->Picture().Width(), 800) << "the page's picture, HQ.BMP";
        // Drops whatever sounded before the walk, so that the list below holds the sounds of the
        // six clicks alone.
        effects.clear();
        for (int i = 1; i <= 6; ++i) {
            tutorial.btNEXT.Click();
            EXPECT_EQ(tutorial.PC.ActivePageIndex(), i);
            EXPECT_FALSE(tutorial.Images[i]->Picture().IsEmpty());
        }
        EXPECT_FALSE(tutorial.btNEXT.Enabled());
        EXPECT_TRUE(tutorial.btBACK.Enabled());
        // Six clicks give one sound, so the first five turn the page silently.
        EXPECT_EQ(effects, std::vector<int>{253}) << "the click only on the way to the last page";
        tutorial.btNEXT.Click();  // a click on the disabled button would go nowhere either
        EXPECT_EQ(tutorial.PC.ActivePageIndex(), 6);
        tutorial.btBACK.Click();
        EXPECT_TRUE(tutorial.btNEXT.Enabled());
        EXPECT_EQ(tutorial.PC.ActivePageIndex(), 5);
        tutorial.btBACK.Click();
        tutorial.btBACK.Click();
        tutorial.btCLOSE.Click();
    });
    ShowTutorial();
    EXPECT_FALSE(tutorial.Visible());
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(tutorial.PC.ActivePageIndex(), 0);

    // Left on a later page, it opens on the first again, with BACK disabled.
    backend.Then([&] {
        tutorial.btNEXT.Click();
        tutorial.btNEXT.Click();
        // Closes without btCLOSE while page 2 is showing, so the next showing has to find its own
        // way back to the first page.
        tutorial.Close();
    });
    ShowTutorial();
    backend.Then([&] {
        EXPECT_EQ(tutorial.PC.ActivePageIndex(), 0);
        EXPECT_FALSE(tutorial.btBACK.Enabled());
        tutorial.btCLOSE.Click();
    });
    ShowTutorial();
    // The first page is papir[0]; TabSheet1 is a different sheet, in spite of its number.
    EXPECT_EQ(tutorial.PC.ActivePage(), tutorial.papir[0]);
    EXPECT_NE(tutorial.PC.ActivePage(), &tutorial.TabSheet1);
}

TEST_F(TutorialTest, AMessageBoxClosingOverItKeepsItsPage) {
    backend.Then([&] {
        tutorial.btNEXT.Click();
        tutorial.btNEXT.Click();
        // The box runs inside this step, and the tutorial becomes active again when it closes.
        // Going back to the first page on every activation would lose the player's place.
        platform::ShowMessage("over the tutorial");
    });
    backend.Then([&] { backend.Press(platform::KeyEnter); });  // the box's OK
    backend.Then([&] {
        EXPECT_EQ(tutorial.PC.ActivePageIndex(), 2) << "activated again, not shown again";
        EXPECT_TRUE(tutorial.btBACK.Enabled());
        tutorial.btCLOSE.Click();
    });
    ShowTutorial();
    EXPECT_TRUE(backend.ScriptDone());
}

TEST(PicturePopup, ScenarioCodesNameTheirPictures) {
    struct Case {
        // Kept as an int so that a failure prints a number; a std::uint8_t would be printed as a
        // character.
        int code;
        const char* picture;
    };
    // The names are compared with their case, so "u105" for 75 and "U105" for 182 are different
    // answers. Several codes may share a picture, as 40 and 46 do.
    for (const Case c : {Case{40, "X46"}, Case{46, "X46"}, Case{42, "x42"}, Case{75, "u105"}, Case{182, "U105"},
                         Case{218, "U105"}, Case{1, "U110"}, Case{135, "U110"}, Case{232, "E101"},
                         Case{252, "E105"}, Case{206, "X37"}, Case{137, "X92"}})
        EXPECT_EQ(ScenarioPicture(static_cast<std::uint8_t>(c.code)), c.picture) << c.code;
}

// GoogleTest does not let TEST and TEST_F share a suite name, and PicturePopup is already used by
// a plain TEST.
struct PicturePopupTest : ScreensTest {};

TEST_F(PicturePopupTest, TheTitleTakesItsGameTypeAndAWidePictureIsCentredOffTheScreen) {
    // A picture of 900 x 200 for a scenario without a picture of its own (U110).
    // Blue in its first 50 columns, red after them.
    platform::Bitmap wide(900, 200, platform::colors::kRed);
    wide.GetCanvas().SetBrush({platform::colors::kBlue, platform::BrushStyle::kSolid});
    wide.GetCanvas().FillRect({0, 0, 50, 200});
    // Writing an empty file first replaces the links on the way with real folders and a real file.
    // Saving straight to the path would follow the link and overwrite the picture in the real game
    // folder.
    WriteGameFile("BMP/1/U110.JPG", "");
    platform::SaveJpeg(wide, GamePath("BMP/1/U110.JPG"), 100);
    ScenarioIndex = 1;
    MissionRecord.title = "ROAD TO OKINAWA";
    GameType = 3;
    TF_JPG& popup = F_JPG();
    backend.Then([&] {
        EXPECT_EQ(popup.Label1.Caption(), "CAMPAIGN MISSION: ROAD TO OKINAWA");
        // The pixel read below is screen column 4, which is picture column 54, just past the blue.
        // A picture set against the left edge would show blue there. JPEG alters colours slightly,
        // hence limits instead of an exact red.
        const platform::Bitmap shot = HeadlessBackend::Snapshot(popup);
        // x = (800 - 900) div 2 = -50: the blue columns lie off the screen.
        const platform::Color c = shot.Pixel(4, 297 - 100 + 10);
        EXPECT_GT(platform::RedOf(c), 200);
        EXPECT_LT(platform::BlueOf(c), 60);
        // The picture's top is (595 - 200) / 2 = 197 in whole numbers, so row 196 is the last
        // black one above it.
        EXPECT_EQ(shot.Pixel(400, (595 - 200) / 2 - 1), platform::colors::kBlack);
        backend.Click(popup.Label2);  // the labels do not close it
        // Queued from inside the step, so it comes after the click on the label; this click on the
        // picture's window is the one that closes it.
        backend.Then([&] { backend.Click(100, 100); });
    });
    popup.ShowModal();
    EXPECT_FALSE(popup.Visible());
    for (int type : {1, 2}) {
        GameType = static_cast<std::uint8_t>(type);
        // Called directly, since the title is built on activation and the window need not be shown
        // again for each game type.
        popup.FormActivate();
        EXPECT_EQ(popup.Label1.Caption(), std::string(type == 1 ? "DEATH-MATCH: " : "MISSION: ") + "ROAD TO OKINAWA");
    }
}

}  // namespace
