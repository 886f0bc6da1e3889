/*
 * Turns the running game into a row of 56-byte records and back, behind the save and load dialogs.
 * Saving goes from SaveGame through SaveFilePath and EncodeSavedGame to the file. Loading goes
 * through ApplySavedGame, where Parse first takes the bytes apart into a SavedGame without
 * touching the running state, and Apply then writes that into the global tables and checks the
 * board. A failure in either step is thrown, and the snapshot taken beforehand is put back.
 * EncodeSavedGame and Parse must agree on each offset and on the order of the records.
 */
#include "screens/saved_games.h"

#include <algorithm>
#include <array>
#include <system_error>

#include "engine/movement/board_check.h"
#include "engine/movement/turn_cycle.h"
#include "platform/dialogs.h"
#include "platform/file_error.h"
#include "platform/file_paths.h"
#include "platform/input.h"
#include "screens/game_snapshot.h"
#include "screens/mission_setup.h"
#include "state/game_state.h"
#include "state/hooks.h"
#include "state/map_file.h"
#include "state/map_layers.h"
#include "state/objects.h"
#include "state/record_io.h"
#include "state/scenario.h"
#include "state/unit_types.h"
#include "view/play_window.h"
#include "view/sprite_sheets.h"

namespace {

// Stands for "no marker here" in the results of LastSeenCoverCode; callers compare with it before
// they use the value.
constexpr std::uint16_t NoMarkerCover = 65000;
constexpr int LossRecords = 17;     // records 2 to 18
// The blocks follow each other without gaps: campaign slots in records 20 to 35, ports in 36 to
// 48, markers in 49 to 78. A changed count shifts the blocks behind it and makes existing saves
// unreadable.
constexpr int FirstSlotRecord = 20;
constexpr int FirstPortRecord = 36;
constexpr int PortRecords = 13;
constexpr int FirstMarkerRecord = 49;
constexpr int MarkerEntries = 30;   // entry 0 (the count) and 29 markers
constexpr std::size_t MaxNameLength = 64;

// One 56-byte record.
struct Record {
    // Starts as zeros, and the format relies on that: bytes without a field are saved as 0, and a
    // port left out reads back with owner 0, which means absent.
    std::array<std::uint8_t, SavedRecordSize> b{};

