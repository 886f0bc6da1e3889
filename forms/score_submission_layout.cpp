/*
 * Describes the score submission form as a constant table and completes it with values that a
 * table of constants can't hold. ScoreSubmissionLayout makes one shared FormLayout on its first
 * call and passes Finish along with the rows. Finish then works on the built widgets: it fills in
 * and fits the score page's address, and limits how much text each field takes. The limits are
 * constants in the header, so other code can use the same numbers.
 */
#include "forms/score_submission_layout.h"

#include <string>

#include "platform/settings.h"

namespace forms {

namespace {

using namespace platform::colors;
constexpr unsigned kText = kTransparent;
// The fonts come in pairs of equal size, and a shadow matches its text only while both sizes
// agree: kSmallShadow goes with kSmall, and kShadow with kLabel. Change them together.
constexpr FontSpec kSmall = Arial(12, kYellow);
constexpr FontSpec kSmallShadow = Arial(12, kBlue);
constexpr FontSpec kShadow = Arial(13, kBlue);
constexpr FontSpec kLabel = Arial(13, kYellow);

// Each explanation is a blue shadow one pixel right of and below its yellow text, which lies
// in front of it.
const Component kRows[] = {
    // kind            name        left top  width height caption                                           font
    {Kind::Label, "Label15", 9,   25,  0, 0, "Enter your nick-name", kShadow, kParentColor, "", kText},
    {Kind::Label, "Label1",  8,   24,  0, 0, "Enter your nick-name", kLabel, kParentColor, "", kText},
    {Kind::Label, "Label16", 10,  81,  0, 0, "Enter your contact e-mail (optional)", kShadow, kParentColor, "", kText},
    {Kind::Label, "Label2",  9,   80,  0, 0, "Enter your contact e-mail (optional)", kLabel, kParentColor, "", kText},
    {Kind::Label, "Label17", 10,  127, 0, 0, "Submit:", kShadow, kParentColor, "", kText},
    {Kind::Label, "Label3",  9,   126, 0, 0, "Submit:", kLabel, kParentColor, "", kText},
    {Kind::Label, "Label18", 12,  267, 0, 0, "Add comment:", kShadow, kParentColor, "", kText},
    {Kind::Label, "Label4",  11,  266, 0, 0, "Add comment:", kLabel, kParentColor, "", kText},
    {Kind::Label, "Label21", 238, 45,  0, 0, "This name will appear on Vendrik web score page", kSmallShadow, kParentColor, "", kText},
    {Kind::Label, "Label8",  237, 44,  0, 0, "This name will appear on Vendrik web score page", kSmall, kParentColor, "", kText},
    {Kind::Label, "Label22", 239, 103, 0, 0, "If you want to contact with other players", kSmallShadow, kParentColor, "", kText},
    {Kind::Label, "Label9",  238, 102, 0, 0, "If you want to contact with other players", kSmall, kParentColor, "", kText},
    {Kind::Label, "Label23", 241, 191, 0, 0, "Choose the score table you want to send", kSmallShadow, kParentColor, "", kText},
    {Kind::Label, "Label10", 240, 190, 0, 0, "Choose the score table you want to send", kSmall, kParentColor, "", kText},
    {Kind::Label, "Label24", 241, 265, 0, 0, "Comment regarding the score or the game", kSmallShadow, kParentColor, "", kText},
    {Kind::Label, "Label11", 240, 264, 0, 0, "Comment regarding the score or the game", kSmall, kParentColor, "", kText},
    {Kind::Label, "Label19", 3,   443, 0, 0, "4402TV team will check your score and", kShadow, kParentColor, "", kText},
    {Kind::Label, "Label12", 2,   442, 0, 0, "4402TV team will check your score and", kLabel, kParentColor, "", kText},
    {Kind::Label, "Label20", 14,  459, 0, 0, "publish your results within 1-3 days", kShadow, kParentColor, "", kText},
    {Kind::Label, "Label13", 13,  458, 0, 0, "publish your results within 1-3 days", kLabel, kParentColor, "", kText},
    {Kind::Label, "Label5",  570, 6,   0, 0, "SCORE SUBMISSION", Arial(19, kRed), kParentColor, "", kText},
    {Kind::Label, "Label7",  646, 25,  0, 0, "to the", Arial(13, kRed), kParentColor, "", kText},
    {Kind::Label, "Label6",  537, 39,  0, 0, "", Arial(19, kNavy), kParentColor, "", kText},
    {Kind::Label, "Label14", 8,   564, 785, 14,
     " Problems with sending mail? Check that your desktop has a default mail program set up ",
     Arial(11, kNavy), kYellow, "", kFixedSize},
    {Kind::Edit, "edNAME",   8, 40,  225, 24},
    {Kind::Edit, "edMAIL",   8, 97,  225, 24},
    {Kind::CheckBox, "CB1",  8, 144, 225, 33, "MISSION SCORE TABLE", {}, kSilver, "", kChecked},
    {Kind::CheckBox, "CB2",  8, 177, 225, 41, "DEATH-MATCH SCORE TABLE", {}, kParentColor, "", kChecked},
    {Kind::CheckBox, "CB3",  8, 218, 225, 33, "CAMPAIGN SCORE TABLE", {}, kParentColor, "", kChecked},
    {Kind::Edit, "ED1",      8, 284, 226, 24},
    {Kind::Edit, "ED2",      8, 309, 226, 24},
    {Kind::Edit, "ED3",      8, 333, 226, 24},
    {Kind::Button, "btSEND",   8,   400, 225, 41, "SEND (VIA E-MAIL)"},
    {Kind::Button, "btCANCEL", 608, 515, 73,  41, "CLEAR"},
    {Kind::Button, "btBACK",   696, 515, 73,  41, "BACK"},
};

// Each widget is looked up by the name in its row, so renaming a row means changing the name here
// too.
void Finish(Layout& l) {
    // The address of the score page is a setting: a long one takes a smaller font to stay on
    // the screen.
    auto& address = l.Get<platform::Label>("Label6");
    // The row leaves this caption empty. It has to be set before the loop, because the label fits
    // its text and its width means nothing until the text is there.
    address.SetCaption(platform::GetSettings().scoreWebPage);
    // The label starts at 537, so the text has 259 pixels before it passes 796. The width is read
    // again on every pass, as each smaller font narrows the label. From the row's size of 19 the
    // loop takes at most ten steps and stops at 9, even if the text is still too wide; that lower
    // bound is what guarantees an end.
    while (address.Left() + address.Width() > 796 && address.Font().pixels > 9) {
        // The font is changed in a copy and handed back through SetFont; changing the copy alone
        // would leave the label and its width as they were, and the loop would not end.
        platform::Font f = address.Font();
        --f.pixels;
        address.SetFont(f);
    }
    l.Get<platform::Edit>("edNAME").SetMaxLength(SubmitNameLength);
    l.Get<platform::Edit>("edMAIL").SetMaxLength(SubmitMailLength);
    // The limit holds for each line by itself, so a full comment comes to 3 x 80 = 240 characters.
    for (const char* c : {"ED1", "ED2", "ED3"}) l.Get<platform::Edit>(c).SetMaxLength(SubmitCommentLength);
}

}  // namespace

// The layout is made once and shared, but the address is read only when Finish runs, not when this
// object is made.
const FormLayout& ScoreSubmissionLayout() {
    static const FormLayout layout{{.color = kSilver, .font = Arial(13)}, kRows, Finish};
    return layout;
}

}  // namespace forms
