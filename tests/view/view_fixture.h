// A clean game state with synthetic sprite sheets loaded, for the map drawing tests.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/bitmap.h"
#include "platform/canvas.h"
#include "platform/clock.h"
#include "platform/image_list.h"
#include "state/game_state.h"
#include "state/hooks.h"
#include "state/map_file.h"
#include "state/map_layers.h"
#include "state/objects.h"
#include "state/unit_types.h"
#include "tests/support/synthetic_sheets.h"
#include "view/map_views.h"
#include "view/sprite_sheets.h"

class ViewTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        SheetDir() = std::filesystem::temp_directory_path() /
                     ("broadside_view_" + std::to_string(::getpid()));
        std::filesystem::remove_all(SheetDir());
        synthetic::WriteSheets(SheetDir());
        GameDir = SheetDir().string();
        LoadGameBitmaps();
        LoadTerrainTiles(1);
        CopyMarkerImages();
    }
    static void TearDownTestSuite() { std::filesystem::remove_all(SheetDir()); }

    ViewTest() : scoped_(clock_) {
        InitUnitTypes();
        GameType = 0;
        ClearGameState();
        ResetHooks();
        GameDir = SheetDir().string();
        PlayerNation = 1;
        ComputerNation = 4;
        StrategicViewShown = false;
        SetMapViewBox(nullptr);
        CreateViewBuffers();
        OffscreenMapView().Fill(platform::colors::kWhite);
    }
    ~ViewTest() override {
        ResetHooks();
        StrategicViewShown = false;
    }

    static std::filesystem::path& SheetDir() {
        static std::filesystem::path dir;
        return dir;
    }

    // Pixel (x, y) of image i of a list; kNoColor when the list does not hold it.
    static platform::Color ImagePixel(const platform::ImageList& list, int i, int x, int y) {
        const platform::Bitmap* image = list.Image(i);
        return image ? image->Pixel(x, y) : platform::kNoColor;
    }

    // The w x h part of a bitmap starting at (x, y).
    static platform::Bitmap Part(const platform::Bitmap& from, int x, int y, int w, int h) {
        platform::Bitmap part(w, h);
        part.GetCanvas().CopyRect({0, 0, w, h}, from, {x, y, x + w, y + h});
        return part;
    }

    // An object standing at (x, y) on the terrain value `covered`, written into the map.
    static ObjectRecord& Place(std::uint16_t number, int type, int x, int y, int heading,
                               std::uint16_t covered = 0, int seen = 1) {
        ObjectRecord& o = ObjectTable[number];
        o.type = static_cast<std::uint8_t>(type);
        o.X = static_cast<std::uint8_t>(x);
        o.Y = static_cast<std::uint8_t>(y);
        o.heading = static_cast<std::uint8_t>(heading);
        o.covered = covered;
        o.seen = static_cast<std::uint8_t>(seen);
        o.iconRow = UnitType(type).iconRow;
        o.armour = UnitType(type).armour;
        o.alive = 1;
        MapObjectLayer[x][y] = number;
        return o;
    }

    platform::ScriptedClock clock_;
    platform::ScopedClock scoped_;
};