    void Put8(int at, std::uint8_t v) { b[static_cast<std::size_t>(at)] = v; }
    // Low byte first whatever the machine: 0x1234 is stored as 34 12. The offset is not checked,
    // so at + 1 must stay below 56.
    void Put16(int at, std::uint16_t v) {
        b[static_cast<std::size_t>(at)] = static_cast<std::uint8_t>(v & 0xFF);
        b[static_cast<std::size_t>(at) + 1] = static_cast<std::uint8_t>(v >> 8);
    }
    template <std::size_t N>
    void PutStr(int at, const ShortString<N>& s) {
        // Takes N + 1 bytes, the length and then all N characters, used or not. A 15-character
        // name at offset 6 fills 6 to 21, right up to the field at 22.
        Put8(at, s.RawLength());
        for (std::size_t i = 0; i < N; ++i) Put8(at + 1 + static_cast<int>(i), static_cast<std::uint8_t>(s.RawChars()[i]));
    }
    std::uint8_t Get8(int at) const { return b[static_cast<std::size_t>(at)]; }
    std::uint16_t Get16(int at) const {
        return static_cast<std::uint16_t>(b[static_cast<std::size_t>(at)] | (b[static_cast<std::size_t>(at) + 1] << 8));
    }
    template <std::size_t N>
    ShortString<N> GetStr(int at) const {
        std::array<char, N> chars{};
        for (std::size_t i = 0; i < N; ++i) chars[i] = static_cast<char>(Get8(at + 1 + static_cast<int>(i)));
        ShortString<N> s;
        s.SetRaw(Get8(at), chars);  // a length above N is taken as N
        return s;
    }
};

// Where the 12 bytes of a loss record go.
constexpr std::array<int, 12> LossByteAt = {2, 3, 23, 29, 40, 42, 50, 36, 37, 53, 54, 22};
// Entries 4 to 6 are offsets 40, 42 and 50, which are two-byte fields. The loss value goes into
// the low byte and the high byte is written as 0.
constexpr bool LossByteIsWord(int k) { return k >= 4 && k <= 6; }

// The object fields of a record by offset, for both directions; the number (0), the name (6)
// and the covered value (40) are handled by the callers.
template <class O, class F>
void ObjectFields(O& o, F&& field) {
    // One list serves saving and loading, so a field cannot be written at one offset and read from
    // another. The callbacks choose one or two bytes by the size of the member: widening a member
    // changes the file format and may run into the next offset.
    field(2, o.X);
    field(3, o.Y);
    field(4, o.heading);
    field(5, o.classGroup);
    field(22, o.aiState);
    field(23, o.X2);
    field(24, o.Y2);
    field(25, o.seen);
    field(28, o.X3);
    field(29, o.Y3);
    field(30, o.zone);
    field(31, o.sector);
    field(32, o.rail);
    field(33, o.group);
    field(34, o.moveRange);
    field(35, o.rangeClass);
    field(36, o.armour);
    field(37, o.shots);
    field(38, o.type);
    field(42, o.iconRow);
    field(46, o.selected);
    field(47, o.acted);
    field(48, o.legCount);
    field(50, o.drawnUnder);
    field(52, o.alive);
    field(53, o.attackKinds);
    field(54, o.artilleryHit);
}

// The number comes from the caller's table index and not from o.number, because Parse checks it
// against the slot it expects.
Record ObjectToRecord(std::uint16_t number, const ObjectRecord& o) {
    Record r;
    r.Put16(0, number);
    r.PutStr(6, o.name);
    ObjectFields(o, [&r](int at, const auto& v) {
        if constexpr (sizeof(v) == 1)
            r.Put8(at, v);
        else
            r.Put16(at, v);
    });
    // On a marker's cell the marker's code is saved in place of the covered value; elsewhere the
    // covered value goes in unchanged.
    const std::uint16_t cover = LastSeenCoverCode(number);
    r.Put16(40, cover != NoMarkerCover ? cover : o.covered);
    return r;
}

ObjectRecord RecordToObject(const Record& r) {
    ObjectRecord o;
    o.number = r.Get16(0);
    o.name = r.GetStr<15>(6);
    ObjectFields(o, [&r](int at, auto& v) {
        if constexpr (sizeof(v) == 1)
            v = r.Get8(at);
        else
            v = r.Get16(at);
    });
    o.covered = r.Get16(40);
    return o;
}

// Saves just the fields that Apply takes back for a stern; the rest of the record stays 0. A field
// added here needs its line in Apply as well.
Record SternToRecord(std::uint16_t number, const ObjectRecord& s) {
    Record r;
    r.Put16(0, number);
    r.Put8(2, s.X);
    r.Put8(3, s.Y);
    r.Put8(4, s.heading);
    r.Put8(25, s.seen);
    r.Put8(38, s.type);
    const std::uint16_t cover = LastSeenCoverCode(number);
    r.Put16(40, cover != NoMarkerCover ? cover : s.covered);
    r.Put16(42, s.iconRow);
    r.Put16(50, s.drawnUnder);
    return r;
}

// A saved game taken apart, before anything of it reaches the running state.
struct SavedPort {
    bool present = false;
    std::uint8_t owner = 0, initialOwner = 0, kind = 0, noReward = 0;
};
struct SavedMarker {
    LastSeenMarker marker;
    // The value that belongs in the marker's map cell. Apply writes it there, and an object
    // standing on the cell takes it as its covered value.
    std::uint16_t cell = 0;
};
struct SavedObject {
    std::uint16_t number = 0;
    ObjectRecord record;
    bool hasStern = false;
    Record stern;
};
struct SavedGame {
    Record header;
    Record mission;
    CheckedArray<LossEntry, 0, MaxLosses> losses;
    CampaignStateRecord campaign;
    std::array<SavedPort, MaxPorts + 1> ports{};  // 1 to 25
    // Entry 0 is no marker: its x holds the number of markers in use.
    std::array<SavedMarker, MarkerEntries> markers{};
    std::vector<SavedObject> objects;
};

// Not derived from std::exception, so ApplySavedGame needs a handler of its own for it. The reason
// ends up in brackets in the player's message and is worded to fit there.
struct Refusal {
    std::string reason;
};
[[noreturn]] void Refuse(const std::string& reason) { throw Refusal{reason}; }

// Does not check k; the caller must know that the record exists.
Record RecordAt(std::span<const std::uint8_t> bytes, std::size_t k) {
    Record r;
    std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(k * SavedRecordSize), SavedRecordSize, r.b.begin());
    return r;
}

// A slot that holds no unit, as a purchase refunded for want of room leaves it.
bool IsEmptySlot(const ObjectRecord& o) { return o.type == 0 && o.alive == 0; }

