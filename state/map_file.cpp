/*
 * Loads a map's text file into the shared object layer, port list and zone table. LoadMapFile
 * clears the ports, then a MapFileLoader reads the size, the cell lines and the zone section in
 * that order, since each part is checked against what came before. Faults in the data are thrown
 * as the reader's error and turned into one message and a false result. The mission's objectives
 * must be set before loading, because they decide how port cells are stored.
 */
#include "state/map_file.h"

#include <optional>

#include "state/game_state.h"
#include "state/hooks.h"
#include "state/map_layers.h"
#include "state/scenario.h"
#include "state/text_reader.h"

CheckedArray<PortRecord, 0, MaxPorts> PortList;
CheckedArray<ZoneRecord, 1, MaxZones> ZoneTable;

int PortCount() { return PortList[0].x > MaxPorts ? MaxPorts : PortList[0].x; }

std::string MapFilePath(std::uint16_t mapNumber) {
    return "BAZE/ZEM/F" + std::to_string(mapNumber) + "_OST.TXT";
}

namespace {

// Keeps the low eight bits, so 300 becomes 44; values that must not wrap go through ReadInRange
// first.
std::uint8_t AsByte(long long v) { return static_cast<std::uint8_t>(v & 0xFF); }

long long ReadInRange(TextReader& in, long long lo, long long hi, const char* what) {
    const long long v = in.ReadInt();
    if (v < lo || v > hi)
        throw in.ErrorHere(std::string(what) + " " + std::to_string(v) + " outside " + std::to_string(lo) + ".." +
                           std::to_string(hi));
    return v;
}

// Tells whether codes 1 and 2 keep their own port kind; without such an objective ApplyCode treats
// them as codes 3 and 4.
bool MajorPortsMatter() {
    for (const ObjectiveRecord& o : MissionObjectives) {
        if (o.type == ObjectiveTakePorts || o.type == ObjectiveHoldPorts) return true;
    }
    return false;
}

// Serves for one pass over one file; the reader is held by reference and must outlive the loader.
class MapFileLoader {
public:
    explicit MapFileLoader(TextReader& in) : in_(in) {}

    void Load() {
        const long long width = ReadInRange(in_, 1, MaxMapSide, "width");
        const long long height = ReadInRange(in_, 1, MaxMapSide, "height");
        in_.SkipLine();
        // The comparison has to come before the new size is stored, and the clearing before any
        // cell is read, or it would wipe the loaded cells.
        const bool resized = AsByte(width) != MapWidth || AsByte(height) != MapHeight;
        MapWidth = AsByte(width);
        MapHeight = AsByte(height);
        // The layers were prepared for the last map's size: lay the grid for this one.
        if (resized) ClearMapLayers();
        ReadCellLines();
        ReadZoneSection();
    }

private:
    void ReadCellLines() {
        for (;;) {
            // A line holds kind, code, x and y. Kind 0 ends the list, and kinds other than 1 are
            // read but change nothing.
            const std::uint8_t kind = AsByte(in_.ReadInt());
            if (kind == 0) {
                in_.SkipLine();
                return;
            }
            const std::uint8_t code = AsByte(in_.ReadInt());
            const long long x = in_.ReadInt();
            const long long y = in_.ReadInt();
            if (kind == 1) ApplyCode(code, x, y);
            in_.SkipLine();
        }
    }

    // Every cell a line writes lies on the map the header declared.
    void CheckCell(long long x, long long y) const {
        if (x < 1 || x > MapWidth || y < 1 || y > MapHeight) {
            throw in_.ErrorHere("cell (" + std::to_string(x) + ", " + std::to_string(y) + ") outside the " +
                                std::to_string(MapWidth) + " x " + std::to_string(MapHeight) + " map");
        }
    }

    // Ports are numbered in file order from 1, with the count in entry 0's x. The zone section
    // refers to them by that number.
    void AddPort(int x, int y, int owner, int kind, int noReward) {
        const int n = PortCount();
        if (n >= MaxPorts) throw in_.ErrorHere("more than 25 ports");
        PortRecord& p = PortList[n + 1];
        p.x = static_cast<std::uint8_t>(x);
        p.y = static_cast<std::uint8_t>(y);
        p.owner = static_cast<std::uint8_t>(owner);
        p.initialOwner = static_cast<std::uint8_t>(owner);
        p.kind = static_cast<std::uint8_t>(kind);
        p.noReward = static_cast<std::uint8_t>(noReward);
        PortList[0].x = static_cast<std::uint8_t>(n + 1);
    }

