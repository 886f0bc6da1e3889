#include "platform/image_list.h"

#include <gtest/gtest.h>

#include "platform/canvas.h"

namespace platform {
namespace {

using colors::kBlack;
using colors::kBlue;
using colors::kGreen;
using colors::kRed;
using colors::kWhite;

// A sheet of 2 by 2 cells of 3 by 2 pixels at a pitch of 4 and 3 (one-pixel gutters).
// Cell k is filled with colour k + 1 and has a white pixel at its top-left corner.
Bitmap Sheet() {
    Bitmap s(8, 6, kBlack);
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 2; ++c) {
            s.GetCanvas().SetBrush({Color(r * 2 + c + 1), BrushStyle::kSolid});
            s.GetCanvas().FillRect(Rect::FromSize(c * 4, r * 3, 3, 2));
            s.SetPixel(c * 4, r * 3, kWhite);
        }
    return s;
}

TEST(ImageList, CutsCellsFromASheetInOrder) {
    ImageList list(3, 2);
    const Bitmap sheet = Sheet();
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 2; ++c) EXPECT_EQ(list.AddFromSheet(sheet, c * 4, r * 3), r * 2 + c);
    ASSERT_EQ(list.Count(), 4);
    for (int k = 0; k < 4; ++k) {
        const Bitmap* image = list.Image(k);
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->Width(), 3);
        EXPECT_EQ(image->Height(), 2);
        EXPECT_EQ(image->Pixel(0, 0), kWhite);
        EXPECT_EQ(image->Pixel(2, 1), Color(k + 1));
    }
    // A cut that runs past the sheet is white where the sheet has no pixels.
    list.AddFromSheet(sheet, 6, 4);
    EXPECT_EQ(list.Image(4)->Pixel(0, 0), Color(4));
    EXPECT_EQ(list.Image(4)->Pixel(2, 1), kWhite);
}

TEST(ImageList, MaskedListsLeaveWhitePixelsAndUnmaskedDrawThem) {
    Bitmap image(3, 2, kRed);
    image.SetPixel(1, 0, kWhite);
    image.SetPixel(0, 1, kBlue);  // a lower-left colour plays no part in lists
    image.SetPixel(2, 0, Rgb(255, 255, 254));  // only pure white is left out
    for (bool masked : {true, false}) {
        SCOPED_TRACE(masked);
        ImageList list(3, 2, masked);
        list.Add(image);
        Bitmap target(5, 5, kGreen);
        list.Draw(target.GetCanvas(), 1, 2, 0);
        EXPECT_EQ(target.Pixel(2, 2), masked ? kGreen : kWhite);
        EXPECT_EQ(target.Pixel(1, 3), kBlue);
        EXPECT_EQ(target.Pixel(3, 3), kRed);
        EXPECT_EQ(target.Pixel(4, 3), kGreen);
        EXPECT_EQ(target.Pixel(3, 2), Rgb(255, 255, 254));
    }
}

TEST(ImageList, IndexesItDoesNotHoldDrawNothing) {
    ImageList list(2, 2, false);
    list.Add(Bitmap(2, 2, kRed));
    Bitmap target(4, 4, kGreen);
    for (int index : {-1, 1, 500}) list.Draw(target.GetCanvas(), 0, 0, index);
    EXPECT_EQ(target, Bitmap(4, 4, kGreen));
    EXPECT_EQ(list.Image(1), nullptr);
    list.Draw(target.GetCanvas(), 3, 3, 0);  // clipped at the corner
    EXPECT_EQ(target.Pixel(3, 3), kRed);
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
}

TEST(ImageList, CopyingAMaskedListIntoAnUnmaskedOneKeepsTheImagesWhite) {
    ImageList masked(3, 2, true);
    const Bitmap sheet = Sheet();
    masked.AddFromSheet(sheet, 0, 0);
    masked.AddFromSheet(sheet, 4, 0);
    ImageList copy(5, 5, true);
    copy.Add(Bitmap(5, 5, kRed));
    copy.SetSize(3, 2);  // a new size empties it
    EXPECT_EQ(copy.Count(), 0);
    copy.SetMasked(false);
    copy.AddAll(masked);
    ASSERT_EQ(copy.Count(), 2);
    Bitmap target(3, 2, kGreen);
    copy.Draw(target.GetCanvas(), 0, 0, 1);
    EXPECT_EQ(target.Pixel(0, 0), kWhite);
    EXPECT_EQ(target.Pixel(1, 0), Color(2));
    // A list copied as a value is independent of its source.
    ImageList value = masked;
    masked.Clear();
    EXPECT_EQ(value.Count(), 2);
}

}  // namespace
}  // namespace platform
