/*
 * Decides which player unit is up next, shows it and keeps the view on it. SelectNextUnit searches
 * in widening stages, from rings around the last unit to the whole map, and hands over to
 * EndPlayerPhase when nothing is left to act. MarkedObject names the current unit and UnitActive
 * is raised while it is selected; ViewX and ViewY, the column and row just before the first one
 * drawn, are shared by the search, the scrolling and the centring.
 */
#include "engine/movement/unit_selection.h"

#include <cstdlib>

#include "engine/movement/move_range.h"
#include "engine/movement/turn_cycle.h"
#include "platform/app.h"
#include "state/game_state.h"
#include "state/hooks.h"
#include "state/map_file.h"
#include "state/map_layers.h"
#include "state/objects.h"
#include "state/unit_types.h"

namespace {

// A player unit that may still act this turn: alive, not acted, on the map.
bool IsCandidate(std::uint16_t object) {
    if (!IsPlayerObject(object)) return false;
    const ObjectRecord& o = ObjectTable[object];
    return o.alive == 1 && o.acted == 0 && o.X != 0;
}

// The unit standing on a map cell, a stern counting as its bow; 0 for none.
std::uint16_t UnitOnCell(int x, int y) {
    if (!OnMap(x, y)) return 0;
    const std::uint16_t v = MapObjectLayer[x][y];
    if (!IsObjectValue(v) || !IsPlayerObject(v)) return 0;
    const std::uint16_t unit = BowOf(v);
    return IsCandidate(unit) ? unit : 0;
}

// With ViewX 10 and ViewCols 20 this accepts columns 11 to 30; IsCellInView also accepts column
// 10.
bool InDrawnView(int x, int y) {
    return x > ViewX && x <= ViewX + ViewCols && y > ViewY && y <= ViewY + ViewRows;
}

std::uint16_t SearchRings(int cx, int cy) {
    // Starts at 1, so the last unit's own cell is not looked at. Each ring is taken as top row,
    // bottom row, left side, right side, and the first candidate wins even if others are as near.
    for (int r = 1; r <= 10; ++r) {
        auto look = [&](int x, int y) -> std::uint16_t {
            return InDrawnView(x, y) ? UnitOnCell(x, y) : 0;
        };
        for (int x = cx - r; x <= cx + r; ++x) {
            if (std::uint16_t c = look(x, cy - r)) return c;
        }
        for (int x = cx - r; x <= cx + r; ++x) {
            if (std::uint16_t c = look(x, cy + r)) return c;
        }
        // The ring's corners were covered by the two rows.
        for (int y = cy - r + 1; y <= cy + r - 1; ++y) {
            if (std::uint16_t c = look(cx - r, y)) return c;
        }
        for (int y = cy - r + 1; y <= cy + r - 1; ++y) {
            if (std::uint16_t c = look(cx + r, y)) return c;
        }
    }
    return 0;
}

// The first candidate in slot order whose cell lies within `margin` cells around the view.
std::uint16_t SearchSlots(int margin) {
    for (int i = 1; i <= PlayerSlotCount; ++i) {
        const auto object = static_cast<std::uint16_t>(PlayerObjectBase + i);
        if (!IsCandidate(object)) continue;
        const ObjectRecord& o = ObjectTable[object];
        if (margin < 0) return object;
        // With ViewX 10, ViewCols 20 and margin 2, columns 9 to 32 pass.
        if (o.X > ViewX - margin && o.X <= ViewX + ViewCols + margin && o.Y > ViewY - margin &&
            o.Y <= ViewY + ViewRows + margin) {
            return object;
        }
    }
    return 0;
}

// Scrolls the view just enough to show (x, y) in its first or last column and row.
void ScrollToShow(int x, int y) {
    hooks::DrawMiniMapFrame(ViewX, ViewY);
    // With ViewX 10 and ViewCols 20, column 9 gives ViewX 8 and column 32 gives ViewX 12. A cell
    // on the map cannot push the view past the map's edge, so no clamping follows.
    if (x <= ViewX) ViewX = x - 1;
    if (x > ViewX + ViewCols) ViewX = x - ViewCols;
    if (y <= ViewY) ViewY = y - 1;
    if (y > ViewY + ViewRows) ViewY = y - ViewRows;
    hooks::DrawMapView();
    hooks::DrawMiniMapFrame(ViewX, ViewY);
}

bool TouchesCell(int ax, int ay, int bx, int by, bool includeCell) {
    const int dx = std::abs(ax - bx);
    const int dy = std::abs(ay - by);
    if (dx > 1 || dy > 1) return false;
    return includeCell || dx != 0 || dy != 0;
}

}  // namespace

