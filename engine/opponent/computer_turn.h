// The enemy phase: every computer unit moves once by its AI state, after the attacks on what
// the computer has sighted; then the port-attack planner and the refill of shots.
#pragma once
#include <cstdint>

void ComputerTurn();

void CheckRailReached(std::uint16_t object);
void PatrolRail(std::uint16_t object);
bool ShouldChangeZone(std::uint16_t object);
void MoveGroupToNeighbourZone(std::uint16_t object);
void SendGroupToZoneCentre(int group);
void CheckZoneCentreReached(std::uint16_t object);
// A patrol point at sea along a row, column or diagonal of the aircraft's airfield; never hangs.
void PickAirPatrolPoint(std::uint16_t object);

inline int ClampToZero(int v) { return v >= 0 ? v : 0; }
