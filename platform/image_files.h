// Picture files: BMP (read 24- and 8-bit, write 24-bit), JPEG (read and write), PNG (write).
// Paths may use '\' and any letter case; they are resolved like every data path.
// A missing, unreadable or malformed file raises FileError.
#pragma once
#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

#include "platform/bitmap.h"
#include "platform/file_error.h"

namespace platform {

Bitmap LoadBmp(const std::filesystem::path& path);
void SaveBmp(const Bitmap& bitmap, const std::filesystem::path& path);

Bitmap LoadJpeg(const std::filesystem::path& path);
void SaveJpeg(const Bitmap& bitmap, const std::filesystem::path& path, int quality = 90);

void SavePng(const Bitmap& bitmap, const std::filesystem::path& path);

// A BMP or JPEG file, told apart by its first bytes.
Bitmap LoadPicture(const std::filesystem::path& path);

// The same formats in memory; `name` only labels errors.
Bitmap DecodeBmp(std::span<const std::uint8_t> data, const std::filesystem::path& name = {});
std::vector<std::uint8_t> EncodeBmp(const Bitmap& bitmap);
Bitmap DecodeJpeg(std::span<const std::uint8_t> data, const std::filesystem::path& name = {});
std::vector<std::uint8_t> EncodeJpeg(const Bitmap& bitmap, int quality = 90);

}  // namespace platform
