/*
 * Converts text between UTF-8 and single-byte CP1252, and lowers the case of CP1252 text. One
 * table for the bytes 0x80 to 0x9F serves both directions: it is searched by code point on the way
 * in and indexed by byte on the way out. What cannot be converted is left out without an error, so
 * a result can hold fewer characters than its input.
 */
#include "platform/input.h"

#include <cstdint>

namespace platform {

namespace {
// Code points of the CP1252 bytes 0x80 to 0x9F (0 where the byte is unused).
constexpr std::uint16_t kHigh[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

int ToCp1252(std::uint32_t cp) {
    // These code points equal their bytes. Zero returns here, so it never matches the table's 0
    // entries.
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return int(cp);
    for (int i = 0; i < 32; ++i)
        if (kHigh[i] == cp) return 0x80 + i;
    return -1;
}

// Three bytes are the longest form written, enough for the table's largest code point, 0x2122.
void AppendUtf8(std::string& out, std::uint32_t cp) {
    if (cp < 0x80) {
        out += char(cp);
    } else if (cp < 0x800) {
        out += char(0xC0 | (cp >> 6));
        out += char(0x80 | (cp & 0x3F));
    } else {
        out += char(0xE0 | (cp >> 12));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    }
}
}  // namespace

std::string Utf8ToCp1252(const std::string& utf8) {
    std::string out;
    std::size_t i = 0;
    while (i < utf8.size()) {
        unsigned char c = static_cast<unsigned char>(utf8[i]);
        std::uint32_t cp;
        int extra;
        if (c < 0x80) {
            cp = c;
            extra = 0;
        } else if ((c & 0xE0) == 0xC0) {
            cp = c & 0x1F;
            extra = 1;
        } else if ((c & 0xF0) == 0xE0) {
            cp = c & 0x0F;
            extra = 2;
        } else if ((c & 0xF8) == 0xF0) {
            cp = c & 0x07;
            extra = 3;
        } else {
            ++i;
            continue;
        }
        bool ok = true;
        std::size_t j = i + 1;
        for (int k = 0; k < extra && ok; ++k, ++j) {
            if (j >= utf8.size() || (static_cast<unsigned char>(utf8[j]) & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            // Each continuation byte adds six bits: E2 82 AC gives 0x02, 0x82, then 0x20AC, which
            // becomes byte 0x80.
            cp = (cp << 6) | (static_cast<unsigned char>(utf8[j]) & 0x3F);
        }
        // A broken sequence loses only its lead byte, and reading resumes right after it: C3 41
        // still yields 'A'.
        i = ok ? j : i + 1;
        if (!ok) continue;
        int b = ToCp1252(cp);
        if (b >= 0) out += char(b);
    }
    return out;
}

std::string Cp1252ToUtf8(const std::string& text) {
    std::string out;
    for (char ch : text) {
        unsigned char c = static_cast<unsigned char>(ch);
        if (c >= 0x80 && c < 0xA0) {
            if (kHigh[c - 0x80]) AppendUtf8(out, kHigh[c - 0x80]);
        } else {
            AppendUtf8(out, c);
        }
    }
    return out;
}

std::string Cp1252ToLower(std::string text) {
    for (char& ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        // 0xD7 is the multiplication sign and has no lower case; adding 0x20 would turn it into
        // the division sign, 0xF7.
        if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7))
            ch = static_cast<char>(c + 0x20);
        else if (c == 0x8A || c == 0x8C || c == 0x8E)  // Š Œ Ž
            ch = static_cast<char>(c + 0x10);
        else if (c == 0x9F)  // Ÿ
            ch = static_cast<char>(0xFF);
    }
    return text;
}

}  // namespace platform
