// The application object: the message loop, modal loops, timers, mouse capture, key state,
// the default error report and the close request of the window manager.
#pragma once
#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "platform/bitmap.h"
#include "platform/input.h"

namespace platform {

class Control;
class Form;
class Timer;

class Application {
public:
    // Runs the loop until the main window closes or the program is told to terminate.
    // The first form created is the main window; Run shows it.
    void Run();
    // Handles every pending event, due timer and pending paint, then returns.
    void ProcessMessages();
    // One step of a waiting loop: processes what is pending, or idles until something comes.
    void HandleMessage();
    // The wait that processes messages: loops until `done` holds or the program terminates.
    // Returns whether `done` held.
    bool WaitUntil(const std::function<bool()>& done);
    // Asks the loops to end; Terminated() tells a waiting loop to stop.
    void Terminate() { terminated_ = true; }
    bool Terminated() const { return terminated_; }

    Form* MainForm() const { return mainForm_; }
    void SetMainForm(Form* f) { mainForm_ = f; }
    Form* ActiveForm() const { return activeForm_; }
    // Visible forms from the bottom to the top.
    const std::vector<Form*>& ZOrder() const { return zorder_; }
    // The topmost visible form under a screen point (nullptr over the desktop).
    Form* FormAt(int x, int y) const;

    // Whether a key is held down now (as the events so far have told).
    bool IsKeyDown(int key) const;
    // The modifier keys held now.
    ShiftState Shift() const;

    // The control that receives the mouse while a button is held (nullptr none).
    Control* Capture() const { return capture_; }
    void SetCapture(Control* c) { capture_ = c; }
    void ReleaseCapture() { capture_ = nullptr; }
    // The last mouse position on the screen.
    int MouseX() const { return mouseX_; }
    int MouseY() const { return mouseY_; }

    // Runs a step from the loop once the pending paints are done: a report that a paint handler
    // has to make (a box) comes over the window painted whole, not from inside its paint.
    void AfterPaints(std::function<void()> step) { afterPaints_.push_back(std::move(step)); }

    // An error raised in a handler goes here; without a handler set, it is shown in a
    // message box (the default error report). The loop goes on afterwards.
    std::function<void(const std::exception&)> OnException;
    void HandleException(const std::exception& e);
    // The window manager asked to close the program. Without a handler the main window closes.
    std::function<void()> OnCloseRequest;
    // Text of the title of message boxes.
    std::string title = "Broadside";

    // Composes the visible windows into one screen frame (800 x 600).
    const Bitmap& ComposeScreen();
    // Presents the current frame without handling any input (for busy waits); at most one
    // frame per frame time.
    void PresentNow();

    // Clears every form, timer and state (tests start from a clean application).
    void Reset();

    // Called by the window layer.
    void RegisterForm(Form* f);
    void UnregisterForm(Form* f);
    void FormShown(Form* f);
    void FormHidden(Form* f);
    void ActivateForm(Form* f);
    void RaiseForm(Form* f);
    // Something on the screen changed outside a paint (the next loop step presents).
    void ScreenChanged() { screenDirty_ = true; }
    void RegisterTimer(Timer* t);
    void UnregisterTimer(Timer* t);
    void ControlGone(Control* c);
    void RunModal(Form& f);
    // Runs a handler; an error it raises goes to the error report.
    template <class F>
    void Guard(F&& f) {
        try {
            f();
        } catch (const std::exception& e) {
            HandleException(e);
        }
    }

private:
    void Dispatch(const InputEvent& e);
    void DispatchMouse(const InputEvent& e);
    void DispatchKey(const InputEvent& e);
    void KeyPress(Form& f, char c, bool text);
    void UpdateHover(Control* c);
    bool FireTimers();
    bool PaintAll();
    bool RunAfterPaints();
    void PresentIfDue(bool force);
    int NextTimerDueIn() const;
    void DrawHint();

    std::vector<Form*> forms_;
    std::vector<Form*> zorder_;
    std::vector<Timer*> timers_;
    std::vector<std::function<void()>> afterPaints_;
    Form* mainForm_ = nullptr;
    Form* activeForm_ = nullptr;
    Control* capture_ = nullptr;
    Control* hover_ = nullptr;
    std::uint64_t hoverSince_ = 0;
    Control* lastDown_ = nullptr;
    std::uint64_t lastDownAt_ = 0;
    bool hintShown_ = false;
    int mouseX_ = 0, mouseY_ = 0;
    bool keys_[KeyCount] = {};
    unsigned buttons_ = 0;
    bool terminated_ = false;
    bool screenDirty_ = true;
    std::uint64_t lastPresent_ = 0;
    Bitmap screen_;
};

// The one application object.
Application& App();

// Whether a key is held down now ("is F4 down").
inline bool IsKeyDown(int key) { return App().IsKeyDown(key); }
// Presents the current frame without handling input: the busy wait's way to keep the
// screen current.
inline void PresentNow() { App().PresentNow(); }

// A timer: ticks from any running message loop (never inside a busy wait). Ticks missed
// while no loop ran merge into one.
class Timer {
public:
    Timer();
    explicit Timer(int intervalMs, bool enabled = true);
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    int Interval() const { return interval_; }
    void SetInterval(int ms);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool on);
    // Enabled with an interval above 0 (an interval of 0 never ticks).
    bool Active() const { return enabled_ && interval_ > 0; }

    std::function<void(Timer&)> OnTimer;

    // Called by the loop: fires when due. True when it fired.
    bool Poll(std::uint64_t now);
    std::uint64_t Due() const { return due_; }

private:
    void Restart();
    int interval_ = 1000;
    bool enabled_ = true;
    bool running_ = false;
    std::uint64_t due_ = 0;
};

}  // namespace platform
