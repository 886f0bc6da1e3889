// What a unit sees and may fire at: the range mask of its range class around it. Sight scans
// mark radar cells for the player and collect contacts for combat.
#pragma once
#include <cstdint>

// What the player's units sight and fire at: the computer's objects (bows and sterns) and the
// fixed objects 60091 to 60099.
bool IsPlayerTarget(std::uint16_t number);

// Whether a unit of type `observerType` may detect and attack one of type `targetType`.
bool DetectionAllows(int observerType, int targetType);

// mark 1: a scan after a move (marks, contacts, then ProcessContacts); mark 0: clears the
// player's radar marks at the end of the player phase.
void ScanRadarRange(std::uint16_t observer, int mark);

// Lists a found object for the running scan of `observer` (a stern as its bow; each once; at
// most 20; never the observer itself).
void AddContact(std::uint16_t observer, std::uint16_t object);

// Set or clear the radar mark of one cell; `value` is the map value at the cell.
void MarkRadarCell(int column, int row, std::uint16_t value, std::uint16_t observer);
void ClearRadarCell(int column, int row, std::uint16_t value, std::uint16_t observer);

// Whether the attacker may attack the target now (detection rule and range mask; never
// itself).
bool CanFireAt(std::uint16_t attacker, std::uint16_t target);
