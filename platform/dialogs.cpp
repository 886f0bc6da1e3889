/*
 * Builds the message box and the file dialogs as short-lived modal windows. Each function lays out
 * a form and its controls as locals, wires handlers that capture those locals by reference, and
 * blocks in ShowModal. A handler ends the dialog by setting the form's modal result, which decides
 * what the caller gets. The file dialog can stay open through several attempts, since an
 * unacceptable name or a change of folder sets no result.
 */
#include "platform/dialogs.h"

#include <algorithm>
#include <memory>
#include <system_error>
#include <vector>

#include "platform/app.h"
#include "platform/file_paths.h"
#include "platform/widgets.h"

namespace platform {

const char* const kNotAFileName = "Enter a file name, not a path.";

namespace {
constexpr int kTitleHeight = 18;

// A modal window with a title band, drawn like a period dialog.
class DialogForm : public Form {
public:
    explicit DialogForm(const std::string& caption) {
        SetCaption(caption);
        SetColor(look::kFace);
        platform::Font f;
        f.name = "MS Sans Serif";
        f.SetSize(8);
        SetFont(f);
        SetKeyPreview(true);
    }
    void Paint(platform::Canvas& c) override {
        Form::Paint(c);
        // The edge goes on before the title band, which starts 3 pixels in and so leaves the frame
        // visible.
        look::Edge(c, {0, 0, Width(), Height()}, true);
        c.SetBrush({colors::kNavy, BrushStyle::kSolid});
        c.FillRect({3, 3, Width() - 3, 3 + kTitleHeight});
        platform::Font f = Font();
        f.bold = true;
        f.color = colors::kWhite;
        c.SetFont(f);
        look::Text(c, {7, 3, Width() - 6, 3 + kTitleHeight}, Caption(), Alignment::Left, false, true);
    }
};

Font DialogFont() {
    platform::Font f;
    f.name = "MS Sans Serif";
    f.SetSize(8);
    return f;
}
}  // namespace

int MessageBox(const std::string& text, const std::string& caption, MessageButtons buttons, MessageIcon icon) {
    DialogForm box(caption.empty() ? App().title : caption);
    // The text has to be measured before the box has a size, so a throwaway bitmap carries the
    // canvas; nothing is drawn on it.
    Bitmap scratch(1, 1);
    platform::Canvas measure(&scratch);
    measure.SetFont(DialogFont());
    std::vector<std::string> lines = look::Wrap(measure, text, 460, true);
    int tw = 0;
    for (const auto& l : lines) tw = std::max(tw, measure.TextWidth(l));
    int lh = measure.TextHeight("Wg");
    int iconW = icon == MessageIcon::None ? 0 : 40;
    int nButtons = buttons == MessageButtons::Ok ? 1 : 2;
    // The widest of text, button row and minimum wins: text 300 wide with Yes and No and no icon
    // gives max(340, 200, 180) = 340.
    int w = std::max({tw + iconW + 40, nButtons * 85 + 30, 180});
    int textH = std::max(lh * int(lines.size()), iconW ? 32 : 0);
    // The same steps from top to bottom as the controls below use: with an icon and one short line
    // textH is 32, so h is 122, the text spans 37 to 69 and the buttons start at 87.
    int h = 3 + kTitleHeight + 16 + textH + 16 + 23 + 14;
    box.SetCentred(w, h);

    PaintBox glyph(&box);
    glyph.SetVisible(iconW > 0);
    glyph.SetBounds(14, 3 + kTitleHeight + 14, 32, 32);
    glyph.OnPaint = [icon](Control& self) {
        platform::Canvas& c = self.Canvas();
        platform::Color col = icon == MessageIcon::Error ? colors::kRed
                    : icon == MessageIcon::Warning ? colors::kYellow
                                                  : colors::kBlue;
        c.SetPen({colors::kBlack, 1, PenMode::kCopy});
        c.SetBrush({col, BrushStyle::kSolid});
        c.Ellipse(0, 0, 32, 32);
        platform::Font f = DialogFont();
        f.bold = true;
        f.SetSize(14);
        f.color = icon == MessageIcon::Warning ? colors::kBlack : colors::kWhite;
        c.SetFont(f);
        const char* mark = icon == MessageIcon::Error ? "X" : icon == MessageIcon::Question ? "?" : "!";
        // Replaces the "!" that the choice above leaves for Information; Question and Information
        // share the blue disc.
        if (icon == MessageIcon::Information) mark = "i";
        look::Text(c, {0, 0, 32, 32}, mark, Alignment::Center, false, true);
    };
    Label body(&box);
    body.SetFont(DialogFont());
    body.SetAutoSize(false);
    // At least as wide as the widest measured line, because w is never less than tw + iconW + 40.
    body.SetBounds(20 + iconW, 3 + kTitleHeight + 16, w - 40 - iconW, textH);
    body.SetWordWrap(true);
    body.SetCaption(text);

    // Declared after the box, so the buttons are destroyed before the form they were created on.
    std::vector<std::unique_ptr<Button>> keys;
    // Centres the row without the last gap of 10: for w = 340 and two buttons the row is 160 wide,
    // so they start at 90 and 175.
    int bx = (w - (nButtons * 85 - 10)) / 2, by = h - 23 - 12;
    auto add = [&](const std::string& caption, int result) {
        auto b = std::make_unique<Button>(&box);
        b->SetFont(DialogFont());
        b->SetCaption(caption);
        b->SetBounds(bx, by, 75, 23);
        // The result is captured by value because it is a parameter of add, gone long before the
        // click; the box outlives its buttons.
        b->OnClick = [&box, result](Control&) { box.SetModalResult(result); };
        bx += 85;
        keys.push_back(std::move(b));
    };
    if (buttons == MessageButtons::Ok) {
        add("OK", mrOk);
    } else {
        add("Yes", mrYes);
        add("No", mrNo);
    }
    keys.front()->SetFocus();
    // Escape gives the answer that agrees to nothing: No when there is a choice, OK when there is
    // none.
    box.OnKeyDown = [&](Control&, int& key, ShiftState) {
        if (key == KeyEscape) {
            box.SetModalResult(buttons == MessageButtons::Ok ? mrOk : mrNo);
            key = KeyNone;
        }
        if (buttons == MessageButtons::YesNo && key == 'Y') box.SetModalResult(mrYes);
        if (buttons == MessageButtons::YesNo && key == 'N') box.SetModalResult(mrNo);
    };
    return box.ShowModal();
}

void ShowMessage(const std::string& text) { MessageBox(text, App().title); }

// Accepts only a name that stays in the current folder, so both kinds of slash are refused on
// every system. "GAME 1" passes; "..", "A/B" and a name of spaces alone do not.
bool IsPlainFileName(const std::string& name) {
    if (name.empty() || name == "." || name == "..") return false;
    if (name.find_first_of("/\\") != std::string::npos) return false;
    // A drive or stream prefix ("C:") is a path too.
    if (name.find(':') != std::string::npos) return false;
    return std::any_of(name.begin(), name.end(), [](char c) { return c != ' '; });
}

namespace {

struct Entry {
    std::string shown;  // CP1252
    std::string name;   // CP1252
    std::filesystem::path path;  // on disk, whatever its name holds that CP1252 has not
    bool folder = false;
};

std::vector<Entry> ListFolder(const std::filesystem::path& dir, bool folders) {
    std::vector<Entry> out;
    std::error_code ec;
    // With the error code passed in, a folder that cannot be opened gives an empty list instead of
    // an exception.
    for (const auto& e : std::filesystem::directory_iterator(dir, ec)) {
        bool isDir = e.is_directory(ec);
        if (isDir && !folders) continue;
        std::string name = Utf8ToCp1252(e.path().filename().string());
        if (name.empty() || name[0] == '.') continue;
        out.push_back({isDir ? "[" + name + "]" : name, name, e.path(), isDir});
    }
    // Folders come first, then names by byte value, so "Z" stands before "a".
    std::sort(out.begin(), out.end(), [](const Entry& a, const Entry& b) {
        if (a.folder != b.folder) return a.folder;
        return a.name < b.name;
    });
    // Added after the sort to keep it on top, and left out at the root, where there is nowhere to
    // go up.
    if (folders && dir.has_parent_path() && dir != dir.root_path())
        out.insert(out.begin(), {"[..]", "..", dir / "..", true});
    return out;
}

// The shared layout: a folder line, a list of entries, the name edit, OK and Cancel.
bool RunFileDialog(FileDialog& d, bool saving) {
    // A game path such as GameDir + "\SAVE" names its folder on disk, whatever the '\' and case.
    std::filesystem::path dir =
        d.initialDir.empty() ? std::filesystem::current_path() : ResolvePath(d.initialDir.string());
    std::error_code ec;
    // ListFolder offers the way up only if the path has a parent, which a bare relative name
    // lacks.
    dir = std::filesystem::absolute(dir, ec);
    DialogForm box(d.title.empty() ? (saving ? "Save As" : "Open") : d.title);
    box.SetCentred(420, 330);
    Label where(&box);
    where.SetFont(DialogFont());
    where.SetAutoSize(false);
    where.SetBounds(12, 28, 396, 14);
    ListBox list(&box);
    list.SetFont(DialogFont());
    list.SetBounds(12, 46, 396, 190);
    list.SetItemHeight(14);
    Label nameLabel(&box);
    nameLabel.SetFont(DialogFont());
    nameLabel.SetCaption("File name:");
    nameLabel.SetBounds(12, 250, 70, 14);
    Edit name(&box);
    name.SetFont(DialogFont());
    name.SetBounds(84, 246, 324, 21);
    name.SetText(Utf8ToCp1252(std::filesystem::path(Cp1252ToUtf8(d.fileName)).filename().string()));
    Button ok(&box), cancel(&box);
    ok.SetFont(DialogFont());
    cancel.SetFont(DialogFont());
    ok.SetCaption(saving ? "Save" : "Open");
    cancel.SetCaption("Cancel");
    ok.SetBounds(246, 290, 75, 23);
    cancel.SetBounds(333, 290, 75, 23);

    std::vector<Entry> entries;
    // Fills the rows in the order of entries, so a list index is also an index into entries. It
    // has to run after each change of dir.
    auto refill = [&] {
        entries = ListFolder(dir, !saving);
        list.Clear();
        for (const auto& e : entries) list.Add(e.shown);
        where.SetCaption(Utf8ToCp1252(dir.string()));
    };
    refill();
    // Selecting a folder leaves the typed name alone; only files are copied into the edit.
    list.OnChange = [&](Control&) {
        int i = list.ItemIndex();
        if (i >= 0 && !entries[std::size_t(i)].folder) name.SetText(entries[std::size_t(i)].name);
    };
    std::filesystem::path chosen;
    std::string chosenName;
    // A name typed or picked, on disk: the entry listed under it, else the name in the
    // system's encoding.
    auto onDisk = [&](const std::string& typed) {
        // The listed path comes first because it keeps characters that the CP1252 name may have
        // lost. It also turns ".." into the parent folder.
        for (const Entry& e : entries)
            if (e.name == typed) return e.path;
        const std::filesystem::path p(Cp1252ToUtf8(typed));
        return p.is_absolute() ? p : dir / p;
    };
    auto accept = [&] {
        std::string typed = name.Text();
        int i = list.ItemIndex();
        // An empty edit with a folder selected means that folder is to be opened.
        if (typed.empty() && i >= 0 && entries[std::size_t(i)].folder) typed = entries[std::size_t(i)].name;
        if (saving) {
            // Refusing paths here means a typed absolute path never reaches onDisk when saving.
            if (!IsPlainFileName(typed)) {
                MessageBox(kNotAFileName, box.Caption(), MessageButtons::Ok, MessageIcon::Warning);
                return;
            }
            chosen = onDisk(typed);
            chosenName = typed;
            box.SetModalResult(mrOk);
            return;
        }
        if (typed.empty()) return;
        const std::filesystem::path p = onDisk(typed);
        std::error_code e2;
        // Choosing a folder moves into it and keeps the dialog open. Canonicalising folds the step
        // up away, so /games/save/.. is shown as /games and the path does not grow with every
        // move.
        if (std::filesystem::is_directory(p, e2)) {
            dir = std::filesystem::weakly_canonical(p, e2);
            name.SetText("");
            refill();
            return;
        }
        // Opening needs an existing file; after the message the typed name is still there to
        // correct.
        if (!std::filesystem::is_regular_file(p, e2)) {
            MessageBox(typed + "\nFile not found.", box.Caption(), MessageButtons::Ok, MessageIcon::Warning);
            return;
        }
        chosen = p;
        chosenName = Utf8ToCp1252(p.filename().string());
        box.SetModalResult(mrOk);
    };
    ok.OnClick = [&](Control&) { accept(); };
    cancel.OnClick = [&](Control&) { box.SetModalResult(mrCancel); };
    list.OnDblClick = [&](Control&) {
        int i = list.ItemIndex();
        if (i < 0) return;
        // Set here as well because OnChange skips folders; accept then opens the folder or takes
        // the file.
        name.SetText(entries[std::size_t(i)].name);
        accept();
    };
    box.OnKeyDown = [&](Control&, int& key, ShiftState) {
        if (key == KeyEscape) {
            box.SetModalResult(mrCancel);
            key = KeyNone;
        } else if (key == KeyEnter) {
            // Cleared first, so the key counts as used even when accept refuses the name and the
            // dialog stays.
            key = KeyNone;
            accept();
        }
    };
    name.SetFocus();
    // The caller's path and file name are written only after OK, so cancelling leaves them as they
    // were.
    if (box.ShowModal() != mrOk) return false;
    d.path = chosen;
    d.fileName = chosenName;
    return true;
}

}  // namespace

// The flag decides whether folders are listed and whether the file must already exist.
bool OpenDialog::Execute() { return RunFileDialog(*this, false); }
bool SaveDialog::Execute() { return RunFileDialog(*this, true); }

}  // namespace platform
