// A small open-sea map with units put where a test wants them, and hooks that record what the
// engine asked of the play window.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "../state/state_fixture.h"
#include "engine/movement/board_check.h"
#include "platform/colors.h"
#include "state/game_state.h"
#include "state/hooks.h"
#include "state/map_file.h"
#include "state/map_layers.h"
#include "state/objects.h"
#include "state/placement.h"
#include "state/range_masks.h"
#include "state/scenario.h"
#include "state/unit_types.h"
#include "tests/support/test_board.h"

inline std::uint16_t Player(int slot) { return static_cast<std::uint16_t>(PlayerObjectBase + slot); }
inline std::uint16_t Computer(int slot) { return static_cast<std::uint16_t>(ComputerObjectBase + slot); }
inline std::uint16_t SternOf(std::uint16_t bow) { return static_cast<std::uint16_t>(bow + SternOffset); }
inline ObjectRecord& Obj(std::uint16_t object) { return ObjectTable[object]; }

// Unit types used by the tests.
constexpr int kTransport = 2;
constexpr int kSubmarine = 10;
constexpr int kCorvette = 20;
constexpr int kDestroyer = 40;
constexpr int kCruiser = 50;
constexpr int kFighter = 80;
constexpr int kLongFighter = 81;  // speed 7, the fastest
constexpr int kTender = 90;
constexpr int kRepairShip = 96;
constexpr int kGun = 100;

class MovementTest : public StateTest {
protected:
    explicit MovementTest(int side = 30) : side_(side) { FreshBoard(); }

    // A new game on open sea without grid marks, so that every value is what a test put there.
    void FreshBoard() {
        ClearGameState();
        GameOver = 0;  // a new mission's set-up clears these
        MissionResult = 0;
        MissionObjectives.Fill({});
        MapWidth = static_cast<std::uint8_t>(side_);
        MapHeight = static_cast<std::uint8_t>(side_);
        ClearMapLayers();
        for (auto& column : MapObjectLayer) column.Fill(0);
        InitRangeMasks();
        GFINALE = 1;
        GameMode = 1;
        ViewX = 0;
        ViewY = 0;
    }

    // A unit of `type` in slot `object` at (x, y), its stern behind it for a two-cell ship.
    std::uint16_t Place(std::uint16_t object, int type, int x, int y, int heading = 0) {
        ObjectTable[object].X = static_cast<std::uint8_t>(x);  // keeps CreateUnitObject from deploying it
        CreateUnitObject(object, type, 0);
        StandOnMap(object, x, y, heading);
        CountSlot(object);
        return object;
    }

    // Every call the engine made through the hooks, one line each; Delay moves the clock on.
    std::vector<std::string> calls;
    std::vector<int> delays;
    int Count(const std::string& call) const { return static_cast<int>(std::count(calls.begin(), calls.end(), call)); }

    void RecordHooks() {
        GameHooks& h = Hooks();
        h.delay = [this](int ms) {
            delays.push_back(ms);
            calls.push_back("delay " + std::to_string(ms));
            clock_.Advance(ms);
        };
        h.setPhaseLabel = [this](std::string_view caption, platform::Color bg, platform::Color text, bool visible) {
            calls.push_back("label " + std::string(caption) + " " + ColorName(bg) + "/" + ColorName(text) +
                            (visible ? " shown" : " hidden"));
        };
        h.drawMiniMapFrame = [this](int x, int y) {
            calls.push_back("frame " + std::to_string(x) + "," + std::to_string(y));
        };
        h.drawMapView = [this] { calls.push_back("map view"); };
        h.setRepairButton = [this](bool on) { repairButton = on; };
        h.showMessageWindow = [this] { calls.push_back("message " + std::to_string(MessageCode)); };
        h.drawUnitCard = [this](std::uint16_t o, bool) { calls.push_back("card " + std::to_string(o)); };
        h.playEffect = [this](std::uint8_t code) { calls.push_back("effect " + std::to_string(code)); };
        h.drawRangeCircle = [this](std::uint16_t o) { calls.push_back("circle " + std::to_string(o)); };
        h.closePlayWindow = [this] { calls.push_back("close play window"); };
        h.showEndScreen = [this] { calls.push_back("end screen"); };
        h.drawCell = [this](std::uint16_t, int x, int y) { drawnCells.push_back({x, y}); };
        h.copyCellToView = [this](int x, int y) { copiedCells.push_back({x, y}); };
    }

    static std::string ColorName(platform::Color c) {
        using namespace platform::colors;
        if (c == kNavy) return "navy";
        if (c == kYellow) return "yellow";
        if (c == kAqua) return "aqua";
        if (c == kRed) return "red";
        if (c == kBlack) return "black";
        return std::to_string(c);
    }

    int side_;
    bool repairButton = false;
    std::vector<MapCell> drawnCells;
    std::vector<MapCell> copiedCells;
};

#define EXPECT_BOARD_OK() EXPECT_EQ(CheckBoard(), "")
