/*
 * Runs the message loop: it takes input events from the backend, hands them to forms and controls,
 * fires due timers and composes the visible forms into one frame to present. zorder_ holds the
 * shown forms from bottom to top and decides hit testing, drawing order and which window is
 * activated next. A handler may run the loop again through RunModal, WaitUntil or ProcessMessages,
 * so lists are copied before they are walked and shared state is set before handlers are called.
 * screenDirty_ records that a frame is needed, and PresentIfDue decides when it is shown. Forms,
 * controls and timers are kept as plain pointers, which the Unregister functions and ControlGone
 * take out again.
 */
#include "platform/app.h"

#include <algorithm>

#include "platform/backend.h"
#include "platform/canvas.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/window.h"

namespace platform {

namespace {
// Frames are presented at most this often while the loop runs.
constexpr std::uint64_t kFrameMs = 15;
// A hint shows after the mouse rests this long on a control.
constexpr std::uint64_t kHintDelayMs = 500;
// Two presses this close make a double click.
constexpr std::uint64_t kDoubleClickMs = 500;

// Keeps the order of the remaining entries, which zorder_ relies on; a pointer that is not in the
// list changes nothing.
template <class T>
void Erase(std::vector<T*>& v, T* p) {
    v.erase(std::remove(v.begin(), v.end(), p), v.end());
}
}  // namespace

// Built on the first call, so a Timer with static storage can already register while it is
// constructed, and the application outlives it.
Application& App() {
    static Application app;
    return app;
}

void Application::Run() {
    if (mainForm_ && !mainForm_->Visible()) mainForm_->Show();
    while (!terminated_ && mainForm_ && mainForm_->Visible()) HandleMessage();
    // The program is over once the main window has gone.
    terminated_ = true;
}

// Drains the whole event queue and never idles, so a long-running handler can call it to keep the
// windows alive. HandleMessage takes one event a round and may sleep.
void Application::ProcessMessages() {
    InputEvent e;
    while (GetBackend().PollEvent(e)) Dispatch(e);
    FireTimers();
    PaintAll();
    PresentIfDue(false);
    RunAfterPaints();
}

void Application::HandleMessage() {
    InputEvent e;
    bool busy = false;
    if (GetBackend().PollEvent(e)) {
        Dispatch(e);
        busy = true;
    }
    // The call stands left of the || so that it runs even when busy is already true; the other way
    // round, an event would keep the timers from being polled.
    busy = FireTimers() || busy;
    busy = PaintAll() || busy;
    PresentIfDue(false);
    busy = RunAfterPaints() || busy;
    // Work just done may have led to more, so the next round starts without sleeping.
    if (busy || terminated_) return;
    int timeout = NextTimerDueIn();
    if (screenDirty_) {
        // A frame is waiting for its time.
        std::uint64_t now = GetClock().TickMs();
        // With the last frame at 1000 and now at 1006 this gives 9 ms; from 1015 on it gives 0. A
        // negative timeout means that no timer is waiting, so it is replaced and not passed to
        // min, which would keep it.
        int frame = now < lastPresent_ + kFrameMs ? int(lastPresent_ + kFrameMs - now) : 0;
        timeout = timeout < 0 ? frame : std::min(timeout, frame);
    }
    GetBackend().Idle(timeout);
}

bool Application::WaitUntil(const std::function<bool()>& done) {
    while (!done() && !terminated_) HandleMessage();
    // Asked again because the loop also ends on termination, when the condition may still be
    // unmet.
    return done();
}

// Searches from the top down. The right and bottom edges lie outside: a form at 100 with width 50
// takes x from 100 to 149. Disabled forms are found too, so a click on one does not fall through
// to the window below.
Form* Application::FormAt(int x, int y) const {
    for (auto it = zorder_.rbegin(); it != zorder_.rend(); ++it) {
        Form* f = *it;
        if (f->Visible() && x >= f->Left() && y >= f->Top() && x < f->Left() + f->Width() &&
            y < f->Top() + f->Height())
            return f;
    }
    return nullptr;
}

bool Application::IsKeyDown(int key) const { return key > 0 && key < KeyCount && keys_[key]; }

// Covers the keyboard only; the callers add the held mouse buttons from buttons_.
ShiftState Application::Shift() const {
    ShiftState s;
    if (keys_[KeyShift]) s.bits |= ShiftState::Shift;
    if (keys_[KeyAlt]) s.bits |= ShiftState::Alt;
    if (keys_[KeyCtrl]) s.bits |= ShiftState::Ctrl;
    return s;
}

void Application::HandleException(const std::exception& e) {
    if (OnException) {
        OnException(e);
        return;
    }
    MessageBox(e.what(), title, MessageButtons::Ok, MessageIcon::Error);
}

namespace {
// The deepest visible control under a form point, or the form itself.
Control* ControlAt(Control& c, int x, int y) {
    const auto& kids = c.Children();
    // Later children lie in front, so the search runs backwards and the first hit wins.
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
        Control* k = *it;
        if (!k->Visible()) continue;
        // Into the child's own coordinates: the point (50, 40) in a child at (30, 10) becomes (20,
        // 30).
        int lx = x - k->Left(), ly = y - k->Top();
        if (k->HitTest(lx, ly)) return ControlAt(*k, lx, ly);
    }
    return &c;
}
}  // namespace

