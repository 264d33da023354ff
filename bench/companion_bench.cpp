// What opening and closing each window of the main window's menus costs: the menu entry
// chosen, the window built, loaded, shown and painted, then closed. A modal window is
// closed from its own event loop once painted; a modeless one once its paint has been seen.
// One benchmark per entry of the Tools menu that opens a window (new entries are measured
// as soon as they are in the menu table), and the options, graph options, help and about
// windows. The first opening of each, which also loads what the window needs at first
// use, is told apart as the counter "first_ms".

#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <string>
#include <string_view>

#include "bench/bench_main_window.h"
#include "mainwindow/main_menu_items.h"

namespace {

// Sees the first paint of any window but the main one, and closes a modal one then.
class OtherWindowPaint : public QObject {
public:
    explicit OtherWindowPaint(QWidget& mainWindow) : mainWindow_(mainWindow) {
        qApp->installEventFilter(this);
    }
    ~OtherWindowPaint() override { qApp->removeEventFilter(this); }

    void Reset() {
        painted_ = nullptr;
        seen_ = false;
    }
    bool Seen() const { return seen_; }
    QWidget* Painted() const { return painted_; }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!seen_ && event->type() == QEvent::Paint && watched->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(watched);
            if (widget->isWindow() && widget != &mainWindow_) {
                seen_ = true;
                painted_ = widget;
                if (QApplication::activeModalWidget() == widget) {
                    QTimer::singleShot(0, widget, [widget] { widget->close(); });
                }
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget& mainWindow_;
    QPointer<QWidget> painted_;
    bool seen_ = false;
};

// Opens the window of the entry and closes it; false when no window was painted.
bool OpenAndClose(QAction& entry, OtherWindowPaint& paint) {
    paint.Reset();
    entry.trigger();
    // A modeless window has only been shown: its paint is still to come.
    QElapsedTimer waited;
    waited.start();
    while (!paint.Seen() && waited.elapsed() < 5000) {
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
    if (QWidget* modeless = paint.Painted(); modeless != nullptr && modeless->isVisible()) {
        modeless->close();
    }
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
    return paint.Seen();
}

void BM_OpenAndClose(benchmark::State& state, const std::string& entryName) {
    bench::BenchMainWindow shown;
    auto* entry = shown.window.findChild<QAction*>(QString::fromStdString(entryName));
    if (entry == nullptr) {
        state.SkipWithError("no such menu entry");
        return;
    }
    OtherWindowPaint paint(shown.window);
    QElapsedTimer first;
    first.start();
    if (!OpenAndClose(*entry, paint)) {
        state.SkipWithError("the entry painted no window");
        return;
    }
    state.counters["first_ms"] = static_cast<double>(first.nsecsElapsed()) / 1e6;
    for (auto _ : state) {
        if (!OpenAndClose(*entry, paint)) {
            state.SkipWithError("the entry painted no window");
            return;
        }
    }
}

// The Tools menu's entries that open a window, and the other windows' entries.
bool IsMeasured(const mainwindow::MenuItem& item, std::string_view menu) {
    if (item.kind != mainwindow::MenuItemKind::Entry) {
        return false;
    }
    // These two read a file or ask the gear calculator; they open no window of their own.
    if (item.name == "mnu_load_turbo" || item.name == "mnu_load_cogwise") {
        return false;
    }
    return menu == "mnu_turbo" || item.name == "mnu_options" || item.name == "mnu_graph_options" ||
           item.name == "mnu_index" || item.name == "mnu_about";
}

const bool kRegistered = [] {
    std::string_view menu;
    for (const mainwindow::MenuItem& item : mainwindow::kMainMenuItems) {
        if (item.depth == 0) {
            menu = item.name;
        }
        if (IsMeasured(item, menu)) {
            const std::string name(item.name);
            benchmark::RegisterBenchmark(("BM_OpenAndClose/" + name).c_str(), BM_OpenAndClose, name)
                ->Unit(benchmark::kMillisecond)
                ->MinTime(0.2);
        }
    }
    return true;
}();

}  // namespace
