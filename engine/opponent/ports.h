// Ports changing hands, the rule of where the player's aircraft may be placed, and escorted
// units arriving at their goal port.
#pragma once
#include <cstdint>

// side: the owner of the ports the unit can take (2 for a player unit, 1 for a computer one).
void CheckPortCapture(std::uint16_t object, int side);
bool CapturePortAt(std::uint16_t object, int side);
void TogglePortOwner(int port);
void AlertZoneGroup(int port, std::uint16_t object);
void SendZoneGroupToPort(int port);
void CheckObjectivePortReached(std::uint16_t object);

// Whether the player may put an aircraft on (x, y); side 1 the player's ports.
bool CanPlaceAirUnit(int x, int y, int side);
// Whether some free land cell lies within 3 cells of a port of the player's.
bool HasAirfieldRoom();

bool IsConvoyAtGoal(std::uint16_t object);
void ConvoyUnitArrives(std::uint16_t object);
