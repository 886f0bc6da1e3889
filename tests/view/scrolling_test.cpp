// Edge scrolling, the mini-map jump, the view switch and the selection blinking.
#include "view/scrolling.h"

#include <gtest/gtest.h>

#include "tests/view/play_window_fixture.h"
#include "view/unit_card.h"

namespace {

using namespace platform::colors;

class ScrollingTest : public PlayWindowTest {
protected:
    // A map with land, a coast, units of both sides (one unseen) and a two-cell ship.
    void Scenery() {
        MapWidth = MapHeight = 40;
        ClearMapLayers();
        Land(12, 10, 16, 20);
        Unit(1, 40, 8, 8);
        Unit(2, 70, 10, 12, 2);  // a carrier with a range circle
        Unit(201, 63, 20, 9);
        Unit(202, 40, 9, 21);
        ObjectTable[60202].seen = 0;
        MarkedObject = 60002;
        ObjectTable[MarkedObject].selected = 1;
        RangeCircleShown = 1;
    }

    // The map box as a fresh repaint at the current origin draws it.
    platform::Bitmap FreshMap() {
        const platform::Bitmap saved = Window();
        DrawMapView();
        platform::Bitmap fresh = Part(Window(), 1, 1, 588, 588);
        Form1().Surface() = saved;
        return fresh;
    }
    static platform::Bitmap ShownMap() { return Part(Window(), 1, 1, 588, 588); }
};

TEST_F(ScrollingTest, AScrollTickLeavesTheMapAsAFreshRepaintAtTheNewOrigin) {
    Scenery();
    const struct {
        int direction, dx, dy;
    } steps[] = {{2, 1, 0}, {4, 0, 1}, {1, -1, 0}, {3, 0, -1}};
    ViewX = 3;
    ViewY = 4;
    ShowInPlay();
    for (const auto& s : steps) {
        SCOPED_TRACE(s.direction);
        const int x = ViewX, y = ViewY;
        Form1().ScrollDirection = static_cast<std::uint16_t>(s.direction);
        Form1().T1SKROLTimer();
        EXPECT_EQ(ViewX, x + s.dx);
        EXPECT_EQ(ViewY, y + s.dy);
        EXPECT_TRUE(ShownMap() == FreshMap());
    }
}

TEST_F(ScrollingTest, TheStripsStartScrollingOnlyWhereTheMapGoesOn) {
    Scenery();
    ViewX = 0;
    ViewY = 3;
    ShowInPlay();
    TForm1& w = Form1();
    backend.MouseMove(1, 300);  // the left strip at the map's left edge
    platform::App().ProcessMessages();
    EXPECT_FALSE(w.T1SKROL.Enabled());

    // Resting on the top strip scrolls up a cell per tick until the map's top row shows.
    backend.MouseMove(300, 1);
    platform::App().ProcessMessages();
    EXPECT_TRUE(w.T1SKROL.Enabled());
    for (int tick = 0; tick < 5; ++tick) w.T1SKROLTimer();
    EXPECT_EQ(ViewY, 0);
    EXPECT_TRUE(w.T1SKROL.Enabled());

    // At the corner, with the view at the right edge, the right strip keeps the scroll going.
    ViewX = MapWidth - ViewCols;
    ViewY = 3;
    backend.MouseMove(300, 1);
    backend.MouseMove(798, 1);
    platform::App().ProcessMessages();
    EXPECT_TRUE(w.T1SKROL.Enabled());
    EXPECT_EQ(w.ScrollDirection, 3);
    w.T1SKROLTimer();
    EXPECT_EQ(ViewY, 2);
    // Anything else under the mouse stops it.
    backend.MouseMove(300, 300);
    platform::App().ProcessMessages();
    EXPECT_FALSE(w.T1SKROL.Enabled());
}

TEST_F(ScrollingTest, TheViewSwitchOfA24ColumnMapAndBack) {
    MapWidth = 24;
    MapHeight = 40;
    ClearMapLayers();
    Unit(1, 40, 12, 12);
    ViewX = 10;
    ViewY = 10;
    ShowInPlay();
    TForm1& w = Form1();
    backend.ClearSounds();
    w.sbtSTRClick();
    EXPECT_EQ(w.sbtSTR.Caption(), "TAC");
    EXPECT_TRUE(StrategicViewShown);
    EXPECT_FALSE(w.btSTAND.Enabled());
    EXPECT_EQ(ViewX, 4);  // 7, then the last 20 columns
    EXPECT_EQ(ViewY, 7);
    EXPECT_EQ(backend.Sounds().size(), 1u);
    w.sbtSTRClick();
    EXPECT_EQ(w.sbtSTR.Caption(), "STR");
    EXPECT_FALSE(StrategicViewShown);
    EXPECT_TRUE(w.btSTAND.Enabled());
    EXPECT_EQ(ViewX, 7);
    EXPECT_EQ(ViewY, 10);
}

TEST_F(ScrollingTest, AMiniMapClickCentresTheViewWithinTheMap) {
    Scenery();
    ViewX = 20;
    ViewY = 20;
    ShowInPlay();
    TForm1& w = Form1();
    const int s = MiniCellSize;
    const struct {
        int column, row, viewX, viewY;
    } clicks[] = {{0, 0, 0, 0}, {20, 10, 13, 3}, {39, 39, 26, 26}};
    for (const auto& c : clicks) {
        SCOPED_TRACE(c.column);
        backend.ClickAt(w.SMPBox, c.column * s + 1, c.row * s + 1);
        platform::App().ProcessMessages();
        EXPECT_EQ(ViewX, c.viewX);
        EXPECT_EQ(ViewY, c.viewY);
    }
}

TEST_F(ScrollingTest, TheSelectedUnitBlinksOnlyWhenItWaitsForItsOrder) {
    Scenery();
    ShowInPlay();
    TForm1& w = Form1();
    UnitActive = 1;
    auto blinks = [&] {
        const platform::Bitmap before = ShownMap();
        w.TblinkTimer();
        const bool changed = !(ShownMap() == before);
        w.TblinkTimer();
        return changed;
    };
    EXPECT_TRUE(blinks());
    EXPECT_EQ(ObjectTable[MarkedObject].selected, 1);
    GroupMode = 1;
    EXPECT_FALSE(blinks());
    GroupMode = 0;
    ComputerMoving = 1;
    EXPECT_FALSE(blinks());
    ComputerMoving = 0;
    // Another window over it.
    F70_PORUKA().Show();
    ASSERT_FALSE(w.Active());
    EXPECT_FALSE(blinks());
    F70_PORUKA().Close();
    ASSERT_TRUE(w.Active());
    EXPECT_TRUE(blinks());
    UnitActive = 0;
    EXPECT_FALSE(blinks());
    UnitActive = 1;
    StrategicViewShown = true;
    EXPECT_FALSE(blinks());
}

}  // namespace
