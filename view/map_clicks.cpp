// The mouse on the map box: selecting a unit, the box selection of a group, placing a bought
// aircraft, the hovered enemy's card, and the REPAIR and STAND buttons.
#include <string>

#include "engine/combat/contacts.h"
#include "engine/movement/move_object.h"
#include "engine/movement/move_range.h"
#include "engine/movement/unit_selection.h"
#include "engine/opponent/mission_end.h"
#include "state/game_state.h"
#include "state/map_layers.h"
#include "state/objects.h"
#include "state/unit_types.h"
#include "view/air_deployment.h"
#include "view/group_orders.h"
#include "view/map_views.h"
#include "view/play_window.h"
#include "view/sound_effects.h"
#include "view/unit_card.h"

namespace {

constexpr int kBox = CellSize * ViewCols;  // the map box's side in pixels

// Mouse pixels are taken inside the map box, also while a drag leaves it.
int Inside(int v) { return v < 1 ? 1 : v > kBox ? kBox : v; }

// The map column (or row) under pixel v of a view starting after `origin` with cells of s
// pixels: origin + ceil(v / s), kept within the map layers.
int CellUnder(int origin, int v, int s) {
    const int cell = origin + (v + s - 1) / s;
    return cell < 1 ? 1 : cell > MaxMapSide ? MaxMapSide : cell;
}

// The cell size of the view shown, for the mouse.
int ShownCellSize() {
    if (!StrategicViewShown) return CellSize;
    return CurrentStrategicScale().cellPixels;
}

// The outline of the box selection from `from` to `to`, not-xor: drawn twice it is gone.
void DrawBand(platform::Canvas& c, platform::Point from, platform::Point to) {
    c.GetPen().mode = platform::PenMode::kNotXor;
    c.GetBrush().style = platform::BrushStyle::kClear;
    c.Rectangle(platform::Rect{from.x, from.y, to.x, to.y}.Normalized());
}

// Clears the selection marks of a selected group and empties it.
void DissolveGroup() {
    for (int i = 1; i <= GroupList[0] && i <= 49; ++i) {
        const std::uint16_t member = GroupList[i];
        if (!InObjectTable(member)) continue;
        ObjectTable[member].selected = 0;
        RedrawObject(member);
    }
    GroupList.Fill(0);
    GroupMode = 0;
}

}  // namespace

void TForm1::EKRMouseDown(platform::MouseButton button, platform::ShiftState, int x, int y) {
    if (StrategicViewShown) return;
    x = Inside(x);
    y = Inside(y);
    const int column = CellUnder(ViewX, x, CellSize), row = CellUnder(ViewY, y, CellSize);
    if (button == platform::MouseButton::Left && (GameMode == 1 || AirDeployPending != 0)) {
        const std::uint16_t v = MapObjectLayer[column][row];
        if (AirDeployPending == 1 && AirDeployObject != 0) {
            PlaceAircraft(column, row);
            return;
        }
        if (AirDeployPending != 0) return;
        if (v >= FirstObject && v <= PlayerObjectBase + 199) {
            // The stern's cell selects the ship.
            const std::uint16_t unit = BowOf(v);
            if (GroupList[0] > 0)
                DissolveGroup();
            else
                DeselectUnit();
            MarkedObject = unit;
            UpdateRepairButton(unit);
            SelectUnitAt(ObjectTable[unit].X, ObjectTable[unit].Y);
            return;
        }
        DeselectUnit();
        if (GroupList[0] > 0) DissolveGroup();
        RubberBand = 1;
        RubberBandStart = RubberBandEnd = {x, y};
        return;
    }
    if (button != platform::MouseButton::Right || AirDeployPending != 0 || !OnMap(column, row)) return;
    if (GroupMode == 1) {
        DeselectUnit();
        OrderGroupMove(column, row);
        return;
    }
    // A move order to a dotted cell; an enemy not yet seen there does not stop it.
    DecodeCell(column, row);
    const std::uint16_t v = MapObjectLayer[column][row];
    const bool hidden = v > ComputerObjectBase && v <= LastObject && ObjectTable[v].seen == 0;
    if (CellInfo.dot != 0 && (v < ComputerObjectBase || hidden) && InObjectTable(MarkedObject)) {
        ObjectRecord& o = ObjectTable[MarkedObject];
        o.X2 = static_cast<std::uint8_t>(column);
        o.Y2 = static_cast<std::uint8_t>(row);
        MoveObject(MarkedObject);
    }
    // The shot, inside the wait of a move that found a contact.
    if (GameMode == 2) PlayerShootsAt(column, row);
}

