// Message boxes and the open and save dialogs, drawn as modal windows inside the game screen.
#pragma once
#include <filesystem>
#include <string>

namespace platform {

enum class MessageButtons { Ok, YesNo };
enum class MessageIcon { None, Information, Warning, Error, Question };

// Shows a modal message box; returns mrOk, mrYes or mrNo (mrCancel when closed otherwise).
// Lines of the text are separated by line ends.
int MessageBox(const std::string& text, const std::string& caption = "",
               MessageButtons buttons = MessageButtons::Ok, MessageIcon icon = MessageIcon::None);
// A message box with OK and the application's title.
void ShowMessage(const std::string& text);

// Text shown when a save dialog is given a path instead of a file name.
extern const char* const kNotAFileName;

// Picks a file from one folder. Names shown and typed are the game's single-byte text
// (CP1252); the file chosen is named as the system names it on disk.
class FileDialog {
public:
    std::string title;
    std::filesystem::path initialDir;
    // The name proposed before Execute; after it, the name chosen (without its folder).
    std::string fileName;
    // After Execute: the file chosen, as a path on disk.
    std::filesystem::path path;
    // Shows the dialog modally; false when cancelled.
    virtual bool Execute() = 0;
    virtual ~FileDialog() = default;
};

// Opens an existing file; the folder can be changed, the file must exist.
class OpenDialog : public FileDialog {
public:
    bool Execute() override;
};

// Names a file to write inside its initial folder: the name typed is a file name, never a
// path, and the dialog keeps asking until it is one (or is cancelled).
class SaveDialog : public FileDialog {
public:
    bool Execute() override;
};

// Whether a typed name is a plain file name (no folder part, not "." or "..").
bool IsPlainFileName(const std::string& name);

}  // namespace platform
