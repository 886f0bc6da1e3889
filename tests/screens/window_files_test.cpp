// Every window over a game folder that lacks one of its files: the file is read once per showing
// (a repaint reads nothing), its fault is told once per showing in a box, and the window's own
// way out still closes it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/dialogs.h"
#include "platform/input.h"
#include "screens/end_screen.h"
#include "screens/forces_overview.h"
#include "screens/hall_of_fame.h"
#include "screens/headquarters.h"
#include "screens/message_window.h"
#include "screens/purchase_screen.h"
#include "screens/score_submission.h"
#include "screens/score_tables.h"
#include "state/campaign.h"
#include "tests/screens/screens_fixture.h"

namespace {

using platform::App;

struct Case {
    const char* window;
    const char* missing;  // below the game folder, as the folder spells it
    std::function<void()> prepare;
    std::function<platform::Form&()> form;
    // The player's way out (clicked), or nullptr for a window that its caller closes.
    std::function<platform::Control*()> exit;
    // A point of the window that the missing file leaves black (none: x < 0).
    int x = -1, y = -1;
};

class WindowFilesTest : public ScreensTest {
protected:
    WindowFilesTest() {
        // Every report in a real message box, as the player meets it.
        App().OnException = [this](const std::exception& e) {
            errors.emplace_back(e.what());
            if (boxes_) {
                ++open_;
                platform::MessageBox(e.what(), "", platform::MessageButtons::Ok, platform::MessageIcon::Error);
                --open_;
            }
        };
        Hooks().showMessage = [this](std::string_view text) { errors.emplace_back(text); };
    }

    // A mission under way, as the windows of play find it.
    static void InPlay() {
        ClearCampaignState();
        GameType = 2;
        GameTime = 2;
        SetupDone = 1;
        PlayerNation = 1;
        ComputerNation = 2;
        ScenarioIndex = 1;
        MissionResult = 2;
        MissionScore = 0;  // no place in a score table: the end screen's OK leads out
    }

    // Shows the window modally and plays it as a player would: every box answered with Enter
    // (a box that comes back again and again is a failure), one more repaint, then the way out.
    // The number of faults told.
    std::size_t Show(const Case& c) {
        const std::size_t before = errors.size();
        int answered = 0;
        std::function<void()> answer = [&] {
            if (open_ > 0) {
                if (answered == 0 && c.x >= 0)
                    EXPECT_EQ(platform::HeadlessBackend::Snapshot(c.form()).Pixel(c.x, c.y), platform::colors::kBlack)
                        << c.window << ": the box comes over the window painted whole";
                if (++answered > 3) {
                    ADD_FAILURE() << c.window << ": the box comes back at every paint";
                    boxes_ = false;
                }
                backend.Press(platform::KeyEnter);
                backend.Then(answer);
                return;
            }
            c.form().Invalidate();
            backend.Then([&] {
                if (platform::Control* exit = c.exit ? c.exit() : nullptr)
                    backend.Click(*exit);
                else
                    c.form().Close();
            });
        };
        backend.Then(answer);
        c.form().ShowModal();
        boxes_ = true;
        EXPECT_TRUE(backend.ScriptDone()) << c.window;
        EXPECT_FALSE(c.form().Visible()) << c.window << " is left";
        return errors.size() - before;
    }

