#include <benchmark/benchmark.h>

#include <QApplication>

#include "spincontrol/ctl_tolv_spin.h"

// A full redraw (through a redrawing setter) and one flashing step, at the program's usual
// size and at a large size, where the polygon fill dominates.

namespace {

void FullRedraw(benchmark::State& state) {
    spincontrol::ctlTolv_spin spin;
    spin.resize(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    spin.setTDThickness(2);
    std::uint32_t colour = 0;
    for (auto _ : state) {
        spin.setBackColor(colour++ & 0xFFFFFFu);
    }
}
BENCHMARK(FullRedraw)->Args({15, 19})->Args({400, 600});

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
