// The backend of the tests: no display and no audio. Input is scripted, frames and sounds
// are recorded, and any window can be read back as pixels or saved as PNG.
#pragma once
#include <deque>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/bitmap.h"
#include "platform/clock.h"

namespace platform {

class Control;
class Form;

// Thrown when a loop waits for input and the script has none left. Not a std::exception,
// so no handler's error report swallows it: it ends the test's call.
struct ScriptExhausted {
    std::string where;
};

class HeadlessBackend : public Backend {
public:
    // Installs itself as the backend for its lifetime. With a clock, an idle loop that waits
    // for a timer moves that clock on to the timer.
    explicit HeadlessBackend(ScriptedClock* clock = nullptr);
    ~HeadlessBackend() override;

    // Scripted input, in screen pixels; queued in order.
    void MouseMove(int x, int y, ShiftState s = {});
    void MouseDown(int x, int y, MouseButton b = MouseButton::Left, ShiftState s = {});
    void MouseUp(int x, int y, MouseButton b = MouseButton::Left, ShiftState s = {});
    void Click(int x, int y, MouseButton b = MouseButton::Left, ShiftState s = {});
    // A click at the centre of a control (or at a point of it).
    void Click(const Control& c, MouseButton b = MouseButton::Left);
    void ClickAt(const Control& c, int x, int y, MouseButton b = MouseButton::Left);
    void KeyDown(int key, ShiftState s = {});
    void KeyUp(int key, ShiftState s = {});
    void Press(int key, ShiftState s = {});
    // Text as the keyboard types it (single-byte CP1252).
    void Type(const std::string& text);
    void CloseRequest();
    // The wheel turned by `notches` (positive away from the user) with the mouse at x, y.
    void Wheel(int x, int y, int notches);
    // Runs a step when a loop next waits with no input pending; steps run one per wait, in
    // order. A step usually queues input or checks what is shown.
    void Then(std::function<void()> step);
    bool ScriptDone() const { return events_.empty() && steps_.empty(); }
    // Most idle waits allowed in a row without a step before the loop counts as stuck.
    void SetIdleLimit(int n) { idleLimit_ = n; }

    // What was played, in order (paths as given).
    const std::vector<std::string>& Sounds() const { return sounds_; }
    int StopCount() const { return stops_; }
    void ClearSounds() { sounds_.clear(); }
    // Frames presented so far, and the last one.
    int Presents() const { return presents_; }
    const std::vector<std::uint32_t>& LastFrame() const { return frame_; }

    // The pixels of a window's surface, or of the whole screen as the windows stand.
    static Bitmap Snapshot(Form& form);
    static Bitmap Screen();
    static void SaveScreenshot(Form& form, const std::filesystem::path& png);

    bool PollEvent(InputEvent& event) override;
    void Idle(int timeoutMs) override;
    void Present(const std::uint32_t* pixels) override;
    void PlayWave(const std::string& path, const std::vector<std::int16_t>& samples) override;
    void StopWave() override;
    void SetCursor(int shape) override { cursor_ = shape; }
    // The mouse pointer's shape now (a platform::Cursor value).
    int CursorShape() const { return cursor_; }

private:
    int cursor_ = 0;
    void Push(InputEvent e);
    void Mouse(InputEvent::Kind kind, int x, int y, MouseButton b, ShiftState s);
    void Key(InputEvent::Kind kind, int key, ShiftState s);
    ScriptedClock* clock_;
    std::deque<InputEvent> events_;
    std::deque<std::function<void()>> steps_;
    std::vector<std::string> sounds_;
    std::vector<std::uint32_t> frame_;
    int stops_ = 0;
    int presents_ = 0;
    int idleRun_ = 0;
    int idleLimit_ = 10000;
};

}  // namespace platform
