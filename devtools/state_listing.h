// The developer's listing of the game state: the game variables and the computer's groups,
// the contact and hunt lists with the player's units, the computer's units, and the zones with
// their sectors and rails, as plain lines. It changes nothing. The play window's INFO button,
// shown only while GFINALE is 0, opens it; Escape closes it.
#pragma once
#include <string>
#include <vector>

#include "forms/layout.h"
#include "platform/widgets.h"

struct StateListingLines {
    std::vector<std::string> variables;  // LB: game variables and groups
    std::vector<std::string> units;      // LB2: contacts, hunted units, the player's units
    std::vector<std::string> enemy;      // LB3: the computer's units and units 60091 to 60099
    std::vector<std::string> zones;      // LB4: zones, sectors and rails
};

// The lines as the state stands.
StateListingLines ListGameState();

class TFservis : public platform::Form {
public:
    TFservis();
    // Every paint rebuilds the four lists.
    void FormPaint();

private:
    forms::Layout layout_;

public:
    platform::ListBox& LB = layout_.Get<platform::ListBox>("LB");
    platform::ListBox& LB2 = layout_.Get<platform::ListBox>("LB2");
    platform::ListBox& LB3 = layout_.Get<platform::ListBox>("LB3");
    platform::ListBox& LB4 = layout_.Get<platform::ListBox>("LB4");
};

TFservis& Fservis();

// Installs the showGameStateListing hook; main calls it next to InstallAllHooks.
void InstallDevtoolsHooks();
