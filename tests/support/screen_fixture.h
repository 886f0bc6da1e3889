// Screens over a clean game state: the headless backend with a scripted clock (UiTest), synthetic
// sprite sheets and plain pictures in a scratch game folder, a main window standing in the
// menu's place, and the sounds, message boxes and message-window kinds the game asked for.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/app.h"
#include "platform/bitmap.h"
#include "platform/clock.h"
#include "platform/headless.h"
#include "platform/image_files.h"
#include "platform/widgets.h"
#include "state/game_state.h"
#include "state/hooks.h"
#include "state/map_file.h"
#include "state/map_layers.h"
#include "state/objects.h"
#include "state/scenario.h"
#include "state/unit_types.h"
#include "tests/platform/ui_fixture.h"
#include "tests/support/synthetic_sheets.h"
#include "tests/support/test_board.h"
#include "view/sprite_sheets.h"

class ScreenTest : public platform::UiTest {
protected:
    // The plain colours of the screens' pictures.
    static constexpr platform::Color kPictureColour = platform::Rgb(200, 180, 140);

    static void SetUpTestSuite() {
        Dir() = std::filesystem::temp_directory_path() / ("broadside_screens_" + std::to_string(::getpid()));
        std::filesystem::remove_all(Dir());
        synthetic::WriteSheets(Dir());
        const std::filesystem::path meni = Dir() / "BMP" / "MENI";
        std::filesystem::create_directories(meni);
        for (const char* name : {"HQ.BMP", "KRATKITIRP.BMP", "LEX.BMP", "maska.BMP", "maska2.BMP", "MALIbrod.BMP"})
            platform::SaveBmp(platform::Bitmap(800, 600, kPictureColour), meni / name);
        platform::Bitmap sign(40, 30, platform::colors::kRed);
        sign.SetPixel(0, 29, platform::colors::kWhite);  // the transparent colour
        platform::SaveBmp(sign, meni / "ZNAK.BMP");
        for (const char* nation : {"USA", "SCHAR", "ENG", "JAPAN"})
            platform::SaveJpeg(platform::Bitmap(796, 596, kPictureColour),
                               meni / (std::string("GOTOV") + nation + ".JPG"));
        std::filesystem::create_directories(Dir() / "help");
        std::ofstream(Dir() / "help" / "help.htm") << "<html></html>";
        GameDir = Dir().string();
        LoadGameBitmaps();
    }
    static void TearDownTestSuite() { std::filesystem::remove_all(Dir()); }

    ScreenTest() {
        platform::App().SetMainForm(&menu);
        InitUnitTypes();
        GameType = 0;
        ClearGameState();
        ClearCampaignState();
        ZoneTable.Fill({});
        MissionRecord = ScenarioRecord{};
        ResetHooks();
        GameDir = Dir().string();
        PlayerNation = 1;
        ComputerNation = 2;
        FontScale = 1.0;
        LoadedGame = 0;
        GameOver = 0;
        MissionResult = 0;
        Hooks().playEffect = [this](std::uint8_t code) { effects.push_back(code); };
        Hooks().showMessage = [this](std::string_view text) { boxes.emplace_back(text); };
        Hooks().showMessageWindow = [this] { kinds.push_back(MessageCode); };
        menu.SetMaximised(true);
        menu.Show();
    }
    ~ScreenTest() override { ResetHooks(); }

    static std::filesystem::path& Dir() {
        static std::filesystem::path dir;
        return dir;
    }

    // A living unit of the player's in slot i, as the set-up or a purchase leaves it.
    static ObjectRecord& Unit(int slot, int type) {
        const auto n = static_cast<std::uint16_t>(PlayerObjectBase + slot);
        ObjectRecord& o = UnitOfType(n, type);
        o.name = "Unit " + std::to_string(slot);
        CountSlot(n);
        return o;
    }

    // Paints what is pending and reads a window back.
    static platform::Bitmap Shot(platform::Form& form) {
        platform::App().ProcessMessages();
        return platform::HeadlessBackend::Snapshot(form);
    }

    // The pixels of colour c in the w x h area at (x, y).
    static int CountColour(const platform::Bitmap& b, int x, int y, int w, int h, platform::Color c) {
        int n = 0;
        for (int j = y; j < y + h; ++j)
            for (int i = x; i < x + w; ++i)
                if (b.Pixel(i, j) == c) ++n;
        return n;
    }

    // The colour of the centre block of UnitIconList image i in the synthetic sheets.
    static platform::Color IconColour(int image) {
        const platform::Bitmap* icon = UnitIconList.Image(image);
        return icon ? icon->Pixel(20, 20) : platform::kNoColor;
    }

    platform::Form menu;
    std::vector<int> effects;
    std::vector<std::string> boxes;
    std::vector<int> kinds;
};
