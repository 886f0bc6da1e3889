/*
 * Checks that pictures survive being saved and loaded as BMP and JPEG, that a saved PNG holds the
 * same pixels, and that bad files raise FileError. The tests work in a temporary folder that the
 * fixture makes and removes. Palette BMPs are built byte by byte, and the top-down one serves as
 * the reference for the bottom-up ones. Oversized and cut files are loaded under a heap counter,
 * which gives a figure just in builds with AddressSanitizer.
 */
#include "platform/image_files.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>

#include <gtest/gtest.h>
#include <png.h>

#include "platform/canvas.h"
#include "tests/platform/heap_peak.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using colors::kBlue;
using colors::kRed;
using colors::kWhite;

class ImageFiles : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("broadside-images-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "Bmp");
    }
    void TearDown() override { fs::remove_all(dir_); }
    fs::path dir_;
};

// The channels follow x, y and x ^ y separately, so a swapped channel, a flipped row or a shift by
// one pixel changes the picture. Up to 7 by 5 nothing wraps: the largest values are 6 * 40 = 240
// and 4 * 50 = 200.
Bitmap Pattern(int w, int h) {
    Bitmap b(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) b.SetPixel(x, y, Rgb(std::uint8_t(x * 40), std::uint8_t(y * 50), std::uint8_t(x ^ y)));
    return b;
}

TEST_F(ImageFiles, BmpRoundTripsWithRowPaddingAndResolvesPaths) {
    const Bitmap pic = Pattern(5, 3);  // 15 bytes a row, padded to 16
    const std::vector<std::uint8_t> bytes = EncodeBmp(pic);
    EXPECT_EQ(bytes.size(), 54u + 16u * 3u);
    EXPECT_EQ(DecodeBmp(bytes), pic);

    SaveBmp(pic, dir_ / "Bmp" / "Cell.bmp");
    EXPECT_EQ(LoadBmp((dir_ / "BMP\\CELL.BMP").string()), pic);
    EXPECT_EQ(LoadPicture(dir_ / "bmp" / "cell.BMP"), pic);
    // A writer reuses the spelling already on disk.
    SaveBmp(Pattern(2, 2), dir_ / "BMP" / "CELL.BMP");
    // Reading 2 by 2 under the first spelling shows that the save replaced Cell.bmp instead of
    // adding a second file beside it.
    EXPECT_EQ(LoadBmp(dir_ / "Bmp" / "Cell.bmp"), Pattern(2, 2));
}

// An 8-bit BMP of 3 by 2 pixels, top-down, with a three-colour palette.
std::vector<std::uint8_t> EightBitBmp() {
    // Headers, three palette entries of 4 bytes and two rows of 3 pixels padded to 4: 54 + 12 + 8
    // = 74 bytes.
    std::vector<std::uint8_t> d(54 + 3 * 4 + 2 * 4, 0);
    auto put32 = [&](std::size_t at, std::uint32_t v) { std::memcpy(&d[at], &v, 4); };
    d[0] = 'B', d[1] = 'M';
    put32(2, std::uint32_t(d.size()));
    put32(10, 54 + 12);
    put32(14, 40);
    put32(18, 3);
    put32(22, std::uint32_t(-2));  // top-down
    d[26] = 1, d[28] = 8;
    put32(46, 3);
    const std::uint8_t palette[] = {0, 0, 255, 0, 255, 0, 0, 0, 255, 255, 255, 0};  // BGRx: red, blue, white
    std::memcpy(&d[54], palette, sizeof palette);
    const std::uint8_t pixels[] = {0, 1, 2, 0, 2, 2, 1, 0};
    std::memcpy(&d[66], pixels, sizeof pixels);
    return d;
}

TEST_F(ImageFiles, BmpReadsEightBitPalettes) {
    const Bitmap b = DecodeBmp(EightBitBmp());
    ASSERT_EQ(b.Width(), 3);
    ASSERT_EQ(b.Height(), 2);
    EXPECT_EQ(b.Pixel(0, 0), kRed);
    EXPECT_EQ(b.Pixel(1, 0), kBlue);
    EXPECT_EQ(b.Pixel(2, 0), kWhite);
    // The fourth byte of the first row is padding with the value 0: a reader that did not skip it
    // would find red here.
    EXPECT_EQ(b.Pixel(0, 1), kWhite);
    EXPECT_EQ(b.Pixel(2, 1), kBlue);
}

