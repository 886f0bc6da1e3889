// The built-in scenario table and the developer path that writes it to the scenario file.
#pragma once
#include "state/checked_array.h"
#include "state/scenario.h"

constexpr int ScenarioTableSlots = 90;
constexpr int BuiltInScenarioCount = 72;
constexpr const char* ScenarioBaseMessage = "PRAVI SCENARIO BAZU,GFINALE=FALSE";

// Slots 1 to 72 hold the built-in scenarios once filled; the others stay zero.
extern CheckedArray<ScenarioRecord, 1, ScenarioTableSlots> ScenarioTable;

// Fills slots 1 to 72 with the built-in scenarios and their check words.
void FillScenarioTable();
// With GFINALE 0: tells the developer, fills the table and writes BAZE/SCEN/SCENARIO.FLS below
// GameDir, one 168-byte record per filled slot. With GFINALE not 0 it does nothing.
// A file that cannot be written throws RecordIoError.
void WriteScenarioBase();
// Start-up entry: runs WriteScenarioBase.
void ScenarioBaseInit();
