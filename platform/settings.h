// The program's settings: values the maker chooses, kept in one place.
#pragma once
#include <string>

namespace platform {

struct Settings {
    // Where score submissions are mailed.
    std::string scoreMailRecipient = "scores@broadside-game.example";
    // The maker's web address and rights lines (about message, score submission).
    std::string makerWebAddress = "www.broadside-game.example";
    std::string scoreWebPage = "www.broadside-game.example/scores";
    std::string rightsNotice = "Broadside is free software";
    std::string rightsYears = "2026";
};

// The settings in force (modifiable; tests change them).
Settings& GetSettings();

}  // namespace platform
