/*
 * Plays out sightings on a small board, for both the player's and the computer's units, and reads
 * the results from the global tables and the fixture's logs. A test places units, sets
 * MarkedObject where needed and queues presses with ShootAt before it calls the code, because a
 * player scan that makes contact stays inside ScanRadarRange and takes its presses from that
 * queue. Afterwards shotsFired holds one answer per press, and ScriptDone tells whether the queue
 * was used up. The later tests call the steps of a scan directly: revealing, sorting by priority
 * and filing into the hunt list. The last one runs a whole move around them.
 */
#include <vector>

#include "engine/combat/contacts.h"
#include "engine/combat/sight.h"
#include "engine/movement/move_object.h"
#include "state/scenario.h"
#include "tests/combat/combat_fixture.h"

using ContactsTest = CombatTest;

namespace {

// Slots run from 1 to MaxHunted and 0 marks a free one, so the result keeps slot order but closes
// the gaps. Tests that care about a particular slot read HuntList.slots themselves.
std::vector<std::uint16_t> Hunted() {
    std::vector<std::uint16_t> v;
    for (int s = 1; s <= MaxHunted; ++s) {
        if (HuntList.slots[s] != 0) v.push_back(HuntList.slots[s]);
    }
    return v;
}

}  // namespace

// A player destroyer at (10, 10) with 2 shots sights two enemy destroyers.
TEST_F(ContactsTest, ThePlayerMustFireUntilNoShotIsLeft) {
    Place(60001, 43, 10, 10);
    Place(60201, 43, 11, 10);
    Place(60202, 43, 10, 11);
    MarkedObject = 60001;
    // One press for each of the two shots. Both targets survive with armour 4, so it is the empty
    // magazine that ends the wait.
    ShootAt(11, 10);
    ShootAt(10, 11);
    ScanRadarRange(60001, 1);
    // Announced in list order, so the later one is on top.
    EXPECT_EQ(lines, (std::vector<std::string>{"New contact: DE Name202", "New contact: DE Name201"}));
    EXPECT_EQ(shotsFired, (std::vector<bool>{true, true}));
    EXPECT_TRUE(backend.ScriptDone());
    EXPECT_EQ(ObjectTable[60201].armour, 4);
    EXPECT_EQ(ObjectTable[60202].armour, 4);
    EXPECT_EQ(ObjectTable[60001].shots, 0);
    EXPECT_EQ(GameMode, 1);
    EXPECT_EQ(NewContactFlag, 1);
    // The hq pair is logged once per shot, and the count shows that no third round of waiting
    // began.
    EXPECT_TRUE(Logged({"hq 0", "hq 1", "hq 0", "hq 1"}));
    EXPECT_EQ(Count("hq 0"), 2);
}

TEST_F(ContactsTest, TheWaitEndsWhenTheLastContactIsSunk) {
    Place(60001, 43, 10, 10);
    // With armour 1 the first hit sinks the only contact. The wait then ends although one of the
    // two shots is left, which the shots check below confirms.
    Place(60201, 43, 11, 10).armour = 1;
    MarkedObject = 60001;
    ShootAt(11, 10);
    ScanRadarRange(60001, 1);
    EXPECT_EQ(shotsFired, std::vector<bool>{true});
    EXPECT_TRUE(backend.ScriptDone());
    EXPECT_EQ(ObjectTable[60201].alive, 0);
    EXPECT_EQ(ObjectTable[60001].shots, 1);
    EXPECT_EQ(GameMode, 1);
}

TEST_F(ContactsTest, ASeenContactIsNotAnnouncedAgainButHoldsTheFire) {
    Place(60001, 43, 10, 10).shots = 1;
    // The last two arguments are heading and seen. Being seen already suppresses the announcement
    // and the contact flag, but the enemy still counts as a target to wait for.
    Place(60201, 43, 11, 10, 0, 1);
    MarkedObject = 60001;
    ShootAt(11, 10);
    ScanRadarRange(60001, 1);
    EXPECT_TRUE(lines.empty());
    EXPECT_EQ(NewContactFlag, 0);
    EXPECT_EQ(shotsFired, std::vector<bool>{true});
    EXPECT_EQ(ObjectTable[60201].armour, 4);
}

