// The turn: the player phase opened by StartPlayerTurn, and the end of the player phase that
// runs the enemy phase and starts the next turn.
#pragma once

// The start of a mission's play, as the play window's first activation of a mission (or the
// first after a load) makes it once its views are ready: group list, zones, range masks, the
// window state, then StartPlayerTurn.
void StartMissionPlay();

// Counts the turn, frees the player's living units to act, selects the first one on the map
// and shows the turn message. Does nothing once GameOver is set or the program is ending.
void StartPlayerTurn();

// Called by SelectNextUnit when no player unit is left to act: phase texts, radar marks
// cleared, shots refilled, aircraft home, enemy ships hidden, the computer's turn, the
// end-of-turn checks, then FinishMission or the next StartPlayerTurn. A mission finished or
// left meanwhile (or the program ending) stops it where it is.
void EndPlayerPhase();

// After a load: the corner pieces of every living diagonal two-cell ship, which a saved game
// does not store (the counts kept in the cells' terrain values are recounted first). The load
// calls it before it checks the board.
void RestoreDiagonalHulls();