void Application::Dispatch(const InputEvent& e) {
    switch (e.kind) {
        case InputEvent::Kind::MouseDown:
        case InputEvent::Kind::MouseUp:
        case InputEvent::Kind::MouseMove:
            DispatchMouse(e);
            break;
        case InputEvent::Kind::Wheel:
            // The wheel goes to the control under the event's position, not to the active one.
            if (Form* f = FormAt(e.x, e.y); f && f->Enabled()) {
                Control* c = ControlAt(*f, e.x - f->Left(), e.y - f->Top());
                if (c->EffectivelyEnabled()) Guard([&] { c->MouseWheel(e.wheel); });
                screenDirty_ = true;
            }
            break;
        case InputEvent::Kind::KeyDown:
        case InputEvent::Kind::KeyUp:
        case InputEvent::Kind::Text:
            DispatchKey(e);
            break;
        case InputEvent::Kind::CloseRequest:
            Guard([&] {
                if (OnCloseRequest)
                    OnCloseRequest();
                else if (mainForm_)
                    mainForm_->Close();
            });
            break;
    }
}

// Button state is brought up to date first, then a capturing control takes the event; only without
// one is the target looked up by position. While a control holds the capture, hover stays as it
// was and further presses change nothing but buttons_.
void Application::DispatchMouse(const InputEvent& e) {
    mouseX_ = e.x;
    mouseY_ = e.y;
    unsigned bit = e.button == MouseButton::Left    ? ShiftState::Left
                   : e.button == MouseButton::Right ? ShiftState::Right
                                                    : ShiftState::Middle;
    if (e.kind == InputEvent::Kind::MouseDown) buttons_ |= bit;
    if (e.kind == InputEvent::Kind::MouseUp) buttons_ &= ~bit;
    ShiftState s = e.shift;
    // The buttons held now (a release no longer counts its own button).
    s.bits |= Shift().bits | buttons_;
    // buttons_ has already lost the bit, but the shift state that came with the event may still
    // carry it.
    if (e.kind == InputEvent::Kind::MouseUp) s.bits &= ~bit;
    if (Control* cap = capture_) {
        // The pressed control takes moves and the release, wherever they happen.
        int lx = e.x - cap->ScreenX(), ly = e.y - cap->ScreenY();
        if (e.kind == InputEvent::Kind::MouseMove) {
            Guard([&] { cap->MouseMove(s, lx, ly); });
        } else if (e.kind == InputEvent::Kind::MouseUp) {
            // Released before the handler runs, because MouseUp may open a modal window whose loop
            // needs the mouse free.
            capture_ = nullptr;
            Guard([&] { cap->MouseUp(e.button, s, lx, ly); });
            screenDirty_ = true;
        }
        return;
    }
    Form* f = FormAt(e.x, e.y);
    Control* target = nullptr;
    if (f) target = ControlAt(*f, e.x - f->Left(), e.y - f->Top());
    if (e.kind == InputEvent::Kind::MouseMove) {
        // Done before the enabled test, so a disabled control still gets its cursor and hint.
        UpdateHover(target);
        if (target && target->EffectivelyEnabled())
            Guard([&] { target->MouseMove(s, e.x - target->ScreenX(), e.y - target->ScreenY()); });
        return;
    }
    if (!f || !target || !target->EffectivelyEnabled()) return;
    // A press or release takes the hint away and starts its delay afresh.
    hintShown_ = false;
    hoverSince_ = GetClock().TickMs();
    if (e.kind == InputEvent::Kind::MouseDown) {
        if (!f->Active()) Guard([&] { f->Activate(); });
        // The activation may have changed what stands there.
        if (!target->Showing() || !target->EffectivelyEnabled()) return;
        capture_ = target;
        std::uint64_t now = GetClock().TickMs();
        // After a first press at 1000, one at 1500 still makes a double click and one at 1501 does
        // not.
        bool twice = e.button == MouseButton::Left && lastDown_ == target && now <= lastDownAt_ + kDoubleClickMs;
        // Forgotten after a double click, so a third quick press starts a new pair and does not
        // make a second double click.
        lastDown_ = twice ? nullptr : target;
        lastDownAt_ = now;
        if (twice) s.bits |= ShiftState::Double;
        Guard([&] { target->MouseDown(e.button, s, e.x - target->ScreenX(), e.y - target->ScreenY()); });
        // The second press arrives as MouseDown with the Double bit first; that handler may have
        // hidden the control, which then gets no DblClick.
        if (twice && target->Showing()) Guard([&] { target->DblClick(); });
    } else {
        Guard([&] { target->MouseUp(e.button, s, e.x - target->ScreenX(), e.y - target->ScreenY()); });
    }
    screenDirty_ = true;
}

