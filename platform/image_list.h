// A list of equal-sized images drawn by index. In a masked list an image's pure white
// pixels are transparent; an unmasked list draws every pixel.
#pragma once
#include <vector>

#include "platform/bitmap.h"

namespace platform {

class Canvas;

class ImageList {
public:
    ImageList() = default;
    ImageList(int width, int height, bool masked = false)
        : width_(width), height_(height), masked_(masked) {}

    int Width() const { return width_; }
    int Height() const { return height_; }
    // A new image size empties the list.
    void SetSize(int width, int height);
    bool Masked() const { return masked_; }
    void SetMasked(bool masked);

    int Count() const { return int(images_.size()); }
    void Clear() { images_.clear(); }

    // Adds the top-left Width() by Height() pixels of `image` (white where it is smaller);
    // returns the new image's number.
    int Add(const Bitmap& image);
    // Adds the cell of the list's size whose top-left corner is (x, y) in `sheet`.
    int AddFromSheet(const Bitmap& sheet, int x, int y);
    // Adds every image of `other`, in order, fitted to this list's size as Add does.
    void AddAll(const ImageList& other);

    // Image i, or nullptr when the list does not hold it. In a masked list it is
    // transparent with white as its transparent colour.
    const Bitmap* Image(int index) const;
    // Draws image i with its top-left corner at (x, y); an index not held draws nothing.
    void Draw(Canvas& canvas, int x, int y, int index) const;

private:
    int width_ = 0;
    int height_ = 0;
    bool masked_ = false;
    std::vector<Bitmap> images_;
};

}  // namespace platform
