/*
 * Checks the drawing surface pixel by pixel: small bitmaps start in a known colour, shapes or
 * pictures are drawn through a canvas, and the result is read back as coordinates, counts or
 * whole-bitmap comparisons. Rectangles are given as left, top, right, bottom, with the right and
 * bottom edges left out, and the expected numbers depend on that. A shared table of marks is run
 * in both copy and not-xor mode, while the remaining tests pin down one rule each for shapes,
 * clipping, pictures and bitmap ownership.
 */
#include "platform/canvas.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace platform {
namespace {

using colors::kBlack;
using colors::kBlue;
using colors::kRed;
using colors::kWhite;

// A bitmap whose every pixel differs from its neighbours, so a missed or doubled pixel shows.
Bitmap Noise(int w, int h) {
    Bitmap b(w, h);
    std::uint32_t s = 12345;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // The multiplier runs modulo 2^32 through unsigned overflow. The low bits of such a
            // sequence repeat after short periods, so the shift drops eight of them and leaves a
            // 24-bit colour.
            s = s * 1103515245u + 12345u;
            b.SetPixel(x, y, s >> 8);
        }
    return b;
}

// The pixels of `b` equal to `c`, as "x,y" strings in row order.
std::vector<std::string> PixelsOf(const Bitmap& b, Color c) {
    // Row order means y is the outer loop, so expected lists must name all of row 3 before row 4,
    // as in "3,4", "4,4", "3,5", "4,5".
    std::vector<std::string> out;
    for (int y = 0; y < b.Height(); ++y)
        for (int x = 0; x < b.Width(); ++x)
            if (b.Pixel(x, y) == c) out.push_back(std::to_string(x) + "," + std::to_string(y));
    return out;
}

// A mark relies on its caller for the starting state: a pen of width 1 and a clear brush. It may
// change only the pen width and the brush style, because the caller picks the colours and the pen
// mode under test.
struct Primitive {
    const char* name;
    std::function<void(Canvas&)> draw;
};

const std::vector<Primitive>& Marks() {
    static const std::vector<Primitive> marks = {
        {"line", [](Canvas& c) { c.MoveTo(3, 4); c.LineTo(37, 21); }},
        {"steep line", [](Canvas& c) { c.MoveTo(30, 2); c.LineTo(26, 38); }},
        {"polyline", [](Canvas& c) { c.MoveTo(2, 30); c.LineTo(20, 30); c.LineTo(20, 5); c.LineTo(2, 30); }},
        {"wide line", [](Canvas& c) { c.GetPen().width = 3; c.MoveTo(0, 10); c.LineTo(39, 12); }},
        {"line off the edge", [](Canvas& c) { c.MoveTo(-10, 5); c.LineTo(60, 35); }},
        {"frame", [](Canvas& c) { c.Rectangle(5, 6, 30, 25); }},
        {"filled rectangle", [](Canvas& c) { c.GetBrush().style = BrushStyle::kSolid; c.Rectangle(5, 6, 30, 25); }},
        {"thin rectangle", [](Canvas& c) { c.Rectangle(5, 6, 6, 25); c.Rectangle(8, 6, 30, 8); }},
        {"wide frame", [](Canvas& c) { c.GetPen().width = 3; c.Rectangle(5, 6, 30, 25); }},
        {"frame past the edge", [](Canvas& c) { c.Rectangle(-5, 20, 50, 50); }},
        {"circle", [](Canvas& c) { c.Ellipse(2, 3, 35, 36); }},
        {"filled ellipse", [](Canvas& c) { c.GetBrush().style = BrushStyle::kSolid; c.Ellipse(1, 8, 39, 30); }},
        {"small ellipses", [](Canvas& c) { c.Ellipse(1, 1, 2, 2); c.Ellipse(4, 1, 6, 3); c.Ellipse(8, 1, 11, 9); }},
        {"polygon", [](Canvas& c) {
             const Point pts[] = {{2, 2}, {30, 8}, {12, 14}, {35, 35}, {4, 30}};
             c.Polygon(pts);
         }},
        {"filled polygon", [](Canvas& c) {
             // The sixth point makes the outline cross itself: the edge from (4,30) to (20,2) cuts
             // the one from (2,2) to (30,8) near (18,5). Pixels shared by two edges must still be
             // touched only once.
             const Point pts[] = {{2, 2}, {30, 8}, {12, 14}, {35, 35}, {4, 30}, {20, 2}};
             c.GetBrush().style = BrushStyle::kSolid;
             c.Polygon(pts);
         }},
        {"wide polygon past the edge", [](Canvas& c) {
             // All three corners lie outside the 40 by 40 bitmap, so clipping cuts every edge
             // while the middle of the shape stays visible.
             const Point pts[] = {{-8, 10}, {50, 20}, {10, 45}};
             c.GetPen().width = 2;
             c.GetBrush().style = BrushStyle::kSolid;
             c.Polygon(pts);
         }},
        {"ellipse past the edge", [](Canvas& c) { c.Ellipse(-30, -20, 45, 40); }},
        {"even-width steep line", [](Canvas& c) { c.GetPen().width = 2; c.MoveTo(30, 2); c.LineTo(26, 38); }},
        {"wide pen on a tiny frame", [](Canvas& c) { c.GetPen().width = 3; c.Rectangle(10, 10, 12, 12); }},
        {"filled even-width frame", [](Canvas& c) {
             // An even width has no middle pixel, so the stamp cannot sit centred on the line. The
             // outline and the fill must still meet without overlapping, or the shared pixels
             // would be toggled twice.
             c.GetPen().width = 2;
             c.GetBrush().style = BrushStyle::kSolid;
             c.Rectangle(5, 6, 30, 25);
         }},
        {"wide-pen filled ellipse", [](Canvas& c) {
             c.GetPen().width = 3;
             c.GetBrush().style = BrushStyle::kSolid;
             c.Ellipse(4, 4, 34, 30);
         }},
    };
    return marks;
}