void Application::DispatchKey(const InputEvent& e) {
    if (e.kind == InputEvent::Kind::KeyUp) {
        // Recorded whether or not a form is active, so a key released while no window takes input
        // does not stay down for IsKeyDown.
        if (e.key > 0 && e.key < KeyCount) keys_[e.key] = false;
        return;
    }
    if (e.kind == InputEvent::Kind::KeyDown && e.key > 0 && e.key < KeyCount) keys_[e.key] = true;
    Form* f = activeForm_;
    if (!f || !f->Visible() || !f->Enabled()) return;
    screenDirty_ = true;
    if (e.kind == InputEvent::Kind::Text) {
        for (char ch : e.text) Guard([&] { KeyPress(*f, ch, true); });
        return;
    }
    ShiftState s = e.shift;
    s.bits |= Shift().bits | buttons_;
    int key = e.key;
    Guard([&] {
        f->KeyDown(key, s);
        // Keys that type a control character also arrive as a key press.
        char c = key == KeyEnter ? '\r' : key == KeyBackspace ? '\b' : key == KeyEscape ? '\x1b' : 0;
        // KeyDown may have closed or disabled the form, which then gets no key press. The false
        // keeps these control characters out of TextInput.
        if (c && f->Visible() && f->Enabled()) KeyPress(*f, c, false);
    });
}

// A form that previews keys sees the character before its active control does, and a zero
// character goes no further.
void Application::KeyPress(Form& f, char c, bool text) {
    if (f.KeyPreview() && f.OnKeyPress) f.OnKeyPress(f, c);
    if (!c) return;
    Control* target = f.ActiveControl();
    if (!target || !target->Showing() || !target->EffectivelyEnabled()) {
        // Without a usable active control the form takes the key itself. One that previews has had
        // it already, so its handler is not called twice.
        if (!f.KeyPreview() && f.OnKeyPress) f.OnKeyPress(f, c);
        return;
    }
    if (target->OnKeyPress) target->OnKeyPress(*target, c);
    if (c && text) target->TextInput(std::string(1, c));
}

void Application::UpdateHover(Control* c) {
    // Moves within one control end here, so the hint delay is not restarted by them.
    if (c == hover_) return;
    if (hover_) {
        Control* old = hover_;
        // Cleared before MouseLeave, so a handler that leads back here does not send the same
        // control a second leave.
        hover_ = nullptr;
        Guard([&] { old->MouseLeave(); });
    }
    hover_ = c;
    hoverSince_ = GetClock().TickMs();
    GetBackend().SetCursor(int(c ? c->CursorShape() : Cursor::Default));
    if (hintShown_) screenDirty_ = true;
    hintShown_ = false;
}

