// The game variables shared by every subsystem, the computer's groups, the campaign state,
// the small lists of combat and mission rules, and the two resets.
#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "state/checked_array.h"
#include "state/short_string.h"

// Initialised globals.
inline std::uint8_t MapWidth = 96;
inline std::uint8_t MapHeight = 96;
// A cell of the map in use: columns 1 to MapWidth, rows 1 to MapHeight.
inline bool OnMap(int x, int y) { return x >= 1 && x <= MapWidth && y >= 1 && y <= MapHeight; }
constexpr int CellSize = 42;  // pixels
constexpr int ViewCols = 14;
constexpr int ViewRows = 14;
constexpr int MaxMapSide = 100;

// Scalars.
inline std::uint8_t GameType = 0;         // 1 death match, 2 mission, 3 campaign
inline std::uint8_t PlayerNation = 0;     // 1 US, 2 Germany, 3 Great Britain, 4 Japan; 0 none
inline std::uint8_t ComputerNation = 0;
inline std::uint8_t DifficultyLevel = 0;  // 1 CADET, 2 CAPTAIN, 3 ADMIRAL
inline std::uint16_t GameTime = 0;        // turn number
inline std::uint8_t GameMode = 0;         // 1 normal, 2 waiting for the player's target
inline std::uint8_t GroupMode = 0;        // 0 none, 1 group selected, 2 group moving
inline std::uint16_t MarkedObject = 0;    // selected object
inline std::int32_t ViewX = 0;            // column before the first one shown
inline std::int32_t ViewY = 0;
inline std::int32_t PlayerMoney = 0;
inline std::uint16_t MissionScore = 0;
inline std::uint16_t ComputerMoney = 0;
inline std::uint16_t ComputerSpending = 0;
inline std::uint8_t PlayerSlotCount = 0;
inline std::uint8_t PlayerPlaneCount = 0;
inline std::uint8_t ComputerSlotCount = 0;
inline std::uint8_t GroupCount = 0;
inline std::uint8_t ZoneCount = 0;        // computer sea zones: zones 5 to ZoneCount + 4
inline std::uint16_t MapNumber = 0;
inline std::uint8_t ScenarioNumber = 0;
inline std::uint8_t ScenarioIndex = 0;
inline std::uint8_t LabelCellCount = 0;
inline std::uint8_t MessageCode = 0;
inline std::uint8_t NewContactFlag = 0;
inline std::uint8_t RangeCircleShown = 0;
inline std::uint8_t GameOver = 0;
inline std::uint8_t MissionResult = 0;    // 0 defeat, 1 minor, 2 victory, 3 major, 100 aborted
inline std::uint8_t FogOfWar = 0;
inline std::uint8_t GFINALE = 0;
inline std::string GameDir;               // the full current directory at start-up
inline ShortString<15> VersionText;
inline ShortString<3> VersionSuffix;
inline std::uint8_t BuildNumber = 0;
// The font factor set at start-up from the screen's pixels per inch (1.0 at 96). Screens that
// draw text themselves size their fonts as ScaledPoints(n).
inline double FontScale = 1.0;
// Round(FontScale x n) points, halves to even.
int ScaledPoints(int n);

// Window state that a new mission resets with the game.
inline std::uint8_t UnitActive = 0;       // a player unit is selected and waits for its order
inline std::uint8_t ComputerMoving = 0;   // the enemy phase is running
// True while the strategic view is shown (the caption of sbtSTR is "TAC"); the view switch
// sets it, and cell drawing picks its sea tiles and land patterns by it.
inline bool StrategicViewShown = false;
inline std::uint8_t RubberBand = 0;
inline CheckedArray<std::uint16_t, 0, 49> GroupList;  // word 0 the member count
inline std::uint8_t MiniCellSize = 0;
inline std::uint8_t MiniOffsetX = 0;
inline std::uint8_t MiniOffsetY = 0;
inline std::uint8_t AirDeployRemaining = 0;
inline std::uint8_t AirDeployPending = 0;
inline std::uint16_t AirDeployObject = 0;
inline std::uint16_t HoverObject = 0;
inline std::uint8_t JustLoaded = 0;
// 1 after a load until the introduction's OK: the introduction hides PURCHASE, and the purchase
// screen's FINISH returns to it.
inline std::uint8_t LoadedGame = 0;
inline std::uint8_t SetupDone = 0;

