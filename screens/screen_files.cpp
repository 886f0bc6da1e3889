/*
 * Loads pictures and runs file reads for a screen, turning a thrown std::exception into a black
 * bitmap or false, with reported_ letting one report through until NewShowing.
 */
#include "screens/screen_files.h"

#include <exception>

#include "platform/app.h"
#include "platform/image_files.h"
#include "state/game_state.h"

platform::Bitmap ScreenFiles::Picture(std::string_view relative, int width, int height, bool transparent) {
    try {
        platform::Bitmap picture = platform::LoadPicture(GamePath(relative));
        picture.SetTransparent(transparent);
        return picture;
    } catch (const std::exception& e) {
        Report(e);
        return platform::Bitmap(width, height, platform::colors::kBlack);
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
    // Set before the handler runs, so a repaint during the report finds it true and reports
    // nothing.
    reported_ = true;
    platform::App().HandleException(error);
}