bool Application::FireTimers() {
    bool fired = false;
    // A copy: handlers may create or delete timers.
    std::vector<Timer*> list = timers_;
    for (Timer* t : list) {
        // An earlier handler in this round may have deleted the timer; the pointer is looked up
        // before it is used.
        if (std::find(timers_.begin(), timers_.end(), t) == timers_.end()) continue;
        if (!t->Active()) continue;
        // Read anew for each timer, since the handlers before it take time.
        std::uint64_t now = GetClock().TickMs();
        if (now < t->Due()) continue;
        fired = true;
        Guard([&] { t->Poll(now); });
    }
    // A hint appears once the mouse has rested.
    if (hover_ && !hintShown_ && hover_->ShowHint() && !hover_->Hint().empty() &&
        GetClock().TickMs() >= hoverSince_ + kHintDelayMs) {
        hintShown_ = true;
        screenDirty_ = true;
    }
    if (fired) screenDirty_ = true;
    return fired;
}

bool Application::RunAfterPaints() {
    if (afterPaints_.empty()) return false;
    std::vector<std::function<void()>> steps;
    // Steps queued by a running step land in the emptied member list and wait for the next round,
    // leaving the list being walked untouched.
    steps.swap(afterPaints_);
    for (auto& step : steps) Guard(step);
    return true;
}

bool Application::PaintAll() {
    bool any = false;
    std::vector<Form*> list = zorder_;
    for (Form* f : list) {
        if (std::find(zorder_.begin(), zorder_.end(), f) == zorder_.end()) continue;
        // No early exit: each form still in the stack is asked, even once one has reported a
        // paint.
        if (f->PaintPending()) any = true;
    }
    if (any) screenDirty_ = true;
    return any;
}

// Milliseconds until the next timer or hint: 0 when one is overdue, -1 when none is waiting.
int Application::NextTimerDueIn() const {
    std::uint64_t now = GetClock().TickMs();
    std::int64_t best = -1;
    for (Timer* t : timers_) {
        if (!t->Active()) continue;
        // Compared before subtracting, because the unsigned difference would wrap round for a
        // timer already overdue.
        std::int64_t in = t->Due() > now ? std::int64_t(t->Due() - now) : 0;
        if (best < 0 || in < best) best = in;
    }
    // The pending hint counts as a timer; otherwise the idle wait could sleep past its time.
    if (hover_ && !hintShown_ && hover_->ShowHint() && !hover_->Hint().empty()) {
        std::uint64_t due = hoverSince_ + kHintDelayMs;
        std::int64_t in = due > now ? std::int64_t(due - now) : 0;
        if (best < 0 || in < best) best = in;
    }
    if (best > 0x7fffffff) best = 0x7fffffff;
    return int(best);
}

void Application::PresentIfDue(bool force) {
    std::uint64_t now = GetClock().TickMs();
    // A frame that comes too early leaves screenDirty_ set, so a later round presents it.
    if (!force && (!screenDirty_ || now < lastPresent_ + kFrameMs)) return;
    lastPresent_ = now;
    // Cleared before composing, so a change marked meanwhile asks for another frame.
    screenDirty_ = false;
    GetBackend().Present(ComposeScreen().Pixels().data());
}

void Application::PresentNow() {
    // A busy wait calls this over and over: one frame per frame time is enough.
    std::uint64_t now = GetClock().TickMs();
    // Presents even when nothing is marked dirty. After a frame at 1000, a call at 1014 is dropped
    // and one at 1015 goes through, as does one whose clock reads earlier than the last frame.
    if (lastPresent_ != 0 && now < lastPresent_ + kFrameMs && now >= lastPresent_) return;
    lastPresent_ = now;
    screenDirty_ = false;
    GetBackend().Present(ComposeScreen().Pixels().data());
}

const Bitmap& Application::ComposeScreen() {
    if (screen_.Width() != kScreenWidth || screen_.Height() != kScreenHeight)
        screen_ = Bitmap(kScreenWidth, kScreenHeight, colors::kBlack);
    // Forms are opaque: what lies under the topmost one that covers the whole screen is
    // never seen.
    auto first = zorder_.begin();
    bool covered = false;
    for (auto it = zorder_.begin(); it != zorder_.end(); ++it) {
        Form* f = *it;
        if (f->Visible() && f->Left() <= 0 && f->Top() <= 0 && f->Left() + f->Surface().Width() >= kScreenWidth &&
            f->Top() + f->Surface().Height() >= kScreenHeight) {
            // The loop runs on to the top, so the last covering form wins and those below it are
            // not drawn.
            first = it;
            covered = true;
        }
    }
    // A covering form overwrites the whole screen; without one, the last frame would show through
    // the gaps.
    if (!covered) screen_.Fill(colors::kBlack);
    platform::Canvas c(&screen_);
    for (auto it = first; it != zorder_.end(); ++it) {
        Form* f = *it;
        if (!f->Visible()) continue;
        Bitmap& s = f->Surface();
        c.CopyRect(Rect::FromSize(f->Left(), f->Top(), s.Width(), s.Height()), s, s.Bounds());
    }
    if (hintShown_) DrawHint();
    return screen_;
}

