// The headquarters window: its order of battle, objective line, buttons and exits.
#include "screens/headquarters.h"

#include "platform/dialogs.h"
#include "platform/shell.h"
#include "screens/forces_overview.h"
#include "screens/introduction.h"
#include "screens/purchase_screen.h"
#include "screens/tutorial.h"
#include "view/play_window.h"
#include "tests/support/screen_fixture.h"

namespace {

using namespace platform;
using namespace platform::colors;

// Drives the headquarters window against a headless backend and judges it by sampled pixels,
// window states and recorded calls. Tests of the list or the objective line set up global game
// tables, show the window and read a snapshot. Tests of the exits queue their clicks and key
// presses first, because hooks::ShowHeadquarters blocks until the window closes and the queued
// steps run inside that wait. Help requests go to a recording launcher, and two hooks merely count
// their calls, so no real program, play window closing or end screen is involved.
class HeadquartersTest : public ScreenTest {
protected:
    HeadquartersTest() {
        SetLauncher(&launcher);
        InstallHeadquartersHooks();
        Hooks().closePlayWindow = [this] { ++playWindowClosed; };
        Hooks().showEndScreen = [this] { ++endScreens; };
        GameTime = 3;
    }
    // Takes the launcher out of use before the members are destroyed; otherwise the global pointer
    // would outlive the object it points to.
    ~HeadquartersTest() override { SetLauncher(nullptr); }

    // Whether the list shows a unit's row at (x, y): its class code on yellow.
    static bool RowAt(const Bitmap& shot, int x, int y) { return CountColour(shot, x, y, 16, 12, kYellow) > 20; }
    // The squares of a value row (offset 2 shots, 35 armour, 88 move range) in a colour.
    static int Squares(const Bitmap& shot, int x, int y, int offset, Color c) {
        // Samples one pixel in each of ten squares set 5 pixels apart, so the result is 0 to 10.
        // With x = 10 and offset 2 the first samples lie at 183 and 188.
        int n = 0;
        for (int b = 1; b <= 10; ++b) n += shot.Pixel(x + 170 + offset + 5 * (b - 1) + 1, y + 6) == c;
        return n;
    }

