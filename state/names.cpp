/*
 * Names units from the nations' name files and builds the text that labels ports and units.
 * GenerateUnitName takes the side's nation, turns the unit's type into the type whose list it
 * uses, has that block read from the file and draws until it meets a name the side does not use.
 * The file is opened again for each unit named; no list is kept between calls. The labels only
 * read shared state, so the map and the mission's region must be loaded before a port is labelled,
 * and a unit needs its type set before it is named.
 */
#include "state/names.h"

#include <array>
#include <charconv>
#include <optional>
#include <string_view>
#include <vector>

#include "state/game_state.h"
#include "state/hooks.h"
#include "state/map_file.h"
#include "state/objects.h"
#include "state/random.h"
#include "state/scenario.h"
#include "state/short_string.h"
#include "state/text_reader.h"
#include "state/unit_types.h"

std::string UnitNameFilePath(int nation) {
    static constexpr const char* kFiles[] = {"F30_NUSA.TXT", "F30_NGER.TXT", "F30_NBRI.TXT", "F30_NJAP.TXT"};
    // The empty path lets ReadNameList return without showing a file fault.
    if (nation < 1 || nation > 4) return {};
    return std::string("\\BAZE\\IME\\") + kFiles[nation - 1];
}

int NameListType(int type) {
    // Several types share one list: 71 and 72 both use that of 70, and 90 to 99 use that of 93. A
    // type not named here, such as 30, keeps its own number.
    switch (type) {
        case 18: return 16;
        case 48: return 46;
        case 51: case 52: return 50;
        case 54: return 53;
        case 58: return 56;
        case 60: return 63;
        case 68: return 66;
        case 71: case 72: return 70;
        case 74: return 73;
        case 78: return 20;
        case 81: return 80;
        case 82: case 84: return 83;
        case 87: case 88: return 86;
        default: return type >= 90 && type <= 99 ? 93 : type;
    }
}

namespace {

// A name line is one type field and five names, 4 + 5 * 16 = 84 characters; four such lines fill
// the 20 places of a NameList.
constexpr std::size_t kFieldWidth = 4;
constexpr std::size_t kNameWidth = 16;
constexpr int kNamesPerLine = 5;

// The 4-character type field of a line as a number; nothing when it is not one.
std::optional<int> FieldNumber(std::string_view field) {
    field = TrimBlanks(field);
    int n = 0;
    const auto [end, ec] = std::from_chars(field.data(), field.data() + field.size(), n);
    // from_chars stops at the first character that does not fit a number, so the end is compared
    // as well: "12a" gives nothing instead of 12.
    if (field.empty() || ec != std::errc() || end != field.data() + field.size()) return std::nullopt;
    return n;
}

// The list of a type's block: up to 20 names, and how many of them the block offers.
struct NameList {
    std::array<std::string, 21> names;  // 1 to 20
    int count = 0;
};

// A list that cannot be read is told (once for a run of units) and gives no names.
std::optional<NameList> ReadNameList(int nation, int listType) {
    const std::string path = UnitNameFilePath(nation);
    if (path.empty()) return std::nullopt;
    try {
        TextReader in = TextReader::FromFile(GamePath(path));
        // Finds the first line that carries the list's number. Every line passed on the way must
        // begin with a number, those of other blocks included, or the read ends in an error. The
        // matching line is skipped whole, so the names start on the line after it.
        for (;;) {
            if (in.AtEnd()) throw in.ErrorHere("no names for type " + std::to_string(listType));
            const std::optional<int> key = FieldNumber(in.ReadField(kFieldWidth));
            if (!key) throw in.ErrorHere("type number expected");
            in.SkipLine();
            if (*key == listType) break;
        }
        NameList list;
        std::optional<int> fields[4];
        for (int line = 0; line < 4; ++line) {
            fields[line] = FieldNumber(in.ReadField(kFieldWidth));
            for (int k = 0; k < kNamesPerLine; ++k) {
                // Place 0 stays unused: the fourth name (k = 3) of the third line (line = 2) goes
                // to 2 * 5 + 3 + 1 = 14.
                list.names[static_cast<std::size_t>(line * kNamesPerLine + k + 1)] = in.ReadField(kNameWidth);
            }
            in.SkipLine();
        }
        // Four lines are read whatever the block's length, so the last two may belong to the next
        // block. Their type fields decide: if the third line still carries listType and the fourth
        // does not, 15 names count and places 16 to 20 are ignored. A field that is no number
        // compares unequal.
        list.count = fields[3] == listType ? 20 : fields[2] == listType ? 15 : 10;
        return list;
    } catch (const TextReadError& e) {
        hooks::ShowFileFault(e.what());
        return std::nullopt;
    }
}

bool NameTakenBySide(std::uint16_t object, std::string_view candidate) {
    // Covers the side's first 100 slots, 60001 to 60100 or 60201 to 60300, and so no sterns. The
    // object's own slot is among them: CreateUnitObject sets alive before naming, so a name left
    // in a reused slot counts as taken.
    const int base = object < ComputerObjectBase ? PlayerObjectBase : ComputerObjectBase;
    candidate = TrimBlanks(candidate);
    for (int n = base + 1; n <= base + 100; ++n) {
        const ObjectRecord& o = ObjectTable[n];
        if (o.alive == 1 && TrimBlanks(o.name.View()) == candidate) return true;
    }
    return false;
}

}  // namespace

