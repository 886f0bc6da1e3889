// The message window: the lines, colours, picture and flag of each kind, and how it closes.
#include "screens/message_window.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/app.h"
#include "platform/headless.h"
#include "platform/image_files.h"
#include "platform/settings.h"
#include "state/map_file.h"
#include "state/hooks.h"
#include "state/scenario.h"
#include "tests/state/state_fixture.h"
#include "view/sprite_sheets.h"

namespace {

using namespace platform::colors;

// Shows the message window for one message code after another and compares its five lines,
// colours, background, flag and save button with what that code calls for. The game's globals
// supply the turn, nations, objective and ports. Show queues a reader, opens the window modally,
// lets the reader copy everything out and closes it with a click. Tests about closing, saving and
// missing pictures queue their own steps instead. All of them use the one form behind
// F70_PORUKA(), so what one showing leaves behind can reach the next.
class MessageWindowTest : public StateTest {
protected:
    // One colour for each nation, held at nation - 1: nation 2 must show kFlags[1]. A single
    // sampled pixel is then enough to tell whose flag is drawn.
    static constexpr platform::Color kFlags[4] = {platform::Rgb(1, 2, 3), platform::Rgb(4, 5, 6),
                                                   platform::Rgb(7, 8, 9), platform::Rgb(10, 11, 12)};
    MessageWindowTest() {
        platform::App().Reset();
        platform::App().SetMainForm(&menu);
        const std::filesystem::path meni = UseTempGameDir() / "BMP" / "MENI";
        std::filesystem::create_directories(meni);
        // Each picture of its own grey, so that a test can tell which one was drawn.
        const std::pair<const char*, int> pictures[] = {
            {"PORUKA.JPG", 40}, {"AVIO.JPG", 100}, {"LUKA.JPG", 160}, {"LUKAPC.JPG", 220}};
        // JPEG does not keep colours exactly, hence the tolerance of 3 in the tests; the greys lie
        // 60 apart, so they cannot be confused.
        for (auto [name, grey] : pictures)
            platform::SaveJpeg(platform::Bitmap(346, 240, platform::Rgb(grey, grey, grey)), meni / name);
        FlagList = platform::ImageList(52, 33);
        for (platform::Color c : kFlags) FlagList.Add(platform::Bitmap(52, 33, c));
        VersionText = "Ver 1.85";
        VersionSuffix = ".0.";
        BuildNumber = 3;
        // The turn message stays empty once the mission is over, so a value left by another test
        // would blank it.
        GameOver = 0;
    }
    // The application is reset here, while the menu registered as its main form still exists;
    // members are destroyed only after this body.
    ~MessageWindowTest() override {
        FlagList = platform::ImageList();
        platform::App().Reset();
    }

    // Shows kind `kind` modally and returns what the window showed, read before it closes.
    struct Shown {
        std::string lines[5];
        platform::Color colours[5];
        bool save = false;
        // Stays -1 if the queued reader never ran, a value no pixel can give.
        int grey = -1;  // of the background, read away from the lines
        platform::Color flag = 0;
    };
    Shown Show(int kind) {
        MessageCode = static_cast<std::uint8_t>(kind);
        TF70_PORUKA& w = F70_PORUKA();
        Shown s;
        // Must be queued before ShowModal, which returns only when the window has closed. The
        // values are copied out first, as the click at the end closes the window.
        backend.Then([&] {
            platform::Label* labels[5] = {&w.LB1, &w.LB2, &w.LB3, &w.LB4, &w.lb5};
            for (int i = 0; i < 5; ++i) {
                s.lines[i] = labels[i]->Caption();
                s.colours[i] = labels[i]->Font().color;
            }
            s.save = w.BTsave.Visible();
            const platform::Bitmap pixels = platform::HeadlessBackend::Snapshot(w);
            // The pictures are pure greys, so the red channel alone gives the level.
            s.grey = platform::RedOf(pixels.Pixel(300, 200));
            s.flag = pixels.Pixel(w.IMzastava.Left() + 5, w.IMzastava.Top() + 5);
            backend.Click(w.LB3);
        });
        w.ShowModal();
        EXPECT_FALSE(w.Visible());
        return s;
    }

