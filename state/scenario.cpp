/*
 * Converts scenario and objective records between structs and file bytes. One field list per
 * record serves both directions: encoding runs it with a FieldWriter, decoding with a FieldReader
 * once the length is checked. The remaining functions interpret values of a decoded record or
 * fetch the raw file.
 */
#include "state/scenario.h"

#include "platform/file_error.h"
#include "state/game_state.h"
#include "state/record_io.h"

ScenarioRecord MissionRecord;
CheckedArray<ObjectiveRecord, 1, 2> MissionObjectives;

namespace {

// The fields in file order; the record may be const (writing), Io a FieldWriter or FieldReader.
template <typename Io, typename Obj>
void ObjectiveFields(Io& io, Obj& o) {
    // Reserved bytes pass through as well, so an objective decoded and encoded again gives back
    // the same 11 bytes.
    io(o.type), io(o.threshold1), io(o.threshold2), io(o.threshold3), io(o.reserved4), io(o.unitType);
    io(o.unitCount), io(o.port), io(o.progress), io(o.reserved9), io(o.turnLimit);
}

// Order alone sets the byte offsets, so a field added or dropped shifts all that follow. The title
// takes 1 + 25 bytes from offset 4, which puts reserved30 at 30.
template <typename Io, typename Rec>
void ScenarioFields(Io& io, Rec& s) {
    io(s.number), io(s.code), io(s.kind), io(s.title), io(s.reserved30);
    io(s.playerNation), io(s.computerNation), io(s.reserved43), io(s.missionCodes), io(s.filler70);
    io(s.mapNumber), io(s.region), io(s.filler75), io(s.mapCheck), io(s.objectiveCheck);
    io(s.startPoints), io(s.artilleryPercent), io(s.artilleryKinds), io(s.reserved85);
    io(s.portAttackInterval), io(s.purchaseRestriction), io(s.garrisonFlag);
    for (auto& o : s.objectives) ObjectiveFields(io, o);
    io(s.specialNameA), io(s.specialNameB), io(s.specialTypeA), io(s.specialTypeB);
    io(s.groupSelector1), io(s.groupSelector2);
    for (auto& p : s.placements) io(p.type), io(p.x), io(p.y);
    io(s.placementFacing), io(s.reserved167);
}

}  // namespace

std::vector<std::uint8_t> EncodeObjectiveRecord(const ObjectiveRecord& objective) {
    RecordWriter w;
    FieldWriter io(w);
    ObjectiveFields(io, objective);
    return w.Take();
}

ObjectiveRecord DecodeObjectiveRecord(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < ObjectiveRecordSize) throw RecordIoError("objective record shorter than 11 bytes");
    RecordReader r(bytes);
    FieldReader io(r);
    ObjectiveRecord o;
    ObjectiveFields(io, o);
    return o;
}

std::vector<std::uint8_t> EncodeScenarioRecord(const ScenarioRecord& s) {
    RecordWriter w;
    FieldWriter io(w);
    ScenarioFields(io, s);
    return w.Take();
}

ScenarioRecord DecodeScenarioRecord(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < ScenarioRecordSize) throw RecordIoError("scenario record shorter than 168 bytes");
    // The reader sees one record only, so a caller may pass all bytes from a record's offset
    // onward.
    RecordReader r(bytes.first(ScenarioRecordSize));
    FieldReader io(r);
    ScenarioRecord s;
    ScenarioFields(io, s);
    return s;
}

int CampaignMissionCount(const ScenarioRecord& record) {
    // The bound is tested before the element, so a full list of 16 codes needs no closing 0.
    int n = 0;
    while (n < 16 && record.missionCodes[static_cast<std::size_t>(n)] != 0) ++n;
    return n;
}

bool SelectorTakesType(int selector, int type) {
    // Without this line a selector of 0 would match type 0 in the last comparison.
    if (selector == 0) return false;
    if (selector == 210) return type >= 10 && type <= 49;
    // Selector 110 takes types 10 (110 - 100) to 19 (110 - 91).
    if (selector >= 101 && selector <= 200) return type >= selector - 100 && type <= selector - 91;
    return type == selector;
}

std::vector<std::uint8_t> ReadScenarioFile() {
    return platform::ReadWholeFile(GamePath(ScenarioFilePath));
}
