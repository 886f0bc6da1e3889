#include "platform/sdl_backend.h"

#include <SDL.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "platform/screen_fit.h"
#include "platform/sound.h"
#include "platform/window.h"

namespace platform {

struct SdlBackend::Impl {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;  // the screen, one texel a pixel
    SDL_Texture* scaled = nullptr;   // the screen times the whole factor, smoothed from there
    int scaledFactor = 0;
    SDL_AudioDeviceID audio = 0;
    SDL_AudioSpec spec{};
    SDL_Cursor* cursors[7] = {};
    int cursor = -1;
    Uint16 typedMod = 0;  // the modifiers of the last key pressed, which the text it types follows
    bool enterHeld = false;  // Alt+Enter was taken: its release is not passed on
    std::vector<std::uint32_t> shown;  // the frame on the window

    ScreenFit Fit() const {
        int w = kScreenWidth, h = kScreenHeight;
        SDL_GetRendererOutputSize(renderer, &w, &h);
        return FitScreen(w, h);
    }

    // A window point (as events give it) to the screen pixel under it. The window's points and
    // the renderer's pixels differ on displays that scale.
    Point ToScreen(int x, int y) const {
        int ww = 1, wh = 1, ow = 1, oh = 1;
        SDL_GetWindowSize(window, &ww, &wh);
        SDL_GetRendererOutputSize(renderer, &ow, &oh);
        const long long px = ww > 0 ? static_cast<long long>(x) * ow / ww : x;
        const long long py = wh > 0 ? static_cast<long long>(y) * oh / wh : y;
        return Fit().ToScreen(int(px), int(py));
    }

    void Redraw() {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        const ScreenFit fit = Fit();
        const SDL_Rect dest{fit.place.left, fit.place.top, fit.place.Width(), fit.place.Height()};
        if (fit.Exact() || !Rescale(fit.factor)) {
            SDL_RenderCopy(renderer, texture, nullptr, &dest);
        } else {
            // Sharp to the whole factor, smooth for the rest.
            SDL_SetRenderTarget(renderer, scaled);
            SDL_RenderCopy(renderer, texture, nullptr, nullptr);
            SDL_SetRenderTarget(renderer, nullptr);
            SDL_RenderCopy(renderer, scaled, nullptr, &dest);
        }
        SDL_RenderPresent(renderer);
    }

    // The texture of the whole factor; false when the renderer cannot draw into textures.
    bool Rescale(int factor) {
        if (scaled && scaledFactor == factor) return true;
        if (scaled) SDL_DestroyTexture(scaled);
        scaled = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_TARGET,
                                   kScreenWidth * factor, kScreenHeight * factor);
        scaledFactor = factor;
        if (!scaled) return false;
        SDL_SetTextureScaleMode(scaled, SDL_ScaleModeLinear);
        return true;
    }

