// Computer attacks on the player's sighted units and on the player's unguarded major ports.
#pragma once
#include <array>
#include <cstdint>

#include "engine/movement/path_search.h"

// Sends computer units against a sighted player unit: aircraft, then ships, then the rest.
void AttackObject(std::uint16_t target);

// The rounded distance from the unit to (x, y) when below move range + range class; else 0.
int WithinStrikeRange(std::uint16_t unit, int x, int y);

// The first free cell of the unit's rings around (x, y) within its move range; (0, 0) none.
Cell FindFirePosition(std::uint16_t unit, int x, int y);

// The turn's attack cells: up to 10 of (column, row, code).
struct AttackCellEntry {
    std::uint8_t x = 0;
    std::uint8_t y = 0;
    std::uint8_t code = 0;
};
struct AttackCellList {
    std::uint8_t count = 0;
    std::array<AttackCellEntry, 11> entries{};  // 1 to 10
};
void CollectMovingShips(AttackCellList& list);
void AttackCell(int x, int y, int code);

// Every PortAttackInterval turns, may send a group against an unguarded major port of the
// player's.
void PlanPortAttack();

// The nearest group (closer than 24 cells) in a zone linked to `zone`; 0 for none.
int NearestGroupForZone(int zone);
