// Start-up defaults, the splash with its display check and loading, and the main menu.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/dialogs.h"
#include "screens/difficulty.h"
#include "screens/hall_of_fame.h"
#include "screens/score_tables.h"
#include "screens/introduction.h"
#include "screens/main_menu.h"
#include "screens/scenario_choice.h"
#include "screens/splash.h"
#include "screens/startup.h"
#include "state/hooks.h"
#include "state/unit_types.h"
#include "tests/screens/screens_fixture.h"
#include "view/sprite_sheets.h"

namespace {

namespace fs = std::filesystem;
using platform::App;

// A screen of another size than the game's.
struct FakeDisplay : platform::Display {
    // Read again on each call, so a test may set it after SetDisplay.
    platform::ScreenInfo screen;
    platform::ScreenInfo Screen() override { return screen; }
};

bool writerCalled = false;
// Records whether the release flag and the unit names were already set when the writer was called;
// a plain function can capture nothing from the test, hence the flag outside.
void FakeScenarioBaseWriter() { writerCalled = GFINALE == 1 && UnitType(20).name.Length() > 0; }

TEST_F(ScreensTest, StartUpDefaultsKeepTheWholeFolderAndTheVersion) {
    const fs::path deep = UseTempGameDir() / "a folder whose name is longer than forty characters in all";
    fs::create_directories(deep);
    const fs::path before = fs::current_path();
    // MenuUnitInit takes GameDir from the current folder. That folder belongs to the whole
    // process, so it is put back before the checks run.
    fs::current_path(deep);
    GameMode = 0;
    // These start off their defaults, so the checks below prove that MenuUnitInit sets them; the
    // fixture likewise left SplashShown and DataLoaded at 1.
    DifficultyLevel = 3;
    QuickHelpOn = 0;
    writerCalled = false;
    MenuUnitInit(&FakeScenarioBaseWriter);
    fs::current_path(before);

    EXPECT_EQ(GameDir, deep.string());
    EXPECT_GT(GameDir.size(), 40u);
    // The backslash must act as a folder separator here too: two steps up from the file give the
    // game folder.
    EXPECT_EQ(GamePath("BAZE\\TAKT.TXT").parent_path().parent_path(), deep);
    EXPECT_EQ(VersionText.Str() + VersionSuffix.Str() + std::to_string(BuildNumber), "Ver 1.85.0.3");
    EXPECT_EQ(GFINALE, 1);
    EXPECT_EQ(FogOfWar, 1);
    EXPECT_EQ(QuickHelpOn, 1);
    EXPECT_EQ(SplashShown, 0);
    EXPECT_EQ(DataLoaded, 0);
    EXPECT_EQ(DifficultyLevel, 2);
    EXPECT_TRUE(writerCalled) << "the writer runs after the unit types, with the release flag set";
}

bool listingMade = false;

TEST_F(ScreensTest, TheProgramMakesItsWindowsWithTheMenuAsTheMainWindowAndRunsTheLoop) {
    listingMade = false;
    // Queued first, because ProgramMain returns only when its loop ends.
    backend.Then([] { App().Terminate(); });
    EXPECT_EQ(ProgramMain([] { listingMade = platform::App().MainForm() == &F2_MENI(); }), 0);
    EXPECT_TRUE(listingMade) << "the developer's listing is made among the windows, after the menu";
    EXPECT_EQ(App().MainForm(), &F2_MENI());
    EXPECT_TRUE(F2_MENI().Visible());
}

TEST_F(ScreensTest, TheMenuShowsTheSplashOnceAndTheSplashLoadsTheSheetsIn17Steps) {
    // The fixture's flags say that the splash has run; clearing them makes the menu show it and
    // load the sheets.
    SplashShown = 0;
    DataLoaded = 0;
    TF0_KARA& splash = F0_KARA();
    int steps = 0;
    splash.ProgressBar1.SetPosition(1);
    // Count the bar's steps as the loading paints them.
    splash.ProgressBar1.OnPaint = [&](platform::Control&) { ++steps; };
    const unsigned before = SheetGeneration();
    F2_MENI().Show();
    // The splash lives on after the test, while the handler holds a reference to the local
    // `steps`.
    splash.ProgressBar1.OnPaint = nullptr;

    EXPECT_EQ(SplashShown, 1);
    EXPECT_EQ(DataLoaded, 1);
    EXPECT_EQ(ModeChanged, 0);
    EXPECT_TRUE(launcher.calls.empty()) << "an 800 x 600 screen starts no mode switch";
    EXPECT_EQ(splash.ProgressBar1.Position(), 18);
    // 17 steps take the bar from 1 to 18. Other paints may be counted as well, so `steps` is
    // checked only against a lower bound.
    EXPECT_GE(steps, 17);
    EXPECT_FALSE(splash.Visible());
    EXPECT_EQ(splash.LBverzija.Caption(), "Ver 1.85");
    EXPECT_EQ(splash.Label1.Caption(), SplashHintLine);
    EXPECT_EQ(SheetGeneration(), before + 1) << "the sheets are loaded once";
    EXPECT_TRUE(F2_MENI().Active());
    EXPECT_TRUE(errors.empty()) << errors.front();

    // A later activation (a window closed over the menu) shows and loads nothing.
    backend.Then([] { platform::MessageBox("over the menu"); });
    // The box waits inside the step that opened it; this step closes it with Enter, which
    // activates the menu again, and the last one ends Run.
    backend.Then([this] { backend.Press(platform::KeyEnter); });
    backend.Then([] { App().Terminate(); });
    App().SetMainForm(&F2_MENI());
    App().Run();
    EXPECT_EQ(SheetGeneration(), before + 1);
    EXPECT_FALSE(splash.Visible());
}

// The splash's title block is the menu's: its centred labels fit their text, which starts at the
// left of its row.
TEST_F(ScreensTest, TheSplashTitleTextsStartWhereTheirRowsSay) {
    // Left out so that none of these pictures can put a pixel of a searched colour into the rows.
    LinkGameFolder({"BMP/MENI/sareni.JPG", "BMP/MENI/ZNAK.BMP", "BMP/MENI/LOGO.BMP"});
    PaintReady = 1;
    TF0_KARA& splash = F0_KARA();
    splash.Show();
    App().ProcessMessages();
    const platform::Bitmap shot = platform::HeadlessBackend::Snapshot(splash);
    struct Case {
        const char* text;
        int left, firstRow, lastRow;  // rows of the capitals, clear of the lines under them
        platform::Color colour;
    };
    const Case cases[] = {
        {"E  D  I  T  I  O  N", 596, 85, 93, platform::colors::kRed},
        {"Q u e l m a r", 585, 193, 201, platform::colors::kMaroon},
        {"S e r i e s", 628, 210, 218, platform::colors::kMaroon},
    };
    for (const Case& c : cases) {
        int first = -1;
        // Scans column by column from 40 pixels left of the expected start, so a text that begins
        // too early is found too. Without a match `first` stays -1 and fails the lower bound.
        for (int x = c.left - 40; x < 800 && first < 0; ++x)
            for (int y = c.firstRow; y <= c.lastRow; ++y)
                if (shot.Pixel(x, y) == c.colour) {
                    first = x;
                    break;
                }
        // For the first case the two bounds allow columns 595 to 600.
        EXPECT_GE(first, c.left - 1) << c.text;
        EXPECT_LE(first, c.left + 4) << c.text;
    }
    splash.Hide();
}

TEST_F(ScreensTest, TheScreenCheckComparesOnlyTheSizeAndTheFontFactorFollowsThePixelsPerInch) {
    struct Case {
        int ppi;
        double scale;
    };
    // At 110 and 120 the factor is 96 / ppi, so 120 gives 0.8; 72 and 144 keep 1.0 instead of 1.33
    // and 0.67.
    for (const Case c : {Case{96, 1.0}, Case{120, 0.8}, Case{110, 96.0 / 110}, Case{144, 1.0}, Case{72, 1.0}})
        EXPECT_DOUBLE_EQ(FontScaleFor(c.ppi), c.scale) << c.ppi;

    FakeDisplay display;
    platform::SetDisplay(&display);
    // The size matches, so the 8-bit depth alone starts no switch; it is still saved, with 2 to
    // the power 8 = 256 colours.
    display.screen = {800, 600, 8, 96};
    CheckScreenMode();
    EXPECT_EQ(ModeChanged, 0);
    EXPECT_EQ(SavedBitsPerPixel, 8);
    EXPECT_EQ(SavedColorCount, 256);
    EXPECT_TRUE(launcher.calls.empty());
    // Without a change there is nothing to put back at the exit either.
    F2_MENI().SBtEXIT.Click();
    EXPECT_TRUE(launcher.calls.empty());
    EXPECT_TRUE(App().Terminated());
}

TEST_F(ScreensTest, AnotherScreenSizeStartsTheModeSwitchAndTheExitPutsTheOldModeBack) {
    FakeDisplay display;
    display.screen = {1024, 768, 16, 96};
    platform::SetDisplay(&display);
    SplashShown = 0;
    F0_KARA().Show();
    EXPECT_EQ(ModeChanged, 1);
    EXPECT_EQ(PaintReady, 1);
    EXPECT_TRUE(F0_KARA().Timer1.Enabled());
    const std::string batch = GamePath(ScreenModeBatchPath).string();
    ASSERT_EQ(launcher.calls.size(), 1u);
    // The switch asks for 800 by 600 but keeps the screen's own 16 bits.
    EXPECT_EQ(launcher.calls[0], (std::vector<std::string>{batch, "/w800", "/h600", "/b16"}));
    // Stops the splash by hand, so its timer cannot fire during the menu part.
    F0_KARA().Timer1.SetEnabled(false);
    F0_KARA().Hide();

    F2_MENI().SBtEXIT.Click();
    ASSERT_EQ(launcher.calls.size(), 2u);
    EXPECT_EQ(launcher.calls[1], (std::vector<std::string>{batch, "/w1024", "/h768", "/b16"}));
    EXPECT_TRUE(App().Terminated());

    // The desktop's close request over the menu takes the same way out.
    App().Reset();
    // The reset has cleared the terminated state, which would otherwise satisfy the last check by
    // itself; ModeChanged is still 1, so this exit makes the third call.
    F2_MENI().Show();
    CloseRequested();
    EXPECT_EQ(launcher.calls.size(), 3u);
    EXPECT_TRUE(App().Terminated());
}

TEST_F(ScreensTest, AModeSwitchThatCannotStartTellsThePlayerTwiceAndEndsTheProgram) {
    FakeDisplay display;
    display.screen = {1280, 1024, 32, 96};
    platform::SetDisplay(&display);
    launcher.SetResult(false);
    std::vector<std::string> boxes;
    // Each message box is answered with Enter; its text is kept.
    auto answer = [&] {
        // The splash is left out, so that only the boxes over it are counted.
        for (platform::Form* f : App().ZOrder())
            if (f->IsModal() && f != &F0_KARA()) boxes.push_back(f->Caption());
        backend.Press(platform::KeyEnter);
    };
    // One answer for each of the two expected boxes, queued before the splash opens them.
    backend.Then(answer);
    backend.Then(answer);
    SplashShown = 0;
    F0_KARA().Show();
    // Ends the test on another count, as boxes[0] would be out of range in an empty list.
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0], "Error");
    EXPECT_EQ(ModeChanged, 0);
    EXPECT_EQ(ExitStatus, 1);
    EXPECT_TRUE(App().Terminated());
    EXPECT_FALSE(F0_KARA().Visible());
    EXPECT_FALSE(F0_KARA().Timer1.Enabled());
}

