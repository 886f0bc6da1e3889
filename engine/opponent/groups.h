// The computer's groups of up to four ships: forming them, giving them a sector of their
// zone and each ship a rail of it, and looking for room in a neighbouring zone.
#pragma once
#include <cstdint>

// Builds every group's ship list and count from the computer's units and starts each group
// in the computer's deployment zone (0 when no deployment zone carries its nation).
void FormComputerGroups();

// Gives group g a free sector of its zone that holds its ships, at random, and its ships
// their rails. When none fits (or the group has no zone) its ships hold (state 20).
void AssignSector(std::uint8_t g);

// Rail numbers 1 to 3 for the ships of group g, by their order and weight.
void AssignRails(std::uint8_t g);

// Sends the ships of group g towards the far end of their rails.
void SendGroupToSector(std::uint8_t g);

// Whether a zone linked to the zone of the unit's group has room for that group.
bool FindNeighbourZoneWithRoom(std::uint16_t object);

// Rail weight of a unit type: 1 for one-cell ships, 2 for two-cell ships, 0 otherwise.
int ShipWeight(std::uint8_t type);
