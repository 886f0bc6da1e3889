// One shot and its consequences: armour, the explosion, destruction and the loss list, the
// combat report lines.
#pragma once
#include <cstdint>

// One shot of `attacker` at `target` (a bow or a stern).
void FireShot(std::uint16_t attacker, std::uint16_t target);

// Removes a unit whose armour reached 0 (the bow) from the map and the game.
void DestroyObject(std::uint16_t object);

// Records on the target the kind of weapon that hit it.
void RecordAttackKind(std::uint16_t attacker, std::uint16_t target);

// The two report lines of a computer attack.
void ReportAttack(std::uint16_t attacker, std::uint16_t target);
