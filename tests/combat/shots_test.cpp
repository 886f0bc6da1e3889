/*
 * Single shots are fired between a few placed units, and the tests check both the state left
 * behind and the drawing, sound and delay calls the fixture's hooks recorded. FireShot does most
 * of the work; the tests call DestroyObject, AddLoss, RecordAttackKind and ReportAttack directly
 * where a shot would only get in the way. The numbers tell the sides apart: 60001 and up are the
 * player's, 60201 and up the computer's, and a two-cell ship's stern has its bow's number plus
 * 100. All state is global and the call log only grows, so a test with several phases calls Forget
 * between them, and one that runs a table of cases also empties the objects and the map.
 */
#include <vector>

#include "engine/combat/shots.h"
#include "state/map_layers.h"
#include "state/points.h"
#include "tests/combat/combat_fixture.h"

using ShotsTest = CombatTest;

namespace {

// The list counts from 1, so slot 0 is skipped; the copy lets a test compare the whole list, order
// included, in one expectation.
std::vector<LossEntry> Losses() {
    std::vector<LossEntry> v;
    for (int i = 1; i <= LossCount(); ++i) v.push_back(LossList[i]);
    return v;
}

}  // namespace

// A hit that leaves armour plays five frames of 60 ms and sounds the attacker's type plus 100,
// here 43 giving 143.
TEST_F(ShotsTest, AHitShowsTheHitFramesOnTheHitCellOnly) {
    Place(60001, 43, 10, 10);
    Place(60201, 53, 12, 10, 0, 1);  // stern at (11, 10)
    FireShot(60001, 60201);
    EXPECT_EQ(ObjectTable[60201].armour, 6);
    EXPECT_EQ(ObjectTable[60001].shots, 1);
    EXPECT_EQ(ObjectTable[60201].legCount, 100);
    // One decimal digit for each kind of attack: 3 in the units for torpedoes, 2 in the tens for
    // artillery, 1 in the hundreds for aircraft.
    EXPECT_EQ(ObjectTable[60201].attackKinds, 20);
    EXPECT_EQ(effects, std::vector<int>{143});
    EXPECT_EQ(explosions, (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(delays, std::vector<int>(5, 60));
    // Each frame: circle off, the hit cell with its frame, the other cell plain, circle on.
    EXPECT_TRUE(Logged({"circle 60001", "object 60201", "explosion 0", "copy 12 10", "object 60301", "copy 11 10",
                        "circle 60001", "object 60201", "explosion 1"}));
    // One more redraw without an explosion follows frame 4, so the last picture does not stay on
    // the ship. The two circle calls in a row are the end of frame 4 and the start of that redraw.
    EXPECT_TRUE(Logged({"object 60201", "explosion 4", "copy 12 10", "object 60301", "copy 11 10", "circle 60001",
                        "circle 60001", "object 60201", "copy 12 10", "object 60301", "copy 11 10", "circle 60001",
                        "row 60001 1", "row 60201 2"}));
    EXPECT_EQ(MapObjectLayer[12][10], 60201);
    EXPECT_TRUE(Losses().empty());
}

// With armour 1 the hit destroys the ship: frames 4 to 8 replace 0 to 4, and each is drawn on both
// cells, which is why every number appears twice. The cell aimed at, here the stern, comes first.
TEST_F(ShotsTest, TheLastHitShowsTheDestructionOnBothCellsAndRemovesTheShip) {
    MapObjectLayer[12][10] = 1210;
    MapObjectLayer[11][10] = 20;
    Place(60001, 43, 10, 10);
    ObjectRecord& cruiser = Place(60201, 53, 12, 10, 0, 1);
    cruiser.armour = 1;
    cruiser.group = 3;
    GroupTable[3].shipCount = 2;
    const std::int32_t money = PlayerMoney;
    FireShot(60001, 60301);  // through the stern
    EXPECT_EQ(effects, std::vector<int>{250});
    EXPECT_EQ(explosions, (std::vector<int>{4, 4, 5, 5, 6, 6, 7, 7, 8, 8}));
    EXPECT_TRUE(Logged({"object 60301", "explosion 4", "copy 11 10", "object 60201", "explosion 4", "copy 12 10"}));
    // Each half puts back the value it covered itself, so bow and stern cells return to different
    // values.
    EXPECT_EQ(MapObjectLayer[12][10], 1210);
    EXPECT_EQ(MapObjectLayer[11][10], 20);
    for (std::uint16_t n : {60201, 60301}) {
        EXPECT_EQ(ObjectTable[n].X, 0);
        EXPECT_EQ(ObjectTable[n].Y, 0);
        EXPECT_EQ(ObjectTable[n].alive, 0);
        EXPECT_EQ(ObjectTable[n].seen, 0);
    }
    EXPECT_TRUE(Logged({"card 60201 0", "cell 1210 12 10", "copy 12 10", "mini 12 10 0 0", "cell 20 11 10",
                        "copy 11 10", "mini 11 10 0 0", "row 60001 1"}));
    EXPECT_EQ(Count("row 60201 2"), 0);
    // An entry is the type and the side that lost it, 2 for the computer and 1 for the player. The
    // ship counts once although two objects were removed.
    EXPECT_EQ(Losses(), (std::vector<LossEntry>{{53, 2}}));
    EXPECT_EQ(PlayerMoney, money + 11);  // price 80
    EXPECT_EQ(GroupTable[3].shipCount, 1);
    // One ship is still in the group, so the letter goes blank; a group that becomes empty gets
    // 'H' instead.
    EXPECT_EQ(GroupTable[3].sectorLetter, ' ');
    EXPECT_TRUE(lines.empty());  // no loss line for the computer's units
}

TEST_F(ShotsTest, AGroupOrdersShotsRedrawTheCardsInPlaceOfTheCombatRows) {
    struct Case { int groupMode; int armour; std::vector<std::string> want, never; };
    const Case cases[] = {
        {0, 5, {"row 60001 1", "row 60201 2"}, {"card 60001 1", "card 60201 1"}},
        {2, 5, {"card 60001 1", "card 60201 1"}, {"row 60001 1", "row 60201 2"}},
        {2, 1, {"card 60201 0", "card 60001 1"}, {"card 60201 1", "row 60001 1"}},  // sunk: no card of it
    };
    for (const Case& c : cases) {
        // Without emptying both, the new ships would stand on those of the case before and cover
        // their numbers instead of the sea.
        ObjectTable.Fill({});
        for (auto& column : MapObjectLayer) column.Fill(0);
        Forget();
        GroupMode = static_cast<std::uint8_t>(c.groupMode);
        Place(60001, 43, 10, 10);
        Place(60201, 43, 11, 10, 0, 1).armour = static_cast<std::uint8_t>(c.armour);
        FireShot(60001, 60201);
        EXPECT_TRUE(Logged(c.want)) << "group mode " << c.groupMode << " armour " << c.armour;
        // Logged allows other calls in between, so an unwanted card or row shows up only by
        // counting it.
        for (const std::string& n : c.never) EXPECT_EQ(Count(n), 0) << n << " in group mode " << c.groupMode;
    }
    GroupMode = 0;
}

// Armour and attack marks of a two-cell ship live in the bow's record. If the stern's 1 were used,
// this hit would sink the ship.
TEST_F(ShotsTest, AShotAtASternWearsTheBowsArmour) {
    Place(60001, 43, 10, 10);
    Place(60201, 53, 12, 10, 0, 1);
    ObjectTable[60301].armour = 1;  // never read
    FireShot(60001, 60301);
    EXPECT_EQ(ObjectTable[60201].armour, 6);
    EXPECT_EQ(ObjectTable[60301].armour, 1);
    EXPECT_EQ(ObjectTable[60201].attackKinds, 20);
    EXPECT_EQ(ObjectTable[60301].attackKinds, 0);
}

TEST_F(ShotsTest, AShotBringsItsShipIntoViewBeforeTheExplosion) {
    // The fixture's 20 by 20 map has no cell (30, 30), and a larger map leaves the view room to
    // move.
    MapWidth = MapHeight = 40;
    Hooks().drawMapView = [this] { Log("map view"); };
    Hooks().drawMiniMapFrame = [this](int x, int y) { Log("frame", x, y); };
    Place(60001, 43, 30, 30);
    Place(60201, 53, 32, 31, 0, 1);  // stern at (31, 31)
    ViewX = ViewY = 0;
    FireShot(60001, 60301);  // through the stern: the view centres on the bow
    // The view's corner lies 7 cells before the bow at (32, 31): 32 - 7 = 25 and 31 - 7 = 24.
    // Centring on the stern at (31, 31) would give 24 for X.
    EXPECT_EQ(ViewX, 25);
    EXPECT_EQ(ViewY, 24);
    EXPECT_TRUE(Logged({"frame 0 0", "map view", "frame 25 24", "explosion 0"}));
    // A ship well inside the view leaves it where it is.
    Forget();
    FireShot(60001, 60201);
    EXPECT_EQ(ViewX, 25);
    EXPECT_EQ(Count("map view"), 0);
}

// Armour is an unsigned byte, so taking 1 from 0 would give 255 and an almost indestructible ship.
TEST_F(ShotsTest, ATargetWithoutArmourLeftIsDestroyedWithoutWrappingTheByte) {
    Place(60001, 43, 10, 10);
    Place(60201, 43, 11, 10, 0, 1).armour = 0;
    FireShot(60001, 60201);
    EXPECT_EQ(ObjectTable[60201].armour, 0);
    EXPECT_EQ(ObjectTable[60201].alive, 0);
    EXPECT_EQ(effects, std::vector<int>{250});
    // A shot at what is no longer on the map does nothing.
    Forget();
    // The target is already gone, so the attacker spends no second shot and the loss is not
    // entered twice.
    FireShot(60001, 60201);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(ObjectTable[60001].shots, 1);
    EXPECT_EQ(LossCount(), 1);
}

TEST_F(ShotsTest, APlayersCruiserSunkByTheComputerWritesItsLossLine) {
    GFINALE = 1;
    MapObjectLayer[5][5] = 1200;
    Place(60201, 63, 7, 5);
    Place(60001, 53, 5, 5, 1).armour = 1;  // diagonal: corner pieces beside its joint
    // The sunk ship stands in the hunt list twice. Both entries are zeroed where they are, without
    // closing the gaps, and the count drops by two, from 3 to 1.
    HuntList.slots[4] = 60001;
    HuntList.slots[9] = 60001;
    HuntList.slots[2] = 60003;
    HuntList.count = 3;
    const std::int32_t money = PlayerMoney;
    FireShot(60201, 60001);
    EXPECT_EQ(lines, std::vector<std::string>{"CR Name1     sank at 5-5"});
    EXPECT_EQ(PlayerMoney, money - 11);  // price 80
    EXPECT_EQ(Losses(), (std::vector<LossEntry>{{53, 1}}));
    EXPECT_EQ(HuntList.count, 1);
    EXPECT_EQ(HuntList.slots[4], 0);
    EXPECT_EQ(HuntList.slots[9], 0);
    EXPECT_EQ(HuntList.slots[2], 60003);
    // Heading 1 puts the stern at (4, 4), so the joint's corner pieces lie at (4, 5) and (5, 4)
    // and must go with the ship.
    EXPECT_EQ(MapOverlayLayer[4][5], 0);
    EXPECT_EQ(MapOverlayLayer[5][4], 0);
    EXPECT_EQ(MapObjectLayer[5][5], 1200);
    EXPECT_TRUE(Logged({"card 60001 0", "strip"}));
    EXPECT_EQ(Count("row 60201 1"), 0);  // the computer's shots draw no combat rows
    EXPECT_EQ(delays.back(), 1560);

    // The report of the computer's first shot goes above the loss line.
    ReportAttack(60201, 60001);
    EXPECT_EQ(lines, (std::vector<std::string>{"CR Name1", "          -under artillery attack",
                                               "CR Name1     sank at 5-5"}));
}

TEST_F(ShotsTest, TheWeaponMarksAndTheReportFollowTheAttackersType) {
    struct Case { int attacker; int kinds; int artillery; const char* line; int sound; };
    const Case cases[] = {
        {13, 3, 0, "          -under torpedo attack", 113},
        {43, 20, 0, "          -under artillery attack", 143},
        {63, 20, 0, "          -under artillery attack", 163},
        {73, 100, 0, "          -under air attack", 173},
        {86, 100, 0, "          -under air attack", 186},
        {103, 0, 4, "          -under port artillery attack", 203},
    };
    for (const Case& c : cases) {
        ObjectTable.Fill({});
        for (auto& column : MapObjectLayer) column.Fill(0);
        Forget();
        Place(60201, c.attacker, 10, 10);
        // Armour 5 outlasts the hit; a sinking would play sound 250 instead of the attacker's own.
        Place(60001, 43, 11, 11).armour = 5;
        FireShot(60201, 60001);
        ReportAttack(60201, 60001);
        EXPECT_EQ(ObjectTable[60001].attackKinds, c.kinds) << c.attacker;
        EXPECT_EQ(ObjectTable[60001].artilleryHit, c.artillery) << c.attacker;
        EXPECT_EQ(lines, (std::vector<std::string>{"DE Name1", c.line})) << c.attacker;
        EXPECT_EQ(effects, std::vector<int>{c.sound}) << c.attacker;
    }
    // A computer unit keeps no artillery hit.
    Place(60202, 43, 3, 3);
    // 60201 is still the port artillery of the last case, the one type in the table that sets
    // artilleryHit.
    RecordAttackKind(60201, 60202);
    EXPECT_EQ(ObjectTable[60202].artilleryHit, 0);
    // The digits mark kinds, not numbers of hits.
    ObjectTable[60001].attackKinds = 120;
    ObjectTable[60201].type = 43;
    // The tens digit is already 2 and stays so; adding 20 for each hit would end at 160.
    RecordAttackKind(60201, 60001);
    RecordAttackKind(60201, 60001);
    EXPECT_EQ(ObjectTable[60001].attackKinds, 120);
    Place(60203, 2, 3, 5);
    RecordAttackKind(60203, 60001);  // a transporter marks nothing
    EXPECT_EQ(ObjectTable[60001].attackKinds, 120);
}

TEST_F(ShotsTest, HitsOnThePlayersUnitsWaitForTheSoundInReleaseOnly) {
    struct Case { int attacker; int wait; };
    const Case cases[] = {{13, 1080}, {20, 322}, {43, 466}, {53, 416}, {63, 484}, {73, 1000}, {83, 1000}, {103, 500}};
    for (const Case& c : cases) {
        for (int release : {0, 1}) {
            ObjectTable.Fill({});
            for (auto& column : MapObjectLayer) column.Fill(0);
            Forget();
            GFINALE = static_cast<std::uint8_t>(release);
            Place(60201, c.attacker, 10, 10);
            Place(60001, 43, 11, 11);
            FireShot(60201, 60001);
            std::vector<int> want(5, 60);
            // The wait depends on the attacker's type and comes once, after the five frames, only
            // with GFINALE set.
            if (release) want.push_back(c.wait);
            EXPECT_EQ(delays, want) << c.attacker << " release " << release;
        }
    }
    // No wait after a hit on the computer's units.
    GFINALE = 1;
    Forget();
    Place(60202, 43, 15, 15);
    Place(60002, 43, 16, 16);
    FireShot(60002, 60202);
    EXPECT_EQ(delays, std::vector<int>(5, 60));
}

// Losing its last ship resets the group's place, letter, ship slots and turn counters, while
// previousZone and zoneChangeMode keep their values.
TEST_F(ShotsTest, TheLastShipOfAGroupLeavesItEmpty) {
    GroupRecord& g = GroupTable[2];
    g.sector = 4;
    g.zone = 6;
    g.previousZone = 5;
    g.sectorLetter = 'V';
    g.shipCount = 1;
    g.ships[1] = 60201;
    g.turns = 7;
    g.turnsInZone = 3;
    g.zoneChangeMode = 2;
    Place(60201, 43, 5, 5).group = 2;
    DestroyObject(60201);
    EXPECT_EQ(g.shipCount, 0);
    EXPECT_EQ(g.sector, 0);
    EXPECT_EQ(g.zone, 0);
    EXPECT_EQ(g.sectorLetter, 'H');
    EXPECT_EQ(g.ships[1], 0);
    EXPECT_EQ(g.turns, 0);
    EXPECT_EQ(g.turnsInZone, 0);
    EXPECT_EQ(g.number, 2);
    EXPECT_EQ(g.previousZone, 5);
    EXPECT_EQ(g.zoneChangeMode, 2);
}

TEST_F(ShotsTest, PortArtilleryAndFullListsAreNotCounted) {
    Place(60230, 103, 5, 5);
    DestroyObject(60230);
    EXPECT_EQ(LossCount(), 0);
    EXPECT_EQ(ObjectTable[60230].alive, 0);
    // The list is filled to its limit, so the fighter's loss is dropped and the last entry stays
    // as it was. The fighter is still destroyed and reported, as "destroyed" where a ship "sank".
    for (int i = 0; i < MaxLosses; ++i) AddLoss(43, 2);
    Place(60001, 80, 6, 6);
    DestroyObject(60001);
    EXPECT_EQ(LossCount(), MaxLosses);
    EXPECT_EQ(LossList[MaxLosses], (LossEntry{43, 2}));
    EXPECT_EQ(lines, std::vector<std::string>{"FT Name1     destroyed at 6-6"});
}

TEST_F(ShotsTest, AShipUnderALandedAircraftLeavesTheAircraftInTheMap) {
    MapObjectLayer[5][5] = 1210;
    Place(60002, 43, 5, 5);
    Place(60010, 80, 5, 5);  // landed on the destroyer: covers its number
    ASSERT_EQ(ObjectTable[60010].covered, 60002);
    DestroyObject(60002);
    EXPECT_EQ(MapObjectLayer[5][5], 60010);
    // The aircraft takes over what the ship covered, 1210. Otherwise it would keep the dead ship's
    // number and put it back into the map on leaving.
    EXPECT_EQ(ObjectTable[60010].covered, 1210);
    // And the aircraft destroyed on top of a ship shows the ship again.
    Place(60003, 43, 7, 7);
    Place(60011, 80, 7, 7);
    // Here the covered value is itself an object number, so the cell is redrawn as a ship and not
    // as sea.
    DestroyObject(60011);
    EXPECT_EQ(MapObjectLayer[7][7], 60003);
    EXPECT_TRUE(Logged({"object 60003", "copy 7 7"}));
}