void TForm1::EKRMouseMove(platform::ShiftState, int x, int y) {
    x = Inside(x);
    y = Inside(y);
    const int s = ShownCellSize();
    const int column = CellUnder(ViewX, x, s), row = CellUnder(ViewY, y, s);
    if (RubberBand != 0) {
        platform::Canvas& c = EKR.Canvas();
        DrawBand(c, RubberBandStart, RubberBandEnd);
        RubberBandEnd = {x, y};
        DrawBand(c, RubberBandStart, RubberBandEnd);
    }
    if (AirDeployPending == 0) {
        const std::uint16_t v = MapObjectLayer[column][row];
        if (v > ComputerObjectBase && v <= LastObject && ObjectTable[v].seen == 1) {
            const std::uint16_t hovered = BowOf(v);
            if (hovered != HoverObject) {
                HoverObject = hovered;
                DrawUnitCard(hovered, true);
            }
        } else if (v <= ComputerObjectBase && HoverObject != 0) {
            DrawUnitCard(HoverObject, false);
            HoverObject = 0;
        }
    }
    lbX.SetCaption(std::to_string(column));
    lbY.SetCaption(std::to_string(row));
    lbT.SetCaption(std::to_string(GameTime) + ". turn");
    StopScrolling();
}

void TForm1::EKRMouseUp(platform::MouseButton, platform::ShiftState, int x, int y) {
    if (RubberBand == 0) return;
    x = Inside(x);
    y = Inside(y);
    RubberBand = 0;
    DrawBand(EKR.Canvas(), RubberBandStart, RubberBandEnd);

    auto cell = [](int origin, int v) { return CellUnder(origin, v, CellSize); };
    int left = cell(ViewX, RubberBandStart.x), right = cell(ViewX, x);
    int top = cell(ViewY, RubberBandStart.y), bottom = cell(ViewY, y);
    if (left > right) std::swap(left, right);
    if (top > bottom) std::swap(top, bottom);
    if (right > ViewX + ViewCols) right = ViewX + ViewCols;
    if (bottom > ViewY + ViewRows) bottom = ViewY + ViewRows;

    GroupList.Fill(0);
    int count = 0;
    for (int r = top; r <= bottom; ++r)
        for (int col = left; col <= right; ++col) {
            const std::uint16_t v = MapObjectLayer[col][r];
            if (v < FirstObject || v > PlayerObjectBase + 99 || count >= 49) continue;
            ObjectRecord& o = ObjectTable[v];
            if (o.acted || IsAircraftType(o.type)) continue;
            GroupList[++count] = v;
            o.selected = 1;
            GroupMode = 1;
            RedrawObject(v);
        }
    if (count > 0) {
        GroupList[0] = static_cast<std::uint16_t>(count);
        DrawGroupList();
        return;
    }
    GroupMode = 0;
    for (int i = 1; i <= PlayerSlotCount; ++i) {
        const auto object = static_cast<std::uint16_t>(PlayerObjectBase + i);
        ObjectRecord& o = ObjectTable[object];
        if (!o.alive || o.selected == 0) continue;
        o.selected = 0;
        RedrawObject(object);
    }
    SelectNextUnit();
}

void TForm1::btSTANDClick() {
    PlayEffect(253);
    if (AirDeployPending != 0 || !InObjectTable(MarkedObject) || GameMode != 1 || GroupMode == 1) return;
    ObjectRecord& o = ObjectTable[MarkedObject];
    if (!o.alive || o.acted) return;
    // The unit stays where it is, counts as acted and makes its scan.
    o.X2 = o.X;
    o.Y2 = o.Y;
    MoveObject(MarkedObject);
}

void TForm1::BtREPAIRClick() {
    if (GroupMode == 1 || !InObjectTable(MarkedObject)) return;
    const std::uint16_t unit = MarkedObject;
    ObjectRecord& o = ObjectTable[unit];
    const UnitTypeRecord& type = UnitType(o.type);
    int amount = RepairAmountAt(unit);
    if (type.armour - o.armour < amount) amount = type.armour - o.armour;
    if (amount < 0) amount = 0;
    o.armour = static_cast<std::uint8_t>(o.armour + amount);
    LBinfo.Insert(0, "           repaired for " + std::to_string(amount) + " armor");
    LBinfo.Insert(0, std::string(type.classCode.View()) + " " + std::string(TrimBlanks(o.name.View())));
    DrawUnitCard(unit, true);
    BtREPAIR.SetEnabled(false);
    ShowReach(unit, false);
    o.acted = 1;
    DrawUnitStrip();
    CheckMissionEnd();
    if (GameOver != 0)
        FinishMission();
    else if (GroupMode == 0 && unit < PlayerObjectBase + 90)
        SelectNextUnit();
}
