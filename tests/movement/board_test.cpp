/*
 * Proves that CheckBoard returns an empty string for a consistent board and, after one global
 * value is spoiled, a text containing the words expected for that fault.
 */
#include <gtest/gtest.h>

#include <functional>

#include "movement_fixture.h"

namespace {

class BoardTest : public MovementTest {
protected:
    void Board() {
        Place(Player(1), kDestroyer, 5, 5);
        // Heading 1 is diagonal: with the bow at (10, 10) the stern is at (9, 9) and corner pieces
        // lie at (9, 10) and (10, 9), which the lost-piece case relies on.
        Place(Player(2), kCruiser, 10, 10, 1);
        Place(Computer(1), kCruiser, 20, 10, 4);
        Place(Computer(2), kSubmarine, 25, 25);
    }
};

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
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault);
        // The spoiled values are global, so without a rebuild one case's damage would leak into
        // the next.
        FreshBoard();
        Board();
        c.spoil();
        EXPECT_NE(CheckBoard().find(c.words), std::string::npos) << CheckBoard();
    }
}

}  // namespace
