#include "state/scenario.h"

#include "state/record_io.h"

ScenarioRecord MissionRecord;
CheckedArray<ObjectiveRecord, 1, 2> MissionObjectives;

namespace {

void PutObjective(RecordWriter& w, const ObjectiveRecord& o) {
    for (std::uint8_t b : {o.type, o.threshold1, o.threshold2, o.threshold3, o.reserved4, o.unitType,
                           o.unitCount, o.port, o.progress, o.reserved9, o.turnLimit}) {
        w.U8(b);
    }
}

ObjectiveRecord GetObjective(RecordReader& r) {
    ObjectiveRecord o;
    for (std::uint8_t* b : {&o.type, &o.threshold1, &o.threshold2, &o.threshold3, &o.reserved4, &o.unitType,
                            &o.unitCount, &o.port, &o.progress, &o.reserved9, &o.turnLimit}) {
        *b = r.U8();
    }
    return o;
}

}  // namespace

std::vector<std::uint8_t> EncodeObjectiveRecord(const ObjectiveRecord& objective) {
    RecordWriter w;
    PutObjective(w, objective);
    return w.Take();
}

ObjectiveRecord DecodeObjectiveRecord(std::span<const std::uint8_t> bytes) {
    RecordReader r(bytes);
    return GetObjective(r);
}

std::vector<std::uint8_t> EncodeScenarioRecord(const ScenarioRecord& s) {
    RecordWriter w;
    w.U16(s.number);
    w.U8(s.code);
    w.U8(s.kind);
    w.Str(s.title);
    w.Str(s.reserved30);
    w.U8(s.playerNation);
    w.U8(s.computerNation);
    w.Str(s.reserved43);
    for (std::uint8_t c : s.missionCodes) w.U8(c);
    w.U16(s.filler70);
    w.U16(s.mapNumber);
    w.U8(s.region);
    w.U8(s.filler75);
    w.U16(s.mapCheck);
    w.U16(s.objectiveCheck);
    w.U16(s.startPoints);
    w.U16(s.artilleryPercent);
    w.U8(s.artilleryKinds);
    for (std::uint8_t b : s.reserved85) w.U8(b);
    w.U8(s.portAttackInterval);
    w.U8(s.purchaseRestriction);
    w.U8(s.garrisonFlag);
    PutObjective(w, s.objectives[0]);
    PutObjective(w, s.objectives[1]);
    w.Str(s.specialNameA);
    w.Str(s.specialNameB);
    w.U8(s.specialTypeA);
    w.U8(s.specialTypeB);
    w.U8(s.groupSelector1);
    w.U8(s.groupSelector2);
    for (const FixedPlacement& p : s.placements) {
        w.U8(p.type);
        w.U8(p.x);
        w.U8(p.y);
    }
    w.U8(s.placementFacing);
    w.U8(s.reserved167);
    return w.Take();
}

ScenarioRecord DecodeScenarioRecord(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < ScenarioRecordSize) throw RecordIoError("scenario record shorter than 168 bytes");
    RecordReader r(bytes.first(ScenarioRecordSize));
    ScenarioRecord s;
    s.number = r.U16();
    s.code = r.U8();
    s.kind = r.U8();
    s.title = r.Str<25>();
    s.reserved30 = r.Str<10>();
    s.playerNation = r.U8();
    s.computerNation = r.U8();
    s.reserved43 = r.Str<10>();
    for (std::uint8_t& c : s.missionCodes) c = r.U8();
    s.filler70 = r.U16();
    s.mapNumber = r.U16();
    s.region = r.U8();
    s.filler75 = r.U8();
    s.mapCheck = r.U16();
    s.objectiveCheck = r.U16();
    s.startPoints = r.U16();
    s.artilleryPercent = r.U16();
    s.artilleryKinds = r.U8();
    for (std::uint8_t& b : s.reserved85) b = r.U8();
    s.portAttackInterval = r.U8();
    s.purchaseRestriction = r.U8();
    s.garrisonFlag = r.U8();
    s.objectives[0] = GetObjective(r);
    s.objectives[1] = GetObjective(r);
    s.specialNameA = r.Str<15>();
    s.specialNameB = r.Str<15>();
    s.specialTypeA = r.U8();
    s.specialTypeB = r.U8();
    s.groupSelector1 = r.U8();
    s.groupSelector2 = r.U8();
    for (FixedPlacement& p : s.placements) {
        p.type = r.U8();
        p.x = r.U8();
        p.y = r.U8();
    }
    s.placementFacing = r.U8();
    s.reserved167 = r.U8();
    return s;
}

int CampaignMissionCount(const ScenarioRecord& record) {
    int n = 0;
    while (n < 16 && record.missionCodes[static_cast<std::size_t>(n)] != 0) ++n;
    return n;
}

bool SelectorTakesType(int selector, int type) {
    if (selector == 0) return false;
    if (selector == 210) return type >= 10 && type <= 49;
    if (selector >= 101 && selector <= 200) return type >= selector - 100 && type <= selector - 91;
    return type == selector;
}