    void ApplyCode(int code, long long lx, long long ly) {
        const bool writes = (code >= 1 && code <= 57) || code == 60 || (code >= 101 && code <= 120);
        if (!writes) return;  // 58 and 59 would read as object numbers; other codes mean nothing
        CheckCell(lx, ly);
        const int x = static_cast<int>(lx);
        const int y = static_cast<int>(ly);
        auto& cell = MapObjectLayer[x][y];
        // Code 1 becomes 3 and code 2 becomes 4, which keeps the owner (3 - 2 = 1) but stores kind
        // 2 and another picture.
        if ((code == 1 || code == 2) && !MajorPortsMatter()) code += 2;
        if (code == 1 || code == 2) {
            AddPort(x, y, code, 1, code == 1 ? 1 : 0);
            // Code 1 gives 3700 and code 2 gives 3800.
            cell = static_cast<std::uint16_t>((code + 36) * 100);
        } else if (code == 3 || code == 4) {
            AddPort(x, y, code - 2, 2, 0);
            cell = static_cast<std::uint16_t>(code == 3 ? 3900 : 4000);
        } else if (code >= 5 && code <= 7) {
            cell = static_cast<std::uint16_t>(4100 + (code - 5) * 100);
        } else if (code >= 8 && code <= 12) {
            // Codes 8 to 12 give 37000 to 51800 in steps of 3700.
            cell = static_cast<std::uint16_t>((code + 2) * 3700);
        } else if (code >= 13 && code <= 57) {
            // Codes 13 to 57 give 55500 to 59900, just below the object numbers that start at
            // 60000.
            cell = static_cast<std::uint16_t>((code + 542) * 100);
        } else if (code == 60) {
            MapLineSegment(x, y);
        } else {
            ++LabelCellCount;
            cell = static_cast<std::uint16_t>((code - 100) * 100);
        }
    }

    // Two points per line of land: a column when x agrees, else the row of the first point.
    void MapLineSegment(int x, int y) {
        if (!lineStart_) {
            lineStart_ = {x, y};
            return;
        }
        const auto [x1, y1] = *lineStart_;
        lineStart_.reset();
        if (x1 == x && y1 != y) {
            for (int r = y1; r <= y; ++r) MapObjectLayer[x1][r] = 37000;
        } else {
            for (int c = x1; c <= x; ++c) MapObjectLayer[c][y1] = 37000;
        }
    }

    void ReadZoneSection() {
        for (ZoneRecord& z : ZoneTable) {
            z = {};
            z.nation = 1;
        }
        // Three lines stand between the cells and the zones; their contents are not used.
        for (int i = 0; i < 3; ++i) {
            in_.ReadInt();
            in_.SkipLine();
        }
        int highest = 0;
        ZoneCount = 0;
        for (;;) {
            const long long z = in_.ReadInt();
            if (z == 0) {
                in_.SkipLine();
                break;
            }
            // The check must precede the table access: ZoneTable would throw IndexError, which
            // LoadMapFile does not catch. The ranges for links and ports guard later lookups in
            // the same way.
            if (z < 1 || z > MaxZones) {
                throw in_.ErrorHere("zone " + std::to_string(z) + " outside 1..26");
            }
            ZoneRecord& zone = ZoneTable[z];
            zone.size = AsByte(in_.ReadInt());
            zone.x0 = AsByte(in_.ReadInt());
            zone.y0 = AsByte(in_.ReadInt());
            for (int l = 1; l <= 5; ++l) zone.links[l] = AsByte(ReadInRange(in_, 0, MaxZones, "zone link"));
            zone.nation = AsByte(in_.ReadInt());
            zone.port = AsByte(ReadInRange(in_, 0, MaxPorts, "port"));
            in_.SkipLine();
            if (z > highest) highest = static_cast<int>(z);
            // The count follows the highest zone number, not the number of lines: zones 1, 2 and 9
            // give 5, which covers zones 5 to 9. Lines may therefore come in any order.
            ZoneCount = static_cast<std::uint8_t>(highest > 4 ? highest - 4 : 0);
        }
        for (int z = 5; z <= ZoneCount + 4; ++z) {
            // Only zones from 5 up pass their number on to a port.
            if (ZoneTable[z].size == PortZoneSize) PortList[ZoneTable[z].port].zone = static_cast<std::uint8_t>(z);
        }
    }

    TextReader& in_;
    std::optional<std::pair<int, int>> lineStart_;
};

}  // namespace

// Map number 0 succeeds without touching anything. After a false result, the globals keep whatever
// was read before the fault.
bool LoadMapFile(std::uint16_t mapNumber) {
    if (mapNumber == 0) return true;
    // AddPort appends, so ports left from an earlier map would otherwise stay in front of the new
    // ones.
    PortList.Fill({});
    LabelCellCount = 0;
    try {
        TextReader in = TextReader::FromFile(GamePath(MapFilePath(mapNumber)));
        MapFileLoader(in).Load();
    } catch (const TextReadError& e) {
        hooks::ShowFileFault(std::string(MapLoadErrorText) + "\n" + e.what());
        return false;
    }
    // After a good load, a later fault is shown even if its text equals the last one.
    hooks::ForgetFileFault();
    return true;
}

