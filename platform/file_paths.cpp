/*
 * Builds a real path from a game path one component at a time, looking each up in the folder
 * resolved so far, so that a case difference in a folder name is settled before its contents are
 * searched.
 */
#include "platform/file_paths.h"

#include <algorithm>
#include <system_error>

namespace platform {
namespace {

// Folds only A to Z; other bytes, accented letters included, must match exactly.
bool EqualIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        unsigned char x = static_cast<unsigned char>(a[i]);
        unsigned char y = static_cast<unsigned char>(b[i]);
        if (x >= 'A' && x <= 'Z') x = static_cast<unsigned char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<unsigned char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

// The entry of `dir` named `name`, matched exactly or else ignoring case.
std::string MatchEntry(const std::filesystem::path& dir, const std::string& name) {
    // With an error code, a folder that is absent or cannot be opened counts as empty instead of
    // throwing, and the name stays as given.
    std::error_code ec;
    if (name == "." || name == ".." || std::filesystem::exists(dir / name, ec)) return name;
    std::string best;
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
        std::string candidate = entry.path().filename().string();
        // Several case-variants: take the first in name order, so the choice is stable.
        if (EqualIgnoringCase(candidate, name) && (best.empty() || candidate < best)) best = candidate;
    }
    return best.empty() ? name : best;
}

}  // namespace

std::filesystem::path ResolvePath(std::string_view path) {
    std::string text(path);
    std::replace(text.begin(), text.end(), '\\', '/');
    std::filesystem::path result = (!text.empty() && text.front() == '/') ? "/" : "";
    std::size_t pos = 0;
    while (pos <= text.size()) {
        std::size_t next = text.find('/', pos);
        if (next == std::string::npos) next = text.size();
        std::string part = text.substr(pos, next - pos);
        if (!part.empty()) {
            // A relative path starts its search in the current folder, but the "." is not added to
            // the result.
            std::filesystem::path dir = result.empty() ? std::filesystem::path(".") : result;
            result /= MatchEntry(dir, part);
        }
        pos = next + 1;
    }
    return result;
}

// The folder's own components are matched again too, not just the relative part.
std::filesystem::path ResolveIn(const std::filesystem::path& dir, std::string_view relative) {
    std::string joined = dir.string();
    joined += '/';
    joined += relative;
    return ResolvePath(joined);
}

}  // namespace platform