TEST(CanvasNotXor, EveryMarkTouchesEachPixelOnceAndTwiceRestores) {
    for (const Primitive& p : Marks()) {
        SCOPED_TRACE(p.name);
        // Drawn once in not-xor with a black pen on white, the mark must equal the same mark
        // drawn in copy mode: a pixel touched twice would turn white again.
        Bitmap copied(40, 40, kWhite), xored(40, 40, kWhite);
        for (Bitmap* b : {&copied, &xored}) {
            Canvas& c = b->GetCanvas();
            // The mode is the only difference between the two drawings. Black on white gives not(0
            // xor 1) = 0, black, just as copying does; a second touch gives not(0 xor 0) = 1,
            // white, and the bitmaps differ.
            c.SetPen({kBlack, 1, b == &xored ? PenMode::kNotXor : PenMode::kCopy});
            c.SetBrush({kBlack, BrushStyle::kClear});
            p.draw(c);
        }
        EXPECT_EQ(xored, copied);
        // Two blank bitmaps would also compare equal, so this makes sure the mark drew something.
        EXPECT_FALSE(PixelsOf(xored, kBlack).empty());

        // Twice on a noisy picture, through a clipped canvas with an origin, restores it.
        const Bitmap before = Noise(60, 60);
        Bitmap surface = before;
        Canvas c(&surface);
        c.SetOrigin({10, 7});
        // The clip is in bitmap coordinates and is not shifted by the origin. With the origin at
        // (10,7), the first visible pixel is (2,2) in the mark's own coordinates, so marks near
        // the corner are partly cut off.
        c.SetClipRect({12, 9, 45, 40});
        c.SetPen({kRed, 1, PenMode::kNotXor});
        c.SetBrush({kBlue, BrushStyle::kClear});
        p.draw(c);
        // Without this check, a mark clipped away completely would pass the restore test below.
        EXPECT_NE(surface, before);
        // The mark may have changed the pen width or brush style, so both are set again and the
        // second pass starts exactly as the first did. Restoring works because not(not(d xor p)
        // xor p) gives back d for any pixel d and pen colour p.
        c.SetPen({kRed, 1, PenMode::kNotXor});
        c.SetBrush({kBlue, BrushStyle::kClear});
        p.draw(c);
        EXPECT_EQ(surface, before);
    }
}

