/*
 * Shows a full-window picture for the chosen scenario, with its title, until the player clicks.
 * ScenarioIndex selects the picture through a fixed table, while GameType and MissionRecord supply
 * the title, so all three must be set before the window opens.
 */
#include "screens/picture_popup.h"

#include <initializer_list>

#include "state/game_state.h"
#include "state/scenario.h"

namespace {

// An initializer_list only refers to its numbers. They last here because they are part of the
// table's own static initialisation; assigning a temporary list later would leave it dangling.
struct PictureCodes {
    const char* name;
    std::initializer_list<int> codes;
};

// Every code not listed shows U110.
const PictureCodes kPictures[] = {
    {"E101", {232}}, {"E102", {186, 190}}, {"E103", {70}}, {"E104", {83}}, {"E105", {176, 252}},
    {"E106", {228}}, {"E107", {178}}, {"E108", {85}}, {"E109", {60}}, {"E112", {238}},
    {"G101", {15, 112, 152}}, {"G102", {248}}, {"G103", {107, 167, 184}}, {"G104", {155}}, {"G105", {100}},
    {"G106", {125, 147, 192}}, {"G107", {165}}, {"G108", {220}}, {"G109", {105}}, {"G110", {170}},
    {"G111", {162}}, {"G112", {120}}, {"G113", {230}}, {"G114", {180}}, {"G115", {25}}, {"G116", {246}},
    {"J101", {212, 224}}, {"J103", {242}}, {"J105", {95}}, {"J106", {208, 234}}, {"J108", {35, 196}},
    {"J109", {172}}, {"J112", {226}}, {"J113", {210}},
    {"U100", {140}}, {"U101", {222}}, {"U102", {50}}, {"U103", {142, 240}}, {"U105", {182, 218}},
    {"u105", {75}},  // the same file as U105: game paths ignore letter case
    {"U106", {30}}, {"U108", {150, 250}}, {"U110", {135}}, {"U112", {80}}, {"U113", {110}},
    {"U116", {65, 204, 214}}, {"U117", {20}}, {"U118", {90}}, {"U119", {13}}, {"U120", {115, 188}},
    {"U121", {10, 200}}, {"U122", {160}}, {"U123", {174, 198, 202}}, {"U124", {194, 236}},
    {"X17", {17}}, {"X22", {22, 244}}, {"X27", {27}}, {"X32", {32}}, {"X37", {37, 206}},
    {"x42", {42}}, {"X44", {44}}, {"X46", {40, 46}}, {"X48", {48}},
    {"X52", {52, 216}}, {"X54", {54}}, {"X56", {56}}, {"X58", {58}},
    {"X62", {62}}, {"X67", {67, 158}}, {"X72", {72}}, {"X77", {77}},
    {"X87", {87}}, {"X92", {92, 137}}, {"X97", {97}},
    {"X102", {102}}, {"X117", {117}}, {"X122", {122}}, {"X127", {127}}, {"X132", {132}},
};

const char* TitlePrefix() {
    switch (GameType) {
        case 1: return "DEATH-MATCH: ";
        case 2: return "MISSION: ";
        case 3: return "CAMPAIGN MISSION: ";
        default: return "";
    }
}

}  // namespace

// Searches the rows in order, and the first match wins. Code 190 gives E102, while 11 stands in no
// row and gives U110.
std::string ScenarioPicture(std::uint8_t code) {
    for (const PictureCodes& p : kPictures)
        for (int c : p.codes)
            if (c == code) return p.name;
    return "U110";
}

TF_JPG::TF_JPG() {
    OnActivate = [this](platform::Form&) { FormActivate(); };
    OnPaint = [this](platform::Control&) { FormPaint(); };
    OnShow = [this](platform::Form&) { files_.NewShowing(); };
    OnHide = [this](platform::Form&) { files_.EndShowing(); };
    OnClick = [this](platform::Control&) { FormClick(); };
}

TF_JPG& F_JPG() {
    static TF_JPG form;
    return form;
}

// The title is built anew at each activation, so the reused window follows the current mission.
void TF_JPG::FormActivate() { Label1.SetCaption(TitlePrefix() + MissionRecord.title.Str()); }

void TF_JPG::FormPaint() {
    const platform::Bitmap picture =
        files_.Picture("BMP\\1\\" + ScenarioPicture(ScenarioIndex) + ".JPG", 640, 480);
    // Centres the picture by its real size in an area of 800 by 595: one of 640 by 480 lands at
    // 80, 57, the half pixel being dropped.
    Canvas().Draw((800 - picture.Width()) / 2, (595 - picture.Height()) / 2, picture);
}

void TF_JPG::FormClick() { Close(); }
