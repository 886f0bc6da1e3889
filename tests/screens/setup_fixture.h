// A small world for the set-up tests: a 40 by 40 sea with deployment edges, three sea zones,
// a port zone, and helpers to make units and check where they stand.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screens/setup_notes.h"
#include "state/game_state.h"
#include "state/map_file.h"
#include "state/map_layers.h"
#include "state/objects.h"
#include "state/placement.h"
#include "state/scenario.h"
#include "state/unit_types.h"
#include "tests/state/state_fixture.h"
#include "tests/support/test_board.h"

class SetupTest : public StateTest {
protected:
    SetupTest() {
        ClearSetupNotes();
        MissionRecord = ScenarioRecord{};
        MapWidth = 40;
        MapHeight = 40;
        ClearMapLayers();
        PlayerNation = 1;
        ComputerNation = 2;
        // Deployment edges: the player's in the west, the computer's in the east.
        Zone(1, 0, 1, 2).nation = 1;
        Zone(2, 4, 34, 2).nation = 2;
        Zone(3, 0, 1, 30).nation = 3;
        Zone(4, 4, 34, 30).nation = 4;
        // Sea zones 5 to 7 and the port zone 8.
        Zone(5, 12, 2, 12);
        Zone(6, 12, 14, 12);
        Zone(7, 12, 26, 12);
        Zone(8, 6, 10, 30);
    }

    // Units of the given types, as the force list makes them, in group g (computer) or none.
    static void Player(std::vector<int> types) {
        for (int t : types) {
            const auto n = static_cast<std::uint16_t>(PlayerObjectBase + ++PlayerSlotCount);
            CreateUnitObject(n, t, 0);
        }
    }
    static void ComputerGroup(std::vector<int> types) {
        const int g = ++GroupCount;
        for (int t : types) {
            const auto n = static_cast<std::uint16_t>(ComputerObjectBase + ++ComputerSlotCount);
            CreateUnitObject(n, t, g);
        }
    }

    // Every living unit that has a position stands on a cell that holds its number (and its
    // stern's), ships on sea and aircraft on land; unplaced units are listed.
    static std::vector<std::uint16_t> CheckEveryUnitStandsLegally() {
        std::vector<std::uint16_t> unplaced;
        auto check = [&](int base, int count) {
            for (int i = 1; i <= count; ++i) {
                const auto n = static_cast<std::uint16_t>(base + i);
                const ObjectRecord& o = ObjectTable[n];
                if (!o.alive) continue;
                if (o.X == 0) {
                    unplaced.push_back(n);
                    continue;
                }
                SCOPED_TRACE("unit " + std::to_string(n) + " type " + std::to_string(o.type));
                ASSERT_TRUE(o.X <= MapWidth && o.Y >= 1 && o.Y <= MapHeight);
                EXPECT_EQ(MapObjectLayer[o.X][o.Y], n);
                const bool land = DecodeCellValue(o.covered).land != 0;
                if (IsAircraftType(o.type) || IsPortArtilleryType(o.type))
                    EXPECT_TRUE(land);
                else
                    EXPECT_FALSE(land);
                if (IsTwoCellType(o.type)) {
                    const ObjectRecord& s = ObjectTable[n + SternOffset];
                    ASSERT_NE(s.X, 0);
                    EXPECT_EQ(MapObjectLayer[s.X][s.Y], n + SternOffset);
                    EXPECT_LE(std::max(std::abs(s.X - o.X), std::abs(s.Y - o.Y)), 1);
                    EXPECT_FALSE(DecodeCellValue(s.covered).land);
                }
            }
        };
        check(PlayerObjectBase, PlayerSlotCount);
        check(ComputerObjectBase, ComputerSlotCount);
        return unplaced;
    }

    static bool NotesMention(const std::string& word) {
        for (const std::string& n : SetupNotes())
            if (n.find(word) != std::string::npos) return true;
        return false;
    }
};
