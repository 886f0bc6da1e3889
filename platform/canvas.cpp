/*
 * Draws shapes, text and pictures into a target bitmap by cutting them into horizontal runs of
 * pixels. Shapes, single pixels and text end in Span, which adds the origin, clips the run and
 * writes it; picture copies go through Blit, which does its own mapping and clipping. Wide lines
 * and polygons first mark their pixels in a Coverage, while Rectangle and Ellipse split a row into
 * runs that do not overlap, so a not-xor pen does not hit a pixel twice within one call. LineTo
 * and TextOut share the pen position, kept in canvas coordinates.
 */
#include "platform/canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace platform {

namespace {

// Keeps the top byte of drawn pixels zero, so none of them can equal kNoColor.
constexpr Color kRgbMask = 0xFFFFFFu;

// Not-xor undoes itself: a black pen turns 0x0000FF into 0xFFFF00, and the same pen again turns
// that back into 0x0000FF.
inline Color Mix(Color dst, Color src, PenMode mode) {
    return mode == PenMode::kNotXor ? (~(src ^ dst)) & kRgbMask : src & kRgbMask;
}

// Horizontal extent [left, right] (inclusive) of the ellipse inscribed in the box
// [x1, x2) x [y1, y2) on row y: the pixels whose centres lie inside it.
struct RowSpan {
    // The defaults describe an empty run, so returning {} means that the row has no pixels.
    int left = 1;
    int right = 0;  // empty when left > right
};

// Works out the half-width of the ellipse at this row and rounds inwards to whole pixels. In the
// box [0, 4) x [0, 4) the centre is 1.5: row 0 has a half-width of about 1.32 and gives 1..2, row
// 1 about 1.94 and gives 0..3. A narrow, tall box can have empty rows near its ends, so the caller
// must compare left with right.
RowSpan EllipseRow(int x1, int y1, int x2, int y2, int y) {
    // A row that passes this test also proves that the box has height, so ry is not zero in the
    // division below.
    if (y < y1 || y >= y2) return {};
    const double cx = (x1 + x2 - 1) / 2.0;
    const double cy = (y1 + y2 - 1) / 2.0;
    const double rx = (x2 - x1) / 2.0;
    const double ry = (y2 - y1) / 2.0;
    const double d = (y - cy) / ry;
    const double t = 1.0 - d * d;
    if (t < 0) return {};
    // The tiny addition keeps a pixel whose centre lies exactly on the curve from being lost to
    // rounding.
    const double hw = rx * std::sqrt(t) + 1e-9;
    RowSpan s{int(std::ceil(cx - hw)), int(std::floor(cx + hw))};
    s.left = std::max(s.left, x1);
    s.right = std::min(s.right, x2 - 1);
    return s;
}

}  // namespace

Rect Canvas::EffectiveClip() const {
    if (!target_) return {};
    Rect r = target_->Bounds();
    if (clip_) r = r.Intersect(*clip_);
    return r;
}

// Fills the run [x0, x1) of row y, given in canvas coordinates. The row is written through a bare
// pointer with no check per pixel, so the clipping here is what keeps the writes inside the
// bitmap.
void Canvas::Span(int y, int x0, int x1, Color c, PenMode mode) {
    if (!target_ || x0 >= x1) return;
    y += origin_.y;
    x0 += origin_.x;
    x1 += origin_.x;
    const Rect clip = EffectiveClip();
    if (y < clip.top || y >= clip.bottom) return;
    x0 = std::max(x0, clip.left);
    x1 = std::min(x1, clip.right);
    if (x0 >= x1) return;
    Color* row = target_->Row(y);
    if (mode == PenMode::kCopy) {
        std::fill(row + x0, row + x1, c & kRgbMask);
    } else {
        for (int x = x0; x < x1; ++x) row[x] = Mix(row[x], c, mode);
    }
}

void Canvas::Plot(int x, int y, Color c, PenMode mode) { Span(y, x, x + 1, c, mode); }

// Reading ignores the clip rectangle, so a pixel that SetPixel would leave alone can still be
// read.
Color Canvas::Pixel(int x, int y) const {
    if (!target_) return kNoColor;
    return target_->Pixel(x + origin_.x, y + origin_.y);
}

