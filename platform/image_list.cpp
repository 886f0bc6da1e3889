/*
 * Keeps pictures of one common size, each copied into its own cell with white as the transparent
 * colour, and draws them by index. All additions end in AddFromSheet, which applies the current
 * size and masking.
 */
#include "platform/image_list.h"

#include "platform/canvas.h"

namespace platform {

void ImageList::SetSize(int width, int height) {
    if (width == width_ && height == height_) return;
    width_ = width;
    height_ = height;
    // Cells of the old size would break the common size, so a change empties the list.
    images_.clear();
}

int ImageList::Add(const Bitmap& image) { return AddFromSheet(image, 0, 0); }

int ImageList::AddFromSheet(const Bitmap& sheet, int x, int y) {
    Bitmap cell(width_, height_, colors::kWhite);
    cell.GetCanvas().CopyRect(cell.Bounds(), sheet, Rect::FromSize(x, y, width_, height_));
    // Set even when unmasked, so SetMasked only has to switch the flag.
    cell.SetTransparentColor(colors::kWhite);
    cell.SetTransparent(masked_);
    images_.push_back(std::move(cell));
    return Count() - 1;
}

void ImageList::AddAll(const ImageList& other) {
    // Appending to the vector being looped over would invalidate the iterators, so a list added to
    // itself goes through a copy.
    if (&other == this) {
        const ImageList copy = other;
        AddAll(copy);
        return;
    }
    for (const Bitmap& image : other.images_) Add(image);
}

// The pointer refers into the list and can dangle after an addition or a size change.
const Bitmap* ImageList::Image(int index) const {
    if (index < 0 || index >= Count()) return nullptr;
    return &images_[std::size_t(index)];
}

void ImageList::Draw(Canvas& canvas, int x, int y, int index) const {
    const Bitmap* image = Image(index);
    if (!image) return;
    canvas.Draw(x, y, *image);
}

void ImageList::SetMasked(bool masked) {
    masked_ = masked;
    for (Bitmap& image : images_) image.SetTransparent(masked);
}

}  // namespace platform
