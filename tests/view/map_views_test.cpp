/*
 * Compares the painted tactical and strategic maps with reference pictures, pixel by pixel. A test
 * sets the layers, origin and map size in shared globals, paints onto the off-screen view, then
 * draws the same cell again with DrawCell or DrawObject and compares that part of the view with
 * the result. The references come from the cell drawing itself, so what is checked is place, scale
 * and choice of cells, not the artwork. Both functions leave their picture in CellBitmap, which
 * holds one cell at a time, so a reference must be drawn after the paint and used before the next
 * one.
 */
#include "view/map_views.h"

#include <gtest/gtest.h>

#include "platform/app.h"
#include "platform/widgets.h"
#include "state/hooks.h"
#include "tests/view/view_fixture.h"
#include "view/cell_drawing.h"
#include "view/object_drawing.h"

namespace {

using platform::colors::kBlue;
using platform::colors::kFuchsia;

class MapViewsTest : public ViewTest {
protected:
    static platform::Bitmap& Ekr() { return OffscreenMapView(); }

    // What DrawCell makes of a value, shrunk to s x s as the strategic view shows it.
    static platform::Bitmap Strategic(std::uint16_t value, int x, int y, int s) {
        // Overwrites CellBitmap; the shrunk copy is returned by value and stays valid after later
        // draws.
        DrawCell(value, x, y);
        platform::Bitmap small(s, s);
        small.GetCanvas().StretchDraw({0, 0, s, s}, CellBitmap);
        return small;
    }
};

// A cell lands at (cell - origin - 1) x 42: with origin (10, 20), cell (11, 21) is at (0, 0), and
// (24, 34) at (546, 546), the last place in the 588-pixel view.
TEST_F(MapViewsTest, TacticalCellsLandAtTheirPlaceForTheOrigin) {
    ViewX = 10;
    ViewY = 20;
    MapObjectLayer[11][21] = 3700;
    MapObjectLayer[24][34] = 37000;
    MapObjectLayer[12][21] = 59950;  // not a drawable value: left as it was
    // Filled before the paint, so a cell that the paint skips still shows this colour.
    Ekr().Fill(kFuchsia);
    DrawMapView();
    DrawCell(3700, 11, 21);
    EXPECT_EQ(Part(Ekr(), 0, 0, 42, 42), CellBitmap);
    DrawCell(37000, 24, 34);
    EXPECT_EQ(Part(Ekr(), 546, 546, 42, 42), CellBitmap);
    DrawCell(0, 13, 22);
    EXPECT_EQ(Part(Ekr(), 84, 42, 42, 42), CellBitmap);
    EXPECT_EQ(Part(Ekr(), 42, 0, 42, 42), platform::Bitmap(42, 42, kFuchsia));
}

// An unseen computer unit must look exactly like the terrain under it, here 37000, or the map
// would give it away. The player's own ship is drawn as itself.
TEST_F(MapViewsTest, HiddenObjectsShowTheTerrainInBothViews) {
    Place(60201, 63, 3, 3, 0, 37000, 0);
    Place(60001, 40, 4, 3, 0, 0, 1);
    DrawMapView();
    DrawCell(37000, 3, 3);
    EXPECT_EQ(Part(Ekr(), 84, 84, 42, 42), CellBitmap);
    DrawObject(60001);
    EXPECT_EQ(Part(Ekr(), 126, 84, 42, 42), CellBitmap);

    StrategicViewShown = true;
    DrawStrategicMap();
    EXPECT_EQ(Part(Ekr(), 42, 42, 21, 21), Strategic(37000, 3, 3, 21));
    ObjectTable[60201].seen = 1;
    DrawStrategicMap();
    DrawObject(60201);
    // Shrunk by hand, because Strategic would call DrawCell and replace the ship's picture in
    // CellBitmap.
    platform::Bitmap seen(21, 21);
    seen.GetCanvas().StretchDraw({0, 0, 21, 21}, CellBitmap);
    EXPECT_EQ(Part(Ekr(), 42, 42, 21, 21), seen);
}

TEST_F(MapViewsTest, StrategicScaleByMapSide) {
    StrategicViewShown = true;
    // 96 x 96: 28 x 28 cells of 21 pixels.
    MapObjectLayer[28][28] = 37000;
    // Column 29 would begin at pixel 28 x 21 = 588, just past the view. The sea expected at (28,
    // 1) shows that its land does not spill into the last column.
    MapObjectLayer[29][1] = 37000;  // the 29th column is not shown
    DrawStrategicMap();
    EXPECT_EQ(Part(Ekr(), 567, 567, 21, 21), Strategic(37000, 28, 28, 21));
    EXPECT_EQ(Part(Ekr(), 567, 0, 21, 21), Strategic(0, 28, 1, 21));
    EXPECT_EQ(CurrentStrategicScale().cells, 28);

    // 24 x 24: 20 x 20 cells of 30 pixels, the last column and row cut to 18.
    MapWidth = MapHeight = 24;
    MapObjectLayer[20][20] = 37000;
    DrawStrategicMap();
    EXPECT_EQ(CurrentStrategicScale().cells, 20);
    // The 20th cell begins at 19 x 30 = 570, which leaves 588 - 570 = 18 pixels of it, so the
    // reference is cut the same way.
    EXPECT_EQ(Part(Ekr(), 570, 570, 18, 18), Part(Strategic(37000, 20, 20, 30), 0, 0, 18, 18));
    EXPECT_EQ(Part(Ekr(), 30, 0, 30, 30), Strategic(0, 2, 1, 30));
}

// The strategic view can reach beyond the map when the origin is near an edge or the map is small.
// These cases fix what is shown there, and that a negative origin counts as 0.
TEST_F(MapViewsTest, StrategicViewStaysOnTheMap) {
    StrategicViewShown = true;
    // Not drawable values stay blue.
    MapObjectLayer[2][1] = 59950;
    // The origin never goes below 0.
    ViewX = -3;
    ViewY = -1;
    MapObjectLayer[1][1] = 37000;
    DrawStrategicMap();
    EXPECT_EQ(Part(Ekr(), 0, 0, 21, 21), Strategic(37000, 1, 1, 21));
    EXPECT_EQ(Part(Ekr(), 21, 0, 21, 21), platform::Bitmap(21, 21, kBlue));
    // Past the map's last column or row, and past the layers, open sea.
    MapWidth = MapHeight = 30;
    // Land is stored just past the 30 x 30 map, so a painter that trusted the layers without
    // checking the map's size would show it.
    MapObjectLayer[31][91] = 37000;
    MapObjectLayer[4][100] = 37000;
    ViewX = 3;
    ViewY = 90;
    DrawStrategicMap();
    const platform::Bitmap sea = Strategic(0, 1, 1, 21);
    EXPECT_EQ(Part(Ekr(), 27 * 21, 0, 21, 21), sea);      // (31, 91)
    EXPECT_EQ(Part(Ekr(), 0, 9 * 21, 21, 21), sea);       // (4, 100)
    // The last row shown is 90 + 28 = 118.
    EXPECT_EQ(Part(Ekr(), 0, 27 * 21, 21, 21), sea);      // (4, 118)
}

TEST_F(MapViewsTest, StrategicRepaintsFollowTheRegionAndTheMapSide) {
    StrategicViewShown = true;
    MapObjectLayer[1][1] = 1200;
    MapObjectLayer[2][1] = 10;
    // The second round also checks the way back, from region 1 to region 2 and from side 24 to 96,
    // so pictures kept from an earlier paint would be noticed.
    for (int round = 0; round < 2; ++round) {
        LoadTerrainTiles(2);
        DrawStrategicMap();
        EXPECT_EQ(Part(Ekr(), 0, 0, 21, 21), Strategic(1200, 1, 1, 21));
        LoadTerrainTiles(1);
        DrawStrategicMap();
        EXPECT_EQ(Part(Ekr(), 0, 0, 21, 21), Strategic(1200, 1, 1, 21));
        EXPECT_EQ(Part(Ekr(), 21, 0, 21, 21), Strategic(10, 2, 1, 21));
        // One short side is enough to change the scale: at 96 x 24 the cells are 30 pixels wide,
        // and cell (2, 1) moves from pixel 21 to 30.
        MapHeight = 24;
        DrawStrategicMap();
        EXPECT_EQ(Part(Ekr(), 30, 0, 30, 30), Strategic(10, 2, 1, 30));
        MapHeight = 96;
    }
}

TEST_F(MapViewsTest, StrategicCellsShowWhatTheirLayersMake) {
    // Land, sea, land again, then five corner pieces, which draw nothing over the land before.
    MapObjectLayer[1][1] = 37000;
    MapObjectLayer[1][3] = 37000;
    MapObjectLayer[1][4] = 57;
    for (bool strategic : {true, false}) {
        // DrawStrategicMap is called with the flag both on and off and must paint the same either
        // way.
        StrategicViewShown = strategic;
        for (int repaint = 0; repaint < 2; ++repaint) {
            SCOPED_TRACE(testing::Message() << "strategic " << strategic << " repaint " << repaint);
            DrawStrategicMap();
            // Cell (1, 4) draws nothing of its own, so it is expected to show the land of (1, 3),
            // the cell before it.
            EXPECT_EQ(Part(Ekr(), 0, 63, 21, 21), Strategic(37000, 1, 3, 21));
            EXPECT_EQ(Part(Ekr(), 0, 21, 21, 21), Strategic(0, 1, 2, 21));
            EXPECT_EQ(Part(Ekr(), 21, 21, 21, 21), Strategic(0, 2, 2, 21));
        }
    }
}

TEST_F(MapViewsTest, RangeCircleIsDrawnAfterATacticalRepaintWhileShown) {
    // Static, so that the lambda can reach it without a capture; it is set back to 0 because it
    // outlives the test.
    static std::uint16_t drawnFor;
    drawnFor = 0;
    SetRangeCircleDrawer([](std::uint16_t object) { drawnFor = object; });
    MarkedObject = 60005;
    DrawMapView();
    EXPECT_EQ(drawnFor, 0);
    RangeCircleShown = 1;
    DrawMapView();
    EXPECT_EQ(drawnFor, 60005);
    // Takes the drawer out again, so later tests do not call it.
    SetRangeCircleDrawer(nullptr);
}

TEST_F(MapViewsTest, HooksDrawCellsOntoTheTacticalViewOnly) {
    InstallMapDrawingHooks();
    ViewX = 5;
    ViewY = 5;
    Ekr().Fill(kFuchsia);
    hooks::DrawCell(37000, 7, 8);
    // Drawing alone changes CellBitmap; this call puts it on the view. With origin (5, 5), cell
    // (7, 8) lands at (42, 84).
    hooks::CopyCellToView(7, 8);
    DrawCell(37000, 7, 8);
    EXPECT_EQ(Part(Ekr(), 42, 84, 42, 42), CellBitmap);
    Place(60001, 40, 9, 9, 0);
    hooks::DrawObject(60001);
    hooks::CopyCellToView(9, 9);
    DrawObject(60001);
    EXPECT_EQ(Part(Ekr(), 126, 126, 42, 42), CellBitmap);
    StrategicViewShown = true;
    Ekr().Fill(kFuchsia);
    hooks::CopyCellToView(7, 8);
    // In the strategic view the copy must do nothing, as a 42-pixel cell would cover several of
    // the small ones.
    EXPECT_EQ(Ekr(), platform::Bitmap(588, 588, kFuchsia));
}

TEST_F(MapViewsTest, ViewsDrawOnThePaintBoxHandedIn) {
    platform::App().Reset();
    {
        platform::Form window;
        window.SetBounds(0, 0, 800, 600);
        platform::PaintBox ekr(&window);
        ekr.SetBounds(1, 1, 588, 588);
        window.Surface().Fill(kFuchsia);
        SetMapViewBox(&ekr);
        MapObjectLayer[1][1] = 37000;
        DrawMapView();
        // The box is a local variable, so the view must let go of it before it is destroyed. The
        // window keeps its pixels for the checks below.
        SetMapViewBox(nullptr);
        DrawCell(37000, 1, 1);
        EXPECT_EQ(Part(window.Surface(), 1, 1, 42, 42), CellBitmap);
        // The box covers pixels 1 to 588, so 0 and 589 are the nearest ones outside it and must
        // keep the fill.
        EXPECT_EQ(window.Surface().Pixel(0, 0), kFuchsia);
        EXPECT_EQ(window.Surface().Pixel(589, 589), kFuchsia);
        DrawCell(0, 14, 14);
        // Cell (14, 14) starts at 1 + 13 x 42 = 547, so its last pixel, 41 further on, is the
        // box's last one.
        EXPECT_EQ(window.Surface().Pixel(588, 588), CellBitmap.Pixel(41, 41));
    }
    platform::App().Reset();
}

}  // namespace
