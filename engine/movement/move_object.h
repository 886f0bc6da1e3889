// One object's whole action for the turn, player's and computer's alike.
#pragma once
#include <cstdint>

// Marks the object as acted, plans and walks this turn's leg toward its X2, Y2, makes its
// sight scan (which may lead to combat), runs the port, convoy and mission checks and, for a
// player unit outside a group order, selects the next unit. Object 0 does nothing. When the
// mission is over, left or the program ends during the scan (the forced fire waits for the
// player), it unwinds without the checks and without selecting anything.
void MoveObject(std::uint16_t object);

// Moves an object (or, with isStern, a two-cell ship's stern) one cell in the map and on the
// screen; a target column or row of 0 does nothing.
void StepObject(std::uint16_t object, int fx, int fy, int tx, int ty, int heading, bool isStern);
