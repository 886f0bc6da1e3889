// The error raised when a data file is missing, unreadable or not in a format we read, and the
// one whole-file read that every reader of the game's files uses.
#pragma once
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace platform {

class FileError : public std::runtime_error {
public:
    // An empty path leaves the text alone (an error of bytes that came from no file).
    FileError(const std::filesystem::path& path, const std::string& what)
        : std::runtime_error(path.empty() ? what : what + ": " + path.string()), path_(path) {}
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// The whole file. One that cannot be opened, or opens and then cannot be read (a folder in its
// place, a read error), raises FileError naming it and why.
std::vector<std::uint8_t> ReadWholeFile(const std::filesystem::path& path);

}  // namespace platform
