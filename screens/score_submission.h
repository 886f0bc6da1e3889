// The score submission form, opened modally from the hall of fame: a nick-name, an optional
// contact address, the tables to name and three comment lines go to the maker's score address
// in a mail handed to the user's mail program, with the three score tables attached.
#pragma once
#include <string>

#include "forms/layout.h"
#include "platform/mail.h"
#include "platform/widgets.h"
#include "view/screen_files.h"

class TFSUBMIT : public platform::Form {
public:
    TFSUBMIT();

    void FormPaint();
    void btSENDClick();
    void btCANCELClick();
    void btBACKClick();

    // The mail the form's fields make.
    platform::MailMessage ComposeScoreMail();

private:
    forms::Layout layout_;
    ScreenFiles files_;

public:
    platform::Edit& edNAME = layout_.Get<platform::Edit>("edNAME");
    platform::Edit& edMAIL = layout_.Get<platform::Edit>("edMAIL");
    platform::CheckBox& CB1 = layout_.Get<platform::CheckBox>("CB1");
    platform::CheckBox& CB2 = layout_.Get<platform::CheckBox>("CB2");
    platform::CheckBox& CB3 = layout_.Get<platform::CheckBox>("CB3");
    platform::Edit& ED1 = layout_.Get<platform::Edit>("ED1");
    platform::Edit& ED2 = layout_.Get<platform::Edit>("ED2");
    platform::Edit& ED3 = layout_.Get<platform::Edit>("ED3");
    platform::Button& btSEND = layout_.Get<platform::Button>("btSEND");
    platform::Button& btCANCEL = layout_.Get<platform::Button>("btCANCEL");
    platform::Button& btBACK = layout_.Get<platform::Button>("btBACK");
    platform::Label& Label6 = layout_.Get<platform::Label>("Label6");
    platform::Label& Label14 = layout_.Get<platform::Label>("Label14");
};

TFSUBMIT& FSUBMIT();

// Empties the five fields and checks the three boxes.
void ClearSubmitForm();

constexpr const char* ScoreMailSubject = "TV:LX Score Submission";
constexpr const char* MailErrorText = "Error while trying to send email";

// A typed field as it goes into the mail: control characters left out, at most `limit` long.
std::string CleanField(const std::string& text, int limit);

// The hall of fame's SUBMIT opens the form through the showScoreSubmission hook.
void InstallScoreSubmissionHooks();