TEST_F(ContactsTest, PressesThatCannotFireLeaveTheGameWaiting) {
    Place(60001, 53, 10, 10);        // cruiser, class 2 mask; stern at (9, 10)
    Place(60201, 13, 11, 10, 0, 1);  // a seen submarine: the cruiser has no sonar
    Place(60202, 43, 12, 10);        // the contact
    Place(60203, 43, 10, 13, 0, 1);  // seen but out of range
    Place(60002, 43, 10, 11);        // the player's own
    MarkedObject = 60001;
    // In order: the submarine, the destroyer out of range, the player's own unit, the cruiser's
    // own stern, empty sea, a column outside the map, and at last the contact. The first six must
    // be refused without using the shot or ending the wait.
    for (auto [x, y] : {std::pair{11, 10}, {10, 13}, {10, 11}, {9, 10}, {11, 11}, {0, 5}, {12, 10}}) {
        ShootAt(x, y);
    }
    // Place gives the cruiser three shots. Cut to one, the single valid press empties it and ends
    // the wait; otherwise the scan would ask for presses that were not queued.
    ObjectTable[60001].shots = 1;
    ScanRadarRange(60001, 1);
    EXPECT_EQ(shotsFired, (std::vector<bool>{false, false, false, false, false, false, true}));
    EXPECT_EQ(ObjectTable[60201].armour, 4);
    EXPECT_EQ(ObjectTable[60203].armour, 5);
    EXPECT_EQ(ObjectTable[60202].armour, 4);
    // Outside the wait a press on a seen enemy does nothing.
    EXPECT_FALSE(PlayerShootsAt(12, 10));
    EXPECT_EQ(ObjectTable[60202].armour, 4);
}

TEST_F(ContactsTest, AShipIsHitThroughItsSternCell) {
    Place(60001, 43, 10, 10).shots = 1;
    Place(60201, 53, 12, 10, 0);  // stern at (11, 10) in range, bow outside
    MarkedObject = 60001;
    // Range is judged by the cell pressed, not by the ship. The bow two columns away is refused,
    // the stern one column away is accepted, and the damage is still taken from the bow's record,
    // 60201.
    ShootAt(12, 10);  // the bow: out of range
    ShootAt(11, 10);
    ScanRadarRange(60001, 1);
    EXPECT_EQ(shotsFired, (std::vector<bool>{false, true}));
    EXPECT_EQ(ObjectTable[60201].armour, 6);
}

TEST_F(ContactsTest, TheWaitEndsWhenTheProgramTerminates) {
    Place(60001, 43, 10, 10);
    Place(60201, 43, 11, 10);
    MarkedObject = 60001;
    // The queued step ends the program instead of pressing a cell, so the wait has to notice
    // termination by itself. The contact is already marked seen by then, since revealing comes
    // before waiting, and its armour is untouched.
    backend.Then([] { platform::App().Terminate(); });
    ScanRadarRange(60001, 1);
    EXPECT_TRUE(backend.ScriptDone());
    EXPECT_EQ(ObjectTable[60201].armour, 5);
    EXPECT_EQ(ObjectTable[60201].seen, 1);
}

TEST_F(ContactsTest, AnObserverWithoutShotsRevealsAndDoesNotWait) {
    Place(60001, 43, 10, 10).shots = 0;
    Place(60201, 43, 11, 10, 1);
    ScanRadarRange(60001, 1);  // a wait would find no script and throw
    EXPECT_EQ(ObjectTable[60201].seen, 1);
    EXPECT_EQ(GameMode, 1);
    EXPECT_EQ(Count("hq 0"), 0);
}

TEST_F(ContactsTest, RevealingAShipShowsBothCellsAndItsCornerPieces) {
    MarkedObject = 60001;
    Place(60201, 53, 8, 8, 1);  // heading south-east: stern at (7, 7), corners at (7, 8) and (8, 7)
    // An unseen diagonal ship keeps its corner pieces in the overlay with hidden set. Revealing
    // must clear that on both corners, or the ship would appear without its joints.
    EXPECT_EQ(DecodeOverlay(7, 8)[1].hidden, 1);
    Forget();
    RevealContact(60201);
    // The marked unit's circle is logged before and after the redraw, and between them bow and
    // stern each go through object, copy and mini. The stern's record is the bow's number plus
    // 100.
    EXPECT_TRUE(Logged({"circle 60001", "object 60201", "copy 8 8", "mini 0 0 8 8", "object 60301", "copy 7 7",
                        "mini 0 0 7 7", "circle 60001"}));
    EXPECT_EQ(ObjectTable[60301].seen, 1);
    EXPECT_EQ(DecodeOverlay(7, 8)[1].hidden, 0);
    EXPECT_EQ(DecodeOverlay(8, 7)[1].hidden, 0);
    EXPECT_EQ(lines, std::vector<std::string>{"New contact: CR Name201"});
    // A dead object is not revealed.
    Forget();
    // Only the type is filled in, so the record is neither alive nor on the map. RevealContact
    // must leave it alone and draw nothing.
    ObjectTable[60202].type = 43;  // destroyed
    RevealContact(60202);
    EXPECT_EQ(ObjectTable[60202].seen, 0);
    EXPECT_TRUE(calls.empty());
}