void Canvas::SetPixel(int x, int y, Color c) { Plot(x, y, c, PenMode::kCopy); }

namespace {

// Calls f(x, y) for each point of the line from `from` to `to`, leaving out `to`.
template <typename F>
void ForEachLinePoint(Point from, Point to, F&& f) {
    // Steps along the line with a whole-number error term. From (0, 0) to (3, 1) err starts at 2
    // and the calls are (0, 0), (1, 0) and (2, 1). Equal ends give no call.
    int cx = from.x, cy = from.y;
    const int dx = std::abs(to.x - cx), sx = cx < to.x ? 1 : -1;
    const int dy = -std::abs(to.y - cy), sy = cy < to.y ? 1 : -1;
    int err = dx + dy;
    while (cx != to.x || cy != to.y) {
        f(cx, cy);
        // Both tests use this one value, so the change to err in the first does not sway the
        // second. When both pass, the step is diagonal.
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            cx += sx;
        }
        if (e2 <= dx) {
            err += dx;
            cy += sy;
        }
    }
}

}  // namespace

// Which pixels of a box a shape covers, and with what (1 pen, 2 brush), so that each is
// drawn once however many strokes cover it.
class Canvas::Coverage {
public:
    // Takes one byte per pixel of the box, so callers clip the box first.
    Coverage(const Rect& box) : box_(box) {
        if (!box_.IsEmpty()) cells_.assign(std::size_t(box_.Width()) * std::size_t(box_.Height()), 0);
    }
    // Overwrites what is there, while FillRow fills only cells still at 0, so the pen wins over
    // the brush in either order.
    void Set(int x, int y, std::uint8_t v) {
        if (box_.Contains({x, y})) cells_[Index(x, y)] = v;
    }
    // With an even width the extra pixel lies to the left and above: width 2 covers x - 1 and x,
    // width 3 covers x - 1 to x + 1.
    void Stamp(int x, int y, int width) {
        const int a = width / 2, b = width - 1 - a;
        for (int yy = y - a; yy <= y + b; ++yy)
            for (int xx = x - a; xx <= x + b; ++xx) Set(xx, yy, 1);
    }
    void FillRow(int y, int x0, int x1, std::uint8_t v) {
        if (y < box_.top || y >= box_.bottom) return;
        x0 = std::max(x0, box_.left);
        x1 = std::min(x1, box_.right);
        for (int x = x0; x < x1; ++x)
            if (cells_[Index(x, y)] == 0) cells_[Index(x, y)] = v;
    }
    // Joins equal neighbouring cells into one Span call, and gives each cell to just one run.
    void Paint(Canvas& canvas, bool fill) const {
        for (int y = box_.top; y < box_.bottom; ++y) {
            const std::uint8_t* row = cells_.data() + Index(box_.left, y);
            for (int i = 0; i < box_.Width();) {
                const std::uint8_t v = row[i];
                int j = i + 1;
                while (j < box_.Width() && row[j] == v) ++j;
                if (v == 1) canvas.Span(y, box_.left + i, box_.left + j, canvas.pen_.color, canvas.pen_.mode);
                if (v == 2 && fill)
                    canvas.Span(y, box_.left + i, box_.left + j, canvas.brush_.color, canvas.pen_.mode);
                i = j;
            }
        }
    }

private:
    std::size_t Index(int x, int y) const {
        return std::size_t(y - box_.top) * std::size_t(box_.Width()) + std::size_t(x - box_.left);
    }
    Rect box_;
    std::vector<std::uint8_t> cells_;
};

Rect Canvas::ClipInCanvas() const { return EffectiveClip().Offset(-origin_.x, -origin_.y); }

// The pen position moves before any return, so a chain of calls goes on from the right point even
// when nothing is drawn.
void Canvas::LineTo(int x, int y) {
    const Point from = penPos_;
    penPos_ = {x, y};
    if (from == penPos_) return;
    const int width = std::max(1, pen_.width);
    if (width == 1) {
        ForEachLinePoint(from, penPos_, [&](int px, int py) { Plot(px, py, pen_.color, pen_.mode); });
        return;
    }
    // A wide pen stamps a width-square at every point.
    const int a = width / 2, b = width - 1 - a;
    // The final + 1 makes the edges exclusive: width 3 from (0, 0) to (5, 0) gives x from -1 up to
    // 7 and y from -1 up to 2.
    const Rect box = Rect{std::min(from.x, x) - a, std::min(from.y, y) - a,
                          std::max(from.x, x) + b + 1, std::max(from.y, y) + b + 1}
                         .Intersect(ClipInCanvas());
    if (box.IsEmpty()) return;
    Coverage cover(box);
    ForEachLinePoint(from, penPos_, [&](int px, int py) { cover.Stamp(px, py, width); });
    cover.Paint(*this, false);
}

