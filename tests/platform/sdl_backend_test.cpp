// The playing backend on SDL's dummy drivers: it opens, presents, plays and closes.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <SDL.h>
#include <signal.h>
#include <unistd.h>

#include "platform/screen_fit.h"
#include "platform/file_error.h"
#include "platform/sdl_backend.h"
#include "platform/sound.h"

namespace platform {
namespace {

// Writes a small but complete wave file: 2205 samples of 8-bit mono at 22050 per second, a tenth
// of a second. Unsigned 8-bit samples rest at 128, so the sound is silence.
void WriteWave(const std::filesystem::path& p) {
    std::vector<unsigned char> pcm(2205, 128);
    // Wave headers are little-endian. Writing byte by byte gives that order on any host: 2205,
    // which is 0x089D, goes out as 9D 08 00 00.
    auto le32 = [](std::ofstream& o, unsigned v) { o.put(char(v)).put(char(v >> 8)).put(char(v >> 16)).put(char(v >> 24)); };
    auto le16 = [](std::ofstream& o, unsigned v) { o.put(char(v)).put(char(v >> 8)); };
    std::ofstream o(p, std::ios::binary);
    o << "RIFF";
    // The size counts what follows this field: 4 bytes for WAVE, 24 for the format chunk with its
    // header, 8 for the data header and then the samples, 36 + 2205 = 2241.
    le32(o, 36 + unsigned(pcm.size()));
    o << "WAVEfmt ";
    le32(o, 16);
    // Format 1 is plain PCM, and the 1 after it is the number of channels.
    le16(o, 1);
    le16(o, 1);
    le32(o, 22050);
    // Bytes per second equal the sample rate here, because one sample of one channel takes one
    // byte. The block size that follows is 1 for the same reason.
    le32(o, 22050);
    le16(o, 1);
    le16(o, 8);
    o << "data";
    le32(o, unsigned(pcm.size()));
    o.write(reinterpret_cast<const char*>(pcm.data()), std::streamsize(pcm.size()));
}

TEST(SdlBackend, OpensPresentsPlaysAndClosesOnTheDummyDrivers) {
    // SDL reads the driver names when it starts up, so both variables must be set before a backend
    // is constructed.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // The process id in the name keeps test runs going on at the same time from sharing the file.
    auto wav = std::filesystem::temp_directory_path() / ("broadside_beep_" + std::to_string(getpid()) + ".wav");
    WriteWave(wav);
    {
        SdlBackend sdl(false);
        // Constructing the backend also makes it the current one, with no separate call to install
        // it.
        EXPECT_EQ(&GetBackend(), &sdl);
        std::vector<std::uint32_t> frame(std::size_t(kScreenWidth) * kScreenHeight, 0x000080);
        sdl.Present(frame.data());
        InputEvent e;
        while (sdl.PollEvent(e)) {
        }
        sdl.PlayWave(wav.string(), DecodeWave(ReadWholeFile(wav)));
        sdl.PlayWave(wav.string() + ".missing", {});  // silent
        sdl.StopWave();
        sdl.SetCursor(1);
        sdl.Idle(1);
    }
    EXPECT_NE(&GetBackend(), nullptr);
    std::filesystem::remove(wav);
}

TEST(SdlBackend, LeavesCtrlCKillAndTheScreenSaverAsTheDesktopHasThem) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // Holds the default action to put in place, the actions found before the test and those seen
    // while the backend lives.
    struct sigaction plain {}, before[2], during[2];
    plain.sa_handler = SIG_DFL;
    const int signals[2] = {SIGINT, SIGTERM};
    // Sets the default action first, so the check does not depend on what the test process had
    // installed, and keeps the old action to put back.
    for (int i = 0; i < 2; ++i) sigaction(signals[i], &plain, &before[i]);
    {
        SdlBackend sdl(false);
        // With no new action given, sigaction only reports the current one. SDL by default
        // installs handlers of its own for these two signals, which would show up here.
        for (int i = 0; i < 2; ++i) sigaction(signals[i], nullptr, &during[i]);
        // SDL turns the screen saver off by default when video starts, so the backend has to ask
        // for it to stay on.
        EXPECT_TRUE(SDL_IsScreenSaverEnabled());
    }
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(during[i].sa_handler, SIG_DFL) << "signal " << signals[i];
        sigaction(signals[i], &before[i], nullptr);
    }
}