// Checks the record before any table sees it. An empty slot may lack a unit type, but its other
// fields must still be in range.
void CheckObject(const ObjectRecord& o, std::uint16_t number) {
    const std::string what = "object " + std::to_string(number);
    if (UnitType(o.type).name.Empty() && !IsEmptySlot(o)) Refuse(what + " has no unit type");
    if (o.heading > 7) Refuse(what + " has heading " + std::to_string(o.heading));
    if (o.rangeClass > 5) Refuse(what + " has range class " + std::to_string(o.rangeClass));
    if (o.moveRange > 10) Refuse(what + " has move range " + std::to_string(o.moveRange));
    if (o.group > MaxGroups) Refuse(what + " has group " + std::to_string(o.group));
    if (o.sector > MaxZoneSectors) Refuse(what + " has sector " + std::to_string(o.sector));
    if (o.rail > 3) Refuse(what + " has rail " + std::to_string(o.rail));
}

// Everything that can be checked without the scenario and the map.
SavedGame Parse(std::span<const std::uint8_t> bytes) {
    if (bytes.size() % SavedRecordSize != 0) Refuse("its size is not a whole number of records");
    // Past this test the fixed records are all present, so the code below reads them without
    // asking again; only the object records need a check each.
    if (bytes.size() < SavedFixedRecords * SavedRecordSize) Refuse("it ends inside the fixed records");
    if (bytes.size() > MaxSavedGameSize) Refuse("it is larger than any saved game");
    const std::size_t records = bytes.size() / SavedRecordSize;

    SavedGame g;
    g.header = RecordAt(bytes, 0);
    g.mission = RecordAt(bytes, 1);
    const Record& h = g.header;
    if (h.Get8(2) < 1 || h.Get8(2) > 3) Refuse("unknown game type");
    if (h.Get8(22) > MaxGroups) Refuse("too many computer groups");
    if (h.Get8(23) == 0) Refuse("no scenario");
    if (h.Get8(28) < 1 || h.Get8(28) > 3) Refuse("unknown difficulty level");
    if (h.Get8(36) < 1 || h.Get8(36) > 4 || h.Get8(37) < 1 || h.Get8(37) > 4) Refuse("unknown nation");
    if (h.Get16(50) == 0) Refuse("no map");
    // These counts decide how many object records are expected further down.
    if (h.Get8(53) > 100 || h.Get8(54) > 100) Refuse("too many units");

    std::size_t i = 0;
    for (int k = 0; k < LossRecords; ++k) {
        const Record r = RecordAt(bytes, 2 + static_cast<std::size_t>(k));
        for (int j = 0; j < 12; ++j, ++i) {
            // The values alternate between type and side across the records. Value 13 is the
            // second one of record 3, at offset 3, and is the side of loss entry 6.
            const int at = LossByteAt[static_cast<std::size_t>(j)];
            const auto v = static_cast<std::uint8_t>(LossByteIsWord(j) ? r.Get16(at) : r.Get8(at));
            LossEntry& e = g.losses[static_cast<long long>(i / 2)];
            (i % 2 == 0 ? e.type : e.side) = v;
        }
    }
    // Entry 0 of the loss list carries the count in its type field.
    if (g.losses[0].type > MaxLosses) Refuse("too many losses");

    const Record c = RecordAt(bytes, 19);
    g.campaign.campaignCode = c.Get16(0);
    g.campaign.campaignRecord = c.Get8(2);
    g.campaign.missionIndex = c.Get8(3);
    g.campaign.title = c.GetStr<15>(6);
    g.campaign.carriedPoints = c.Get16(40);
    g.campaign.CampaignScore = c.Get16(42);
    g.campaign.CampaignFinished = c.Get8(47);
    g.campaign.reserved = c.Get16(50);
    if (g.campaign.missionIndex > 16) Refuse("campaign mission index past 16");
    for (int s = 1; s <= 16; ++s) {
        const Record r = RecordAt(bytes, FirstSlotRecord + static_cast<std::size_t>(s) - 1);
        g.campaign.slots[s] = {r.Get8(2), r.Get16(40), r.Get16(50)};
    }

    for (int j = 0; j < PortRecords; ++j) {
        const Record r = RecordAt(bytes, FirstPortRecord + static_cast<std::size_t>(j));
        // Keeps a port only if it has an owner; with owner 0 the other bytes are not looked at and
        // the port stays absent.
        auto take = [&](std::size_t p, std::uint8_t owner, std::uint8_t initial, std::uint8_t kind,
                        std::uint8_t noReward) {
            if (owner == 0) return;
            if (owner > 2 || initial > 2 || kind < 1 || kind > 2) Refuse("port " + std::to_string(p) + " is damaged");
            g.ports[p] = {true, owner, initial, kind, noReward};
        };
        // Each record holds two ports: j = 0 has ports 1 and 2, j = 12 has port 25 alone. The
        // halves are laid out differently: the first has its owner in a byte and its initial owner
        // in a word, the second the other way round.
        take(2 * static_cast<std::size_t>(j) + 1, r.Get8(38), static_cast<std::uint8_t>(r.Get16(40) & 0xFF),
             r.Get8(2), r.Get8(47));
        if (2 * j + 2 <= MaxPorts) {
            take(2 * static_cast<std::size_t>(j) + 2, static_cast<std::uint8_t>(r.Get16(42) & 0xFF), r.Get8(44),
                 r.Get8(3), r.Get8(52));
            // The call above saw only the low byte, so a word such as 0x0101 would pass as owner 1
            // without this test.
            if (r.Get16(42) > 0xFF) Refuse("port " + std::to_string(2 * j + 2) + " is damaged");
        }
    }

    for (int m = 0; m < MarkerEntries; ++m) {
        const Record r = RecordAt(bytes, FirstMarkerRecord + static_cast<std::size_t>(m));
        SavedMarker& e = g.markers[static_cast<std::size_t>(m)];
        e.marker = {r.Get8(2), r.Get8(3), r.Get16(40)};
        e.cell = r.Get16(42);
        // A marker with a zero coordinate is not on the map, and its cell value is ignored. On a
        // real one an object number is refused, because Apply puts the value into the map and
        // PlaceObjects uses it as cover.
        if (e.marker.x * e.marker.y > 0 && IsObjectValue(e.cell)) Refuse("a marker covers an object");
    }
    if (g.markers[0].marker.x > MaxMarkers) Refuse("too many last-seen markers");

    // The objects: each side's slots in number order, a two-cell ship followed by its stern.
    std::size_t k = SavedFixedRecords;
    // k runs on through both calls, so the player's side must be read before the computer's, in
    // the order EncodeSavedGame writes them.
    auto side = [&](std::uint16_t base, int count) {
        for (int slot = 1; slot <= count; ++slot) {
            const auto number = static_cast<std::uint16_t>(base + slot);
            if (k >= records) Refuse("it ends before object " + std::to_string(number));
            const Record r = RecordAt(bytes, k++);
            if (r.Get16(0) != number) Refuse("object " + std::to_string(number) + " is out of order");
            SavedObject o;
            o.number = number;
            o.record = RecordToObject(r);
            CheckObject(o.record, number);
            // Nothing in the file announces a stern; its presence follows from the bow's type
            // alone. EncodeSavedGame asks the same IsTwoCellType, so reader and writer stay in
            // step only while both use it.
            if (IsTwoCellType(o.record.type)) {
                const auto stern = static_cast<std::uint16_t>(number + SternOffset);
                if (k >= records) Refuse("it ends before the stern of " + std::to_string(number));
                o.stern = RecordAt(bytes, k++);
                o.hasStern = true;
                if (o.stern.Get16(0) != stern) Refuse("the stern of " + std::to_string(number) + " is missing");
                // A stern on the map is of its bow's type; one never placed keeps what its slot held.
                const bool placed = o.record.alive && o.stern.Get8(2) != 0;
                if ((placed && o.stern.Get8(38) != o.record.type) || o.stern.Get8(4) > 7)
                    Refuse("the stern of " + std::to_string(number) + " is damaged");
            }
            g.objects.push_back(o);
        }
    };
    side(PlayerObjectBase, h.Get8(53));
    side(ComputerObjectBase, h.Get8(54));
    // Both sides are read, so a record left over means that the counts in the header do not match
    // the file.
    if (k != records) Refuse("it holds more records than its units");
    return g;
}

