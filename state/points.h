// Production points and the mission score for the game's scoring events.
#pragma once
#include <cstdint>

// Scoring events of AwardPoints.
enum PointsEvent : std::uint8_t {
    PointsMajorPortTaken = 10,  // the player takes a major port for the first time
    PointsPortTaken = 20,       // ... an ordinary port
    PointsEnemyDestroyed = 30,  // a computer unit destroyed (its type)
    PointsUnitLost = 40,        // one of the player's units lost (its type)
    PointsConvoyArrived = 50,   // an escorted unit reached its goal port
    PointsMissionEnd = 100,     // the end bonus, after MissionResult is set
};

// The spare turns of the end bonus: the turns left under the threshold that the result met
// (types 1, 3, 5) or under the turn limit (types 2, 4). Never below 0.
int SpareTurns();

// Changes PlayerMoney and MissionScore for `event` and tells the play window's labels.
void AwardPoints(std::uint8_t event, int unitType);