void Canvas::Polygon(std::span<const Point> points) {
    if (points.size() < 2) return;
    const int width = std::max(1, pen_.width);
    const int a = width / 2, b = width - 1 - a;
    Rect box{points[0].x, points[0].y, points[0].x + 1, points[0].y + 1};
    for (Point p : points) {
        box.left = std::min(box.left, p.x);
        box.top = std::min(box.top, p.y);
        box.right = std::max(box.right, p.x + 1);
        box.bottom = std::max(box.bottom, p.y + 1);
    }
    // Kept without the pen's width, so that the fill visits only rows between the highest and
    // lowest points.
    const Rect area = box;
    box = Rect{box.left - a, box.top - a, box.right + b, box.bottom + b}.Intersect(ClipInCanvas());
    if (box.IsEmpty()) return;
    Coverage cover(box);
    const std::size_t n = points.size();
    // Each side leaves out its end, which the next side draws as its start; the modulo closes the
    // outline.
    for (std::size_t i = 0; i < n; ++i)
        ForEachLinePoint(points[i], points[(i + 1) % n], [&](int px, int py) {
            if (width == 1)
                cover.Set(px, py, 1);
            else
                cover.Stamp(px, py, width);
        });
    if (brush_.style == BrushStyle::kSolid) {
        // Even-odd rule at the pixel centres, which lie on whole coordinates as the points
        // of the outline do, so the inside meets the outline without gaps or overshoot.
        std::vector<double> xs;
        for (int y = std::max(area.top, box.top); y < std::min(area.bottom, box.bottom); ++y) {
            xs.clear();
            for (std::size_t i = 0; i < n; ++i) {
                const Point p = points[i], q = points[(i + 1) % n];
                // An end lying on the row counts as above it, so a corner passed through counts
                // once and a peak twice or not at all, and crossings come in pairs. Level sides
                // are skipped as well, which keeps the divisor below from being zero.
                if ((p.y <= y) == (q.y <= y)) continue;
                xs.push_back(p.x + double(y - p.y) * (q.x - p.x) / double(q.y - p.y));
            }
            std::sort(xs.begin(), xs.end());
            // Crossings at 1.5 and 4.25 fill pixels 2 to 4.
            for (std::size_t k = 0; k + 1 < xs.size(); k += 2)
                cover.FillRow(y, int(std::ceil(xs[k])), int(std::floor(xs[k + 1])) + 1, 2);
        }
    }
    cover.Paint(*this, brush_.style == BrushStyle::kSolid);
}

void Canvas::Rectangle(int x1, int y1, int x2, int y2) {
    const Rect r = Rect{x1, y1, x2, y2}.Normalized();
    if (r.IsEmpty()) return;
    const int width = std::max(1, pen_.width);
    const int a = width / 2, b = width - 1 - a;
    // The pen is centred on the edge pixels. For (0, 0, 10, 10) and width 3, outer runs from -1 to
    // 11 and inner from 2 to 8, which leaves three pixels of pen on each side.
    const Rect outer{r.left - a, r.top - a, r.right + b, r.bottom + b};
    const Rect inner{r.left + b + 1, r.top + b + 1, r.right - a - 1, r.bottom - a - 1};
    const bool fill = brush_.style == BrushStyle::kSolid;
    const Rect clip = ClipInCanvas();
    for (int y = std::max(outer.top, clip.top); y < std::min(outer.bottom, clip.bottom); ++y) {
        if (y >= inner.top && y < inner.bottom && inner.left < inner.right) {
            Span(y, outer.left, inner.left, pen_.color, pen_.mode);
            if (fill) Span(y, inner.left, inner.right, brush_.color, pen_.mode);
            Span(y, inner.right, outer.right, pen_.color, pen_.mode);
        } else {
            // The top and bottom bands, and a rectangle too small to have an inside, take one full
            // run, so the left and right sides cannot overlap.
            Span(y, outer.left, outer.right, pen_.color, pen_.mode);
        }
    }
}

