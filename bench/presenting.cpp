// Presenting one changed frame in SDL's software renderer, as the game does on a display of each
// size: the whole-factor step and the smoothed rest included.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <cstdlib>
#include <vector>

#include "platform/sdl_backend.h"

namespace {

void BM_PresentAFrame(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    platform::SdlBackend sdl(false);
    SDL_Window* window = nullptr;
    for (Uint32 id = 1; id < 100 && !window; ++id) window = SDL_GetWindowFromID(id);
    if (!window) {
        state.SkipWithError("no window");
        return;
    }
    SDL_SetWindowSize(window, int(state.range(0)), int(state.range(1)));
    std::vector<std::uint32_t> frame(std::size_t(platform::kScreenWidth) * platform::kScreenHeight, 0x204080);
    std::uint32_t n = 0;
    for (auto _ : state) {
        frame[n++ % frame.size()] ^= 0xFFFFFF;  // a changed frame each time
        sdl.Present(frame.data());
    }
}
BENCHMARK(BM_PresentAFrame)
    ->Args({800, 600})
    ->Args({1600, 1200})
    ->Args({1024, 768})
    ->Args({1920, 1080})
    ->Args({2560, 1440})
    ->Unit(benchmark::kMillisecond);

}  // namespace
