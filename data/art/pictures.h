// The screen pictures: menu, splash, briefing, nation, victory and defeat backgrounds, the
// message pictures, the card backs, emblem and logo, insignia, medals, portraits and the
// scenario pictures.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace art {

struct PictureJob {
  std::string path;  // below the game folder, as the game names it
  std::function<void(const std::filesystem::path&)> write;
};

// Every picture, each a job that writes one file (jobs are independent of each other).
std::vector<PictureJob> PictureJobs();

// The scenario picture names the tutorial table maps scenario codes to.
const std::vector<std::string>& ScenarioPictureNames();

}  // namespace art