TEST_F(ContactsTest, TheComputerFiresAtTheHighestTypeFirstAndReportsOnce) {
    Place(60201, 53, 10, 10);  // cruiser, 3 shots, class 2 mask
    Place(60001, 43, 11, 10);
    Place(60002, 73, 10, 12);  // carrier, 8 armour, stern at (9, 12) outside the mask
    // The scan meets 60001 first, in row 10, but sorting puts type 73 before 43. All three shots
    // therefore go to the carrier, 8 - 3 = 5, and the hunt list below is filled in the sorted
    // order too.
    ScanRadarRange(60201, 1);
    EXPECT_EQ(ObjectTable[60002].armour, 5);
    EXPECT_EQ(ObjectTable[60001].armour, 5);
    EXPECT_EQ(ObjectTable[60201].shots, 0);
    EXPECT_EQ(effects, (std::vector<int>{153, 153, 153}));
    // Three hits give a single report of two lines. New text goes on top, and the name stands
    // above its detail line.
    EXPECT_EQ(lines, (std::vector<std::string>{"AC Name2", "          -under artillery attack"}));
    EXPECT_EQ(Hunted(), (std::vector<std::uint16_t>{60002, 60001}));
    EXPECT_EQ(GameMode, 1);
}

TEST_F(ContactsTest, TheComputerGoesOnWithTheNextContactWhenOneSinks) {
    Place(60201, 53, 10, 10);
    Place(60001, 43, 11, 10).armour = 1;
    Place(60002, 40, 10, 12);
    // Type 43 comes before 40, so the first shot sinks 60001 and the other two take 60002 from 4
    // to 2. The sunk destroyer does not remain in the hunt list.
    ScanRadarRange(60201, 1);
    EXPECT_EQ(ObjectTable[60001].alive, 0);
    EXPECT_EQ(ObjectTable[60002].armour, 2);
    // Read from the bottom up for the order of events: the loss line is written while the shot is
    // resolved, the report on that same target follows, and then comes the report on the next
    // contact.
    EXPECT_EQ(lines, (std::vector<std::string>{"DL Name2", "          -under artillery attack", "DE Name1",
                                               "          -under artillery attack", "DE Name1     sank at 11-10"}));
    EXPECT_EQ(Hunted(), std::vector<std::uint16_t>{60002});
}

TEST_F(ContactsTest, ContactsAreOrderedByObjectiveThenByFallingType) {
    struct Case {
        int port1, type1, port2, type2;
        std::vector<int> types;   // in list order
        std::vector<int> order;   // entries 1 to n of the sorted list
    };
    // An objective's unit type gets priority only if its port is not 0: {63, 3} stays {1, 2} with
    // port 0 but becomes {2, 1} with port 5. Equal types otherwise keep their list order, as the
    // two 43s do in the first case. Several units of the objective's type come out reversed, so
    // entries 2 and 4 of the second case lead as 4, 2.
    const Case cases[] = {
        {0, 3, 0, 0, {43, 73, 43, 20}, {2, 1, 3, 4}},
        {5, 3, 0, 0, {63, 3, 43, 3}, {4, 2, 1, 3}},
        {0, 63, 7, 0, {43, 63, 3}, {2, 1, 3}},
        {0, 3, 0, 0, {63, 3}, {1, 2}},
        {5, 3, 0, 0, {63, 3}, {2, 1}},
    };
    for (const Case& c : cases) {
        MissionObjectives[1] = {};
        MissionObjectives[2] = {};
        MissionObjectives[1].type = 4;
        MissionObjectives[1].port = static_cast<std::uint8_t>(c.port1);
        MissionObjectives[1].unitType = static_cast<std::uint8_t>(c.type1);
        MissionObjectives[2].port = static_cast<std::uint8_t>(c.port2);
        MissionObjectives[2].unitType = static_cast<std::uint8_t>(c.type2);
        ContactList.Clear();
        for (std::size_t i = 0; i < c.types.size(); ++i) {
            // Numbers start at 60001, so subtracting 60000 from a sorted entry gives its original
            // position counted from 1. Sorting needs just the type, so nothing is placed on the
            // map.
            const auto n = static_cast<std::uint16_t>(60001 + i);
            ObjectTable[n].type = static_cast<std::uint8_t>(c.types[i]);
            ContactList.Add(n);
        }
        SortContactsByPriority();
        std::vector<int> order;
        for (std::uint16_t n : Contacts()) order.push_back(n - 60000);
        EXPECT_EQ(order, c.order) << "case with types starting " << c.types[0] << ", port " << c.port1;
    }
}

