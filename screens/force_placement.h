// Placement of the forces at mission set-up: the player's fixed units, computer groups in
// random sea zones, garrisons in the computer's ports, aircraft beside friendly ports, and the
// two special units' names. Every random search gives up after a bounded number of draws,
// then lists the candidates that are left and draws among them, and skips the unit with a
// set-up note when there is none.
#pragma once
#include <cstdint>

// The scenario's up to six fixed positions of the player's units, with its facing.
void PlaceFixedUnits();

// Groups whose first ship is of a selected type go to random sea zones, spread evenly, each
// ship on a free sea cell near the zone's centre, in state 11.
void PlaceComputerGroups();

// Unplaced groups go to the computer's ports (its major ports when the first objective is to
// take or hold ports, every one when the scenario's garrison flag is set).
void GarrisonEnemyPorts();

// The ships of group g side by side in the top left of the group's zone.
void PlaceGroupInZone(std::uint8_t g);

// Puts a ship of a group on (x, y) facing south, in its group's zone, state 11 (12 when the
// first objective is to take ports).
void PutGroupUnit(std::uint16_t object, int x, int y);

// Every aircraft of both sides on land beside a port of its side.
void PlaceAirUnits();

// Aircraft number k (from 1) of its side next to a port of its side: the first ones, as many
// as the side owns ports, each at a port of its own.
void PlaceAirUnitAtPort(std::uint16_t object, int k);

// Puts an aircraft on (x, y) facing north.
void PutAirUnit(std::uint16_t object, int x, int y);

// The scenario's two special names go to the first unit of their types.
void NameSpecialUnits();

// Takes an object (and a two-cell ship's stern) off the map: its cells get back the values
// they covered. The object keeps its position fields.
void LiftObjectFromMap(std::uint16_t object);
