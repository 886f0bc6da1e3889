// Fonts by the names the screens use, rendered without anti-aliasing from the Liberation
// faces: "Arial" is Liberation Sans, "Courier New" (also "CURIER NEW") Liberation Mono,
// "Times New Roman" Liberation Serif; "MS Sans Serif", "Small Fonts" and unknown names a sans.
// Sizes are points at 96 pixels per inch.
#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/colors.h"

namespace platform {

// Points at 96 dpi to the em height in pixels, rounded as the screens expect (9 pt = 12 px).
int PointsToPixels(int points);
int PixelsToPoints(int pixels);

struct Font {
    std::string name = "MS Sans Serif";
    int pixels = 11;  // em height in pixels (8 points)
    bool bold = false;
    bool italic = false;
    bool underline = false;
    Color color = colors::kBlack;

    void SetSize(int points) { pixels = PointsToPixels(points); }
    int Size() const { return PixelsToPoints(pixels); }
    void SetPixelHeight(int px) { pixels = px; }

    friend bool operator==(const Font&, const Font&) = default;
};

// The family that renders a font name ("Liberation Sans" for "arial").
std::string ResolveFontFamily(std::string_view name);

// One rendered character: `bits` holds width by height bytes, 1 where the glyph is set.
// (left, top) places its top-left corner relative to the pen's point on the baseline.
struct Glyph {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    int advance = 0;
    std::vector<std::uint8_t> bits;
};

// A face at one pixel size, with the glyphs of the single-byte character set it rendered.
// Faces and glyphs are cached for the life of the program; the caches are for the one
// thread that draws.
class FontFace {
public:
    static FontFace& For(const Font& font);

    int Ascent() const { return ascent_; }
    int Descent() const { return descent_; }
    int Height() const { return ascent_ + descent_; }
    int UnderlineOffset() const { return underlineOffset_; }  // below the baseline
    int UnderlineThickness() const { return underlineThickness_; }

    // `c` is a Windows-1252 byte.
    const Glyph& GlyphFor(unsigned char c);
    int TextWidth(std::string_view text);

    struct Impl;
    explicit FontFace(std::unique_ptr<Impl> impl);
    ~FontFace();

private:
    std::unique_ptr<Impl> impl_;
    int ascent_ = 0;
    int descent_ = 0;
    int underlineOffset_ = 1;
    int underlineThickness_ = 1;
    std::array<std::unique_ptr<Glyph>, 256> glyphs_;
};

// Text measures for a font, without a canvas.
int TextWidth(const Font& font, std::string_view text);
int TextHeight(const Font& font);

}  // namespace platform
