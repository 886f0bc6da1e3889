/*
 * The form's fields are turned into one mail, which is handed to the desktop's mail program, and a
 * failed hand-over is reported in a message box. Typed text passes through CleanField before it
 * enters the body. Sending neither closes the form nor empties its fields, so the user can try
 * again.
 */
#include "screens/score_submission.h"

#include "forms/score_submission_layout.h"
#include "platform/dialogs.h"
#include "platform/settings.h"
#include "screens/score_tables.h"
#include "screens/screen_drawing.h"
#include "state/game_state.h"
#include "state/hooks.h"

// The widget references are bound from layout_, so layout_ must stay declared before them in the
// class; the handlers set here rely on both.
TFSUBMIT::TFSUBMIT() : layout_(*this, forms::ScoreSubmissionLayout()) {
    OnPaint = [this](Control&) { FormPaint(); };
    OnShow = [this](Form&) {
        files_.NewShowing();
        edNAME.SetFocus();
    };
    OnHide = [this](Form&) { files_.EndShowing(); };
    btSEND.OnClick = [this](Control&) { btSENDClick(); };
    btCANCEL.OnClick = [this](Control&) { btCANCELClick(); };
    btBACK.OnClick = [this](Control&) { btBACKClick(); };
}

void TFSUBMIT::FormPaint() { Canvas().Draw(2, 2, files_.Picture("\\BMP\\MENI\\HQ.BMP", 800, 600)); }

// The limit counts bytes that are kept, so skipped characters use up none of it: "a", a tab and
// "b" with a limit of 2 give "ab". Dropping line breaks keeps a field from splitting the one-line
// body.
std::string CleanField(const std::string& text, int limit) {
    std::string out;
    for (char ch : text) {
        // Where char is signed, bytes from 0x80 up would be negative and fall under the
        // control-character test without this cast.
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0x20 || c == 0x7F) continue;
        if (static_cast<int>(out.size()) >= limit) break;
        out += ch;
    }
    return out;
}

platform::MailMessage TFSUBMIT::ComposeScoreMail() {
    platform::MailMessage m;
    m.to = platform::GetSettings().scoreMailRecipient;
    m.subject = ScoreMailSubject;
    m.body = "NICK NAME:" + CleanField(edNAME.Text(), forms::SubmitNameLength) +
             " EMAIL:" + CleanField(edMAIL.Text(), forms::SubmitMailLength) + " Score included:";
    if (CB1.Checked()) m.body += "MISSION ";
    if (CB2.Checked()) m.body += "DEATH-M ";
    if (CB3.Checked()) m.body += "CAMPAIGN ";
    m.body += " c1:" + CleanField(ED1.Text(), forms::SubmitCommentLength) +
              " c2:" + CleanField(ED2.Text(), forms::SubmitCommentLength) +
              " c3:" + CleanField(ED3.Text(), forms::SubmitCommentLength);
    // All three tables go with the mail, whichever the boxes name.
    for (int n = 1; n <= 3; ++n) m.attachments.push_back(ScoreTablePath(n));
    return m;
}

void TFSUBMIT::btSENDClick() {
    // The callback words two failures: xdg-email ran but ended with a status that is reported, or
    // it could not be started.
    platform::SendMail(ComposeScoreMail(), [](const platform::HandOff& h) {
        const std::string why =
            h.started ? "no mail program took the message (xdg-email ended with status " + std::to_string(h.status) +
                            "). Install a mail program, for example thunderbird, and make it the desktop's program "
                            "for e-mail."
                      : std::string("xdg-email is missing. Install the package xdg-utils and a mail program.");
        platform::MessageBox(std::string(MailErrorText) + ": " + why, "Error", platform::MessageButtons::Ok,
                             platform::MessageIcon::Error);
    });
}

void TFSUBMIT::btCANCELClick() { ClearSubmitForm(); }

void TFSUBMIT::btBACKClick() { Close(); }

// The form is made at the first call and never deleted, so its destructor does not run among those
// of other statics at exit.
TFSUBMIT& FSUBMIT() {
    static TFSUBMIT* form = new TFSUBMIT;
    return *form;
}

void ClearSubmitForm() {
    TFSUBMIT& f = FSUBMIT();
    for (platform::Edit* e : {&f.edNAME, &f.edMAIL, &f.ED1, &f.ED2, &f.ED3}) e->SetText("");
    for (platform::CheckBox* b : {&f.CB1, &f.CB2, &f.CB3}) b->SetChecked(true);
}

void InstallScoreSubmissionHooks() {
    Hooks().showScoreSubmission = [] { FSUBMIT().ShowModal(); };
}
