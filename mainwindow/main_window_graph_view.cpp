// The power graph on the main window: shown and hidden by cmd_graph, drawn afresh by every
// calculate cycle while shown, small over the right-hand panels or enlarged over the whole
// window by a left press, and the graph options on a press of any other button. The chart
// is made from the chart module the first time the graph is needed, so a start that never
// shows it never loads one; when the module cannot be loaded, the user is told why once and
// the window goes on without a graph.

#include <QCursor>
#include <QPushButton>

#include "controls/program_module.h"
#include "graph/chart_module.h"
#include "graph/graph_control.h"
#include "graph/graph_options_model.h"
#include "graph/graph_options_window.h"
#include "graph/graph_placement.h"
#include "graph/power_chart.h"
#include "mainwindow/main_window.h"
#include "storage/form_placement.h"
#include "ui_main_window.h"

namespace mainwindow {

namespace {

// The main window's graph as the graph options window reaches it.
class MainWindowGraph : public graph::GraphControl {
public:
    explicit MainWindowGraph(MainWindow& window) : window_(window) {}
    void Refresh() override { window_.refresh_graph(); }
    void ShowOrHide() override { window_.cmd_graph_click(); }
    std::string GraphButtonCaption() const override { return window_.GraphCaption().toStdString(); }
    void ToggleSize() override { window_.ToggleGraphSize(); }

private:
    MainWindow& window_;
};

}  // namespace

graph::PowerChart* MainWindow::Graph1() {
    if (graph_ != nullptr || isGraphUnavailable_) {
        return graph_;
    }
    std::string error;
    const auto newChart = controls::ModuleFunction<graph::NewPowerChartFunction>(
        graph::kChartModuleFile, graph::kNewPowerChartSymbol, error);
    if (newChart == nullptr) {
        isGraphUnavailable_ = true;
        feedback_.Message("The graph cannot be shown: " + error, kProgramTitle,
                          controls::FeedbackIcon::None, controls::FeedbackButtons::Ok);
        return nullptr;
    }
    graph_ = newChart(centralWidget());
    QWidget* chart = graph_->Widget();
    chart->setObjectName(QStringLiteral("Graph1"));
    chart->hide();
    if (!pointers_.Hand().isNull()) {
        chart->setCursor(QCursor(pointers_.Hand()));
    }
    graph_->OnPress([this](Qt::MouseButton button) {
        if (button == Qt::LeftButton) {
            ToggleGraphSize();
        } else {
            OpenGraphOptions();
        }
    });
    centralWidget()->installEventFilter(this);
    return graph_;
}

void MainWindow::cmd_graph_click() {
    Apply([this] { model_.cmd_graph_click(); });
}

void MainWindow::refresh_graph() {
    if (graph::PowerChart* chart = Graph1()) {
        chart->Show(model_.PowerGraphNow());
    }
}

// The graph prints itself whether shown or not, drawn afresh at its place on the window.
QWidget* MainWindow::PrintableGraph() {
    refresh_graph();
    PlaceGraph();
    return graph_ != nullptr ? graph_->Widget() : nullptr;
}

void MainWindow::RefreshGraph() {
    refresh_graph();
}

void MainWindow::RefreshShownGraph() {
    if (model_.graphVisible) {
        refresh_graph();
    }
}

void MainWindow::ToggleGraphSize() {
    graphEnlarged_ = !graphEnlarged_;
    PlaceGraph();
}

// The options window restores its own place, so it is not centred; once it is closed the
// graph is drawn afresh and the window recalculates.
void MainWindow::OpenGraphOptions() {
    const storage::SettingsFiles mainIni = model_.MainIniFiles();
    MainWindowGraph graph(*this);
    graph::GraphOptionsModel options(model_.App(), graph, mainIni);
    graph::GraphOptionsWindow window(options, feedback_, forms_, PointersOf(PointerSource::spn_CD),
                                     this);
    window.Form_Load();
    window.exec();
    refresh_graph();
    Calculate();
}

QString MainWindow::GraphCaption() const {
    return ui->cmd_graph->text();
}

void MainWindow::ShowGraphState() {
    if (const QString caption = GraphCaption(); caption != shownGraphCaption_) {
        shownGraphCaption_ = caption;
        emit graphCaptionChanged(caption);
    }
    if (graph_ == nullptr && !model_.graphVisible) {
        return;
    }
    graph::PowerChart* chart = Graph1();
    if (chart == nullptr) {
        return;
    }
    if (model_.graphVisible && !chart->Widget()->isVisible()) {
        PlaceGraph();
        chart->Widget()->raise();
    }
    chart->Widget()->setVisible(model_.graphVisible);
}

void MainWindow::PlaceGraph() {
    if (graph_ == nullptr) {
        return;
    }
    QWidget* inner = centralWidget();
    const graph::GraphAnchors anchors{
        storage::TwipsFromPixels(ui->fra_turbo->mapTo(inner, QPoint(0, 0)).x()),
        storage::TwipsFromPixels(ui->fra_1->mapTo(inner, QPoint(0, 0)).y()),
        storage::TwipsFromPixels(inner->width()),
        storage::TwipsFromPixels(inner->height()),
    };
    const graph::TwipsRect place = graph::GraphPlacement(
        graphEnlarged_ ? graph::GraphSize::Enlarged : graph::GraphSize::Small, anchors);
    graph_->Widget()->setGeometry(
        storage::PixelsFromTwips(place.left), storage::PixelsFromTwips(place.top),
        storage::PixelsFromTwips(place.width), storage::PixelsFromTwips(place.height));
}

}  // namespace mainwindow
