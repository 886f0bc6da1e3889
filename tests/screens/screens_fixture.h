// The start-up screens on the headless backend: a game folder of the real data (linked, so a
// test can leave a file out), the real sprite sheets, no hooks, and the menu module's flags as
// after a start-up whose splash has run.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/app.h"
#include "platform/display.h"
#include "platform/headless.h"
#include "platform/shell.h"
#include "screens/difficulty.h"
#include "screens/introduction.h"
#include "screens/main_menu.h"
#include "screens/picture_popup.h"
#include "screens/scenario_choice.h"
#include "screens/splash.h"
#include "screens/startup.h"
#include "screens/tutorial.h"
#include "state/game_state.h"
#include "tests/state/state_fixture.h"
#include "view/sprite_sheets.h"

class ScreensTest : public StateTest {
protected:
    static void SetUpTestSuite() {
        GameDir = BROADSIDE_GAME_DIR;
        LoadGameBitmaps();
    }

    ScreensTest() {
        // Every window made before the reset, so that none of them becomes the main window.
        F2_MENI(), F0_KARA(), F04_SIDE(), F08_UVOD(), F130_TEKST(), FTUTOR(), F_JPG();
        platform::App().Reset();
        platform::SetLauncher(&launcher);
        platform::App().OnException = [this](const std::exception& e) { errors.emplace_back(e.what()); };
        LinkGameFolder({});
        SplashShown = 1;
        DataLoaded = 1;
        ModeChanged = 0;
        ExitStatus = 0;
        QuickHelpOn = 1;
        PreviewScale = 0;
        FontScale = 1.0;
        VersionText = "Ver 1.85";
        DifficultyLevel = 2;
    }
    ~ScreensTest() override {
        platform::App().Reset();
        platform::SetLauncher(nullptr);
        platform::SetDisplay(nullptr);
    }

    // A game folder of links to the real one; `missing` names files of BAZE, BMP or their
    // subfolders that it lacks ("BAZE/LEVEL.TXT").
    void LinkGameFolder(std::initializer_list<std::string_view> missing) {
        namespace fs = std::filesystem;
        const fs::path dir = UseTempGameDir();
        fs::remove_all(dir);
        fs::create_directories(dir);
        Link(fs::path(BROADSIDE_GAME_DIR), dir, "", missing);
    }

    // A file of the test's own in the linked folder: the folders above it become real ones, so
    // that the real game folder is never written.
    void WriteGameFile(const std::string& relative, const std::string& text) {
        namespace fs = std::filesystem;
        fs::path at = UseTempGameDir();
        const fs::path rel(relative);
        for (auto it = rel.begin(); it != rel.end(); ++it) {
            at /= *it;
            if (std::next(it) == rel.end()) break;
            if (!fs::is_symlink(at)) continue;
            const fs::path target = fs::read_symlink(at);
            fs::remove(at);
            fs::create_directory(at);
            for (const fs::directory_entry& e : fs::directory_iterator(target))
                fs::create_symlink(e.path(), at / e.path().filename());
        }
        if (fs::is_symlink(at)) fs::remove(at);
        StateTest::WriteGameFile(relative, text);
    }

    platform::HeadlessBackend backend{&clock_};
    platform::RecordingLauncher launcher;
    std::vector<std::string> errors;

private:
    static void Link(const std::filesystem::path& from, const std::filesystem::path& to, const std::string& prefix,
                     std::initializer_list<std::string_view> missing) {
        namespace fs = std::filesystem;
        for (const fs::directory_entry& e : fs::directory_iterator(from)) {
            const std::string name = prefix + e.path().filename().string();
            bool wanted = true, inside = false;
            for (std::string_view m : missing) {
                if (m == name) wanted = false;
                if (m.starts_with(name + "/")) inside = true;
            }
            if (!wanted) continue;
            if (inside && e.is_directory()) {
                fs::create_directory(to / e.path().filename());
                Link(e.path(), to / e.path().filename(), name + "/", missing);
            } else {
                fs::create_symlink(e.path(), to / e.path().filename());
            }
        }
    }
};
