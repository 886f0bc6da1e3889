/*
 * Feeds a script of input events and steps to the program's loops and records what they present
 * and play. The input helpers append events to one queue, which PollEvent empties from the front.
 * Idle runs the next step or, with none left, moves the clock on or throws ScriptExhausted. Both
 * share a count of waits in a row, which an event or a step sets back to zero.
 */
#include "platform/headless.h"

#include <cstring>

#include "platform/app.h"
#include "platform/image_files.h"
#include "platform/window.h"

namespace platform {

HeadlessBackend::HeadlessBackend(ScriptedClock* clock) : clock_(clock) { SetBackend(this); }

HeadlessBackend::~HeadlessBackend() {
    // A backend installed after this one stays in force.
    if (&GetBackend() == this) SetBackend(nullptr);
}

void HeadlessBackend::Push(InputEvent e) { events_.push_back(std::move(e)); }

void HeadlessBackend::Mouse(InputEvent::Kind kind, int x, int y, MouseButton b, ShiftState s) {
    InputEvent e;
    e.kind = kind;
    e.x = x;
    e.y = y;
    e.button = b;
    e.shift = s;
    Push(e);
}

void HeadlessBackend::MouseMove(int x, int y, ShiftState s) { Mouse(InputEvent::Kind::MouseMove, x, y, MouseButton::Left, s); }

void HeadlessBackend::MouseDown(int x, int y, MouseButton b, ShiftState s) { Mouse(InputEvent::Kind::MouseDown, x, y, b, s); }

void HeadlessBackend::MouseUp(int x, int y, MouseButton b, ShiftState s) { Mouse(InputEvent::Kind::MouseUp, x, y, b, s); }

void HeadlessBackend::Click(int x, int y, MouseButton b, ShiftState s) {
    MouseMove(x, y, s);
    MouseDown(x, y, b, s);
    MouseUp(x, y, b, s);
}

// Halves round down: a control of 75 by 25 is clicked at its point (37, 12).
void HeadlessBackend::Click(const Control& c, MouseButton b) { ClickAt(c, c.Width() / 2, c.Height() / 2, b); }

void HeadlessBackend::ClickAt(const Control& c, int x, int y, MouseButton b) {
    Click(c.ScreenX() + x, c.ScreenY() + y, b);
}

void HeadlessBackend::Key(InputEvent::Kind kind, int key, ShiftState s) {
    InputEvent e;
    e.kind = kind;
    e.key = key;
    e.shift = s;
    Push(e);
}

void HeadlessBackend::KeyDown(int key, ShiftState s) { Key(InputEvent::Kind::KeyDown, key, s); }

void HeadlessBackend::KeyUp(int key, ShiftState s) { Key(InputEvent::Kind::KeyUp, key, s); }

void HeadlessBackend::Press(int key, ShiftState s) {
    KeyDown(key, s);
    KeyUp(key, s);
}

void HeadlessBackend::Type(const std::string& text) {
    InputEvent e;
    e.kind = InputEvent::Kind::Text;
    e.text = text;
    Push(e);
}

void HeadlessBackend::Wheel(int x, int y, int notches) {
    InputEvent e;
    e.kind = InputEvent::Kind::Wheel;
    e.x = x;
    e.y = y;
    e.wheel = notches;
    Push(e);
}

void HeadlessBackend::CloseRequest() {
    InputEvent e;
    e.kind = InputEvent::Kind::CloseRequest;
    Push(e);
}

void HeadlessBackend::Then(std::function<void()> step) { steps_.push_back(std::move(step)); }

bool HeadlessBackend::PollEvent(InputEvent& event) {
    if (events_.empty()) return false;
    event = std::move(events_.front());
    events_.pop_front();
    idleRun_ = 0;
    return true;
}

void HeadlessBackend::Idle(int timeoutMs) {
    if (!steps_.empty()) {
        auto step = std::move(steps_.front());
        // The step leaves the queue before it runs, so a step that enters a waiting loop itself
        // does not meet itself again there.
        steps_.pop_front();
        idleRun_ = 0;
        step();
        return;
    }
    // A negative timeout is a wait without a timer, which moving the clock could not end.
    if (timeoutMs < 0) throw ScriptExhausted{"a loop waits for input and the script is done"};
    // With the default limit of 10000, wait 10001 in a row throws.
    if (++idleRun_ > idleLimit_) throw ScriptExhausted{"a loop keeps waiting on timers alone"};
    // A timeout of 0 counts as 1, so the clock moves at each such wait.
    if (clock_) clock_->Advance(std::uint64_t(timeoutMs > 0 ? timeoutMs : 1));
}

void HeadlessBackend::Present(const std::uint32_t* pixels) {
    ++presents_;
    frame_.resize(std::size_t(kScreenWidth) * kScreenHeight);
    // The caller must pass a full screen of pixels; the copy stays readable until the next
    // Present.
    std::memcpy(frame_.data(), pixels, sizeof(std::uint32_t) * frame_.size());
}

void HeadlessBackend::PlayWave(const std::string& path, const std::vector<std::int16_t>&) { sounds_.push_back(path); }

void HeadlessBackend::StopWave() { ++stops_; }

Bitmap HeadlessBackend::Snapshot(Form& form) { return form.Surface(); }

Bitmap HeadlessBackend::Screen() { return App().ComposeScreen(); }

void HeadlessBackend::SaveScreenshot(Form& form, const std::filesystem::path& png) { SavePng(form.Surface(), png); }

}  // namespace platform