// The menu's game buttons: what they set before the difficulty window opens over the menu.
TEST_F(ScreensTest, NewGameButtonsSetTheTypeAndOpenTheDifficultyWindow) {
    struct Case {
        platform::SpeedButton& button;
        int type;
        std::uint8_t scenarioNumber;
        bool missionLabels;
        bool modal;
    };
    TF2_MENI& menu = F2_MENI();
    const Case cases[] = {
        {menu.BTsSCEN, 2, 1, true, true},
        {menu.SBtDEATH, 1, 1, true, true},
        {menu.SBtCAMP, 3, 9, false, false},  // a campaign keeps the scenario number
    };
    menu.Show();
    std::vector<int> effects;
    Hooks().playEffect = [&](std::uint8_t code) { effects.push_back(code); };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // Each value starts as the opposite of what the button must leave, so an untouched one
        // fails; for a campaign the 9 must survive.
        ScenarioNumber = 9;
        GameOver = 1;
        StrategicViewShown = true;
        F04_SIDE().SBtNEXT.SetEnabled(true);
        F04_SIDE().ShowMissionLabels(!c.missionLabels);
        F130_TEKST().SetTag(1);
        bool waited = false;
        if (c.modal) {
            // Click returns only after this window closes, so the step that closes it must be
            // queued first. The campaign's window is still open when Click returns and is closed
            // below.
            backend.Then([&] {
                waited = true;
                EXPECT_TRUE(F130_TEKST().Active());
                F130_TEKST().Close();
            });
        }
        c.button.Click();
        EXPECT_EQ(waited, c.modal);
        if (!c.modal) {
            EXPECT_TRUE(F130_TEKST().Visible());
            EXPECT_TRUE(menu.Enabled()) << "the campaign's window is shown without waiting";
            F130_TEKST().Close();
        }
        EXPECT_EQ(GameType, c.type);
        EXPECT_EQ(ScenarioNumber, c.scenarioNumber);
        EXPECT_EQ(GameOver, 0);
        EXPECT_FALSE(StrategicViewShown);
        EXPECT_FALSE(F04_SIDE().SBtNEXT.Enabled());
        EXPECT_EQ(F04_SIDE().lbOBJ1.Visible(), c.missionLabels);
        EXPECT_EQ(F04_SIDE().IM2zastava.Visible(), c.missionLabels);
        EXPECT_EQ(F130_TEKST().Tag(), 0);
        EXPECT_EQ(effects.back(), 253);
    }
}

