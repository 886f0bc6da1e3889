/*
 * Turns a game event into changes of PlayerMoney and MissionScore. AwardPoints picks the amounts
 * by event and takes those for destroyed and lost units from the type's price through PriceShare.
 * At the mission's end it adds a bonus for MissionResult and for the turns SpareTurns finds left,
 * so MissionResult must be set before that call. Each call ends with hooks::PointsChanged.
 */
#include "state/points.h"

#include "state/game_state.h"
#include "state/hooks.h"
#include "state/scenario.h"
#include "state/unit_types.h"

namespace {
// price x percent / 100 to the nearest integer, halves to even, in exact arithmetic.
long long PriceShare(long long price, long long percent) {
    const long long num = price * percent;
    long long q = num / 100;
    const long long r = num % 100;
    // Price 25 at 14 percent is 350: 3 with rest 50, and the odd 3 goes up to 4. Price 75 gives
    // 1050, and the even 10 stays. This relies on a product of zero or more.
    if (r > 50 || (r == 50 && q % 2 != 0)) ++q;
    return q;
}
}  // namespace

int SpareTurns() {
    const ObjectiveRecord& o = MissionObjectives[1];
    const int turn = GameTime & 0xFF;
    // Stays -1 for a result or objective type not handled below, which ends as 0 spare turns.
    int until = -1;
    switch (o.type) {
        case ObjectiveTakePorts:
        case ObjectiveDestroyType:
        case ObjectiveDestroyAll:
            if (MissionResult == 1) until = o.threshold3;
            if (MissionResult == 2) until = o.threshold2;
            if (MissionResult == 3) until = o.threshold1;
            break;
        case ObjectiveHoldPorts:
        case ObjectiveEscort:
            if (MissionResult >= 1 && MissionResult <= 3) until = o.turnLimit;
            break;
        default:
            break;
    }
    // A byte difference that would wrap below zero leaves no spare turns.
    return until > turn ? until - turn : 0;
}

void AwardPoints(std::uint8_t event, int unitType) {
    const long long price = UnitType(unitType).price;
    auto addScore = [](long long n) { MissionScore = static_cast<std::uint16_t>(MissionScore + n); };
    switch (event) {
        case PointsMajorPortTaken:
            PlayerMoney += 30;
            break;
        case PointsPortTaken:
            PlayerMoney += 15;
            addScore(8);
            break;
        case PointsEnemyDestroyed:
            PlayerMoney += static_cast<std::int32_t>(PriceShare(price, 14));
            if (MissionObjectives[1].type != ObjectiveDestroyAll) addScore(PriceShare(price, 10));
            break;
        case PointsUnitLost:
            PlayerMoney -= static_cast<std::int32_t>(PriceShare(price, 14));
            break;
        case PointsConvoyArrived:
            PlayerMoney += 20;
            break;
        case PointsMissionEnd: {
            if (MissionResult == 1) addScore(100);
            if (MissionResult == 2) addScore(300);
            if (MissionResult == 3) addScore(500);
            const int spare = SpareTurns();
            // Six spare turns bring 150 points, but only 6 when threshold1 is 47 or more.
            addScore(MissionObjectives[1].threshold1 >= 47 ? spare : spare * 25);
            // MissionScore is unsigned, so the 50 points come off only where it cannot fall below
            // zero; a smaller score stays as it is.
            if (DifficultyLevel == 1 && MissionScore >= 50) addScore(-50);
            if (DifficultyLevel == 3) addScore(50);
            break;
        }
        default:
            break;
    }
    hooks::PointsChanged();
}
