// Data paths are written with '\' or '/' and in any letter case; on Linux they must still
// name the one file the game shipped or wrote before.
#pragma once
#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

// Turns '\' into '/', folds repeated separators, and matches each component against the
// directory it lies in: an exact name first, else the one name that equals it ignoring
// ASCII case. Components with no match keep their spelling, so a writer creates the file
// under the name it asked for, and a later write with other case reuses that file.
std::filesystem::path ResolvePath(std::string_view path);

// `dir` joined with a relative game path such as "BAZE\SCEN\SCENARIO.FLS", resolved.
std::filesystem::path ResolveIn(const std::filesystem::path& dir, std::string_view relative);

}  // namespace platform
