/*
 * Keeps the set-up notes in one function-local list, created on first use and handed out
 * read-only.
 */
#include "screens/setup_notes.h"

namespace {
std::vector<std::string>& Notes() {
    static std::vector<std::string> notes;
    return notes;
}
}  // namespace

const std::vector<std::string>& SetupNotes() { return Notes(); }
void AddSetupNote(std::string note) { Notes().push_back(std::move(note)); }
void ClearSetupNotes() { Notes().clear(); }