TEST(CanvasShapes, RectangleRightAndBottomEdgesAreExclusive) {
    Bitmap b(10, 10, kWhite);
    Canvas& c = b.GetCanvas();
    c.SetPen({kBlack, 1, PenMode::kCopy});
    c.SetBrush({kRed, BrushStyle::kSolid});
    c.Rectangle(2, 3, 6, 7);  // 4 by 4: outline black, inside 2 by 2 red
    EXPECT_EQ(PixelsOf(b, kRed), (std::vector<std::string>{"3,4", "4,4", "3,5", "4,5"}));
    // The outline is what remains of the 16 pixels after the 4 red ones: 16 - 4 = 12.
    EXPECT_EQ(PixelsOf(b, kBlack).size(), 12u);
    // The last pixel covered is (right - 1, bottom - 1) = (5,6); one step further in either
    // direction is still white.
    EXPECT_EQ(b.Pixel(5, 6), kBlack);
    EXPECT_EQ(b.Pixel(6, 6), kWhite);
    EXPECT_EQ(b.Pixel(5, 7), kWhite);

    // Reversed corners draw the same rectangle; equal corners draw nothing.
    Bitmap r(10, 10, kWhite);
    // No pen is set here, so the comparison with b also needs a new canvas to start with a pen
    // that draws like the black copy pen of width 1.
    r.GetCanvas().SetBrush({kRed, BrushStyle::kSolid});
    r.GetCanvas().Rectangle(6, 7, 2, 3);
    EXPECT_EQ(r, b);
    Bitmap e(10, 10, kWhite);
    // Left equals right, so the width is zero although the height is 4. Not even an outline may
    // appear.
    e.GetCanvas().Rectangle(4, 4, 4, 8);
    EXPECT_EQ(e, Bitmap(10, 10, kWhite));
}

TEST(CanvasShapes, FillRectUsesTheBrushOnlyAndAClearBrushFillsNothing) {
    Bitmap b(8, 8, kWhite);
    Canvas& c = b.GetCanvas();
    // The pen is deliberately conspicuous: had FillRect drawn an edge or used the pen's mode, the
    // three pixels would not all be plain blue.
    c.SetPen({kRed, 1, PenMode::kNotXor});
    c.SetBrush({kBlue, BrushStyle::kSolid});
    c.FillRect({1, 2, 4, 3});
    EXPECT_EQ(PixelsOf(b, kBlue), (std::vector<std::string>{"1,2", "2,2", "3,2"}));
    c.GetBrush().style = BrushStyle::kClear;
    c.FillRect({0, 0, 8, 8});
    // The count catches two mistakes at once: a real fill would make it 64, and erasing with the
    // clear brush would make it 0.
    EXPECT_EQ(PixelsOf(b, kBlue).size(), 3u);
}

// Leaving out the end pixel lets joined segments touch each shared corner once, which the not-xor
// polylines above depend on.
TEST(CanvasShapes, LineLeavesOutItsEndPixelAndMovesThePen) {
    Bitmap b(10, 10, kWhite);
    Canvas& c = b.GetCanvas();
    c.MoveTo(1, 1);
    c.LineTo(5, 1);
    EXPECT_EQ(PixelsOf(b, kBlack), (std::vector<std::string>{"1,1", "2,1", "3,1", "4,1"}));
    EXPECT_EQ(c.PenPos(), (Point{5, 1}));
    c.LineTo(5, 4);  // continues from the end, which it now draws first
    EXPECT_EQ(b.Pixel(5, 1), kBlack);
    EXPECT_EQ(b.Pixel(5, 3), kBlack);
    EXPECT_EQ(b.Pixel(5, 4), kWhite);
    c.MoveTo(0, 9);
    c.LineTo(3, 6);  // diagonal: one pixel per step
    EXPECT_EQ(b.Pixel(0, 9), kBlack);
    EXPECT_EQ(b.Pixel(2, 7), kBlack);
    EXPECT_EQ(b.Pixel(3, 6), kWhite);

    // A pen of width 3 covers the row above and below.
    Bitmap w(10, 10, kWhite);
    w.GetCanvas().GetPen().width = 3;
    w.GetCanvas().MoveTo(2, 5);
    w.GetCanvas().LineTo(6, 5);
    // The centres run over x 2 to 5, and each 3 by 3 stamp reaches one pixel further on both
    // sides.
    EXPECT_EQ(PixelsOf(w, kBlack).size(), 3u * 6u);  // x 1..6 (square stamps), rows 4..6
    EXPECT_EQ(w.Pixel(1, 4), kBlack);
    EXPECT_EQ(w.Pixel(6, 6), kBlack);
}

