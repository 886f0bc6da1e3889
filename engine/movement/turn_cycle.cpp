/*
 * Drives the turn: StartMissionPlay resets the mission's state and opens the first player turn,
 * and EndPlayerPhase carries play from the end of one player turn through the enemy phase to the
 * start of the next. Between the phases it clears radar marks, refills shots, brings aircraft home
 * and hides enemy ships, in that order. Since a mission can end or be replaced during these steps,
 * EndPlayerPhase keeps the MissionSerial it began with and stops when it no longer applies.
 * RestoreDiagonalHulls stands apart and rebuilds corner pieces after a game is loaded.
 */
#include "engine/movement/turn_cycle.h"

#include <string_view>

#include "engine/movement/move_range.h"
#include "engine/movement/unit_selection.h"
#include "engine/combat/last_seen.h"
#include "engine/combat/sight.h"
#include "engine/opponent/computer_turn.h"
#include "engine/opponent/mission_end.h"
#include "engine/opponent/zones.h"
#include "platform/app.h"
#include "platform/colors.h"
#include "state/game_state.h"
#include "state/hooks.h"
#include "state/map_layers.h"
#include "state/objects.h"
#include "state/range_masks.h"
#include "state/unit_types.h"

namespace {

using platform::Color;
namespace colors = platform::colors;

std::uint16_t Slot(int i) { return static_cast<std::uint16_t>(PlayerObjectBase + i); }

// The phase label over the map; each change shows at once and takes a short pause.
struct PhaseLabel {
    // Only a view of the text: the literals used here last as long as the program, while a
    // temporary string would leave it dangling.
    std::string_view caption;
    Color background = colors::kNavy;
    Color text = colors::kYellow;
    bool visible = false;

    void Show() {
        hooks::SetPhaseLabel(caption, background, text, visible);
        hooks::Delay(10);
    }
};

// Delays that the release build takes and the developer build skips.
void ReleaseDelay(int ms) {
    if (GFINALE != 0) hooks::Delay(ms);
}

// A player aircraft away from the cell it started its move from (one never moved has none).
bool IsAwayFromBase(std::uint16_t object) {
    const ObjectRecord& o = ObjectTable[object];
    return o.alive == 1 && IsAircraftType(o.type) && o.X != 0 && o.X3 != 0 && o.Y3 != 0 &&
           (o.X != o.X3 || o.Y != o.Y3);
}

// All aircraft away from their bases leave their cells first, then all land.
void ReturnAircraft() {
    // Two passes are needed because one aircraft may stand on another's base cell. Landing the
    // second before the first has left would make it cover an aircraft that is about to go.
    for (int i = 1; i <= PlayerSlotCount; ++i) {
        const std::uint16_t object = Slot(i);
        if (!IsAwayFromBase(object)) continue;
        const ObjectRecord& o = ObjectTable[object];
        hooks::DrawMiniMapStep(o.X, o.Y, o.X3, o.Y3);
        LeaveCell(object, o.X, o.Y);
    }
    for (int i = 1; i <= PlayerSlotCount; ++i) {
        const std::uint16_t object = Slot(i);
        // The same test picks the aircraft again, so X and Y must still hold the old cell after
        // the first pass.
        if (!IsAwayFromBase(object)) continue;
        ObjectRecord& o = ObjectTable[object];
        std::uint16_t& cell = MapObjectLayer[o.X3][o.Y3];
        // Taken before the cell receives the aircraft's number; otherwise the aircraft would cover
        // itself and CheckCell would report a loop. When two aircraft share a base, the second
        // covers the first.
        o.covered = cell;
        o.X = o.X3;
        o.Y = o.Y3;
        RedrawOnMap(object);
        cell = object;
    }
}

}  // namespace

void StartMissionPlay() {
    GroupList.Fill(0);
    InitZones();
    ComputerMoving = 0;
    MarkedObject = 0;
    GameMode = 1;
    hooks::SetHqButton(true);
    GroupMode = 0;
    UnitActive = 1;
    InitRangeMasks();
    // Comes last, as the turn works on the state set above. It does nothing while GameOver is not
    // 0, and GameOver is not reset here.
    StartPlayerTurn();
}

