// Writes the map files BAZE/ZEM/F<n>_OST.TXT into the game folder.
//   make_maps <game folder>
// Each map is built from its geography and checked against the scenarios that use it.
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <string>

#include "devtools/scenario_base.h"
#include "data/maps/map_table.h"
#include "state/objects.h"
#include "state/unit_types.h"

namespace {

// Merges the demands of every scenario on this map, because one file has to serve them all. Counts
// keep the largest demand: hold objectives of 2 and 3 ports give playerMajors 3.
maps::MapNeeds NeedsOf(int map) {
    maps::MapNeeds needs;
    for (int n = 1; n <= BuiltInScenarioCount; ++n) {
        const ScenarioRecord& r = ScenarioTable[n];
        if (r.kind == 3 || r.mapNumber != map) continue;
        needs.scenarios.push_back("#" + std::to_string(n));
        const ObjectiveRecord& o = r.objectives[0];
        if (o.type == ObjectiveTakePorts) needs.needsComputerMajor = true;
        if (o.type == ObjectiveHoldPorts) needs.playerMajors = std::max<int>(needs.playerMajors, o.threshold1);
        if (o.type == ObjectiveEscort) needs.portsAtLeast = std::max<int>(needs.portsAtLeast, o.port);
        // An x of 0 marks an empty placement; if the first is empty, the rest are not looked at.
        if (r.placements[0].x == 0) continue;
        for (const FixedPlacement& p : r.placements) {
            if (p.x == 0) continue;
            needs.seaCells.push_back({p.x, p.y});
            // A two-cell ship needs sea under its stern as well, so both cells are handed to the
            // builder.
            if (IsTwoCellType(p.type)) {
                const CellPos stern = SternCellOf(r.placementFacing, p.x, p.y);
                needs.seaCells.push_back({stern.x, stern.y});
            }
        }
    }
    return needs;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: make_maps <game folder>\n";
        return 1;
    }
    const std::filesystem::path dir = std::filesystem::path(argv[1]) / "BAZE" / "ZEM";
    std::filesystem::create_directories(dir);
    // NeedsOf() and the closing check both read this table, so it is filled before any map is
    // built.
    FillScenarioTable();
    std::map<int, bool> made;
    int failures = 0;
    for (const maps::MapSpec& spec : maps::MapTable()) {
        // Caught per map, so one bad map is reported and the others are still written.
        try {
            const std::string text = maps::BuildMapFile(spec, NeedsOf(spec.number));
            std::ofstream out(dir / ("F" + std::to_string(spec.number) + "_OST.TXT"), std::ios::binary);
            out << text;
            if (!out) throw std::runtime_error("cannot write map " + std::to_string(spec.number));
            // Set only after the write succeeded, so a scenario whose map failed is reported again
            // below.
            made[spec.number] = true;
        } catch (const std::exception& e) {
            std::cerr << "make_maps: " << e.what() << "\n";
            ++failures;
        }
    }
    for (int n = 1; n <= BuiltInScenarioCount; ++n) {
        const ScenarioRecord& r = ScenarioTable[n];
        if (r.kind != 3 && !made.count(r.mapNumber)) {
            std::cerr << "make_maps: scenario #" << n << " uses map " << r.mapNumber << ", which is not made\n";
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