// What needs the map: ports within its list, every cell on it.
void CheckAgainstMap(const SavedGame& g) {
    for (int p = 1; p <= MaxPorts; ++p) {
        if (g.ports[static_cast<std::size_t>(p)].present && p > PortCount())
            Refuse("port " + std::to_string(p) + " is not on the map");
    }
    for (const SavedMarker& m : g.markers) {
        if (m.marker.x * m.marker.y > 0 && !OnMap(m.marker.x, m.marker.y)) Refuse("a marker is off the map");
    }
    // Column 0 is no place on the map: an aircraft still to be placed, or a unit for which the
    // deployment found no room.
    for (const SavedObject& o : g.objects) {
        const ObjectRecord& r = o.record;
        if (r.X != 0 && !OnMap(r.X, r.Y)) Refuse("object " + std::to_string(o.number) + " is off the map");
        // For an object without a stern the record is all zeros, so both coordinates read as 0.
        const int sx = o.stern.Get8(2), sy = o.stern.Get8(3);
        if (o.hasStern && r.alive && sx != 0 && !OnMap(sx, sy))
            Refuse("the stern of " + std::to_string(o.number) + " is off the map");
    }
}

// The covered value of an object standing on a marker cell: the marker's saved cell value,
// so that the marker is still there when the object moves on.
std::optional<std::uint16_t> MarkerCellUnder(const SavedGame& g, int x, int y) {
    std::optional<std::uint16_t> cell;
    const int count = std::min<int>(g.markers[0].marker.x, MaxMarkers);
    for (int m = 1; m <= count; ++m) {
        const SavedMarker& e = g.markers[static_cast<std::size_t>(m)];
        // If two markers share a cell the later one wins, just as it does in the map, where Apply
        // writes them in the same order.
        if (e.marker.x == x && e.marker.y == y && x * y > 0) cell = e.cell;
    }
    return cell;
}

