/*
 * Turns the bytes of a WAV file into 16-bit stereo samples and hands them to the backend in force.
 * DecodeWave walks the file's chunks, checks the format before it accepts the data chunk, and only
 * then resamples, so a refused file costs no output buffer. PlayWave resolves the path, reads and
 * decodes, then passes the samples on; StopWave goes straight to the backend.
 */
#include "platform/sound.h"

#include <string>
#include <system_error>

#include "platform/backend.h"
#include "platform/file_error.h"
#include "platform/file_paths.h"

namespace platform {

namespace {

// Reads n bytes, lowest first: 44 AC 00 00 gives 0xAC44 = 44,100. There is no bounds check, so
// callers make sure that at + n lies within d.
std::uint32_t Le(std::span<const std::uint8_t> d, std::size_t at, int n) {
    std::uint32_t v = 0;
    for (int i = 0; i < n; ++i) v |= std::uint32_t(d[at + std::size_t(i)]) << (8 * i);
    return v;
}

bool IsTag(std::span<const std::uint8_t> d, std::size_t at, const char* tag) {
    for (int i = 0; i < 4; ++i)
        if (d[at + std::size_t(i)] != std::uint8_t(tag[i])) return false;
    return true;
}

}  // namespace

std::vector<std::int16_t> DecodeWave(std::span<const std::uint8_t> file, const std::filesystem::path& name) {
    auto bad = [&](const std::string& why) { return FileError(name, "bad WAV file (" + why + ")"); };
    if (file.size() < 12 || !IsTag(file, 0, "RIFF") || !IsTag(file, 8, "WAVE")) throw bad("no WAV header");
    int channels = 0, bits = 0;
    std::uint32_t rate = 0;
    std::span<const std::uint8_t> data;
    for (std::size_t at = 12;;) {
        if (file.size() - at < 8) throw bad(channels == 0 ? "no format chunk" : "no data chunk");
        const bool isFormat = IsTag(file, at, "fmt "), isData = IsTag(file, at, "data");
        const std::uint32_t size = Le(file, at + 4, 4);
        at += 8;
        // Compared with the bytes that remain, as at + size could wrap where size_t has 32 bits.
        if (size > file.size() - at) throw bad(isData ? "data past the end of the file" : "chunk past the end of the file");
        if (isFormat) {
            if (size < 16) throw bad("format chunk too short");
            if (Le(file, at, 2) != 1) throw bad("not PCM");
            channels = int(Le(file, at + 2, 2));
            rate = Le(file, at + 4, 4);
            const std::uint32_t align = Le(file, at + 12, 2);
            bits = int(Le(file, at + 14, 2));
            if (channels != 1 && channels != 2) throw bad(std::to_string(channels) + " channels");
            if (bits != 8 && bits != 16) throw bad(std::to_string(bits) + " bits");
            if (rate < kSlowestSoundFileRate || rate > kFastestSoundFileRate) throw bad(std::to_string(rate) + " Hz");
            if (align != std::uint32_t(channels * bits / 8)) throw bad("frame size");
        } else if (isData) {
            if (channels == 0) throw bad("data before the format");
            data = file.subspan(at, size);
            break;
        }
        // Chunks are padded to an even length.
        at += size + (size & 1);
        // An odd last chunk may lack its pad byte; without the clamp `at` would pass the end and
        // the subtraction at the top of the loop would wrap to a huge number.
        if (at > file.size()) at = file.size();
    }

    const std::size_t frameBytes = std::size_t(channels * bits / 8);
    const std::size_t frames = data.size() / frameBytes;
    // 8-bit samples are unsigned around 128: 0 becomes -32,768 and 255 becomes 32,512.
    auto sample = [&](std::size_t frame, int channel) -> int {
        const std::size_t at = frame * frameBytes + std::size_t(channel * bits / 8);
        return bits == 8 ? (int(data[at]) - 128) * 256 : int(std::int16_t(Le(data, at, 2)));
    };
    // Resampled to the played rate along straight lines between the file's frames: as many
    // frames as last as long.
    const std::size_t played = std::size_t(std::uint64_t(frames) * kSoundRate / rate);
    std::vector<std::int16_t> out(played * 2);
    for (std::size_t i = 0; i < played; ++i) {
        // At 22,050 Hz, i = 3 gives pos 66,150: frame 1 and a remainder of 22,050, half way to
        // frame 2. Since played is rounded down, f stays below frames.
        const std::uint64_t pos = std::uint64_t(i) * rate;
        const std::size_t f = std::size_t(pos / kSoundRate);
        const int frac = int(pos % kSoundRate);
        const std::size_t next = f + 1 < frames ? f + 1 : f;
        for (int c = 0; c < 2; ++c) {
            const int channel = channels == 2 ? c : 0;
            const int a = sample(f, channel), b = sample(next, channel);
            // 64 bits, because a difference of up to 65,535 times a remainder of up to 44,099
            // exceeds an int.
            out[2 * i + std::size_t(c)] = std::int16_t(a + (b - a) * std::int64_t(frac) / kSoundRate);
        }
    }
    return out;
}

void PlayWave(const std::filesystem::path& path) {
    const std::filesystem::path resolved = ResolvePath(path.string());
    std::error_code ec;
    if (!std::filesystem::exists(resolved, ec)) {
        GetBackend().PlayWave(resolved.string(), {});
        return;
    }
    // Decoded before the backend is called, so a bad file raises its error without cutting the
    // current sound.
    const std::vector<std::int16_t> samples = DecodeWave(ReadWholeFile(resolved), resolved);
    GetBackend().PlayWave(resolved.string(), samples);
}

void StopWave() { GetBackend().StopWave(); }

}  // namespace platform
