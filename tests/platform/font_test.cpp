/*
 * Checks fonts from name to pixels: names resolve to a family, point sizes convert to pixels, and
 * text is measured and then drawn on small bitmaps. The drawing tests rely on measuring, since the
 * extent reported for a string defines the cell in which its ink and background are expected.
 * Comparisons between strings are preferred to fixed widths, so few exact glyph sizes are built
 * in.
 */
#include "platform/font.h"

#include <set>

#include <gtest/gtest.h>

#include "platform/canvas.h"

namespace platform {
namespace {

using colors::kBlack;
using colors::kWhite;
using colors::kYellow;

Font MakeFont(const char* name, int points, bool bold = false) {
    Font f;
    f.name = name;
    f.SetSize(points);
    f.bold = bold;
    return f;
}

TEST(Fonts, NamesMapToTheLiberationFamilies) {
    const struct {
        const char* name;
        const char* family;
    } cases[] = {
        {"Arial", "Liberation Sans"},         {"ARIAL", "Liberation Sans"},
        {"Courier New", "Liberation Mono"},   {"CURIER NEW", "Liberation Mono"},
        {"Times New Roman", "Liberation Serif"}, {"MS Sans Serif", "Liberation Sans"},
        {"Small Fonts", "Liberation Sans"},   {"No Such Face", "Liberation Sans"},
    };
    // Matching ignores case and accepts the misspelled "CURIER NEW"; a name that is not known
    // falls back to the sans family.
    for (const auto& c : cases) EXPECT_EQ(ResolveFontFamily(c.name), c.family) << c.name;
}

TEST(Fonts, PointsAreAt96Dpi) {
    // Pixels are points * 96 / 72, rounded: 8 points give 10.67, so 11, and back again 11 * 72 /
    // 96 = 8.25 gives 8. Every listed size must survive the round trip.
    const std::pair<int, int> cases[] = {{7, 9}, {8, 11}, {9, 12}, {10, 13}, {11, 15}, {12, 16}, {14, 19}};
    for (auto [points, pixels] : cases) {
        EXPECT_EQ(PointsToPixels(points), pixels) << points;
        EXPECT_EQ(PixelsToPoints(pixels), points) << pixels;
    }
}

TEST(Fonts, MeasuresFollowTheFace) {
    const Font arial = MakeFont("Arial", 9);
    const Font mono = MakeFont("Courier New", 9);
    EXPECT_EQ(TextWidth(arial, ""), 0);
    EXPECT_LT(TextWidth(arial, "iii"), TextWidth(arial, "WWW"));
    EXPECT_EQ(TextWidth(mono, "iii"), TextWidth(mono, "WWW"));
    EXPECT_EQ(TextWidth(MakeFont("CURIER NEW", 9), "iiiWWW"), TextWidth(mono, "iiiWWW"));
    // Widths simply add up, with no kerning between letters, so the parts of a string can be
    // measured separately.
    EXPECT_EQ(TextWidth(arial, "AB"), TextWidth(arial, "A") + TextWidth(arial, "B"));
    EXPECT_GE(TextWidth(MakeFont("Arial", 9, true), "WWWW"), TextWidth(arial, "WWWW"));
    EXPECT_GT(TextWidth(MakeFont("Arial", 14), "WWW"), TextWidth(arial, "WWW"));
    // A cell is a little taller than the em: 12 px Arial is 14 or 15 px high.
    EXPECT_GE(TextHeight(arial), 13);
    EXPECT_LE(TextHeight(arial), 15);
}

TEST(Fonts, TextIsDrawnWithoutAntiAliasingInsideItsCell) {
    Bitmap b(80, 30, kWhite);
    Canvas& c = b.GetCanvas();
    c.SetFont(MakeFont("Arial", 12, true));
    c.GetFont().color = kBlack;
    c.GetBrush().style = BrushStyle::kClear;
    c.TextOut(5, 4, "Wave 08");
    const Size extent = c.TextExtent("Wave 08");
    std::set<Color> seen;
    int inked = 0;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 80; ++x) {
            const Color p = b.Pixel(x, y);
            seen.insert(p);
            if (p != kBlack) continue;
            ++inked;
            // One extra column is allowed on the right, as a glyph's ink may reach slightly past
            // its advance width.
            EXPECT_TRUE((Rect::FromSize(5, 4, extent.width + 1, extent.height).Contains({x, y})))
                << x << "," << y;
        }
    // Any smoothing would bring in shades between the two colours and enlarge this set.
    EXPECT_EQ(seen, (std::set<Color>{kWhite, kBlack}));
    EXPECT_GT(inked, 40);
    // TextOut moves the pen to the right end of the text but keeps it at the top of the cell.
    EXPECT_EQ(c.PenPos(), (Point{5 + extent.width, 4}));
}

TEST(Fonts, SolidBrushFillsTheCellAndUnderlineDrawsARow) {
    Bitmap b(60, 30, kWhite);
    Canvas& c = b.GetCanvas();
    c.SetFont(MakeFont("Courier New", 9));
    c.GetFont().color = kBlack;
    c.SetBrush({kYellow, BrushStyle::kSolid});
    c.TextOut(2, 3, "..");
    const Size e = c.TextExtent("..");
    EXPECT_EQ(b.Pixel(2, 3), kYellow);
    // The cell starts at (2,3), so its last pixel is (2 + width - 1, 3 + height - 1). The two
    // checks after this one look just past the right and bottom edges.
    EXPECT_EQ(b.Pixel(1 + e.width, 2 + e.height), kYellow);
    EXPECT_EQ(b.Pixel(2 + e.width, 3), kWhite);
    EXPECT_EQ(b.Pixel(2, 3 + e.height), kWhite);

    // Underlined dots: one full row of ink under the baseline, across the text's width.
    Bitmap u(60, 30, kWhite);
    Canvas& uc = u.GetCanvas();
    uc.SetFont(MakeFont("Courier New", 9));
    uc.GetFont().underline = true;
    uc.GetBrush().style = BrushStyle::kClear;
    uc.TextOut(2, 3, "..");
    int fullRows = 0;
    for (int y = 0; y < 30; ++y) {
        bool full = true;
        // The dots leave gaps between them, so only an underline can make a row black over the
        // full width.
        for (int x = 2; x < 2 + e.width; ++x) full = full && u.Pixel(x, y) == kBlack;
        fullRows += full;
    }
    EXPECT_GE(fullRows, 1);
}

TEST(Fonts, ItalicTakesTheSlantedFace) {
    Bitmap shots[2] = {Bitmap(60, 20, kWhite), Bitmap(60, 20, kWhite)};
    for (int italic = 0; italic < 2; ++italic) {
        Canvas& c = shots[italic].GetCanvas();
        Font f = MakeFont("Arial", 10, true);
        f.SetPixelHeight(13);
        f.italic = italic == 1;
        c.SetFont(f);
        c.GetBrush().style = BrushStyle::kClear;
        c.TextOut(2, 2, "lIl");
    }
    // An upright "l" starts in the same column on every row; a slanted one leans right.
    EXPECT_NE(shots[0], shots[1]);
    auto firstInked = [](const Bitmap& b, int y) {
        for (int x = 0; x < b.Width(); ++x)
            if (b.Pixel(x, y) == kBlack) return x;
        // A row without ink gives -1.
        return -1;
    };
    // Ink is required in row 5 first; otherwise two empty rows would both give -1 and the next
    // check would pass for nothing.
    EXPECT_GE(firstInked(shots[0], 5), 0);
    EXPECT_EQ(firstInked(shots[0], 5), firstInked(shots[0], 12));
    // Row 5 is above row 12, so a stroke leaning right begins further right there.
    EXPECT_GT(firstInked(shots[1], 5), firstInked(shots[1], 12));
}

TEST(Fonts, HighCodePageBytesRenderTheirCharacters) {
    const Font arial = MakeFont("Arial", 10);
    EXPECT_GT(TextWidth(arial, "\x80"), 0);     // euro sign
    EXPECT_GT(TextWidth(arial, "\xE9"), 0);     // e acute
    EXPECT_EQ(TextWidth(arial, "\x81"), 0);     // not a character
    // Line-end characters take no width.
    EXPECT_EQ(TextWidth(arial, "A\r\n"), TextWidth(arial, "A"));
}

}  // namespace
}  // namespace platform
