/*
 * Carries out a move order for the units in GroupList, where slot 0 holds the count and the
 * members start at slot 1. OrderGroupMove gives each valid member its own target, shows the orders
 * for a moment, then moves the members one after another, nearest to the target first. GroupList,
 * GroupMode, MarkedObject and NewContactFlag are shared with the movement code, so their values
 * around each MoveObject call matter.
 */
#include "view/group_orders.h"

#include <algorithm>

#include "engine/movement/move_object.h"
#include "engine/movement/unit_selection.h"
#include "state/game_state.h"
#include "state/objects.h"
#include "state/hooks.h"
#include "view/map_views.h"

namespace {

// The limit of 49 keeps member indexes inside the 50-entry distance array of SortGroupByDistance,
// whose entry 0 is unused.
int MemberCount() { return std::min<int>(GroupList[0], 49); }

platform::Canvas& OrderPen() {
    platform::Canvas& c = MapViewCanvas();
    c.GetPen() = {platform::colors::kRed, 1, platform::PenMode::kNotXor};
    c.GetBrush().style = platform::BrushStyle::kClear;
    return c;
}

// The 7 by 7 cells around the target and a line to each member: drawn twice they are gone.
void DrawOrders(int tx, int ty) {
    platform::Canvas& c = OrderPen();
    // View cell n spans (n - 1) * CellSize to n * CellSize, hence the extra cell subtracted on the
    // left and top only.
    c.Rectangle((tx - 3 - ViewX) * CellSize - CellSize, (ty - 3 - ViewY) * CellSize - CellSize,
                (tx + 3 - ViewX) * CellSize, (ty + 3 - ViewY) * CellSize);
    for (int i = 1; i <= MemberCount(); ++i)
        if (InObjectTable(GroupList[i])) DrawOrderLine(GroupList[i]);
}

}  // namespace

void SortGroupByDistance(int tx, int ty) {
    const int n = MemberCount();
    std::uint16_t distance[50] = {};
    for (int i = 1; i <= n; ++i) {
        const ObjectRecord& o = ObjectTable[GroupList[i]];
        const int dx = o.X - tx, dy = o.Y - ty;
        // Squared distance gives the same order without a root: offsets 3 and 4 give 25.
        distance[i] = static_cast<std::uint16_t>(dx * dx + dy * dy);
    }
    for (int i = 1; i < n; ++i)
        for (int j = i + 1; j <= n; ++j)
            if (distance[i] > distance[j]) {
                std::swap(distance[i], distance[j]);
                const std::uint16_t m = GroupList[i];
                GroupList[i] = GroupList[j];
                GroupList[j] = m;
            }
}

void DrawOrderLine(std::uint16_t object) {
    const ObjectRecord& o = ObjectTable[object];
    platform::Canvas& c = OrderPen();
    c.MoveTo((o.X - ViewX) * CellSize - CellSize / 2, (o.Y - ViewY) * CellSize - CellSize / 2);
    c.LineTo((o.X2 - ViewX) * CellSize, (o.Y2 - ViewY) * CellSize);
}

void OrderGroupMove(int tx, int ty) {
    const std::uint32_t serial = MissionSerial;
    int minX = 250, maxX = 0, minY = 250, maxY = 0;
    for (int i = 1; i <= MemberCount(); ++i) {
        if (!InObjectTable(GroupList[i])) continue;
        const ObjectRecord& o = ObjectTable[GroupList[i]];
        minX = std::min<int>(minX, o.X);
        maxX = std::max<int>(maxX, o.X);
        minY = std::min<int>(minY, o.Y);
        maxY = std::max<int>(maxY, o.Y);
    }
    // The middle of the group's bounding box; offsets from it keep the formation at the target.
    const int cx = (minX + maxX) / 2, cy = (minY + maxY) / 2;
    SortGroupByDistance(tx, ty);
    for (int i = 1; i <= MemberCount(); ++i) {
        if (!InObjectTable(GroupList[i])) continue;
        ObjectRecord& o = ObjectTable[GroupList[i]];
        int dx = o.X - cx, dy = o.Y - cy;
        // An offset that would leave the map is dropped for that axis alone. With cx 10, a member
        // at X 7 and tx 2, the column would be -1, so it goes to column 2.
        if (tx + dx < 1 || tx + dx > MapWidth) dx = 0;
        if (ty + dy < 1 || ty + dy > MapHeight) dy = 0;
        o.X2 = static_cast<std::uint8_t>(tx + dx);
        o.Y2 = static_cast<std::uint8_t>(ty + dy);
        o.selected = 0;
        RedrawObject(GroupList[i]);
    }
    // Targets and redraws must be finished by now: the lines read X2 and Y2, and the second call
    // erases only if the picture and the view are unchanged.
    DrawOrders(tx, ty);
    hooks::Delay(800);
    DrawOrders(tx, ty);

    for (int i = 1; i <= MemberCount(); ++i) {
        const std::uint16_t member = GroupList[i];
        // Checked at each member's turn, because earlier moves may have changed who is still
        // alive.
        if (!InObjectTable(member) || !ObjectTable[member].alive) continue;
        NewContactFlag = 0;
        GroupMode = 2;
        MarkedObject = member;
        MoveObject(member);
        // The move ended the mission, or another one is being played now.
        if (!PlayGoesOn(serial)) {
            // With a new serial the group state belongs to another mission and must be left alone.
            if (serial == MissionSerial) {
                GroupList.Fill(0);
                GroupMode = 0;
            }
            return;
        }
        GroupMode = 1;
        // A contact during this move cancels the moves of the remaining members.
        if (NewContactFlag != 0) break;
    }
    GroupList.Fill(0);
    GroupMode = 0;
    if (GameOver == 0) SelectNextUnit();
}