    platform::HeadlessBackend backend{&clock_};
    platform::Form menu;
};

// The current turn counts as one of those left: with a limit of 12, turn 10 gives 12 - 10 + 1 = 3.
// For taking ports the three thresholds are turn limits; for holding ports or escorting, the first
// is a number of ports or ships, and the time left comes from turnLimit.
TEST_F(MessageWindowTest, TheTurnMessageCountsTheTurnsLeft) {
    PlayerNation = 2;
    ObjectiveRecord& o = MissionObjectives[1];
    o = {};
    o.type = ObjectiveTakePorts;
    o.threshold1 = 12;
    o.threshold2 = 15;
    o.threshold3 = 20;
    const struct {
        int turn;
        const char* major;
    } turns[] = {{10, "MAJOR VICTORY: 3 TURNS"}, {12, "MAJOR VICTORY: LAST TURN"}, {13, "MAJOR VICTORY: -"}};
    for (const auto& t : turns) {
        GameTime = static_cast<std::uint16_t>(t.turn);
        const Shown s = Show(1);
        EXPECT_EQ(s.lines[0], "TURN " + std::to_string(t.turn));
        EXPECT_EQ(s.lines[1], "");
        EXPECT_EQ(s.lines[2], t.major);
        EXPECT_TRUE(s.save);
        EXPECT_EQ(s.colours[0], kNavy);
        EXPECT_NEAR(s.grey, 40, 3);
        EXPECT_EQ(s.flag, kFlags[1]);
    }
    GameTime = 10;
    const Shown s = Show(1);
    // 15 - 10 + 1 = 6 for the second threshold and 20 - 10 + 1 = 11 for the third.
    EXPECT_EQ(s.lines[3], "VICTORY: 6 TURNS");
    EXPECT_EQ(s.lines[4], "MINOR VICTORY: 11 TURNS");

    o.type = ObjectiveHoldPorts;
    o.turnLimit = 20;
    o.threshold1 = 3;
    GameTime = 5;
    const Shown hold = Show(1);
    // 20 - 5 + 1 = 16, the same count that includes the current turn.
    EXPECT_EQ(hold.lines[1], "Time left: 16 TURNS");
    EXPECT_EQ(hold.lines[2], "Major victory: 3 friendly Major Ports");
    o.type = ObjectiveEscort;
    EXPECT_EQ(Show(1).lines[2], "Major victory: 3 escorted ships");

    // After the end of the mission the window stays empty, without the save button.
    GameOver = 1;
    const Shown over = Show(1);
    EXPECT_EQ(over.lines[0], "");
    EXPECT_FALSE(over.save);
}

TEST_F(MessageWindowTest, PortsTakenByEitherSide) {
    PlayerNation = 1;
    ComputerNation = 4;
    GameTime = 7;
    PortList[4].x = 30;
    PortList[4].y = 12;
    PortList[4].kind = 2;
    PortList[0].x = 4;
    // Port 4 taken by the player, then by the computer, whose flag is shown.
    const struct {
        int kind;
        const char* line;
        platform::Color colour;
        int grey;
        // The port number is added to a base that tells the taker: 100 + 4 for the player, 130 + 4
        // for the computer. The flag is an index into kFlags, so the computer's nation 4 gives 3.
        int flag;
    } takers[] = {{104, "You have liberated", kNavy, 220, 0}, {134, "Enemy has conquered", kRed, 160, 3}};
    for (const auto& t : takers) {
        SCOPED_TRACE(t.kind);
        const Shown s = Show(t.kind);
        EXPECT_EQ(s.lines[0], "7. TURN");
        EXPECT_EQ(s.lines[1], t.line);
        EXPECT_EQ(s.lines[2], "Port 30-12");
        EXPECT_EQ(s.colours[0], kBlack);
        EXPECT_EQ(s.colours[1], t.colour);
        EXPECT_EQ(s.colours[2], t.colour);
        EXPECT_NEAR(s.grey, t.grey, 3);
        EXPECT_EQ(s.flag, kFlags[t.flag]);
        EXPECT_FALSE(s.save);
    }
}

// Runs through the fixed texts. All five lines are compared, the empty ones too, so text left from
// the kind before would be noticed. Kind 80 has a heading but no text, and kind 9 has not even a
// heading; both still get the plain picture and the player's flag.
TEST_F(MessageWindowTest, InformationAndWarnings) {
    PlayerNation = 3;
    const struct {
        int kind;
        const char* lines[5];
        int grey;
        platform::Color colour;
    } kinds[] = {
        {51, {"INFORMATION", "Air Force deployment is complete.", "Continue the mission", "", ""}, 100, kYellow},
        {52, {"INFORMATION", "Deploy Air Force units:", "1. Left click to select plane", "2. Left click to deploy on map", ""}, 100, kYellow},
        {54, {"INFORMATION", "Air unit must be placed on", "clear land in radius of 3 squares", "around friendly controlled port", ""}, 100, kYellow},
        {57, {"INFORMATION", "", "OUT OF RESOURCES", "", ""}, 40, kNavy},
        {80, {"INFORMATION", "", "", "", ""}, 40, kNavy},
        {250, {"WARNING", "There is not any free land area", "near your ports to deploy planes.", "Planes can be placed 3 fields around port", ""}, 40, kNavy},
        {251, {"WARNING", "Factories under heavy attack", "You cant purchase any ship/plane in this mission.", "", ""}, 40, kNavy},
        {252, {"WARNING", "Storm ocean", "You cant have subs in this mission.", "", ""}, 40, kNavy},
        {253, {"WARNING", "Bad airfields on islands.", "You cant have planes in this mission.", "", ""}, 40, kNavy},
        {254, {"WARNING", "Bad weather.", "You cant have planes or carriers", "in this mission", ""}, 40, kNavy},
        {255, {"WARNING", "You dont control any port", "to deploy planes around", "", ""}, 40, kNavy},
        {9, {"", "", "", "", ""}, 40, kNavy},
    };
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.kind);
        const Shown s = Show(k.kind);
        for (int i = 0; i < 5; ++i) EXPECT_EQ(s.lines[i], k.lines[i]) << "line " << i + 1;
        EXPECT_EQ(s.colours[0], k.colour);
        EXPECT_NEAR(s.grey, k.grey, 3);
        EXPECT_EQ(s.flag, kFlags[2]);
        EXPECT_FALSE(s.save);
    }
}