// Raised by every mission set-up and every load: an action that started in one mission can
// tell that the mission it belongs to has ended and another (or none) is being played.
inline std::uint32_t MissionSerial = 0;
// Whether the action in progress goes on: the mission it started in (`serial`) is still the
// one played, it is not over (GameOver 0) and the program is not terminating.
bool PlayGoesOn(std::uint32_t serial);

// A data file below GameDir: a relative path written with '\' or '/' in any letter case.
std::filesystem::path GamePath(std::string_view relative);

struct GroupRecord {
    std::uint8_t number = 0;
    std::uint8_t sector = 0;
    std::uint8_t zone = 0;
    std::uint8_t previousZone = 0;
    char sectorLetter = 0;  // 'H', 'V' or 'K'; blank when reset
    std::uint8_t shipCount = 0;
    CheckedArray<std::uint16_t, 1, 4> ships;
    std::int32_t turns = 0;
    std::uint8_t turnsInZone = 0;
    std::uint8_t zoneChangeMode = 0;  // 0 to 3
    bool operator==(const GroupRecord&) const = default;
};
constexpr int MaxGroups = 20;
inline CheckedArray<GroupRecord, 1, MaxGroups> GroupTable;

struct CampaignMissionSlot {
    std::uint8_t result = 0;  // as MissionResult
    std::uint16_t score = 0;
    std::uint16_t value = 0;  // the highest score the mission could have given
    bool operator==(const CampaignMissionSlot&) const = default;
};

struct CampaignStateRecord {
    std::uint8_t campaignRecord = 0;
    std::uint16_t campaignCode = 0;
    ShortString<15> title;
    std::uint16_t carriedPoints = 0;
    std::uint16_t CampaignScore = 0;
    std::uint8_t missionIndex = 0;  // from 1
    std::uint16_t reserved = 0;
    CheckedArray<CampaignMissionSlot, 1, 16> slots;
    std::uint8_t CampaignFinished = 0;
    bool operator==(const CampaignStateRecord&) const = default;
};
inline CampaignStateRecord CampaignState;

// Losses: entry 0's type byte holds the count, entries 1 to 101 the losses in order.
struct LossEntry {
    std::uint8_t type = 0;
    std::uint8_t side = 0;  // 1 the player's, 2 the computer's
    bool operator==(const LossEntry&) const = default;
};
constexpr int MaxLosses = 101;
inline CheckedArray<LossEntry, 0, MaxLosses> LossList;
int LossCount();  // entry 0's count, clamped to 101
// Appends a loss; false (nothing recorded) when the list is full.
bool AddLoss(std::uint8_t type, std::uint8_t side);

// A count followed by Size slots of object numbers.
template <int Size>
struct ObjectNumberList {
    std::uint16_t count = 0;
    CheckedArray<std::uint16_t, 1, Size> slots;

    int Count() const { return count > Size ? Size : count; }
    bool Full() const { return Count() >= Size; }
    bool Contains(std::uint16_t number) const {
        for (int i = 1; i <= Count(); ++i) {
            if (slots[i] == number) return true;
        }
        return false;
    }
    // Appends; false (nothing recorded) when the list is full.
    bool Add(std::uint16_t number) {
        if (Full()) return false;
        count = static_cast<std::uint16_t>(Count() + 1);
        slots[count] = number;
        return true;
    }
    void Clear() { *this = {}; }
    bool operator==(const ObjectNumberList&) const = default;
};
constexpr int MaxContacts = 20;
constexpr int MaxHunted = 30;
inline ObjectNumberList<MaxContacts> ContactList;  // found by the sight scan in progress
// The player's objects sighted this computer turn. A destroyed unit's slot becomes 0 and the
// count falls, so the slots can have gaps: read all 30 and skip the zeros (Count() and
// Contains() see only the first `count` slots); a new sighting takes the first free slot.
inline ObjectNumberList<MaxHunted> HuntList;

// Last-seen markers: entry 0's x holds the count, entries 1 to 29 the markers.
struct LastSeenMarker {
    std::uint8_t x = 0;
    std::uint8_t y = 0;
    std::uint16_t piece = 0;  // the picture piece the marker replaced
    bool operator==(const LastSeenMarker&) const = default;
};
constexpr int MaxMarkers = 29;
inline CheckedArray<LastSeenMarker, 0, MaxMarkers> LastSeenMarkers;
int MarkerCount();  // entry 0's count, clamped to 29

// Resets the game state for a new mission (and at start-up).
void ClearGameState();
// Resets the campaign state and the values that survive missions.
void ClearCampaignState();