void SelectNextUnit() {
    if (GameOver != 0 || platform::App().Terminated()) return;
    const std::uint16_t last = MarkedObject;
    UnitActive = 0;
    std::uint16_t next = 0;
    if (last != 0) {
        ObjectRecord& l = ObjectTable[last];
        if (l.alive == 1) {
            l.selected = 0;
            RedrawOnMap(last);
        }
        next = SearchRings(l.X, l.Y);
    }
    // Catches candidates in the view that lie more than 10 cells from the last unit, and those
    // anywhere in the view when there was no last unit.
    if (next == 0) next = SearchSlots(0);
    for (int w = 1; next == 0 && w <= 3; ++w) {
        next = SearchSlots(w);
        if (next != 0) ScrollToShow(ObjectTable[next].X, ObjectTable[next].Y);
    }
    if (next == 0) {
        next = SearchSlots(-1);
        if (next != 0) {
            hooks::Delay(150);
            CenterViewOn(next);
        }
    }
    if (next == 0) {
        // The whole enemy phase and the next StartPlayerTurn run inside this call, and that turn
        // makes its own selection, so nothing is set here afterwards.
        EndPlayerPhase();
        return;
    }
    UnitActive = 1;
    MarkedObject = next;
    ObjectTable[next].selected = 1;
    RedrawOnMap(next);
    UpdateRepairButton(next);
    hooks::DrawUnitCard(next, true);
    ShowReach(next, true);
}

// MarkedObject is kept, so that SelectUnitAt can take up the same unit again.
void DeselectUnit() {
    if (MarkedObject == 0) return;
    UnitActive = 0;
    ShowReach(MarkedObject, false);
    ObjectTable[MarkedObject].selected = 0;
    RedrawOnMap(MarkedObject);
}

// Takes up MarkedObject again, whatever stands on the given cell; column and row only say which
// cell is copied to the view, so MarkedObject has to be right beforehand.
void SelectUnitAt(int column, int row) {
    if (MarkedObject == 0) return;
    ObjectRecord& o = ObjectTable[MarkedObject];
    if (o.X == 0) return;
    o.selected = 1;
    if (o.acted == 0) ShowReach(MarkedObject, true);
    hooks::DrawObject(MarkedObject);
    hooks::CopyCellToView(column, row);
    hooks::DrawUnitCard(MarkedObject, true);
    UnitActive = 1;
}

void CenterViewOn(std::uint16_t object) {
    if (GameOver != 0 || object == 0) return;
    const ObjectRecord& o = ObjectTable[object];
    if (o.X == 0) return;
    const int x = o.X;
    const int y = o.Y;
    if (x > ViewX && x < ViewX + ViewCols && y > ViewY && y < ViewY + ViewRows) return;
    hooks::DrawMiniMapFrame(ViewX, ViewY);
    ViewX = x - ViewCols / 2;
    ViewY = y - ViewRows / 2;
    if (ViewX < 0) ViewX = 0;
    if (ViewY < 0) ViewY = 0;
    // Near an edge the view stops at the map's border: with MapWidth 50, ViewCols 20 and x 48,
    // ViewX goes from 38 to 30 and the unit is off centre.
    if (ViewX + ViewCols > MapWidth) ViewX = MapWidth - ViewCols;
    if (ViewY + ViewRows > MapHeight) ViewY = MapHeight - ViewRows;
    hooks::DrawMapView();
    hooks::DrawMiniMapFrame(ViewX, ViewY);
}

bool IsCellInView(int column, int row) {
    return ViewX <= column && column <= ViewX + ViewCols && ViewY <= row && row <= ViewY + ViewRows;
}

void UpdateRepairButton(std::uint16_t object) {
    // Off first, so every early return below leaves the button off.
    hooks::SetRepairButton(false);
    if (object == 0) return;
    const ObjectRecord& o = ObjectTable[object];
    if (o.acted != 0 || IsAircraftType(o.type)) return;
    if (o.armour >= UnitType(o.type).armour) return;
    if (RepairAmountAt(object) > 0) hooks::SetRepairButton(true);
}

int RepairAmountAt(std::uint16_t object) {
    if (object == 0) return 0;
    const ObjectRecord& o = ObjectTable[object];
    if (o.X == 0) return 0;
    const std::uint16_t sternNumber = TwoCellStern(object);
    const ObjectRecord* stern = sternNumber ? &ObjectTable[sternNumber] : nullptr;
    for (int i = 1; i <= PlayerSlotCount; ++i) {
        const auto aux = static_cast<std::uint16_t>(PlayerObjectBase + i);
        const ObjectRecord& a = ObjectTable[aux];
        if (a.alive != 1 || !IsAuxiliaryType(a.type) || a.X == 0) continue;
        // The same cell is refused for the bow, which keeps an auxiliary from counting as its own
        // helper.
        const bool near = TouchesCell(a.X, a.Y, o.X, o.Y, false) ||
                          (stern != nullptr && TouchesCell(a.X, a.Y, stern->X, stern->Y, true));
        if (!near) continue;
        // The first auxiliary found in reach settles the amount; later ones and ports are not
        // asked.
        switch (a.type) {
            case 90:
            case 93: return 2;
            case 96: return 3;
            default: return 0;
        }
    }
    for (int p = 1; p <= PortCount(); ++p) {
        const PortRecord& port = PortList[p];
        if (port.owner != 1) continue;
        // A port helps only from the very cell of the bow or stern, not from beside it.
        if ((port.x == o.X && port.y == o.Y) ||
            (stern != nullptr && port.x == stern->X && port.y == stern->Y)) {
            return 2;
        }
    }
    return 0;
}

void RedrawOnMap(std::uint16_t object) {
    const ObjectRecord& o = ObjectTable[object];
    if (o.X == 0) return;
    hooks::DrawObject(object);
    hooks::CopyCellToView(o.X, o.Y);
}
