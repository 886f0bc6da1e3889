/*
 * Turns the game's global state into four lists of labelled text lines and shows them in the four
 * list boxes of a developer window. ListGameState hands each builder its own list; the builders
 * read the global tables and append lines. The form asks for a new listing whenever it paints and
 * replaces the contents of all four boxes. InstallDevtoolsHooks connects the window to the game
 * and has to run before the hook can open it.
 */
#include "devtools/state_listing.h"

#include <algorithm>

#include "forms/state_listing_layout.h"
#include "state/game_state.h"
#include "state/hooks.h"
#include "state/map_file.h"
#include "state/objects.h"
#include "state/unit_types.h"

namespace {

using Lines = std::vector<std::string>;

std::string N(long long v) { return std::to_string(v); }

// Game-wide values first, then the groups twice: a short pass with number and zone, and a full
// pass with sector, turns and ships.
void Variables(Lines& l) {
    l.push_back("TIP IGRE: " + N(GameType));
    l.push_back(N(ScenarioNumber) + "BROJ SCENARIJA KOJI SE IGRA");
    l.push_back(N(CampaignState.campaignRecord) + " BROJ KAMPANJE KOJA SE IGRAD");
    l.push_back(N(CampaignState.campaignCode) + " IDX KAPMANJE NPR 201");
    l.push_back(N(CampaignState.missionIndex) + " TRENUTNI BROJ SCENARIJA U KAMPANJI");
    l.push_back(N(ScenarioIndex) + " IDX SCEN NPR 101");
    l.push_back("OBJ60201 " + N(ObjectTable[60201].X));
    l.push_back(" ");
    l.push_back("GVREME " + N(GameTime));
    l.push_back("GMARKobj " + N(MarkedObject));
    l.push_back("G MOD IGRE " + N(GameMode));
    l.push_back("G MOD GRUPNI " + N(GroupMode));
    l.push_back("PARE JA " + N(PlayerMoney));
    l.push_back("PARE PC " + N(ComputerMoney));
    l.push_back("BrBROD " + N(PlayerSlotCount));
    l.push_back("BrAVION " + N(PlayerPlaneCount));
    l.push_back("Br PC BROD " + N(ComputerSlotCount));
    l.push_back("NO ZONA " + N(ZoneCount));
    l.push_back("TIP IGRE " + N(GameType));
    l.push_back("BB MAPE " + N(MapNumber));
    l.push_back("BR SCEN " + N(ScenarioNumber));
    // The count is capped at the table's size, so a wrong GroupCount shows up in the listing
    // without reading past GroupTable. With no groups both loops are skipped.
    const int groups = std::min<int>(GroupCount, MaxGroups);
    for (int g = 1; g <= groups; ++g) {
        const GroupRecord& r = GroupTable[g];
        l.push_back(" ");
        l.push_back("GRUPA BR " + N(r.number));
        l.push_back("  ZONA GRUPE " + N(r.zone));
    }
    for (int g = 1; g <= groups; ++g) {
        const GroupRecord& r = GroupTable[g];
        l.push_back("GRUPA BR " + N(r.number));
        l.push_back("SEKTOR GRUPE " + N(r.sector));
        l.push_back("  ZONA GRUPE " + N(r.zone));
        // The letter may be zero when none is set; it is then left out, because a zero character
        // would otherwise go into the string.
        l.push_back(std::string("TIP SEKTORA GRUPE ") + (r.sectorLetter ? std::string(1, r.sectorLetter) : ""));
        l.push_back("T" + N(r.turns));
        l.push_back("T U ZONI " + N(r.turnsInZone));
        l.push_back("BrBRODOVA U GR " + N(r.shipCount));
        for (int s = 1; s <= 4; ++s) l.push_back("  BRODOVI " + N(r.ships[s]));
    }
    for (int i = 0; i < 3; ++i) l.push_back(" ");
}

void Zones(Lines& l) {
    // Zones are listed from number 5, so the last one is ZoneCount + 4: three zones are 5, 6 and
    // 7. A count of 0 gives 4 and lists nothing.
    const int last = std::min(ZoneCount + 4, MaxZones);
    for (int z = 5; z <= last; ++z) {
        l.push_back("ZONA BR:" + N(z));
        l.push_back("LUKA ZONE :" + N(ZoneTable[z].port));
    }
    for (int z = 5; z <= last; ++z) {
        const ZoneRecord& zone = ZoneTable[z];
        l.push_back("------------- ");
        l.push_back("ZONA " + N(z));
        const int sectors = std::min<int>(zone.sectorCount, MaxZoneSectors);
        for (int k = 1; k <= sectors; ++k) {
            const ZoneSector& s = zone.sectors[k];
            l.push_back(" ");
            // The letter follows the sector number directly, as in "SEKTOR/TIP 2H".
            l.push_back("SEKTOR/TIP " + N(k) + (s.letter ? std::string(1, s.letter) : ""));
            l.push_back("   VELICINA" + N(s.capacity));
            for (int r = 1; r <= 3; ++r) {
                const ZoneRail& rail = s.rails[r];
                l.push_back("    SINA " + N(r));
                l.push_back("    FU   " + N(rail.fixedLine));
                l.push_back("    EKS0X " + N(rail.x0) + " EKS0Y " + N(rail.y0));
                l.push_back("    EKS1X " + N(rail.x1) + " EKS1Y " + N(rail.y1));
                // Both ends count, hence the + 1: a rail from 10 to 14 is 5 long. Letter H
                // measures along x; any other letter, or none, measures along y.
                const long long length = s.letter == 'H' ? rail.x1 - rail.x0 + 1 : rail.y1 - rail.y0 + 1;
                l.push_back("     L RASPONA " + N(length));
                l.push_back("     TIP SH " + N(rail.railClass));
            }
        }
    }
}

void PlayerUnits(Lines& l) {
    l.push_back(" GNOBROD " + N(PlayerSlotCount));
    l.push_back(" GNOAVION " + N(PlayerPlaneCount));
    // The contact and hunt lists are printed in full, slots not in use included, so their line
    // counts do not change.
    for (int i = 1; i <= MaxContacts; ++i) l.push_back("AODSTREL " + N(ContactList.slots[i]));
    for (int i = 1; i <= MaxHunted; ++i) l.push_back("AGONIC " + N(HuntList.slots[i]));
    // Slot counts past the table's end list nothing beyond it.
    const int last = std::min(PlayerSlotCount + PlayerPlaneCount, LastObject - PlayerObjectBase);
    // One index runs through ships and planes together: 12 ships and 5 planes give objects
    // PlayerObjectBase + 1 to PlayerObjectBase + 17.
    for (int i = 1; i <= last; ++i) {
        const int u = PlayerObjectBase + i;
        const ObjectRecord& o = ObjectTable[u];
        l.push_back(" ");
        l.push_back("       OBJ " + N(u));
        l.push_back(" ZONA " + N(o.zone));
        l.push_back(" TIP " + N(o.type));
        l.push_back(" IME " + o.name.Str());
        l.push_back("X " + N(o.X));
        l.push_back("Y " + N(o.Y));
        l.push_back("POZADINA " + N(o.covered));
        l.push_back("ISPOD " + N(o.drawnUnder));
        l.push_back("X2 " + N(o.X2));
        l.push_back("Y2 " + N(o.Y2));
        l.push_back("  X3 " + N(o.X3));
        l.push_back("  Y3 " + N(o.Y3));
        l.push_back("TIP " + N(o.type));
        l.push_back("VID " + N(o.seen));
        l.push_back("PALJBA " + N(o.shots));
        // This figure belongs to the unit's type, while the line before it is the object's own
        // value.
        l.push_back("FIRE PO DEF. " + N(UnitType(o.type).shots));
        l.push_back("BMP " + N(o.iconRow));
        l.push_back("oklop " + N(o.armour));
    }
}

// Object u's name, cells, what it covers, type and whether it is seen, its lines indented.
void Whereabouts(Lines& l, int u, const std::string& in) {
    const ObjectRecord& o = ObjectTable[u];
    // The number and the name take no indent; only the lines after them start with the given text.
    l.push_back("BROD " + N(u));
    l.push_back(o.name.Str());
    l.push_back(in + "X " + N(o.X) + "   Y " + N(o.Y));
    l.push_back(in + "POZADINA " + N(o.covered));
    l.push_back(in + "X2 " + N(o.X2) + "   Y2 " + N(o.Y2));
    l.push_back(in + "X3 " + N(o.X3) + "   Y3 " + N(o.Y3));
    l.push_back(in + "NPOZADINA " + N(o.covered));
    l.push_back(in + "TIP " + N(o.type));
    l.push_back(in + "VID " + N(o.seen));
}

void ComputerUnits(Lines& l) {
    // The computer's slots are 60201 to 60300, their sterns 100 further.
    const int count = std::min<int>(ComputerSlotCount, 100);
    // A compact pass with position, group, zone and state comes first, so those can be compared
    // across units before the long entries of the second pass.
    for (int i = 1; i <= count; ++i) {
        const int u = ComputerObjectBase + i;
        const ObjectRecord& o = ObjectTable[u];
        l.push_back("BROD " + N(u));
        l.push_back("   X " + N(o.X) + "  Y " + N(o.Y));
        l.push_back("    GRUPA " + N(o.group));
        l.push_back("    ZONA " + N(o.zone));
        l.push_back("    STANJE " + N(o.aiState));
    }
    for (int i = 1; i <= count; ++i) {
        const int u = ComputerObjectBase + i;
        const ObjectRecord& o = ObjectTable[u];
        Whereabouts(l, u, "  ");
        l.push_back("  PALJBA " + N(o.shots));
        l.push_back("  FIRE PO DEF. " + N(UnitType(o.type).shots));
        // Only types 50 to 76 get this line. It reads the stern's own seen value, so for object
        // 60203 it looks at 60303.
        if (o.type >= 50 && o.type <= 76) l.push_back("  VID2 " + N(ObjectTable[u + SternOffset].seen));
        l.push_back("  GRUPA " + N(o.group));
        l.push_back("  SEKTOR " + N(o.sector));
        l.push_back("  SINA " + N(o.rail));
        l.push_back("  ZONA " + N(o.zone));
        l.push_back("  STANJE " + N(o.aiState));
        l.push_back(" ");
    }
    // These nine objects are listed whatever the unit counts are, and without indent.
    for (int u = 60091; u <= 60099; ++u) Whereabouts(l, u, "");
}

void Fill(platform::ListBox& box, const Lines& lines) {
    // Fill runs again at each paint, so without clearing the box the lines would pile up.
    box.Clear();
    for (const std::string& line : lines) box.Add(line);
}

}  // namespace

