// Colours as 0x00RRGGBB and the named colours the screens use.
#pragma once
#include <cstdint>

namespace platform {

using Color = std::uint32_t;

constexpr Color Rgb(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    return (Color(r) << 16) | (Color(g) << 8) | Color(b);
}
constexpr std::uint8_t RedOf(Color c) { return std::uint8_t(c >> 16); }
constexpr std::uint8_t GreenOf(Color c) { return std::uint8_t(c >> 8); }
constexpr std::uint8_t BlueOf(Color c) { return std::uint8_t(c); }

// What a pixel query outside a bitmap returns; never a colour a pixel holds.
constexpr Color kNoColor = 0xFFFFFFFFu;

namespace colors {
constexpr Color kBlack = Rgb(0, 0, 0);
constexpr Color kMaroon = Rgb(128, 0, 0);
constexpr Color kGreen = Rgb(0, 128, 0);
constexpr Color kOlive = Rgb(128, 128, 0);
constexpr Color kNavy = Rgb(0, 0, 128);
constexpr Color kPurple = Rgb(128, 0, 128);
constexpr Color kTeal = Rgb(0, 128, 128);
constexpr Color kGray = Rgb(128, 128, 128);
constexpr Color kSilver = Rgb(192, 192, 192);
constexpr Color kRed = Rgb(255, 0, 0);
constexpr Color kLime = Rgb(0, 255, 0);
constexpr Color kYellow = Rgb(255, 255, 0);
constexpr Color kBlue = Rgb(0, 0, 255);
constexpr Color kFuchsia = Rgb(255, 0, 255);
constexpr Color kAqua = Rgb(0, 255, 255);
constexpr Color kWhite = Rgb(255, 255, 255);
}  // namespace colors

}  // namespace platform
