// Buying units with production points: the 41 purchasable types by grid row, the pending list
// the purchase screen keeps, the rules of buying and handing back, and turning the list into
// the player's units on FINISH. Points leave PlayerMoney when a unit enters the list and come
// back when it leaves; the units come into being only when the list is committed.
#pragma once
#include <cstdint>
#include <string>

#include "state/checked_array.h"

constexpr std::uint8_t PurchasableTypeCount = 41;
// An icon entry that holds no icon.
constexpr std::uint16_t EmptyIconEntry = 200;
// At most this many units of one type, in play and pending together.
constexpr int OneCellTypeLimit = 20;
constexpr int TwoCellTypeLimit = 14;
// Bought units take the player's slots 1 to this one; the slots above are not the player's.
constexpr int LastPurchaseSlot = 89;

// The type code of grid row 1 to 41.
std::uint8_t RowToType(int row);
// The row of one of the 41 purchasable types; 0 for a type that cannot be bought.
std::uint8_t TypeToRow(int type);

// Units of each row's type in the pending list; row 0 is the grid's heading and stays 0.
extern CheckedArray<std::uint8_t, 0, PurchasableTypeCount> PurchaseCounts;
// Each row's icons of its pending units in purchase order, from entry 1: a one-cell unit k
// takes entry k (icon row x 8, facing east), a two-cell unit k entries 2k - 1 (its stern,
// (icon row + 1) x 8) and 2k (its bow). EmptyIconEntry elsewhere.
extern CheckedArray<CheckedArray<std::uint16_t, 0, 28>, 0, PurchasableTypeCount> PurchaseSlots;

// Empties the pending list.
void ClearPurchaseList();

// Buys one unit of the type into the pending list (buy) or hands the last one bought back.
// A refused purchase shows its message (the message window for MessageCode 57 and 250 to 255,
// a message box for the type limit) and changes neither the list nor PlayerMoney.
void BuyOrRemoveUnit(std::uint8_t type, bool buy);

// Creates the pending units in row order, each in the lowest free slot 1 to 89, ships at the
// player's deployment edge; bought aircraft arm the play window's air deployment. A unit that
// finds no slot or no sea at the edge is not created: it leaves the list, its price is
// refunded and a message box says so. The list is not emptied otherwise.
void CommitPurchases();

constexpr const char* TypeLimitText = "YOU CANT HAVE MORE UNITS OF THIS TYPE.";
constexpr const char* NothingBoughtText = "YOU MUST BUY SOMETHING.";
// The message of the units CommitPurchases could not create.
std::string NoFleetSlotText(int units, int points);
std::string NoDeploymentRoomText(int units, int points);