TEST_F(ContactsTest, TheHuntListTakesEachSightedUnitOnceWhileThereIsRoom) {
    // Without shots the computer's observers file their contacts but leave them afloat. The unit
    // at (11, 11) lies in both masks and must be stored once; the one at (13, 13) is added by the
    // second scan.
    Place(60201, 43, 10, 10).shots = 0;
    Place(60202, 43, 12, 12).shots = 0;
    Place(60001, 43, 11, 11);
    Place(60002, 43, 13, 13);
    ScanRadarRange(60201, 1);
    ScanRadarRange(60202, 1);
    EXPECT_EQ(Hunted(), (std::vector<std::uint16_t>{60001, 60002}));
    EXPECT_EQ(HuntList.count, 2);

    // A freed slot is taken again; a contact no longer on the map is not stored.
    HuntList.slots[1] = 0;
    HuntList.count = 1;
    ContactList.Clear();
    ContactList.Add(60003);
    ContactList.Add(60004);
    ObjectTable[60003].X = 4;
    // X equal to 0 means off the map, so of the two contacts only 60003 is stored and the count
    // rises from 1 to 2.
    ObjectTable[60004].X = 0;
    AddContactsToHuntList();
    EXPECT_EQ(HuntList.slots[1], 60003);
    EXPECT_EQ(HuntList.count, 2);

    // A full list takes no more.
    for (int s = 1; s <= MaxHunted; ++s) HuntList.slots[s] = static_cast<std::uint16_t>(60100 + s);
    HuntList.count = MaxHunted;
    ContactList.Clear();
    ContactList.Add(60001);
    AddContactsToHuntList();
    EXPECT_EQ(HuntList.count, MaxHunted);
    EXPECT_FALSE(HuntList.Contains(60001));
}

// The whole order: a player unit stands, sights an enemy, and the game holds inside the move
// until the player has fired; then the next unit is selected.
TEST_F(ContactsTest, AMoveThatSightsAnEnemyHoldsUntilThePlayerHasFired) {
    for (bool terminate : {false, true}) {
        ClearGameState();
        MapWidth = 20;
        MapHeight = 20;
        GameMode = 1;
        platform::App().Reset();
        Place(60001, 43, 10, 10);
        Place(60002, 43, 3, 3);
        Place(60201, 43, 11, 10);
        // Two player slots cover 60001 and 60002, so the second destroyer is there to be selected
        // once the first has acted.
        PlayerSlotCount = 2;
        ComputerSlotCount = 1;
        MarkedObject = 60001;
        // A target equal to the unit's own cell is the order to stand, so the sighting comes from
        // a unit that does not change its place.
        ObjectTable[60001].X2 = 10;  // STAND
        ObjectTable[60001].Y2 = 10;
        shotsFired.clear();
        if (terminate) {
            backend.Then([] { platform::App().Terminate(); });
        } else {
            // Two presses use up the destroyer's two shots and bring the target from 5 to 3. Fewer
            // would leave the move waiting.
            ShootAt(11, 10);
            ShootAt(11, 10);
        }
        MoveObject(60001);
        EXPECT_TRUE(backend.ScriptDone()) << terminate;
        EXPECT_EQ(ObjectTable[60001].acted, 1);
        if (terminate) {
            // The action unwinds without asking again or selecting anything.
            EXPECT_EQ(ObjectTable[60201].armour, 5);
            EXPECT_EQ(MarkedObject, 60001);
        } else {
            EXPECT_EQ(shotsFired, (std::vector<bool>{true, true}));
            EXPECT_EQ(ObjectTable[60201].armour, 3);
            EXPECT_EQ(GameMode, 1);
            EXPECT_EQ(MarkedObject, 60002);
        }
    }
}