// How many objects an object lies on: 0 on terrain, more for an aircraft landed on a unit. A
// chain longer than any stack (a loop) counts as MaxObjectsOnACell.
constexpr int MaxObjectsOnACell = 8;
// A ship on terrain has height 0, and an aircraft whose covered value is that ship's number has
// height 1. The limit also ends the walk when damaged records cover each other in a circle.
int StackHeight(std::uint16_t number) {
    int height = 0;
    for (std::uint16_t v = ObjectTable[number].covered; InObjectTable(v) && height < MaxObjectsOnACell; ++height)
        v = ObjectTable[v].covered;
    return height;
}

// Puts the objects of the table into their cells, lower ones of a stack first, so that the
// map holds the top one as play left it. One standing on a marker cell covers the marker.
void PlaceObjects(const SavedGame& g) {
    std::vector<std::uint16_t> standing;
    for (const SavedObject& o : g.objects) {
        // The bow's alive flag decides for the stern as well; objects that are not alive take no
        // cell.
        if (!ObjectTable[o.number].alive) continue;
        standing.push_back(o.number);
        if (o.hasStern) standing.push_back(static_cast<std::uint16_t>(o.number + SternOffset));
    }
    for (std::uint16_t n : standing) {
        ObjectRecord& o = ObjectTable[n];
        // An object lying on another keeps that object's number as its cover. Only the lowest one
        // covers the marker; replacing the number here would break the stack.
        if (o.X == 0 || IsObjectValue(o.covered)) continue;
        if (auto cell = MarkerCellUnder(g, o.X, o.Y)) o.covered = *cell;
    }
    // Heights are read from the finished table, so the covers must be settled before the sort. As
    // later writes to a cell replace earlier ones, the highest object has to come last; the stable
    // sort keeps number order among equals.
    std::stable_sort(standing.begin(), standing.end(),
                     [](std::uint16_t a, std::uint16_t b) { return StackHeight(a) < StackHeight(b); });
    for (std::uint16_t n : standing) {
        const ObjectRecord& o = ObjectTable[n];
        if (o.X != 0) MapObjectLayer[o.X][o.Y] = n;
    }
}

