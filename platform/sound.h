// Sound effects: a WAV file played asynchronously on one voice. A new effect cuts the one
// playing; a missing file plays nothing.
#pragma once
#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

namespace platform {

// Every sound is played as 16-bit stereo at this rate.
constexpr int kSoundRate = 44100;
// The game's kind of sound, the only one played: PCM of one or two channels of 8 or 16 bits, at
// 8,000 to 48,000 frames a second, its data chunk within the file.
constexpr int kSlowestSoundFileRate = 8000;
constexpr int kFastestSoundFileRate = 48000;
// Bytes played per byte of a sound file at most: each byte of the slowest and smallest kind
// (one 8-bit channel at 8,000 Hz) becomes 44,100 / 8,000 frames of four bytes.
constexpr double kPlayedBytesPerFileByte = 4.0 * kSoundRate / kSlowestSoundFileRate;

// The samples of a WAV file as played: left and right in turn at kSoundRate. A file of any
// other kind raises FileError labelled `name`, before anything of its declared size is taken.
std::vector<std::int16_t> DecodeWave(std::span<const std::uint8_t> file, const std::filesystem::path& name = {});

// Starts a WAV file's sound. A missing file plays nothing (and cuts what plays); a file that
// is there but cannot be read or is not of the game's kind raises FileError naming it.
void PlayWave(const std::filesystem::path& path);
void StopWave();

}  // namespace platform
