// A string of at most N characters stored as records and files keep it: one length byte and
// a field of N characters, of which the length byte says how many are used.
#pragma once
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

template <std::size_t N>
class ShortString {
    static_assert(N >= 1 && N <= 255, "a length byte counts at most 255 characters");

public:
    static constexpr std::size_t Capacity = N;

    ShortString() = default;
    explicit ShortString(std::string_view text) { Assign(text); }
    explicit ShortString(const char* text) { Assign(text); }

    // Takes the first N characters of text; the unused part of the field becomes zero.
    void Assign(std::string_view text) {
        length_ = static_cast<std::uint8_t>(std::min(text.size(), N));
        chars_.fill(0);
        std::copy_n(text.data(), length_, chars_.begin());
    }
    ShortString& operator=(std::string_view text) { Assign(text); return *this; }
    ShortString& operator=(const char* text) { Assign(text); return *this; }

    std::string_view View() const { return {chars_.data(), length_}; }
    std::string Str() const { return std::string(View()); }
    std::size_t Length() const { return length_; }
    bool Empty() const { return length_ == 0; }

    // The raw form: the length byte (clamped to N) and all N field bytes, filler included.
    void SetRaw(std::uint8_t length, const std::array<char, N>& chars) {
        length_ = static_cast<std::uint8_t>(std::min<std::size_t>(length, N));
        chars_ = chars;
    }
    std::uint8_t RawLength() const { return length_; }
    const std::array<char, N>& RawChars() const { return chars_; }

    friend bool operator==(const ShortString& a, const ShortString& b) { return a.View() == b.View(); }
    friend bool operator==(const ShortString& a, std::string_view b) { return a.View() == b; }

private:
    std::uint8_t length_ = 0;
    std::array<char, N> chars_{};
};

// Leading and trailing characters up to the blank (controls included) removed.
inline std::string_view TrimBlanks(std::string_view s) {
    while (!s.empty() && static_cast<unsigned char>(s.front()) <= ' ') s.remove_prefix(1);
    while (!s.empty() && static_cast<unsigned char>(s.back()) <= ' ') s.remove_suffix(1);
    return s;
}
