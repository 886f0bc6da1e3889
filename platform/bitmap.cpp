/*
 * Stores an image as one vector of colours, row after row, whose length must match width times
 * height. Sizes are checked before memory is taken, and access to a pixel outside the image is
 * harmless. The canvas is made on demand and points back at its bitmap, which decides how copies
 * and moves treat it.
 */
#include "platform/bitmap.h"

#include <algorithm>
#include <stdexcept>

#include "platform/canvas.h"

namespace platform {

namespace {
void CheckSize(int width, int height) {
    // Dividing avoids the overflow that width * height could cause, and the width test avoids a
    // division by zero. A width of 20000 allows heights up to 13421.
    if (width < 0 || height < 0 || (width > 0 && height > (1 << 28) / width))
        throw std::invalid_argument("bitmap size out of range");
}
}  // namespace

Bitmap::Bitmap() = default;

Bitmap::Bitmap(int width, int height, Color fill) {
    CheckSize(width, height);
    width_ = width;
    height_ = height;
    pixels_.assign(std::size_t(width) * std::size_t(height), fill);
}

Bitmap::~Bitmap() = default;

// The canvas is left out: the copy makes its own when asked.
Bitmap::Bitmap(const Bitmap& other)
    : width_(other.width_),
      height_(other.height_),
      pixels_(other.pixels_),
      transparent_(other.transparent_),
      fixedTransparentColor_(other.fixedTransparentColor_),
      transparentColor_(other.transparentColor_) {}

Bitmap& Bitmap::operator=(const Bitmap& other) {
    if (this != &other) {
        width_ = other.width_;
        height_ = other.height_;
        pixels_ = other.pixels_;
        transparent_ = other.transparent_;
        fixedTransparentColor_ = other.fixedTransparentColor_;
        transparentColor_ = other.transparentColor_;
    }
    return *this;
}

Bitmap::Bitmap(Bitmap&& other) noexcept
    : width_(other.width_),
      height_(other.height_),
      pixels_(std::move(other.pixels_)),
      transparent_(other.transparent_),
      fixedTransparentColor_(other.fixedTransparentColor_),
      transparentColor_(other.transparentColor_),
      canvas_(std::move(other.canvas_)) {
    // The canvas taken over still points at the old bitmap until this call.
    if (canvas_) canvas_->SetTarget(this);
    other.width_ = other.height_ = 0;
}

Bitmap& Bitmap::operator=(Bitmap&& other) noexcept {
    if (this != &other) {
        width_ = other.width_;
        height_ = other.height_;
        pixels_ = std::move(other.pixels_);
        transparent_ = other.transparent_;
        fixedTransparentColor_ = other.fixedTransparentColor_;
        transparentColor_ = other.transparentColor_;
        other.width_ = other.height_ = 0;
        // A moved-from vector has unspecified contents; clearing it matches the zero size.
        other.pixels_.clear();
        // This bitmap keeps its own canvas and its settings.
    }
    return *this;
}

void Bitmap::SetSize(int width, int height, Color fill) {
    CheckSize(width, height);
    if (width == width_ && height == height_) return;
    // Going from 4 x 3 to 6 x 2 keeps the left four pixels of two rows, fills two new columns and
    // drops the third row.
    std::vector<Color> next(std::size_t(width) * std::size_t(height), fill);
    const int w = std::min(width, width_);
    const int h = std::min(height, height_);
    for (int y = 0; y < h; ++y)
        std::copy_n(Row(y), w, next.data() + std::size_t(y) * std::size_t(width));
    pixels_ = std::move(next);
    width_ = width;
    height_ = height;
}

Color Bitmap::Pixel(int x, int y) const {
    // Without the x test, an x past the edge would read from the next row.
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return kNoColor;
    return pixels_[std::size_t(y) * std::size_t(width_) + std::size_t(x)];
}

void Bitmap::SetPixel(int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    pixels_[std::size_t(y) * std::size_t(width_) + std::size_t(x)] = c & 0xFFFFFFu;
}

void Bitmap::Fill(Color c) { std::fill(pixels_.begin(), pixels_.end(), c & 0xFFFFFFu); }

void Bitmap::SetTransparentColor(Color c) {
    fixedTransparentColor_ = true;
    transparentColor_ = c & 0xFFFFFFu;
}

Color Bitmap::TransparentColor() const {
    // Without a fixed colour the bottom left pixel decides, so drawing there changes the result;
    // an empty bitmap has no such pixel.
    if (fixedTransparentColor_ || IsEmpty()) return transparentColor_;
    return Pixel(0, height_ - 1);
}

Canvas& Bitmap::GetCanvas() {
    if (!canvas_) canvas_ = std::make_unique<Canvas>(this);
    return *canvas_;
}

}  // namespace platform
