/*
 * Turns a font description into a sized FreeType face and its characters into one-bit glyphs.
 * FontFace::For maps the name to a family, has fontconfig find the file, then opens and sizes it,
 * keeping each face for later calls. GlyphFor renders a character on first use and keeps it, and
 * text widths are sums of those glyphs' advances. Failures to find, open or size a font throw,
 * while a character that cannot be drawn becomes an empty glyph.
 */
#include "platform/font.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cctype>
#include <map>
#include <stdexcept>
#include <tuple>

namespace platform {

int PointsToPixels(int points) {
    // points * 96 / 72, rounded half away from zero
    const int n = points * 4;
    // Adding 1 before dividing by 3 rounds to nearest, as thirds never tie: 10 points give 41 / 3
    // = 13. Negative sizes are mirrored because integer division cuts towards zero.
    return n >= 0 ? (n + 1) / 3 : -((-n + 1) / 3);
}

// The inverse, times 3 / 4, where ties do occur: 2 pixels are 1.5 points and give 8 / 4 = 2.
int PixelsToPoints(int pixels) {
    const int n = pixels * 3;
    return n >= 0 ? (n + 2) / 4 : -((-n + 2) / 4);
}

namespace {

std::string Upper(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = char(std::toupper(static_cast<unsigned char>(c)));
    // Trim blanks around the name.
    const auto first = out.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    const auto last = out.find_last_not_of(' ');
    return out.substr(first, last - first + 1);
}

// Windows-1252 bytes 0x80 to 0x9F; 0 where the code page has no character.
constexpr char32_t kCp1252High[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Bytes outside 0x80 to 0x9F have the same number in Unicode. A hole gives 0, which GlyphFor
// treats as a control character.
char32_t FromCp1252(unsigned char c) {
    if (c >= 0x80 && c < 0xA0) return kCp1252High[c - 0x80];
    return c;
}

FT_Library Library() {
    static FT_Library library = [] {
        FT_Library lib = nullptr;
        if (FT_Init_FreeType(&lib) != 0) throw std::runtime_error("FreeType cannot start");
        return lib;
    }();
    return library;
}

struct FaceFile {
    std::string path;
    int index = 0;
};

// Fontconfig answers with the closest font it has, so a family that is not installed normally
// yields a substitute, not an error. The index picks the face in files that hold several.
FaceFile FindFaceFile(const std::string& family, bool bold, bool italic) {
    static const bool ready = FcInit();
    FaceFile found;
    if (!ready) throw std::runtime_error("fontconfig cannot start");
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    if (match) {
        // This string belongs to the match, so it is copied into found before the match is
        // destroyed.
        FcChar8* file = nullptr;
        if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file)
            found.path = reinterpret_cast<const char*>(file);
        FcPatternGetInteger(match, FC_INDEX, 0, &found.index);
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    if (found.path.empty()) throw std::runtime_error("no font found for " + family);
    return found;
}

}  // namespace

// Names are compared without regard to case or outer blanks, and every unlisted one gets the sans
// family.
std::string ResolveFontFamily(std::string_view name) {
    const std::string n = Upper(name);
    if (n == "COURIER NEW" || n == "CURIER NEW" || n == "COURIER") return "Liberation Mono";
    if (n == "TIMES NEW ROMAN" || n == "TIMES") return "Liberation Serif";
    return "Liberation Sans";
}

struct FontFace::Impl {
    FT_Face face = nullptr;
    ~Impl() {
        if (face) FT_Done_Face(face);
    }
};

// The face must already be sized, since these metrics are for the current size, in 1/64 pixel.
// Ascent and descent round up so no part is cut off: 705 gives 768 / 64 = 12.
FontFace::FontFace(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {
    FT_Face face = impl_->face;
    const FT_Size_Metrics& m = face->size->metrics;
    ascent_ = int((m.ascender + 63) >> 6);
    descent_ = int((-m.descender + 63) >> 6);
    if (FT_IS_SCALABLE(face)) {
        const long pos = FT_MulFix(face->underline_position, m.y_scale);
        const long thick = FT_MulFix(face->underline_thickness, m.y_scale);
        // Font units are scaled to 1/64 pixel and rounded to nearest. The position is negative
        // below the baseline, hence the sign change; at least one pixel keeps the line visible and
        // off the baseline.
        underlineOffset_ = std::max(1, int((-pos + 32) >> 6));
        underlineThickness_ = std::max(1, int((thick + 32) >> 6));
    }
}

FontFace::~FontFace() = default;

// Returned references stay valid because faces are never removed from the map. The sign of the
// size is dropped, so -13 and 13 share one face.
FontFace& FontFace::For(const Font& font) {
    using Key = std::tuple<std::string, bool, bool, int>;
    static std::map<Key, std::unique_ptr<FontFace>> faces;
    static std::map<std::string, std::string> families;  // name as given -> family
    auto fam = families.find(font.name);
    if (fam == families.end()) fam = families.emplace(font.name, ResolveFontFamily(font.name)).first;
    const int pixels = std::clamp(font.pixels < 0 ? -font.pixels : font.pixels, 1, 512);
    Key key{fam->second, font.bold, font.italic, pixels};
    auto it = faces.find(key);
    if (it != faces.end()) return *it->second;

    const FaceFile file = FindFaceFile(fam->second, font.bold, font.italic);
    // Owns the face from here on, so it is released if sizing throws. Only a finished face enters
    // the map.
    auto impl = std::make_unique<Impl>();
    if (FT_New_Face(Library(), file.path.c_str(), file.index, &impl->face) != 0)
        throw std::runtime_error("cannot open font " + file.path);
    if (FT_Set_Pixel_Sizes(impl->face, 0, FT_UInt(pixels)) != 0)
        throw std::runtime_error("cannot size font " + file.path);
    auto face = std::make_unique<FontFace>(std::move(impl));
    return *faces.emplace(key, std::move(face)).first->second;
}

const Glyph& FontFace::GlyphFor(unsigned char c) {
    std::unique_ptr<Glyph>& slot = glyphs_[c];
    if (slot) return *slot;
    // Stored before loading, so a character that draws nothing is remembered too and not tried
    // again.
    slot = std::make_unique<Glyph>();
    Glyph& g = *slot;
    const char32_t code = FromCp1252(c);
    FT_Face face = impl_->face;
    // Control bytes, holes in the code page and characters the face lacks draw nothing.
    const FT_UInt index = code < 0x20 ? 0 : FT_Get_Char_Index(face, FT_ULong(code));
    if (index == 0 || FT_Load_Glyph(face, index, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO) != 0)
        return g;
    const FT_GlyphSlot glyph = face->glyph;
    g.advance = int((glyph->advance.x + 32) >> 6);
    const FT_Bitmap& bm = glyph->bitmap;
    g.left = glyph->bitmap_left;
    g.top = glyph->bitmap_top;
    g.width = int(bm.width);
    g.height = int(bm.rows);
    g.bits.assign(std::size_t(g.width) * std::size_t(g.height), 0);
    for (int y = 0; y < g.height; ++y) {
        // Rows are pitch bytes apart, which can be more than the pixels need.
        const unsigned char* row = bm.buffer + std::ptrdiff_t(y) * bm.pitch;
        for (int x = 0; x < g.width; ++x) {
            bool on = false;
            if (bm.pixel_mode == FT_PIXEL_MODE_MONO)
                on = (row[x >> 3] >> (7 - (x & 7))) & 1;
            else if (bm.pixel_mode == FT_PIXEL_MODE_GRAY)
                on = row[x] >= 128;
            g.bits[std::size_t(y) * std::size_t(g.width) + std::size_t(x)] = on ? 1 : 0;
        }
    }
    return g;
}

int FontFace::TextWidth(std::string_view text) {
    int w = 0;
    // Reading the bytes as unsigned keeps those above 127 valid as glyph numbers. No kerning is
    // applied.
    for (unsigned char c : text) w += GlyphFor(c).advance;
    return w;
}

int TextWidth(const Font& font, std::string_view text) { return FontFace::For(font).TextWidth(text); }

int TextHeight(const Font& font) { return FontFace::For(font).Height(); }

}  // namespace platform