// The same 3 by 2 picture, bottom-up: with an info header and a palette of the three colours
// used, or with a core header and the full palette of three-byte entries it always has.
std::vector<std::uint8_t> BottomUpEightBitBmp(bool core) {
    const std::size_t header = core ? 12 : 40, entry = core ? 3 : 4;
    // With the core header this is 14 + 12 + 256 * 3 = 794, with the info header 14 + 40 + 3 * 4 =
    // 66.
    const std::size_t pixelsAt = 14 + header + (core ? 256 : 3) * entry;
    std::vector<std::uint8_t> d(pixelsAt + 2 * 4, 0);
    auto put16 = [&](std::size_t at, std::uint16_t v) { std::memcpy(&d[at], &v, 2); };
    auto put32 = [&](std::size_t at, std::uint32_t v) { std::memcpy(&d[at], &v, 4); };
    d[0] = 'B', d[1] = 'M';
    put32(2, std::uint32_t(d.size()));
    put32(10, std::uint32_t(pixelsAt));
    put32(14, std::uint32_t(header));
    if (core) {
        // A core header keeps width and height in 16 bits each, so the fields after them sit at
        // lower offsets.
        put16(18, 3), put16(20, 2), put16(22, 1), put16(24, 8);
    } else {
        put32(18, 3), put32(22, 2), put16(26, 1), put16(28, 8), put32(46, 3);
    }
    const std::uint8_t bgr[3][3] = {{0, 0, 255}, {255, 0, 0}, {255, 255, 255}};  // red, blue, white
    for (std::size_t i = 0; i < 3; ++i) std::memcpy(&d[14 + header + i * entry], bgr[i], 3);
    const std::uint8_t rows[] = {2, 2, 1, 0, 0, 1, 2, 0};  // the lower row first
    std::memcpy(&d[pixelsAt], rows, sizeof rows);
    return d;
}

TEST_F(ImageFiles, BmpReadsBottomUpEightBitFilesWithEitherHeader) {
    const Bitmap want = DecodeBmp(EightBitBmp());
    for (bool core : {false, true}) EXPECT_EQ(DecodeBmp(BottomUpEightBitBmp(core)), want) << core;
}

TEST_F(ImageFiles, BadFilesRaiseFileError) {
    EXPECT_THROW(LoadBmp(dir_ / "missing.bmp"), FileError);
    EXPECT_THROW(LoadJpeg(dir_ / "missing.jpg"), FileError);
    std::vector<std::uint8_t> cut = EncodeBmp(Pattern(4, 4));
    // Rows of 4 pixels take 12 bytes and need no padding, so the missing byte belongs to a pixel.
    cut.resize(cut.size() - 1);
    EXPECT_THROW(DecodeBmp(cut), FileError);
    std::vector<std::uint8_t> huge = EightBitBmp();
    // A width of 0x7FFFFFFF, where a padded row size counted in signed 32 bits would overflow.
    huge[18] = 0xFF, huge[19] = 0xFF, huge[20] = 0xFF, huge[21] = 0x7F;
    EXPECT_THROW(DecodeBmp(huge), FileError);
    std::vector<std::uint8_t> fourBit = EightBitBmp();
    fourBit[28] = 4;
    EXPECT_THROW(DecodeBmp(fourBit), FileError);
    const std::vector<std::uint8_t> junk = {0xFF, 0xD8, 0xFF, 0xE0, 1, 2, 3};
    EXPECT_THROW(DecodeJpeg(junk), FileError);
    try {
        // This block would pass unnoticed if nothing were thrown; the first check of the test
        // covers that.
        LoadBmp(dir_ / "missing.bmp");
    } catch (const FileError& e) {
        EXPECT_EQ(e.path().filename(), "missing.bmp");
    }
    // A folder in the picture's place opens but cannot be read.
    EXPECT_THROW(LoadPicture(dir_ / "Bmp"), FileError);
}

// The bytes of a JPEG whose frame header declares another size.
std::vector<std::uint8_t> WithDeclaredSize(std::vector<std::uint8_t> jpeg, std::uint16_t width, std::uint16_t height) {
    // Starts after the two-byte start marker and looks for FF C0, the baseline frame header. After
    // marker, length and precision come the height and then the width, high byte first: 4097 is
    // written as 10 01.
    for (std::size_t i = 2; i + 9 < jpeg.size(); ++i) {
        if (jpeg[i] == 0xFF && jpeg[i + 1] == 0xC0) {
            jpeg[i + 5] = std::uint8_t(height >> 8), jpeg[i + 6] = std::uint8_t(height);
            jpeg[i + 7] = std::uint8_t(width >> 8), jpeg[i + 8] = std::uint8_t(width);
            return jpeg;
        }
    }
    ADD_FAILURE() << "no frame header";
    return jpeg;
}

