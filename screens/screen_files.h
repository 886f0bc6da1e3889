// Pictures and text files that a screen reads while it paints or opens. A file that cannot be
// read is reported once per showing of the window, in the default error report, and the
// picture's area is drawn black; repaints of the same showing report nothing more.
#pragma once
#include <functional>
#include <string_view>

#include "platform/bitmap.h"

class ScreenFiles {
public:
    // The window is shown again: the next fault is reported again.
    void NewShowing() { reported_ = false; }
    // The picture below GameDir, or a black picture of the given size when it cannot be read.
    // A transparent picture leaves out the colour of its lower-left pixel when drawn (the
    // black stand-in of a missing one is drawn whole).
    platform::Bitmap Picture(std::string_view relative, int width, int height, bool transparent = false);
    // Runs `read`; when it raises an error, the error is reported (once per showing) and the
    // result is false.
    bool Read(const std::function<void()>& read);
    bool Reported() const { return reported_; }

private:
    void Report(const std::exception& error);
    bool reported_ = false;
};