TEST(CanvasShapes, EllipseFitsItsBoxAndIsSymmetric) {
    Bitmap b(30, 30, kWhite);
    Canvas& c = b.GetCanvas();
    c.SetBrush({kRed, BrushStyle::kSolid});
    c.Ellipse(3, 5, 24, 20);  // 21 by 15
    // The limits start beyond the bitmap's range, so the first coloured pixel replaces all four.
    int minX = 99, maxX = -1, minY = 99, maxY = -1;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 30; ++x) {
            if (b.Pixel(x, y) == kWhite) continue;
            minX = std::min(minX, x), maxX = std::max(maxX, x);
            minY = std::min(minY, y), maxY = std::max(maxY, y);
            // The covered columns are 3 to 23, so column x mirrors to 3 + 23 - x; the rows 5 to 19
            // mirror the same way. Comparing colours tests the outline and the fill together.
            EXPECT_EQ(b.Pixel(3 + 23 - x, y), b.Pixel(x, y)) << x << "," << y;
            EXPECT_EQ(b.Pixel(x, 5 + 19 - y), b.Pixel(x, y)) << x << "," << y;
        }
    EXPECT_EQ(minX, 3);
    EXPECT_EQ(maxX, 23);
    EXPECT_EQ(minY, 5);
    EXPECT_EQ(maxY, 19);
    // The outline closes: every row holds black, then red, then black, no white between.
    for (int y = 6; y < 19; ++y) {
        int x = 3;
        while (b.Pixel(x, y) == kWhite) ++x;
        EXPECT_EQ(b.Pixel(x, y), kBlack);
        while (b.Pixel(x, y) == kBlack) ++x;
        int red = 0;
        while (b.Pixel(x, y) == kRed) ++x, ++red;
        EXPECT_GT(red, 0) << y;
        EXPECT_EQ(b.Pixel(x, y), kBlack) << y;
    }
    // The middle of the box is ((3 + 23) / 2, (5 + 19) / 2) = (13,12).
    EXPECT_EQ(b.Pixel(13, 12), kRed);
}

TEST(CanvasShapes, PolygonCoversItsOutlineAndInside) {
    Bitmap b(10, 10, kWhite);
    Canvas& c = b.GetCanvas();
    c.SetBrush({kRed, BrushStyle::kSolid});
    const Point box[] = {{2, 2}, {6, 2}, {6, 5}, {2, 5}};
    c.Polygon(box);
    // Unlike Rectangle, the far corner is included: columns 2 to 6 and rows 2 to 5 make 20 pixels,
    // less the 3 by 2 inside, which leaves 14.
    EXPECT_EQ(PixelsOf(b, kBlack).size(), 14u);  // the outline runs through the points
    EXPECT_EQ(PixelsOf(b, kRed), (std::vector<std::string>{"3,3", "4,3", "5,3", "3,4", "4,4", "5,4"}));
    EXPECT_EQ(b.Pixel(6, 5), kBlack);
    EXPECT_EQ(b.Pixel(7, 5), kWhite);

    // Slanted edges: the outline encloses the inside, with no gap and no inside pixel beyond.
    Bitmap h(80, 50, kWhite);
    Canvas& hc = h.GetCanvas();
    hc.SetBrush({kRed, BrushStyle::kSolid});
    const Point hull[] = {{5, 25}, {15, 17}, {60, 17}, {73, 25}, {60, 33}, {15, 44}};
    hc.Polygon(hull);
    int inside = 0;
    // The outermost rows and columns are skipped so that all four neighbours of a tested pixel lie
    // within the bitmap.
    for (int y = 1; y < 49; ++y)
        for (int x = 1; x < 79; ++x) {
            if (h.Pixel(x, y) != kRed) continue;
            ++inside;
            for (Point d : {Point{1, 0}, Point{-1, 0}, Point{0, 1}, Point{0, -1}})
                EXPECT_NE(h.Pixel(x + d.x, y + d.y), kWhite) << x << "," << y;
        }
    // The hull's area is about 1206, so 800 leaves room for the outline while still failing if
    // little or nothing was filled, in which case the neighbour checks would prove nothing.
    EXPECT_GT(inside, 800);
}