// Builds the saved game in the tables from nothing the running game held: the variables, the
// scenario and its map, the lists, the ports and markers and every object. The board is then
// checked as play would find it, its corner pieces laid once the ships are known to stand
// where their headings say.
void Apply(const SavedGame& g) {
    const Record& h = g.header;
    // From here on the running game is being overwritten. A refusal further down leaves it half
    // changed and relies on ApplySavedGame to restore it.
    GameType = h.Get8(2);
    GameTime = h.Get8(3);
    GroupCount = h.Get8(22);
    ScenarioNumber = h.Get8(23);
    DifficultyLevel = h.Get8(28);
    ScenarioIndex = h.Get8(29);
    PlayerNation = h.Get8(36);
    ComputerNation = h.Get8(37);
    // The sign is kept apart from the amount: -150 is saved as a nonzero byte at 24 and 150 at 40.
    PlayerMoney = h.Get8(24) != 0 ? -static_cast<std::int32_t>(h.Get16(40)) : h.Get16(40);
    ComputerMoney = h.Get16(42);
    MapNumber = h.Get16(50);
    PlayerSlotCount = h.Get8(53);
    ComputerSlotCount = h.Get8(54);
    try {
        LoadScenarioRecord(ScenarioNumber);
    } catch (const SetupError&) {
        Refuse("its scenario " + std::to_string(ScenarioNumber) + " is not in the scenario file");
    }
    ClearMapLayers();
    if (!LoadMapFile(MapNumber)) Refuse("its map " + std::to_string(MapNumber) + " does not load");
    // Must stand between loading the map, which gives the limits to check against, and the code
    // below, which uses the saved positions as indexes into the layers.
    CheckAgainstMap(g);

    MissionObjectives[1].progress = g.mission.Get8(3);
    MissionScore = g.mission.Get16(40);
    ComputerSpending = g.mission.Get16(42);
    LossList = g.losses;
    CampaignState = g.campaign;

    for (int p = 1; p <= MaxPorts; ++p) {
        const SavedPort& s = g.ports[static_cast<std::size_t>(p)];
        if (!s.present) continue;
        PortRecord& port = PortList[p];
        port.owner = s.owner;
        port.initialOwner = s.initialOwner;
        port.kind = s.kind;
        port.noReward = s.noReward;
        // Map cells hold the piece number times 100. Kind 1 uses pieces 37 and 38 for owners 1 and
        // 2, the other kind 39 and 40; a port of kind 1 with owner 2 becomes 3800.
        const int piece = s.kind == 1 ? 36 + s.owner : 38 + s.owner;
        if (InLayers(port.x, port.y)) MapObjectLayer[port.x][port.y] = static_cast<std::uint16_t>(piece * 100);
    }

    for (int m = 0; m < MarkerEntries; ++m) {
        const SavedMarker& e = g.markers[static_cast<std::size_t>(m)];
        LastSeenMarkers[m] = e.marker;
        // Written before the objects are placed, so that a unit standing on a marker's cell ends
        // up on top of it.
        if (e.marker.x * e.marker.y > 0) MapObjectLayer[e.marker.x][e.marker.y] = e.cell;
    }

    // Clears slots the save does not mention, so no unit of the game before the load lives on in
    // them.
    ObjectTable.Fill(ObjectRecord{});
    for (const SavedObject& o : g.objects) {
        ObjectRecord& bow = ObjectTable[o.number];
        bow = o.record;
        if (!o.hasStern) continue;
        ObjectRecord& stern = ObjectTable[o.number + SternOffset];
        // The stern of a ship that is not alive gets no position: CheckAgainstMap does not look at
        // it, so it may lie off the map.
        if (bow.alive) {
            stern.X = o.stern.Get8(2);
            stern.Y = o.stern.Get8(3);
        }
        stern.heading = o.stern.Get8(4);
        stern.seen = o.stern.Get8(25);
        stern.type = o.stern.Get8(38);
        stern.covered = o.stern.Get16(40);
        stern.iconRow = o.stern.Get16(42);
        stern.drawnUnder = o.stern.Get16(50);
    }
    PlaceObjects(g);
    if (const std::string fault = CheckBoard(Hulls::Pending); !fault.empty()) Refuse(fault);
    RestoreDiagonalHulls();
    if (const std::string fault = CheckBoard(); !fault.empty()) Refuse(fault);

    // Bought aircraft not yet placed can still be placed after the load; their prompt is armed
    // once the load has gone through.
    AirDeployPending = 0;
    for (int slot = 1; slot <= PlayerSlotCount; ++slot) {
        const ObjectRecord& o = ObjectTable[PlayerObjectBase + slot];
        if (o.alive && o.X == 0 && IsAircraftType(o.type)) AirDeployPending = 1;
    }
    try {
        LoadTerrainTiles(MissionRecord.region);
    } catch (const platform::FileError& e) {
        Refuse(e.what());
    }
}

std::filesystem::path SaveFolder() { return GamePath("SAVE"); }

}  // namespace

// Gives the value to save as an object's cover when it stands on a last-seen marker, or
// NoMarkerCover when it does not.
std::uint16_t LastSeenCoverCode(std::uint16_t object) {
    const ObjectRecord& o = ObjectTable[object];
    std::uint16_t result = NoMarkerCover;
    if (IsObjectValue(o.covered)) return result;  // it lies on another unit, not on the marker
    for (int m = 1; m <= MarkerCount(); ++m) {
        const LastSeenMarker& e = LastSeenMarkers[m];
        // Joins the marker's piece with the last two digits of the covered value: piece 12 over
        // 2305 gives 1205. On loading, PlaceObjects puts the marker's saved cell value in its
        // place.
        if (e.x == o.X && e.y == o.Y) result = static_cast<std::uint16_t>(e.piece * 100 + o.covered % 100);
    }
    return result;
}

// With GameType 3 the nation goes in front: nation 2 on turn 5 gives "Cm_GER_", the title and "
// T5". This is only a proposal; SaveFilePath judges the name that comes back from the dialog.
std::string ProposedSaveName() {
    std::string prefix;
    if (GameType == 3) {
        static constexpr const char* kPrefix[] = {"Cm_US_", "Cm_GER_", "Cm_UK_", "Cm_JA_"};
        if (PlayerNation >= 1 && PlayerNation <= 4) prefix = kPrefix[PlayerNation - 1];
    }
    return prefix + MissionRecord.title.Str() + " T" + std::to_string(GameTime);
}

