// Sound, the shell, mail and the display: what the game hands to the machine.
#include <filesystem>
#include <fstream>

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

#include "platform/display.h"
#include "platform/mail.h"
#include "platform/settings.h"
#include "platform/shell.h"
#include "platform/sound.h"
#include "tests/platform/ui_fixture.h"

namespace platform {
namespace {

// Puts a recording launcher in place so that commands are noted rather than run. The destructor
// takes it out again before the member is destroyed, as the global setting would otherwise point
// at a dead object.
struct ServicesTest : UiTest {
    RecordingLauncher launcher;
    ServicesTest() { SetLauncher(&launcher); }
    ~ServicesTest() override { SetLauncher(nullptr); }
};

TEST_F(ServicesTest, SoundsAreRecordedInOrderEvenWhenTheFileIsMissing) {
    PlayWave("EFF/253.WAV");
    PlayWave("EFF/missing.wav");
    StopWave();
    EXPECT_EQ(backend.Sounds(), (std::vector<std::string>{"EFF/253.WAV", "EFF/missing.wav"}));
    EXPECT_EQ(backend.StopCount(), 1);
}

TEST_F(ServicesTest, TheHelpPageOpensWithXdgOpenAsOneArgumentAndAFailedHandOffIsTold) {
    std::vector<std::pair<bool, int>> failures;
    const HandOffFailed told = [&](const HandOff& h) { failures.emplace_back(h.started, h.status); };
    // The path holds spaces and a semicolon, which a shell would split or run. It has to reach the
    // launcher as a single argument.
    OpenDocument("/games/my game; rm -rf ~/help/help.htm", told);
    ASSERT_EQ(launcher.calls.size(), 1u);
    EXPECT_EQ(launcher.calls[0],
              (std::vector<std::string>{"xdg-open", "/games/my game; rm -rf ~/help/help.htm"}));
    EXPECT_TRUE(failures.empty());
    // The start itself succeeded, so nothing was told until now. Ending call 0 with status 3
    // reports started as true together with that status.
    launcher.End(0, 3);  // xdg-open found no program for the page
    EXPECT_EQ(failures, (std::vector<std::pair<bool, int>>{{true, 3}}));
    launcher.SetResult(false);  // no xdg-open at all
    OpenDocument("/games/help.htm", told);
    // A program that cannot be started is reported at once, with started false and a status of 0,
    // as there was no run to give one.
    EXPECT_EQ(failures.back(), (std::pair<bool, int>{false, 0}));
}

TEST_F(ServicesTest, MailGoesToXdgEmailWithSubjectBodyAttachmentsAndTheSetRecipient) {
    MailMessage m;
    m.to = GetSettings().scoreMailRecipient;
    m.subject = "TV:LX Score Submission";
    // The byte E9 is e with an acute accent in Latin-1. The command line expects UTF-8, so it must
    // come out as the two bytes C3 A9.
    m.body = "NICK NAME:Ren\xE9 EMAIL: Score included:DEATH-M  c1: c2: c3:";
    m.attachments = {"/g/BAZE/SK1.OBJ", "/g/BAZE/SK2.OBJ", "/g/BAZE/SK3.OBJ"};
    int failures = 0;
    SendMail(m, [&](const HandOff&) { ++failures; });
    ASSERT_EQ(launcher.calls.size(), 1u);
    EXPECT_EQ(launcher.calls[0],
              (std::vector<std::string>{"xdg-email", "--utf8", "--subject", "TV:LX Score Submission", "--body",
                                        "NICK NAME:Ren\xC3\xA9 EMAIL: Score included:DEATH-M  c1: c2: c3:",
                                        "--attach", "/g/BAZE/SK1.OBJ", "--attach", "/g/BAZE/SK2.OBJ", "--attach",
                                        "/g/BAZE/SK3.OBJ", "--to", GetSettings().scoreMailRecipient}));
    EXPECT_EQ(failures, 0);
    launcher.SetResult(false);
    SendMail(m, [&](const HandOff&) { ++failures; });
    EXPECT_EQ(failures, 1);
}

TEST_F(ServicesTest, MailAttachmentsWrittenAsGamePathsNameTheFilesOnDisk) {
    const auto dir = std::filesystem::temp_directory_path() / ("broadside_mail_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir / "BAZE");
    std::ofstream(dir / "BAZE" / "SK1.OBJ") << "x";
    MailMessage m;
    // Both use backslashes, and the second is also in lower case. Each must resolve to the one
    // file created above.
    m.attachments = {dir.string() + "\\BAZE\\SK1.OBJ", dir.string() + "\\baze\\sk1.obj"};
    // Built while the files still exist, because the names are matched against the disk. The
    // comparison afterwards needs only strings.
    const std::vector<std::string> argv = MailCommand(m);
    std::filesystem::remove_all(dir);
    const std::string onDisk = (dir / "BAZE" / "SK1.OBJ").string();
    EXPECT_EQ(argv, (std::vector<std::string>{"xdg-email", "--utf8", "--attach", onDisk, "--attach", onDisk}));
}

TEST(SystemLauncher, ReportsWhetherTheProgramCouldBeStarted) {
    SetLauncher(nullptr);
    EXPECT_TRUE(GetLauncher().Start({"true"}));
    EXPECT_FALSE(GetLauncher().Start({"broadside-no-such-program-here"}));
    EXPECT_FALSE(GetLauncher().Start({}));
    // Waits for the child started above, so that none is left over for tests that follow.
    WaitForStartedPrograms();
}

TEST(SystemLauncher, CollectsEveryProgramItStartedOnceItEnds) {
    SetLauncher(nullptr);
    // The last start has no later start to collect it.
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(GetLauncher().Start({"true"}));
    WaitForStartedPrograms();
    // No child is left, not even one that has ended and waits to be collected.
    errno = 0;
    // With no children waitpid fails with ECHILD. A child still running would give 0, and one
    // ended but not collected would give its process id.
    EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1);
    EXPECT_EQ(errno, ECHILD);
}

TEST_F(ServicesTest, TheSystemLauncherTellsAProgramThatEndedBadlyFromTheLoop) {
    // Swaps the fixture's recorder for the real launcher, while its scripted clock and application
    // still drive the loop.
    SetLauncher(nullptr);
    std::vector<int> ended;
    ASSERT_TRUE(GetLauncher().Start({"sh", "-c", "exit 3"}, [&](int status) { ended.push_back(status); }));
    ASSERT_TRUE(GetLauncher().Start({"true"}, [&](int status) { ended.push_back(status); }));
    WaitForStartedPrograms();
    EXPECT_TRUE(ended.empty()) << "told from the loop, not from the collecting thread";
    // Endings are told while the loop runs, so the scripted clock is moved on in steps with a turn
    // of the loop after each.
    for (int i = 0; i < 3; ++i) {
        clock.Advance(100);
        App().ProcessMessages();
    }
    EXPECT_EQ(ended, std::vector<int>{3}) << "a program that ended well is not told";
}

TEST(DisplayMode, TheScreenIs800By600UnlessATestFakesAnother) {
    ScreenInfo s = GetDisplay().Screen();
    EXPECT_EQ(s.width, 800);
    EXPECT_EQ(s.height, 600);

    struct Big : Display {
        ScreenInfo Screen() override { return {1024, 768, 16, 120}; }
    } big;
    SetDisplay(&big);
    EXPECT_EQ(GetDisplay().Screen().width, 1024);
    // The fake is a local object, so it must be taken out before the test returns.
    SetDisplay(nullptr);
    EXPECT_EQ(GetDisplay().Screen().width, 800);
}

}  // namespace
}  // namespace platform
