// How long the real main window takes to answer a step: the model's cycle plus showing
// every changed text on the widgets and laying them out, offscreen. Holding a spin button
// repeats this every Delay milliseconds, so it must stay far below that.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

#include "controls/cls_form_manipulation.h"
#include "core/app_state.h"
#include "mainwindow/main_window.h"
#include "mainwindow/main_window_model.h"
#include "support/recording_desktop.h"
#include "support/recording_feedback.h"
#include "support/recording_file_dialogs.h"

namespace {

struct ShownWindow {
    ShownWindow() : model(app), window(model, feedback, forms, dialogs, desktop) {
        model.ApplyStartValues(mainwindow::StartValues{});
        window.Calculate();
        window.show();
        QApplication::processEvents();
    }
    core::AppState app;
    testsupport::RecordingFeedback feedback;
    controls::clsFormManipulation forms;
    testsupport::RecordingFileDialogs dialogs;
    testsupport::RecordingDesktop desktop;
    mainwindow::MainWindowModel model;
    mainwindow::MainWindow window;
};

// "&Calculate" pressed with a speed that changes every time, so every result changes;
// with the layout and repaint that the new texts ask for, or without them. On a desktop
// the paint runs once per screen frame, whatever the number of steps.
enum class Painting { Included, Left };

void CalculateWithNewSpeeds(benchmark::State& state, Painting painting) {
    ShownWindow shown;
    auto* mph = shown.window.findChild<QLineEdit*>("txt_mph");
    auto* calculate = shown.window.findChild<QPushButton*>("cmd_calc");
    int speed = 20;
    for (auto _ : state) {
        mph->setText(QString::number(speed));
        speed = speed == 40 ? 20 : speed + 1;
        calculate->click();
        if (painting == Painting::Included) {
            QApplication::processEvents();
        }
    }
    QApplication::processEvents();
}

void BM_WindowCalculateCycle(benchmark::State& state) {
    CalculateWithNewSpeeds(state, Painting::Included);
}
BENCHMARK(BM_WindowCalculateCycle)->Unit(benchmark::kMicrosecond);

void BM_WindowCycleBeforePainting(benchmark::State& state) {
    CalculateWithNewSpeeds(state, Painting::Left);
}
BENCHMARK(BM_WindowCycleBeforePainting)->Unit(benchmark::kMicrosecond);

// One up or down step of the speed's spin button: step, twin, cycle, show.
void BM_WindowSpinStep(benchmark::State& state) {
    ShownWindow shown;
    bool up = true;
    for (auto _ : state) {
        if (up) {
            shown.model.StepUp(mainwindow::Field::txt_mph);
        } else {
            shown.model.StepDown(mainwindow::Field::txt_mph);
        }
        up = !up;
        shown.window.Refresh();
        shown.model.TakeEvents();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_WindowSpinStep)->Unit(benchmark::kMicrosecond);

}  // namespace