void Canvas::Ellipse(int x1, int y1, int x2, int y2) {
    const Rect r = Rect{x1, y1, x2, y2}.Normalized();
    if (r.IsEmpty()) return;
    const bool fill = brush_.style == BrushStyle::kSolid;
    // Outline: the pixels of each row that the rows above and below do not cover, plus the
    // row's two ends; the rest of the row is inside.
    const Rect clip = ClipInCanvas();
    const int first = std::max(r.top, clip.top), last = std::min(r.bottom, clip.bottom);
    if (first >= last) return;
    // Starts from the row above the first visible one and uses the unclipped box, so clipping does
    // not make a false outline at the clip's border.
    RowSpan prev = EllipseRow(r.left, r.top, r.right, r.bottom, first - 1);
    RowSpan cur = EllipseRow(r.left, r.top, r.right, r.bottom, first);
    for (int y = first; y < last; ++y) {
        const RowSpan next = EllipseRow(r.left, r.top, r.right, r.bottom, y + 1);
        if (cur.left <= cur.right) {
            int inL = cur.left + 1, inR = cur.right - 1;
            if (prev.left > prev.right || next.left > next.right) {
                inL = cur.right + 1;
                inR = cur.right;
            } else {
                // In a 4 by 4 box row 1 is 0..3 and row 0 is 1..2, so the inside is 1..2 and the
                // pen draws 0 and 3.
                inL = std::max({inL, prev.left, next.left});
                inR = std::min({inR, prev.right, next.right});
            }
            if (inL > inR) {
                Span(y, cur.left, cur.right + 1, pen_.color, pen_.mode);
            } else {
                Span(y, cur.left, inL, pen_.color, pen_.mode);
                if (fill) Span(y, inL, inR + 1, brush_.color, pen_.mode);
                Span(y, inR + 1, cur.right + 1, pen_.color, pen_.mode);
            }
        }
        prev = cur;
        cur = next;
    }
}

// Replaces the pixels even when the pen is in not-xor mode, unlike the inside of the shapes above.
void Canvas::FillRect(const Rect& rect) {
    if (brush_.style == BrushStyle::kClear) return;
    const Rect r = rect.Normalized().Intersect(ClipInCanvas());
    for (int y = r.top; y < r.bottom; ++y) Span(y, r.left, r.right, brush_.color, PenMode::kCopy);
}

void Canvas::TextOut(int x, int y, std::string_view text) {
    FontFace& face = FontFace::For(font_);
    const int width = face.TextWidth(text);
    if (brush_.style == BrushStyle::kSolid)
        for (int yy = y; yy < y + face.Height(); ++yy)
            Span(yy, x, x + width, brush_.color, PenMode::kCopy);
    const int baseline = y + face.Ascent();
    int penX = x;
    // Unsigned, so that codes from 128 up stay positive where char is signed.
    for (unsigned char ch : text) {
        const Glyph& g = face.GlyphFor(ch);
        for (int gy = 0; gy < g.height; ++gy) {
            const std::uint8_t* bits = g.bits.data() + std::size_t(gy) * std::size_t(g.width);
            // g.top counts rows up from the baseline: with y 10, an ascent of 12 and a top of 9,
            // the glyph's first row is 13.
            const int py = baseline - g.top + gy;
            for (int gx = 0; gx < g.width;) {
                if (!bits[gx]) {
                    ++gx;
                    continue;
                }
                int end = gx;
                while (end < g.width && bits[end]) ++end;
                Span(py, penX + g.left + gx, penX + g.left + end, font_.color, PenMode::kCopy);
                gx = end;
            }
        }
        penX += g.advance;
    }
    if (font_.underline) {
        const int top = baseline + face.UnderlineOffset();
        for (int yy = top; yy < top + face.UnderlineThickness(); ++yy)
            Span(yy, x, x + width, font_.color, PenMode::kCopy);
    }
    // y stays the top of the cell, so text drawn at PenPos next continues the same line.
    penPos_ = {x + width, y};
}

