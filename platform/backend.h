// The seam between the window layer and the machine: input, presenting frames, sound.
// SdlBackend plays the game; HeadlessBackend runs the tests.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/input.h"

namespace platform {

constexpr int kScreenWidth = 800;
constexpr int kScreenHeight = 600;

class Backend {
public:
    virtual ~Backend() = default;
    // Takes the next pending input event; false when none is pending.
    virtual bool PollEvent(InputEvent& event) = 0;
    // Called when the loop has nothing to do. Waits for input at most `timeoutMs`
    // (negative: no timer is waiting, so wait for input only).
    virtual void Idle(int timeoutMs) = 0;
    // Shows a whole screen frame: kScreenWidth x kScreenHeight pixels 0x00RRGGBB.
    virtual void Present(const std::uint32_t* pixels) = 0;
    // Plays a sound asynchronously on the one voice, cutting what plays: 16-bit samples, left
    // and right in turn, at kSoundRate (platform/sound.h); `path` names the file they were read
    // from. A missing file comes with no samples.
    virtual void PlayWave(const std::string& path, const std::vector<std::int16_t>& samples) = 0;
    virtual void StopWave() = 0;
    // The mouse pointer's shape over the control under it.
    virtual void SetCursor(int shape) { (void)shape; }
};

// The backend in force. Without one installed: no input ever comes, frames and sounds go nowhere.
Backend& GetBackend();
// Installs a backend (not owned); nullptr restores the default.
void SetBackend(Backend* backend);

}  // namespace platform