// The builders share no list and do not depend on one another, so their order here does not affect
// the result.
StateListingLines ListGameState() {
    StateListingLines s;
    Variables(s.variables);
    PlayerUnits(s.units);
    ComputerUnits(s.enemy);
    Zones(s.zones);
    return s;
}

// The handlers capture this, so the form must stay at its address for as long as they can be
// called.
TFservis::TFservis() : layout_(*this, forms::StateListingLayout()) {
    OnPaint = [this](Control&) { FormPaint(); };
    // The window has no title bar to close it by: Escape closes it.
    OnKeyDown = [this](Control&, int& key, platform::ShiftState) {
        if (key == platform::KeyEscape) Close();
    };
}

void TFservis::FormPaint() {
    // One listing feeds all four boxes. The text shows the state at the last paint and does not
    // follow later changes until the window paints again.
    const StateListingLines s = ListGameState();
    Fill(LB, s.variables);
    Fill(LB2, s.units);
    Fill(LB3, s.enemy);
    Fill(LB4, s.zones);
}

TFservis& Fservis() {
    // Built on the first call and never deleted, so the captured pointers stay valid and no
    // destructor runs at program exit. Every caller gets the same window.
    static TFservis* form = new TFservis;
    return *form;
}

void InstallDevtoolsHooks() {
    // Installing the hook does not build the form; that waits for the first call. Modal and
    // ordinary display use the same window.
    Hooks().showGameStateListing = [](bool modal) {
        if (modal)
            Fservis().ShowModal();
        else
            Fservis().Show();
    };
}
