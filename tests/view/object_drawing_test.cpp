/*
 * Draws single units into the shared CellBitmap and checks chosen pixels or whole pixel rows
 * against the image or colour that should be there. Each test puts units into ObjectTable with
 * Place, draws them through Drawn or DrawArmourPips, and compares with an image list, a terrain
 * cell drawn by DrawCell, or a text pattern from Row. ObjectTable and CellBitmap are shared state,
 * so loops that reuse slots clear the table first, and a drawing must be copied before the next
 * draw overwrites it. The last test needs no drawing and checks the choice of side view by unit
 * type.
 */
#include "view/object_drawing.h"

#include <gtest/gtest.h>

#include "tests/view/view_fixture.h"
#include "view/cell_drawing.h"

namespace {

using platform::colors::kNavy;
using platform::colors::kRed;
using platform::colors::kWhite;
using platform::colors::kYellow;

class ObjectDrawingTest : public ViewTest {
protected:
    // Fuchsia is filled in first so that a pixel the drawing leaves out cannot pass with the
    // colour of an earlier one. The result is returned by value, so callers may draw into
    // CellBitmap again and compare the two.
    platform::Bitmap Drawn(std::uint16_t object) {
        CellBitmap.Fill(platform::colors::kFuchsia);
        DrawObject(object);
        return CellBitmap;
    }
    // The pixels of row y coloured c, as a string of '#' and '.' over columns 0 to 41.
    static std::string Row(const platform::Bitmap& b, int y, platform::Color c) {
        std::string s;
        for (int x = 0; x < 42; ++x) s += b.Pixel(x, y) == c ? '#' : '.';
        return s;
    }
};

TEST_F(ObjectDrawingTest, AnUnseenObjectShowsOnlyTheTerrainUnderIt) {
    Place(60201, 63, 10, 10, 3, 37000, 0);
    const platform::Bitmap drawn = Drawn(60201);
    // This overwrites CellBitmap with the terrain alone; the comparison of every pixel works
    // because drawn is a separate copy.
    DrawCell(37000, 10, 10);
    EXPECT_EQ(drawn, CellBitmap);
}

TEST_F(ObjectDrawingTest, TheIconFollowsTheHeadingAndItsWhiteShowsTheCell) {
    const ObjectRecord& mine = Place(60001, 40, 4, 5, 3);
    platform::Bitmap b = Drawn(60001);
    // An icon row holds eight images, one for each heading, so heading 3 is column 3 of the unit's
    // row. Pixel (20, 20) lies in the coloured part of the icon, while (5, 20) is white there and
    // must show the sea tile chosen for cell (4, 5).
    EXPECT_EQ(b.Pixel(20, 20), ImagePixel(UnitIconList, mine.iconRow * 8 + 3, 20, 20));
    EXPECT_EQ(b.Pixel(5, 20), ImagePixel(MarkerCopyList, SeaTileVariant(4, 5), 5, 20));
    const ObjectRecord& theirs = Place(60201, 40, 6, 5, 6);
    b = Drawn(60201);
    EXPECT_EQ(b.Pixel(20, 20), ImagePixel(UnitIconListPC, theirs.iconRow * 8 + 6, 20, 20));
}

TEST_F(ObjectDrawingTest, BadgeCornerByHeadingListBySideAndSonarBar) {
    // x and y are the badge's top left corner, and list is the sheet it must come from. The corner
    // depends on type as well as heading: heading 0 gives (13, 3) for type 40 but (0, 29) for type
    // 82. An acted unit in slot 60001 switches to UnitBadgeList2, whereas the acted 60091 stays
    // with UnitBadgeListPC.
    struct Case {
        std::uint16_t object;
        int type, heading, x, y;
        bool acted;
        const platform::ImageList& list;
        bool sonar;
    };
    const Case cases[] = {
        {60001, 40, 0, 13, 3, false, UnitBadgeList, true},
        {60001, 40, 6, 28, 4, false, UnitBadgeList, true},
        {60001, 40, 2, 28, 30, true, UnitBadgeList2, true},
        {60001, 80, 5, 14, 29, false, UnitBadgeList, false},
        {60001, 80, 1, 0, 0, false, UnitBadgeList, false},
        {60001, 82, 0, 0, 29, false, UnitBadgeList, true},
        {60001, 13, 7, 28, 26, false, UnitBadgeList, false},
        {60201, 63, 5, 28, 8, false, UnitBadgeListPC, false},
        {60091, 20, 0, 13, 3, true, UnitBadgeListPC, true},
        {60099, 20, 0, 13, 3, false, UnitBadgeList, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.object << " type " << c.type << " heading " << c.heading);
        // The cases reuse slot 60001, so the table is emptied to keep flags of the previous case
        // from carrying over.
        ObjectTable.Fill({});
        Place(c.object, c.type, 4, 4, c.heading).acted = c.acted;
        const platform::Bitmap b = Drawn(c.object);
        const int badge = UnitType(c.type).badge;
        EXPECT_EQ(b.Pixel(c.x, c.y), ImagePixel(c.list, badge, 0, 0));
        EXPECT_EQ(b.Pixel(c.x + 6, c.y + 4), ImagePixel(c.list, badge, 6, 4));
        // A badge is 14 by 10, so row y + 10 is the first one below it. The bar spans columns x +
        // 1 to x + 6 and reaches row y + 11: for the badge at (28, 30) it ends in row 41, the last
        // of the cell. Column x + 7 must stay free of yellow in every case.
        EXPECT_EQ(b.Pixel(c.x + 1, c.y + 10) == kYellow, c.sonar);
        EXPECT_EQ(b.Pixel(c.x + 6, c.y + 11) == kYellow, c.sonar);
        EXPECT_NE(b.Pixel(c.x + 7, c.y + 10), kYellow);
    }
}

TEST_F(ObjectDrawingTest, ArmourPipsCentredAtFullArmourAndShortenedFromTheRight) {
    ObjectRecord& bb = Place(60001, 63, 10, 10, 0);
    // Ten pips, each 3 wide at a step of 4, take 40 columns, so the first starts at (42 - 40) div
    // 2 = 1.
    const std::string full = ".###.###.###.###.###.###.###.###.###.###..";
    EXPECT_EQ(Row(Drawn(60001), 0, kNavy), full);
    EXPECT_EQ(Row(Drawn(60001), 1, kNavy), full);
    EXPECT_EQ(Row(Drawn(60001), 2, kNavy).find('#'), std::string::npos);
    // The start stays at column 1 although only four pips are left, because the centring uses the
    // type's full armour and not what remains.
    bb.armour = 4;
    EXPECT_EQ(Row(Drawn(60001), 0, kNavy), ".###.###.###.###..........................");
    // A fighter: pips 2 wide at a step of 3 from x 13.
    Place(60002, 80, 12, 12, 0);
    EXPECT_EQ(Row(Drawn(60002), 0, kNavy), ".............##.##.##.##.##...............");
    bb.armour = 0;
    EXPECT_EQ(Row(Drawn(60001), 0, kNavy).find('#'), std::string::npos);
}

TEST_F(ObjectDrawingTest, TwoCellShipsShowPipsAtTheirUpperEnd) {
    struct Case {
        int heading;
        int bowRow, sternRow;  // -1: no pips in that cell
    };
    // Heading 2 points down the map, so the stern is the upper cell and carries the pips; heading
    // 6 points up and gives them to the bow. With headings 0 and 4 the cells lie level and the bow
    // has them. On the diagonals they sit lower in the cell, from row 3 or row 5.
    for (const Case& c : {Case{2, -1, 1}, Case{1, -1, 5}, Case{3, -1, 5}, Case{6, 0, -1},
                          Case{5, 3, -1}, Case{7, 3, -1}, Case{0, 0, -1}, Case{4, 0, -1}}) {
        SCOPED_TRACE(c.heading);
        ObjectTable.Fill({});
        Place(60003, 53, 10, 10, c.heading).armour = 2;
        // The stern's slot is the bow's plus 100. Its own armour is 0, so a drawing that read the
        // stern's record would show no pips and fail.
        Place(60103, 53, 10, 9, c.heading).armour = 0;  // a stern shows its bow's armour
        for (auto [object, row] : {std::pair{60003, c.bowRow}, std::pair{60103, c.sternRow}}) {
            const platform::Bitmap b = Drawn(static_cast<std::uint16_t>(object));
            // Eight rows are scanned, so pips at a wrong height fail as well as missing ones; the
            // lowest expected pair is rows 5 and 6.
            for (int y = 0; y < 8; ++y) {
                // Cruiser: armour 7, x0 = (42 - 28) div 2 = 7; two pips left.
                const bool pips = row >= 0 && (y == row || y == row + 1);
                const std::string want =
                    pips ? ".......###.###............................" : std::string(42, '.');
                EXPECT_EQ(Row(b, y, kNavy), want) << object << " row " << y;
            }
        }
    }
}

TEST_F(ObjectDrawingTest, PipColourBySideAndThePenAndBrushKept) {
    struct Case {
        std::uint16_t object;
        platform::Color colour;
    };
    // The colour changes between 60089 and 60090, so both sides of that border are tested.
    for (const Case& c : {Case{60001, kNavy}, Case{60089, kNavy}, Case{60090, kRed},
                          Case{60095, kRed}, Case{60099, kRed}, Case{60201, kRed}}) {
        ObjectTable.Fill({});
        Place(c.object, 20, 3, 3, 0);
        platform::Canvas& canvas = CellBitmap.GetCanvas();
        // Pen and brush get colours that no pip uses; finding them unchanged after the call shows
        // that the drawing put them back or never touched them.
        canvas.GetPen().color = kWhite;
        canvas.GetBrush().color = platform::colors::kGreen;
        CellBitmap.Fill(platform::colors::kFuchsia);
        DrawArmourPips(c.object);
        // Corvette: armour 3, x0 = (42 - 12) div 2 = 15.
        EXPECT_EQ(CellBitmap.Pixel(15, 0), c.colour) << c.object;
        EXPECT_EQ(CellBitmap.Pixel(14, 0), platform::colors::kFuchsia) << c.object;
        EXPECT_EQ(canvas.GetPen().color, kWhite);
        EXPECT_EQ(canvas.GetBrush().color, platform::colors::kGreen);
    }
}

TEST_F(ObjectDrawingTest, SelectionMarkWhileTheFlagIsOneOrTwo) {
    ObjectRecord& o = Place(60001, 40, 4, 4, 4);
    for (int mark : {0, 1, 2, 3}) {
        o.selected = static_cast<std::uint8_t>(mark);
        const platform::Bitmap b = Drawn(60001);
        // The values 0 and 3 just outside the range must show no mark, so a plain test for
        // non-zero would fail here.
        const bool shown = mark == 1 || mark == 2;
        EXPECT_EQ(b.Pixel(0, 5) == kYellow, shown) << mark;
        EXPECT_EQ(b.Pixel(5, 0) == kYellow, shown) << mark;
        EXPECT_EQ(b.Pixel(3, 3) == kNavy, shown) << mark;
        EXPECT_NE(b.Pixel(6, 6), kYellow);
    }
}

TEST_F(ObjectDrawingTest, PortArtilleryFacesNoWayAndHasNoBadge) {
    struct Case {
        int type, column;
    };
    // The icon column comes from the type alone, so headings 0 and 5 must give the same image.
    for (const Case& c : {Case{100, 2}, Case{103, 1}, Case{106, 0}}) {
        for (int heading : {0, 5}) {
            ObjectTable.Fill({});
            const ObjectRecord& gun = Place(60250, c.type, 7, 7, heading, 3900);
            const platform::Bitmap b = Drawn(60250);
            EXPECT_EQ(b.Pixel(20, 20), ImagePixel(UnitIconListPC, gun.iconRow * 8 + c.column, 20, 20))
                << c.type;
            // No badge: the port cell is still there at every badge corner.
            DrawCell(3900, 7, 7);
            for (auto [x, y] : {std::pair{13, 3}, {28, 8}, {28, 30}, {28, 26}, {28, 4}, {6, 33}})
                EXPECT_EQ(b.Pixel(x, y), CellBitmap.Pixel(x, y)) << c.type << " at " << x << ", " << y;
        }
    }
}

TEST_F(ObjectDrawingTest, AnIconIndexNoListHoldsDrawsNothing) {
    // A carrier drawn under an aircraft whose own icon the lists do not hold.
    const ObjectRecord& carrier = Place(60010, 73, 9, 9, 2);
    ObjectRecord& plane = Place(60011, 80, 9, 9, 0);
    // Icon row 200 asks for image 200 * 8 = 1600, far beyond the 328 images of the list. That draw
    // must leave the bitmap alone, so the carrier named in drawnUnder remains visible.
    plane.iconRow = 200;
    plane.drawnUnder = 60010;
    const platform::Bitmap b = Drawn(60011);
    EXPECT_EQ(b.Pixel(20, 20), ImagePixel(UnitIconList, carrier.iconRow * 8 + 2, 20, 20));
}

TEST_F(ObjectDrawingTest, SideViewOfEachType) {
    struct Case {
        int type, picture;
    };
    // The second argument is 7 throughout, and types 45 and 0 are expected to return that same
    // number. Types 2 and 90 share picture 23.
    for (const Case& c : {Case{2, 23}, Case{90, 23}, Case{16, 3}, Case{54, 8}, Case{63, 19},
                          Case{68, 37}, Case{76, 0}, Case{88, 32}, Case{106, 24}, Case{45, 7},
                          Case{0, 7}})
        EXPECT_EQ(TypeToPictureIndex(c.type, 7), c.picture) << c.type;
}

}  // namespace
