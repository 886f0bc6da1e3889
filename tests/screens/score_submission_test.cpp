// The score submission form: the mail it hands to the mail program, and its failure.
#include "screens/score_submission.h"

#include "platform/settings.h"
#include "platform/shell.h"
#include "tests/support/screen_fixture.h"

namespace {

using namespace platform;

// Each test works on the one form that FSUBMIT() refers to, and that form keeps its contents
// between showings, so the constructor clears it to give each test empty fields and checked boxes.
class ScoreSubmissionTest : public ScreenTest {
protected:
    ScoreSubmissionTest() {
        SetLauncher(&launcher);
        InstallScoreSubmissionHooks();
        ClearSubmitForm();
    }
    // The destructor body runs before the members are destroyed, so the launcher is unhooked while
    // `launcher` still exists.
    ~ScoreSubmissionTest() override { SetLauncher(nullptr); }

    // The argument after `flag` in the one hand-off made.
    std::vector<std::string> After(const std::string& flag) {
        std::vector<std::string> values;
        // Anything but exactly one hand-off yields an empty list, so a missing or repeated send
        // fails the comparisons in the caller.
        if (launcher.calls.size() != 1) return values;
        const auto& argv = launcher.calls[0];
        // Writing `i + 1 <` rather than subtracting from the size keeps an empty argv from
        // wrapping around. A flag given several times yields one value for each, in order.
        for (std::size_t i = 0; i + 1 < argv.size(); ++i)
            if (argv[i] == flag) values.push_back(argv[i + 1]);
        return values;
    }
    // Opens the form as the hall of fame does and runs `steps` on it; BACK closes it after.
    void Submit(const std::function<void()>& steps) {
        // The script has to be queued before the form is shown, because it runs inside
        // ShowScoreSubmission. BACK is queued only after `steps` returns, behind whatever `steps`
        // itself queued.
        backend.Then([&, steps] {
            steps();
            backend.Then([&] {
                activeBeforeBack = form.Active();
                backend.Click(form.btBACK);
            });
        });
        hooks::ShowScoreSubmission();
    }

    TFSUBMIT& form = FSUBMIT();
    RecordingLauncher launcher;
    bool activeBeforeBack = false;
};

TEST_F(ScoreSubmissionTest, TheMailCarriesTheFieldsInOneLineAndAllThreeTables) {
    Submit([&] {
        EXPECT_TRUE(form.edNAME.Focused());
        backend.Type("Ann");
        // The boxes start checked, so these two clicks uncheck CB1 and CB3 and leave only CB2,
        // which puts DEATH-M in the body.
        backend.Click(form.CB1);
        backend.Click(form.CB3);
        backend.Click(form.btSEND);
    });
    EXPECT_FALSE(form.Visible());
    EXPECT_EQ(After("--body"), std::vector<std::string>{"NICK NAME:Ann EMAIL: Score included:DEATH-M  c1: c2: c3:"});
    EXPECT_EQ(After("--subject"), std::vector<std::string>{"TV:LX Score Submission"});
    EXPECT_EQ(After("--to"), std::vector<std::string>{GetSettings().scoreMailRecipient});
    const std::string baze = (Dir() / "BAZE").string();
    // All three tables are attached although only one box is checked: the boxes change the text,
    // not the attachments.
    EXPECT_EQ(After("--attach"), (std::vector<std::string>{baze + "/SK1.OBJ", baze + "/SK2.OBJ", baze + "/SK3.OBJ"}));
    // The form keeps its contents for the next showing.
    EXPECT_EQ(form.edNAME.Text(), "Ann");
    EXPECT_FALSE(form.CB1.Checked());
}

TEST_F(ScoreSubmissionTest, NoTableNamedStillSendsAllThreeAndTypedControlsAreDropped) {
    form.CB1.SetChecked(false);
    form.CB2.SetChecked(false);
    form.CB3.SetChecked(false);
    form.edMAIL.SetText("ann@example.org");
    // CR, LF and the \x01 are dropped without a space in their place, so the body reads
    // "goodluck".
    form.ED1.SetText("good\r\nluck\x01");
    // Of these 200 characters, 80 reach the body.
    form.ED2.SetText(std::string(200, 'x'));
    const MailMessage m = form.ComposeScoreMail();
    EXPECT_EQ(m.body, "NICK NAME: EMAIL:ann@example.org Score included: c1:goodluck c2:" + std::string(80, 'x') + " c3:");
    EXPECT_EQ(m.attachments.size(), 3u);
}

TEST_F(ScoreSubmissionTest, ClearEmptiesTheFieldsAndChecksTheBoxes) {
    Submit([&] {
        backend.Type("Bo");
        for (Edit* e : {&form.edMAIL, &form.ED1, &form.ED2, &form.ED3}) e->SetText("text");
        // Unchecking one box first makes the later check show that it was set again.
        backend.Click(form.CB2);
        backend.Click(form.btCANCEL);
        backend.Then([&] {
            for (Edit* e : {&form.edNAME, &form.edMAIL, &form.ED1, &form.ED2, &form.ED3}) EXPECT_EQ(e->Text(), "");
            for (CheckBox* b : {&form.CB1, &form.CB2, &form.CB3}) EXPECT_TRUE(b->Checked());
        });
    });
    EXPECT_TRUE(launcher.calls.empty());
}

TEST_F(ScoreSubmissionTest, AHandOffThatFailsSaysSoWithWhatToInstallAndTheFormStaysOpen) {
    launcher.SetResult(false);  // no xdg-email
    std::vector<std::string> captions, texts;
    auto box = [&] {
        Form* shown = App().ActiveForm();
        captions.push_back(shown->Caption());
        std::string text;
        for (Control* c : shown->Children())
            if (auto* l = dynamic_cast<Label*>(c)) text += l->Caption() + " ";
        texts.push_back(text);
        backend.Press(KeyEnter);
    };
    backend.Then([&] {
        backend.Click(form.btSEND);
        backend.Then([&] {
            box();
            launcher.SetResult(true);
            backend.Click(form.btSEND);
            // The mail program started, then ended finding no program for e-mail.
            backend.Then([&] {
                backend.Then(box);  // the box opens inside the next line
                launcher.End(1, 3);
                backend.Then([&] {
                    activeBeforeBack = form.Active();
                    backend.Click(form.btBACK);
                });
            });
        });
    });
    hooks::ShowScoreSubmission();
    // Expectations and clicks inside queued steps count only if those steps ran, which this
    // confirms.
    EXPECT_TRUE(backend.ScriptDone());
    EXPECT_TRUE(activeBeforeBack);
    EXPECT_EQ(captions, (std::vector<std::string>{"Error", "Error"}));
    // Stops the test here if a box is missing, before texts[1] is read.
    ASSERT_EQ(texts.size(), 2u);
    // rfind with position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(texts[0].rfind(MailErrorText, 0), 0u) << texts[0];
    EXPECT_NE(texts[0].find("xdg-utils"), std::string::npos) << texts[0];
    EXPECT_NE(texts[1].find("mail program"), std::string::npos) << texts[1];
    // The failed attempt is recorded as well, so two sends make two calls.
    EXPECT_EQ(launcher.calls.size(), 2u);
}

}  // namespace
