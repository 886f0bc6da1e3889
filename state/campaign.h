// The campaign's bookkeeping between missions: the value of the mission just played, the next
// mission of a campaign, and the result stored in the campaign's slot.
#pragma once
#include <cstdint>

// The value of the mission just played, the scale of both rank computations:
// Round(ComputerSpending x 0.07) + 8 x the ordinary ports that began as the computer's + 550.
// With a first objective of type 5 it sets ComputerSpending to 0 first.
std::uint16_t MissionValue();

// The scenario code of the campaign's mission at `index` (from 1): entry `index` of the
// mission-code list of the last campaign record with this code. 0 when there is none, which
// sets CampaignFinished. Throws platform::FileError when the scenario file cannot be read.
std::uint8_t NextCampaignMission(std::uint8_t campaignCode, std::uint8_t index);

// Stores the result of the mission just played in the slot of the current mission index, and
// carries the production points and the score on.
void RecordCampaignResult();
