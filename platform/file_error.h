// The error raised when a data file is missing, unreadable or not in a format we read.
#pragma once
#include <filesystem>
#include <stdexcept>
#include <string>

namespace platform {

class FileError : public std::runtime_error {
public:
    FileError(const std::filesystem::path& path, const std::string& what)
        : std::runtime_error(what + ": " + path.string()), path_(path) {}
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace platform
