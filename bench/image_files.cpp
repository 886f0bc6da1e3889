// Reading the screen pictures that screens load at every paint.
#include <benchmark/benchmark.h>

#include "platform/canvas.h"
#include "platform/image_files.h"

namespace {

using namespace platform;

Bitmap Screen() {
    Bitmap b(800, 600, colors::kNavy);
    Canvas& c = b.GetCanvas();
    for (int i = 0; i < 40; ++i) {
        // With i up to 39, red runs from 0 to 234 and green from 255 down to 21, so neither cast
        // to a byte wraps.
        c.SetBrush({Rgb(std::uint8_t(i * 6), std::uint8_t(255 - i * 6), 90), BrushStyle::kSolid});
        c.Ellipse(i * 17, i * 11, i * 17 + 200, i * 11 + 150);
    }
    return b;
}

void BM_DecodeJpeg800x600(benchmark::State& state) {
    // Encoded once before the loop, so the timing covers the decoder and the release of its
    // bitmap, not the drawing or the encoding.
    const std::vector<std::uint8_t> data = EncodeJpeg(Screen(), 90);
    for (auto _ : state) benchmark::DoNotOptimize(DecodeJpeg(data).Pixels().data());
}
BENCHMARK(BM_DecodeJpeg800x600);

void BM_DecodeBmp800x600(benchmark::State& state) {
    const std::vector<std::uint8_t> data = EncodeBmp(Screen());
    for (auto _ : state) benchmark::DoNotOptimize(DecodeBmp(data).Pixels().data());
}
BENCHMARK(BM_DecodeBmp800x600);

}  // namespace
