#include "platform/screen_fit.h"

#include <algorithm>

#include "platform/backend.h"

namespace platform {

bool ScreenFit::Exact() const {
    return place.Width() == factor * kScreenWidth && place.Height() == factor * kScreenHeight;
}

Point ScreenFit::ToScreen(int x, int y) const {
    const int w = std::max(place.Width(), 1), h = std::max(place.Height(), 1);
    // Floor division of the offset, so that each screen pixel owns the same run of window pixels.
    auto map = [](int offset, int span, int screen) {
        if (offset < 0) return 0;
        return std::min(int(static_cast<long long>(offset) * screen / span), screen - 1);
    };
    return {map(x - place.left, w, kScreenWidth), map(y - place.top, h, kScreenHeight)};
}

ScreenFit FitScreen(int windowWidth, int windowHeight) {
    ScreenFit fit;
    const int w = std::max(windowWidth, 1), h = std::max(windowHeight, 1);
    // The widest 4:3 rectangle that fits.
    int pw = w, ph = static_cast<int>(static_cast<long long>(w) * kScreenHeight / kScreenWidth);
    if (ph > h) {
        ph = h;
        pw = static_cast<int>(static_cast<long long>(h) * kScreenWidth / kScreenHeight);
    }
    // A whole factor that fills the window exactly is taken as it is (no rounding loss).
    const int k = std::min(w / kScreenWidth, h / kScreenHeight);
    if (k >= 1 && (pw - k * kScreenWidth) < k && (ph - k * kScreenHeight) < k) {
        pw = k * kScreenWidth;
        ph = k * kScreenHeight;
    }
    fit.factor = std::max(k, 1);
    fit.place = Rect::FromSize((w - pw) / 2, (h - ph) / 2, std::max(pw, 1), std::max(ph, 1));
    return fit;
}

}  // namespace platform
