// The play window on the headless backend over a small open-sea map, with the synthetic sprite
// sheets, card and panel pictures of plain colours, and every hook of the game installed.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/app.h"
#include "platform/headless.h"
#include "platform/image_files.h"
#include "screens/install_hooks.h"
#include "screens/message_window.h"
#include "state/placement.h"
#include "state/range_masks.h"
#include "tests/support/test_board.h"
#include "tests/view/view_fixture.h"
#include "view/mini_map.h"
#include "view/play_window.h"

class PlayWindowTest : public ViewTest {
protected:
    static constexpr platform::Color kOwnBack = platform::Rgb(10, 20, 30);
    static constexpr platform::Color kEnemyBack = platform::Rgb(40, 50, 60);
    static constexpr platform::Color kSidePicture = platform::Rgb(70, 80, 90);

    static void SetUpTestSuite() {
        ViewTest::SetUpTestSuite();
        const std::filesystem::path meni = SheetDir() / "BMP" / "MENI";
        std::filesystem::create_directories(meni);
        platform::SaveBmp(platform::Bitmap(205, 285, kOwnBack), meni / "maska.BMP");
        platform::SaveBmp(platform::Bitmap(205, 156, kEnemyBack), meni / "maska2.BMP");
        platform::SaveBmp(platform::Bitmap(200, 39, kSidePicture), meni / "MALIbrod.BMP");
        for (const char* name : {"PORUKA.JPG", "AVIO.JPG", "LUKA.JPG", "LUKAPC.JPG"})
            platform::SaveJpeg(platform::Bitmap(346, 240, platform::colors::kWhite), meni / name);
    }

    PlayWindowTest() {
        platform::App().Reset();
        // The menu is the program's main window; the play window is shown over it.
        platform::App().SetMainForm(&menu);
        InstallAllHooks();
        MapWidth = MapHeight = 30;
        ClearMapLayers();
        for (auto& column : MapObjectLayer) column.Fill(0);
        GFINALE = 1;
        GameMode = 1;
        GameOver = 0;
        InitRangeMasks();
        TForm1& w = Form1();
        w.sbtSTR.SetCaption("STR");
        w.sbtSTR.SetEnabled(true);
        w.btSTAND.SetEnabled(true);
        w.btHQ.SetEnabled(true);
        w.ISPIS.SetVisible(true);
        w.PBAVION.SetVisible(false);
        w.LBinfo.Clear();
        for (platform::Control* c : std::initializer_list<platform::Control*>{&w.LbSKOR, &w.BtPARE, &w.BTinfo})
            c->SetVisible(true);
        w.BlinkPhase = 0;  // the window outlives each test
        w.T1SKROL.SetEnabled(false);
        w.TMavion.SetEnabled(false);
        // Timers count from this test's clock.
        for (platform::Timer* t : {&w.T1SKROL, &w.T2MOVE, &w.Tblink, &w.TMavion}) t->SetInterval(t->Interval());
    }
    ~PlayWindowTest() override {
        Form1().Close();
        platform::App().Reset();
    }

    // A unit of the player's (slot 1 to 100) or the computer's (201 to 400) at (x, y).
    std::uint16_t Unit(int slot, int type, int x, int y, int heading = 0) {
        const auto object = static_cast<std::uint16_t>(PlayerObjectBase + slot);
        ObjectTable[object].X = static_cast<std::uint8_t>(x);  // no deployment
        CreateUnitObject(object, type, 0);
        if (x != 0) StandOnMap(object, x, y, heading, 1);
        ObjectTable[object].seen = 1;
        CountSlot(object);
        return object;
    }

    // Shows the play window as an ongoing mission (past its first activation) and paints it.
    void ShowInPlay() {
        if (GameTime == 0) GameTime = 1;
        LayoutMiniMap();
        Form1().Show();
        platform::App().ProcessMessages();
    }

    // The window's pixels, and part of them.
    static platform::Bitmap Window() { return platform::HeadlessBackend::Snapshot(Form1()); }
    static platform::Color WindowPixel(int x, int y) { return Window().Pixel(x, y); }
    static platform::Color MapPixel(int x, int y) { return WindowPixel(1 + x, 1 + y); }

    // Screen pixel of the centre of map cell (x, y) in the tactical view.
    static int CellX(int x) { return 1 + (x - ViewX - 1) * CellSize + CellSize / 2; }
    static int CellY(int y) { return 1 + (y - ViewY - 1) * CellSize + CellSize / 2; }

    platform::HeadlessBackend backend{&clock_};
    platform::Form menu;
};