TEST(CanvasClip, DrawingStaysInsideTheClipAndTheBitmap) {
    Bitmap b(20, 20, kWhite);
    Canvas c(&b);
    c.SetOrigin({5, 6});
    c.SetClipRect({5, 6, 12, 10});
    c.SetBrush({kBlue, BrushStyle::kSolid});
    c.FillRect({-100, -100, 100, 100});
    // The clip spans x 5 to 11 and y 6 to 9 in bitmap coordinates, although the fill reaches far
    // past it on every side.
    EXPECT_EQ(PixelsOf(b, kBlue).size(), 7u * 4u);
    EXPECT_EQ(b.Pixel(5, 6), kBlue);
    EXPECT_EQ(b.Pixel(11, 9), kBlue);
    EXPECT_EQ(b.Pixel(12, 9), kWhite);
    // Canvas coordinates are relative to the origin.
    c.SetPixel(0, 0, kRed);
    EXPECT_EQ(b.Pixel(5, 6), kRed);
    EXPECT_EQ(c.Pixel(0, 0), kRed);
    // Column -6 plus the origin's 5 is bitmap column -1, outside the bitmap, so reading yields
    // kNoColor.
    EXPECT_EQ(c.Pixel(-6, 0), kNoColor);
    // This lands on bitmap pixel (15,6), which exists but lies right of the clip's edge at 12.
    c.SetPixel(10, 0, kRed);  // outside the clip
    EXPECT_EQ(b.Pixel(15, 6), kWhite);

    // Without a clip the bitmap bounds hold; shapes far outside cost nothing and draw nothing.
    Bitmap s(5, 5, kWhite);
    Canvas& sc = s.GetCanvas();
    sc.Rectangle(-1000, -1000, 1000, 1000);
    sc.Ellipse(100, 100, 200, 200);
    sc.MoveTo(-50, 2);
    sc.LineTo(50, 2);
    // Only the line may leave black here: the rectangle's outline and the ellipse both lie wholly
    // outside the 5 by 5 bitmap.
    EXPECT_EQ(PixelsOf(s, kBlack), (std::vector<std::string>{"0,2", "1,2", "2,2", "3,2", "4,2"}));
    EXPECT_EQ(sc.EffectiveClip(), (Rect{0, 0, 5, 5}));
}

TEST(CanvasPictures, DrawIsOpaqueUnlessTheBitmapIsTransparent) {
    Bitmap pic(3, 2, kRed);
    pic.SetPixel(0, 1, kBlue);  // lower-left: the automatic transparent colour
    pic.SetPixel(2, 0, kBlue);
    Bitmap b(6, 6, kWhite);
    // The picture's pixel (0,1) lands on (2,4) and (2,0) on (4,3), so both blue pixels can be
    // followed through all three drawings.
    b.GetCanvas().Draw(2, 3, pic);
    EXPECT_EQ(b.Pixel(2, 4), kBlue);
    EXPECT_EQ(b.Pixel(4, 3), kBlue);
    EXPECT_EQ(PixelsOf(b, kRed).size(), 4u);

    Bitmap t(6, 6, kWhite);
    pic.SetTransparent(true);
    t.GetCanvas().Draw(2, 3, pic);
    EXPECT_EQ(t.Pixel(2, 4), kWhite);
    EXPECT_EQ(t.Pixel(4, 3), kWhite);
    EXPECT_EQ(t.Pixel(3, 3), kRed);

    // A fixed transparent colour replaces the lower-left rule.
    Bitmap f(6, 6, kWhite);
    // The picture is still transparent, but now its red pixels are skipped and the blue lower-left
    // one is drawn.
    pic.SetTransparentColor(kRed);
    f.GetCanvas().Draw(2, 3, pic);
    EXPECT_EQ(PixelsOf(f, kBlue), (std::vector<std::string>{"4,3", "2,4"}));
}