// A backend on the dummy drivers with nothing pending.
class SdlBackendInput : public ::testing::Test {
protected:
    SdlBackendInput() {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        sdl_ = std::make_unique<SdlBackend>(false);
        // Drops the events that opening the window may have queued, so each test sees just what it
        // pushes.
        Take();
    }
    // Pushes a key press and the text it types (if any); returns what the backend makes of them.
    std::vector<InputEvent> Press(SDL_Keycode sym, Uint16 mod, const char* text = nullptr) {
        SDL_Event key{};
        key.type = SDL_KEYDOWN;
        key.key.keysym.sym = sym;
        key.key.keysym.mod = mod;
        // The key press goes in before its text, the order in which a typed character arrives from
        // SDL.
        SDL_PushEvent(&key);
        if (text) {
            SDL_Event typed{};
            typed.type = SDL_TEXTINPUT;
            std::snprintf(typed.text.text, sizeof typed.text.text, "%s", text);
            SDL_PushEvent(&typed);
        }
        return Take();
    }
    std::vector<InputEvent> Take() {
        std::vector<InputEvent> events;
        InputEvent e;
        while (sdl_->PollEvent(e)) events.push_back(e);
        return events;
    }
    std::unique_ptr<SdlBackend> sdl_;
};

TEST_F(SdlBackendInput, KeypadWithoutNumLockMovesAndWithNumLockLeavesDigitsToTheText) {
    struct Case {
        SDL_Keycode sym;
        Uint16 mod;
        std::vector<int> keys;
    };
    // An empty list means that no key-down may come out: with Num Lock on, keypad 4 is a digit and
    // arrives as text. Keypad Enter, letters and the real arrow keys stay keys whatever Num Lock
    // says.
    const Case cases[] = {
        {SDLK_KP_8, KMOD_NONE, {KeyArrowUp}},     {SDLK_KP_2, KMOD_NONE, {KeyArrowDown}},
        {SDLK_KP_4, KMOD_NONE, {KeyArrowLeft}},   {SDLK_KP_6, KMOD_SHIFT, {KeyArrowRight}},
        {SDLK_KP_7, KMOD_NONE, {KeyHome}},        {SDLK_KP_1, KMOD_NONE, {KeyEnd}},
        {SDLK_KP_9, KMOD_NONE, {KeyPageUp}},      {SDLK_KP_3, KMOD_NONE, {KeyPageDown}},
        {SDLK_KP_0, KMOD_NONE, {KeyInsert}},      {SDLK_KP_PERIOD, KMOD_NONE, {KeyDelete}},
        {SDLK_KP_ENTER, KMOD_NUM, {KeyEnter}},    {SDLK_KP_4, KMOD_NUM, {}},
        {SDLK_a, KMOD_NUM, {KeyA}},               {SDLK_LEFT, KMOD_NUM, {KeyArrowLeft}},
    };
    for (const Case& c : cases) {
        std::vector<int> keys;
        for (const InputEvent& e : Press(c.sym, c.mod))
            if (e.kind == InputEvent::Kind::KeyDown) keys.push_back(e.key);
        EXPECT_EQ(keys, c.keys) << SDL_GetKeyName(c.sym) << " mod " << c.mod;
    }
}

TEST_F(SdlBackendInput, TextTypedWithTheLeftAltAloneIsDropped) {
    struct Case {
        Uint16 mod;
        std::string text;
    };
    // Only the left Alt on its own suppresses text. The right Alt, and Ctrl with Alt, are how many
    // keyboard layouts type extra characters, so their text must come through.
    const Case cases[] = {{KMOD_NONE, "x"}, {KMOD_LSHIFT, "x"}, {KMOD_LALT, ""},
                          {KMOD_RALT, "x"}, {KMOD_LALT | KMOD_LCTRL, "x"}};
    for (const Case& c : cases) {
        std::string typed;
        for (const InputEvent& e : Press(SDLK_x, c.mod, "x"))
            if (e.kind == InputEvent::Kind::Text) typed += e.text;
        EXPECT_EQ(typed, c.text) << "mod " << c.mod;
    }
}

}  // namespace
}  // namespace platform

