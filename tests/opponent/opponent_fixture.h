// A small open sea for the opponent's tests: units put straight onto cells, ports, land
// blocks, zones, groups, and a log of the hooks the rules call.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "state/game_state.h"
#include "state/hooks.h"
#include "state/map_file.h"
#include "state/map_layers.h"
#include "state/objects.h"
#include "state/placement.h"
#include "state/range_masks.h"
#include "state/scenario.h"
#include "state/unit_types.h"
#include "tests/state/state_fixture.h"
#include "tests/support/test_board.h"

class OpponentTest : public StateTest {
protected:
    OpponentTest() {
        MissionRecord = ScenarioRecord{};
        MapWidth = 30;
        MapHeight = 30;
        ClearMapLayers();
        PlayerNation = 1;
        ComputerNation = 2;
        GFINALE = 1;
        GameOver = 0;
        MissionResult = 0;
        MissionObjectives.Fill({});
        for (int g = 1; g <= MaxGroups; ++g) {
            GroupTable[g] = GroupRecord{};
            GroupTable[g].number = static_cast<std::uint8_t>(g);
        }
        // The sight of every unit, as the play window's first activation sets it up.
        InitRangeMasks();
        LogHooks();
    }

    // A unit of the type standing on (x, y), its stern behind it for two-cell types.
    static std::uint16_t MakeUnit(std::uint16_t n, int type, int x, int y, int heading, int group) {
        ObjectTable[n] = ObjectRecord{};
        UnitOfType(n, type).group = static_cast<std::uint8_t>(group);
        StandOnMap(n, x, y, heading);
        return n;
    }
    static std::uint16_t PlayerUnit(int type, int x, int y, int heading = 0) {
        const auto n = static_cast<std::uint16_t>(PlayerObjectBase + ++PlayerSlotCount);
        return MakeUnit(n, type, x, y, heading, 0);
    }
    // A computer unit; with a group number it joins that group's list.
    static std::uint16_t ComputerUnit(int type, int x, int y, int group = 0, int heading = 0) {
        const auto n = static_cast<std::uint16_t>(ComputerObjectBase + ++ComputerSlotCount);
        MakeUnit(n, type, x, y, heading, group);
        if (group != 0) {
            GroupRecord& g = GroupTable[group];
            int slot = 1;
            while (g.ships[slot] != 0) ++slot;
            g.ships[slot] = n;
            ++g.shipCount;
            if (GroupCount < group) GroupCount = static_cast<std::uint8_t>(group);
        }
        return n;
    }

    static ObjectRecord& Obj(std::uint16_t n) { return ObjectTable[n]; }

    // The hooks the rules call, in order.
    void LogHooks() {
        GameHooks& h = Hooks();
        h.showMessageWindow = [this] { log.push_back("window " + std::to_string(MessageCode)); };
        h.showMessage = [this](std::string_view text) { log.push_back("box " + std::string(text)); };
        h.pointsChanged = [this] { log.push_back("points"); };
        h.clearReportLines = [this] { log.push_back("clear report"); };
        h.closePlayWindow = [this] { log.push_back("close play"); };
        h.showEndScreen = [this] { log.push_back("end screen"); };
        h.drawUnitCard = [this](std::uint16_t o, bool show) {
            log.push_back("card " + std::to_string(o) + (show ? " shown" : " hidden"));
        };
        h.insertReportLine = [this](int, std::string_view line) { report.emplace_back(line); };
    }
    bool Logged(const std::string& entry) const {
        for (const std::string& e : log)
            if (e == entry) return true;
        return false;
    }

    std::vector<std::string> log;
    std::vector<std::string> report;
};