TEST_F(ScreensTest, TheOtherMenuButtons) {
    TF2_MENI& menu = F2_MENI();
    menu.Show();
    // ABOUT: message kind 53 in the message window.
    int windows = 0;
    // MessageCode must already be set when the window is called for, so it is checked inside the
    // hook.
    Hooks().showMessageWindow = [&] {
        ++windows;
        EXPECT_EQ(MessageCode, 53);
    };
    menu.SBtABOUT.Click();
    EXPECT_EQ(windows, 1);

    // HELP: the help page of the game folder, opened by the desktop.
    menu.SBtHELP.Click();
    ASSERT_EQ(launcher.calls.size(), 1u);
    EXPECT_EQ(launcher.calls[0], (std::vector<std::string>{"xdg-open", GamePath("help/help.htm").string()}));

    // HALL OF FAME: the death-match table.
    ScoreTableShown = 3;
    bool fame = false;
    backend.Then([&] {
        // ScoreTableShown was 3 before the click, so a 1 here must come from the button's own
        // choice of table.
        fame = F88_SKOR().Visible() && ScoreTableShown == 1;
        F88_SKOR().Close();
    });
    menu.sbSKOR.Click();
    EXPECT_TRUE(fame);

    // LOAD GAME, cancelled: nothing changes.
    GameOver = 1;
    JustLoaded = 0;
    LoadedGame = 0;
    // Queued before the click, since the load dialog waits for an answer; Escape cancels it.
    backend.Then([this] { backend.Press(platform::KeyEscape); });
    menu.SBtLOAD.Click();
    EXPECT_EQ(GameOver, 1);
    EXPECT_EQ(JustLoaded, 0);
    EXPECT_EQ(LoadedGame, 0);
    EXPECT_FALSE(F08_UVOD().Visible());
    EXPECT_TRUE(menu.Active());
}

}  // namespace
