// Victory and defeat: the checks after every player action and after every enemy phase, and
// the finish of a mission.
#pragma once

// After a player unit's action and after a port capture: sets GameOver and MissionResult.
void CheckMissionEnd();
// After the enemy phase.
void CheckMissionEndOfTurn();
// The end bonus, the campaign's result, the play window closed, then the end screen.
void FinishMission();
