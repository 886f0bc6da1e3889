// Map files BAZE/ZEM/F<n>_OST.TXT: the terrain, the ports and the zones of a mission's map.
#pragma once
#include <cstdint>
#include <string>

#include "state/checked_array.h"

struct PortRecord {
    std::uint8_t x = 0;  // entry 0: the number of ports
    std::uint8_t y = 0;
    std::uint8_t owner = 0;         // 1 the player's, 2 the computer's
    std::uint8_t initialOwner = 0;
    std::uint8_t zone = 0;          // the port zone that has this port
    std::uint8_t kind = 0;          // 1 major port, 2 port
    std::uint8_t noReward = 0;      // 1 once its capture has been paid
    bool operator==(const PortRecord&) const = default;
};
constexpr int MaxPorts = 25;
extern CheckedArray<PortRecord, 0, MaxPorts> PortList;
int PortCount();  // entry 0's count, clamped to 25

struct ZoneRail {
    std::uint8_t fixedLine = 0;  // the row or column the rail runs on
    std::int32_t x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    std::uint8_t railClass = 0;  // 1 short, 2 medium, 3 long
    bool operator==(const ZoneRail&) const = default;
};

struct ZoneSector {
    char letter = 0;  // 'H' rows, 'V' columns, 'K' diagonal
    CheckedArray<ZoneRail, 1, 3> rails;
    std::uint8_t group = 0;     // patrolling group, 0 free
    std::uint8_t capacity = 0;
    bool operator==(const ZoneSector&) const = default;
};

constexpr int MaxZones = 26;
constexpr int MaxZoneSectors = 30;
constexpr int PortZoneSize = 6;

struct ZoneRecord {
    std::uint8_t size = 0;  // zones 1-4: edge code 0, 2, 4, 6; from 5: side of the square
    std::uint8_t x0 = 0;
    std::uint8_t y0 = 0;
    CheckedArray<std::uint8_t, 1, 5> links;  // neighbouring zones, 0 none
    std::uint8_t nation = 0;                 // zones 1-4: whose deployment area
    CheckedArray<ZoneSector, 1, MaxZoneSectors> sectors;
    std::uint8_t sectorCount = 0;
    std::uint8_t port = 0;  // the zone's port in PortList, 0 none
    bool operator==(const ZoneRecord&) const = default;
};
extern CheckedArray<ZoneRecord, 1, MaxZones> ZoneTable;

// The map file's path below GameDir.
std::string MapFilePath(std::uint16_t mapNumber);

constexpr const char* MapLoadErrorText = "FATAL ERROR LOADING FILE";

// Reads map n into the map layers, PortList, LabelCellCount, ZoneTable and ZoneCount; run
// ClearMapLayers first (a map of another size lays its own grid marks). Map 0 does nothing. A
// missing or faulty file (a cell outside the map's own size among them) shows "FATAL ERROR
// LOADING FILE" over the reader's error, which names the file and the line, stops there and
// keeps what was loaded; the result is false. The same fault as the last load's is not shown
// again: the scenario choice's preview and the mission set-up load one map in turn.
bool LoadMapFile(std::uint16_t mapNumber);
