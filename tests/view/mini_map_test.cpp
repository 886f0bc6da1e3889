#include "view/mini_map.h"

#include <gtest/gtest.h>

#include "platform/app.h"
#include "platform/widgets.h"
#include "engine/opponent/ports.h"
#include "tests/support/test_board.h"
#include "tests/view/view_fixture.h"

namespace {

using namespace platform::colors;

class MiniMapTest : public ViewTest {
protected:
    MiniMapTest() {
        SetMiniMapControls(nullptr, nullptr);
        OffscreenMainWindow().Fill(kWhite);
    }
    static platform::Bitmap& Window() { return OffscreenMainWindow(); }
    // A pixel of SMPBox.
    static platform::Color Box(int x, int y) {
        return Window().Pixel(MiniMapBox.left + x, MiniMapBox.top + y);
    }
    // The fill (centre) and outline (corner) of a map cell's square.
    static platform::Color Fill(int x, int y) {
        const int s = MiniCellSize;
        return Box(s * (x - 1) + s / 2, s * (y - 1) + s / 2);
    }
    static platform::Color Outline(int x, int y) {
        const int s = MiniCellSize;
        return Box(s * (x - 1), s * (y - 1));
    }
    static void Layout(int w, int h) {
        MapWidth = static_cast<std::uint8_t>(w);
        MapHeight = static_cast<std::uint8_t>(h);
        LayoutMiniMap();
    }
};

TEST_F(MiniMapTest, LayoutBySide) {
    struct Case {
        int w, h, before;
        int size, offX, offY;
        platform::Rect box;
    };
    const Case cases[] = {
        {96, 96, 0, 2, 4, 4, {596, 7, 788, 199}},
        {60, 42, 0, 3, 10, 37, {602, 40, 782, 166}},
        {18, 18, 0, 4, 64, 64, {656, 67, 728, 139}},
        {36, 48, 0, 4, 28, 4, {620, 7, 764, 199}},
        {66, 66, 0, 3, 1, 1, {593, 4, 791, 202}},
        // Sides the table does not list keep the size in force while it fits the panel;
        // else (or when none is set) the largest size that does.
        {40, 40, 4, 4, 20, 20, {612, 23, 772, 183}},
        {40, 40, 0, 5, 0, 0, {592, 3, 792, 203}},
        {70, 70, 3, 2, 30, 30, {622, 33, 762, 173}},
        {100, 100, 0, 2, 0, 0, {592, 3, 792, 203}},
        {50, 40, 0, 4, 0, 20, {592, 23, 792, 183}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << " x " << c.h << " after " << c.before);
        MiniCellSize = static_cast<std::uint8_t>(c.before);
        Layout(c.w, c.h);
        EXPECT_EQ(MiniCellSize, c.size);
        EXPECT_EQ(MiniOffsetX, c.offX);
        EXPECT_EQ(MiniOffsetY, c.offY);
        EXPECT_EQ(MiniMapBox, c.box);
    }
    // The navy panel behind the box.
    EXPECT_EQ(Window().Pixel(591, 3), kNavy);
    EXPECT_EQ(Window().Pixel(793, 202), kNavy);
    EXPECT_EQ(Window().Pixel(794, 202), kWhite);
    EXPECT_EQ(Window().Pixel(590, 3), kWhite);
}

TEST_F(MiniMapTest, TerrainObjectsAndTheFrameOfAFullRedraw) {
    Layout(96, 96);
    MapObjectLayer[5][5] = 37000;                  // land
    MapObjectLayer[6][5] = 55500 + 10;             // coast with a radar mark
    Place(60001, 40, 10, 10, 0);
    Place(60095, 40, 11, 10, 0);
    Place(60100, 40, 12, 10, 0);
    Place(60201, 40, 13, 10, 0, 0, 1);             // computer units are not drawn here
    ViewX = 20;
    ViewY = 30;
    DrawMiniMap();
    EXPECT_EQ(Fill(5, 5), kGreen);
    EXPECT_EQ(Fill(6, 5), kGreen);
    EXPECT_EQ(Fill(7, 5), kBlue);
    EXPECT_EQ(Fill(10, 10), kNavy);
    EXPECT_EQ(Fill(11, 10), kYellow);
    EXPECT_EQ(Fill(12, 10), kNavy);
    EXPECT_EQ(Fill(13, 10), kBlue);
    // The tactical frame: 28 x 28 pixels from (40, 60), red in not-xor over blue.
    const platform::Color framed = ~(kRed ^ kBlue) & 0xFFFFFF;
    EXPECT_EQ(Box(40, 60), framed);
    EXPECT_EQ(Box(67, 87), framed);
    EXPECT_EQ(Box(68, 60), kBlue);
    EXPECT_EQ(Box(41, 61), kBlue);
    // The strategic frame is twice the size.
    StrategicViewShown = true;
    DrawMiniMap();
    EXPECT_EQ(Box(95, 115), framed);
    EXPECT_EQ(Box(96, 60), kBlue);
}

TEST_F(MiniMapTest, TheFrameDrawnTwiceLeavesTheMiniMapAsItWas) {
    for (bool strategic : {false, true}) {
        StrategicViewShown = strategic;
        Layout(24, 24);
        MapObjectLayer[3][4] = 37000;
        DrawMiniMap();
        const platform::Bitmap before = Window();
        for (auto [x, y] : {std::pair{0, 0}, {2, 3}, {10, 10}, {-1, 5}}) {
            DrawMiniMapFrame(x, y);
            EXPECT_NE(Window(), before) << x << ", " << y;
            DrawMiniMapFrame(x, y);
            EXPECT_EQ(Window(), before) << x << ", " << y;
        }
        // 24 x 24: 56 pixels; strategic: Round(1.4 x 4 x 14) = 78.
        const int last = strategic ? 77 : 55;
        auto Before = [&](int x, int y) { return before.Pixel(MiniMapBox.left + x, MiniMapBox.top + y); };
        DrawMiniMapFrame(0, 0);
        EXPECT_NE(Box(0, last), Before(0, last));
        EXPECT_EQ(Box(0, last + 1), Before(0, last + 1));
        EXPECT_NE(Box(last, 0), Before(last, 0));
        EXPECT_EQ(Box(last + 1, 0), Before(last + 1, 0));
        DrawMiniMapFrame(0, 0);
    }
}

TEST_F(MiniMapTest, PortsAndTheirMarks) {
    // Small cells: the sea around a port takes its mark colour.
    Layout(96, 96);
    MapObjectLayer[10][10] = 3700;
    MapObjectLayer[20][20] = 4000;
    PortList[0].x = 2;
    PortList[1] = {10, 10, 1, 1, 0, 1, 1};
    PortList[2] = {20, 20, 2, 2, 0, 2, 0};
    DrawMiniMap();
    EXPECT_EQ(Fill(10, 10), kNavy);
    EXPECT_EQ(Fill(20, 20), kRed);
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy) {
            if (dx == 0 && dy == 0) continue;
            EXPECT_EQ(Fill(10 + dx, 10 + dy), kYellow);
            EXPECT_EQ(Fill(20 + dx, 20 + dy), kSilver);
        }
    EXPECT_EQ(Fill(12, 10), kBlue);

