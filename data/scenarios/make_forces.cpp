// Writes the force lists BAZE/TAKT.TXT from forces.txt.
//   make_forces <forces.txt> <game folder>
// Each list is a key line (the scenario code for the player, the code + 1 for the computer)
// and one line of 81 numbers that begins with 0, so no data line can be taken for a key.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "devtools/scenario_base.h"
#include "state/unit_types.h"

namespace {

// A group record holds four units; a sector takes three ships at most, so a computer group
// of four ships could never patrol (aircraft take no sector).
constexpr int kGroups = 20, kMaxUnits = 100, kMaxComputerGroup = 4, kMaxComputerShips = 3;

struct Entry {
    int typeA = 0, countA = 0, typeB = 0, countB = 0;
};

[[noreturn]] void Fail(int line, const std::string& what) {
    std::cerr << "make_forces: line " << line << ": " << what << "\n";
    std::exit(1);
}

Entry ParseGroup(const std::string& text, int line) {
    Entry e;
    std::stringstream parts(text);
    std::string part;
    int k = 0;
    while (std::getline(parts, part, ',')) {
        int type = 0, count = 0;
        char colon = 0;
        std::stringstream p(part);
        if (!(p >> type >> colon >> count) || colon != ':' || count < 1) Fail(line, "bad group \"" + text + "\"");
        if (type < 0 || type > 150 || UnitType(type).name.Empty() || IsPortArtilleryType(type)) Fail(line, "no unit type " + std::to_string(type));
        if (k == 0) e.typeA = type, e.countA = count;
        else if (k == 1) e.typeB = type, e.countB = count;
        else Fail(line, "a group holds two types at most");
        ++k;
    }
    return e;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: make_forces <forces.txt> <game folder>\n";
        return 1;
    }
    InitUnitTypes();
    FillScenarioTable();
    std::map<int, const ScenarioRecord*> byCode;
    for (int n = 1; n <= BuiltInScenarioCount; ++n)
        if (ScenarioTable[n].kind != 3) byCode[ScenarioTable[n].code] = &ScenarioTable[n];

    std::ifstream in(argv[1]);
    if (!in) Fail(0, std::string("cannot read ") + argv[1]);
    std::map<int, std::vector<Entry>> lists;  // by key
    std::string text;
    for (int line = 1; std::getline(in, text); ++line) {
        if (text.empty() || text[0] == '#') continue;
        std::stringstream s(text);
        int code = 0;
        std::string side;
        if (!(s >> code >> side) || (side != "P" && side != "C")) Fail(line, "want \"<code> P|C groups\"");
        if (!byCode.count(code)) Fail(line, "no death match or mission has code " + std::to_string(code));
        const int key = code + (side == "C");
        if (lists.count(key)) Fail(line, "second list for key " + std::to_string(key));
        std::string rest, group;
        std::getline(s, rest);
        std::stringstream groups(rest);
        std::vector<Entry> entries;
        int units = 0;
        while (std::getline(groups, group, '|')) {
            const Entry e = ParseGroup(group, line);
            if (side == "C" && e.countA + e.countB > kMaxComputerGroup)
                Fail(line, "a computer group holds at most " + std::to_string(kMaxComputerGroup) + " units");
            if (side == "C" && !IsAircraftType(e.typeA) && e.countA + e.countB > kMaxComputerShips)
                Fail(line, "a computer group of ships holds at most " + std::to_string(kMaxComputerShips) + " ships");
            units += e.countA + e.countB;
            entries.push_back(e);
        }
        if (entries.empty() || entries.size() > kGroups) Fail(line, "1 to 20 groups");
        if (units > kMaxUnits) Fail(line, "more than 100 units");
        lists[key] = entries;
    }
    for (const auto& [code, record] : byCode)
        if (!lists.count(code) || !lists.count(code + 1))
            Fail(0, "scenario code " + std::to_string(code) + " lacks a force list");
    // The computer's key of one scenario must not be another scenario's code.
    for (const auto& [code, record] : byCode)
        if (byCode.count(code + 1)) Fail(0, "codes " + std::to_string(code) + " and " + std::to_string(code + 1) + " share a key");

    const auto out = std::filesystem::path(argv[2]) / "BAZE" / "TAKT.TXT";
    std::ofstream file(out, std::ios::binary);
    for (const auto& [code, record] : byCode)
        for (int side = 0; side < 2; ++side) {
            file << code + side << " " << (side == 0 ? "player" : "computer") << ": " << record->title.Str() << "\n0";
            const auto& entries = lists[code + side];
            for (int g = 0; g < kGroups; ++g) {
                const Entry e = g < static_cast<int>(entries.size()) ? entries[g] : Entry{};
                file << " " << e.typeA << " " << e.countA << " " << e.typeB << " " << e.countB;
            }
            file << "\n";
        }
    if (!file) Fail(0, "cannot write " + out.string());
    return 0;
}
