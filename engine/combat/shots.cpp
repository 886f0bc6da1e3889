#include "engine/combat/shots.h"

#include <string>

#include "engine/movement/unit_selection.h"
#include "state/game_state.h"
#include "state/hooks.h"
#include "state/map_layers.h"
#include "state/names.h"
#include "state/objects.h"
#include "state/points.h"
#include "state/unit_types.h"

namespace {

// Sounds of the shots: a hit plays the firer's type + 100, a sinking this code.
constexpr std::uint8_t SinkingSound = 250;

// The first explosion frame: frames 0 to 4 show a hit, 4 to 8 a destruction.
constexpr int HitFrames = 0;
constexpr int DestructionFrames = 4;

// How long the game waits for the sound of a hit on one of the player's units.
int HitSoundWait(int attackerType) {
    if (IsSubmarineType(attackerType)) return 1080;
    if (attackerType >= 20 && attackerType <= 39) return 322;
    if (attackerType >= 40 && attackerType <= 49) return 466;
    if (attackerType >= 50 && attackerType <= 59) return 416;
    if (attackerType >= 60 && attackerType <= 69) return 484;
    if (attackerType >= 70 && attackerType <= 89) return 1000;
    if (IsAuxiliaryType(attackerType)) return 420;
    if (IsPortArtilleryType(attackerType)) return 500;
    return 0;
}
constexpr int SinkingSoundWait = 1560;

// The hit cell with an explosion frame over it (none for frame -1), copied to the map view.
void DrawHitCell(std::uint16_t object, int frame) {
    const ObjectRecord& o = ObjectTable[object];
    hooks::DrawObject(object);
    if (frame >= 0) hooks::DrawExplosion(frame);
    hooks::CopyCellToView(o.X, o.Y);
}

// Takes an object (bow or stern) off the map: its cell shows what it covered.
void TakeOffMap(std::uint16_t object) {
    ObjectRecord& o = ObjectTable[object];
    const int x = o.X;
    const int y = o.Y;
    o.seen = 0;
    if (OnMap(x, y)) LeaveCell(object, x, y);
    o.X = 0;
    o.Y = 0;
    o.alive = 0;
    if (OnMap(x, y)) hooks::DrawMiniMapStep(x, y, 0, 0);
}

// The computer's group loses a ship; the last one leaves it empty and free.
void LeaveGroup(const ObjectRecord& o) {
    if (o.group < 1 || o.group > MaxGroups) return;
    GroupRecord& g = GroupTable[o.group];
    if (g.shipCount > 0) --g.shipCount;
    if (g.shipCount != 0) return;
    g.sector = 0;
    g.zone = 0;
    g.sectorLetter = 'H';
    g.ships.Fill(0);
    g.turns = 0;
    g.turnsInZone = 0;
}

void ForgetHunted(std::uint16_t object) {
    if (HuntList.count == 0) return;
    for (int s = 1; s <= MaxHunted; ++s) {
        if (HuntList.slots[s] != object) continue;
        HuntList.slots[s] = 0;
        if (HuntList.count > 0) --HuntList.count;
    }
}

}  // namespace