    // Cells of 4: the port has an outline of its mark colour; its neighbours stay blue.
    ClearGameState();
    PlayerNation = 1;
    Layout(30, 30);
    MapObjectLayer[10][10] = 3800;
    MapObjectLayer[20][20] = 3900;
    PortList[0].x = 2;
    PortList[1] = {10, 10, 2, 2, 0, 1, 0};
    PortList[2] = {20, 20, 1, 1, 0, 2, 0};
    DrawMiniMap();
    EXPECT_EQ(Fill(10, 10), kRed);
    EXPECT_EQ(Outline(10, 10), kYellow);
    EXPECT_EQ(Fill(20, 20), kNavy);
    EXPECT_EQ(Outline(20, 20), kSilver);
    EXPECT_EQ(Fill(11, 10), kBlue);
    EXPECT_EQ(Outline(11, 11), kBlue);
}

TEST_F(MiniMapTest, APortTakenShowsItsNewOwnerAtOnce) {
    Hooks().drawMiniMapStep = DrawMiniMapStep;
    // Small cells, where the port's own square carries its owner; and cells of 4.
    for (const int side : {96, 30}) {
        SCOPED_TRACE(side);
        ClearGameState();
        PlayerNation = 1;
        ComputerNation = 4;
        Layout(side, side);
        const int ours = Port(10, 10, 1, 1), theirs = Port(20, 20, 2, 2);
        DrawMiniMap();
        ASSERT_EQ(Fill(10, 10), kNavy);
        // An enemy ship the player does not see stops on the player's port and takes it.
        const std::uint16_t raider = 60201;
        Place(raider, 43, 10, 10, 0, MapObjectLayer[10][10], 0);
        ObjectTable[raider].alive = 1;
        ASSERT_TRUE(CapturePortAt(raider, 1));
        EXPECT_EQ(PortList[ours].owner, 2);
        EXPECT_EQ(Fill(10, 10), kRed) << "its mark turns to the computer's at once";
        // The player's ship takes the computer's port: the ship stands on its mark.
        const std::uint16_t ship = 60001;
        Place(ship, 43, 20, 20, 0, MapObjectLayer[20][20]);
        ObjectTable[ship].alive = 1;
        ASSERT_TRUE(CapturePortAt(ship, 2));
        EXPECT_EQ(PortList[theirs].owner, 1);
        EXPECT_EQ(Fill(20, 20), kNavy);
        // When the ship moves on, the port is the player's.
        MapObjectLayer[20][20] = ObjectTable[ship].covered;
        DrawMiniMapStep(20, 20, 0, 0);
        EXPECT_EQ(Fill(20, 20), kNavy);
        if (side == 30) EXPECT_EQ(Outline(20, 20), kSilver);
    }
}