// With no nation chosen yet there is no flag to pick, so showing this kind sets the global
// PlayerNation from 0 to 1; the change outlasts the window.
TEST_F(MessageWindowTest, TheAboutMessageBeforeAnyMissionShowsTheFirstNationsFlag) {
    PlayerNation = 0;
    const Shown s = Show(53);
    EXPECT_EQ(PlayerNation, 1);
    EXPECT_EQ(s.flag, kFlags[0]);
    // Joined from the three version values of the fixture: "Ver 1.85", ".0." and 3.
    EXPECT_EQ(s.lines[0], "TV:VENDRIK Ver 1.85.0.3");
    EXPECT_EQ(s.lines[1], platform::GetSettings().makerWebAddress);
    EXPECT_EQ(s.colours[1], kRed);
    EXPECT_EQ(s.lines[2], "Check for new updates and missions");
    EXPECT_EQ(s.lines[3], platform::GetSettings().rightsNotice);
    EXPECT_EQ(s.lines[4], platform::GetSettings().rightsYears);
    // The next kind has its red line back in navy.
    EXPECT_EQ(Show(57).colours[1], kNavy);
}

// The caller passes the mission's name in through the caption. This one has 49 characters, and the
// line shows the first 40, up to and including the comma.
TEST_F(MessageWindowTest, TheNextMissionIsNamedByTheWindowsCaption) {
    F70_PORUKA().SetCaption("Operation in the far north of the ocean, part two");
    const Shown s = Show(55);
    EXPECT_EQ(s.lines[2], "YOUR NEXT MISSION:");
    EXPECT_EQ(s.lines[4], "Operation in the far north of the ocean,");
    // The form is shared, so the name must not stay in its caption for later tests.
    F70_PORUKA().SetCaption("");
}