void Application::DrawHint() {
    if (!hover_ || !hover_->Showing()) return;
    platform::Canvas c(&screen_);
    platform::Font font;
    font.name = "MS Sans Serif";
    font.SetSize(8);
    c.SetFont(font);
    const std::string& text = hover_->Hint();
    // Leaves 3 pixels at the left and right of the text and 2 above and below.
    int w = c.TextWidth(text) + 6, h = c.TextHeight(text) + 4;
    int x = std::min(mouseX_, kScreenWidth - w), y = mouseY_ + 20;
    // Where the box would pass the bottom edge it goes above the mouse: on a 600 pixel screen,
    // with the mouse at 590 and h at 18, y is 570.
    if (y + h > kScreenHeight) y = mouseY_ - h - 2;
    c.SetPen({colors::kBlack, 1, PenMode::kCopy});
    c.SetBrush({Rgb(255, 255, 225), BrushStyle::kSolid});
    c.Rectangle(x, y, x + w, y + h);
    c.SetBrush({Rgb(255, 255, 225), BrushStyle::kClear});
    c.TextOut(x + 3, y + 2, text);
}

void Application::RegisterForm(Form* f) {
    forms_.push_back(f);
    // The first form registered becomes the main one, and Run ends when it goes, so the order of
    // creation matters.
    if (!mainForm_) mainForm_ = f;
}

void Application::UnregisterForm(Form* f) {
    Erase(forms_, f);
    Erase(zorder_, f);
    if (mainForm_ == f) mainForm_ = nullptr;
    // The activation is not passed on here, unlike in FormHidden, and OnDeactivate is not called.
    if (activeForm_ == f) activeForm_ = nullptr;
    screenDirty_ = true;
}

void Application::FormShown(Form* f) {
    // Taken out first, so that showing a form again moves it to the top and does not list it
    // twice.
    Erase(zorder_, f);
    zorder_.push_back(f);
    screenDirty_ = true;
    // A window that comes up over the mouse takes the hint of the control below away, and the
    // mouse leaves that control (a flat button loses its edge).
    if (hover_ && hover_->OwnerForm() != f) UpdateHover(nullptr);
}

void Application::RaiseForm(Form* f) {
    // A form that is not shown has no place in the stack, and raising must not give it one.
    if (std::find(zorder_.begin(), zorder_.end(), f) == zorder_.end()) return;
    Erase(zorder_, f);
    zorder_.push_back(f);
    screenDirty_ = true;
}

void Application::FormHidden(Form* f) {
    Erase(zorder_, f);
    screenDirty_ = true;
    if (capture_ && capture_->OwnerForm() == f) capture_ = nullptr;
    if (hover_ && hover_->OwnerForm() == f) UpdateHover(nullptr);
    if (activeForm_ == f) {
        // Cleared first, so ActivateForm does not call OnDeactivate on the form just hidden.
        activeForm_ = nullptr;
        // The activation passes to the topmost window left that takes input.
        for (auto it = zorder_.rbegin(); it != zorder_.rend(); ++it) {
            if ((*it)->Enabled()) {
                ActivateForm(*it);
                break;
            }
        }
    }
}

void Application::ActivateForm(Form* f) {
    if (activeForm_ == f) return;
    Form* old = activeForm_;
    // Set before both handlers, so they see the new active form, and a nested call for the same
    // form returns at once.
    activeForm_ = f;
    // Activation comes as a message: an error in its handler goes to the error report.
    if (old && old->OnDeactivate) Guard([&] { old->OnDeactivate(*old); });
    if (f && f->OnActivate) Guard([&] { f->OnActivate(*f); });
}

