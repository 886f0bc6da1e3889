// A game folder of the real data with score tables of its own, windows on the headless
// backend, and the messages and screens that the end of a mission opens, recorded.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/app.h"
#include "platform/clock.h"
#include "platform/headless.h"
#include "platform/widgets.h"
#include "screens/hall_of_fame.h"
#include "screens/score_tables.h"
#include "state/game_state.h"
#include "state/hooks.h"
#include "tests/state/state_fixture.h"
#include "tests/support/game_folder.h"

struct EndgameTest : StateTest {
    platform::ScriptedClock uiClock{1000, 1};
    platform::HeadlessBackend backend{&uiClock};
    std::vector<std::string> messages;      // message boxes of the game
    std::vector<int> messageWindows;        // MessageCode of each message window shown
    std::string caption;                    // the message window's caption
    int introductions = 0;
    // The menu's place: the main window, which the screens under test must not become.
    std::unique_ptr<platform::Form> menu;

    EndgameTest() {
        namespace fs = std::filesystem;
        platform::App().Reset();
        menu = std::make_unique<platform::Form>();
        platform::App().SetMainForm(menu.get());
        const fs::path dir = UseTempGameDir();
        const fs::path real = BROADSIDE_GAME_DIR;
        for (const char* sub : {"BMP", "EFF"}) fs::create_directory_symlink(real / sub, dir / sub);
        LinkBazeWithOwnScoreTables(real, dir);
        Hooks().showMessage = [this](std::string_view text) { messages.emplace_back(text); };
        Hooks().showMessageWindow = [this] { messageWindows.push_back(MessageCode); };
        Hooks().setMessageCaption = [this](std::string_view text) { caption = std::string(text); };
        Hooks().showMissionIntroduction = [this] { ++introductions; };
        ScoreTableShown = 1;
        ResetScoreReports();
    }
    ~EndgameTest() override { platform::App().Reset(); }

    std::filesystem::path TablePath(int n) { return std::filesystem::path(GameDir) / "BAZE" / ("SK" + std::to_string(n) + ".OBJ"); }

    // The hall of fame's control of type T named `name` in its layout, or null.
    template <class T>
    static T* Named(const TF88_SKOR& hall, std::string_view name) {
        return dynamic_cast<T*>(hall.layout.Find(name));
    }

    // Table n holding entries of these scores (game type n, nation 1, rank 20) from position 1.
    void WriteTable(int n, const std::vector<int>& scores) {
        ScoreTableType t;
        for (std::size_t i = 0; i < scores.size() && i < 15; ++i) {
            ScoreEntry& e = t[static_cast<long long>(i) + 1];
            e.score = static_cast<std::uint16_t>(scores[i]);
            if (e.score == 0) continue;
            e.name = "P" + std::to_string(i + 1);
            e.nation = 1;
            e.gameType = static_cast<std::uint8_t>(n);
            e.rank = 20;
        }
        const std::vector<std::uint8_t> bytes = EncodeScoreTable(t);
        WriteGameFile("BAZE/SK" + std::to_string(n) + ".OBJ", std::string(bytes.begin(), bytes.end()));
    }
};
