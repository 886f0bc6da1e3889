/*
 * Checks what happens when units reach ports: capture and recapture, the reactions of computer
 * groups, the placing of aircraft near a port and the arrival of escorted units. A unit standing
 * on a cell keeps what lies beneath it in its covered field, so a capture has to repaint the port
 * there and not on the map. For that reason the tests make a port before they stand a unit on it.
 * Ports, zones, groups and objects are shared global tables, and a capture can reach from the port
 * through its zone to the group stationed there, and on to the end of the mission.
 */
#include "engine/opponent/ports.h"

#include "engine/opponent/mission_end.h"
#include "state/points.h"
#include "tests/opponent/opponent_fixture.h"

namespace {

class PortsTest : public OpponentTest {
protected:
    PortsTest() {
        Land(1, 1, 30, 3);  // a coast along the top
        MissionObjectives[1].type = ObjectiveTakePorts;
        MissionObjectives[1].threshold1 = 5;
        MissionObjectives[1].threshold2 = 7;
        MissionObjectives[1].threshold3 = 9;
    }
};

TEST_F(PortsTest, PlayerTakesAndComputerRetakesAPort) {
    const int keep = Port(20, 4, 2, 1);  // a second computer major port keeps the mission going
    const int p = Port(10, 4, 2, 1);
    const std::uint16_t ship = PlayerUnit(43, 10, 4);
    // Ports are numbered from 1 in the order they are made.
    ASSERT_EQ(keep, 1);
    PlayerMoney = 0;

    // The second argument is the nation that loses the port: 2 when a player ship captures, 1 when
    // a computer ship does.
    CheckPortCapture(ship, 2);
    EXPECT_EQ(PortList[p].owner, 1);
    // This mark is set by the first capture and outlasts the computer's recapture, so the later
    // one pays nothing.
    EXPECT_EQ(PortList[p].noReward, 1);
    // The ship hides the port's cell, so the new piece goes into what the ship will put back when
    // it leaves.
    EXPECT_EQ(Obj(ship).covered, PlayerMajorPortPiece * 100);
    EXPECT_EQ(PlayerMoney, 30);  // first liberation of a major port
    EXPECT_TRUE(Logged("window " + std::to_string(p + 100)));
    EXPECT_EQ(GameOver, 0);

    // The computer takes it back under the same ship's cell.
    MapObjectLayer[10][4] = Obj(ship).covered;
    Obj(ship).X = 0;
    const std::uint16_t raider = ComputerUnit(43, 10, 4);
    CheckPortCapture(raider, 1);
    EXPECT_EQ(PortList[p].owner, 2);
    EXPECT_EQ(Obj(raider).covered, ComputerMajorPortPiece * 100);
    EXPECT_TRUE(Logged("window " + std::to_string(p + 130)));

    // Taking it again earns nothing.
    MapObjectLayer[10][4] = Obj(raider).covered;
    Obj(raider).X = 0;
    const std::uint16_t again = PlayerUnit(43, 10, 4);
    CheckPortCapture(again, 2);
    EXPECT_EQ(PortList[p].owner, 1);
    EXPECT_EQ(PlayerMoney, 30);

    // An ordinary port pays its own points and score.
    const int small = Port(15, 4, 2, 2);
    const std::uint16_t other = PlayerUnit(26, 15, 4);
    MissionScore = 0;
    CheckPortCapture(other, 2);
    EXPECT_EQ(PortList[small].owner, 1);
    // 30 from the major port plus 15 for this ordinary one.
    EXPECT_EQ(PlayerMoney, 45);
    EXPECT_EQ(MissionScore, 8);
}

TEST_F(PortsTest, OnlyWarshipsTakePorts) {
    const struct {
        int type;
        bool takes;
    } cases[] = {{3, false}, {13, false}, {83, false}, {93, false}, {20, true}, {43, true}, {63, true}};
    int x = 4;
    for (const auto& c : cases) {
        const int p = Port(x, 4, 2, 2);
        const std::uint16_t u = PlayerUnit(c.type, x, 4);
        EXPECT_EQ(CapturePortAt(u, 2), c.takes) << "type " << c.type;
        EXPECT_EQ(PortList[p].owner, c.takes ? 1 : 2) << "type " << c.type;
        // Three columns between ports keep a stern lying one cell behind its bow off the
        // neighbouring port.
        x += 3;
    }
}

TEST_F(PortsTest, ACruiserTakesAPortWithItsStern) {
    const int p = Port(9, 4, 2, 2);
    const std::uint16_t cruiser = PlayerUnit(53, 10, 4, 0);  // facing east: stern at (9, 4)
    ASSERT_EQ(Obj(cruiser + SternOffset).X, 9);
    CheckPortCapture(cruiser, 2);
    EXPECT_EQ(PortList[p].owner, 1);
    // The stern has a record of its own with its own covered value. It stands on the port, so its
    // value is the one repainted.
    EXPECT_EQ(Obj(cruiser + SternOffset).covered, PlayerPortPiece * 100);
}

TEST_F(PortsTest, TakingTheLastComputerMajorPortEndsTheMission) {
    const int p = Port(10, 4, 2, 1);
    // Turn 6 is past threshold 5 and within 7, hence the grade 2 below. The test runs no end check
    // itself: the capture does.
    GameTime = 6;
    const std::uint16_t ship = PlayerUnit(43, 10, 4);
    CheckPortCapture(ship, 2);
    EXPECT_EQ(PortList[p].owner, 1);
    EXPECT_EQ(GameOver, 1);
    EXPECT_EQ(MissionResult, 2);
}

TEST_F(PortsTest, ComputerCaptureAlertsTheZoneGroupAndHoldsTheCapturer) {
    Zone(6, 6, 8, 4);
    const int p = Port(10, 4, 1, 1, 6);
    const std::uint16_t a = ComputerUnit(43, 12, 8, 1);
    const std::uint16_t b = ComputerUnit(43, 13, 8, 1);
    GroupTable[1].zone = 6;
    Obj(a).aiState = AiPatrolRail;
    Obj(b).aiState = AiToRail;
    // A cruiser of another group takes the port with its stern; its bow holds it.
    const std::uint16_t cruiser = ComputerUnit(53, 11, 4, 2, 0);
    // The capturer's group is stationed elsewhere, so its hold comes from the capture and not from
    // the alert to zone 6.
    GroupTable[2].zone = 5;
    CheckPortCapture(cruiser, 1);
    EXPECT_EQ(PortList[p].owner, 2);
    EXPECT_EQ(Obj(a).aiState, AiInZone);
    EXPECT_EQ(Obj(b).aiState, AiInZone);
    EXPECT_EQ(Obj(cruiser).aiState, AiHold);
    EXPECT_EQ(Obj(cruiser + SternOffset).aiState, 0);

    // Without a port objective nobody is alerted.
    MissionObjectives[1].type = ObjectiveDestroyAll;
    const int q = Port(20, 4, 1, 2, 6);
    ZoneTable[6].port = static_cast<std::uint8_t>(p);
    const std::uint16_t c = ComputerUnit(43, 20, 4, 3);
    Obj(a).aiState = AiPatrolRail;
    CheckPortCapture(c, 1);
    EXPECT_EQ(PortList[q].owner, 2);
    EXPECT_EQ(Obj(a).aiState, AiPatrolRail);
    EXPECT_EQ(Obj(c).aiState, 0);
}

TEST_F(PortsTest, PlayerCaptureSendsEveryLivingShipOfTheZoneGroup) {
    Zone(6, 6, 8, 4);
    Port(20, 4, 2, 1);  // keeps the mission going
    const int p = Port(10, 4, 2, 1, 6);
    const std::uint16_t lost = ComputerUnit(43, 12, 8, 1);
    const std::uint16_t holder = ComputerUnit(43, 13, 8, 1);
    const std::uint16_t a = ComputerUnit(43, 14, 8, 1);
    const std::uint16_t b = ComputerUnit(43, 15, 8, 1);
    GroupTable[1].zone = 6;
    // The first ship is lost: its slot stays and the ship count drops to three.
    Obj(lost).alive = 0;
    // A loop that stopped at shipCount would look at slots 1 to 3 and miss the ship in slot 4. The
    // slots have to be walked to the end, skipping the lost ship.
    GroupTable[1].shipCount = 3;
    Obj(a).aiState = AiPatrolRail;
    Obj(b).aiState = AiToRail;
    Obj(holder).aiState = AiHold;
    const std::uint16_t ship = PlayerUnit(43, 10, 4);
    CheckPortCapture(ship, 2);
    EXPECT_EQ(PortList[p].owner, 1);
    EXPECT_EQ(Obj(a).aiState, AiToPort);
    EXPECT_EQ(Obj(b).aiState, AiToPort);  // in the fourth slot's turn too
    // A ship already holding keeps its place while the rest of its group leaves for the port.
    EXPECT_EQ(Obj(holder).aiState, AiHold);
    EXPECT_EQ(Obj(lost).aiState, 0);

    // An ordinary port sends nobody.
    Obj(a).aiState = AiPatrolRail;
    Port(22, 4, 2, 2, 6);
    const std::uint16_t next = PlayerUnit(43, 22, 4);
    CheckPortCapture(next, 2);
    EXPECT_EQ(Obj(a).aiState, AiPatrolRail);
}

TEST_F(PortsTest, GarrisonReachingItsMajorPortHoldsIt) {
    Zone(6, 6, 8, 4);
    // Made before the major port in the same zone, so a search that took the first port it met
    // would pick the wrong one.
    Port(10, 4, 2, 2, 6);  // an ordinary port of the zone does not count
    const int major = Port(12, 4, 2, 1, 6);
    const std::uint16_t first = ComputerUnit(43, 12, 4, 1);
    const std::uint16_t second = ComputerUnit(43, 12, 9, 1);
    GroupTable[1].zone = 6;
    Obj(first).zone = Obj(second).zone = 6;
    Obj(first).aiState = Obj(second).aiState = AiToPort;
    // It stands in the port's column but five rows below it, so neither ship changes.
    CheckObjectivePortReached(second);  // not on the port
    EXPECT_EQ(Obj(second).aiState, AiToPort);
    CheckObjectivePortReached(first);
    EXPECT_EQ(Obj(first).aiState, AiHold);
    // One ship is enough to hold the port, so its arrival also calls off the other one, which was
    // still on its way.
    EXPECT_EQ(Obj(second).aiState, AiInZone);
    EXPECT_EQ(PortList[major].owner, 2);
}

TEST_F(PortsTest, AircraftGoOnFreeLandNearAPlayerPort) {
    Port(10, 4, 1, 2);
    Port(25, 4, 2, 2);
    // Land far from both ports, so that (10, 25) can fail for its distance alone.
    Land(1, 20, 30, 30);
    const std::uint16_t parked = PlayerUnit(83, 12, 2);
    const struct {
        int x, y;
        bool allowed;
        const char* why;
    } cases[] = {
        {10, 1, true, "land within 3"},   {13, 3, true, "three columns away"},
        {14, 3, false, "four columns away"}, {11, 5, false, "sea"},
        {12, 2, false, "occupied"},          {25, 2, false, "a computer port"},
        {10, 25, false, "far land"},         {0, 1, false, "off the map"},
    };
    for (const auto& c : cases) EXPECT_EQ(CanPlaceAirUnit(c.x, c.y, 1), c.allowed) << c.why;
    // These refusals show no message, unlike the one below.
    EXPECT_TRUE(log.empty());

    // A cell an aircraft started its move from this turn is refused with a message.
    Obj(parked).acted = 1;
    // X3 and Y3 hold the cell where the aircraft began its move. (9, 2) is empty land one column
    // and two rows from the port, so this rule alone refuses it.
    Obj(parked).X3 = 9;
    Obj(parked).Y3 = 2;
    EXPECT_FALSE(CanPlaceAirUnit(9, 2, 1));
    EXPECT_TRUE(Logged("box You have already placed air unit here."));
}

TEST_F(PortsTest, AirfieldRoomNeedsFreeLandBesideAPlayerPort) {
    EXPECT_FALSE(HasAirfieldRoom());  // no port
    Port(10, 4, 2, 2);
    EXPECT_FALSE(HasAirfieldRoom());  // the computer's only
    Port(10, 5, 1, 2);
    EXPECT_TRUE(HasAirfieldRoom());
    // Fill every land cell within 3 of the player's port.
    for (int x = 7; x <= 13; ++x)
        for (int y = 2; y <= 3; ++y) PlayerUnit(83, x, y);
    EXPECT_FALSE(HasAirfieldRoom());
}

TEST_F(PortsTest, EscortedUnitArrivesAtItsGoalPortOnly) {
    MissionObjectives[1] = ObjectiveRecord{};
    MissionObjectives[1].type = ObjectiveEscort;
    MissionObjectives[1].unitType = 3;
    // The goal is the second port made, the one at (10, 4).
    MissionObjectives[1].port = 2;
    Port(5, 4, 1, 2);
    Port(10, 4, 1, 2);
    const std::uint16_t wrongPort = PlayerUnit(3, 5, 4);
    const std::uint16_t wrongType = PlayerUnit(43, 10, 4);
    EXPECT_FALSE(IsConvoyAtGoal(wrongPort));
    EXPECT_FALSE(IsConvoyAtGoal(wrongType));
    // Takes the warship off the goal again, so that the convoy unit covers the port piece and not
    // another ship.
    Obj(wrongType).X = 0;
    MapObjectLayer[10][4] = Obj(wrongType).covered;
    const std::uint16_t convoy = PlayerUnit(3, 10, 4);
    ASSERT_TRUE(IsConvoyAtGoal(convoy));
    PlayerMoney = 0;
    ConvoyUnitArrives(convoy);
    EXPECT_EQ(PlayerMoney, 20);
    EXPECT_EQ(MissionObjectives[1].progress, 1);
    EXPECT_EQ(Obj(convoy).alive, 0);
    EXPECT_EQ(Obj(convoy).X, 0);
    // The unit's covered value goes back to the map, so the port shows again once the cell is
    // empty.
    EXPECT_EQ(MapObjectLayer[10][4], PlayerPortPiece * 100);
    EXPECT_TRUE(Logged("card " + std::to_string(convoy) + " hidden"));
    EXPECT_FALSE(IsConvoyAtGoal(convoy));
}

TEST_F(PortsTest, ATwoCellEscortLeavesWithItsStern) {
    MissionObjectives[1].type = ObjectiveEscort;
    MissionObjectives[1].unitType = 53;
    MissionObjectives[1].port = 1;
    Port(10, 5, 1, 2);
    const std::uint16_t cruiser = PlayerUnit(53, 10, 5, 1);  // diagonal: corner pieces laid
    const CellPos stern = SternCellOf(1, 10, 5);
    // Read before the arrival, because the stern's record is taken off the map with the bow and
    // its cell must get exactly this value back.
    const std::uint16_t sternValue = Obj(cruiser + SternOffset).covered;
    ASSERT_TRUE(IsConvoyAtGoal(cruiser));
    ConvoyUnitArrives(cruiser);
    EXPECT_EQ(MapObjectLayer[10][5], PlayerPortPiece * 100);
    EXPECT_EQ(MapObjectLayer[stern.x][stern.y], sternValue);
    EXPECT_EQ(Obj(cruiser + SternOffset).X, 0);
    // The two corner pieces beside the diagonal hull have to be cleared as well, or they would
    // stay behind without a ship.
    EXPECT_EQ(MapOverlayLayer[9][5], 0);
    EXPECT_EQ(MapOverlayLayer[10][4], 0);
}

}  // namespace

namespace {

// An aircraft came home onto the cell where the escorted ship stands: the ship leaves from
// under it, and the aircraft now covers the port.
TEST_F(PortsTest, AnEscortLeavesFromUnderAnAircraftStackedOnIt) {
    MissionObjectives[1].type = ObjectiveEscort;
    MissionObjectives[1].unitType = 3;
    MissionObjectives[1].port = 1;
    Port(10, 4, 1, 2);
    const std::uint16_t convoy = PlayerUnit(3, 10, 4);
    const std::uint16_t plane = PlayerUnit(83, 10, 4);  // lands on top
    ASSERT_EQ(Obj(plane).covered, convoy);
    ConvoyUnitArrives(convoy);
    EXPECT_EQ(MapObjectLayer[10][4], plane);
    // The cell is a chain: the map names the aircraft, the aircraft covers the ship and the ship
    // covers the port. Taking the ship out of the middle hands its covered value to the aircraft
    // and leaves the map cell alone.
    EXPECT_EQ(Obj(plane).covered, PlayerPortPiece * 100);
    EXPECT_EQ(Obj(convoy).X, 0);
}

}  // namespace
