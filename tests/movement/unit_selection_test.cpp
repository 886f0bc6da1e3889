#include <gtest/gtest.h>

#include "engine/movement/unit_selection.h"
#include "movement_fixture.h"

namespace {

class SelectionTest : public MovementTest {
protected:
    // The last unit has acted and stands at (20, 20) inside a view of columns and rows 11 to 24.
    std::uint16_t LastUnitAt2020() {
        // The origin is one less than the first column drawn, so 10 shows columns 11 to 24 and
        // even the ring case at (24, 24) needs no scroll.
        ViewX = 10;
        ViewY = 10;
        const std::uint16_t last = Place(Player(1), kDestroyer, 20, 20);
        Obj(last).acted = 1;
        MarkedObject = last;
        return last;
    }
};

// A cell's ring is the larger of its column and row distances from (20, 20): (22, 19) is 2 and 1
// away and lies in ring 2, (19, 21) lies in ring 1.
struct RingCase {
    const char* what;
    MapCell first;   // in slot 2
    MapCell second;  // in slot 3
    // False in all cases but one, so the later slot usually wins and a plain search by slot number
    // would fail.
    bool firstWins;
};

TEST_F(SelectionTest, NearestUnitInRingsAndTheirOrder) {
    const RingCase cases[] = {
        {"lower row of ring 1 beats right column of ring 2", {22, 19}, {19, 21}, false},
        {"upper row beats lower row", {21, 21}, {19, 19}, false},
        {"lower row beats left column", {19, 20}, {21, 21}, false},
        {"left column beats right column", {19, 20}, {21, 20}, true},
        {"leftmost in a row wins", {21, 19}, {20, 19}, false},
        {"nearer ring wins over slot order", {24, 24}, {18, 22}, false},
    };
    for (const RingCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases reuse slots 1 to 3, so units left from the case before would disturb the
        // search.
        FreshBoard();
        const std::uint16_t last = LastUnitAt2020();
        Place(Player(2), kDestroyer, c.first.x, c.first.y);
        Place(Player(3), kDestroyer, c.second.x, c.second.y);
        SelectNextUnit();
        EXPECT_EQ(MarkedObject, c.firstWins ? Player(2) : Player(3));
        EXPECT_EQ(UnitActive, 1);
        EXPECT_EQ(Obj(MarkedObject).selected, 1);
        EXPECT_EQ(Obj(last).selected, 0);
        EXPECT_EQ(ViewX, 10);
        EXPECT_EQ(ViewY, 10);
    }
}

TEST_F(SelectionTest, SternFoundInARingSelectsItsShip) {
    LastUnitAt2020();
    // Ring 2: the cruiser's stern (22, 18) lies in the upper row, the destroyer in the lower.
    Place(Player(2), kDestroyer, 18, 22);
    // The bow at (23, 18) is three columns from (20, 20) and so in ring 3; the stern alone puts
    // the cruiser ahead of the destroyer. The marked object must be the ship's own slot, not the
    // stern's.
    Place(Player(3), kCruiser, 23, 18, 0);
    SelectNextUnit();
    EXPECT_EQ(MarkedObject, Player(3));
}

TEST_F(SelectionTest, ActedUnitsAreSkippedAndVisibleSlotsComeBeforeScrolling) {
    ViewX = 0;
    ViewY = 0;
    const std::uint16_t last = Place(Player(1), kDestroyer, 1, 1);
    Obj(last).acted = 1;
    MarkedObject = last;
    Place(Player(2), kDestroyer, 2, 2);
    Obj(Player(2)).acted = 1;
    Place(Player(3), kDestroyer, 15, 3);   // one column right of the view
    // Slot 3 has the lower number but is out of view. Slot 4, 13 columns from the last unit, must
    // win without moving the view.
    Place(Player(4), kDestroyer, 14, 14);  // in view, beyond the rings
    RecordHooks();
    SelectNextUnit();
    EXPECT_EQ(MarkedObject, Player(4));
    EXPECT_EQ(ViewX, 0);
    EXPECT_BOARD_OK();
}

TEST_F(SelectionTest, UpToThreeCellsOutsideTheViewScrollsItIntoTheEdgeAndFurtherCentresIt) {
    // The view shows columns and rows 11 to 24. A unit up to three cells outside is shown by
    // scrolling just enough, in the view's first or last column or row; one four cells out is
    // centred after a pause. Of two units outside, the nearer margin wins over slot order.
    struct Case {
        const char* what;
        MapCell unit;            // in slot 1
        MapCell other;           // in slot 2 when given
        std::uint16_t selected;  // the slot chosen
        int viewX, viewY;
        bool paused;
    } const cases[] = {
        {"inside: no scroll", {15, 21}, {}, 1, 10, 10, false},
        {"right, one out", {25, 13}, {}, 1, 11, 10, false},
        {"right, three out", {27, 13}, {}, 1, 13, 10, false},
        {"right, four out", {28, 15}, {}, 1, 16, 8, true},
        {"left, three out", {8, 15}, {}, 1, 7, 10, false},
        {"left, four out", {7, 15}, {}, 1, 0, 8, true},
        {"top, three out", {15, 8}, {}, 1, 10, 7, false},
        {"top, four out", {15, 7}, {}, 1, 8, 0, true},
        {"bottom, three out", {15, 27}, {}, 1, 10, 13, false},
        {"bottom, four out", {15, 28}, {}, 1, 8, 16, true},
        {"one out at the top beats two out at the left", {9, 15}, {15, 10}, 2, 10, 9, false},
        {"one out at the left beats two out at the top", {15, 9}, {10, 15}, 2, 9, 10, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FreshBoard();
        ViewX = 10;
        ViewY = 10;
        delays.clear();
        RecordHooks();
        Place(Player(1), kDestroyer, c.unit.x, c.unit.y);
        if (c.other.x != 0) Place(Player(2), kDestroyer, c.other.x, c.other.y);
        SelectNextUnit();
        EXPECT_EQ(MarkedObject, Player(c.selected));
        EXPECT_EQ(ViewX, c.viewX);
        EXPECT_EQ(ViewY, c.viewY);
        EXPECT_EQ(delays, c.paused ? std::vector<int>{150} : std::vector<int>{});
    }
    // Scrolling erases the frame, repaints the view, draws the frame at the new origin.
    FreshBoard();
    ViewX = 10;
    ViewY = 10;
    calls.clear();
    Place(Player(1), kDestroyer, 9, 26);
    SelectNextUnit();
    EXPECT_EQ(ViewX, 8);
    EXPECT_EQ(ViewY, 12);
    const std::vector<std::string> expected = {"frame 10,10", "map view", "frame 8,12", "card 60001"};
    EXPECT_EQ(calls, expected);
}

// A unit this far out is not scrolled in at the edge: the origin becomes its cell minus 7 on both
// axes, after exactly one pause.
TEST_F(SelectionTest, FarUnitIsCentredAfterAPause) {
    RecordHooks();
    Place(Player(1), kDestroyer, 28, 12);
    SelectNextUnit();
    EXPECT_EQ(MarkedObject, Player(1));
    EXPECT_EQ(delays, std::vector<int>{150});
    EXPECT_EQ(ViewX, 16);  // 28 - 7 = 21, stopped at the map edge
    EXPECT_EQ(ViewY, 5);
}

TEST_F(SelectionTest, NoSelectionStillSearchesAndUnplacedAircraftAreNeverSelected) {
    MarkedObject = 0;
    Place(Player(1), kDestroyer, 5, 5);
    Obj(Player(1)).acted = 1;
    ObjectRecord& plane = Obj(Player(2));
    CreateUnitObject(Player(2), kFighter, 0);  // waits for air deployment, column 0
    // Slot 2 is filled without Place, so the count is set by hand to cover slots 1 to 3.
    PlayerSlotCount = 3;
    Place(Player(3), kDestroyer, 9, 9);
    SelectNextUnit();
    EXPECT_EQ(MarkedObject, Player(3));
    EXPECT_EQ(plane.X, 0);

    // Selecting, deselecting or centring an unplaced aircraft does nothing.
    MarkedObject = Player(2);
    const int vx = ViewX;
    CenterViewOn(Player(2));
    SelectUnitAt(0, 0);
    EXPECT_EQ(plane.selected, 0);
    EXPECT_EQ(ViewX, vx);
    // With nothing marked, deselecting has no unit to work on and must leave the board consistent.
    MarkedObject = 0;
    DeselectUnit();
    EXPECT_BOARD_OK();
}

TEST_F(SelectionTest, SelectAndDeselectShowAndHideTheReach) {
    Place(Player(1), kDestroyer, 10, 10);
    MarkedObject = Player(1);
    SelectUnitAt(10, 10);
    EXPECT_EQ(UnitActive, 1);
    EXPECT_EQ(Obj(Player(1)).selected, 1);
    EXPECT_EQ(DecodeCell(11, 10).dot, 1);
    DeselectUnit();
    EXPECT_EQ(UnitActive, 0);
    EXPECT_EQ(Obj(Player(1)).selected, 0);
    EXPECT_EQ(DecodeCell(11, 10).dot, 0);
    // A unit that has acted is selected without dots.
    Obj(Player(1)).acted = 1;
    // The dots were cleared by the deselection above, so a dot here could come only from this
    // second selection.
    SelectUnitAt(10, 10);
    EXPECT_EQ(DecodeCell(11, 10).dot, 0);
}

TEST_F(SelectionTest, CenterViewOnRecentresOnlyWhenNotWellInside) {
    struct Case {
        MapCell unit;
        // The new origin is the cell minus 7, held between 0 and 16: (14, 5) gives 7 and -2, which
        // becomes 0; (29, 29) gives 22, which becomes 16.
        int viewX, viewY;
    } const cases[] = {
        {{13, 13}, 0, 0},   // well inside
        {{14, 5}, 7, 0},    // last visible column recentres; the top stops at 0
        {{29, 29}, 16, 16}, // clamped at the far edges
    };
    for (const Case& c : cases) {
        FreshBoard();
        Place(Player(1), kDestroyer, c.unit.x, c.unit.y);
        ViewX = 0;
        ViewY = 0;
        CenterViewOn(Player(1));
        EXPECT_EQ(ViewX, c.viewX) << c.unit.x << "," << c.unit.y;
        EXPECT_EQ(ViewY, c.viewY) << c.unit.x << "," << c.unit.y;
    }
    // The view test is one column and row wider on the top and left than the cells drawn.
    EXPECT_TRUE(IsCellInView(16, 30));
    EXPECT_TRUE(IsCellInView(30, 30));
    // The last case left the origin at 16, which draws columns 17 to 30; 16 still counts as in
    // view and 15 is the first that does not.
    EXPECT_FALSE(IsCellInView(15, 20));
}

TEST_F(SelectionTest, RepairRules) {
    RecordHooks();
    struct Case {
        const char* what;
        int type;
        int damage;
        int helperType;  // 0: none
        MapCell helper;
        // The amount depends on the helper next to the unit, diagonals included, and not on damage
        // or unit kind. The button asks for more: an undamaged ship and a fighter both have an
        // amount yet get no button.
        int amount;
        bool button;
    } const cases[] = {
        {"full armour next to a light auxiliary", kDestroyer, 0, 90, {11, 10}, 2, false},
        {"damaged next to a light auxiliary", kDestroyer, 1, 90, {11, 11}, 2, true},
        {"damaged next to an auxiliary ship", kDestroyer, 1, 93, {9, 9}, 2, true},
        {"damaged next to a heavy auxiliary", kDestroyer, 2, 96, {10, 9}, 3, true},
        {"auxiliary two cells away", kDestroyer, 1, 96, {12, 10}, 0, false},
        {"aircraft never", kFighter, 1, 96, {11, 10}, 3, false},
        {"cruiser with an auxiliary by its stern", kCruiser, 1, 96, {8, 11}, 3, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FreshBoard();
        // With heading 0 the cruiser's stern lies at (9, 10), so the helper at (8, 11) touches the
        // stern though it is two columns from the bow.
        const std::uint16_t unit = Place(Player(1), c.type, 10, 10, 0);
        Obj(unit).armour = static_cast<std::uint8_t>(Obj(unit).armour - c.damage);
        if (c.helperType) Place(Player(2), c.helperType, c.helper.x, c.helper.y);
        EXPECT_EQ(RepairAmountAt(unit), c.amount);
        // Starts from the opposite value, so the expected state can come only from
        // UpdateRepairButton.
        repairButton = !c.button;
        UpdateRepairButton(unit);
        EXPECT_EQ(repairButton, c.button);
    }
}

TEST_F(SelectionTest, RepairInOwnPort) {
    RecordHooks();
    // A port of the other side is entered first, so the port under the unit is entry 2 and has to
    // be found by its cell.
    Port(3, 3, 2, 1);
    Port(10, 10, 1, 1);
    const std::uint16_t unit = Place(Player(1), kDestroyer, 10, 10);
    Obj(unit).armour = 1;
    EXPECT_EQ(RepairAmountAt(unit), 2);
    UpdateRepairButton(unit);
    EXPECT_TRUE(repairButton);
    Obj(unit).acted = 1;
    UpdateRepairButton(unit);
    EXPECT_FALSE(repairButton);
    PortList[2].owner = 2;
    EXPECT_EQ(RepairAmountAt(unit), 0);
}

TEST_F(SelectionTest, OnItsOwnPortTheFirstAuxiliaryBesideItDecides) {
    struct Case {
        const char* what;
        std::vector<int> auxiliaries;  // in slots 2, 3, ... beside the unit
        int amount;
    } const cases[] = {
        {"a heavy auxiliary gives 3, not the port's 2", {kRepairShip}, 3},
        {"the first of two decides: light before heavy", {kTender, kRepairShip}, 2},
        {"the first of two decides: heavy before light", {kRepairShip, kTender}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FreshBoard();
        Port(10, 10, 1, 1);
        const std::uint16_t unit = Place(Player(1), kDestroyer, 10, 10);
        Obj(unit).armour = 1;
        const MapCell beside[2] = {{11, 11}, {9, 9}};
        for (std::size_t i = 0; i < c.auxiliaries.size(); ++i)
            Place(Player(static_cast<int>(i) + 2), c.auxiliaries[i], beside[i].x, beside[i].y);
        EXPECT_EQ(RepairAmountAt(unit), c.amount);
    }
}

}  // namespace