    // Alt+Enter: between the whole screen and a window of the game's size.
    void ToggleFullscreen() {
        const bool full = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
        if (!full) {
            // As at the start: without a window manager nobody else gives the window the
            // desktop's size, and the frame would be drawn for a size the window does not have.
            SDL_DisplayMode desktop;
            const int display = std::max(SDL_GetWindowDisplayIndex(window), 0);
            if (SDL_GetDesktopDisplayMode(display, &desktop) == 0) {
                SDL_Rect bounds{0, 0, desktop.w, desktop.h};
                SDL_GetDisplayBounds(display, &bounds);
                SDL_SetWindowPosition(window, bounds.x, bounds.y);
                SDL_SetWindowSize(window, desktop.w, desktop.h);
            }
        }
        SDL_SetWindowFullscreen(window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
        if (full) {
            SDL_SetWindowSize(window, kScreenWidth, kScreenHeight);
            SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
        }
        Redraw();
    }
};

namespace {

// The keypad without Num Lock moves like the keys it is labelled with.
int MapKeypad(SDL_Keycode k) {
    switch (k) {
        case SDLK_KP_8: return KeyArrowUp;
        case SDLK_KP_2: return KeyArrowDown;
        case SDLK_KP_4: return KeyArrowLeft;
        case SDLK_KP_6: return KeyArrowRight;
        case SDLK_KP_7: return KeyHome;
        case SDLK_KP_1: return KeyEnd;
        case SDLK_KP_9: return KeyPageUp;
        case SDLK_KP_3: return KeyPageDown;
        case SDLK_KP_0: return KeyInsert;
        case SDLK_KP_PERIOD: return KeyDelete;
        default: return KeyNone;
    }
}

int MapKey(SDL_Keycode k, Uint16 mod) {
    if (!(mod & KMOD_NUM))
        if (int key = MapKeypad(k); key != KeyNone) return key;
    if (k >= SDLK_a && k <= SDLK_z) return 'A' + int(k - SDLK_a);
    if (k >= SDLK_0 && k <= SDLK_9) return '0' + int(k - SDLK_0);
    if (k >= SDLK_F1 && k <= SDLK_F12) return KeyF1 + int(k - SDLK_F1);
    switch (k) {
        case SDLK_BACKSPACE: return KeyBackspace;
        case SDLK_TAB: return KeyTab;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return KeyEnter;
        case SDLK_LSHIFT:
        case SDLK_RSHIFT: return KeyShift;
        case SDLK_LCTRL:
        case SDLK_RCTRL: return KeyCtrl;
        case SDLK_LALT:
        case SDLK_RALT: return KeyAlt;
        case SDLK_ESCAPE: return KeyEscape;
        case SDLK_SPACE: return KeySpace;
        case SDLK_PAGEUP: return KeyPageUp;
        case SDLK_PAGEDOWN: return KeyPageDown;
        case SDLK_END: return KeyEnd;
        case SDLK_HOME: return KeyHome;
        case SDLK_LEFT: return KeyArrowLeft;
        case SDLK_UP: return KeyArrowUp;
        case SDLK_RIGHT: return KeyArrowRight;
        case SDLK_DOWN: return KeyArrowDown;
        case SDLK_INSERT: return KeyInsert;
        case SDLK_DELETE: return KeyDelete;
        default: return KeyNone;
    }
}

ShiftState ModState(Uint16 mod, Uint32 buttons) {
    ShiftState s;
    if (mod & KMOD_SHIFT) s.bits |= ShiftState::Shift;
    if (mod & KMOD_ALT) s.bits |= ShiftState::Alt;
    if (mod & KMOD_CTRL) s.bits |= ShiftState::Ctrl;
    if (buttons & SDL_BUTTON_LMASK) s.bits |= ShiftState::Left;
    if (buttons & SDL_BUTTON_RMASK) s.bits |= ShiftState::Right;
    if (buttons & SDL_BUTTON_MMASK) s.bits |= ShiftState::Middle;
    return s;
}

}  // namespace

SdlBackend::SdlBackend(bool fullscreen) : impl_(std::make_unique<Impl>()) {
    // Ctrl+C and kill end the program as usual instead of arriving as a close request.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // A turn-based game waits for the player for long: the screen saver may come meanwhile.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) throw std::runtime_error(std::string("No display: ") + SDL_GetError());
    Uint32 flags = SDL_WINDOW_RESIZABLE | (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    // A fullscreen window starts at the desktop's size: without a window manager to resize it,
    // SDL would draw and map the mouse for the desktop's size on a window of the screen's.
    int width = kScreenWidth, height = kScreenHeight;
    SDL_DisplayMode desktop;
    if (fullscreen && SDL_GetDesktopDisplayMode(0, &desktop) == 0) {
        width = desktop.w;
        height = desktop.h;
    }
    impl_->window =
        SDL_CreateWindow("Broadside", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (!impl_->window) throw std::runtime_error(std::string("No window: ") + SDL_GetError());
    // The frames are composed in memory; SDL's software renderer scales and shows them without
    // loading a graphics driver, which would take several times the memory of the whole game.
    impl_->renderer = SDL_CreateRenderer(impl_->window, -1, SDL_RENDERER_SOFTWARE);
    if (!impl_->renderer) throw std::runtime_error(std::string("No renderer: ") + SDL_GetError());
    // One screen, scaled to the window with bars where the shapes differ (see Redraw).
    impl_->texture = SDL_CreateTexture(impl_->renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING,
                                       kScreenWidth, kScreenHeight);
    if (impl_->texture) SDL_SetTextureScaleMode(impl_->texture, SDL_ScaleModeNearest);
    SDL_StartTextInput();
    const SDL_SystemCursor shapes[7] = {SDL_SYSTEM_CURSOR_ARROW,   SDL_SYSTEM_CURSOR_CROSSHAIR, SDL_SYSTEM_CURSOR_SIZEWE,
                                        SDL_SYSTEM_CURSOR_SIZENS,  SDL_SYSTEM_CURSOR_HAND,      SDL_SYSTEM_CURSOR_WAIT,
                                        SDL_SYSTEM_CURSOR_IBEAM};
    for (int i = 0; i < 7; ++i) impl_->cursors[i] = SDL_CreateSystemCursor(shapes[i]);
    // Sound is optional: without an audio device the game stays silent. The device takes the
    // played format as it is (SDL converts for the hardware behind it).
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        SDL_AudioSpec want{};
        want.freq = kSoundRate;
        want.format = AUDIO_S16SYS;
        want.channels = 2;
        want.samples = 1024;
        impl_->audio = SDL_OpenAudioDevice(nullptr, 0, &want, &impl_->spec, 0);
        if (impl_->audio) SDL_PauseAudioDevice(impl_->audio, 0);
    }
    SetBackend(this);
}

SdlBackend::~SdlBackend() {
    if (&GetBackend() == this) SetBackend(nullptr);
    if (impl_->audio) SDL_CloseAudioDevice(impl_->audio);
    for (SDL_Cursor* c : impl_->cursors)
        if (c) SDL_FreeCursor(c);
    if (impl_->scaled) SDL_DestroyTexture(impl_->scaled);
    if (impl_->texture) SDL_DestroyTexture(impl_->texture);
    if (impl_->renderer) SDL_DestroyRenderer(impl_->renderer);
    if (impl_->window) SDL_DestroyWindow(impl_->window);
    SDL_Quit();
}

bool SdlBackend::PollEvent(InputEvent& e) {
    SDL_Event ev;
    while (SDL_PollEvent(&ev)) {
        e = InputEvent{};
        switch (ev.type) {
            case SDL_QUIT:
                e.kind = InputEvent::Kind::CloseRequest;
                return true;
            case SDL_WINDOWEVENT:
                if (ev.window.event == SDL_WINDOWEVENT_EXPOSED || ev.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                    impl_->Redraw();
                continue;
            case SDL_MOUSEMOTION: {
                e.kind = InputEvent::Kind::MouseMove;
                const Point at = impl_->ToScreen(ev.motion.x, ev.motion.y);
                e.x = at.x;
                e.y = at.y;
                e.shift = ModState(Uint16(SDL_GetModState()), ev.motion.state);
                return true;
            }
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (ev.button.button != SDL_BUTTON_LEFT && ev.button.button != SDL_BUTTON_RIGHT &&
                    ev.button.button != SDL_BUTTON_MIDDLE)
                    continue;
                e.kind = ev.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Kind::MouseDown : InputEvent::Kind::MouseUp;
                {
                    const Point at = impl_->ToScreen(ev.button.x, ev.button.y);
                    e.x = at.x;
                    e.y = at.y;
                }
                e.button = ev.button.button == SDL_BUTTON_LEFT    ? MouseButton::Left
                           : ev.button.button == SDL_BUTTON_RIGHT ? MouseButton::Right
                                                                  : MouseButton::Middle;
                e.shift = ModState(Uint16(SDL_GetModState()), SDL_GetMouseState(nullptr, nullptr));
                return true;
            case SDL_MOUSEWHEEL: {
                e.kind = InputEvent::Kind::Wheel;
                e.wheel = ev.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -ev.wheel.y : ev.wheel.y;
                if (e.wheel == 0) continue;
                int wx, wy;
                SDL_GetMouseState(&wx, &wy);
                const Point at = impl_->ToScreen(wx, wy);
                e.x = at.x;
                e.y = at.y;
                return true;
            }
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                const bool enter = ev.key.keysym.sym == SDLK_RETURN || ev.key.keysym.sym == SDLK_KP_ENTER;
                // Alt+Enter switches between the whole screen and a window; the game never sees it.
                if (enter && ev.type == SDL_KEYDOWN && (ev.key.keysym.mod & KMOD_ALT)) {
                    if (!ev.key.repeat) impl_->ToggleFullscreen();
                    impl_->enterHeld = true;
                    continue;
                }
                if (enter && ev.type == SDL_KEYUP && impl_->enterHeld) {
                    impl_->enterHeld = false;
                    continue;
                }
                if (ev.type == SDL_KEYDOWN) impl_->typedMod = ev.key.keysym.mod;
                e.key = MapKey(ev.key.keysym.sym, ev.key.keysym.mod);
                if (e.key == KeyNone) continue;
                e.kind = ev.type == SDL_KEYDOWN ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp;
                e.shift = ModState(ev.key.keysym.mod, SDL_GetMouseState(nullptr, nullptr));
                return true;
            }
            case SDL_TEXTINPUT:
                // Alt with a letter is a command, not typing (the right Alt is AltGr on many layouts).
                if ((impl_->typedMod & KMOD_LALT) && !(impl_->typedMod & KMOD_CTRL)) continue;
                e.kind = InputEvent::Kind::Text;
                e.text = Utf8ToCp1252(ev.text.text);
                if (e.text.empty()) continue;
                return true;
            default:
                continue;
        }
    }
    return false;
}

void SdlBackend::Idle(int timeoutMs) {
    // Short waits keep the frames flowing while nothing happens.
    int wait = timeoutMs < 0 ? 50 : std::min(std::max(timeoutMs, 1), 50);
    SDL_WaitEventTimeout(nullptr, wait);
}

void SdlBackend::Present(const std::uint32_t* pixels) {
    // Timers ask for frames that often show nothing new: those cost no scaling.
    const std::size_t n = std::size_t(kScreenWidth) * kScreenHeight;
    if (impl_->shown.size() == n && std::equal(pixels, pixels + n, impl_->shown.begin())) return;
    impl_->shown.assign(pixels, pixels + n);
    SDL_UpdateTexture(impl_->texture, nullptr, pixels, kScreenWidth * 4);
    impl_->Redraw();
}

void SdlBackend::PlayWave(const std::string&, const std::vector<std::int16_t>& samples) {
    if (!impl_->audio) return;
    SDL_ClearQueuedAudio(impl_->audio);
    SDL_QueueAudio(impl_->audio, samples.data(), Uint32(samples.size() * sizeof(std::int16_t)));
}

void SdlBackend::StopWave() {
    if (impl_->audio) SDL_ClearQueuedAudio(impl_->audio);
}

void SdlBackend::SetCursor(int shape) {
    if (shape < 0 || shape >= 7 || shape == impl_->cursor || !impl_->cursors[shape]) return;
    impl_->cursor = shape;
    SDL_SetCursor(impl_->cursors[shape]);
}

}  // namespace platform
