/*
 * Works out what a finished mission was worth, stores it and finds the campaign's next mission.
 * RecordCampaignResult calls MissionValue and writes to CampaignState, while NextCampaignMission
 * reads the scenario file afresh on each call.
 */
#include "state/campaign.h"

#include <span>
#include <vector>

#include "state/game_state.h"
#include "state/map_file.h"
#include "state/rounding.h"
#include "state/scenario.h"

std::uint16_t MissionValue() {
    int ordinary = 0;
    for (int p = 1; p <= PortCount(); ++p) {
        // Counts by the first owner, so ports that changed hands during the mission do not alter
        // the value. Spending of 1000 and 3 such ports give 70 + 24 + 550 = 644.
        if (PortList[p].initialOwner == 2 && PortList[p].kind == 2) ++ordinary;
    }
    if (MissionObjectives[1].type == ObjectiveDestroyAll) ComputerSpending = 0;
    const long double spending = static_cast<long double>(ComputerSpending) * 0.07L;
    return static_cast<std::uint16_t>(RoundHalfEven(spending) + 8 * ordinary + 550);
}

std::uint8_t NextCampaignMission(std::uint8_t campaignCode, std::uint8_t index) {
    const std::vector<std::uint8_t> file = ReadScenarioFile();
    std::uint8_t code = 0;
    // An incomplete record at the end of the file is skipped. There is no break on a match, so a
    // later record with the same code replaces an earlier one.
    for (std::size_t at = 0; at + ScenarioRecordSize <= file.size(); at += ScenarioRecordSize) {
        const ScenarioRecord r = DecodeScenarioRecord(std::span(file).subspan(at, ScenarioRecordSize));
        if (r.kind != 3 || r.code != campaignCode) continue;
        // Byte 53 + index of the record: index 0 reads the byte before the list.
        const std::size_t byte = 53 + static_cast<std::size_t>(index);
        code = byte < ScenarioRecordSize ? file[at + byte] : 0;
    }
    if (code == 0) CampaignState.CampaignFinished = 1;
    return code;
}

void RecordCampaignResult() {
    CampaignState.carriedPoints =
        PlayerMoney >= 0 ? static_cast<std::uint16_t>(PlayerMoney & 0xFFFF) : std::uint16_t{0};
    CampaignState.CampaignScore = static_cast<std::uint16_t>(CampaignState.CampaignScore + MissionScore);
    const int slot = CampaignState.missionIndex;
    // The points and the score above are already carried on; this check only keeps the slot table
    // from throwing IndexError.
    if (slot < 1 || slot > 16) return;  // no such slot: nothing to record in
    CampaignMissionSlot& s = CampaignState.slots[slot];
    s.result = MissionResult;
    s.value = MissionValue();
    s.score = MissionScore;
}
