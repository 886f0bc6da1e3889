// Buying units into the pending list, handing them back, and creating them on FINISH.
#include "screens/purchase_rules.h"

#include <string>
#include <vector>

#include "state/hooks.h"
#include "tests/screens/setup_fixture.h"

namespace {

class PurchaseRulesTest : public SetupTest {
protected:
    PurchaseRulesTest() {
        Hooks().showMessageWindow = [this] { kinds.push_back(MessageCode); };
        Hooks().showMessage = [this](std::string_view text) { boxes.emplace_back(text); };
        ClearPurchaseList();
        PlayerMoney = 10000;
    }

    // Buys n units; how many the list took.
    int Buy(int type, int n = 1) {
        const int row = TypeToRow(type);
        const int before = PurchaseCounts[row];
        for (int i = 0; i < n; ++i) BuyOrRemoveUnit(static_cast<std::uint8_t>(type), true);
        return PurchaseCounts[row] - before;
    }
    static int Price(int type) { return UnitType(type).price; }
    static ObjectRecord& P(int slot) { return ObjectTable[PlayerObjectBase + slot]; }
    // Living units of the player in slot order.
    static std::vector<int> LivingTypes() {
        std::vector<int> types;
        for (int i = 1; i <= 100; ++i)
            if (P(i).alive) types.push_back(P(i).type);
        return types;
    }

