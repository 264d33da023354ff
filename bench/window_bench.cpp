// How long the real main window takes to answer a step: the model's cycle plus showing
// every changed text on the widgets and laying them out, offscreen. Holding a spin button
// repeats this every Delay milliseconds, so it must stay far below that.

#include <benchmark/benchmark.h>

#include <QAbstractScrollArea>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

#include "controls/cls_form_manipulation.h"
#include "core/app_state.h"
#include "graph/power_chart.h"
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
        mph = window.findChild<QLineEdit*>("txt_mph");
        calculate = window.findChild<QPushButton*>("cmd_calc");
    }
    // "&Calculate" pressed with the next speed from 20 to 40 mph, so every result changes.
    void CalculateAtNextSpeed() {
        mph->setText(QString::number(speed));
        speed = speed == 40 ? 20 : speed + 1;
        calculate->click();
    }
    core::AppState app;
    testsupport::RecordingFeedback feedback;
    controls::clsFormManipulation forms;
    testsupport::RecordingFileDialogs dialogs;
    testsupport::RecordingDesktop desktop;
    mainwindow::MainWindowModel model;
    mainwindow::MainWindow window;
    QLineEdit* mph = nullptr;
    QPushButton* calculate = nullptr;
    int speed = 20;
};

// "&Calculate" pressed with a new speed every time, with the layout and repaint that the
// new texts ask for, or without them. On a desktop
// the paint runs once per screen frame, whatever the number of steps.
enum class Painting { Included, Left };

void CalculateWithNewSpeeds(benchmark::State& state, Painting painting) {
    ShownWindow shown;
    for (auto _ : state) {
        shown.CalculateAtNextSpeed();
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

// Counts the paints of a widget.
class PaintCounter : public QObject {
public:
    long count = 0;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++count;
        }
        return QObject::eventFilter(watched, event);
    }
};

// "&Calculate" with the power graph shown, after a new drag coefficient, so that every
// curve and now and then the power axis change: the cycle, the graph's series for every
// speed, the chart's new points, then the layout and the repaint of the window, the chart's
// paint among them (counted, to be sure it happens at every cycle). Arguments: the number of
// speeds (0 up), and the curves: the bike alone (0) or the five resistances of a climb with
// the dynamo (1).
void BM_WindowCycleWithGraph(benchmark::State& state) {
    ShownWindow shown;
    shown.app.Graph.xMaximum = static_cast<int>(state.range(0)) - 1;
    shown.app.Graph.plotSeparately = state.range(1) != 0;
    shown.model.chk_dynamo_Click(true);
    shown.model.TextChanged(mainwindow::Field::txt_gradient, "2");
    shown.window.cmd_graph_click();
    QApplication::processEvents();
    graph::PowerChart* chart = shown.window.Graph1();
    auto* drag = shown.window.findChild<QLineEdit*>("txt_CD");
    int hundredths = 80;
    PaintCounter paints;
    qobject_cast<QAbstractScrollArea*>(chart->Widget())->viewport()->installEventFilter(&paints);
    for (auto _ : state) {
        drag->setText(QString::number(hundredths / 100.0));
        hundredths = hundredths == 120 ? 80 : hundredths + 1;
        shown.calculate->click();
        QApplication::processEvents();
    }
    if (paints.count < static_cast<long>(state.iterations())) {
        state.SkipWithError("the chart was not painted at every cycle");
    }
    state.counters["curves"] = static_cast<double>(chart->Lines().size());
    state.counters["chart paints per cycle"] =
        static_cast<double>(paints.count) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_WindowCycleWithGraph)
    ->Args({41, 0})
    ->Args({41, 1})
    ->Args({1000, 0})
    ->Args({1000, 1})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
