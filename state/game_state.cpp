/*
 * Holds the out-of-line helpers over the shared game variables and the two resets that put those
 * variables back to their starting values. ClearGameState runs for each new mission and raises
 * MissionSerial. An action that noted the earlier serial then gets false from PlayGoesOn and can
 * stop. The loss and marker lists carry their own count in entry 0, so readers go through
 * LossCount and MarkerCount, which clamp it.
 */
#include "state/game_state.h"

#include "platform/app.h"
#include "platform/file_paths.h"
#include "state/hooks.h"
#include "state/map_file.h"
#include "state/map_layers.h"
#include "state/objects.h"
#include "state/scenario.h"
#include "state/rounding.h"

std::filesystem::path GamePath(std::string_view relative) {
    return platform::ResolveIn(GameDir.empty() ? std::filesystem::path(".") : std::filesystem::path(GameDir),
                               relative);
}

// A stored count above 101, such as 200, reads as 101, so a loop up to the result stays inside
// LossList.
int LossCount() { return LossList[0].type > MaxLosses ? MaxLosses : LossList[0].type; }

bool AddLoss(std::uint8_t type, std::uint8_t side) {
    const int n = LossCount();
    if (n >= MaxLosses) return false;
    LossList[n + 1] = {type, side};
    // The count moves up only after the entry is written: the first loss fills entry 1 and sets
    // the count to 1.
    LossList[0].type = static_cast<std::uint8_t>(n + 1);
    return true;
}

int MarkerCount() { return LastSeenMarkers[0].x > MaxMarkers ? MaxMarkers : LastSeenMarkers[0].x; }

// With FontScale 1.25, 10 points give 12.5, which rounds to the even 12.
int ScaledPoints(int n) { return static_cast<int>(RoundHalfEven(static_cast<long double>(FontScale) * n)); }

bool PlayGoesOn(std::uint32_t serial) {
    return GameOver == 0 && serial == MissionSerial && !platform::App().Terminated();
}

void ClearGameState() {
    ++MissionSerial;
    for (auto& column : MapObjectLayer) column.Fill(0);
    for (auto& column : MapOverlayLayer) column.Fill(0);
    ObjectTable.Fill(ObjectRecord{});
    for (int g = 1; g <= MaxGroups; ++g) {
        GroupRecord& r = GroupTable[g];
        r.number = static_cast<std::uint8_t>(g);
        r.sector = 0;
        r.zone = 0;
        r.previousZone = 0;
        r.sectorLetter = ' ';
        r.shipCount = 0;
        r.ships.Fill(0);
        r.turns = 0;
    }
    MapWidth = 96;
    MapHeight = 96;
    ViewX = 0;
    ViewY = 0;
    MarkedObject = 0;
    RubberBand = 0;
    GroupList.Fill(0);
    PlayerSlotCount = 0;
    ComputerSlotCount = 0;
    GroupCount = 0;
    MiniCellSize = 0;
    MiniOffsetX = 0;
    MiniOffsetY = 0;
    PlayerPlaneCount = 0;
    AirDeployRemaining = 0;
    AirDeployPending = 0;
    AirDeployObject = 0;
    GameTime = 0;
    // In a campaign the nation outlives the mission; ClearCampaignState is what resets it.
    if (GameType != 3) PlayerNation = 0;
    ComputerNation = 0;
    GameMode = 0;
    GroupMode = 0;
    HoverObject = 0;
    ZoneCount = 0;
    MapNumber = 0;
    ScenarioNumber = 0;
    ScenarioIndex = 0;
    LabelCellCount = 0;
    JustLoaded = 0;
    SetupDone = 0;
    ComputerSpending = 0;
    MessageCode = 0;
    RangeCircleShown = 0;
    MissionScore = 0;
    for (ObjectiveRecord& o : MissionObjectives) {
        // Each objective's turn limit survives the reset while its other fields return to their
        // defaults.
        const std::uint8_t limit = o.turnLimit;
        o = {};
        o.turnLimit = limit;
    }
    LossList.Fill({});
    LastSeenMarkers.Fill({});
    for (int p = 0; p <= 20; ++p) PortList[p] = {};
    hooks::ForgetFileFault();
}

void ClearCampaignState() {
    DifficultyLevel = 2;
    PlayerMoney = 0;
    MissionScore = 0;
    ComputerMoney = 0;
    MissionResult = 0;
    PlayerNation = 0;
    CampaignState = {};
}
