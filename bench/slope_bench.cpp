// What the pictures of the main window cost: building one whole set of slope frames (each
// calculation after a change of gradient does this), one cadence tick with the repaint of
// the slope picture (up to every few tens of milliseconds at a high cadence), and the wind
// diagram (every calculation).

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLabel>

#include "controls/cls_form_manipulation.h"
#include "core/app_state.h"
#include "core/power_model.h"
#include "core/units.h"
#include "mainwindow/main_window.h"
#include "mainwindow/main_window_model.h"
#include "mainwindow/slope_animation.h"
#include "mainwindow/wind_diagram.h"
#include "support/recording_desktop.h"
#include "support/recording_feedback.h"
#include "support/recording_file_dialogs.h"

namespace {

// The frames copied beside the program at build time.
QString ResourcesFolder() {
    return QCoreApplication::applicationDirPath() + QStringLiteral("/../resources");
}

void BM_ShowSlopeBuildsAWholeSet(benchmark::State& state) {
    mainwindow::SlopeAnimation animation(QSize(95, 63));
    if (!animation.LoadFrames(ResourcesFolder()).isEmpty()) {
        state.SkipWithError("the animation frames are not beside the program");
        return;
    }
    double gradient = 10.0;
    for (auto _ : state) {
        animation.MarkForRedraw();
        animation.ShowSlope(gradient, mainwindow::DynamoState::Off, mainwindow::RidingMode::Road,
                            [](const QString&) {});
        gradient = gradient == 10.0 ? 12.5 : 10.0;
        benchmark::DoNotOptimize(animation.Buffer(0).constBits());
    }
}
BENCHMARK(BM_ShowSlopeBuildsAWholeSet)->Unit(benchmark::kMicrosecond);

void BM_CadenceTickWithItsRepaint(benchmark::State& state) {
    core::AppState app;
    testsupport::RecordingFeedback feedback;
    controls::clsFormManipulation forms;
    testsupport::RecordingFileDialogs dialogs;
    testsupport::RecordingDesktop desktop;
    mainwindow::MainWindowModel model(app);
    model.ApplyStartValues(mainwindow::StartValues{});
    mainwindow::MainWindow window(model, feedback, forms, dialogs, desktop);
    window.LoadAnimationFrames(ResourcesFolder());
    window.Calculate();
    window.show();
    QApplication::processEvents();
    auto* picture = window.findChild<QLabel*>(QStringLiteral("pic_slope"));
    for (auto _ : state) {
        window.TimerCadence_Timer();
        picture->repaint();
    }
}
BENCHMARK(BM_CadenceTickWithItsRepaint)->Unit(benchmark::kMicrosecond);

void BM_DrawWindVectorDiagram(benchmark::State& state) {
    QImage picture(57, 53, QImage::Format_RGB32);
    const core::ApparentWind wind =
        core::ComputeApparentWind(core::KmhToMetresPerSecond(20.0), 20.0, 90.0);
    for (auto _ : state) {
        benchmark::DoNotOptimize(mainwindow::DrawWindVectorDiagram(picture, wind));
    }
}
BENCHMARK(BM_DrawWindVectorDiagram)->Unit(benchmark::kMicrosecond);

}  // namespace
