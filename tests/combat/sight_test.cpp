#include <set>
#include <vector>

#include "engine/combat/sight.h"
#include "tests/combat/combat_fixture.h"

using SightTest = CombatTest;

namespace {

void EmptyBoard() {
    ObjectTable.Fill(ObjectRecord{});
    for (auto& column : MapObjectLayer) column.Fill(0);
    ContactList.Clear();
    HuntList.Clear();
}

}  // namespace

TEST_F(SightTest, DetectionTakesSubmarinesBySonarAircraftByAirTypesArtilleryByAllButSubmarines) {
    struct Case { int observer, target; bool allowed; };
    const Case cases[] = {
        {53, 13, false}, {30, 13, true},  {40, 13, true},  {72, 13, true},  {82, 13, true},
        {80, 13, false}, {13, 13, false},
        {70, 80, true},  {72, 86, true},  {82, 80, true},  {80, 81, true},  {53, 80, false},
        {84, 80, false}, {30, 80, false}, {13, 80, false},
        {43, 100, true}, {80, 103, true}, {13, 106, false}, {100, 106, true},
        {13, 43, true},  {84, 63, true},  {100, 53, true},  {2, 3, true},
    };
    for (const Case& c : cases) EXPECT_EQ(DetectionAllows(c.observer, c.target), c.allowed) << c.observer << " on " << c.target;
}

// A player unit at (10, 10) with shots 0 (no forced fire) and four enemies in its 3 x 3 mask:
// a destroyer above, a submarine right, an aircraft below, port artillery below right.
TEST_F(SightTest, APlayerScanListsWhatTheObserverMayDetectInScanOrder) {
    struct Case { int observer; std::vector<std::uint16_t> found; };
    const std::uint16_t de = 60201, sub = 60202, air = 60203, art = 60204;
    const Case cases[] = {
        {40, {de, sub, art}},      {13, {de}},          {80, {de, air, art}},
        {84, {de, art}},           {82, {de, sub, air, art}}, {53, {de, art}},
        {72, {de, sub, air, art}}, {70, {de, air, art}},
    };
    for (const Case& c : cases) {
        EmptyBoard();
        Place(60001, c.observer, 10, 10).shots = 0;
        Place(de, 43, 10, 9);
        Place(sub, 13, 11, 10);
        Place(air, 80, 10, 11);
        Place(art, 100, 11, 11);
        ScanRadarRange(60001, 1);
        EXPECT_EQ(Contacts(), c.found) << "observer type " << c.observer;
        for (std::uint16_t e : {de, sub, air, art}) {
            const bool found = std::find(c.found.begin(), c.found.end(), e) != c.found.end();
            EXPECT_EQ(ObjectTable[e].seen, found ? 1 : 0) << c.observer << " " << e;
        }
    }
}

TEST_F(SightTest, RadarMarksFollowTheObserverAndTheGround) {
    // New mark for current marks 0 to 4.
    struct Case { int observer; bool land; int after[5]; };
    const Case cases[] = {
        {30, false, {2, 2, 2, 4, 4}}, {53, false, {1, 1, 2, 3, 4}}, {80, false, {1, 1, 2, 3, 4}},
        {84, false, {1, 1, 2, 3, 4}}, {30, true, {2, 2, 2, 4, 4}},  {53, true, {1, 1, 2, 3, 4}},
        {80, true, {3, 3, 4, 3, 4}},  {84, true, {1, 1, 2, 3, 4}},
    };
    Place(60001, 30, 1, 1);
    Place(60005, 53, 6, 6, 1);  // diagonal: one of its corner pieces lies on (5, 6)
    for (const Case& c : cases) {
        ObjectTable[60001].type = static_cast<std::uint8_t>(c.observer);
        const int piece = c.land ? 372 : 12;
        for (int m = 0; m <= 4; ++m) {
            // A dot (50) and one corner piece on the cell: the dot goes, the corner stays.
            const auto before = static_cast<std::uint16_t>(piece * 100 + m * 10 + 50 + 1);
            MapObjectLayer[5][6] = before;
            MarkRadarCell(5, 6, before, 60001);
            EXPECT_EQ(MapObjectLayer[5][6], piece * 100 + c.after[m] * 10 + 1)
                << "observer " << c.observer << " land " << c.land << " mark " << m;
        }
    }
    ClearRadarCell(5, 6, MapObjectLayer[5][6], 60001);
    EXPECT_EQ(MapObjectLayer[5][6], 37201);
    EXPECT_TRUE(Logged({"cell 37201 5 6"}));
}

