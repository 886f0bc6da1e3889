/*
 * Acts on the contact list a sight scan has filled. ProcessContacts splits by side: for a computer
 * observer the list is sorted, fired at in that order, and what is still on the map goes into
 * HuntList; for a player's observer the contacts are revealed and the game is then held in
 * GameMode 2. PlayerShootsAt, called from outside while ForcedFire waits, fires the shot and sets
 * GameMode back to 1, which ends the wait. Both paths read the global ContactList, so it must not
 * be refilled before they are done.
 */
#include "engine/combat/contacts.h"

#include <string>

#include "engine/combat/shots.h"
#include "engine/combat/sight.h"
#include "platform/app.h"
#include "state/game_state.h"
#include "state/hooks.h"
#include "state/map_layers.h"
#include "state/names.h"
#include "state/objects.h"
#include "state/scenario.h"
#include "state/unit_types.h"

namespace {

// A contact that has not been destroyed or taken off the map meanwhile.
bool StillOnMap(std::uint16_t contact) {
    // DestroyObject leaves type as it was and zeroes X, so the X test is the one that drops a sunk
    // contact.
    const ObjectRecord& o = ObjectTable[contact];
    return o.type != 0 && o.X != 0;
}

bool AnyContactOnMap() {
    for (int i = 1; i <= ContactList.Count(); ++i) {
        if (StillOnMap(ContactList.slots[i])) return true;
    }
    return false;
}

// The player must fire while the observer has shots and a contact is on the map. The wait
// handles window messages: the play window's right press fires through PlayerShootsAt.
void ForcedFire(std::uint16_t observer) {
    do {
        if (ObjectTable[observer].shots == 0) return;
        // PlayerShootsAt leaves GameMode at 1 after a shot, so each round has to set 2 again or
        // the wait below would end at once.
        GameMode = 2;
        hooks::SetHqButton(false);
        if (!platform::App().WaitUntil([] { return GameMode != 2; })) return;  // terminating
        if (ObjectTable[observer].shots == 0) return;
    } while (AnyContactOnMap());
}

// The computer's unit fires at once, most important contact first.
void ComputerFire(std::uint16_t observer) {
    if (ContactList.Count() >= 2) SortContactsByPriority();
    for (int i = 1; i <= ContactList.Count(); ++i) {
        const std::uint16_t contact = ContactList.slots[i];
        bool reported = false;
        // With 3 shots and a first contact of armour 2, two shots sink it and the third goes to
        // the next contact. FireShot spends nothing on a target already gone; the break below then
        // ends the loop.
        while (ObjectTable[observer].shots > 0) {
            FireShot(observer, contact);
            if (!reported) {
                // Comes after FireShot because the report reads the attack kind that the shot
                // records on the target. One report covers all shots at a contact.
                ReportAttack(observer, contact);
                reported = true;
            }
            if (ObjectTable[contact].alive == 0 || ObjectTable[contact].X == 0) break;
        }
        if (ObjectTable[observer].shots == 0) break;
    }
    AddContactsToHuntList();
}

void DrawAndCopy(std::uint16_t object) {
    const ObjectRecord& o = ObjectTable[object];
    hooks::DrawObject(object);
    hooks::CopyCellToView(o.X, o.Y);
    hooks::DrawMiniMapStep(0, 0, o.X, o.Y);
}

}  // namespace

void ProcessContacts(std::uint16_t observer) {
    if (IsComputerNumber(observer)) {
        ComputerFire(observer);
        return;
    }
    // All contacts are revealed before the first shot, since PlayerShootsAt refuses a target whose
    // seen is not 1.
    for (int i = 1; i <= ContactList.Count(); ++i) RevealContact(ContactList.slots[i]);
    ForcedFire(observer);
}

void RevealContact(std::uint16_t object) {
    ObjectRecord& o = ObjectTable[object];
    if (o.seen == 1 || o.alive == 0) return;
    hooks::DrawRangeCircle(MarkedObject);  // off: it is a not-xor overlay
    NewContactFlag = 1;
    o.seen = 1;
    DrawAndCopy(object);
    // Contacts are listed as bows, so the stern is revealed along with its bow. It needs its own
    // seen flag, as the player may press on the stern's cell.
    if (const std::uint16_t stern = TwoCellStern(object)) {
        ObjectTable[stern].seen = 1;
        DrawAndCopy(stern);
        if (IsDiagonalHeading(o.heading)) UpdateDiagonalHull(object, 0);
    }
    hooks::DrawRangeCircle(MarkedObject);  // back on
    hooks::InsertReportLine(0, "New contact: " + UnitLabel(object));
}

void SortContactsByPriority() {
    const int n = ContactList.Count();
    const ObjectiveRecord& first = MissionObjectives[1];
    const ObjectiveRecord& second = MissionObjectives[2];
    const bool objectiveFirst = first.port != 0 || second.port != 0;
    auto remaining = ContactList.slots;
    decltype(ContactList.slots) sorted;
    sorted.Fill(0);
    for (int place = 1; place <= n; ++place) {
        int best = 0;
        int bestValue = 0;
        for (int k = 1; k <= n; ++k) {
            if (remaining[k] == 0) continue;
            // The first open slot is the fallback, so a contact of type 0 is still placed and not
            // lost from the list.
            if (best == 0) best = k;
            const int type = ObjectTable[remaining[k]].type;
            if (type > bestValue) {
                bestValue = type;
                best = k;
            }
            // An objective type outranks type numbers up to 200, and among several the last one in
            // the list wins. With types 30, 70, 30 and objective 30 the order becomes third,
            // first, second.
            if (objectiveFirst && (type == first.unitType || type == second.unitType)) {
                bestValue = 200;
                best = k;
            }
        }
        if (best == 0) break;
        sorted[place] = remaining[best];
        remaining[best] = 0;
    }
    ContactList.slots = sorted;
}

void AddContactsToHuntList() {
    for (int i = 1; i <= ContactList.Count(); ++i) {
        const std::uint16_t contact = ContactList.slots[i];
        if (ObjectTable[contact].X == 0) continue;
        int free = 0;
        bool held = false;
        for (int s = 1; s <= MaxHunted; ++s) {
            // The search goes on past a free slot because ForgetHunted leaves gaps: the contact
            // may be held further down and would be entered twice. When all slots are taken it is
            // skipped.
            if (HuntList.slots[s] == contact) held = true;
            if (HuntList.slots[s] == 0 && free == 0) free = s;
        }
        if (held || free == 0) continue;
        HuntList.slots[free] = contact;
        ++HuntList.count;
    }
}

bool PlayerShootsAt(int column, int row) {
    if (GameMode != 2 || !OnMap(column, row)) return false;
    const std::uint16_t v = MapObjectLayer[column][row];
    // A refused press leaves GameMode at 2, so ForcedFire keeps waiting and the player can press
    // again.
    if (!IsPlayerTarget(v)) return false;
    if (ObjectTable[v].seen != 1 || !InObjectTable(MarkedObject) || !CanFireAt(MarkedObject, v)) {
        return false;
    }
    FireShot(MarkedObject, v);
    GameMode = 1;
    hooks::SetHqButton(true);
    return true;
}
