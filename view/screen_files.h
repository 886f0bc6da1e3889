// Pictures and text files that a window reads, through one cache for each showing: a picture is
// read at its first use in the showing and kept until the window is hidden, so repaints read
// nothing. A file that cannot be read is reported once per showing, in the default error report
// once the window is painted, and the picture's area is drawn black; the repaints of the same
// showing report nothing more.
#pragma once
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/bitmap.h"

class ScreenFiles {
public:
    // The window is shown (again): what an earlier showing read is let go, and the next fault is
    // reported again.
    void NewShowing();
    // The window is hidden: what the showing read is let go.
    void EndShowing() { pictures_.clear(); }
    // The picture below GameDir, or a black picture of the given size when it cannot be read.
    // A transparent picture leaves out the colour of its lower-left pixel when drawn (the
    // black stand-in of a missing one is drawn whole).
    const platform::Bitmap& Picture(std::string_view relative, int width, int height, bool transparent = false);
    // Runs `read`; when it raises an error, the error is reported (once per showing, after the
    // paints) and the result is false.
    bool Read(const std::function<void()>& read);

private:
    void Report(const std::exception& error);
    std::map<std::string, platform::Bitmap, std::less<>> pictures_;
    bool reported_ = false;
};