std::optional<std::filesystem::path> SaveFilePath(const std::filesystem::path& folder,
                                                  const std::string& chosenName) {
    const std::string& name = chosenName;
    // Together with the ban on separators and colons below, refusing a leading dot keeps the name
    // from pointing out of the folder, as ".." would.
    if (name.empty() || name.size() > MaxNameLength || name.front() == '.') return std::nullopt;
    for (char c : name) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 32 || u == 127 || c == '/' || c == '\\' || c == ':') return std::nullopt;
    }
    // The name is the game's text; the file is named in the system's encoding, which has every
    // character of that text but none for the bytes it leaves unused.
    const std::string text = platform::Cp1252ToLower(name) + ".sav";
    const std::string onDisk = platform::Cp1252ToUtf8(text);
    // A byte that stands for no character does not survive the way there and back. Such a name is
    // refused, so the file cannot end up under a name other than the one chosen.
    if (platform::Utf8ToCp1252(onDisk) != text) return std::nullopt;
    return folder / onDisk;
}

std::vector<std::uint8_t> EncodeSavedGame() {
    std::vector<Record> records(SavedFixedRecords);
    Record& h = records[0];
    h.Put8(2, GameType);
    h.Put8(3, static_cast<std::uint8_t>(GameTime & 0xFF));
    h.Put8(22, GroupCount);
    h.Put8(23, ScenarioNumber);
    h.Put8(24, PlayerMoney < 0 ? 1 : 0);
    h.Put8(28, DifficultyLevel);
    h.Put8(29, ScenarioIndex);
    h.Put8(36, PlayerNation);
    h.Put8(37, ComputerNation);
    // Widened to 64 bits before the sign is turned, because the lowest 32-bit number has no
    // positive counterpart.
    const std::int64_t money = PlayerMoney < 0 ? -static_cast<std::int64_t>(PlayerMoney) : PlayerMoney;
    h.Put16(40, static_cast<std::uint16_t>(money & 0xFFFF));
    h.Put16(42, ComputerMoney);
    h.Put16(50, MapNumber);
    h.Put8(53, PlayerSlotCount);
    h.Put8(54, ComputerSlotCount);

    records[1].Put8(3, MissionObjectives[1].progress);
    records[1].Put16(40, MissionScore);
    records[1].Put16(42, ComputerSpending);

    // The reverse of the loss loop in Parse: 17 records of 12 values make 204, which is 102
    // entries of type and side, entry 0 included.
    for (int i = 0; i < LossRecords * 12; ++i) {
        const LossEntry& e = LossList[i / 2];
        const std::uint8_t v = i % 2 == 0 ? e.type : e.side;
        Record& r = records[2 + static_cast<std::size_t>(i / 12)];
        const int j = i % 12;
        if (LossByteIsWord(j))
            r.Put16(LossByteAt[static_cast<std::size_t>(j)], v);
        else
            r.Put8(LossByteAt[static_cast<std::size_t>(j)], v);
    }

    Record& c = records[19];
    c.Put16(0, CampaignState.campaignCode);
    c.Put8(2, CampaignState.campaignRecord);
    c.Put8(3, CampaignState.missionIndex);
    c.PutStr(6, CampaignState.title);
    c.Put16(40, CampaignState.carriedPoints);
    c.Put16(42, CampaignState.CampaignScore);
    c.Put8(47, CampaignState.CampaignFinished);
    c.Put16(50, CampaignState.reserved);
    for (int s = 1; s <= 16; ++s) {
        Record& r = records[FirstSlotRecord + static_cast<std::size_t>(s) - 1];
        r.Put8(2, CampaignState.slots[s].result);
        r.Put16(40, CampaignState.slots[s].score);
        r.Put16(50, CampaignState.slots[s].value);
    }

    for (int j = 0; j < PortRecords; ++j) {
        Record& r = records[FirstPortRecord + static_cast<std::size_t>(j)];
        const PortRecord& a = PortList[2 * j + 1];
        // A port with x = 0 is not in use. Its half of the record stays zero, and Parse takes the
        // zero owner as absent.
        if (a.x > 0) {
            r.Put8(38, a.owner);
            r.Put16(40, a.initialOwner);
            r.Put8(2, a.kind);
            r.Put8(47, a.noReward);
        }
        // The limit is tested first: for j = 12 the second port would be number 26, past the end
        // of the list.
        if (2 * j + 2 <= MaxPorts && PortList[2 * j + 2].x > 0) {
            const PortRecord& b = PortList[2 * j + 2];
            r.Put16(42, b.owner);
            r.Put8(44, b.initialOwner);
            r.Put8(3, b.kind);
            r.Put8(52, b.noReward);
        }
    }

    for (int m = 0; m < MarkerEntries; ++m) {
        Record& r = records[FirstMarkerRecord + static_cast<std::size_t>(m)];
        const LastSeenMarker& e = LastSeenMarkers[m];
        r.Put8(2, e.x);
        r.Put8(3, e.y);
        r.Put16(40, e.piece);
        // Parse refuses a marker whose cell value is an object number, so the value is fetched
        // through TerrainValue and not read from the object layer, where a unit may be standing.
        if (e.x * e.y > 0 && InLayers(e.x, e.y)) r.Put16(42, TerrainValue(e.x, e.y));
    }

    auto side = [&](std::uint16_t base, int count) {
        for (int slot = 1; slot <= count; ++slot) {
            const auto n = static_cast<std::uint16_t>(base + slot);
            const ObjectRecord& o = ObjectTable[n];
            // Adding a record may move the vector's storage, so h and c, which refer into it, must
            // not be used from here on.
            records.push_back(ObjectToRecord(n, o));
            if (IsTwoCellType(o.type)) {
                const auto m = static_cast<std::uint16_t>(n + SternOffset);
                records.push_back(SternToRecord(m, ObjectTable[m]));
            }
        }
    };
    side(PlayerObjectBase, PlayerSlotCount);
    side(ComputerObjectBase, ComputerSlotCount);

    std::vector<std::uint8_t> bytes;
    bytes.reserve(records.size() * SavedRecordSize);
    for (const Record& r : records) bytes.insert(bytes.end(), r.b.begin(), r.b.end());
    return bytes;
}

