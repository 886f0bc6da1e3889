/*
 * Moves whole files between the disk and byte vectors, and reports failures as RecordIoError so
 * that callers catch one type.
 */
#include "state/record_io.h"

#include <unistd.h>

#include <cstdio>
#include <fstream>

std::vector<std::uint8_t> ReadFileBytes(const std::filesystem::path& path) {
    try {
        return platform::ReadWholeFile(path);
    } catch (const platform::FileError& e) {
        throw RecordIoError(e);
    }
}

void WriteFileBytes(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) throw RecordIoError(path, "cannot create file");
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw RecordIoError(path, "cannot write file");
}

void ReplaceFileBytes(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
    std::filesystem::path temp = path;
    // Appended to the full name, so the temporary file lies in the same directory and the rename
    // stays within one file system.
    temp += ".part";
    std::FILE* f = std::fopen(temp.c_str(), "wb");
    if (!f) throw RecordIoError(temp, "cannot create file");
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // On the disk before it takes the old file's place, so that a crash leaves one or the other.
    const bool flushed = std::fflush(f) == 0 && fsync(fileno(f)) == 0;
    // Closed even after a failed write or flush, so the handle is not leaked.
    const bool closed = std::fclose(f) == 0;
    std::error_code ec;
    if (written && flushed && closed) std::filesystem::rename(temp, path, ec);
    // A skipped rename leaves ec clear, so the three flags are tested too.
    if (!written || !flushed || !closed || ec) {
        // With ec passed, a failing removal cannot throw in place of the error below.
        std::filesystem::remove(temp, ec);
        throw RecordIoError(path, "cannot write file");
    }
}