void StartPlayerTurn() {
    if (GameOver != 0 || platform::App().Terminated()) return;
    ++GameTime;
    const int freed = PlayerSlotCount + PlayerPlaneCount;
    // The limit adds the planes to the slots, and the second condition keeps the loop from running
    // into the computer's numbers.
    for (int i = 1; i <= freed && Slot(i) < ComputerObjectBase; ++i) {
        ObjectRecord& o = ObjectTable[Slot(i)];
        if (o.alive != 1) continue;
        o.acted = 0;
        RedrawOnMap(Slot(i));
    }
    hooks::DrawUnitStrip();
    MarkedObject = 0;
    // Selects the first living unit that is on the map. With none, MarkedObject stays 0 and the
    // selection steps below are skipped.
    for (int i = 1; i <= PlayerSlotCount; ++i) {
        const ObjectRecord& o = ObjectTable[Slot(i)];
        if (o.alive == 1 && o.X != 0) {
            MarkedObject = Slot(i);
            break;
        }
    }
    if (MarkedObject != 0) {
        CenterViewOn(MarkedObject);
        UpdateRepairButton(MarkedObject);
        ObjectTable[MarkedObject].selected = 1;
        RedrawOnMap(MarkedObject);
        ShowReach(MarkedObject, true);
        hooks::DrawUnitCard(MarkedObject, true);
    }
    if (GameTime >= 1) {
        hooks::CloseMessageWindow();
        MessageCode = 1;
        hooks::ShowMessageWindow();
    }
}

void EndPlayerPhase() {
    // Taken before anything else runs, so that a later difference shows another mission has taken
    // this one's place.
    const std::uint32_t serial = MissionSerial;
    hooks::Delay(500);
    PhaseLabel label{"END OF PLAYER PHASE", colors::kNavy, colors::kYellow, true};
    label.Show();
    ReleaseDelay(1000);
    label.text = colors::kAqua;
    label.caption = "CLEARING RADAR RANGES";
    label.Show();
    ReleaseDelay(700);
    label.visible = false;
    label.Show();

    for (int i = 1; i <= PlayerSlotCount; ++i) {
        ObjectRecord& o = ObjectTable[Slot(i)];
        if (o.alive != 1) continue;
        // Has to run before ReturnAircraft: the marks are cleared around the unit's present cell,
        // and an aircraft already home would leave those around its old cell behind.
        ScanRadarRange(Slot(i), 0);
        o.shots = UnitType(o.type).shots;
        // Emptied before ComputerTurn, so the kinds recorded afterwards, such as 123 for air,
        // gunfire and torpedo, belong to the coming enemy phase alone.
        o.attackKinds = 0;
        o.artilleryHit = 0;
    }
    ReturnAircraft();
    HideEnemyShips();

    label = {"START OF ENEMY PHASE", colors::kRed, colors::kYellow, true};
    label.Show();
    hooks::Delay(GFINALE != 0 ? 1000 : 800);
    label.text = colors::kBlack;
    label.caption = "ENEMY PHASE";
    label.Show();

    ComputerTurn();
    // A mission the enemy phase ended has been finished inside it: no new turn.
    if (!PlayGoesOn(serial)) return;
    hooks::Delay(400);
    label.text = colors::kYellow;
    label.caption = "END OF ENEMY PHASE";
    label.Show();
    ReleaseDelay(900);
    label.visible = false;
    label.Show();

    CheckMissionEndOfTurn();
    // GameOver is tested separately below, because a mission that CheckMissionEndOfTurn ends still
    // needs FinishMission, which a plain return would skip.
    if (serial != MissionSerial || platform::App().Terminated()) return;
    if (GameOver != 0) {
        FinishMission();
        return;
    }
    StartPlayerTurn();
    if (!PlayGoesOn(serial)) return;
    hooks::DrawMiniMap();
    UnitActive = 1;
}

void RestoreDiagonalHulls() {
    // The covered values and the marker cells came back with the corner-piece counts they had
    // when the game was saved; the pieces did not, so the counts start again from the overlay.
    for (int x = 1; x <= MaxMapSide; ++x) {
        for (int y = 1; y <= MaxMapSide; ++y) {
            if (!OnMap(x, y)) continue;
            std::uint16_t& terrain = TerrainWord(x, y);
            const std::uint16_t word = MapOverlayLayer[x][y];
            const int codes = (word / 100 != 0 ? 1 : 0) + (word % 100 != 0 ? 1 : 0);
            // Replaces only the last digit. A value of 1532 over an empty overlay word becomes
            // 1530, which keeps the piece and mark digits and agrees with the count that CheckCell
            // expects.
            terrain = static_cast<std::uint16_t>(terrain - terrain % 10 + codes);
        }
    }
    auto restore = [](std::uint16_t first, int count) {
        for (int i = 0; i < count; ++i) {
            const auto object = static_cast<std::uint16_t>(first + i);
            const ObjectRecord& o = ObjectTable[object];
            // Selects ships as CheckPiecesHaveShips counts them. The 0 lays the hull, where
            // DestroyObject passes 1 for a ship being removed.
            if (o.alive == 1 && o.X != 0 && IsTwoCellType(o.type) && IsDiagonalHeading(o.heading)) UpdateDiagonalHull(object, 0);
        }
    };
    restore(PlayerObjectBase + 1, PlayerSlotCount);
    restore(ComputerObjectBase + 1, ComputerSlotCount);
}
