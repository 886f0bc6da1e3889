/*
 * Reads a file to its end in chunks of 64 KiB and turns a failed open or read into a FileError
 * with the system's reason.
 */
#include "platform/file_error.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace platform {

std::vector<std::uint8_t> ReadWholeFile(const std::filesystem::path& path) {
    auto fail = [&](const char* what) { return FileError(path, std::string(what) + " (" + std::strerror(errno) + ")"); };
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) throw fail("cannot open file");
    std::vector<std::uint8_t> data;
    std::uint8_t chunk[1 << 16];
    std::size_t n;
    while ((n = std::fread(chunk, 1, sizeof chunk, f)) > 0) data.insert(data.end(), chunk, chunk + n);
    const bool failed = std::ferror(f) != 0;
    // fclose can change errno, so the value is kept across it for fail, which reads errno when
    // called.
    const int readErrno = errno;
    std::fclose(f);
    errno = readErrno;
    if (failed) throw fail("cannot read file");
    return data;
}

}  // namespace platform
