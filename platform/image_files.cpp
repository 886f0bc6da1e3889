/*
 * Reads BMP and JPEG pictures into bitmaps and writes bitmaps as BMP, JPEG or PNG. The load and
 * save functions resolve the path first, so the file opened and the one named in an error are the
 * same. BMP and JPEG pass through byte vectors, while PNG rows go straight to an open file. The
 * JPEG and PNG helpers are left by longjmp on a library error, so buffers with destructors belong
 * to their callers, which turn a false result into an exception.
 */
#include "platform/image_files.h"

#include <cstdio>
#include <cstring>
#include <csetjmp>
#include <fstream>
#include <string>

#include <jpeglib.h>
#include <png.h>

#include "platform/file_paths.h"

namespace platform {

namespace {

// The largest side of a picture we read: more is refused from its header, before any pixel is
// decoded (the game's largest is 1444).
constexpr int kMaxSide = 4096;
constexpr const char* kTooLarge = "more than 4096 pixels on a side";

std::filesystem::path Resolve(const std::filesystem::path& path) {
    return ResolvePath(path.string());
}

void WriteFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& data) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) throw FileError(path, "cannot create file");
    out.write(reinterpret_cast<const char*>(data.data()), std::streamsize(data.size()));
    // Output is buffered, so a full disk may show only at this flush; the stream is tested again
    // after it.
    out.close();
    if (!out) throw FileError(path, "cannot write file");
}

// Low byte first: bytes 34 12 (hex) give 0x1234. The caller makes sure that at + 1 lies inside the
// data.
std::uint32_t U16(std::span<const std::uint8_t> d, std::size_t at) {
    return std::uint32_t(d[at]) | (std::uint32_t(d[at + 1]) << 8);
}
std::uint32_t U32(std::span<const std::uint8_t> d, std::size_t at) {
    return U16(d, at) | (U16(d, at + 2) << 16);
}
void Put16(std::vector<std::uint8_t>& d, std::uint32_t v) {
    d.push_back(std::uint8_t(v));
    d.push_back(std::uint8_t(v >> 8));
}
void Put32(std::vector<std::uint8_t>& d, std::uint32_t v) {
    Put16(d, v & 0xFFFF);
    Put16(d, v >> 16);
}

// Row y of `b` as red, green, blue bytes.
void PackRgb(const Bitmap& b, int y, std::uint8_t* out) {
    for (const Color c : std::span<const Color>(b.Row(y), std::size_t(b.Width()))) {
        *out++ = RedOf(c);
        *out++ = GreenOf(c);
        *out++ = BlueOf(c);
    }
}

}  // namespace