TEST_F(MiniMapTest, PortsAtTheEdgesReadNothingOutsideTheLayers) {
    // A port in the last column of a full-size map, and one in the first column.
    Layout(100, 100);
    MapObjectLayer[100][50] = 3900;
    MapObjectLayer[1][100] = 4000;
    PortList[0].x = 2;
    PortList[1] = {100, 50, 1, 1, 0, 2, 0};
    PortList[2] = {1, 100, 2, 2, 0, 2, 0};
    DrawMiniMap();
    EXPECT_EQ(Fill(100, 50), kNavy);
    EXPECT_EQ(Fill(99, 50), kSilver);
    EXPECT_EQ(Fill(2, 99), kSilver);
    // Nothing was painted outside the box.
    EXPECT_EQ(Window().Pixel(MiniMapBox.right, MiniMapBox.top + 99), kNavy);
    // On a smaller map the squares past the last column are clipped at the box's edge.
    Layout(72, 72);
    MapObjectLayer[72][10] = 3900;
    PortList[0].x = 1;
    PortList[1] = {72, 10, 1, 1, 0, 2, 0};
    Window().Fill(kWhite);
    DrawMiniMap();
    EXPECT_EQ(Fill(71, 10), kSilver);
    EXPECT_EQ(Window().Pixel(MiniMapBox.right, MiniMapBox.top + 19), kNavy);
}

TEST_F(MiniMapTest, StepsRepaintTheOldCellAndShowWhatStandsOnTheNew) {
    Layout(96, 96);
    DrawMiniMap();
    // An unseen computer ship moves from sea to sea: no trace.
    Place(60201, 40, 31, 30, 0, 0, 0);
    DrawMiniMapStep(30, 30, 31, 30);
    EXPECT_EQ(Fill(30, 30), kBlue);
    EXPECT_EQ(Fill(31, 30), kBlue);
    // Seen, its new cell is red.
    MapObjectLayer[31][30] = 0;
    Place(60201, 40, 32, 30, 0, 0, 1);
    DrawMiniMapStep(31, 30, 32, 30);
    EXPECT_EQ(Fill(31, 30), kBlue);
    EXPECT_EQ(Fill(32, 30), kRed);
    // A player unit leaves land for the sea.
    MapObjectLayer[40][40] = 37000;
    Place(60002, 40, 41, 40, 0);
    DrawMiniMapStep(40, 40, 41, 40);
    EXPECT_EQ(Fill(40, 40), kGreen);
    EXPECT_EQ(Fill(41, 40), kNavy);
    // Zeros: no old cell, or no new one.
    const platform::Bitmap before = Window();
    DrawMiniMapStep(0, 40, 0, 0);
    DrawMiniMapStep(40, 0, 0, 0);
    EXPECT_EQ(Window(), before);
    DrawMiniMapStep(0, 0, 41, 40);
    EXPECT_EQ(Fill(41, 40), kNavy);
}

TEST_F(MiniMapTest, DrawsOnTheWindowAndPaintBoxHandedIn) {
    platform::App().Reset();
    {
        platform::Form window;
        window.SetBounds(0, 0, 800, 600);
        platform::PaintBox box(&window);
        window.Surface().Fill(kWhite);
        SetMiniMapControls(&window, &box);
        Layout(60, 42);
        EXPECT_EQ(box.Left(), 602);
        EXPECT_EQ(box.Top(), 40);
        EXPECT_EQ(box.Width(), 180);
        EXPECT_EQ(box.Height(), 126);
        MapObjectLayer[2][2] = 37000;
        DrawMiniMap();
        SetMiniMapControls(nullptr, nullptr);
        const platform::Bitmap& screen = window.Surface();
        EXPECT_EQ(screen.Pixel(591, 3), kNavy);
        EXPECT_EQ(screen.Pixel(602 + 4, 40 + 4), kGreen);
        EXPECT_EQ(screen.Pixel(602 + 7, 40 + 7), kBlue);
        EXPECT_EQ(Window().Pixel(602 + 4, 40 + 4), kWhite);
    }
    platform::App().Reset();
}

}  // namespace