TEST_F(SightTest, AScanMarksItsMaskAndOwnUnitsKeepTheMarkInTheirCoveredValue) {
    MapObjectLayer[11][10] = 1200;
    Place(60001, 30, 10, 10);  // frigate, the plus-shaped mask of class 0
    Place(60002, 43, 11, 10);  // covers 1200
    ScanRadarRange(60001, 1);
    EXPECT_EQ(MapObjectLayer[10][9], 20);
    EXPECT_EQ(MapObjectLayer[9][10], 20);
    EXPECT_EQ(MapObjectLayer[10][11], 20);
    EXPECT_EQ(MapObjectLayer[11][11], 0);  // outside the mask
    EXPECT_EQ(MapObjectLayer[11][10], 60002);
    EXPECT_EQ(ObjectTable[60002].covered, 1220);
    EXPECT_EQ(ObjectTable[60001].covered, 20);
    EXPECT_TRUE(Logged({"object 60002", "copy 11 10", "circle 60001"}));
    EXPECT_EQ(Count("copy 10 9") + Count("copy 9 10") + Count("copy 10 10") + Count("copy 11 10") +
                  Count("copy 10 11"),
              5);
    EXPECT_EQ(RangeCircleShown, 1);
    EXPECT_EQ(GameMode, 1);
    EXPECT_EQ(ContactList.Count(), 0);

    // Slots 60090 to 60100 are not the player's units: they mark, but no circle is shown. A
    // unit there finds the others of its kind, never itself (a wait would find no script).
    RangeCircleShown = 0;
    Place(60095, 30, 3, 3);
    ScanRadarRange(60095, 1);
    EXPECT_EQ(ContactList.Count(), 0);
    EXPECT_EQ(MapObjectLayer[3][2], 20);
    EXPECT_EQ(RangeCircleShown, 0);
    Place(60096, 30, 3, 4).shots = 0;
    ScanRadarRange(60096, 1);
    EXPECT_EQ(Contacts(), std::vector<std::uint16_t>{60095});
}

// An aircraft landed on a destroyer: the mark goes under the whole stack, and the aircraft
// keeps covering the destroyer.
TEST_F(SightTest, AMarkOnAStackedCellGoesIntoTheTerrainUnderTheStack) {
    MapObjectLayer[10][11] = 1200;
    Place(60001, 30, 10, 10);  // frigate: (10, 11) is in its mask
    Place(60002, 43, 10, 11);
    Place(60010, 80, 10, 11);
    ASSERT_EQ(ObjectTable[60010].covered, 60002);
    ScanRadarRange(60001, 1);
    EXPECT_EQ(MapObjectLayer[10][11], 60010);
    EXPECT_EQ(ObjectTable[60010].covered, 60002);
    EXPECT_EQ(ObjectTable[60002].covered, 1220);
    EXPECT_TRUE(Logged({"object 60010", "copy 10 11"}));
    ScanRadarRange(60001, 0);
    EXPECT_EQ(ObjectTable[60010].covered, 60002);
    EXPECT_EQ(ObjectTable[60002].covered, 1200);
}

TEST_F(SightTest, AClearingScanRemovesEveryMarkOfItsMaskAndCollectsNothing) {
    Place(60001, 43, 10, 10).shots = 0;
    ScanRadarRange(60001, 1);            // mark 1 over the 3 x 3 around (10, 10)
    MapObjectLayer[12][9] = 1220;  // a sonar mark
    MapObjectLayer[13][10] = 10;
    Place(60003, 30, 12, 10);            // frigate: the plus shape around (12, 10)
    Place(60201, 43, 13, 10);            // an enemy in its mask, on a marked cell
    Forget();
    ScanRadarRange(60003, 0);
    EXPECT_EQ(MapObjectLayer[11][10], 0);  // the destroyer's mark, inside the frigate's mask
    EXPECT_EQ(MapObjectLayer[12][9], 1200);
    EXPECT_EQ(MapObjectLayer[11][9], 20);  // outside it
    EXPECT_EQ(ObjectTable[60201].covered, 0);
    EXPECT_EQ(ObjectTable[60201].seen, 0);
    EXPECT_EQ(ContactList.Count(), 0);
    EXPECT_EQ(Count("circle 60003"), 0);
    EXPECT_TRUE(Logged({"cell 1200 12 9", "copy 12 9"}));
    EXPECT_TRUE(lines.empty());
}

TEST_F(SightTest, AShipSeenByItsSternAloneIsListedOnceAsItsBow) {
    Place(60001, 43, 5, 5).shots = 0;
    Place(60201, 53, 7, 5, 0);  // stern at (6, 5) in the mask, bow at (7, 5) outside
    ScanRadarRange(60001, 1);
    EXPECT_EQ(Contacts(), std::vector<std::uint16_t>{60201});
    EXPECT_EQ(ObjectTable[60201].seen, 1);
    EXPECT_EQ(ObjectTable[60301].seen, 1);
    EXPECT_EQ(lines, std::vector<std::string>{"New contact: CR Name201"});

    // Both cells in the mask: the stern is found first, the bow is not listed again.
    EmptyBoard();
    Place(60001, 43, 5, 5).shots = 0;
    Place(60201, 53, 6, 6, 2);  // stern at (6, 5)
    ScanRadarRange(60001, 1);
    EXPECT_EQ(Contacts(), std::vector<std::uint16_t>{60201});

    // A computer observer lists the player's stern as the player's ship.
    EmptyBoard();
    Place(60201, 43, 5, 5).shots = 0;
    Place(60001, 53, 7, 5, 0);
    ScanRadarRange(60201, 1);
    EXPECT_EQ(Contacts(), std::vector<std::uint16_t>{60001});
}

