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

class OpponentTest : public StateTest {
protected:
    static constexpr std::uint16_t kLand = 37000;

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
        const UnitTypeRecord& t = UnitType(type);
        ObjectRecord& o = ObjectTable[n];
        o = ObjectRecord{};
        o.alive = 1;
        o.type = static_cast<std::uint8_t>(type);
        o.moveRange = t.speed;
        o.rangeClass = t.rangeClass;
        o.armour = t.armour;
        o.shots = t.shots;
        o.classGroup = t.classGroup;
        o.iconRow = t.iconRow;
        o.group = static_cast<std::uint8_t>(group);
        PutObjectOnMap(n, x, y, 0, heading);
        if (IsTwoCellType(type)) {
            const CellPos s = SternCellOf(heading, x, y);
            PutObjectOnMap(static_cast<std::uint16_t>(n + SternOffset), s.x, s.y, 0, heading);
            if (heading % 2 == 1) UpdateDiagonalHull(n, 0);
        }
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

    // A port at (x, y); owner 1 or 2, kind 1 major or 2; a zone of its own when zone is not 0.
    static int Port(int x, int y, int owner, int kind, int zone = 0) {
        const int n = PortCount() + 1;
        PortRecord& p = PortList[n];
        p.x = static_cast<std::uint8_t>(x);
        p.y = static_cast<std::uint8_t>(y);
        p.owner = p.initialOwner = static_cast<std::uint8_t>(owner);
        p.kind = static_cast<std::uint8_t>(kind);
        p.zone = static_cast<std::uint8_t>(zone);
        p.noReward = owner == 1 && kind == 1 ? 1 : 0;
        PortList[0].x = static_cast<std::uint8_t>(n);
        MapObjectLayer[x][y] = static_cast<std::uint16_t>((kind == 1 ? 36 + owner : 38 + owner) * 100);
        if (zone != 0) ZoneTable[zone].port = static_cast<std::uint8_t>(n);
        return n;
    }

    static void Land(int x0, int y0, int x1, int y1) {
        for (int x = x0; x <= x1; ++x)
            for (int y = y0; y <= y1; ++y) MapObjectLayer[x][y] = kLand;
    }

    static void Zone(int z, int size, int x0, int y0, std::vector<int> links = {}) {
        ZoneRecord& zone = ZoneTable[z];
        zone.size = static_cast<std::uint8_t>(size);
        zone.x0 = static_cast<std::uint8_t>(x0);
        zone.y0 = static_cast<std::uint8_t>(y0);
        for (std::size_t l = 0; l < links.size() && l < 5; ++l)
            zone.links[static_cast<int>(l) + 1] = static_cast<std::uint8_t>(links[l]);
        if (z >= 5 && ZoneCount < z - 4) ZoneCount = static_cast<std::uint8_t>(z - 4);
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
