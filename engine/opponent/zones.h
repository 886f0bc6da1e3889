// The computer's sea zones cut into sectors, each with up to three patrol rails.
#pragma once
#include <cstdint>

// Rebuilds the sectors and rails of every computer zone (5 to ZoneCount + 4) from the zone
// squares and the map as it stands; every sector starts free. Sectors of the other zones
// are emptied, so nothing of an earlier map survives.
void InitZones();

// The 'H' and 'V' band sectors of zone z: S div 6 bands of six rows and of six columns.
void BuildBandSectors(std::uint8_t z);
// Ends, classes and capacities of the band rails of zone z.
void MeasureRails(std::uint8_t z);
// The six diagonal sectors of a zone without a port.
void AddDiagonalSectors(std::uint8_t z);

struct StepSigns {
    int sx;
    int sy;
};
// The signs of a step from a towards b: -1 where a lies beyond b, else +1.
StepSigns DirectionSigns(int ax, int ay, int bx, int by);

// Class of a rail of length len in a zone of side s: 3 long, 2 medium, 1 short.
std::uint8_t RailClass(int len, int s);
