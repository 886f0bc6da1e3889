// Notes of the last mission set-up for the developer listing: what could not be placed or
// read, and why. Each set-up starts a fresh list.
#pragma once
#include <string>
#include <vector>

const std::vector<std::string>& SetupNotes();
void AddSetupNote(std::string note);
void ClearSetupNotes();
