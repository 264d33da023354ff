// The power graph on the real main window: shown and hidden by its button, drawn from the
// model's series at every cycle while shown, moved between its two places by a left press.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QFile>
#include <QFontMetrics>
#include <QLegend>
#include <QLegendMarker>
#include <QLineEdit>
#include <QLineSeries>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QValueAxis>
#include <functional>

#include "graph/power_chart.h"
#include "mainwindow/main_window.h"
#include "storage/form_placement.h"
#include "support/main_window_parts.h"

namespace mainwindow {
namespace {

// Builds the first-start window and loads its pictures from the source resources, where the hand
// cursor checked below lives. It then calculates once and shows the window, waiting for exposure
// only. Feedback is cleared so that setting up leaves no beeps or messages behind.
class GraphWindow : public ::testing::TestWithParam<char>, protected testsupport::MainWindowParts {
protected:
    GraphWindow() : MainWindowParts(GetParam()) {
        BuildFirstStart();
        window->LoadPictures(QStringLiteral(VANTRIX_SOURCE_RESOURCES));
        window->Calculate();
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        feedback.Clear();
    }

    QPushButton* GraphButton() const { return Named<QPushButton>("cmd_graph"); }
    // The chart as the window placed it, and as the window reaches it.
    QChartView* Graph() const { return window->findChild<QChartView*>("Graph1"); }
    graph::PowerChart* Chart() const { return window->Graph1(); }
    void ShowGraph() {
        QTest::mouseClick(GraphButton(), Qt::LeftButton);
        ASSERT_NE(Graph(), nullptr);
        ASSERT_TRUE(Graph()->isVisible());
    }
    // Sends a press and a release at the same viewport point; the button pressed picks between
    // toggling the place and opening the options.
    void Press(Qt::MouseButton button) {
        QTest::mousePress(Graph()->viewport(), button, {}, QPoint(40, 40));
        QTest::mouseRelease(Graph()->viewport(), button, {}, QPoint(40, 40));
    }
    // Passes the text through N, so 1.2 is typed as 1,2 when the comma is the separator.
    void Type(const char* box, const std::string& text) {
        Named<QLineEdit>(box)->setText(QString::fromStdString(N(text)));
    }
    // The chart's lines, legends and axes against what the model works out.
    void ExpectChartShows(const graph::PowerGraph& expected) const {
        // The view's chart and the PowerChart's own line list must both match the model's series
        // count before titles and points are compared.
        QChartView* view = Graph();
        graph::PowerChart* chart = Chart();
        ASSERT_EQ(view->chart()->series().size(), static_cast<qsizetype>(expected.series.size()));
        ASSERT_EQ(chart->Lines().size(), expected.series.size());
        EXPECT_EQ(view->chart()->title().toStdString(), expected.title);
        EXPECT_EQ(chart->SpeedAxis()->titleText().toStdString(), expected.xTitle);
        EXPECT_EQ(chart->PowerAxis()->titleText().toStdString(), expected.yTitle);

        // Only labelled points become categories. Each one's end value is its speed, and the axis
        // must hold those labels in the same order and no others.
        QStringList labels;
        for (std::size_t point = 0; point < expected.PointCount(); ++point) {
            if (expected.isLabelled(point)) {
                labels << QString::fromStdString(expected.pointLabels[point]);
                EXPECT_EQ(chart->SpeedAxis()->endValue(labels.back()), expected.SpeedAt(point));
            }
        }
        EXPECT_EQ(chart->SpeedAxis()->categoriesLabels(), labels);

        // One legend marker per series, named as the series. Every drawn point's x is its speed
        // and its y the model's value, which must lie inside the power axis range.
        const QList<QLegendMarker*> markers = view->chart()->legend()->markers();
        ASSERT_EQ(markers.size(), static_cast<qsizetype>(expected.series.size()));
        for (std::size_t s = 0; s < expected.series.size(); ++s) {
            const graph::PowerSeries& series = expected.series[s];
            QLineSeries* line = chart->Lines()[s];
            EXPECT_EQ(line->name().toStdString(), series.legend);
            EXPECT_EQ(markers[static_cast<qsizetype>(s)]->label().toStdString(), series.legend);
            ASSERT_EQ(line->count(), static_cast<qsizetype>(series.values.size()));
            for (std::size_t point = 0; point < series.values.size(); ++point) {
                const QPointF drawn = line->at(static_cast<qsizetype>(point));
                EXPECT_EQ(drawn.x(), expected.SpeedAt(point));
                EXPECT_EQ(drawn.y(), series.values[point].value()) << series.legend;
                EXPECT_LE(chart->PowerAxis()->min(), drawn.y());
                EXPECT_GE(chart->PowerAxis()->max(), drawn.y());
            }
        }
    }
};

TEST_P(GraphWindow, TwoClicksOfTheButtonShowThenHideTheGraph) {
    // The spy counts graphCaptionChanged: two clicks emit exactly two captions, Hide then Show,
    // matching the button's text.
    QSignalSpy captions(window.get(), &MainWindow::graphCaptionChanged);
    EXPECT_EQ(GraphButton()->text(), "Show Graph");
    EXPECT_TRUE(Graph() == nullptr || !Graph()->isVisible());

    ShowGraph();
    EXPECT_EQ(GraphButton()->text(), "Hide Graph");
    EXPECT_EQ(window->GraphCaption(), "Hide Graph");

    QTest::mouseClick(GraphButton(), Qt::LeftButton);
    EXPECT_FALSE(Graph()->isVisible());
    EXPECT_EQ(GraphButton()->text(), "Show Graph");

    ASSERT_EQ(captions.size(), 2);
    EXPECT_EQ(captions[0][0].toString(), "Hide Graph");
    EXPECT_EQ(captions[1][0].toString(), "Show Graph");
}

TEST_P(GraphWindow, TheChartShowsTheModelsCurvesAfterEachCycle) {
    ShowGraph();
    // With the first-start settings the chart holds one line and labels 0 to 40 in steps of 5.
    ExpectChartShows(model.PowerGraphNow());
    ASSERT_EQ(Chart()->Lines().size(), 1u);
    EXPECT_EQ(Chart()->SpeedAxis()->categoriesLabels(),
              QStringList({"0", "5", "10", "15", "20", "25", "30", "35", "40"}));

    // Components, a slope, the dynamo and the trainer, in horsepower and km/h.
    app.Graph.plotSeparately = true;
    app.Graph.plotTurbo = true;
    app.Graph.yUnit = graph::PowerUnit::Hp;
    app.Graph.title = "Hill, 2 %";
    Type("txt_gradient", "2");
    Named<QCheckBox>("chk_dynamo")->click();
    window->Calculate();
    const graph::PowerGraph six = model.PowerGraphNow();
    // With these settings the model yields six series, and the chart must show every one of them.
    ASSERT_EQ(six.series.size(), 6u);
    ExpectChartShows(six);

    // Back to one curve over another range: the lines and the labels follow.
    app.Graph = graph::GraphSettings{};
    // From 10 to 60 in steps of 10 gives (60 - 10) / 10 + 1 = 6 labelled speeds.
    app.Graph.xMinimum = 10;
    app.Graph.xMaximum = 60;
    app.Graph.xIncrement = 10;
    app.Graph.xUnit = core::SpeedUnit::Kmh;
    window->Calculate();
    ExpectChartShows(model.PowerGraphNow());
    EXPECT_EQ(Chart()->SpeedAxis()->categoriesLabels(),
              QStringList({"10", "20", "30", "40", "50", "60"}));

    // A first speed above the last leaves the chart empty.
    app.Graph.xMinimum = 61;
    // 61 lies above the maximum of 60, so the model yields no points; the chart is left with no
    // series and no labels.
    window->Calculate();
    EXPECT_TRUE(Graph()->chart()->series().isEmpty());
    EXPECT_TRUE(Chart()->SpeedAxis()->categoriesLabels().isEmpty());
}

// Labels that would overlap stand at every second, third, ... labelled speed instead.
TEST_P(GraphWindow, ALongRangeLabelsAsManySpeedsAsFitSideBySide) {
    // At the default step of 5, a range to 999 would give 200 labels, so fewer than 200 shows they
    // were thinned.
    app.Graph.xMaximum = 999;
    ShowGraph();
    // Small, enlarged, then small again: the labels follow the width each time.
    std::vector<qsizetype> counts;
    // Press 0 reads the small place, press 1 the enlarged one and press 2 the small one again.
    for (int press = 0; press < 3; ++press) {
        if (press > 0) {
            Press(Qt::LeftButton);
        }
        QCategoryAxis* axis = Chart()->SpeedAxis();
        const QStringList labels = axis->categoriesLabels();
        ASSERT_GE(labels.size(), 4);
        ASSERT_LT(labels.size(), 200);
        counts.push_back(labels.size());
        // Labels start at 0, so the second label is the step between them, a multiple of 5.
        const int step = labels[1].toInt();
        EXPECT_EQ(step % 5, 0);
        const QFontMetrics metrics(axis->labelsFont());
        // The axis spans 0 to 999 across the plot width. A step of 50 on a 600-pixel plot is then
        // about 30 pixels, and that must be at least as wide as each label's text.
        const double pxPerSpeed = Graph()->chart()->plotArea().width() / 999.0;
        for (qsizetype i = 0; i < labels.size(); ++i) {
            EXPECT_EQ(labels[i].toInt(), i * step);
            EXPECT_EQ(axis->endValue(labels[i]), i * step);
            EXPECT_GE(step * pxPerSpeed, metrics.horizontalAdvance(labels[i]))
                << labels[i].toStdString();
        }
    }
    // The wider place fits more labels, and going back restores the first count exactly.
    EXPECT_GT(counts[1], counts[0]);
    EXPECT_EQ(counts[2], counts[0]);
    // The power axis writes its numbers out in full.
    EXPECT_EQ(Chart()->PowerAxis()->labelFormat(), "%.0f");
    app.Graph.yUnit = graph::PowerUnit::Hp;
    app.Graph.xMaximum = 40;
    window->Calculate();
    // Horsepower numbers keep one decimal. At a maximum of 40 the step is back to 5, giving the
    // nine labels 0 to 40.
    EXPECT_EQ(Chart()->PowerAxis()->labelFormat(), "%.1f");
    EXPECT_EQ(Chart()->SpeedAxis()->categoriesLabels().size(), 9);
}

TEST_P(GraphWindow, EveryCycleRedrawsTheGraphWhileShownAndNoneWhileHidden) {
    ShowGraph();
    // The spy watches the first line's pointsReplaced, which fires once for each redraw of that
    // line.
    QSignalSpy redrawn(Chart()->Lines().front(), &QXYSeries::pointsReplaced);
    for (const char* mph : {"21", "22", "23"}) {
        Type("txt_mph", mph);
        window->Calculate();
    }
    EXPECT_EQ(redrawn.size(), 3);

    QTest::mouseClick(GraphButton(), Qt::LeftButton);
    redrawn.clear();
    window->Calculate();
    // Hidden, a cycle redraws nothing.
    EXPECT_EQ(redrawn.size(), 0);

    // Shown again, it is drawn afresh for the boxes as they stand.
    Type("txt_CD", "1.2");
    app.Graph.plotSeparately = false;
    QTest::mouseClick(GraphButton(), Qt::LeftButton);
    // Showing the graph again redraws it once, with the coefficient typed while it was hidden, on
    // the same first line the spy watches.
    EXPECT_EQ(redrawn.size(), 1);
    ExpectChartShows(model.PowerGraphNow());
}

TEST_P(GraphWindow, ALeftPressTogglesBetweenTheSmallAndTheEnlargedPlace) {
    ShowGraph();
    QWidget* inner = window->centralWidget();
    // The small place starts at fra_turbo's left edge and fra_1's top.
    const int left = Named("fra_turbo")->mapTo(inner, QPoint(0, 0)).x();
    const int top = Named("fra_1")->mapTo(inner, QPoint(0, 0)).y();
    // 8 twips are half a pixel: the graph stops one pixel short of the right edge.
    const QRect small(left, top, inner->width() - left - 1, 3230 / 15);
    // The enlarged place covers the whole central widget, again one pixel short of the right edge.
    const QRect enlarged(0, 0, inner->width() - 1, inner->height());
    EXPECT_EQ(Graph()->geometry(), small);
    EXPECT_FALSE(window->isGraphEnlarged());

    Press(Qt::LeftButton);
    EXPECT_EQ(Graph()->geometry(), enlarged);
    EXPECT_TRUE(window->isGraphEnlarged());
    // The graph lies over every other control of the window.
    EXPECT_EQ(inner->childAt(inner->width() / 2, inner->height() / 2)->parentWidget(), Graph());

    Press(Qt::LeftButton);
    EXPECT_EQ(Graph()->geometry(), small);

    // A double click is two presses, no third.
    QTest::mouseDClick(Graph()->viewport(), Qt::LeftButton, {}, QPoint(40, 40));
    EXPECT_EQ(Graph()->geometry(), small);

    // Hidden and shown again, it keeps the place it had.
    window->ToggleGraphSize();
    QTest::mouseClick(GraphButton(), Qt::LeftButton);
    QTest::mouseClick(GraphButton(), Qt::LeftButton);
    EXPECT_EQ(Graph()->geometry(), enlarged);
}

// Answers the next modal window once it is open: notes its name and runs the answer.
void WhenModalOpens(QStringList& opened, std::function<void(QWidget&)> answer) {
    // The options window is modal and blocks the call that opens it, so a parentless timer polls
    // every 10 ms from inside that window's event loop. On finding a modal it stops, schedules its
    // own deletion, records the modal's object name and runs the answer. The list of names is
    // captured by reference and must outlive the poll. If no modal ever opens, the timer keeps
    // running.
    auto* poll = new QTimer;
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, [poll, &opened, answer] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            poll->stop();
            poll->deleteLater();
            opened << modal->objectName();
            answer(*modal);
        }
    });
    poll->start();
}