void Application::RegisterTimer(Timer* t) { timers_.push_back(t); }
void Application::UnregisterTimer(Timer* t) { Erase(timers_, t); }

// Only forgets the control; MouseLeave and its other handlers are not called.
void Application::ControlGone(Control* c) {
    if (capture_ == c) capture_ = nullptr;
    if (hover_ == c) hover_ = nullptr;
    if (lastDown_ == c) lastDown_ = nullptr;
}

void Application::RunModal(Form& f) {
    // Disable only the windows that are visible now; they come back when the loop ends.
    std::vector<Form*> disabled;
    for (Form* o : zorder_) {
        // Windows already disabled by an outer modal run are not recorded, so they stay disabled
        // when this one ends.
        if (o != &f && o->Enabled()) {
            o->SetEnabled(false);
            disabled.push_back(o);
        }
    }
    // Otherwise the control pressed to open this window would go on taking the mouse.
    capture_ = nullptr;
    // Reset before Show: a result left from the last run would end the loop at once, and one set
    // while showing must count.
    f.SetModalResult(mrNone);
    f.Show();
    while (f.ModalResult() == mrNone && f.Visible() && !terminated_) HandleMessage();
    // Hidden without a result, or ended by termination, counts as cancelled.
    if (f.ModalResult() == mrNone) f.SetModalResult(mrCancel);
    // Enabled again before the form is hidden, since FormHidden passes the activation only to
    // enabled windows. The look-up in forms_ skips windows destroyed during the loop and still
    // finds those merely hidden.
    for (Form* o : disabled) {
        if (std::find(forms_.begin(), forms_.end(), o) != forms_.end()) o->SetEnabled(true);
    }
    // Hiding passes the activation to the window now on top, whose activation runs again.
    if (f.Visible()) f.Hide();
    // A form that hid itself inside the loop did so while the others were disabled, so nobody took
    // the activation then.
    if (!activeForm_) {
        for (auto it = zorder_.rbegin(); it != zorder_.rend(); ++it) {
            if ((*it)->Enabled()) {
                ActivateForm(*it);
                break;
            }
        }
    }
}

void Application::Reset() {
    for (Form* f : forms_) f->SetVisible(false);
    zorder_.clear();
    // The forms stay registered, but the next one to register becomes the main form.
    mainForm_ = nullptr;
    activeForm_ = nullptr;
    capture_ = nullptr;
    hover_ = nullptr;
    hintShown_ = false;
    std::fill(std::begin(keys_), std::end(keys_), false);
    buttons_ = 0;
    terminated_ = false;
    OnException = nullptr;
    OnCloseRequest = nullptr;
    afterPaints_.clear();
    screenDirty_ = true;
    // Zero stands for no frame yet and lets the next PresentNow through.
    lastPresent_ = 0;
}

// ---- Timer

Timer::Timer() {
    App().RegisterTimer(this);
    Restart();
}

Timer::Timer(int intervalMs, bool enabled) : interval_(intervalMs), enabled_(enabled) {
    App().RegisterTimer(this);
    Restart();
}

Timer::~Timer() { App().UnregisterTimer(this); }

// An interval below 1 counts as 1 here; Poll does not fire a timer whose interval is 0 or less.
void Timer::Restart() { due_ = GetClock().TickMs() + std::uint64_t(std::max(interval_, 1)); }

void Timer::SetInterval(int ms) {
    interval_ = ms;
    Restart();
}

void Timer::SetEnabled(bool on) {
    // Enabling a timer that already runs leaves its due time alone.
    if (on && !enabled_) Restart();
    enabled_ = on;
}

// Fires at most once a call: with an interval of 100 and due at 1000, a poll at 1350 gives one
// tick and the next falls due at 1450. running_ keeps a handler that runs the message loop from
// being entered again by its own timer.
bool Timer::Poll(std::uint64_t now) {
    if (!enabled_ || interval_ <= 0 || now < due_ || running_) return false;
    // Ticks missed meanwhile merge into this one.
    due_ = now + std::uint64_t(interval_);
    if (!OnTimer) return true;
    running_ = true;
    try {
        OnTimer(*this);
    } catch (...) {
        // Without this, one failed handler would leave the timer marked as running and it would
        // not fire again.
        running_ = false;
        throw;
    }
    running_ = false;
    return true;
}

}  // namespace platform