// Takes uncompressed pictures of 24 or 8 bits per pixel, with a header of 12 bytes or of 40 and
// more. The name serves only for errors.
Bitmap DecodeBmp(std::span<const std::uint8_t> d, const std::filesystem::path& name) {
    auto bad = [&](const char* why) { return FileError(name, std::string("bad BMP file (") + why + ")"); };
    // 26 bytes are the file header of 14 and the smallest picture header of 12, so the reads of
    // that form stay inside the data.
    if (d.size() < 26 || d[0] != 'B' || d[1] != 'M') throw bad("no BMP header");
    const std::uint32_t pixelOffset = U32(d, 10);
    const std::uint32_t headerSize = U32(d, 14);
    // With 64 bits, a height of -2147483648 can be negated below without overflow and is then
    // refused as too large.
    std::int64_t width, height;
    std::uint32_t bpp, compression = 0, colorsUsed = 0;
    std::size_t paletteEntry = 4;
    if (headerSize == 12) {
        width = std::int16_t(U16(d, 18));
        height = std::int16_t(U16(d, 20));
        bpp = U16(d, 24);
        // Colours after this short header take 3 bytes, without the fourth, unused one.
        paletteEntry = 3;
    } else if (headerSize >= 40 && d.size() >= 14 + 40) {
        width = std::int32_t(U32(d, 18));
        height = std::int32_t(U32(d, 22));
        bpp = U16(d, 28);
        compression = U32(d, 30);
        colorsUsed = U32(d, 46);
    } else {
        throw bad("unknown header");
    }
    if (compression != 0) throw bad("compressed");
    if (bpp != 24 && bpp != 8) throw bad("not 24 or 8 bits per pixel");
    // A negative height marks rows stored from the top down; otherwise the bottom row comes first.
    const bool topDown = height < 0;
    if (topDown) height = -height;
    if (width <= 0 || height <= 0) throw bad("size");
    if (width > kMaxSide || height > kMaxSide) throw bad(kTooLarge);

    std::vector<Color> palette;
    if (bpp == 8) {
        // Zero stands for all 256 colours, and a larger count is cut to what an 8-bit pixel can
        // index.
        const std::size_t count = colorsUsed == 0 || colorsUsed > 256 ? 256 : colorsUsed;
        const std::size_t at = 14 + headerSize;
        // The table has 256 entries whatever the count, so a pixel beyond the stored colours is
        // black and not an index out of range.
        palette.assign(256, colors::kBlack);
        for (std::size_t i = 0; i < count; ++i) {
            const std::size_t p = at + i * paletteEntry;
            if (p + 3 > d.size()) throw bad("palette cut short");
            palette[i] = Rgb(d[p + 2], d[p + 1], d[p]);
        }
    }
    const std::size_t w = std::size_t(width), h = std::size_t(height);
    // Rows are padded to 4 bytes: 5 pixels of 24 bits give (120 + 31) / 32 = 4 words, so 16 bytes
    // for 15 used.
    const std::size_t stride = ((w * bpp + 31) / 32) * 4;
    // Testing the offset first keeps the unsigned subtraction from wrapping. The quotient counts
    // whole rows, so the last row needs its padding too.
    if (pixelOffset > d.size() || (d.size() - pixelOffset) / stride < h) throw bad("pixels cut short");

    Bitmap out{int(w), int(h)};
    for (std::size_t row = 0; row < h; ++row) {
        const std::uint8_t* src = d.data() + pixelOffset + row * stride;
        // In a bottom-up picture of 3 rows, stored row 0 becomes bitmap row 2.
        Color* dst = out.Row(int(topDown ? row : h - 1 - row));
        if (bpp == 24) {
            for (std::size_t x = 0; x < w; ++x)
                dst[x] = Rgb(src[3 * x + 2], src[3 * x + 1], src[3 * x]);
        } else {
            for (std::size_t x = 0; x < w; ++x) dst[x] = palette[src[x]];
        }
    }
    return out;
}

// Writes a file header of 14 bytes, a picture header of 40 and 24-bit rows, bottom row first, a
// layout that DecodeBmp reads back.
std::vector<std::uint8_t> EncodeBmp(const Bitmap& b) {
    const std::uint32_t w = std::uint32_t(b.Width()), h = std::uint32_t(b.Height());
    const std::uint32_t stride = ((w * 24 + 31) / 32) * 4;
    const std::uint32_t imageSize = stride * h;
    std::vector<std::uint8_t> d;
    d.reserve(54 + imageSize);
    d.push_back('B');
    d.push_back('M');
    Put32(d, 54 + imageSize);
    Put32(d, 0);
    Put32(d, 54);
    Put32(d, 40);
    Put32(d, w);
    Put32(d, h);
    Put16(d, 1);
    Put16(d, 24);
    Put32(d, 0);
    Put32(d, imageSize);
    Put32(d, 3780);  // 96 dpi in pixels per metre
    Put32(d, 3780);
    Put32(d, 0);
    Put32(d, 0);
    // The zeros become the row padding, since the loop below writes just 3 * w bytes of each
    // stride.
    d.resize(54 + std::size_t(imageSize), 0);
    std::uint8_t* out = d.data() + 54;
    // The test comes before the decrement, so the unsigned counter runs from h - 1 down to 0 and
    // stops.
    for (std::uint32_t row = h; row-- > 0; out += stride) {
        const Color* src = b.Row(int(row));
        for (std::uint32_t x = 0; x < w; ++x) {
            out[3 * x] = BlueOf(src[x]);
            out[3 * x + 1] = GreenOf(src[x]);
            out[3 * x + 2] = RedOf(src[x]);
        }
    }
    return d;
}

