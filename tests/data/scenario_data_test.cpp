// Every death match and mission of the built game folder, loaded the way the game loads it,
// at every difficulty level: its record, its map, its force lists and the set-up that places
// them. A failure names the scenario and the rule it breaks.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/opponent/groups.h"
#include "engine/opponent/zones.h"
#include "platform/clock.h"
#include "screens/mission_setup.h"
#include "screens/setup_notes.h"
#include "state/game_state.h"
#include "state/map_file.h"
#include "state/map_layers.h"
#include "state/names.h"
#include "state/objects.h"
#include "state/scenario.h"
#include "state/text_reader.h"
#include "state/unit_types.h"
#include "data/common/coast_pieces.h"

namespace fs = std::filesystem;

namespace {

constexpr int kLevels = 3;
// Side in cells of a deployment box. Its 6 x 6 = 36 cells are also the limit that the force list
// test sets for the ships of one side.
constexpr int kBox = 6;

// The accepted sizes have gaps: 36 and 42 pass but 37 to 41 do not, and 66 stands alone between 60
// and 72. Width and height are tested separately, so a map need not be square.
bool SideSupported(int n) {
    return (n >= 18 && n <= 36) || (n >= 42 && n <= 48) || (n >= 54 && n <= 60) || n == 66 || (n >= 72 && n <= 96);
}

// Cuts the scenario file into fixed-size records in file order. A rest shorter than one record is
// dropped, and a file that cannot be opened gives an empty list, which the count check in SetUp
// reports.
std::vector<ScenarioRecord> Records() {
    std::ifstream in(fs::path(BROADSIDE_GAME_DIR) / "BAZE" / "SCEN" / "SCENARIO.FLS", std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    std::vector<ScenarioRecord> records;
    for (std::size_t at = 0; at + ScenarioRecordSize <= bytes.size(); at += ScenarioRecordSize)
        records.push_back(DecodeScenarioRecord(std::span(bytes).subspan(at, ScenarioRecordSize)));
    return records;
}

// The rules are checked without stopping at the first breach: Fail collects a line for each broken
// rule and Report turns them into one test failure, so a single run shows the faults of many
// scenarios.
class ScenarioDataTest : public ::testing::Test {
protected:
    // The state filled here is global, not part of the fixture. A wrong record count is a fatal
    // failure, so the test body does not run on a short list and may index records_ directly.
    void SetUp() override {
        GameDir = BROADSIDE_GAME_DIR;
        GFINALE = 1;
        InitUnitTypes();
        records_ = Records();
        ASSERT_EQ(records_.size(), 72u) << "the scenario file of the game folder";
    }
    void TearDown() override { ClearGameState(); }

    // Reads record n at a level and its map, as the scenario choice and the set-up do.
    void Load(const ScenarioRecord& r, int level) {
        // Global state from the previous scenario is cleared first, and the map layers are cleared
        // again just before the new map is read into them. A failed map assertion returns from
        // Load only: it marks the test as failed, but the caller's loop goes on.
        ClearGameState();
        GameType = r.kind;
        DifficultyLevel = static_cast<std::uint8_t>(level);
        LoadScenarioRecord(r.number);
        PlayerNation = r.playerNation;
        ComputerNation = r.computerNation;
        MapNumber = r.mapNumber;
        ClearMapLayers();
        ASSERT_TRUE(LoadMapFile(r.mapNumber)) << "map " << r.mapNumber;
    }

    // Level 0 means that the rule does not depend on the difficulty, and the level is then left
    // out of the message.
    void Fail(const ScenarioRecord& r, int level, const std::string& rule) {
        std::ostringstream s;
        s << "#" << r.number << " code " << int(r.code) << " \"" << r.title.Str() << "\" map " << r.mapNumber;
        if (level) s << " level " << level;
        s << ": " << rule;
        failures_.push_back(s.str());
    }
    // Has to be the last call of a test that uses Fail. Without it the collected lines would be
    // dropped and the test would pass.
    void Report() {
        std::string all;
        for (const auto& f : failures_) all += f + "\n";
        EXPECT_TRUE(failures_.empty()) << failures_.size() << " broken rules:\n" << all;
    }

    // Leaves out records of kind 3. The result is a list of copies, and a range-for over the call
    // keeps that list alive for the whole loop, so references to its elements stay valid there.
    std::vector<ScenarioRecord> Playable() const {
        std::vector<ScenarioRecord> v;
        for (const auto& r : records_)
            if (r.kind != 3) v.push_back(r);
        return v;
    }

    // In file order, so the record with number n is looked up at index n - 1.
    std::vector<ScenarioRecord> records_;
    std::vector<std::string> failures_;
};

// Nonzero land counts as land. The callers test OnMap before they ask, because this function does
// no range check of its own.
bool Land(int x, int y) { return DecodeCell(x, y).land != 0; }

// The first four entries of ZoneTable are the deployment zones, found by nation and not by
// position. If a nation appears twice the later entry wins; if it is absent the result is null.
// The pointer leads into the global table, so the next Load changes what it points at.
const ZoneRecord* DeployZone(int nation) {
    const ZoneRecord* found = nullptr;
    for (int z = 1; z <= 4; ++z)
        if (ZoneTable[z].nation == nation) found = &ZoneTable[z];
    return found;
}

// Tests the boxes of all four nations, not just the two that fight. The upper bounds are
// exclusive: with x0 = 10 the box covers columns 10 to 15.
bool InDeployBox(int x, int y) {
    for (int z = 1; z <= 4; ++z) {
        const ZoneRecord& d = ZoneTable[z];
        if (x >= d.x0 && x < d.x0 + kBox && y >= d.y0 && y < d.y0 + kBox) return true;
    }
    return false;
}

// Searches the 7 x 7 square centred on the cell, the cell itself included. Parts of the square
// beyond the map edge are skipped, so a port at the border is judged by the cells that exist.
bool LandWithin3(int x, int y) {
    for (int dy = -3; dy <= 3; ++dy)
        for (int dx = -3; dx <= 3; ++dx)
            if (OnMap(x + dx, y + dy) && Land(x + dx, y + dy)) return true;
    return false;
}

// Sea cells reachable from (x, y), eight neighbours.
std::set<std::pair<int, int>> SeaReach(int x, int y) {
    // The start cell enters the set without a land test, so the caller has to pass a sea cell for
    // a meaningful answer.
    std::set<std::pair<int, int>> seen{{x, y}};
    std::vector<std::pair<int, int>> todo{{x, y}};
    while (!todo.empty()) {
        auto [cx, cy] = todo.back();
        todo.pop_back();
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const int nx = cx + dx, ny = cy + dy;
                // The insert both marks the cell and tells whether it was new, so a cell is queued
                // once at most and the loop ends. Since diagonal steps count, the fill also passes
                // between two land cells that touch only at a corner.
                if (OnMap(nx, ny) && !Land(nx, ny) && seen.insert({nx, ny}).second) todo.push_back({nx, ny});
            }
    }
    return seen;
}

// Lists the cells that the fixed placements take up. An x of 0 in the first placement means the
// scenario has none, and later entries are then not looked at; after that an x of 0 only skips its
// own entry.
std::vector<std::pair<int, int>> FixedCells(const ScenarioRecord& r) {
    std::vector<std::pair<int, int>> cells;
    if (r.placements[0].x == 0) return cells;
    for (const FixedPlacement& p : r.placements) {
        if (p.x == 0) continue;
        cells.push_back({p.x, p.y});
        // A two-cell ship also takes the cell of its stern. The facing is one value for the whole
        // record, so it applies to each placed ship alike.
        if (IsTwoCellType(p.type)) {
            const CellPos stern = SternCellOf(r.placementFacing, p.x, p.y);
            cells.push_back({stern.x, stern.y});
        }
    }
    return cells;
}

// Counts the ports that need a garrison group: owner 2 is the computer, kind 1 a major port, and
// the port's zone must be set and have a nonzero x0. The force list test compares the result with
// the groups that are free to guard.
int ComputerMajorPortsInZones() {
    int n = 0;
    for (int p = 1; p <= PortCount(); ++p) {
        const PortRecord& port = PortList[p];
        if (port.owner == 2 && port.kind == 1 && port.zone != 0 && ZoneTable[port.zone].x0 != 0) ++n;
    }
    return n;
}

// Owner 1 is the player and owner 2 the computer.
bool SideOwnsPort(int owner) {
    for (int p = 1; p <= PortCount(); ++p)
        if (PortList[p].owner == owner) return true;
    return false;
}

TEST_F(ScenarioDataTest, MapsOfferWhatTheirScenariosNeed) {
    for (const ScenarioRecord& r : Playable())
        for (int level = 1; level <= kLevels; ++level) {
            Load(r, level);
            const ObjectiveRecord& o = MissionObjectives[1];
            auto fail = [&](const std::string& rule) { Fail(r, level, rule); };
            if (!SideSupported(MapWidth) || !SideSupported(MapHeight))
                fail("map side " + std::to_string(MapWidth) + "x" + std::to_string(MapHeight) + " has no preview or mini-map layout");
            // Each of the four nations needs a box on each map, even when it takes no part in the
            // scenario.
            for (int nation = 1; nation <= 4; ++nation) {
                const ZoneRecord* d = DeployZone(nation);
                if (!d) {
                    fail("no deployment zone for nation " + std::to_string(nation));
                    continue;
                }
                // For the first four zones the size field holds an edge code, of which 0 and 4 are
                // accepted. From zone 5 on the same field is the side length in cells.
                if (d->size != 0 && d->size != 4) fail("deployment edge " + std::to_string(d->size) + " of nation " + std::to_string(nation));
                // Two opposite corners on the map put the whole box on it. The cell loop runs only
                // if this holds, which keeps the direct index into MapObjectLayer in range.
                bool open = OnMap(d->x0, d->y0) && OnMap(d->x0 + kBox - 1, d->y0 + kBox - 1);
                for (int y = d->y0; open && y < d->y0 + kBox; ++y)
                    for (int x = d->x0; x < d->x0 + kBox; ++x)
                        if (Land(x, y) || DecodeCell(x, y).portKind != 0 || MapObjectLayer[x][y] >= 60000) open = false;
                if (!open) fail("deployment box of nation " + std::to_string(nation) + " is not open sea inside the map");
            }
            // ZoneCount leaves out the four deployment zones, so the computer's zones run from 5
            // to ZoneCount + 4: a count of 3 means zones 5, 6 and 7.
            if (ZoneCount < 1) fail("no computer sea zone");
            bool patrolZone = false;
            for (int z = 5; z <= ZoneCount + 4; ++z) {
                const ZoneRecord& zone = ZoneTable[z];
                const int s = zone.size;
                const std::string name = "zone " + std::to_string(z);
                // A zone is divided into sectors of 6 cells, so a smaller one has none, and the
                // remaining zone checks would tell nothing about it.
                if (s < 6) {
                    fail(name + " has size " + std::to_string(s));
                    continue;
                }
                if (!OnMap(zone.x0, zone.y0) || !OnMap(zone.x0 + s - 1, zone.y0 + s - 1)) fail(name + " leaves the map");
                // A link of 0 means no link, so only the upper bound can be broken here.
                for (int l = 1; l <= 5; ++l)
                    if (zone.links[l] > ZoneCount + 4) fail(name + " links to zone " + std::to_string(zone.links[l]));
                // Each band of six cells has patrol rails at offsets 0, 3 and 5, both as rows and
                // as columns over the full side of the zone. A zone of size 12 is therefore tested
                // at offsets 0, 3, 5, 6, 9 and 11. One sea cell on the map is enough for a rail to
                // pass.
                for (int i = 0; i < s / 6; ++i)
                    for (int off : {0, 3, 5}) {
                        bool row = false, col = false;
                        for (int j = 0; j < s; ++j) {
                            row = row || (OnMap(zone.x0 + j, zone.y0 + 6 * i + off) && !Land(zone.x0 + j, zone.y0 + 6 * i + off));
                            col = col || (OnMap(zone.x0 + 6 * i + off, zone.y0 + j) && !Land(zone.x0 + 6 * i + off, zone.y0 + j));
                        }
                        if (!row || !col) fail(name + ": a patrol rail without sea");
                    }
                // Size 6 exactly marks a port zone. Zone and port must point at each other, and
                // the port number is checked for range before it is used as an index. The checks
                // after this block are for larger zones only.
                if (s == 6) {
                    if (zone.port < 1 || zone.port > PortCount()) fail(name + " is a port zone without a port");
                    else if (PortList[zone.port].zone != z) fail(name + ": its port points at another zone");
                    continue;
                }
                patrolZone = true;
                // The division rounds down, so this is a limit on sectors along one side: size 77
                // still gives 12, size 78 gives 13 and fails.
                if (s / 6 > 12) fail(name + " has more sectors than a zone holds");
                // Looks at the 9 x 9 square around the centre. A cell counts only if it and the
                // cell above it are both sea on the map. Of 81 cells 41 must count, which is just
                // over half.
                const int cx = zone.x0 + s / 2, cy = zone.y0 + s / 2;
                int sea = 0;
                for (int y = cy - 4; y <= cy + 4; ++y)
                    for (int x = cx - 4; x <= cx + 4; ++x) sea += OnMap(x, y) && OnMap(x, y - 1) && !Land(x, y) && !Land(x, y - 1);
                if (sea < 41) fail(name + ": its centre is mostly land");
            }
            // A map with a single computer zone may do with a port zone alone.
            if (ZoneCount != 1 && !patrolZone) fail("no sea zone larger than a port zone");
            // A zone number is tested for range before the table is read, so links of 0 or beyond
            // the last zone simply answer no.
            auto isPatrolZone = [](int z) { return z >= 5 && z <= ZoneCount + 4 && ZoneTable[z].size > 6; };
            // Groups left on a deployment edge leave it for the sea zones beside it.
            for (int z = 1; z <= 4; ++z) {
                int links = 0;
                for (int l = 1; l <= 5; ++l) {
                    const int m = ZoneTable[z].links[l];
                    if (m == 0) continue;
                    ++links;
                    if (!isPatrolZone(m)) fail("deployment zone " + std::to_string(z) + " links to zone " + std::to_string(m) + ", not a sea zone");
                }
                if (links == 0) fail("deployment zone " + std::to_string(z) + " leads to no sea zone");
            }
            // Every major port has a zone of its own that groups in a sea zone beside it can reach.
            for (int p = 1; p <= PortCount(); ++p) {
                if (PortList[p].kind != 1) continue;
                const int z = PortList[p].zone;
                const std::string name = "major port " + std::to_string(p);
                // Follows the port to its zone and back again. The range tests come first because
                // z is an index into ZoneTable, and a port that fails here is not searched for
                // below, where its zone number would mean nothing.
                if (z < 5 || z > ZoneCount + 4 || ZoneTable[z].size != 6 || ZoneTable[z].port != p) {
                    fail(name + " has no port zone");
                    continue;
                }
                bool reached = false;
                // The link is looked for in one direction, from the sea zone to the port zone. A
                // larger zone that has a port of its own does not count as the way in.
                for (int m = 5; m <= ZoneCount + 4; ++m)
                    for (int l = 1; l <= 5; ++l)
                        reached = reached || (isPatrolZone(m) && ZoneTable[m].port == 0 && ZoneTable[m].links[l] == z);
                if (!reached) fail(name + ": no sea zone links to its zone " + std::to_string(z));
            }
            if (PortCount() > 25) fail("more than 25 ports");
            for (int p = 1; p <= PortCount(); ++p)
                if (!LandWithin3(PortList[p].x, PortList[p].y)) fail("port " + std::to_string(p) + " has no land within 3 cells");
            // Labels are needed for the first ten ports at most, with two label cells for each: 6
            // ports need 12 cells, 12 ports need 20.
            const int labelled = std::min(10, PortCount());
            if (LabelCellCount < 2 * labelled) fail("place labels for " + std::to_string(LabelCellCount / 2) + " of " + std::to_string(labelled) + " ports");

            int playerMajors = 0, computerMajors = 0;
            for (int p = 1; p <= PortCount(); ++p) {
                playerMajors += PortList[p].owner == 1 && PortList[p].kind == 1;
                computerMajors += PortList[p].owner == 2 && PortList[p].kind == 1;
                // This is the same zone condition that ComputerMajorPortsInZones applies. Where it
                // holds for each computer major port, that function's count equals computerMajors,
                // so no port escapes the garrison check of the force lists.
                if (PortList[p].owner == 2 && PortList[p].kind == 1 && (o.type == 1 || o.type == 2) &&
                    (PortList[p].zone == 0 || ZoneTable[PortList[p].zone].x0 == 0))
                    fail("computer major port " + std::to_string(p) + " lies in no zone");
            }
            if (o.type == ObjectiveTakePorts && computerMajors == 0) fail("no computer major port to take");
            if (o.type == ObjectiveHoldPorts && playerMajors < o.threshold1)
                fail(std::to_string(playerMajors) + " player major ports for a major victory of " + std::to_string(o.threshold1));
            const ZoneRecord* own = DeployZone(r.playerNation);
            const ZoneRecord* enemy = DeployZone(r.computerNation);
            // A nation without a zone was reported above, so here it only skips the search. The
            // top-left cells stand for the whole boxes, as these have to be open sea. A port
            // counts as reached only if its own cell is not land.
            if (own && enemy) {
                const auto reach = SeaReach(own->x0, own->y0);
                if (!reach.count({enemy->x0, enemy->y0})) fail("the computer's deployment area cannot be reached by sea");
                for (int p = 1; p <= PortCount(); ++p)
                    if (PortList[p].owner == 2 && PortList[p].kind == 1 && !reach.count({PortList[p].x, PortList[p].y}))
                        fail("computer major port " + std::to_string(p) + " cannot be reached by sea");
            }
            if (o.type == ObjectiveEscort) {
                // The goal port is checked for range before it indexes PortList. Without a zone
                // for the player there is no start cell, and the sea route is then not tested.
                if (o.port < 1 || o.port > PortCount()) fail("escort goal port " + std::to_string(o.port) + " missing");
                else if (own && !SeaReach(own->x0, own->y0).count({PortList[o.port].x, PortList[o.port].y}))
                    fail("escort goal port " + std::to_string(o.port) + " cannot be reached by sea");
            }
            // The order of the tests matters: Land may be asked only for a cell on the map. A
            // two-cell ship contributes two cells, so its stern is held to the same rules as its
            // bow.
            for (auto [x, y] : FixedCells(r)) {
                const std::string at = "fixed placement cell (" + std::to_string(x) + ", " + std::to_string(y) + ")";
                if (!OnMap(x, y)) fail(at + " is off the map");
                else if (Land(x, y)) fail(at + " is land");
                else if (InDeployBox(x, y)) fail(at + " lies in a deployment box");
            }
        }
    Report();
}

// A force list with the totals that the rules ask for. Aircraft count as units but take no
// deployment cells, so slots can be smaller than units.
struct Side {
    ForceList list{};
    std::map<int, int> count;  // by type
    int units = 0, slots = 0;  // units; deployment cells (two-cell ships count 2)
    bool aircraft = false;
};

// Opens the file anew for each call, so the search for the key does not depend on earlier reads.
// If the key is missing, found is false and the side returned is empty, which lets the later
// checks run on zero counts.
Side ReadSide(long long key, bool& found) {
    TextReader reader = TextReader::FromFile(GamePath("BAZE/TAKT.TXT"));
    const auto list = ReadForceList(reader, key);
    Side s;
    found = list.has_value();
    if (!list) return s;
    s.list = *list;
    for (const ForceEntry& e : s.list) {
        // An entry without a type A is skipped as a whole, even if its type B has a count; for the
        // computer the test reports that case separately.
        if (e.typeA == 0) continue;
        // Both halves of the entry go through the same sums. Two two-cell ships as type A and one
        // single-cell ship as type B give 3 units and 5 slots. An unused half still leaves a zero
        // count in the map, so readers of count must test for more than zero.
        for (auto [t, c] : {std::pair<int, int>{e.typeA, e.countA}, std::pair<int, int>{e.typeB, e.countB}}) {
            s.count[t] += c;
            s.units += c;
            if (IsAircraftType(t)) s.aircraft = s.aircraft || c > 0;
            else s.slots += c * (IsTwoCellType(t) ? 2 : 1);
        }
    }
    return s;
}

TEST_F(ScenarioDataTest, ForceListsSatisfyTheirScenarios) {
    for (const ScenarioRecord& r : Playable())
        for (int level = 1; level <= kLevels; ++level) {
            Load(r, level);
            const ObjectiveRecord& o = MissionObjectives[1];
            auto fail = [&](const std::string& rule) { Fail(r, level, rule); };
            bool havePlayer = false, haveComputer = false;
            const Side player = ReadSide(r.code, havePlayer);
            // The computer's list is stored under the key that follows the player's.
            const Side computer = ReadSide(r.code + 1, haveComputer);
            if (!havePlayer) fail("no player force list");
            if (!haveComputer) fail("no computer force list");
            for (const Side* s : {&player, &computer}) {
                const std::string who = s == &player ? "player" : "computer";
                for (auto [t, c] : s->count)
                    if (c > 0 && (UnitType(t).name.Empty() || IsPortArtilleryType(t)))
                        fail(who + " list holds type " + std::to_string(t));
                if (s->slots > 36) fail(who + " ships need " + std::to_string(s->slots) + " deployment cells of 36");
            }
            int guns = 0;
            // Each computer port takes whole hundreds of the percentage plus one, and none at all
            // for 0. With 250 percent that is 3 guns per port, so 4 ports add 12. They share the
            // limit of 100 with the computer's units.
            for (int p = 1; p <= PortCount(); ++p)
                if (PortList[p].owner == 2 && r.artilleryPercent > 0) guns += r.artilleryPercent / 100 + 1;
            if (player.units > 89) fail("player list of " + std::to_string(player.units) + " units");
            if (computer.units + guns > 100) fail("computer units and port guns above 100");

            // Computer groups: contiguous, at most four units, and three ships at most (no
            // sector takes more, so a group of four ships would only ever hold).
            bool gap = false;
            int eligible = 0;
            std::set<int> selected;
            for (int g = 0; g < 20; ++g) {
                // Once an empty entry is met, any later filled one breaks the rule that groups are
                // contiguous. The first empty entry itself is fine, as it ends the list.
                const ForceEntry& e = computer.list[g];
                if (e.typeA == 0) {
                    gap = true;
                    if (e.countB != 0) fail("computer group " + std::to_string(g + 1) + " has only a type B");
                    continue;
                }
                if (gap) fail("computer group " + std::to_string(g + 1) + " follows an empty group");
                // The limit follows from type A alone: 4 units if it is an aircraft, otherwise 3.
                // A count without a type B does not add to the group.
                const int ships = e.countA + (e.typeB ? e.countB : 0);
                if (ships > (IsAircraftType(e.typeA) ? 4 : 3))
                    fail("computer group " + std::to_string(g + 1) + " of " + std::to_string(ships) + " units");
                // A group taken by either selector has its own task and cannot serve as a
                // garrison. The set below records which selectors found a group, and one group may
                // satisfy both.
                const bool sel = !IsAircraftType(e.typeA) && (SelectorTakesType(r.groupSelector1, e.typeA) ||
                                                              SelectorTakesType(r.groupSelector2, e.typeA));
                if (!IsAircraftType(e.typeA) && SelectorTakesType(r.groupSelector1, e.typeA)) selected.insert(1);
                if (!IsAircraftType(e.typeA) && SelectorTakesType(r.groupSelector2, e.typeA)) selected.insert(2);
                const bool carriesTransport = IsTransporterType(e.typeA) || (e.countB && IsTransporterType(e.typeB));
                // A garrison group is what remains: at most three ships, not taken by a selector,
                // led by neither a submarine nor an aircraft, and without a transporter in either
                // half.
                if (!sel && !IsSubmarineType(e.typeA) && !IsAircraftType(e.typeA) && !carriesTransport && ships <= 3) ++eligible;
            }
            if (r.groupSelector1 != 0 && !selected.count(1)) fail("no computer group for selector " + std::to_string(r.groupSelector1));
            if (r.groupSelector2 != 0 && !selected.count(2)) fail("no computer group for selector " + std::to_string(r.groupSelector2));
            // Needed only for objective types 1 and 2, where each computer major port in a zone
            // must have a free group of its own.
            if ((o.type == 1 || o.type == 2) && eligible < ComputerMajorPortsInZones())
                fail(std::to_string(eligible) + " garrison groups for " + std::to_string(ComputerMajorPortsInZones()) + " computer major ports");

            // Uses find because the side is const and operator[] would insert an entry. A type
            // that is not in the list counts as 0.
            auto has = [](const Side& s, int t) { auto i = s.count.find(t); return i == s.count.end() ? 0 : i->second; };
            if (o.type == ObjectiveDestroyType && has(computer, o.unitType) < o.unitCount)
                fail("computer has " + std::to_string(has(computer, o.unitType)) + " of " + std::to_string(o.unitCount) + " targets of type " + std::to_string(o.unitType));
            if (o.type == ObjectiveEscort && has(player, o.unitType) < o.threshold1)
                fail("player has " + std::to_string(has(player, o.unitType)) + " escorted units of type " + std::to_string(o.unitType) + " for " + std::to_string(o.threshold1));
            // The special type itself decides whose list must hold the unit. A value of 0 means
            // that the scenario has no such unit.
            for (int special : {r.specialTypeA, r.specialTypeB}) {
                if (special == 0) continue;
                const Side& s = SpecialUnitIsComputer(special) ? computer : player;
                if (has(s, SpecialUnitType(special)) == 0) fail("no unit of special type " + std::to_string(special));
            }
            // Fixed placements draw on the player's list, so they are counted by type: two
            // placements of one type need at least two such units. The test of the first entry is
            // the same as in FixedCells.
            std::map<int, int> placed;
            if (r.placements[0].x != 0)
                for (const FixedPlacement& p : r.placements)
                    if (p.x != 0) ++placed[p.type];
            for (auto [t, n] : placed)
                if (has(player, t) < n) fail("player has too few units of type " + std::to_string(t) + " for its fixed placements");
            if (player.aircraft && !SideOwnsPort(1)) fail("player aircraft without a player port");
            if (computer.aircraft && !SideOwnsPort(2)) fail("computer aircraft without a computer port");
            for (auto [t, c] : player.count) {
                if (c == 0) continue;
                // Rule 2 bars submarines, rule 3 aircraft, and rule 4 aircraft as well as types 70
                // to 79. Other values set no limit here, and the computer's list is not bound by
                // it.
                const int rule = r.purchaseRestriction;
                if ((rule == 2 && IsSubmarineType(t)) || (rule == 3 && IsAircraftType(t)) ||
                    (rule == 4 && (IsAircraftType(t) || (t >= 70 && t <= 79))))
                    fail("player list holds type " + std::to_string(t) + " against purchase restriction " + std::to_string(rule));
            }
        }
    Report();
}

TEST_F(ScenarioDataTest, SetUpPlacesEveryUnitOnALegalCell) {
    for (const ScenarioRecord& r : Playable())
        for (int level = 1; level <= kLevels; ++level)
            {
                // The clock depends only on the record number and the level, so a failure can be
                // repeated under the same clock. Record 5 at level 2 starts at 1000 + 7919 * 10 =
                // 80190.
                platform::ScriptedClock clock(1000 + 7919ull * r.number * level, 7);
                // Declared after the clock so that it is destroyed first and the clock outlives
                // its use.
                platform::ScopedClock scoped(clock);
                ClearGameState();
                GameType = r.kind;
                DifficultyLevel = static_cast<std::uint8_t>(level);
                auto fail = [&](const std::string& rule) { Fail(r, level, rule); };
                // This test does not use Load: SetUpScenario has to bring in the record, the map
                // and the units by itself. If it fails there is nothing to inspect, so the next
                // level follows.
                if (!SetUpScenario(r.code)) {
                    fail("set-up failed");
                    continue;
                }
                // A set-up that succeeds may still leave notes, and each of them counts as a
                // broken rule.
                for (const std::string& note : SetupNotes()) fail("set-up: " + note);
                // An exception is recorded as one more broken rule, so it does not end the run and
                // the units are still checked.
                try {
                    InitZones();
                } catch (const std::exception& e) {
                    fail(std::string("zones: ") + e.what());
                }
                for (int side = 0; side < 2; ++side) {
                    // Each side has its own range of object numbers that starts just above its
                    // base. The side index plus one is the owner number in the port list.
                    const int base = side == 0 ? PlayerObjectBase : ComputerObjectBase;
                    const int count = side == 0 ? PlayerSlotCount : ComputerSlotCount;
                    for (int i = 1; i <= count; ++i) {
                        const auto number = static_cast<std::uint16_t>(base + i);
                        const ObjectRecord& u = ObjectTable[number];
                        if (!u.alive) continue;
                        const std::string who = (side ? "computer unit " : "player unit ") + std::to_string(number) + " (type " + std::to_string(u.type) + ")";
                        if (!OnMap(u.X, u.Y)) {
                            fail(who + " is not on the map");
                            continue;
                        }
                        // The layer cell of a placed unit holds the unit's number in place of the
                        // terrain. The terrain beneath is kept in covered, which is why the land
                        // test decodes that value and not the cell.
                        if (MapObjectLayer[u.X][u.Y] != number) fail(who + ": its cell holds another value");
                        const bool land = DecodeCellValue(u.covered).land != 0;
                        if (IsAircraftType(u.type)) {
                            bool port = false;
                            // The port must belong to the same side and lie at most 3 cells away
                            // on each axis, so a port 3 across and 3 down still counts.
                            for (int p = 1; p <= PortCount(); ++p)
                                port = port || (PortList[p].owner == side + 1 && std::abs(PortList[p].x - u.X) <= 3 && std::abs(PortList[p].y - u.Y) <= 3);
                            if (!land || !port) fail(who + " is not on land beside a port of its side");
                        } else if (IsPortArtilleryType(u.type)) {
                            if (!land) fail(who + " is not on land");
                        } else if (land) {
                            fail(who + " stands on land at (" + std::to_string(u.X) + ", " + std::to_string(u.Y) + ")");
                        }
                        if (IsTwoCellType(u.type)) {
                            // The stern has an object record of its own, 100 above the bow's, with
                            // its own position and covered value. The position is compared with
                            // the one derived from the heading, and the map test stands before the
                            // layer is indexed.
                            const ObjectRecord& stern = ObjectTable[number + 100];
                            const CellPos at = SternCellOf(u.heading, u.X, u.Y);
                            if (stern.X != at.x || stern.Y != at.y || !OnMap(stern.X, stern.Y) ||
                                MapObjectLayer[stern.X][stern.Y] != number + 100 || DecodeCellValue(stern.covered).land)
                                fail(who + ": its stern is not on the sea cell behind it");
                        }
                    }
                }
                for (int g = 1; g <= GroupCount; ++g) {
                    const GroupRecord& group = GroupTable[g];
                    if (group.shipCount > 4) fail("group " + std::to_string(g) + " holds more than four ships");
                    // Only groups in a computer zone are sent on patrol. Others, such as those in
                    // a deployment zone, have no sector to find here.
                    if (group.zone < 5 || group.zone > ZoneCount + 4) continue;
                    // A group in a zone needs a sector that takes it, or its ships only hold.
                    const ZoneRecord& zone = ZoneTable[group.zone];
                    bool fits = false;
                    // One sector that can take the whole group is enough, as a group is not split:
                    // three ships need a capacity of 3 or more.
                    for (int k = 1; k <= zone.sectorCount; ++k) fits = fits || zone.sectors[k].capacity >= group.shipCount;
                    if (!fits) fail("group " + std::to_string(g) + " finds no sector of zone " + std::to_string(group.zone) + " to patrol");
                    if (!fits) continue;
                    // The computer's first turn sends the group there: every ship gets a rail.
                    AssignSector(static_cast<std::uint8_t>(g));
                    for (int i = 1; i <= group.shipCount; ++i) {
                        const std::uint8_t rail = ObjectTable[group.ships[i]].rail;
                        if (rail < 1 || rail > 3)
                            fail("group " + std::to_string(g) + " ship " + std::to_string(i) + " has rail " + std::to_string(rail));
                    }
                }
            }
    Report();
}

TEST_F(ScenarioDataTest, NameFilesGiveTwentyNamesPerList) {
    platform::ScriptedClock clock(5000, 3);
    platform::ScopedClock scoped(clock);
    const int blocks[] = {2, 3, 6, 10, 13, 16, 20, 23, 26, 30, 40, 43, 46, 50, 53, 56, 63, 66, 70, 73, 76, 80, 83, 86, 93};
    for (int nation = 1; nation <= 4; ++nation)
        for (int type : blocks) {
            // Each nation and type starts from an empty object table, so names given for the
            // previous type cannot affect the count of twenty.
            ClearGameState();
            GameType = 1;
            PlayerNation = static_cast<std::uint8_t>(nation);
            std::set<std::string> names;
            // The objects stay in the table, alive and named, while the next one is created. The
            // first twenty names must differ from each other and must not start with "M-"; the
            // twenty-first must, which shows that the list holds no more than twenty.
            for (int i = 1; i <= 21; ++i) {
                const auto object = static_cast<std::uint16_t>(PlayerObjectBase + i);
                // Type and the alive mark are set before the call because the generator is given
                // only the object number.
                ObjectTable[object].type = static_cast<std::uint8_t>(type);
                ObjectTable[object].alive = 1;
                GenerateUnitName(object);
                const std::string name(TrimBlanks(ObjectTable[object].name.View()));
                if (i <= 20) {
                    EXPECT_NE(name.rfind("M-", 0), 0u) << "nation " << nation << " type " << type << " name " << i;
                    EXPECT_TRUE(names.insert(name).second) << "nation " << nation << " type " << type << ": " << name;
                } else {
                    EXPECT_EQ(name.rfind("M-", 0), 0u) << "nation " << nation << " type " << type << " has more than 20 names";
                }
            }
        }
}

TEST_F(ScenarioDataTest, TextFilesOfTheGameFolder) {
    const fs::path game = BROADSIDE_GAME_DIR;
    for (int n = 1; n <= 3; ++n) {
        std::ifstream in(game / "BAZE" / ("SK" + std::to_string(n) + ".OBJ"), std::ios::binary);
        const std::vector<char> bytes{std::istreambuf_iterator<char>(in), {}};
        // A file that cannot be opened reads as 0 bytes, so this also catches a missing one.
        EXPECT_EQ(bytes.size(), 780u) << "SK" << n;
    }
    for (int nation = 1; nation <= 4; ++nation) {
        std::ifstream in(game / "BAZE" / "RANK" / (std::to_string(nation) + "RANK.TXT"));
        std::set<int> ranks;
        std::string line;
        while (std::getline(in, line)) {
            const std::size_t digits = line.find_first_not_of("0123456789");
            // Only lines that start with digits and go on after them are ranks; empty lines,
            // headings and bare numbers are passed over.
            if (digits == 0 || digits == std::string::npos) continue;
            // The name starts six characters after the digits and takes up to 23: for a two-digit
            // rank that is index 8. The minimum keeps the start inside a short line, where substr
            // would otherwise throw; the name then comes out empty and is reported.
            const std::string name(TrimBlanks(line.substr(std::min(line.size(), digits + 6), 23)));
            EXPECT_FALSE(name.empty()) << "rank " << line;
            ranks.insert(std::stoi(line.substr(0, digits)));
        }
        // Together the three checks prove an unbroken list: 28 different whole numbers with 1 as
        // the lowest and 28 as the highest leave no gap.
        EXPECT_EQ(ranks.size(), 28u) << "nation " << nation;
        EXPECT_EQ(*ranks.begin(), 1);
        EXPECT_EQ(*ranks.rbegin(), 28);
    }
    // A missing file fails here too, because file_size throws.
    for (const char* briefing : {"USA.TXT", "ger.TXT", "GB.TXT", "JAP.TXT"})
        EXPECT_GT(fs::file_size(game / "BAZE" / "TXT" / briefing), 100u) << briefing;
    EXPECT_GT(fs::file_size(game / "help" / "help.htm"), 1000u);

    TextReader level = TextReader::FromFile(game / "BAZE" / "LEVEL.TXT");
    std::set<long long> panelsWithUnits;
    while (true) {
        try {
            // The four reads are separate declarators, so they run from left to right and follow
            // the order in the line. The end of the file shows up as an exception from one of
            // them, which is what ends the loop.
            const long long n = level.ReadInt(), a = level.ReadInt(), b = level.ReadInt(), c = level.ReadInt();
            level.SkipLine();
            // Rows 1 to 3 put a unit on a difficulty panel at position a, b, each from 1 to 5. A
            // two-cell type may start no further than 4 in b, since it needs the next cell as
            // well.
            if (n >= 1 && n <= 3) {
                panelsWithUnits.insert(n);
                EXPECT_FALSE(UnitType(static_cast<int>(c)).name.Empty()) << "panel unit type " << c;
                EXPECT_TRUE(a >= 1 && a <= 5 && b >= 1 && b <= (IsTwoCellType(static_cast<int>(c)) ? 4 : 5)) << n << " " << a << " " << b;
            } else {
                EXPECT_TRUE(n / 10 >= 1 && n / 10 <= 3 && (c == 10 || (c >= 0 && c <= 7))) << n << " " << c;
                // A strip of 51 pixels stands right of its panel's portrait and ends with the panel,
                // so the next panel's portrait never covers it.
                const long long k = n / 10, x = 42 * (6 * k - 5) + a;
                EXPECT_TRUE(x >= 252 * (k - 1) + 102 && x + 51 <= 252 * k + 3) << n << " " << a;
            }
        } catch (const TextReadError&) {
            break;
        }
    }
    // Also guards the loop above: a bad number early in the file ends the reading like the end of
    // the file does, and panels without units then show up here.
    EXPECT_EQ(panelsWithUnits, (std::set<long long>{1, 2, 3})) << "every difficulty panel shows units";
}

// The coast pieces of every map meet: two neighbouring cells agree on the land or sea of the
// corners they share (the rule of data/common/coast_pieces.h).
TEST_F(ScenarioDataTest, CoastPiecesOfEveryMapMeet) {
    // Several scenarios may share a map, and the set makes each one be checked once.
    std::set<int> maps;
    for (const ScenarioRecord& r : Playable()) maps.insert(r.mapNumber);
    for (int map : maps) {
        ClearGameState();
        ClearMapLayers();
        ASSERT_TRUE(LoadMapFile(static_cast<std::uint16_t>(map)));
        // Corner bits of a cell, or -1 for an islet, which stands alone in open sea.
        auto corners = [](int x, int y) {
            // Pieces come in groups of 37. Groups 10 to 14, pieces 370 to 554, are land at all
            // four corners. Groups 15 and 16 start at 15 * 37 = 555, so piece 560 is looked up as
            // coast piece 5. Anything else counts as sea.
            const int piece = DecodeCell(x, y).piece;
            const int q = piece / 37;
            if (q >= 10 && q <= 14) return coast::TopLeft | coast::TopRight | coast::BottomRight | coast::BottomLeft;
            if (q == 15 || q == 16) {
                const int c = coast::CornersOf(piece - 555);
                return c == 0 ? -1 : c;
            }
            return 0;
        };
        int broken = 0;
        for (int y = 1; y <= MapHeight; ++y)
            for (int x = 1; x <= MapWidth; ++x) {
                // An islet counts as sea at all its corners, so its neighbours must be sea on the
                // shared side.
                const int c = corners(x, y) < 0 ? 0 : corners(x, y);
                // Each cell is compared only with its right and lower neighbour, which covers each
                // adjoining pair once. The last column and the last row have no such neighbour.
                if (x < MapWidth) {
                    const int e = corners(x + 1, y) < 0 ? 0 : corners(x + 1, y);
                    // A shared corner has a different bit in each of the two cells, so the masked
                    // values are turned into bool before they are compared. A pair counts once
                    // even if both of its corners disagree.
                    if (bool(c & coast::TopRight) != bool(e & coast::TopLeft) ||
                        bool(c & coast::BottomRight) != bool(e & coast::BottomLeft))
                        ++broken;
                }
                if (y < MapHeight) {
                    const int s = corners(x, y + 1) < 0 ? 0 : corners(x, y + 1);
                    if (bool(c & coast::BottomLeft) != bool(s & coast::TopLeft) ||
                        bool(c & coast::BottomRight) != bool(s & coast::TopRight))
                        ++broken;
                }
            }
        EXPECT_EQ(broken, 0) << "map " << map << ": coast pieces that do not meet their neighbours";
    }
}

// Ports carry the place names of their region where the scenario names them.
TEST_F(ScenarioDataTest, ObjectivePortsCarryTheirPlaceNames) {
    const struct {
        int record, port;
        const char* label;
    } cases[] = {
        {1, 1, "Major Port Pearl Harbor"}, {1, 2, "Major Port Honolulu"}, {10, 6, "Port Mindanao"},
        {13, 3, "Port Brisbane"},          {29, 1, "Port Singapore"},     {33, 7, "Port Victor"},
        {35, 1, "Port Queen"},              {15, 5, "Port Tobishi"},
    };
    for (const auto& c : cases) {
        // The table counts records from 1. The middle level stands for all three.
        Load(records_[c.record - 1], 2);
        EXPECT_EQ(PortLabel(c.port), c.label) << "record " << c.record << " port " << c.port;
    }
    // Every port an objective names: the goal of an escort, the major ports to take or hold.
    for (const ScenarioRecord& r : Playable()) {
        Load(r, 2);
        const ObjectiveRecord& o = MissionObjectives[1];
        std::vector<int> ports;
        if (o.type == ObjectiveEscort) ports.push_back(o.port);
        for (int p = 1; p <= PortCount(); ++p) {
            if (o.type == ObjectiveTakePorts && PortList[p].owner == 2 && PortList[p].kind == 1) ports.push_back(p);
            if (o.type == ObjectiveHoldPorts && PortList[p].owner == 1 && PortList[p].kind == 1) ports.push_back(p);
        }
        for (int p : ports) {
            const std::string label = PortLabel(p);
            // A label that ends in the port's own coordinates shows that no place name was found:
            // for a port at x 12, y 34 that ending is "12-34". The length is compared first,
            // because the unsigned subtraction would wrap around for a shorter label.
            const std::string coordinates = std::to_string(PortList[p].x) + "-" + std::to_string(PortList[p].y);
            if (label.size() >= coordinates.size() && label.compare(label.size() - coordinates.size(), coordinates.size(), coordinates) == 0)
                Fail(r, 0, "objective port " + std::to_string(p) + " has no place name: " + label);
        }
    }
    Report();
}

}  // namespace
