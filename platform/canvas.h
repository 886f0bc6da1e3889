// Drawing on a bitmap: pen, brush and font, shapes, lines, text and picture copies.
//
// Coordinates are the canvas's own; the origin maps them onto the target bitmap, and
// drawing stays inside the clip rectangle (in target pixels) and the bitmap. A widget
// draws on its window's surface through a canvas whose origin is the widget's corner and
// whose clip rectangle is the widget's visible part.
//
// In not-xor pen mode every shape touches each of its pixels exactly once, so drawing the
// same mark twice restores the pixels under it.
#pragma once
#include <optional>
#include <span>
#include <string_view>

#include "platform/bitmap.h"
#include "platform/colors.h"
#include "platform/font.h"
#include "platform/geometry.h"

namespace platform {

enum class PenMode {
    kCopy,    // the pen's colour
    kNotXor,  // NOT (pen XOR pixel): self-inverse
};

struct Pen {
    Color color = colors::kBlack;
    int width = 1;
    PenMode mode = PenMode::kCopy;
};

enum class BrushStyle { kSolid, kClear };

struct Brush {
    Color color = colors::kWhite;
    BrushStyle style = BrushStyle::kSolid;
};

class Canvas {
public:
    Canvas() = default;
    explicit Canvas(Bitmap* target) : target_(target) {}

    Bitmap* Target() const { return target_; }
    void SetTarget(Bitmap* target) { target_ = target; }

    Pen& GetPen() { return pen_; }
    Brush& GetBrush() { return brush_; }
    Font& GetFont() { return font_; }
    const Pen& GetPen() const { return pen_; }
    const Brush& GetBrush() const { return brush_; }
    const Font& GetFont() const { return font_; }
    void SetPen(const Pen& p) { pen_ = p; }
    void SetBrush(const Brush& b) { brush_ = b; }
    void SetFont(const Font& f) { font_ = f; }

    // Canvas point (0, 0) is target pixel `origin`.
    void SetOrigin(Point origin) { origin_ = origin; }
    Point Origin() const { return origin_; }
    // Limits drawing to `clip`, given in target pixels; ClearClip allows the whole bitmap.
    void SetClipRect(const Rect& clip) { clip_ = clip; }
    void ClearClip() { clip_.reset(); }
    // The part of the target that drawing can reach, in target pixels.
    Rect EffectiveClip() const;

    // Pixels in canvas coordinates; kNoColor outside the target. SetPixel honours the clip.
    Color Pixel(int x, int y) const;
    void SetPixel(int x, int y, Color c);

    // Lines with the pen; LineTo draws from the pen position to (x, y) without the end pixel
    // and moves the pen position there.
    void MoveTo(int x, int y) { penPos_ = {x, y}; }
    void LineTo(int x, int y);
    Point PenPos() const { return penPos_; }

    // Outline with the pen, inside with the brush (none when clear); both in the pen's mode.
    // The right and bottom edges are exclusive: Rectangle(0, 0, 3, 3) covers 3 by 3 pixels.
    void Rectangle(int x1, int y1, int x2, int y2);
    void Rectangle(const Rect& r) { Rectangle(r.left, r.top, r.right, r.bottom); }
    // The ellipse inside the bounding box, edges exclusive as for Rectangle. Its outline is
    // one pixel wide whatever the pen width.
    void Ellipse(int x1, int y1, int x2, int y2);
    void Ellipse(const Rect& r) { Ellipse(r.left, r.top, r.right, r.bottom); }
    // A closed outline through the points with the pen, filled (even-odd) with the brush.
    void Polygon(std::span<const Point> points);
    // The rectangle in the brush colour, no outline; a clear brush fills nothing.
    void FillRect(const Rect& r);

    // Text with its cell's top-left corner at (x, y), in the font's colour; a solid brush
    // fills the text's cell first. The pen position moves to the end of the text.
    // Text is single-byte (Windows-1252).
    void TextOut(int x, int y, std::string_view text);
    int TextWidth(std::string_view text) const;
    int TextHeight(std::string_view text) const;
    Size TextExtent(std::string_view text) const;

    // The whole bitmap with its top-left corner at (x, y); a transparent bitmap leaves
    // its transparent colour's pixels unchanged.
    void Draw(int x, int y, const Bitmap& picture);
    // The bitmap scaled into `dest` (nearest pixel), transparent as for Draw.
    void StretchDraw(const Rect& dest, const Bitmap& picture);
    // The `source` part of a bitmap or canvas copied into `dest`, scaled (nearest pixel)
    // when the sizes differ. Always opaque.
    void CopyRect(const Rect& dest, const Bitmap& source, const Rect& sourceRect);
    void CopyRect(const Rect& dest, const Canvas& source, const Rect& sourceRect);

private:
    class Coverage;
    Rect ClipInCanvas() const;
    void Span(int y, int x0, int x1, Color c, PenMode mode);
    void Plot(int x, int y, Color c, PenMode mode);
    void Blit(const Rect& dest, const Bitmap& src, const Rect& srcRect, bool transparent,
              Color key);

    Bitmap* target_ = nullptr;
    Pen pen_;
    Brush brush_;
    Font font_;
    Point origin_;
    std::optional<Rect> clip_;
    Point penPos_;
};

}  // namespace platform