TEST_F(ImageFiles, PicturesTooLargeOrCutShortAreRefusedWithLittleMemory) {
    Bitmap noise(96, 96);
    for (int y = 0; y < 96; ++y)
        for (int x = 0; x < 96; ++x) noise.SetPixel(x, y, Rgb(std::uint8_t(x * y * 7), std::uint8_t(x * 31 + y), std::uint8_t(y * 13)));
    const std::vector<std::uint8_t> jpeg = EncodeJpeg(noise);
    std::vector<std::uint8_t> third(jpeg.begin(), jpeg.begin() + std::ptrdiff_t(jpeg.size() / 3));
    std::vector<std::uint8_t> wideBmp = EightBitBmp();
    wideBmp[18] = 0x01, wideBmp[19] = 0x10;  // 4097 pixels wide
    const struct {
        const char* name;
        std::vector<std::uint8_t> bytes;
    } cases[] = {
        {"a JPEG cut to a third", third},
        {"a JPEG declaring 16000 x 16000", WithDeclaredSize(jpeg, 16000, 16000)},
        {"a JPEG declaring 4097 x 8", WithDeclaredSize(jpeg, 4097, 8)},
        {"a BMP declaring 4097 x 2", wideBmp},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The name has no extension, so LoadPicture must tell JPEG from BMP by the contents.
        const fs::path file = dir_ / "Bmp" / "PIC";
        // The temporary stream is destroyed at the end of the statement, which flushes and closes
        // the file before it is read.
        std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(c.bytes.data()), std::streamsize(c.bytes.size()));
        const std::optional<std::size_t> peak = heap::PeakDuring([&] {
            try {
                LoadPicture(file);
                ADD_FAILURE() << "shown";
            } catch (const FileError& e) {
                EXPECT_EQ(e.path(), file);
            }
        });
        // At 3 bytes a pixel 16000 x 16000 would take 768,000,000 bytes, so the limit of 1 MiB
        // holds only if the size is refused before the pixels are allocated. Without the sanitizer
        // peak is empty and nothing is compared.
        if (peak) EXPECT_LT(*peak, 1u << 20) << "bytes held at most";
    }
    // 4096 on a side is still a picture.
    EXPECT_EQ(DecodeBmp(EncodeBmp(Bitmap(4096, 1, kRed))).Width(), 4096);
    EXPECT_EQ(DecodeJpeg(EncodeJpeg(Bitmap(1, 4096, kRed))).Height(), 4096);
}

TEST_F(ImageFiles, JpegRoundTripsCloseToTheOriginal) {
    Bitmap pic(32, 16, kRed);
    pic.GetCanvas().SetBrush({kBlue, BrushStyle::kSolid});
    pic.GetCanvas().FillRect({16, 0, 32, 16});
    SaveJpeg(pic, dir_ / "Pic.jpg", 95);
    const Bitmap back = LoadPicture(dir_ / "PIC.JPG");
    ASSERT_EQ(back.Width(), 32);
    ASSERT_EQ(back.Height(), 16);
    // JPEG is lossy, so the two points lie well away from the edge at x = 16 and a channel may be
    // off by 8.
    for (Point p : {Point{3, 3}, Point{28, 12}}) {
        const Color want = pic.Pixel(p.x, p.y), got = back.Pixel(p.x, p.y);
        EXPECT_NEAR(RedOf(got), RedOf(want), 8);
        EXPECT_NEAR(GreenOf(got), GreenOf(want), 8);
        EXPECT_NEAR(BlueOf(got), BlueOf(want), 8);
    }
}

TEST_F(ImageFiles, PngHoldsTheExactPixels) {
    const Bitmap pic = Pattern(7, 5);
    SavePng(pic, dir_ / "shot.png");
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    ASSERT_TRUE(png_image_begin_read_from_file(&image, (dir_ / "shot.png").c_str()));
    // Has to be set before the buffer size is taken: 3 bytes a pixel give 7 * 5 * 3 = 105.
    image.format = PNG_FORMAT_RGB;
    std::vector<std::uint8_t> rgb(PNG_IMAGE_SIZE(image));
    // A row stride of 0 means rows packed without gaps, as the index below assumes.
    ASSERT_TRUE(png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr));
    ASSERT_EQ(image.width, 7u);
    ASSERT_EQ(image.height, 5u);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x) {
            const std::size_t at = (std::size_t(y) * 7 + std::size_t(x)) * 3;
            ASSERT_EQ(Rgb(rgb[at], rgb[at + 1], rgb[at + 2]), pic.Pixel(x, y));
        }
    // A missing folder is an error, not something that the writer creates.
    EXPECT_THROW(SavePng(pic, dir_ / "no-such-dir" / "shot.png"), FileError);
}

}  // namespace
}  // namespace platform
