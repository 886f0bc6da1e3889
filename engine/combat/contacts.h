// What happens with the contacts of a sight scan: the player must fire at them (the forced
// fire); the computer fires at once by priority and remembers what it saw.
#pragma once
#include <cstdint>

// Called by ScanRadarRange when it found at least one contact.
void ProcessContacts(std::uint16_t observer);

// Shows a hidden computer object found by a player unit and reports it.
void RevealContact(std::uint16_t object);

// Reorders ContactList for a computer observer, highest priority first.
void SortContactsByPriority();

// Copies the contacts still on the map into HuntList.
void AddContactsToHuntList();

// The shot of the player's right press on map cell (column, row) while GameMode is 2: fires
// MarkedObject at the seen enemy there when CanFireAt allows it, then GameMode 1 and btHQ
// enabled again. True when a shot was fired.
bool PlayerShootsAt(int column, int row);
