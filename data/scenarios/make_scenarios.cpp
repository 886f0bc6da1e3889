// Writes BAZE/SCEN/SCENARIO.FLS into the game folder through the developer path.
//   make_scenarios <game folder>
#include <exception>
#include <iostream>

#include "devtools/scenario_base.h"
#include "state/game_state.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: make_scenarios <game folder>\n";
        return 1;
    }
    GameDir = argv[1];
    GFINALE = 0;
    try {
        WriteScenarioBase();
    } catch (const std::exception& e) {
        std::cerr << "make_scenarios: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
