#include "view/air_deployment.h"

#include <string>
#include <vector>

#include "engine/opponent/ports.h"
#include "state/game_state.h"
#include "state/hooks.h"
#include "state/map_layers.h"
#include "state/objects.h"
#include "state/unit_types.h"
#include "view/map_views.h"
#include "view/mini_map.h"
#include "view/play_window.h"
#include "view/sprite_sheets.h"

using namespace platform::colors;

namespace {

constexpr int kRowPitch = CellSize / 2 + 2;   // 23
constexpr int kRowHeight = CellSize / 2;      // 21
constexpr int kRowsShown = 10;                // the 11th would meet the SELECTED line at y 230
constexpr int kSelectedLine = 230;

std::uint16_t Slot(int i) { return static_cast<std::uint16_t>(PlayerObjectBase + i); }

bool Waiting(const ObjectRecord& o) { return o.alive && IsAircraftType(o.type) && o.X == 0; }

// The aircraft of the list in slot order: entry r - 1 is the aircraft of row r.
std::vector<std::uint16_t> Listed() {
    std::vector<std::uint16_t> list;
    for (int i = 1; i <= 100; ++i)
        if (ObjectTable[Slot(i)].classGroup == 1 && IsAircraftType(ObjectTable[Slot(i)].type))
            list.push_back(Slot(i));
    return list;
}

// The ten rows shown: the first ten that still hold an aircraft to place.
int ShownPage() {
    const std::vector<std::uint16_t> list = Listed();
    for (std::size_t k = 0; k < list.size(); ++k)
        if (ObjectTable[list[k]].X == 0) return static_cast<int>(k) / kRowsShown;
    return 0;
}

int RowTop(int row) { return ((row - 1) % kRowsShown) * kRowPitch; }

// The list's own face (bold) in the name, size and colour of its rows.
platform::Font ListFont() {
    platform::Font f = Form1().PBAVION.Font();
    f.name = "CURIER NEW";
    f.SetSize(ScaledPoints(8));
    f.color = kYellow;
    return f;
}

std::string Entry(const ObjectRecord& o) {
    return std::to_string(o.type) + "    " + std::string(TrimBlanks(o.name.View()));
}

void Bar(platform::Canvas& c, platform::Color colour, int x1, int y1, int x2, int y2) {
    c.GetPen() = {colour, 1, platform::PenMode::kCopy};
    c.GetBrush() = {colour, platform::BrushStyle::kSolid};
    c.Rectangle(x1, y1, x2, y2);
}

// The line that names the picked aircraft.
void DrawSelectedLine(std::uint16_t aircraft) {
    platform::Canvas& c = Form1().PBAVION.Canvas();
    Bar(c, kGray, 1, kSelectedLine, 205, 250);
    c.SetFont(ListFont());
    c.GetBrush().style = platform::BrushStyle::kClear;
    c.TextOut(2, kSelectedLine, "SELECTED: " + Entry(ObjectTable[aircraft]));
}

// The row of a waiting aircraft, when it is on page `page` of the list.
void DrawRow(std::uint16_t aircraft, int page) {
    const ObjectRecord& o = ObjectTable[aircraft];
    const int row = o.Y2;
    if (row < 1 || (row - 1) / kRowsShown != page) return;
    platform::Canvas& c = Form1().PBAVION.Canvas();
    const int top = RowTop(row);
    Bar(c, kSilver, 2, top, 217, top + kRowHeight);
    c.SetFont(ListFont());
    c.GetBrush().style = platform::BrushStyle::kClear;
    c.TextOut(47, top + 1, Entry(o));
    platform::Canvas& cell = CellBitmap.GetCanvas();
    cell.GetBrush() = {kBlue, platform::BrushStyle::kSolid};
    cell.FillRect(CellBitmap.Bounds());
    UnitIconList.Draw(cell, 0, 0, o.iconRow * 8 + 6);
    c.StretchDraw({2, top, 2 + kRowHeight, top + kRowHeight}, CellBitmap);
}

// When no free land is left near a port of the player's, the aircraft still waiting can never
// be placed: they go back with their points, and the deployment ends. True when it ended.
bool ReturnUnplaceableAircraft() {
    bool waiting = false;
    for (int i = 1; i <= 100 && !waiting; ++i) waiting = Waiting(ObjectTable[Slot(i)]);
    if (!waiting || HasAirfieldRoom()) return false;
    int count = 0, points = 0;
    for (int i = 1; i <= 100; ++i) {
        if (!Waiting(ObjectTable[Slot(i)])) continue;
        ++count;
        points += UnitType(ObjectTable[Slot(i)].type).price;
        ObjectTable[Slot(i)] = ObjectRecord{};
    }
    PlayerMoney += points;
    PlayerPlaneCount = static_cast<std::uint8_t>(PlayerPlaneCount > count ? PlayerPlaneCount - count : 0);
    AirDeployRemaining = 0;
    AirDeployObject = 0;
    hooks::PointsChanged();
    hooks::ShowMessage("NO FREE LAND NEAR YOUR PORTS: " + std::to_string(count) +
                       " AIRCRAFT NOT DEPLOYED, " + std::to_string(points) +
                       " PRODUCTION POINTS REFUNDED.");
    EndDeployment();
    return true;
}

}  // namespace