// Draws of a name before the unit takes the fallback name; with one name free in 20, the
// chance that they all miss it is nil.
constexpr int kNameDraws = 1000;

void GenerateUnitName(std::uint16_t object) {
    ObjectRecord& o = ObjectTable[object];
    const int nation = object < ComputerObjectBase ? PlayerNation : ComputerNation;
    const std::optional<NameList> list = ReadNameList(nation, NameListType(o.type));
    if (list) {
        const int m = list->count;
        // Indexed by name number, with place 0 unused. triedCount counts each number once, so
        // reaching m means that no name is left to draw.
        std::vector<bool> tried(static_cast<std::size_t>(m) + 1, false);
        int triedCount = 0;
        // A name the list does not hold (a short line) can never be given.
        for (int i = 1; i <= m; ++i) {
            if (TrimBlanks(list->names[static_cast<std::size_t>(i)]).empty()) {
                tried[static_cast<std::size_t>(i)] = true;
                ++triedCount;
            }
        }
        ReseededSearch search(kNameDraws);
        while (triedCount < m && search.Next()) {
            const int h = static_cast<int>(Random(static_cast<std::uint32_t>(m))) + 1;
            // A number drawn again skips the search of the side's units but still uses up one of
            // the draws.
            if (tried[static_cast<std::size_t>(h)]) continue;
            const std::string& candidate = list->names[static_cast<std::size_t>(h)];
            if (!NameTakenBySide(object, candidate)) {
                o.name = std::string_view(candidate).substr(0, 15);
                return;
            }
            tried[static_cast<std::size_t>(h)] = true;
            ++triedCount;
        }
    }
    // Reached when there is no list, when every name has been ruled out, or when the draws have
    // run out.
    o.name = "M-" + std::to_string(Random(999));
}

namespace {

// 17 regions by 10 place names; empty where the region has no name.
constexpr const char* kPlaceNames[17][10] = {
    {"Alfa", "Bravo", "Charlie", "Delta", "Echo", "Baker", "Fox", "Golf", "", ""},
    {"Fox", "Golf", "Hotel", "India", "Juliet", "Jig", "Lima", "King", "", ""},
    {"Lima", "King", "Nan", "Mike", "Oscar", "Papa", "Queen", "Romeo", "", ""},
    {"Queen", "Romeo", "Roger", "Sierra", "Sugar", "Tango", "Victor", "Whiskey", "", ""},
    {"Victor", "Whiskey", "Yankee", "Zulu", "Uncle", "Zebra", "Alfa", "Bravo", "", ""},
    {"Livorno", "Venice", "Vieste", "Salerno", "Arbatax", "Messina", "", "", "", ""},
    {"Weymouth", "Newport", "Brighton", "Cherbourg", "Dieppe", "Calais", "", "", "", ""},
    {"Singapore", "Kuala Lumpur", "", "Baharu", "", "", "", "", "", ""},
    {"Tokio", "Philipines", "Brisbane", "Saipan", "Guadalcanal", "Tarawa", "Midway", "Hawai", "Samoa", "Los Angeles"},
    {"Guimaras", "Leyte", "Princesa", "Zamboanga", "Butuan", "Mindanao", "", "", "", ""},
    {"Pearl Harbor", "Honolulu", "Wailuku", "Hilo", "Mauna", "", "", "", "", ""},
    {"Spit", "Sand Island", "Eastern Isle", "", "", "", "", "", "", ""},
    {"Tokio", "Philipines", "Brisbane", "Saipan", "Guadalcanal", "Tarawa", "Wake", "Tuvalu", "Truk", "Auckland"},
    {"Kama Rock", "Kitano", "Tachiva", "Mingami", "Tobishi", "Suribachi", "", "", "", ""},
    {"Midway", "Hawai", "San Francisc", "Los Angeles", "Guadalajara", "Samoa", "", "", "", ""},
    {"Moresby", "Rabaul", "Guadalcanal", "Cape York", "Brisbane", "Sydney", "Auckland", "", "", ""},
    {"Sapporo", "Hokkaido", "Sendai", "Akita", "Fukuoka", "Tokio", "Okinawa", "", "", ""},
};

}  // namespace

std::string PlaceName(int index) {
    const int region = MissionRecord.region;
    // Both numbers count from 1, the table from 0. A gap inside a region also gives an empty
    // string: region 8 has names at 1, 2 and 4, but none at 3.
    if (region < 1 || region > 17 || index < 1 || index > 10) return {};
    return kPlaceNames[region - 1][index - 1];
}

std::string PortLabel(int port) {
    const PortRecord& p = PortList[port];
    const std::string prefix = p.kind == 1 ? "Major Port " : "Port ";
    // Integer division: with a LabelCellCount of 7, ports 1 to 3 can take a place name and port 4
    // cannot. A port whose place name is empty falls through to its cell, as in "Port 12-34".
    if (port <= LabelCellCount / 2) {
        const std::string name = PlaceName(port);
        if (!name.empty()) return prefix + name;
    }
    return prefix + std::to_string(p.x) + "-" + std::to_string(p.y);
}

std::string UnitLabel(std::uint16_t object) {
    const ObjectRecord& o = ObjectTable[object];
    std::string label(UnitType(o.type).classCode.View());
    label += ' ';
    label += TrimBlanks(o.name.View());
    return label;
}
