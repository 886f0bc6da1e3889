// Making objects: units from the force list and purchases, port artillery at the computer's
// ports, and the common step that writes an object into the map.
#pragma once
#include <cstdint>

struct MapCell {
    std::int32_t x = 0;  // (0, 0) is no cell
    std::int32_t y = 0;
    bool operator==(const MapCell&) const = default;
};

// Fills the record of a unit from its type, deploys a ship without a position at its side's
// map edge and names it.
void CreateUnitObject(std::uint16_t object, int type, int group);

// Puts a ship or auxiliary on the first free sea cell of its side's deployment area (its
// nation's, then its ally's, then the ally's moved inward). False when no cell is free.
bool FindDeploySpot(std::uint16_t object);

// A cell a ship may stand on: on the map, no object there, not land.
bool FreeSea(int x, int y);

// Writes the object into cell (x, y) with the heading; zone is not used.
void PutObjectOnMap(std::uint16_t object, int x, int y, int zone, int heading);

// Fills a record for port artillery and puts it on the cell.
void PlaceNewObject(std::uint16_t object, int type, MapCell cell);

// Places guns at every computer port: percent div 100 each, and one more with a chance of
// (percent mod 100 + 1) in 101; kinds 1 to 3 of the types 100, 103, 106.
void PlacePortArtillery(int percent, int kinds);

// A random land cell within radius of (x, y), nearer cells more likely; (0, 0) when none. It
// draws on from the generator as it stands: its callers reseed once for all their draws.
MapCell PickCellNear(int x, int y, int radius);

// The nation allied with a nation: 3 for 1, 4 for 2, 1 for 3, 2 for 4; 0 otherwise.
int AllyOf(int nation);