TEST_P(GraphWindow, AnyOtherButtonOpensTheGraphOptions) {
    ShowGraph();
    const QRect place = Graph()->geometry();
    QStringList opened;
    // Right and middle presses each open frm_graph_options once; closing it leaves the graph where
    // it was and still shown.
    for (Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
        WhenModalOpens(opened, [](QWidget& options) { options.close(); });
        Press(button);
    }
    EXPECT_EQ(opened, QStringList({"frm_graph_options", "frm_graph_options"}));
    EXPECT_EQ(Graph()->geometry(), place);
    EXPECT_TRUE(Graph()->isVisible());
}

TEST_P(GraphWindow, TheGraphMenuShowsTheGraphAndItsOptionsApplyAtOnce) {
    auto* entry = window->findChild<QAction*>("mnu_hide_graph");
    ASSERT_NE(entry, nullptr);
    // Before the graph has been shown the entry reads Show; after the first trigger it reads Hide
    // Graph, and after hiding it reads Show Graph.
    EXPECT_EQ(entry->text(), "Show");
    entry->trigger();
    ASSERT_NE(Graph(), nullptr);
    EXPECT_TRUE(Graph()->isVisible());
    EXPECT_EQ(entry->text(), "Hide Graph");
    ASSERT_EQ(Chart()->Lines().size(), 1u);

    // Ticked in the options, the components show at once; Cancel brings the one curve back.
    QStringList opened;
    // Counted inside the answer, while the options are still open, to see the change before
    // Cancel.
    std::size_t linesWhileOpen = 0;
    WhenModalOpens(opened, [&](QWidget& options) {
        options.findChild<QCheckBox*>("chk_plot_separately")->click();
        linesWhileOpen = Chart()->Lines().size();
        // cmd_exit acts as Cancel: the setting goes back to false and the chart back to one line.
        QTest::mouseClick(options.findChild<QPushButton*>("cmd_exit"), Qt::LeftButton);
    });
    window->findChild<QAction*>("mnu_graph_options")->trigger();
    EXPECT_EQ(opened, QStringList{"frm_graph_options"});
    EXPECT_EQ(linesWhileOpen, 3u);
    EXPECT_FALSE(app.Graph.plotSeparately);
    EXPECT_EQ(Chart()->Lines().size(), 1u);

    // OK keeps it.
    WhenModalOpens(opened, [](QWidget& options) {
        options.findChild<QCheckBox*>("chk_plot_separately")->click();
        QTest::mouseClick(options.findChild<QPushButton*>("cmd_ok"), Qt::LeftButton);
    });
    window->findChild<QAction*>("mnu_graph_options")->trigger();
    EXPECT_TRUE(app.Graph.plotSeparately);
    EXPECT_EQ(Chart()->Lines().size(), 3u);

    entry->trigger();
    EXPECT_FALSE(Graph()->isVisible());
    EXPECT_EQ(entry->text(), "Show Graph");
}