TEST(CanvasPictures, StretchDrawAndCopyRectTakeTheNearestPixel) {
    Bitmap pic(2, 2);
    pic.SetPixel(0, 0, kRed);
    pic.SetPixel(1, 0, kBlue);
    pic.SetPixel(0, 1, kBlack);
    pic.SetPixel(1, 1, kWhite);
    // Green does not occur in the picture, so a pixel that was never written cannot pass for a
    // copied one.
    Bitmap up(4, 4, colors::kGreen);
    up.GetCanvas().StretchDraw({0, 0, 4, 4}, pic);
    EXPECT_EQ(up.Pixel(1, 1), kRed);
    EXPECT_EQ(up.Pixel(2, 1), kBlue);
    EXPECT_EQ(up.Pixel(1, 2), kBlack);
    EXPECT_EQ(up.Pixel(3, 3), kWhite);

    // 42 to 21 halves by taking every second pixel.
    const Bitmap cell = Noise(42, 42);
    Bitmap half(21, 21);
    half.GetCanvas().StretchDraw({0, 0, 21, 21}, cell);
    for (int y = 0; y < 21; ++y)
        for (int x = 0; x < 21; ++x) ASSERT_EQ(half.Pixel(x, y), cell.Pixel(2 * x, 2 * y));

    // CopyRect copies a part, and onto itself reads the pixels as they were.
    Bitmap sheet = Noise(10, 10);
    const Bitmap old = sheet;
    // Source and target overlap. A plain forward copy would write (2,2) first and later read that
    // new value for (4,4), so the source must be taken as it was before the call.
    sheet.GetCanvas().CopyRect({2, 2, 8, 8}, sheet, {0, 0, 6, 6});
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 6; ++x) ASSERT_EQ(sheet.Pixel(x + 2, y + 2), old.Pixel(x, y));
    EXPECT_EQ(sheet.Pixel(1, 1), old.Pixel(1, 1));

    // CopyRect from a canvas reads through that canvas's origin.
    Canvas window(&sheet);
    window.SetOrigin({4, 4});
    Bitmap grab(2, 2);
    grab.GetCanvas().CopyRect({0, 0, 2, 2}, window, {0, 0, 2, 2});
    EXPECT_EQ(grab.Pixel(1, 1), sheet.Pixel(5, 5));
}

TEST(BitmapBasics, SizePixelsAndCopies) {
    Bitmap b(3, 2, kRed);
    b.SetPixel(2, 1, kBlue);
    b.SetPixel(3, 1, kBlue);  // outside: ignored
    EXPECT_EQ(b.Pixel(3, 1), kNoColor);
    // Growing keeps the old pixels in place and fills the added ones with white; (3,2) is in both
    // the new column and the new row.
    b.SetSize(4, 3);
    EXPECT_EQ(b.Pixel(2, 1), kBlue);
    EXPECT_EQ(b.Pixel(3, 2), kWhite);

    // A copy owns its pixels; moving keeps the canvas drawing on the moved bitmap.
    Bitmap copy = b;
    copy.GetCanvas().SetPixel(0, 0, kBlack);
    EXPECT_EQ(b.Pixel(0, 0), kRed);
    // The pen is changed before the move, so a blue line afterwards shows that the canvas state
    // came along with the pixels.
    b.GetCanvas().GetPen().color = kBlue;
    Bitmap moved = std::move(b);
    moved.GetCanvas().MoveTo(0, 2);
    moved.GetCanvas().LineTo(2, 2);
    EXPECT_EQ(moved.Pixel(0, 2), kBlue);
}

}  // namespace
}  // namespace platform
