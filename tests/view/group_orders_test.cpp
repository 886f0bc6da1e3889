// Group orders: the targets in formation, the order of the moves, the orders shown on the
// map, and the stop after a contact or the end of the mission.
#include "view/group_orders.h"

#include <gtest/gtest.h>

#include <vector>

#include "state/hooks.h"
#include "state/scenario.h"
#include "tests/view/play_window_fixture.h"

namespace {

class GroupOrdersTest : public PlayWindowTest {
protected:
    GroupOrdersTest() {
        MapWidth = MapHeight = 60;
        ClearMapLayers();
        for (auto& column : MapObjectLayer) column.Fill(0);
        // Each member's move plays its type's sound: that tells who moves.
        Hooks().playEffect = [this](std::uint8_t code) {
            if (code < 100) moved.push_back(MarkedObject);
        };
        // A unit far away that has not acted keeps the turn going.
        Unit(60, 40, 55, 55);
        // The orders' 800 ms: the targets are set and the orders are on the map.
        Hooks().delay = [this](int ms) {
            if (ms != 800) return;
            for (int i = 1; i <= GroupList[0]; ++i)
                targets.push_back({ObjectTable[GroupList[i]].X2, ObjectTable[GroupList[i]].Y2});
            during = Window();
        };
    }

    void Select(std::vector<std::uint16_t> members) {
        GroupList.Fill(0);
        for (std::uint16_t m : members) {
            GroupList[++GroupList[0]] = m;
            ObjectTable[m].selected = 1;
        }
        GroupMode = 1;
    }

    struct Target {
        int x, y;
        bool operator==(const Target&) const = default;
    };
    std::vector<Target> targets;
    std::vector<std::uint16_t> moved;
    platform::Bitmap during;
};

TEST_F(GroupOrdersTest, MembersKeepTheirPlaceInTheFormationAroundTheTarget) {
    const std::uint16_t a = Unit(1, 40, 10, 20), b = Unit(2, 40, 11, 20), c = Unit(3, 40, 12, 20);
    Select({a, b, c});
    OrderGroupMove(40, 20);
    // The nearest first: c, b, a.
    EXPECT_EQ(targets, (std::vector<Target>{{41, 20}, {40, 20}, {39, 20}}));
    EXPECT_EQ(moved, (std::vector<std::uint16_t>{c, b, a}));
    EXPECT_EQ(GroupMode, 0);
    EXPECT_EQ(GroupList[0], 0);
    for (std::uint16_t m : {a, b, c}) {
        EXPECT_EQ(ObjectTable[m].acted, 1);
        EXPECT_EQ(ObjectTable[m].selected, 0);
    }

    // At the map's edge an offset that would leave the map is dropped.
    targets.clear();
    const std::uint16_t d = Unit(4, 40, 20, 30), e = Unit(5, 40, 21, 30), f = Unit(6, 40, 22, 30);
    Select({d, e, f});
    OrderGroupMove(1, 30);
    EXPECT_EQ(targets, (std::vector<Target>{{1, 30}, {1, 30}, {2, 30}}));
}

TEST_F(GroupOrdersTest, MembersAtTheSameDistanceMoveInListOrder) {
    const std::uint16_t a = Unit(1, 40, 30, 10), b = Unit(2, 40, 30, 30), c = Unit(3, 40, 10, 20);
    Select({a, b, c});
    OrderGroupMove(30, 20);
    EXPECT_EQ(moved, (std::vector<std::uint16_t>{a, b, c}));
}

TEST_F(GroupOrdersTest, TheOrdersShowOnTheMapDuringThePauseAndLeaveNoTrace) {
    const std::uint16_t a = Unit(1, 40, 3, 3), b = Unit(2, 40, 4, 3);
    Unit(7, 40, 1, 13);  // selected next, in view
    ShowInPlay();
    Select({a, b});
    // A pixel of the frame's right edge around (9, 9), away from the ships' way.
    const int fx = 1 + (9 + 3) * CellSize - 1, fy = 1 + 6 * CellSize + 20;
    const platform::Color before = WindowPixel(fx, fy);
    OrderGroupMove(9, 9);
    ASSERT_FALSE(during.IsEmpty());
    EXPECT_NE(during.Pixel(fx, fy), before);
    EXPECT_EQ(WindowPixel(fx, fy), before);
}

TEST_F(GroupOrdersTest, AContactStopsTheOrderAfterTheMemberThatMadeIt) {
    const std::uint16_t a = Unit(1, 40, 10, 20), b = Unit(2, 40, 11, 20), c = Unit(3, 40, 12, 20);
    // The pause after b's scan: as if the scan had found an enemy.
    Hooks().delay = [&](int ms) {
        if (ms == 200 && MarkedObject == b) NewContactFlag = 1;
    };
    Select({a, b, c});
    OrderGroupMove(30, 20);
    EXPECT_EQ(moved, (std::vector<std::uint16_t>{c, b}));
    EXPECT_EQ(ObjectTable[a].acted, 0);
    EXPECT_EQ(GroupMode, 0);
    // The next unit that has not acted.
    EXPECT_EQ(MarkedObject, a);
}

TEST_F(GroupOrdersTest, AMoveThatEndsTheMissionStopsTheOrderAndSelectsNothing) {
    // Taking ports with no port left to the computer: the first move wins the mission.
    MissionObjectives[1] = {};
    MissionObjectives[1].type = ObjectiveTakePorts;
    MissionObjectives[1].threshold1 = MissionObjectives[1].threshold2 = MissionObjectives[1].threshold3 = 10;
    Hooks().showEndScreen = [] {};
    const std::uint16_t a = Unit(1, 40, 10, 20), b = Unit(2, 40, 11, 20), c = Unit(3, 40, 12, 20);
    ShowInPlay();
    Select({a, b, c});
    MarkedObject = 0;
    OrderGroupMove(30, 20);
    EXPECT_EQ(moved, (std::vector<std::uint16_t>{c}));
    EXPECT_EQ(GameOver, 1);
    EXPECT_EQ(ObjectTable[a].acted, 0);
    EXPECT_EQ(MarkedObject, c);
    EXPECT_FALSE(Form1().Visible());
    MissionObjectives[1] = {};

    // Another mission set up under the move: nothing of it is touched.
    GameOver = 0;
    ShowInPlay();
    const std::uint16_t d = Unit(5, 40, 10, 30), e = Unit(6, 40, 11, 30);
    moved.clear();
    Hooks().playEffect = [&](std::uint8_t) {
        moved.push_back(MarkedObject);
        ++MissionSerial;
        GroupList[1] = 123;
    };
    Select({d, e});
    OrderGroupMove(30, 30);
    EXPECT_EQ(moved.size(), 1u);
    EXPECT_EQ(GroupList[1], 123);
}

}  // namespace
