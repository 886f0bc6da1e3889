// The bytes of a PCM WAV file, for tests of the sound reader: any rate, channel count and
// sample size, and a data chunk that may declare more bytes than it holds.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

inline std::vector<std::uint8_t> WaveFileBytes(std::uint32_t rate, int channels, int bits, std::size_t frames,
                                               std::uint32_t declaredData = 0) {
    const std::uint32_t align = std::uint32_t(channels * bits / 8);
    const std::uint32_t data = std::uint32_t(frames * align);
    std::vector<std::uint8_t> d;
    auto tag = [&](const char* s) { d.insert(d.end(), s, s + 4); };
    auto put = [&](std::uint32_t v, int n) {
        for (int i = 0; i < n; ++i) d.push_back(std::uint8_t(v >> (8 * i)));
    };
    tag("RIFF");
    put(36 + data, 4);
    tag("WAVE");
    tag("fmt ");
    put(16, 4);
    put(1, 2);  // PCM
    put(std::uint32_t(channels), 2);
    put(rate, 4);
    put(rate * align, 4);
    put(align, 2);
    put(std::uint32_t(bits), 2);
    tag("data");
    put(declaredData ? declaredData : data, 4);
    for (std::uint32_t i = 0; i < data; ++i) d.push_back(std::uint8_t(i * 37));
    return d;
}