Bitmap LoadBmp(const std::filesystem::path& path) {
    const auto resolved = Resolve(path);
    return DecodeBmp(ReadWholeFile(resolved), resolved);
}

void SaveBmp(const Bitmap& bitmap, const std::filesystem::path& path) {
    WriteFile(Resolve(path), EncodeBmp(bitmap));
}

// libjpeg reports errors through a callback that must not return; it jumps back here.
namespace {
// mgr must stay the first member: the library holds a pointer to it, which OnJpegError casts back
// to the whole struct.
struct JpegError {
    jpeg_error_mgr mgr;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

void OnJpegError(j_common_ptr info) {
    auto* err = reinterpret_cast<JpegError*>(info->err);
    (*info->err->format_message)(info, err->message);
    std::longjmp(err->jump, 1);
}

// A warning is a damaged file (a cut or corrupt one decodes to grey otherwise): it ends the
// decoding as an error does. Trace messages are not warnings.
void OnJpegMessage(j_common_ptr info, int level) {
    if (level < 0) OnJpegError(info);
}

// Decodes into `out`; returns false with `err.message` set on failure. No C++ object with a
// destructor is created between setjmp and the jumps.
bool DecodeJpegInto(std::span<const std::uint8_t> data, Bitmap& out, std::vector<std::uint8_t>& row,
                    JpegError& err) {
    jpeg_decompress_struct info;
    info.err = jpeg_std_error(&err.mgr);
    err.mgr.error_exit = OnJpegError;
    err.mgr.emit_message = OnJpegMessage;
    // setjmp gives 0 when set and 1 when OnJpegError jumps back, so this branch frees the decoder
    // after an error in a call below.
    if (setjmp(err.jump)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, data.data(), static_cast<unsigned long>(data.size()));
    jpeg_read_header(&info, TRUE);
    if (info.image_width > kMaxSide || info.image_height > kMaxSide) {
        std::strcpy(err.message, kTooLarge);
        jpeg_destroy_decompress(&info);
        return false;
    }
    // Belongs between the two calls: reading the header sets a default that this replaces, and
    // starting the decoder puts it to use.
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    if (info.output_width == 0 || info.output_height == 0 || info.output_components != 3) {
        std::strcpy(err.message, "unsupported picture");
        jpeg_destroy_decompress(&info);
        return false;
    }
    out.SetSize(int(info.output_width), int(info.output_height));
    row.resize(std::size_t(info.output_width) * 3);
    while (info.output_scanline < info.output_height) {
        JSAMPROW rows[1] = {row.data()};
        // Taken before the read, which moves output_scanline on.
        const int y = int(info.output_scanline);
        jpeg_read_scanlines(&info, rows, 1);
        Color* dst = out.Row(y);
        for (std::size_t x = 0; x < info.output_width; ++x)
            dst[x] = Rgb(row[3 * x], row[3 * x + 1], row[3 * x + 2]);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

bool EncodeJpegInto(const Bitmap& b, int quality, unsigned char*& buffer, unsigned long& size,
                    std::vector<std::uint8_t>& row, JpegError& err) {
    jpeg_compress_struct info;
    info.err = jpeg_std_error(&err.mgr);
    err.mgr.error_exit = OnJpegError;
    if (setjmp(err.jump)) {
        jpeg_destroy_compress(&info);
        return false;
    }
    jpeg_create_compress(&info);
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = JDIMENSION(b.Width());
    info.image_height = JDIMENSION(b.Height());
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // The defaults depend on the input colour space, so they follow it; the quality comes after
    // them because they would overwrite it.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    jpeg_start_compress(&info, TRUE);
    row.resize(std::size_t(b.Width()) * 3);
    while (info.next_scanline < info.image_height) {
        PackRgb(b, int(info.next_scanline), row.data());
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return true;
}
}  // namespace

Bitmap DecodeJpeg(std::span<const std::uint8_t> data, const std::filesystem::path& name) {
    Bitmap out;
    std::vector<std::uint8_t> row;
    JpegError err{};
    if (data.size() < 4 || !DecodeJpegInto(data, out, row, err))
        throw FileError(name, std::string("bad JPEG file (") + err.message + ")");
    return out;
}

std::vector<std::uint8_t> EncodeJpeg(const Bitmap& bitmap, int quality) {
    if (bitmap.IsEmpty()) throw std::invalid_argument("cannot encode an empty picture");
    // Null makes jpeg_mem_dest allocate the buffer itself, and this function then has to free it.
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    std::vector<std::uint8_t> row;
    JpegError err{};
    const bool ok = EncodeJpegInto(bitmap, quality, buffer, size, row, err);
    std::vector<std::uint8_t> out;
    if (ok) out.assign(buffer, buffer + size);
    std::free(buffer);
    // Thrown only now, so that the library's buffer is freed on this way out too.
    if (!ok) throw std::runtime_error(std::string("JPEG encoding failed: ") + err.message);
    return out;
}

Bitmap LoadJpeg(const std::filesystem::path& path) {
    const auto resolved = Resolve(path);
    return DecodeJpeg(ReadWholeFile(resolved), resolved);
}

void SaveJpeg(const Bitmap& bitmap, const std::filesystem::path& path, int quality) {
    // Encoding ends before WriteFile opens the file, so a failed encoding leaves an existing file
    // as it was.
    WriteFile(Resolve(path), EncodeJpeg(bitmap, quality));
}

// Chooses by content, not by extension: bytes FF D8 start a JPEG, so one named .bmp still loads.
// Anything else goes to DecodeBmp, which throws if it is no BMP.
Bitmap LoadPicture(const std::filesystem::path& path) {
    const auto resolved = Resolve(path);
    const std::vector<std::uint8_t> data = ReadWholeFile(resolved);
    if (data.size() >= 2 && data[0] == 0xFF && data[1] == 0xD8) return DecodeJpeg(data, resolved);
    return DecodeBmp(data, resolved);
}

namespace {
// libpng's error handler must not return. The jump lands in WritePngRows, and the library's
// message is dropped for SavePng's own.
void OnPngError(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void OnPngWarning(png_structp, png_const_charp) {}

bool WritePngRows(std::FILE* file, const Bitmap& b, std::vector<png_byte>& row) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, OnPngError, OnPngWarning);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    // Set once both structs exist, so that the branch can free both after an error in a call
    // below. The file stays open for the caller to close.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, png_uint_32(b.Width()), png_uint_32(b.Height()), 8, PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    row.resize(std::size_t(b.Width()) * 3);
    for (int y = 0; y < b.Height(); ++y) {
        PackRgb(b, y, row.data());
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}
}  // namespace

void SavePng(const Bitmap& bitmap, const std::filesystem::path& path) {
    // Refused before the file is opened, which would empty an existing one.
    if (bitmap.IsEmpty()) throw std::invalid_argument("cannot write an empty picture");
    const auto resolved = Resolve(path);
    std::FILE* file = std::fopen(resolved.c_str(), "wb");
    if (!file) throw FileError(resolved, "cannot create file");
    std::vector<png_byte> row;
    const bool ok = WritePngRows(file, bitmap, row);
    // Closed after a failed write as well; the result counts because the last buffered bytes may
    // be written only here.
    const bool closed = std::fclose(file) == 0;
    if (!ok || !closed) throw FileError(resolved, "cannot write PNG file");
}

}  // namespace platform