// A picture that cannot be loaded goes to the application's exception handler and leaves a black
// background, but the window still opens and closes. The repaint in the first showing must not
// raise the count above 1; the second showing tries again and makes it 2.
TEST_F(MessageWindowTest, AnyKeyClosesItAndAMissingPictureIsReportedOncePerShowing) {
    std::filesystem::remove(UseTempGameDir() / "BMP" / "MENI" / "PORUKA.JPG");
    int reports = 0;
    platform::App().OnException = [&](const std::exception&) { ++reports; };
    MessageCode = 57;
    TF70_PORUKA& w = F70_PORUKA();
    backend.Then([&] {
        w.Invalidate();  // a repaint reads nothing again
    });
    backend.Then([&] {
        EXPECT_EQ(platform::HeadlessBackend::Snapshot(w).Pixel(300, 200), kBlack);
        backend.Press('X');
    });
    w.ShowModal();
    EXPECT_FALSE(w.Visible());
    EXPECT_EQ(reports, 1);
    backend.Then([&] { backend.Press(platform::KeyEnter); });
    w.ShowModal();
    EXPECT_EQ(reports, 2);
}

// The file holds completed turns, so saving during turn 5 writes 4, while GameTime must read 5
// again afterwards, whether or not the write succeeds.
TEST_F(MessageWindowTest, SaveGameWritesTheTurnsCompletedAndLeavesTheTurnAsItWas) {
    std::vector<std::string> messages;
    Hooks().showMessage = [&](std::string_view text) { messages.emplace_back(text); };
    GameTime = 5;
    MessageCode = 1;
    TF70_PORUKA& w = F70_PORUKA();
    auto saveAs = [&](const std::string& name) {
        backend.Then([&] { backend.Click(w.BTsave); });
        // Runs while the prompt for the name is open. The backspaces clear any name already
        // offered, so that the typed one stands alone.
        backend.Then([&, name] {
            for (int i = 0; i < 40; ++i) backend.Press(platform::KeyBackspace);
            backend.Type(name);
            backend.Press(platform::KeyEnter);
        });
        w.ShowModal();
    };
    saveAs("turn five");
    EXPECT_FALSE(w.Visible());
    EXPECT_FALSE(w.BTsave.Visible());
    EXPECT_EQ(GameTime, 5);
    const std::filesystem::path file = std::filesystem::path(GameDir) / "SAVE" / "turn five.sav";
    ASSERT_TRUE(std::filesystem::exists(file));
    std::ifstream in(file, std::ios::binary);
    char header[4] = {};
    in.read(header, 4);
    EXPECT_EQ(header[3], 4);  // the turns completed

    // A write that fails leaves the turn as it was too.
    std::filesystem::create_directory(std::filesystem::path(GameDir) / "SAVE" / "turn six.sav.part");
    saveAs("turn six");
    EXPECT_EQ(GameTime, 5);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(GameDir) / "SAVE" / "turn six.sav"));
}

// A window can open while the mouse button is still down, and the release then reaches the new
// window. That lone release must be ignored; only a full click, press and release, closes it.
TEST_F(MessageWindowTest, TheReleaseOfThePressThatOpenedItDoesNotCloseIt) {
    MessageCode = 51;
    TF70_PORUKA& w = F70_PORUKA();
    bool stillShown = false;
    backend.Then([&] {
        backend.MouseUp(400, 300);  // the press went down on the map under it
    });
    backend.Then([&] {
        stillShown = w.Visible();
        backend.Click(400, 300);
    });
    w.ShowModal();
    EXPECT_TRUE(stillShown);
    EXPECT_FALSE(w.Visible());
}

// The count is limit - turn + 1, so 12 and 11 give 2. Exactly 1 is worded as the last turn, and
// anything below 1 becomes a dash, however far the limit has passed.
TEST(MessageWindowTurnsLeft, TextsByWhatIsLeft) {
    EXPECT_EQ(TurnsLeft(12, 10), "3 TURNS");
    EXPECT_EQ(TurnsLeft(12, 11), "2 TURNS");
    EXPECT_EQ(TurnsLeft(12, 12), "LAST TURN");
    EXPECT_EQ(TurnsLeft(12, 13), "-");
    EXPECT_EQ(TurnsLeft(0, 300), "-");
}

}  // namespace