namespace platform {
namespace {

TEST(ScreenFit, WholeFactorsStaySharpAndTheRestIsSmoothedWithBars) {
    struct Case {
        int w, h;
        Rect place;
        int factor;
        bool exact;
    };
    // The smaller of the two ratios decides. For 1920 by 1080 they are 2.4 and 1.8, so the picture
    // is 1440 by 1080 with (1920 - 1440) / 2 = 240 pixels of bar on each side; the whole factor is
    // 1 and the fit is not exact. At 640 by 480 the ratio is 0.8, yet the factor stays 1.
    const Case cases[] = {
        {800, 600, Rect::FromSize(0, 0, 800, 600), 1, true},
        {1600, 1200, Rect::FromSize(0, 0, 1600, 1200), 2, true},
        {1601, 1203, Rect::FromSize(0, 1, 1600, 1200), 2, true},      // a pixel over: still sharp
        {1920, 1080, Rect::FromSize(240, 0, 1440, 1080), 1, false},   // bars left and right
        {2560, 1440, Rect::FromSize(320, 0, 1920, 1440), 2, false},
        {1024, 1024, Rect::FromSize(0, 128, 1024, 768), 1, false},    // bars above and below
        {640, 480, Rect::FromSize(0, 0, 640, 480), 1, false},         // smaller than the screen
    };
    for (const Case& c : cases) {
        const ScreenFit fit = FitScreen(c.w, c.h);
        EXPECT_EQ(fit.place, c.place) << c.w << " x " << c.h;
        EXPECT_EQ(fit.factor, c.factor) << c.w << " x " << c.h;
        EXPECT_EQ(fit.Exact(), c.exact) << c.w << " x " << c.h;
    }
}

TEST(ScreenFit, EveryScreenPixelOwnsAnEqualRunOfWindowPixels) {
    // At a whole factor each screen pixel is a square of that many window pixels.
    const ScreenFit two = FitScreen(1600, 1200);
    for (int x = 0; x < 1600; ++x) ASSERT_EQ(two.ToScreen(x, 0).x, x / 2);
    EXPECT_EQ(two.ToScreen(1599, 1199), (Point{799, 599}));
    // With bars, the bars map to the nearest edge and the screen's corners to its corners.
    const ScreenFit wide = FitScreen(1920, 1080);
    EXPECT_EQ(wide.ToScreen(0, 0), (Point{0, 0}));
    EXPECT_EQ(wide.ToScreen(240, 0), (Point{0, 0}));
    // The scale is 1.8 here: one pixel into the picture is 1 / 1.8 = 0.55, which rounds down to
    // screen pixel 0.
    EXPECT_EQ(wide.ToScreen(241, 1), (Point{0, 0}));
    EXPECT_EQ(wide.ToScreen(1679, 1079), (Point{799, 599}));
    // The column lies in the right bar and is held at 799, while the row still maps normally: 540
    // / 1.8 = 300.
    EXPECT_EQ(wide.ToScreen(1919, 540), (Point{799, 300}));
    // Across the whole width every screen column is reached, in order, none skipped.
    int last = -1;
    // Starting from -1 forces the first column to be 0. The 1440 window columns share 800 screen
    // columns, so each step either stays or moves on by one.
    for (int x = 240; x < 1680; ++x) {
        const int sx = wide.ToScreen(x, 0).x;
        ASSERT_TRUE(sx == last || sx == last + 1) << x;
        last = sx;
    }
    EXPECT_EQ(last, 799);
}

TEST_F(SdlBackendInput, AltEnterSwitchesTheWindowAndIsNotPassedOn) {
    SDL_Window* window = nullptr;
    // The fixture has no handle to the window, so it is looked up by id. SDL numbers windows from
    // 1, and 0 is not a valid id.
    for (Uint32 id = 1; id < 100 && !window; ++id) window = SDL_GetWindowFromID(id);
    ASSERT_NE(window, nullptr);
    // The desktop fullscreen flag is made of more than one bit, so the masked value is compared
    // with the whole flag rather than with zero.
    const bool before = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
    std::vector<InputEvent> events = Press(SDLK_RETURN, KMOD_LALT);
    SDL_Event up{};
    up.type = SDL_KEYUP;
    up.key.keysym.sym = SDLK_RETURN;
    up.key.keysym.mod = KMOD_LALT;
    SDL_PushEvent(&up);
    // Gathers what the release yields as well: an Enter release without its press must not get
    // through either.
    for (const InputEvent& e : Take()) events.push_back(e);
    for (const InputEvent& e : events) EXPECT_NE(e.key, KeyEnter) << "the game never sees Alt+Enter";
    const bool after = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
    EXPECT_NE(before, after);
    // Enter alone still reaches the game.
    bool enter = false;
    for (const InputEvent& e : Press(SDLK_RETURN, KMOD_NONE)) enter = enter || e.key == KeyEnter;
    EXPECT_TRUE(enter);
}

TEST_F(SdlBackendInput, TheMouseIsMappedFromTheWindowToTheScreenPixelUnderIt) {
    SDL_Window* window = nullptr;
    for (Uint32 id = 1; id < 100 && !window; ++id) window = SDL_GetWindowFromID(id);
    ASSERT_NE(window, nullptr);
    // Twice 800 by 600 in each direction, so the window maps to the screen at a whole factor of 2
    // with no bars.
    SDL_SetWindowSize(window, 1600, 1200);
    std::vector<std::uint32_t> frame(std::size_t(kScreenWidth) * kScreenHeight, 0x000080);
    sdl_->Present(frame.data());
    // Resizing may queue events of its own. They are dropped here so that the count of one event
    // below is down to the click.
    Take();
    int w = 0, h = 0;
    SDL_GetWindowSize(window, &w, &h);
    // The expected coordinates rest on this size, so the test stops here if the driver did not
    // grant it.
    ASSERT_EQ(w, 1600);
    SDL_Event down{};
    down.type = SDL_MOUSEBUTTONDOWN;
    down.button.button = SDL_BUTTON_LEFT;
    down.button.x = 1599;
    down.button.y = 301;
    SDL_PushEvent(&down);
    const std::vector<InputEvent> events = Take();
    ASSERT_EQ(events.size(), 1u);
    // Halving rounds down: 1599 / 2 = 799 and 301 / 2 = 150.
    EXPECT_EQ(events[0].x, 799);
    EXPECT_EQ(events[0].y, 150);
}

}  // namespace
}  // namespace platform
