// A picture of 32-bit pixels (0x00RRGGBB) with its own canvas, as screens and sheets use it.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/colors.h"
#include "platform/geometry.h"

namespace platform {

class Canvas;

class Bitmap {
public:
    Bitmap();
    // A bitmap of w by h pixels, all `fill`.
    Bitmap(int width, int height, Color fill = colors::kWhite);
    ~Bitmap();
    // A copy takes the pixels and the transparency, not the canvas and its settings.
    Bitmap(const Bitmap& other);
    Bitmap& operator=(const Bitmap& other);
    Bitmap(Bitmap&& other) noexcept;
    Bitmap& operator=(Bitmap&& other) noexcept;

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool IsEmpty() const { return width_ <= 0 || height_ <= 0; }
    Rect Bounds() const { return {0, 0, width_, height_}; }

    // New size; the pixels that stay inside keep their colour, new ones are `fill`.
    void SetSize(int width, int height, Color fill = colors::kWhite);

    // kNoColor outside the bitmap; writes outside are ignored.
    Color Pixel(int x, int y) const;
    void SetPixel(int x, int y, Color c);
    void Fill(Color c);

    // Rows of Width() pixels, top row first.
    Color* Row(int y) { return pixels_.data() + std::size_t(y) * std::size_t(width_); }
    const Color* Row(int y) const { return pixels_.data() + std::size_t(y) * std::size_t(width_); }
    const std::vector<Color>& Pixels() const { return pixels_; }

    // When transparent, Draw and StretchDraw skip the pixels of the transparent colour:
    // the colour of the lower-left pixel unless one was set.
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool on) { transparent_ = on; }
    void SetTransparentColor(Color c);
    void ClearTransparentColor() { fixedTransparentColor_ = false; }
    Color TransparentColor() const;

    // The canvas that draws on this bitmap; its pen, brush and font stay set between calls.
    Canvas& GetCanvas();

    friend bool operator==(const Bitmap& a, const Bitmap& b) {
        return a.width_ == b.width_ && a.height_ == b.height_ && a.pixels_ == b.pixels_;
    }

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<Color> pixels_;
    bool transparent_ = false;
    bool fixedTransparentColor_ = false;
    Color transparentColor_ = colors::kWhite;
    std::unique_ptr<Canvas> canvas_;
};

}  // namespace platform