void WriteSavedGame(const std::filesystem::path& path) {
    try {
        // The game is encoded completely in memory before the file is touched.
        ReplaceFileBytes(path, EncodeSavedGame());
    } catch (const RecordIoError&) {
        throw platform::FileError(path, "cannot write the saved game");
    }
}

void SaveGame() {
    const std::filesystem::path folder = SaveFolder();
    std::error_code ec;
    // A failure is passed over here: the player may choose another folder, and a write that fails
    // is reported below.
    std::filesystem::create_directories(folder, ec);
    platform::SaveDialog dialog;
    dialog.title = SaveDialogTitle;
    dialog.initialDir = folder;
    dialog.fileName = ProposedSaveName();
    if (!dialog.Execute()) return;
    // Only the folder is taken from the dialog's path. The name goes through SaveFilePath, which
    // applies its own rules and adds the extension.
    const std::optional<std::filesystem::path> path = SaveFilePath(dialog.path.parent_path(), dialog.fileName);
    if (!path) {
        hooks::ShowMessage("The game was not saved: \"" + dialog.fileName + "\" is not a file name.");
        return;
    }
    try {
        WriteSavedGame(*path);
    } catch (const std::exception& e) {
        hooks::ShowMessage("The game was not saved. " + platform::Utf8ToCp1252(e.what()));
    }
}

// Returns nothing on success and the reason on refusal. The snapshot is taken before any work, and
// both handlers put it back, so a refused file leaves the running game as it was.
std::optional<std::string> ApplySavedGame(std::span<const std::uint8_t> bytes) {
    GameSnapshot before;
    try {
        Apply(Parse(bytes));
    } catch (const Refusal& r) {
        before.Restore();
        return r.reason;
    } catch (const std::exception& e) {
        before.Restore();
        return std::string(e.what());
    }
    // Counted up only once the load has gone through; a refused one leaves the number alone.
    ++MissionSerial;
    return std::nullopt;
}

bool LoadSavedGameFile(const std::filesystem::path& path) {
    std::optional<std::string> refused;
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    if (ec) {
        refused = "it cannot be read";
    } else if (size > MaxSavedGameSize) {
        refused = "it is larger than any saved game";
    } else {
        try {
            refused = ApplySavedGame(ReadFileBytes(path));
        } catch (const RecordIoError&) {
            refused = "it cannot be read";
        }
    }
    if (!refused) {
        // Bought aircraft not placed yet: the prompt to place them comes up again.
        if (AirDeployPending != 0) ArmAirDeployment();
        return true;
    }
    hooks::ShowMessage("The game was not loaded: " + platform::Utf8ToCp1252(path.filename().string()) +
                       " is not a saved game of this game (" + platform::Utf8ToCp1252(*refused) + ").");
    return false;
}

// False means that no game was loaded, whether the dialog was cancelled or the file refused; in
// the second case the player has already seen the message.
bool LoadGame() {
    platform::OpenDialog dialog;
    dialog.title = LoadDialogTitle;
    dialog.initialDir = SaveFolder();
    if (!dialog.Execute()) return false;
    return LoadSavedGameFile(dialog.path);
}