    std::vector<int> kinds;
    std::vector<std::string> boxes;
};

TEST_F(PurchaseRulesTest, RowsAndTypesMapBothWays) {
    EXPECT_EQ(RowToType(1), 23);
    EXPECT_EQ(RowToType(14), 50);
    EXPECT_EQ(RowToType(20), 90);
    EXPECT_EQ(RowToType(41), 78);
    for (int r = 1; r <= PurchasableTypeCount; ++r) EXPECT_EQ(TypeToRow(RowToType(r)), r);
    for (int t : {2, 3, 6, 100, 103, 106}) EXPECT_EQ(TypeToRow(t), 0) << t;
    EXPECT_THROW(RowToType(0), IndexError);
}

TEST_F(PurchaseRulesTest, APurchaseMayLeaveExactlyNothingButNotLessThanNothing) {
    PlayerMoney = Price(40);
    EXPECT_EQ(Buy(40), 1);
    EXPECT_EQ(PlayerMoney, 0);
    EXPECT_EQ(PurchaseSlots[TypeToRow(40)][1], UnitType(40).iconRow * 8);
    EXPECT_TRUE(kinds.empty());

    PlayerMoney = Price(40) - 1;
    EXPECT_EQ(Buy(40), 0);
    EXPECT_EQ(PlayerMoney, Price(40) - 1);
    EXPECT_EQ(kinds, std::vector<int>{57});

    // Points lost in play can leave them below zero: every purchase is refused.
    kinds.clear();
    PlayerMoney = -30;
    EXPECT_EQ(Buy(23), 0);
    EXPECT_EQ(kinds, std::vector<int>{57});
}

TEST_F(PurchaseRulesTest, TheMissionsRestrictionRefusesItsTypesWithItsMessage) {
    Port(5, 5, 1, 1);
    Land(6, 5, 7, 6);
    struct Case {
        int restriction, type, kind;  // kind 0: bought
    } cases[] = {
        {1, 23, 251}, {1, 80, 251}, {2, 10, 252}, {2, 18, 252}, {2, 23, 0},  {3, 80, 253},
        {3, 88, 253}, {3, 70, 0},   {4, 70, 254}, {4, 76, 254}, {4, 78, 254}, {4, 84, 254},
        {4, 63, 0},   {0, 80, 0},   {0, 10, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("restriction " + std::to_string(c.restriction) + " type " + std::to_string(c.type));
        MissionRecord.purchaseRestriction = static_cast<std::uint8_t>(c.restriction);
        kinds.clear();
        const int money = PlayerMoney;
        EXPECT_EQ(Buy(c.type), c.kind == 0 ? 1 : 0);
        EXPECT_EQ(kinds, c.kind == 0 ? std::vector<int>{} : std::vector<int>{c.kind});
        EXPECT_EQ(PlayerMoney, c.kind == 0 ? money - Price(c.type) : money);
    }
    // The points come before the restriction.
    MissionRecord.purchaseRestriction = 1;
    PlayerMoney = 10;
    kinds.clear();
    Buy(23);
    EXPECT_EQ(kinds, std::vector<int>{57});
}

TEST_F(PurchaseRulesTest, AircraftNeedAPortOfThePlayersWithFreeLandAround) {
    Port(20, 20, 2, 1);  // the computer's
    EXPECT_EQ(Buy(80), 0);
    EXPECT_EQ(kinds, std::vector<int>{255});

    // An own port, all land around it taken.
    Port(5, 5, 1, 2);
    Land(8, 8, 8, 8);
    Player({83});
    P(1).X = 8, P(1).Y = 8;
    MapObjectLayer[8][8] = 60001;
    kinds.clear();
    EXPECT_EQ(Buy(80), 0);
    EXPECT_EQ(kinds, std::vector<int>{250});

    Land(2, 2, 2, 2);
    kinds.clear();
    EXPECT_EQ(Buy(80), 1);
    EXPECT_TRUE(kinds.empty());
    // Ships need no port.
    ClearPurchaseList();
    PortList.Fill({});
    EXPECT_EQ(Buy(43), 1);
}

TEST_F(PurchaseRulesTest, UnitsInPlayAndPendingTogetherStayWithinTheTypeLimit) {
    // Two-cell types: 14 in all.
    EXPECT_EQ(Buy(53, 15), 14);
    EXPECT_EQ(boxes, std::vector<std::string>{TypeLimitText});
    ClearPurchaseList();
    boxes.clear();
    Player({53, 53, 53, 53, 53, 20});
    P(3).alive = 0;  // a destroyed unit does not count
    EXPECT_EQ(Buy(53, 11), 10);
    EXPECT_EQ(boxes.size(), 1u);
    // One-cell types: 20 in all; other types have limits of their own.
    EXPECT_EQ(Buy(20, 20), 19);
    EXPECT_EQ(Buy(23, 20), 20);
    EXPECT_EQ(boxes.size(), 2u);
    EXPECT_TRUE(kinds.empty());
}

TEST_F(PurchaseRulesTest, ATwoCellShipTakesTwoIconsAndIsRefundedOnce) {
    const int row = TypeToRow(53);
    const int iconRow = UnitType(53).iconRow;
    Buy(53, 2);
    EXPECT_EQ(PlayerMoney, 10000 - 2 * Price(53));
    const auto& icons = PurchaseSlots[row];
    EXPECT_EQ(icons[1], (iconRow + 1) * 8);  // stern
    EXPECT_EQ(icons[2], iconRow * 8);        // bow
    EXPECT_EQ(icons[3], (iconRow + 1) * 8);
    EXPECT_EQ(icons[4], iconRow * 8);
    EXPECT_EQ(icons[5], EmptyIconEntry);

    BuyOrRemoveUnit(53, false);
    EXPECT_EQ(PurchaseCounts[row], 1);
    EXPECT_EQ(PlayerMoney, 10000 - Price(53));
    EXPECT_EQ(icons[3], EmptyIconEntry);
    EXPECT_EQ(icons[4], EmptyIconEntry);
    EXPECT_EQ(icons[2], iconRow * 8);
    BuyOrRemoveUnit(53, false);
    BuyOrRemoveUnit(53, false);  // nothing left to hand back
    EXPECT_EQ(PurchaseCounts[row], 0);
    EXPECT_EQ(PlayerMoney, 10000);
    EXPECT_TRUE(kinds.empty());
}

TEST_F(PurchaseRulesTest, FinishCreatesUnitsInRowOrderAtTheEdgeAndArmsTheAirDeployment) {
    Port(5, 5, 1, 1);
    Land(6, 5, 7, 6);
    Player({43, 20});
    // Destroyed: its cell gets its sea back and its slot is taken again.
    MapObjectLayer[P(1).X][P(1).Y] = P(1).covered;
    P(1).alive = 0;
    P(1).X = P(1).Y = 0;
    Buy(80);
    Buy(40);
    Buy(53);
    CommitPurchases();
    // Rows: 40 (row 5), 53 (row 17), 80 (row 27).
    EXPECT_EQ(P(1).type, 40);
    EXPECT_EQ(P(3).type, 53);
    EXPECT_EQ(P(4).type, 80);
    EXPECT_EQ(LivingTypes(), (std::vector<int>{40, 20, 53, 80}));
    EXPECT_EQ(PlayerSlotCount, 4);
    EXPECT_EQ(PlayerPlaneCount, 1);
    EXPECT_EQ(AirDeployPending, 1);
    EXPECT_EQ(P(4).X, 0);  // aircraft wait for their deployment
    EXPECT_EQ(P(1).armour, UnitType(40).armour);
    EXPECT_TRUE(CheckEveryUnitStandsLegally() == std::vector<std::uint16_t>{60004});
    EXPECT_TRUE(boxes.empty());
    // The list stays until the screen opens again.
    EXPECT_EQ(PurchaseCounts[TypeToRow(40)], 1);

    // A list without aircraft leaves no deployment pending.
    ClearPurchaseList();
    Buy(20);
    CommitPurchases();
    EXPECT_EQ(AirDeployPending, 0);
    EXPECT_EQ(PlayerSlotCount, 5);
}

TEST_F(PurchaseRulesTest, AnEmptyListChangesNoCounts) {
    PlayerSlotCount = 7;
    PlayerPlaneCount = 2;
    AirDeployPending = 1;
    CommitPurchases();
    EXPECT_EQ(PlayerSlotCount, 7);
    EXPECT_EQ(PlayerPlaneCount, 2);
    EXPECT_EQ(AirDeployPending, 0);
}

TEST_F(PurchaseRulesTest, UnitsThatFindNoSlotOrNoSeaAreRefundedAndLeaveTheList) {
    // Slots 90 to 100 are not the player's: a fleet of 89 has no room for more.
    for (int i = 1; i <= LastPurchaseSlot; ++i) {
        P(i).alive = 1;
        P(i).type = 23;
    }
    PlayerSlotCount = LastPurchaseSlot;
    Buy(43, 2);
    const int money = PlayerMoney;
    CommitPurchases();
    EXPECT_FALSE(P(90).alive);
    EXPECT_EQ(PlayerMoney, money + 2 * Price(43));
    EXPECT_EQ(PurchaseCounts[TypeToRow(43)], 0);
    EXPECT_EQ(boxes, std::vector<std::string>{NoFleetSlotText(2, 2 * Price(43))});

    // A deployment edge without free sea: the ships are skipped, the aircraft still made.
    ClearGameState();
    MapWidth = MapHeight = 40;
    ClearMapLayers();
    Land(1, 1, 40, 40);
    Port(5, 5, 1, 1);
    boxes.clear();
    ClearPurchaseList();
    Buy(63);
    Buy(80);
    const int before = PlayerMoney;
    CommitPurchases();
    EXPECT_EQ(LivingTypes(), std::vector<int>{80});
    EXPECT_EQ(P(1).type, 80);
    EXPECT_EQ(ObjectTable[60101].alive, 0);
    EXPECT_EQ(PlayerMoney, before + Price(63));
    EXPECT_EQ(PurchaseCounts[TypeToRow(63)], 0);
    EXPECT_EQ(PurchaseCounts[TypeToRow(80)], 1);
    EXPECT_EQ(boxes, std::vector<std::string>{NoDeploymentRoomText(1, Price(63))});
    EXPECT_EQ(boxes[0], "NO FREE SEA AT THE DEPLOYMENT EDGE: 1 UNIT NOT CREATED, 105 PRODUCTION POINTS REFUNDED.");
}

}  // namespace