void ShowDeploymentPanel() {
    TForm1& form = Form1();
    form.btHQ.SetEnabled(false);
    form.PBAVION.SetVisible(true);
    form.ISPIS.SetVisible(false);
    platform::Canvas& c = form.PBAVION.Canvas();
    // The rows stand on the window's gray, whatever was drawn there before.
    Bar(c, form.Color(), 0, 0, form.PBAVION.Width(), form.PBAVION.Height());
    if (AirDeployObject != 0) DrawSelectedLine(AirDeployObject);
    c.GetPen() = {kGray, 1, platform::PenMode::kCopy};
    c.GetBrush().style = platform::BrushStyle::kClear;
    c.Rectangle(0, 0, 200, 350);

    AirDeployRemaining = 0;
    bool numbered = false;
    for (int i = 1; i <= 100; ++i) {
        const ObjectRecord& o = ObjectTable[Slot(i)];
        if (!Waiting(o)) continue;
        ++AirDeployRemaining;
        if (o.Y2 != 0) numbered = true;
    }
    if (!numbered) {
        int row = 0;
        const int last = PlayerSlotCount + PlayerPlaneCount < 100 ? PlayerSlotCount + PlayerPlaneCount : 100;
        for (int i = 1; i <= last; ++i) {
            ObjectRecord& o = ObjectTable[Slot(i)];
            if (!Waiting(o)) continue;
            o.Y2 = static_cast<std::uint8_t>(++row);
            o.classGroup = 1;
        }
    }
    // The page is the same for every row of this drawing.
    const int page = ShownPage();
    for (int i = 1; i <= 100; ++i)
        if (Waiting(ObjectTable[Slot(i)])) DrawRow(Slot(i), page);
}

void DrawDeploymentRow(std::uint16_t aircraft, bool show) {
    if (show) {
        DrawRow(aircraft, ShownPage());
        return;
    }
    platform::Canvas& c = Form1().PBAVION.Canvas();
    const int row = ObjectTable[aircraft].Y2;
    // Only a row shown can have been picked.
    if (row >= 1) Bar(c, kGray, 2, RowTop(row), 207, RowTop(row) + kRowHeight);
    if (AirDeployObject != 0) ObjectTable[AirDeployObject].Y2 = 0;
    AirDeployObject = 0;
    if (AirDeployRemaining > 0) --AirDeployRemaining;
    if (AirDeployRemaining == 0)
        EndDeployment();
    else if (ReturnUnplaceableAircraft())
        return;
    else if (row >= 1 && ShownPage() != (row - 1) / kRowsShown)
        ShowDeploymentPanel();  // the next ten
}

void EndDeployment() {
    TForm1& form = Form1();
    AirDeployPending = 0;
    form.btHQ.SetEnabled(true);
    form.PBAVION.SetVisible(false);
    form.ISPIS.SetVisible(true);
    MessageCode = 51;
    hooks::ShowMessageWindow();
    for (int i = 1; i <= 100; ++i) {
        ObjectRecord& o = ObjectTable[Slot(i)];
        if (!IsAircraftType(o.type)) continue;
        o.Y2 = 0;
        o.classGroup = 0;
    }
}

void PlaceAircraft(int x, int y) {
    const std::uint16_t aircraft = AirDeployObject;
    if (aircraft == 0) return;
    if (!CanPlaceAirUnit(x, y, 1)) {
        MessageCode = 54;
        hooks::ShowMessageWindow();
        return;
    }
    ObjectRecord& o = ObjectTable[aircraft];
    o.X = static_cast<std::uint8_t>(x);
    o.Y = static_cast<std::uint8_t>(y);
    o.covered = MapObjectLayer[x][y];
    MapObjectLayer[x][y] = aircraft;
    DrawMiniMapStep(x, y, x, y);
    RedrawObject(aircraft);
    DrawDeploymentRow(aircraft, false);
}

void TForm1::PBAVIONMouseDown(int x, int y) {
    (void)x;
    if (y < 0) return;
    const int shown = y / kRowPitch + 1;
    if (shown > kRowsShown) return;
    const int row = ShownPage() * kRowsShown + shown;
    const std::vector<std::uint16_t> list = Listed();
    if (row > static_cast<int>(list.size())) return;
    const std::uint16_t aircraft = list[static_cast<std::size_t>(row - 1)];
    if (ObjectTable[aircraft].X != 0) return;
    AirDeployObject = aircraft;
    DrawSelectedLine(aircraft);
}

void TForm1::TMavionTimer() {
    // With no aircraft waiting the timer rests (ArmAirDeployment starts it again), so that an
    // idle game does not wake every 10 ms.
    if (AirDeployPending == 0) {
        TMavion.SetEnabled(false);
        return;
    }
    if (!Active()) return;
    TMavion.SetEnabled(false);
    // Aircraft that can never be placed end the deployment here, not inside a paint.
    if (ReturnUnplaceableAircraft()) return;
    MessageCode = 52;
    hooks::ShowMessageWindow();
}