    // The main window's place, made after the reset: closing a window under test never ends the
    // program.
    platform::Form main_;
    int open_ = 0;
    bool boxes_ = true;
};

std::string FileText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

template <class T>
T* Named(forms::Layout& layout, const char* name) {
    return dynamic_cast<T*>(layout.Find(name));
}

TEST_F(WindowFilesTest, AFileIsReadOncePerShowingAndItsFaultToldOnceAndEveryWindowCanBeLeft) {
    auto campaign = [] {
        GameType = 3;
        CampaignState.slots[1].result = 3;
    };
    auto overview = [](std::uint8_t mode) { return [mode] { ForceViewMode = mode; }; };
    auto endScreen = [] { ResetScoreReports(); };
    const Case cases[] = {
        {"menu", "BMP/MENI/uvod.bmp", {}, []() -> platform::Form& { return F2_MENI(); }, {}, 300, 300},
        {"difficulty", "BMP/MENI/TIRP.BMP", [] { F130_TEKST().SetTag(0); },
         []() -> platform::Form& { return F130_TEKST(); }, {}, 790, 590},
        {"difficulty portraits", "BMP/1/LV2.JPG", [] { F130_TEKST().SetTag(0); },
         []() -> platform::Form& { return F130_TEKST(); }, {}, 309, 118},
        {"difficulty insignia", "BMP/MR_CIN.BMP", [] { F130_TEKST().SetTag(0); },
         []() -> platform::Form& { return F130_TEKST(); }, {}},
        {"difficulty panels", "BAZE/LEVEL.TXT", [] { F130_TEKST().SetTag(0); },
         []() -> platform::Form& { return F130_TEKST(); }, {}, 245, 295},
        {"side briefing", "BAZE/TXT/USA.TXT", [] { F130_TEKST().SetTag(1); },
         []() -> platform::Form& { return F130_TEKST(); }, {}},
        {"scenario choice", "BMP/MENI/TIRP.BMP", {}, []() -> platform::Form& { return F04_SIDE(); },
         []() -> platform::Control* { return &F04_SIDE().SBtBACK; }, 790, 590},
        {"introduction", "BMP/MENI/GOTOVUSA.JPG", {}, []() -> platform::Form& { return F08_UVOD(); }, {}, 795, 595},
        {"introduction medals", "BMP/MR_MED.BMP", campaign, []() -> platform::Form& { return F08_UVOD(); }, {}, 48, 175},
        {"tutorial", "BMP/MENI/HQ.BMP", {}, []() -> platform::Form& { return FTUTOR(); },
         []() -> platform::Control* { return &FTUTOR().btCLOSE; }},
        {"picture", "BMP/1/U110.JPG", {}, []() -> platform::Form& { return F_JPG(); },
         []() -> platform::Control* { return &F_JPG(); }, 400, 300},
        {"message", "BMP/MENI/PORUKA.JPG", [] { MessageCode = 53; }, []() -> platform::Form& { return F70_PORUKA(); },
         []() -> platform::Control* { return &F70_PORUKA(); }, 340, 235},
        {"headquarters", "BMP/MENI/HQ.BMP", {}, []() -> platform::Form& { return F95_HQ(); }, {}, 790, 590},
        {"purchase", "BMP/MENI/KRATKITIRP.BMP", {}, []() -> platform::Form& { return F6_KUPI(); }, {}, 790, 595},
        {"order of battle", "BMP/MENI/GOTOVUSA.JPG", overview(1), []() -> platform::Form& { return F90_FLOTA(); },
         []() -> platform::Control* { return &F90_FLOTA().btOK; }, 795, 595},
        {"losses", "BMP/MENI/LEX.BMP", overview(2), []() -> platform::Form& { return F90_FLOTA(); },
         []() -> platform::Control* { return &F90_FLOTA().btOK; }, 400, 100},
        {"losses emblem", "BMP/MENI/ZNAK.BMP", overview(2), []() -> platform::Form& { return F90_FLOTA(); },
         []() -> platform::Control* { return &F90_FLOTA().btOK; }, 88, 92},
        {"end screen", "BMP/MENI/POBusa.BMP", endScreen, []() -> platform::Form& { return F85_KRAJ(); },
         []() -> platform::Control* { return &F85_KRAJ().layout.Get<platform::Control>("SBtOK"); }, 795, 300},
        {"end screen medal", "BMP/MR_MED.BMP", endScreen, []() -> platform::Form& { return F85_KRAJ(); },
         []() -> platform::Control* { return &F85_KRAJ().layout.Get<platform::Control>("SBtOK"); }, 397, 240},
        {"hall of fame", "BMP/MENI/GOTOVUSA.JPG", [] { ResetScoreReports(); },
         []() -> platform::Form& { return F88_SKOR(); },
         []() -> platform::Control* { return Named<platform::Control>(F88_SKOR().layout, "btOK"); }, 796, 60},
        {"hall of fame medals", "BMP/MR_MED.BMP", [] { ResetScoreReports(); },
         []() -> platform::Form& { return F88_SKOR(); },
         []() -> platform::Control* { return Named<platform::Control>(F88_SKOR().layout, "btOK"); }},
        {"score submission", "BMP/MENI/HQ.BMP", {}, []() -> platform::Form& { return FSUBMIT(); },
         []() -> platform::Control* { return &FSUBMIT().btBACK; }, 600, 300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.window) + " without " + c.missing);
        // Read at the showing: a file gone after it changes nothing until the next showing.
        LinkGameFolder({c.missing});
        WriteGameFile(c.missing, FileText(std::filesystem::path(BROADSIDE_GAME_DIR) / c.missing));
        InPlay();
        if (c.prepare) c.prepare();
        backend.Then([&] {
            std::filesystem::remove(std::filesystem::path(GameDir) / c.missing);
            c.form().Invalidate();
        });
        EXPECT_EQ(Show(c), 0u) << "a repaint reads nothing";
        InPlay();
        if (c.prepare) c.prepare();
        EXPECT_EQ(Show(c), 1u) << "told once, whatever the repaints";
        InPlay();
        if (c.prepare) c.prepare();
        EXPECT_EQ(Show(c), 1u) << "and once again at the next showing";
    }
}

}  // namespace