TEST_F(SightTest, AComputerAircraftScansAroundItsBaseAndMarksNothing) {
    ObjectRecord& plane = Place(60210, 80, 3, 3);
    plane.X3 = 15;
    plane.Y3 = 15;
    plane.shots = 0;
    Place(60001, 43, 3, 4);   // beside the aircraft's cell
    Place(60002, 43, 15, 16); // beside its base
    Place(60091, 43, 16, 15); // a fixed object of the player's side
    ScanRadarRange(60210, 1);
    EXPECT_EQ(Contacts(), (std::vector<std::uint16_t>{60091, 60002}));
    EXPECT_EQ(MapObjectLayer[15][15], 0);
    EXPECT_EQ(ObjectTable[60002].covered, 0);
    EXPECT_EQ(Count("circle 60210"), 1);  // the view draws circles of the player's units only
    EXPECT_EQ(RangeCircleShown, 0);
}

TEST_F(SightTest, ADeadObserverOnlyResetsTheModeAndTheContactFlag) {
    ObjectTable[60001].type = 43;  // destroyed
    Place(60201, 43, 6, 5);
    GameMode = 2;
    NewContactFlag = 1;
    ContactList.Add(60205);
    ScanRadarRange(60001, 1);
    EXPECT_EQ(GameMode, 1);
    EXPECT_EQ(NewContactFlag, 0);
    EXPECT_EQ(ContactList.Count(), 1);
    EXPECT_TRUE(calls.empty());
}

TEST_F(SightTest, OnlyTheFirstTwentyEnemiesInScanOrderBecomeContacts) {
    Place(60001, 72, 10, 10).shots = 0;  // class 5 mask of 37 cells; stern at (9, 10)
    std::vector<std::uint16_t> placed;
    for (int dy = -3; dy <= 3 && placed.size() < 21; ++dy) {
        for (int dx = -3; dx <= 3 && placed.size() < 21; ++dx) {
            const int x = 10 + dx, y = 10 + dy;
            if (RangeMasks[5][dx][dy] == 0 || MapObjectLayer[x][y] != 0) continue;
            const auto n = static_cast<std::uint16_t>(60201 + placed.size());
            Place(n, 43, x, y);
            placed.push_back(n);
        }
    }
    ScanRadarRange(60001, 1);
    EXPECT_EQ(Contacts(), std::vector<std::uint16_t>(placed.begin(), placed.begin() + 20));
    EXPECT_EQ(ObjectTable[placed[20]].seen, 0);
    EXPECT_EQ(lines.size(), 20u);
    EXPECT_EQ(lines.front(), "New contact: DE Name220");
}

TEST_F(SightTest, CanFireAtTakesTheDetectionRuleAndTheAttackersMask) {
    struct Case { int attacker; int dx, dy; int target; bool allowed; };
    const Case cases[] = {
        {43, 1, 1, 43, true},   {43, 2, 0, 43, false}, {53, 2, 0, 43, true},  {53, 2, 1, 43, false},
        {53, 1, 1, 43, true},   {53, 1, 0, 13, false}, {43, 1, 0, 13, true},  {53, 1, 1, 80, false},
        {80, 1, 1, 80, true},   {13, 0, -1, 100, false}, {40, 0, -1, 100, true},
    };
    for (const Case& c : cases) {
        EmptyBoard();
        Place(60001, c.attacker, 10, 10);
        Place(60201, c.target, 10 + c.dx, 10 + c.dy);
        EXPECT_EQ(CanFireAt(60001, 60201), c.allowed) << c.attacker << " at " << c.target << " (" << c.dx << ", " << c.dy << ")";
    }

    // A stern is judged by its own cell.
    EmptyBoard();
    Place(60001, 43, 10, 10);
    Place(60201, 53, 12, 10, 0);  // stern at (11, 10)
    EXPECT_TRUE(CanFireAt(60001, 60301));
    EXPECT_FALSE(CanFireAt(60001, 60201));

    // A computer aircraft fires from its own cell, not from its base.
    EmptyBoard();
    ObjectRecord& plane = Place(60210, 80, 3, 3);
    plane.X3 = 10;
    plane.Y3 = 10;
    Place(60001, 43, 4, 4);
    Place(60002, 43, 11, 10);
    EXPECT_TRUE(CanFireAt(60210, 60001));
    EXPECT_FALSE(CanFireAt(60210, 60002));
    // Destroyed and unknown objects cannot be fired at.
    LeaveCell(60001, 4, 4);
    ObjectTable[60001].X = 0;
    ObjectTable[60001].Y = 0;
    EXPECT_FALSE(CanFireAt(60210, 60001));
    EXPECT_FALSE(CanFireAt(0, 60002));
    // A unit of the slots that both sides fire at does not fire at itself.
    Place(60095, 43, 15, 15);
    Place(60096, 43, 16, 15);
    EXPECT_TRUE(CanFireAt(60095, 60096));
    EXPECT_FALSE(CanFireAt(60095, 60095));
}
