// Drawing costs of a map repaint and of a text-heavy screen.
#include <benchmark/benchmark.h>

#include "platform/canvas.h"
#include "platform/image_list.h"

namespace {

using namespace platform;

ImageList MakeTiles(bool masked) {
    ImageList list(42, 42, masked);
    for (int i = 0; i < 20; ++i) {
        Bitmap cell(42, 42, Rgb(0, 0, std::uint8_t(100 + i)));
        cell.GetCanvas().SetBrush({colors::kWhite, BrushStyle::kSolid});
        cell.GetCanvas().Ellipse(5, 5, 37, 37);
        list.Add(cell);
    }
    return list;
}

// A tactical repaint: 196 cells, each a sea tile and a masked unit composed in a cell
// bitmap and copied to the view.
void BM_TacticalRepaint(benchmark::State& state) {
    const ImageList sea = MakeTiles(false), units = MakeTiles(true);
    Bitmap cell(42, 42), view(588, 588);
    for (auto _ : state) {
        for (int i = 0; i < 14; ++i)
            for (int j = 0; j < 14; ++j) {
                sea.Draw(cell.GetCanvas(), 0, 0, (i + j) % 20);
                units.Draw(cell.GetCanvas(), 0, 0, (i * j) % 20);
                view.GetCanvas().Draw(i * 42, j * 42, cell);
            }
        benchmark::DoNotOptimize(view.Pixels().data());
    }
}
BENCHMARK(BM_TacticalRepaint);

// A strategic repaint: 784 cells stretched from 42 to 21 pixels.
void BM_StrategicRepaint(benchmark::State& state) {
    const ImageList sea = MakeTiles(false);
    Bitmap cell(42, 42), view(588, 588);
    for (auto _ : state) {
        for (int i = 0; i < 28; ++i)
            for (int j = 0; j < 28; ++j) {
                sea.Draw(cell.GetCanvas(), 0, 0, (i + j) % 20);
                view.GetCanvas().StretchDraw({21 * i, 21 * j, 21 * i + 21, 21 * j + 21}, cell);
            }
        benchmark::DoNotOptimize(view.Pixels().data());
    }
}
BENCHMARK(BM_StrategicRepaint);

// Forty shadowed lines of text, as a list screen draws them.
void BM_TextScreen(benchmark::State& state) {
    Bitmap screen(800, 600, colors::kGray);
    Canvas& c = screen.GetCanvas();
    c.GetBrush().style = BrushStyle::kClear;
    c.GetFont().name = "ARIAL";
    c.GetFont().bold = true;
    c.GetFont().SetSize(9);
    for (auto _ : state) {
        for (int line = 0; line < 40; ++line) {
            c.GetFont().color = colors::kYellow;
            c.TextOut(3, 2 + 14 * line, "DD  Destroyer Fletcher class    FIRE 4  Armor 3");
            c.GetFont().color = colors::kNavy;
            c.TextOut(2, 1 + 14 * line, "DD  Destroyer Fletcher class    FIRE 4  Armor 3");
        }
        benchmark::DoNotOptimize(screen.Pixels().data());
    }
}
BENCHMARK(BM_TextScreen);

// The range circle drawn and removed in not-xor mode.
void BM_RangeCircle(benchmark::State& state) {
    Bitmap view(588, 588, colors::kBlue);
    Canvas& c = view.GetCanvas();
    c.SetPen({colors::kBlack, 1, PenMode::kNotXor});
    c.GetBrush().style = BrushStyle::kClear;
    for (auto _ : state) {
        c.Ellipse(42 * 7 - 210, 42 * 7 - 210, 42 * 8 + 210, 42 * 8 + 210);
        benchmark::DoNotOptimize(view.Pixels().data());
    }
}
BENCHMARK(BM_RangeCircle);

}  // namespace
