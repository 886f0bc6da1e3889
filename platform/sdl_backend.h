// The backend that plays: an SDL2 window showing the 800 x 600 screen scaled by the largest
// whole factor that fits, the rest smoothed, with bars where the shapes differ (screen_fit.h);
// keyboard and mouse input mapped to the screen's pixels; Alt+Enter between the whole screen and
// a window; and one audio voice for the sound effects.
#pragma once
#include <memory>

#include "platform/backend.h"

namespace platform {

class SdlBackend : public Backend {
public:
    // Opens the window (fullscreen on the desktop, or a window of the screen's size) and the
    // audio device, and installs itself. Throws when there is no display.
    explicit SdlBackend(bool fullscreen);
    ~SdlBackend() override;

    bool PollEvent(InputEvent& event) override;
    void Idle(int timeoutMs) override;
    void Present(const std::uint32_t* pixels) override;
    void PlayWave(const std::string& path, const std::vector<std::int16_t>& samples) override;
    void StopWave() override;
    void SetCursor(int shape) override;

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace platform
