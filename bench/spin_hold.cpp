// What holding a spin button costs: the main window shown offscreen, the left button held
// on the upper half of the speed's spin button for ten seconds (or the seconds given as
// the first argument) at its default repeat, every step calculating and showing the
// window. Prints the CPU time over the wall time of the hold ("cpu_share=0.031" is 3.1 % of
// one core) and the number of steps.

#include <sys/resource.h>

#include <QApplication>
#include <QCursor>
#include <QEventLoop>
#include <QMouseEvent>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "bench/bench_main_window.h"
#include "spincontrol/ctl_tolv_spin.h"

namespace {

double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& time) {
        return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

void SendButton(QWidget& widget, QEvent::Type type, QPoint point, Qt::MouseButtons held) {
    QMouseEvent event(type, QPointF(point), QPointF(widget.mapToGlobal(point)), Qt::LeftButton,
                      held, Qt::NoModifier);
    QApplication::sendEvent(&widget, &event);
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const int holdMs = argc > 1 ? std::atoi(argv[1]) * 1000 : 10000;
    bench::BenchMainWindow shown;
    auto* spin = shown.window.findChild<spincontrol::ctlTolv_spin*>(QStringLiteral("spn_mph"));
    if (spin == nullptr || holdMs <= 0) {
        std::fprintf(stderr, "no speed spin button, or no time to hold it\n");
        return 1;
    }
    long steps = 0;
    QObject::connect(spin, &spincontrol::ctlTolv_spin::SpinUP, [&steps] { ++steps; });
    // The spin button asks where the pointer is at every tick: over its upper half.
    const QPoint upperHalf(spin->width() / 2, spin->height() / 4);
    QCursor::setPos(spin->mapToGlobal(upperHalf));
    QApplication::processEvents();

    const double cpuBefore = CpuSeconds();
    const auto wallBefore = std::chrono::steady_clock::now();
    SendButton(*spin, QEvent::MouseButtonPress, upperHalf, Qt::LeftButton);
    QEventLoop hold;
    QTimer::singleShot(holdMs, &hold, &QEventLoop::quit);
    hold.exec();
    SendButton(*spin, QEvent::MouseButtonRelease, upperHalf, Qt::NoButton);
    const double cpu = CpuSeconds() - cpuBefore;
    const double wall =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - wallBefore).count();
    std::printf("cpu_share=%.4f steps=%ld wall_s=%.2f\n", cpu / wall, steps, wall);
    return steps > 0 ? 0 : 1;
}