    TF95_HQ& hq = F95_HQ();
    RecordingLauncher launcher;
    int playWindowClosed = 0, endScreens = 0;
};

// Rows are 25 pixels apart from y = 72, so the 21st and last of the left column lies at 72 + 25 *
// 20 = 572. The cases show that a unit beyond slot 21 brings the right column's headings, even
// when no row follows below them, and that a lost unit leaves no gap: with slot 22 dead, the right
// column still starts at the top.
TEST_F(HeadquartersTest, TheListFillsTheLeftColumnThenTheRightFromSlot22) {
    struct Case {
        const char* what;
        // Inclusive ranges given in pairs: {1, 10, 43, 56} fills slots 1 to 10 and 43 to 56.
        std::vector<int> slots;
        std::vector<int> dead;
        bool rightHeadings;
        int firstRightSlot;  // 0: the right column stays empty
    } cases[] = {
        {"21 units", {1, 21}, {}, false, 0},
        {"a 22nd", {1, 22}, {}, true, 22},
        {"slot 22 lost", {1, 25}, {22}, true, 23},
        {"beyond slot 42", {1, 10, 43, 56}, {}, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Units of the case before would otherwise stay in the tables and fill rows this case
        // expects to be empty.
        ClearGameState();
        for (std::size_t k = 0; k < c.slots.size(); k += 2)
            for (int i = c.slots[k]; i <= c.slots[k + 1]; ++i) Unit(i, 20);
        for (int d : c.dead) ObjectTable[PlayerObjectBase + d].alive = 0;
        hq.Show();
        hq.Invalidate();
        const Bitmap shot = Shot(hq);
        EXPECT_EQ(CountColour(shot, 479, 56, 30, 14, kRed) > 0, c.rightHeadings);
        EXPECT_EQ(shot.Pixel(305, 300) == kBlack, c.rightHeadings);
        EXPECT_EQ(RowAt(shot, 310, 72), c.firstRightSlot != 0);
        if (c.firstRightSlot) {
            EXPECT_GT(CountColour(shot, 330, 72, 110, 14, kYellow), 0);  // its name
        }
        EXPECT_TRUE(RowAt(shot, 10, 72));
        EXPECT_EQ(RowAt(shot, 10, 72 + 25 * 20), c.slots[1] >= 21);
        hq.Close();
    }
}

// The second row's place, y = 72 + 25 = 97, is empty at first. The test never invalidates the
// headquarters itself, so the new unit can appear only if the closing of the purchase window led
// to a fresh drawing.
TEST_F(HeadquartersTest, TheListIsDrawnAnewWhenAWindowOverItCloses) {
    Unit(1, 43);
    hq.Show();
    EXPECT_FALSE(RowAt(Shot(hq), 10, 97));
    F6_KUPI().Show();
    Unit(2, 43);  // bought meanwhile
    F6_KUPI().Close();
    EXPECT_TRUE(hq.Active());
    EXPECT_TRUE(RowAt(Shot(hq), 10, 97));
    hq.Close();
}

// Each value must come out as that many coloured squares, and a range of 0 as none. The cruiser's
// icon takes two cells, the stern 21 pixels left of the bow and one icon row further on in the
// sheet; at the same place a destroyer leaves the background visible.
TEST_F(HeadquartersTest, ARowShowsShotsArmourAndRangeAsSquaresAndACruiserItsStern) {
    ObjectRecord& destroyer = Unit(1, 43);
    destroyer.shots = 2;
    destroyer.armour = 4;
    destroyer.moveRange = 4;
    Unit(2, 53).moveRange = 0;
    hq.Show();
    const Bitmap shot = Shot(hq);
    EXPECT_EQ(Squares(shot, 10, 72, 2, kRed), 2);
    EXPECT_EQ(Squares(shot, 10, 72, 35, kBlack), 4);
    EXPECT_EQ(Squares(shot, 10, 72, 88, kNavy), 4);
    EXPECT_EQ(Squares(shot, 10, 97, 88, kNavy), 0);
    const int row = UnitType(53).iconRow;
    EXPECT_EQ(shot.Pixel(10 + 151, 97 + 10), IconColour(row * 8));            // bow
    EXPECT_EQ(shot.Pixel(10 + 130, 97 + 10), IconColour((row + 1) * 8));      // stern
    EXPECT_EQ(shot.Pixel(10 + 130, 72 + 10), kPictureColour);                 // a destroyer has none
    EXPECT_EQ(shot.Pixel(10 + 151, 72 + 10), IconColour(UnitType(43).iconRow * 8));
    hq.Close();
}

TEST_F(HeadquartersTest, TheObjectiveLineCountsEscortedShipsOrTheEnemyLeft) {
    MissionObjectives[1].type = ObjectiveEscort;
    MissionObjectives[1].progress = 2;
    EXPECT_EQ(ObjectiveLine(), "MISSION OBJECTIVE: Safely escorted ships: 2");
    MissionObjectives[1].type = ObjectiveDestroyAll;
    ComputerSlotCount = 4;
    // Slot 3 stays dead and slot 4 equals the slot count, so a total of 3 shows both that the dead
    // are skipped and that the last slot is included.
    for (int i : {1, 2, 4}) ObjectTable[ComputerObjectBase + i].alive = 1;
    ObjectTable[ComputerObjectBase + 4].type = 103;  // port artillery counts too
    EXPECT_EQ(ObjectiveLine(), "TOTAL ACTIVE ENEMY UNITS: 3");
    hq.Show();
    const Bitmap shot = Shot(hq);
    EXPECT_GT(CountColour(shot, 179, 25, 300, 18, kBlack), 0);
    hq.Close();
    for (int type : {1, 2, 3, 6}) {
        MissionObjectives[1].type = static_cast<std::uint8_t>(type);
        EXPECT_EQ(ObjectiveLine(), "") << type;
    }
}

// Walks through the buttons in one run of the blocking headquarters loop. Each check must close
// what its button opened, or the next click would not find the headquarters waiting. The play
// window is shown beforehand so that its hiding during a purchase, and its return at the end, can
// be seen.
TEST_F(HeadquartersTest, TheButtonsLeadToTheOverviewsThePurchaseTheIntroductionTheTutorialTheHelpAndBack) {
    Unit(1, 43);
    SetupDone = 1;
    std::vector<std::string> errors;  // pictures the fixture's folder lacks are only reported
    App().OnException = [&](const std::exception& e) { errors.emplace_back(e.what()); };
    TForm1& play = Form1();
    play.Show();
    App().ProcessMessages();
    // Each step clicks one button when the headquarters' loop waits, and looks at what opened.
    struct Step {
        SpeedButton* button;
        std::function<void()> check;
    };
    int order = 0, losses = 0;
    const std::vector<Step> steps = {
        {&hq.btORDER,
         [&] {
             // Both overview buttons open the same form, so the mode is noted while it is open; 1
             // and 2 tell them apart afterwards.
             order = ForceViewMode;
             EXPECT_TRUE(F90_FLOTA().Visible());
             F90_FLOTA().btOK.Click();
         }},
        {&hq.btLOSSES,
         [&] {
             losses = ForceViewMode;
             EXPECT_TRUE(F90_FLOTA().Visible());
             F90_FLOTA().Close();
         }},
        {&hq.BTobj,
         [&] {
             EXPECT_TRUE(F08_UVOD().Visible());
             EXPECT_TRUE(hq.Visible());
             F08_UVOD().Close();
         }},
        {&hq.sbtTUTOR,
         [&] {
             EXPECT_TRUE(FTUTOR().Visible());
             FTUTOR().Close();
         }},
        {&hq.btHELP, [] {}},
        {&hq.btBUY,
         [&] {
             EXPECT_TRUE(F6_KUPI().Visible());
             EXPECT_FALSE(play.Visible());
             EXPECT_TRUE(hq.Visible());
             F6_KUPI().Close();
         }},
    };
    std::size_t next = 0;
    std::function<void()> step = [&] {
        if (next == steps.size()) {
            EXPECT_TRUE(hq.Active());
            backend.Click(hq.btRETURN);
            return;
        }
        backend.Click(*steps[next].button);
        // The check is queued, not called at once, so that the click has taken effect by then. It
        // queues the next step only when it is done, which keeps clicks and checks strictly in
        // turn.
        backend.Then([&] {
            steps[next++].check();
            backend.Then(step);
        });
    };
    backend.Then(step);
    hooks::ShowHeadquarters();
    EXPECT_EQ(next, steps.size());
    EXPECT_FALSE(hq.Visible());
    EXPECT_TRUE(play.Visible());
    EXPECT_EQ(order, 1);
    EXPECT_EQ(losses, 2);
    ASSERT_EQ(launcher.calls.size(), 1u);
    EXPECT_EQ(launcher.calls[0], (std::vector<std::string>{"xdg-open", (Dir() / "help" / "help.htm").string()}));
    // Six buttons from the table, the return button and the overview's own OK button make 6 + 1 +
    // 1 = 8; windows closed by Close() add none.
    EXPECT_EQ(std::count(effects.begin(), effects.end(), 253), 8);
    EXPECT_EQ(GameOver, 0);
    play.Hide();
}

// The first question is answered with N and must change nothing; the second is accepted with
// Enter. Only then is the mission over with result 100 and the end screen called for, while the
// application keeps running.
TEST_F(HeadquartersTest, LeavingTheMissionAsksFirstAndEndsItAborted) {
    MissionResult = 0;
    backend.Then([&] { backend.Click(hq.btEND); });
    backend.Then([&] { backend.Press('N'); });
    backend.Then([&] {
        EXPECT_TRUE(hq.Visible());
        EXPECT_EQ(GameOver, 0);
        EXPECT_EQ(MissionResult, 0);
        EXPECT_EQ(endScreens, 0);
        backend.Click(hq.btEND);
    });
    backend.Then([&] {
        EXPECT_EQ(App().ActiveForm()->Caption(), "Confirm");
        EXPECT_NE(Find<Label>(*App().ActiveForm(), QuitMissionQuestion), nullptr);
        backend.Press(KeyEnter);
    });
    hooks::ShowHeadquarters();
    EXPECT_FALSE(hq.Visible());
    EXPECT_EQ(GameOver, 1);
    EXPECT_EQ(MissionResult, 100);
    EXPECT_GE(playWindowClosed, 1);
    EXPECT_EQ(endScreens, 1);
    EXPECT_FALSE(App().Terminated());
}

// Unlike leaving the mission, this exit skips the end screen: it closes the menu and terminates
// the application. A refusal must leave both windows open and the game going on.
TEST_F(HeadquartersTest, LeavingTheGameAsksFirstAndClosesTheMenu) {
    EXPECT_EQ(hq.btWIN.Caption(), "EXIT TO DESKTOP");
    backend.Then([&] { backend.Click(hq.btWIN); });
    backend.Then([&] {
        EXPECT_NE(Find<Label>(*App().ActiveForm(), QuitGameQuestion), nullptr);
        backend.Press('N');
    });
    backend.Then([&] {
        EXPECT_TRUE(hq.Visible());
        EXPECT_EQ(GameOver, 0);
        EXPECT_TRUE(menu.Visible());
        backend.Click(hq.btWIN);
    });
    backend.Then([&] { backend.Press(KeyEnter); });
    hooks::ShowHeadquarters();
    EXPECT_EQ(GameOver, 1);
    EXPECT_EQ(playWindowClosed, 1);
    EXPECT_EQ(endScreens, 0);
    EXPECT_FALSE(menu.Visible());
    EXPECT_TRUE(App().Terminated());
}

// Three failures must each give one message of their own: the launcher cannot start, the started
// program ends with an error, and the page is missing. The second is known only once the program
// has ended, so no message may appear at the moment of handing over.
TEST_F(HeadquartersTest, AHelpPageThatCannotBeOpenedIsToldWithWhatToInstall) {
    const std::string page = (Dir() / "help" / "help.htm").string();
    launcher.SetResult(false);  // no xdg-open
    hq.btHELP.Click();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].find(page), std::string::npos) << boxes[0];
    EXPECT_NE(boxes[0].find("xdg-utils"), std::string::npos) << boxes[0];
    launcher.SetResult(true);
    hq.btHELP.Click();
    EXPECT_EQ(boxes.size(), 1u) << "handed over: nothing to tell yet";
    launcher.End(1, 3);  // xdg-open found no program for web pages
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_NE(boxes[1].find("web browser"), std::string::npos) << boxes[1];
    std::filesystem::rename(page, page + ".gone");
    hq.btHELP.Click();
    // The page gets its name back before the ASSERT below, which would leave the test at once if
    // it failed.
    std::filesystem::rename(page + ".gone", page);
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_NE(boxes[2].find(page + " is missing"), std::string::npos) << boxes[2];
    EXPECT_EQ(launcher.calls.size(), 2u) << "a missing page is not handed over";
}

}  // namespace