int Canvas::TextWidth(std::string_view text) const { return FontFace::For(font_).TextWidth(text); }

int Canvas::TextHeight(std::string_view) const { return FontFace::For(font_).Height(); }

Size Canvas::TextExtent(std::string_view text) const {
    FontFace& face = FontFace::For(font_);
    return {face.TextWidth(text), face.Height()};
}

// Finds a source pixel for each visible target pixel. srcRect must come in normalised, as it is
// not turned round here; target pixels that map outside the source keep their colour.
void Canvas::Blit(const Rect& destIn, const Bitmap& src, const Rect& srcRect, bool transparent,
                  Color key) {
    if (!target_) return;
    const Rect dest = destIn.Normalized();
    if (dest.IsEmpty() || srcRect.IsEmpty()) return;
    const int dw = dest.Width(), dh = dest.Height();
    const int sw = srcRect.Width(), sh = srcRect.Height();
    // Copy out first when the source is the target, so overlapping parts read old pixels.
    Bitmap copy;
    const Bitmap* from = &src;
    if (&src == target_) {
        copy = src;
        from = &copy;
    }
    const Rect clip = EffectiveClip();
    const Rect onTarget = dest.Offset(origin_.x, origin_.y).Intersect(clip);
    key &= kRgbMask;
    if (onTarget.IsEmpty()) return;
    // Source column of each target column, then rows.
    static thread_local std::vector<int> columns;
    columns.resize(std::size_t(onTarget.Width()));
    bool inside = true;
    for (int tx = onTarget.left; tx < onTarget.right; ++tx) {
        const int dx = tx - origin_.x - dest.left;
        // dx counts from the whole destination, not from its clipped part, so clipping does not
        // shift the picture. A source 2 wide in a destination 4 wide gives columns 0, 0, 1, 1. The
        // product is taken in 64 bits because it may not fit an int.
        const int sx = srcRect.left + (dw == sw ? dx : int(std::int64_t(dx) * sw / dw));
        columns[std::size_t(tx - onTarget.left)] = sx;
        inside = inside && sx >= 0 && sx < from->Width();
    }
    // Copying whole rows needs consecutive columns, all inside the source, and no key to test.
    const bool straight = inside && dw == sw && !transparent;
    for (int ty = onTarget.top; ty < onTarget.bottom; ++ty) {
        const int dy = ty - origin_.y - dest.top;
        const int sy = srcRect.top + (dh == sh ? dy : int(std::int64_t(dy) * sh / dh));
        if (sy < 0 || sy >= from->Height()) continue;
        const Color* srow = from->Row(sy);
        Color* trow = target_->Row(ty) + onTarget.left;
        if (straight) {
            // The source is never the target here (see above): a plain copy of the row.
            std::memcpy(trow, srow + columns[0], sizeof(Color) * std::size_t(onTarget.Width()));
            continue;
        }
        for (std::size_t i = 0; i < columns.size(); ++i) {
            const int sx = columns[i];
            if (sx < 0 || sx >= from->Width()) continue;
            const Color c = srow[sx];
            if (transparent && c == key) continue;
            trow[i] = c;
        }
    }
}

void Canvas::Draw(int x, int y, const Bitmap& picture) {
    Blit(Rect::FromSize(x, y, picture.Width(), picture.Height()), picture, picture.Bounds(),
         picture.Transparent(), picture.TransparentColor());
}

void Canvas::StretchDraw(const Rect& dest, const Bitmap& picture) {
    Blit(dest, picture, picture.Bounds(), picture.Transparent(), picture.TransparentColor());
}

void Canvas::CopyRect(const Rect& dest, const Bitmap& source, const Rect& sourceRect) {
    Blit(dest, source, sourceRect.Normalized(), false, 0);
}

// The source's origin turns its canvas coordinates into bitmap pixels: left 5 with an origin x of
// 10 reads from column 15. The source's clip plays no part.
void Canvas::CopyRect(const Rect& dest, const Canvas& source, const Rect& sourceRect) {
    if (!source.target_) return;
    Blit(dest, *source.target_,
         sourceRect.Normalized().Offset(source.origin_.x, source.origin_.y), false, 0);
}

}  // namespace platform