TEST_P(GraphWindow, TheGraphShowsTheHandPointer) {
    ShowGraph();
    QPixmap hand(QStringLiteral(VANTRIX_SOURCE_RESOURCES "/HAND.cur"));
    ASSERT_FALSE(hand.isNull());
    // The viewport's cursor image must equal HAND.cur loaded from the same resource folder.
    EXPECT_EQ(Graph()->viewport()->cursor().pixmap().toImage(), hand.toImage());
}

TEST_P(GraphWindow, ACalibrationLoadedFromTheMenuRedrawsTheShownGraph) {
    app.Graph.plotTurbo = true;
    ShowGraph();
    // The turbo curve is last in the line list, named Kingcycle until a calibration is loaded.
    EXPECT_EQ(Chart()->Lines().back()->name(), "Kingcycle");
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("fan.trb"));
    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::WriteOnly));
    written.write("Fan\r\n5\r\n0\r\n10\r\n1\r\n0\r\n40\r\n95\r\n");
    written.close();
    // Makes the recording file dialog hand this path to mnu_load_turbo_Click.
    dialogs.Choose(file.toStdString());
    window->mnu_load_turbo_Click();
    // The shown graph is redrawn at once: its last line is renamed Fan, and the speed axis reads
    // kmh with labels 0, 5 and 10.
    ExpectChartShows(model.PowerGraphNow());
    EXPECT_EQ(Chart()->Lines().back()->name(), "Fan");
    EXPECT_EQ(Chart()->SpeedAxis()->titleText(), "kmh");
    EXPECT_EQ(Chart()->SpeedAxis()->categoriesLabels(), QStringList({"0", "5", "10"}));
}

INSTANTIATE_TEST_SUITE_P(Separators, GraphWindow, ::testing::Values('.', ','));

}  // namespace
}  // namespace mainwindow
