// Sound effects: a WAV file played asynchronously on one voice. A new effect cuts the one
// playing; a missing or unreadable file plays nothing.
#pragma once
#include <filesystem>

namespace platform {

void PlayWave(const std::filesystem::path& path);
void StopWave();

}  // namespace platform