void FireShot(std::uint16_t attacker, std::uint16_t target) {
    const std::uint16_t ship = BowOf(target);  // a stern stands for its ship
    ObjectRecord& s = ObjectTable[ship];
    ObjectRecord& a = ObjectTable[attacker];
    if (s.alive == 0 || s.X == 0) return;  // nothing left to hit
    std::uint16_t other = 0;
    if (IsTwoCellType(s.type)) other = ship == target ? static_cast<std::uint16_t>(ship + SternOffset) : ship;

    CenterViewOn(ship);
    // An object without armour left counts as destroyed by this shot; the byte never wraps.
    if (s.armour > 0) --s.armour;
    const bool sunk = s.armour == 0;
    hooks::PlayEffect(sunk ? SinkingSound : static_cast<std::uint8_t>(a.type + 100));

    for (int f = 0; f < 5; ++f) {
        const int frame = (sunk ? DestructionFrames : HitFrames) + f;
        hooks::DrawRangeCircle(attacker);
        DrawHitCell(target, frame);
        if (other) DrawHitCell(other, sunk ? frame : -1);
        hooks::DrawRangeCircle(attacker);
        hooks::Delay(60);
    }
    hooks::DrawRangeCircle(attacker);
    DrawHitCell(target, -1);
    if (other) DrawHitCell(other, -1);
    hooks::DrawRangeCircle(attacker);

    if (a.shots > 0) --a.shots;
    s.legCount = 100;
    RecordAttackKind(attacker, ship);

    if (sunk) {
        hooks::DrawRangeCircle(attacker);
        DestroyObject(ship);
        hooks::DrawRangeCircle(attacker);
    }

    if (IsPlayerObject(attacker)) {
        if (GroupMode == 0) hooks::DrawReportStatRow(attacker, 1);
        else hooks::DrawUnitCard(attacker, true);
        if (s.alive) {
            if (GroupMode == 0) hooks::DrawReportStatRow(ship, 2);
            else hooks::DrawUnitCard(ship, true);
        }
    }

    if (IsPlayerObject(ship) && GFINALE != 0) {
        const int wait = sunk ? SinkingSoundWait : HitSoundWait(a.type);
        if (wait > 0) hooks::Delay(wait);
    }
}

void DestroyObject(std::uint16_t object) {
    ObjectRecord& o = ObjectTable[object];
    const bool players = IsPlayerObject(object);
    AwardPoints(players ? PointsUnitLost : PointsEnemyDestroyed, o.type);
    if (players) {
        const char* fate = IsAircraftType(o.type) ? "destroyed" : "sank";
        hooks::InsertReportLine(0, UnitLabel(object) + "     " + fate + " at " + std::to_string(o.X) + "-" +
                                       std::to_string(o.Y));
    }
    hooks::DrawUnitCard(object, false);
    const std::uint16_t stern = TwoCellStern(object);
    if (stern && IsDiagonalHeading(o.heading)) UpdateDiagonalHull(object, 1);
    if (object < ComputerObjectBase) ForgetHunted(object);

    TakeOffMap(object);
    if (IsComputerNumber(object) && !IsPortArtilleryType(o.type)) LeaveGroup(o);
    if (stern) TakeOffMap(stern);

    if (!IsPortArtilleryType(o.type)) AddLoss(o.type, players ? 1 : 2);  // a full list takes no more
    if (players) hooks::DrawUnitStrip();
}

void RecordAttackKind(std::uint16_t attacker, std::uint16_t target) {
    const int type = ObjectTable[attacker].type;
    ObjectRecord& t = ObjectTable[target];
    int air = t.attackKinds / 100;
    int gunfire = t.attackKinds / 10 % 10;
    int torpedo = t.attackKinds % 10;
    if (IsSubmarineType(type)) torpedo = 3;
    else if (type >= 20 && type <= 69) gunfire = 2;
    else if (type >= 70 && type <= 89) air = 1;
    else if (IsPortArtilleryType(type) && target <= ComputerObjectBase) t.artilleryHit = 4;
    t.attackKinds = static_cast<std::uint8_t>(air * 100 + gunfire * 10 + torpedo);
}

void ReportAttack(std::uint16_t attacker, std::uint16_t target) {
    const int type = ObjectTable[attacker].type;
    const ObjectRecord& t = ObjectTable[target];
    const char* weapon = "";
    if (IsSubmarineType(type) && t.attackKinds % 10 != 0) weapon = " torpedo ";
    else if (type >= 20 && type <= 69 && t.attackKinds / 10 % 10 != 0) weapon = " artillery ";
    else if (type >= 70 && type <= 89 && t.attackKinds / 100 != 0) weapon = " air ";
    else if (IsPortArtilleryType(type) && t.artilleryHit != 0) weapon = " port artillery ";
    hooks::InsertReportLine(0, UnitLabel(target));
    hooks::InsertReportLine(1, std::string("          -under") + weapon + "attack");
}
