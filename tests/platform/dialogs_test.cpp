// Message boxes and the open and save dialogs inside the game screen.
#include <algorithm>
#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "platform/dialogs.h"
#include "tests/platform/ui_fixture.h"

namespace platform {
namespace {

// A folder SAVE holding one game file and one subfolder, made anew for each test and removed after
// it. The capitals in SAVE matter: one test asks for the folder in lower case and expects this
// spelling back.
struct DialogTest : UiTest {
    // Tests run in parallel processes: each has a folder of its own.
    std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                ("broadside_dialog_" + std::to_string(getpid()) + "_" +
                                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
    DialogTest() {
        // Process numbers come round again, so a run that was killed may have left a folder of the
        // same name.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir / "SAVE");
        std::ofstream(dir / "SAVE" / "Coral Sea T4.sav") << "x";
        std::filesystem::create_directories(dir / "SAVE" / "old");
    }
    ~DialogTest() override { std::filesystem::remove_all(dir); }
};

TEST_F(DialogTest, AYesNoBoxAnswersByButtonOrKey) {
    Form f;
    f.Show();
    struct Case {
        std::function<void()> input;
        int result;
    } cases[] = {
        {[&] { backend.Press(KeyEnter); }, mrYes},
        {[&] { backend.Press('N'); }, mrNo},
        {[&] { backend.Press(KeyEscape); }, mrNo},
        {[&] {
             // The box and its button do not exist until MessageBox runs its loop, so this input
             // has to wait in a step; the keys above can be queued beforehand.
             backend.Then([&] {
                 Button* no = Find<Button>(*App().ActiveForm(), "No");
                 ASSERT_NE(no, nullptr);
                 backend.Click(*no);
             });
         },
         mrNo},
    };
    for (auto& c : cases) {
        c.input();
        EXPECT_EQ(MessageBox("Overwrite?", "Save", MessageButtons::YesNo, MessageIcon::Question), c.result);
        EXPECT_TRUE(f.Active());
    }
}

TEST_F(DialogTest, TheWindowUnderAMessageBoxKeepsItsLookWhileAndAfter) {
    Form f;
    Button open(&f);
    open.SetBounds(10, 10, 100, 25);
    open.SetCaption("Message");
    Label tick(&f);
    tick.SetBounds(10, 50, 100, 20);
    tick.SetCaption("tick 1");
    f.Show();
    // Focus is set before the reference picture is taken, so that a focus change from the later
    // click cannot make the two differ.
    open.SetFocus();
    App().ProcessMessages();
    const Bitmap before = HeadlessBackend::Snapshot(f);
    Bitmap during;
    open.OnClick = [&](Control&) {
        // A timer's label changes under the box, and changes back.
        backend.Then([&] {
            tick.SetCaption("tick 2");
            tick.SetCaption("tick 1");
        });
        // A step of its own, so that the loop of the box can repaint between the label's changes
        // and the picture.
        backend.Then([&] {
            during = HeadlessBackend::Snapshot(f);
            backend.Press(KeyEnter);
        });
        MessageBox("Hello");
    };
    backend.Click(open);
    App().ProcessMessages();
    App().ProcessMessages();
    // during is still an empty bitmap if the step did not run; stop here rather than read pixels
    // from it.
    ASSERT_EQ(during.Width(), before.Width());
    // Just the label's area is compared while the box is up; once it has closed the whole form
    // must match.
    for (int y = tick.Top(); y < tick.Top() + tick.Height(); ++y)
        for (int x = tick.Left(); x < tick.Left() + tick.Width(); ++x)
            ASSERT_EQ(during.Pixel(x, y), before.Pixel(x, y)) << "under the box at " << x << "," << y;
    EXPECT_TRUE(HeadlessBackend::Snapshot(f) == before);
}

TEST_F(DialogTest, AMessageBoxShowsItsLinesInsideTheScreen) {
    Form f;
    f.Show();
    backend.Then([&] {
        Form* box = App().ActiveForm();
        ASSERT_NE(box, &f);
        EXPECT_GE(box->Left(), 0);
        EXPECT_LE(box->Left() + box->Width(), 800);
        // One label holds both lines, with the carriage return between them kept in its text.
        EXPECT_NE(Find<Label>(*box, " AUTOMATIC CHANGE FAILED!\r YOU MUST MANUALLY CHANGE"), nullptr);
        backend.Press(KeyEnter);
    });
    MessageBox(" AUTOMATIC CHANGE FAILED!\r YOU MUST MANUALLY CHANGE");
}

TEST_F(DialogTest, TheSaveDialogRefusesAPathAndStaysInItsFolder) {
    Form f;
    f.Show();
    SaveDialog save;
    save.title = "4402  Save game";
    save.initialDir = dir / "SAVE";
    save.fileName = "Coral Sea T5";
    int refusals = 0;
    auto typeName = [&](const std::string& name) {
        // name is captured by copy because the step runs later, inside Execute, when the argument
        // of this call is gone.
        backend.Then([&, name] {
            Form* d = App().ActiveForm();
            ASSERT_EQ(d->Caption(), "4402  Save game");
            auto* edit = dynamic_cast<Edit*>(d->ActiveControl());
            ASSERT_NE(edit, nullptr);
            // The field can hold text already, such as the proposed name, so it is emptied before
            // typing.
            edit->SetText("");
            backend.Type(name);
            backend.Press(KeyEnter);
        });
    };
    // After a refused name the message box is the active form, so the step looks for its text
    // there. Enter then closes it, which leaves the dialog open for the next name.
    auto expectRefusal = [&] {
        backend.Then([&] {
            if (Find<Label>(*App().ActiveForm(), kNotAFileName)) ++refusals;
            backend.Press(KeyEnter);
        });
    };
    // Both kinds of slash, an absolute path, the bare parent folder and a drive prefix. The five
    // names and their refusals queue ten steps, all played inside the single Execute below.
    for (const char* bad : {"../escape", "..\\escape", "/tmp/x", "..", "C:game"}) {
        typeName(bad);
        expectRefusal();
    }
    typeName("midway t2");
    ASSERT_TRUE(save.Execute());
    EXPECT_EQ(refusals, 5);
    EXPECT_EQ(save.path, dir / "SAVE" / "midway t2");
    EXPECT_EQ(save.fileName, "midway t2");

    // The proposed name stands when accepted as it is; cancelling chooses nothing.
    save.fileName = "Coral Sea T5";
    backend.Press(KeyEnter);
    ASSERT_TRUE(save.Execute());
    EXPECT_EQ(save.path, dir / "SAVE" / "Coral Sea T5");
    backend.Press(KeyEscape);
    EXPECT_FALSE(save.Execute());
}

TEST_F(DialogTest, AFolderGivenAsAGamePathIsTheFolderOnDisk) {
    Form f;
    f.Show();
    SaveDialog save;
    // A backslash and another case than on disk; the list and the saved path below show that it
    // still led to SAVE.
    save.initialDir = dir.string() + "\\save";
    save.fileName = "midway t2";
    backend.Then([&] {
        auto* list = Find<ListBox>(*App().ActiveForm(), "");
        ASSERT_NE(list, nullptr);
        // The save dialog lists the file without the folder entries that the open dialog shows.
        EXPECT_EQ(list->Items(), std::vector<std::string>{"Coral Sea T4.sav"});
        backend.Press(KeyEnter);
    });
    ASSERT_TRUE(save.Execute());
    EXPECT_EQ(save.path, dir / "SAVE" / "midway t2");
}

TEST_F(DialogTest, TheOpenDialogListsTheFolderAndWantsAFileThatExists) {
    Form f;
    f.Show();
    OpenDialog open;
    open.title = "4402  load game";
    open.initialDir = dir / "SAVE";
    backend.Then([&] {
        auto* list = Find<ListBox>(*App().ActiveForm(), "");
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->Items(), (std::vector<std::string>{"[..]", "[old]", "Coral Sea T4.sav"}));
        backend.Type("nothing.sav");
        backend.Press(KeyEnter);
    });
    backend.Then([&] { backend.Press(KeyEnter); });  // "file not found"
    backend.Then([&] {
        auto* edit = dynamic_cast<Edit*>(App().ActiveForm()->ActiveControl());
        ASSERT_NE(edit, nullptr);
        edit->SetText("Coral Sea T4.sav");
        backend.Press(KeyEnter);
    });
    ASSERT_TRUE(open.Execute());
    EXPECT_EQ(open.path, dir / "SAVE" / "Coral Sea T4.sav");
    EXPECT_EQ(open.fileName, "Coral Sea T4.sav");
}

TEST_F(DialogTest, NamesAreTheGamesTextAndFilesAreNamedAsTheSystemNamesThem) {
    // On disk in UTF-8: a name the game's text can show, and one it can show only in part.
    std::ofstream(dir / "SAVE" / "caf\xC3\xA9.sav") << "x";
    // The two leading characters have no place in CP1252 and are dropped, so the list shows this
    // file as " midway.sav", with its space in front.
    std::ofstream(dir / "SAVE" / "\xE6\x97\xA5\xE6\x9C\xAC midway.sav") << "x";
    Form f;
    f.Show();
    OpenDialog open;
    open.initialDir = dir / "SAVE";
    struct Case {
        const char* typed;  // CP1252
        std::filesystem::path file;
    } const cases[] = {
        {"caf\xE9.sav", dir / "SAVE" / "caf\xC3\xA9.sav"},
        {" midway.sav", dir / "SAVE" / "\xE6\x97\xA5\xE6\x9C\xAC midway.sav"},  // as the list shows it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        backend.Then([&] {
            auto* list = Find<ListBox>(*App().ActiveForm(), "");
            ASSERT_NE(list, nullptr);
            const std::vector<std::string> items = list->Items();
            EXPECT_NE(std::find(items.begin(), items.end(), c.typed), items.end());
            backend.Type(c.typed);
            backend.Press(KeyEnter);
        });
        ASSERT_TRUE(open.Execute());
        // The typed name leads back to the file on disk: path keeps the disk's UTF-8 bytes,
        // fileName the CP1252 text.
        EXPECT_EQ(open.path, c.file);
        EXPECT_EQ(open.fileName, c.typed);
    }
    SaveDialog save;
    save.initialDir = dir / "SAVE";
    save.fileName = "";
    backend.Then([&] {
        backend.Type("Caf\xE9 2");
        backend.Press(KeyEnter);
    });
    ASSERT_TRUE(save.Execute());
    // A new name goes the other way: the single byte E9 becomes C3 A9 in the path.
    EXPECT_EQ(save.path, dir / "SAVE" / "Caf\xC3\xA9 2");
    EXPECT_EQ(save.fileName, "Caf\xE9 2");
}

TEST(FileNames, APlainFileNameHasNoFolderPart) {
    // Spaces, underscores and dots inside a name are fine; a blank name, a lone . or .., either
    // slash and a colon are not.
    for (const char* ok : {"midway t2", "Cm_US_Coral Sea T4", "a.sav", "name.with.dots"}) EXPECT_TRUE(IsPlainFileName(ok)) << ok;
    for (const char* bad : {"", " ", ".", "..", "a/b", "a\\b", "../x", "/abs", "C:x"}) EXPECT_FALSE(IsPlainFileName(bad)) << bad;
}

}  // namespace
}  // namespace platform
