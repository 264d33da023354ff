// How long one calculate cycle of the main window's logic takes, and the text-number
// conversions it leans on. Holding a spin button repeats the cycle every 200 ms at the
// fastest, so a cycle must stay far below that.

#include <benchmark/benchmark.h>

#include "core/app_state.h"
#include "core/number_text.h"
#include "mainwindow/main_window_model.h"

namespace {

// The first cycle runs untimed before the loop, so every timed cycle starts from a model that has
// already calculated once with the start values.
void BM_CalculateCycle(benchmark::State& state) {
    core::AppState app;
    mainwindow::MainWindowModel model(app);
    model.ApplyStartValues(mainwindow::StartValues{});
    model.cmd_calc_Click();
    for (auto _ : state) {
        model.cmd_calc_Click();
        // Using the watts caption keeps each cycle's result alive so the optimizer cannot drop the
        // work.
        benchmark::DoNotOptimize(model.lbl_pedals_watts.caption.data());
    }
    // The events gathered over all the cycles are taken only once, after the timing.
    benchmark::DoNotOptimize(model.TakeEvents());
}
BENCHMARK(BM_CalculateCycle);

void BM_SpinStepWithCycle(benchmark::State& state) {
    core::AppState app;
    mainwindow::MainWindowModel model(app);
    model.ApplyStartValues(mainwindow::StartValues{});
    // Stepping up and then down keeps the speed swinging between two values however many
    // iterations run.
    bool up = true;
    for (auto _ : state) {
        if (up) {
            model.StepUp(mainwindow::Field::txt_mph);
        } else {
            model.StepDown(mainwindow::Field::txt_mph);
        }
        up = !up;
        // The step's events are taken each time, but with the timer paused, so only the step and
        // its cycle are measured.
        state.PauseTiming();
        model.TakeEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SpinStepWithCycle);

void BM_CleanDecimalString(benchmark::State& state) {
    // The texts cover a whole number, a comma decimal, a small value, a negative, digits mixed
    // with letters and a plain decimal, which is why six items are counted each iteration.
    const char* texts[] = {"35", "12,5", "0.004", "-3.2", "1x2y3", "98.5"};
    for (auto _ : state) {
        for (const char* text : texts) {
            benchmark::DoNotOptimize(core::nfnCleanDecimalString(text));
        }
    }
    state.SetItemsProcessed(state.iterations() * 6);
}
BENCHMARK(BM_CleanDecimalString);

void BM_FormatPattern(benchmark::State& state) {
    // Each value is formatted with the pattern at the same index, including patterns that carry a
    // unit and one with no leading digit.
    const double values[] = {1173.0934, 0.0618, -4.44, 12.5, 3.21868, 0.5};
    const char* patterns[] = {"#0.0 watts", "0.0000 hp", "#0.0", "0", "0.00", ".0"};
    for (auto _ : state) {
        for (int i = 0; i < 6; ++i) {
            benchmark::DoNotOptimize(core::FormatPattern(values[i], patterns[i], '.'));
        }
    }
    state.SetItemsProcessed(state.iterations() * 6);
}
BENCHMARK(BM_FormatPattern);

void BM_CleanThenFormat(benchmark::State& state) {
    for (auto _ : state) {
        const double value = core::nfnCleanDecimalString("56,33");
        // The cleaned value is divided by 1.609344 to turn km into miles.
        benchmark::DoNotOptimize(core::FormatPattern(value / 1.609344, "0.00", '.'));
    }
}
BENCHMARK(BM_CleanThenFormat);

}  // namespace
