// The window layer's frame costs: a full paint of a busy screen and composing the screen.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "platform/app.h"
#include "platform/draw_grid.h"
#include "platform/headless.h"
#include "platform/widgets.h"

namespace {

using namespace platform;

// A maximised screen with a panel, buttons, labels, a list and a grid, like the purchase screen.
struct BusyScreen {
    HeadlessBackend backend;
    Form form;
    Panel panel{&form};
    ListBox list{&panel};
    DrawGrid grid{&form};
    std::vector<std::unique_ptr<Control>> controls;

    BusyScreen() {
        App().Reset();
        form.SetMaximised(true);
        panel.SetBounds(590, 466, 207, 131);
        list.SetBounds(1, 23, 200, 74);
        for (int i = 0; i < 20; ++i) list.Add("report line " + std::to_string(i));
        grid.SetBounds(4, 42, 794, 335);
        grid.SetColCount(28);
        grid.SetRowCount(42);
        grid.SetDefaultRowHeight(42);
        grid.SetRowSelect(true);
        grid.OnDrawCell = [](Control& g, int c, int r, const Rect& rect, GridCellState) {
            g.Canvas().TextOut(rect.left + 1, rect.top + 3, std::to_string(c * r));
        };
        for (int i = 0; i < 12; ++i) {
            auto b = std::make_unique<SpeedButton>(&form);
            b->SetFlat(true);
            b->SetBounds(2 + (i % 4) * 180, 390 + (i / 4) * 40, 170, 33);
            b->SetCaption("BUTTON " + std::to_string(i));
            controls.push_back(std::move(b));
            auto l = std::make_unique<Label>(&form);
            l->SetBounds(10 + i * 60, 10, 0, 0);
            l->SetCaption("Label" + std::to_string(i));
            controls.push_back(std::move(l));
        }
        form.Show();
        App().ProcessMessages();
    }
    ~BusyScreen() { App().Reset(); }
};

void BM_FullRepaintOfABusyScreen(benchmark::State& state) {
    BusyScreen s;
    for (auto _ : state) {
        s.form.Invalidate();
        s.form.PaintPending();
    }
}
BENCHMARK(BM_FullRepaintOfABusyScreen)->Unit(benchmark::kMillisecond);

void BM_ComposeTheScreen(benchmark::State& state) {
    BusyScreen s;
    Form box;
    box.SetCentred(346, 240);
    box.Show();
    App().ProcessMessages();
    for (auto _ : state) benchmark::DoNotOptimize(App().ComposeScreen().Pixel(400, 300));
}
BENCHMARK(BM_ComposeTheScreen)->Unit(benchmark::kMillisecond);

// The same over the main menu, which stays shown under the play window: a window that a
// maximised one covers costs nothing.
void BM_ComposeTheScreenOverTheMenu(benchmark::State& state) {
    BusyScreen s;
    Form menu;
    menu.SetMaximised(true);
    s.form.Hide();
    menu.Show();
    s.form.Show();
    Form box;
    box.SetCentred(346, 240);
    box.Show();
    App().ProcessMessages();
    for (auto _ : state) benchmark::DoNotOptimize(App().ComposeScreen().Pixel(400, 300));
}
BENCHMARK(BM_ComposeTheScreenOverTheMenu)->Unit(benchmark::kMillisecond);

}  // namespace
