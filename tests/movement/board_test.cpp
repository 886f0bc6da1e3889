/*
 * Spoils a sound board and checks that CheckBoard names the fault, by looking for a phrase in the
 * text it returns; an empty text means a sound board. The tests share one layout on the fixture's
 * open sea and write to the global tables directly. Records, map and overlay have to agree, so
 * changing one of them alone is enough for a fault.
 */
#include <gtest/gtest.h>

#include <functional>

#include "movement_fixture.h"

namespace {

class BoardTest : public MovementTest {
protected:
    void Board() {
        Place(Player(1), kDestroyer, 5, 5);
        // Heading 1 is diagonal: with the bow at (10, 10) the stern is at (9, 9) and the corner
        // pieces lie in (9, 10) and (10, 9), which the fault cases rely on.
        Place(Player(2), kCruiser, 10, 10, 1);
        Place(Computer(1), kCruiser, 20, 10, 4);
        Place(Computer(2), kSubmarine, 25, 25);
        ObjectTable[Player(3)].X = 1;  // a bought aircraft waiting to be placed
        CreateUnitObject(Player(3), kFighter, 0);
        // An X of 0 means off the map; the slot is still counted, so a sound board may hold a unit
        // without a cell.
        ObjectTable[Player(3)].X = 0;
        CountSlot(Player(3));
    }
    static void Marker(int x, int y, int piece) {
        // Entry 0 holds the number of markers in its x; the markers themselves start at entry 1.
        LastSeenMarkers[0].x = 1;
        LastSeenMarkers[1] = {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), static_cast<std::uint16_t>(piece)};
    }
};

TEST_F(BoardTest, AnAircraftOfThePlayersMayLieOnAUnitAndNothingElse) {
    Board();
    Place(Player(4), kFighter, 3, 3);
    LandOn(Player(4), Player(2) + SternOffset);
    EXPECT_BOARD_OK();
    LandOn(Player(1), Player(4));  // the destroyer on the aircraft
    EXPECT_NE(CheckBoard().find("lies on object"), std::string::npos) << CheckBoard();
}

TEST_F(BoardTest, ABoardWithItsCornerPiecesPendingIsCheckedForTheRest) {
    Board();
    MapOverlayLayer.Fill({});  // as a loaded game has them: none yet, the counts as they were
    EXPECT_NE(CheckBoard(), "");
    EXPECT_EQ(CheckBoard(Hulls::Pending), "");
    // The stern's record goes from x 9 to 12 while the map keeps it at 9, which Pending must still
    // report.
    Obj(Player(2) + SternOffset).X = 12;
    EXPECT_NE(CheckBoard(Hulls::Pending).find("but stands at"), std::string::npos);
}

TEST_F(BoardTest, FindsEachKindOfFault) {
    Board();
    ASSERT_EQ(CheckBoard(), "");
    struct Case {
        const char* fault;
        std::function<void()> spoil;
        const char* words;
    } const cases[] = {
        {"object moved without the map", [] { Obj(Player(1)).X = 6; }, "but stands at"},
        {"map keeps a destroyed unit", [] { Obj(Computer(2)).alive = 0; }, "not alive"},
        {"stern left behind", [] { Obj(Player(2)).heading = 2; }, "its stern is at"},
        {"corner piece lost", [] { MapOverlayLayer[9][10] = 0; }, "corner piece"},
        {"count without a piece", [] { MapObjectLayer[3][3] = 1; }, "counts 1 corner pieces"},
        {"covered count off", [] { Obj(Computer(2)).covered = 2; }, "counts 2"},
        {"port list overfull", [] { PortList[0].x = 26; }, "port count"},
        {"loss list overfull", [] { LossList[0].type = 102; }, "loss count"},
        {"alive flag 2", [] { Obj(Player(1)).alive = 2; }, "not alive"},
        {"alive flag 255 off the map", [] { Obj(Player(3)).alive = 255; }, "alive flag 255"},
        {"a class group no corner piece has", [] { Obj(Computer(1)).classGroup = 255; }, "class group 255"},
        {"an overlay word that is no corner pieces", [] { MapOverlayLayer[9][10] = 12492; }, "not corner-piece codes"},
        {"a ship lying on another", [] { LandOn(Computer(2), Player(1)); }, "lies on object"},
        {"a marker piece no cell holds", [] { Marker(3, 3, 629); }, "marker 1"},
        {"a marker off the map", [] { Marker(31, 3, 50); }, "marker 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault);
        // Each spoil changes global state, so the board is rebuilt to keep one case's fault out of
        // the next.
        FreshBoard();
        Board();
        c.spoil();
        // An empty result contains none of the phrases, so an undetected fault fails here too.
        EXPECT_NE(CheckBoard().find(c.words), std::string::npos) << CheckBoard();
    }
}

}  // namespace
