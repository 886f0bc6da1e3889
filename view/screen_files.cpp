/*
 * Keeps pictures in a map for as long as the window is shown, and turns a failed read into one
 * deferred error report. Picture and Read both catch the exception and pass it to Report, which
 * stays quiet until NewShowing rearms it.
 */
#include "view/screen_files.h"

#include <exception>
#include <stdexcept>

#include "platform/app.h"
#include "platform/image_files.h"
#include "state/game_state.h"

void ScreenFiles::NewShowing() {
    pictures_.clear();
    reported_ = false;
}

const platform::Bitmap& ScreenFiles::Picture(std::string_view relative, int width, int height, bool transparent) {
    // The prefix keeps an opaque and a transparent use of one file as separate entries, since the
    // flag is set on the stored bitmap itself.
    const std::string key = std::string(transparent ? "t:" : "o:") + std::string(relative);
    if (const auto kept = pictures_.find(key); kept != pictures_.end()) return kept->second;
    try {
        platform::Bitmap picture = platform::LoadPicture(GamePath(relative));
        picture.SetTransparent(transparent);
        return pictures_.emplace(key, std::move(picture)).first->second;
    } catch (const std::exception& e) {
        Report(e);
        // Storing the black bitmap under the same key stops later calls from trying the file
        // again.
        return pictures_.try_emplace(key, width, height, platform::colors::kBlack).first->second;
    }
}

bool ScreenFiles::Read(const std::function<void()>& read) {
    try {
        read();
        return true;
    } catch (const std::exception& e) {
        Report(e);
        return false;
    }
}

void ScreenFiles::Report(const std::exception& error) {
    if (reported_) return;
    reported_ = true;
    // Told over the window painted whole, its picture black, not from inside its paint.
    platform::App().AfterPaints(
        [what = std::string(error.what())] { platform::App().HandleException(std::runtime_error(what)); });
}
