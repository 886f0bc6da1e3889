/*
 * Captures, restores and compares the running state through one list of references, so all three
 * cover exactly the same values.
 */
#include "screens/game_snapshot.h"

#include <tuple>

#include "state/game_state.h"
#include "state/map_file.h"
#include "state/map_layers.h"
#include "state/objects.h"
#include "state/scenario.h"

namespace {

// Every value a load writes, as references to the running state.
auto Live() {
    // A value a load changes but which is absent here would survive Restore and go unnoticed by
    // Unchanged.
    return std::tie(GameType, GameTime, ScenarioNumber, DifficultyLevel, ScenarioIndex, PlayerMoney,
                    ComputerMoney, MapNumber, PlayerNation, ComputerNation, PlayerSlotCount,
                    ComputerSlotCount, GroupCount, MissionRecord, MissionObjectives, MapWidth, MapHeight,
                    ViewX, ViewY, MapObjectLayer, MapOverlayLayer, PortList, ZoneTable, ZoneCount, LabelCellCount,
                    ComputerSpending, MissionScore, LossList, CampaignState, LastSeenMarkers, ObjectTable,
                    AirDeployPending);
}

}  // namespace

// make_tuple turns the references into values, so this holds copies.
struct GameSnapshot::Data {
    decltype(std::apply([](auto&... v) { return std::make_tuple(v...); }, Live())) values;
};

GameSnapshot::GameSnapshot()
    : data_(new Data{std::apply([](auto&... v) { return std::make_tuple(v...); }, Live())}) {}

// Defaulted here because unique_ptr needs the complete Data to delete it.
GameSnapshot::~GameSnapshot() = default;

// Assigning to a tuple of references writes through to the globals.
void GameSnapshot::Restore() const { Live() = data_->values; }

bool GameSnapshot::Unchanged() const { return Live() == data_->values; }
