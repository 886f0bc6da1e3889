// The air deployment: bought aircraft wait in the list PBAVION, which takes the place of the
// unit card, until the player has picked each one and left-clicked a cell where it may stand.
// More than ten waiting aircraft are shown ten at a time: the next ten come when the ones
// shown are placed. Aircraft that find no free land left near a port of the player's go back
// with their points, so the deployment always ends.
#pragma once
#include <cstdint>

// Draws the list (at every paint while aircraft wait); numbers the rows on the first call.
void ShowDeploymentPanel();

// show: the aircraft's row. Otherwise the row of the aircraft just placed goes, it is counted
// as placed, and the last one ends the deployment.
void DrawDeploymentRow(std::uint16_t aircraft, bool show);

// Closes the list and brings the card back, with the message that the deployment is complete.
void EndDeployment();

// Puts the picked aircraft on cell (x, y) if the placement rule allows it; otherwise shows why
// not and keeps it picked. Nothing while no aircraft is picked.
void PlaceAircraft(int x, int y);
