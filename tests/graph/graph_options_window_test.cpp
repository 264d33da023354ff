// The graph options window on real widgets, offscreen: its captions, typing and stepping
// that redraw the graph at once, the turbo calibration hiding the range controls, OK,
// Cancel and Escape, the window's place kept in the settings file, dragging by its
// surface, the program's pointers and F1.

#include "graph/graph_options_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <memory>
#include <string>
#include <vector>

#include "spincontrol/ctl_tolv_spin.h"
#include "storage/ini_file.h"
#include "support/recording_feedback.h"
#include "support/recording_forms.h"
#include "support/recording_window_help.h"
#include "tests/graph/recording_graph.h"
#include "tests/storage/temp_folder.h"

namespace graph {
namespace {

using graph_test::RecordingGraph;

// The widgets the turbo calibration hides.
constexpr const char* kRangeControls[] = {"lblArray_0",    "txt_x_axis_min", "spn_x_axis_min",
                                          "lblArray_1",    "txt_x_axis_max", "spn_x_axis_max",
                                          "opt_x_units_0", "opt_x_units_1"};

// Each test gets a fresh model and window on a temporary ini file. feedback counts beeps, forms
// records window moves and the graph records redraws.
class GraphOptionsView : public ::testing::Test {
protected:
    GraphOptionsView() : ini(folder / "vantrx.ini"), graph(app) {}

    // Builds the window as the program does each time it opens it, and runs its load.
    GraphOptionsWindow& Open(controls::CustomPointers pointers = {}) {
        // The old window is destroyed before the model is replaced, so no window outlives the
        // model it was built on.
        window.reset();
        model = std::make_unique<GraphOptionsModel>(app, graph, storage::SettingsFiles{ini, ini});
        window = std::make_unique<GraphOptionsWindow>(*model, feedback, forms, std::move(pointers));
        window->Form_Load();
        window->show();
        return *window;
    }

    template <class Widget = QWidget>
    Widget* Find(const char* name) const {
        // A missing child fails the test with its name.
        auto* widget = window->findChild<Widget*>(name);
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    QLineEdit* Box(const char* name) const { return Find<QLineEdit>(name); }
    void Click(const char* name) {
        QTest::mouseClick(Find(name), Qt::LeftButton, {}, QPoint(4, 4));
    }
    void TypeOver(const char* box, const char* text) {
        // Focus and select all first, so the typed keys replace the box's text one key at a time,
        // as a user's would.
        Box(box)->setFocus();
        Box(box)->selectAll();
        QTest::keyClicks(Box(box), text);
    }

    storage_test::TempFolder folder;
    std::filesystem::path ini;
    core::AppState app;
    RecordingGraph graph;
    testsupport::RecordingFeedback feedback;
    testsupport::RecordingForms forms;
    // The window the graph options may be opened from; it outlives them.
    testsupport::RecordingWindowHelp opener;
    std::unique_ptr<GraphOptionsModel> model;
    std::unique_ptr<GraphOptionsWindow> window;
};

TEST_F(GraphOptionsView, ShowsItsControlsWithTheirCaptions) {
    Open();
    EXPECT_EQ(window->objectName(), "frm_graph_options");
    EXPECT_EQ(window->windowTitle(), "Graph Options");
    // Equal minimum and maximum sizes mean the window cannot be resized.
    EXPECT_EQ(window->minimumSize(), window->maximumSize());
    EXPECT_EQ(Find<QGroupBox>("Frame1")->title(), "X Axis");
    EXPECT_EQ(Find<QGroupBox>("Frame2")->title(), "Y Axis");
    const std::pair<const char*, const char*> labels[] = {{"lblArray_0", "min"},
                                                          {"lblArray_1", "max"},
                                                          {"lblArray_2", "Increment"},
                                                          {"lblArray_3", "Title"}};
    for (const auto& [name, caption] : labels) {
        EXPECT_EQ(Find<QLabel>(name)->text(), caption) << name;
    }
    const std::pair<const char*, const char*> buttons[] = {
        {"opt_x_units_0", "mph"},
        {"opt_x_units_1", "kmh"},
        {"opt_y_units_0", "Watts"},
        {"opt_y_units_1", "horsepower"},
        {"chk_plot_separately", "Plot resistance components separately"},
        {"chk_turbo_calibration", "Plot turbo trainer calibration"},
        {"cmd_ok", "&OK"},
        {"cmd_exit", "&Cancel"},
        {"cmdToggleGraphSize", "&Size"},
        {"cmdShowOrHideGraph", "Show"}};
    for (const auto& [name, caption] : buttons) {
        EXPECT_EQ(Find<QAbstractButton>(name)->text(), caption) << name;
    }
    EXPECT_TRUE(Find<QPushButton>("cmd_ok")->isDefault());
    for (const char* spin : {"spn_x_axis_min", "spn_x_axis_max", "spn_x_axis_increment"}) {
        EXPECT_TRUE(Find<spincontrol::ctlTolv_spin>(spin)->isVisible()) << spin;
    }
    // The lengths 3, 6 and 3 match the cuts in the model's EnterText cases.
    EXPECT_EQ(Box("txt_x_axis_min")->maxLength(), 3);
    EXPECT_EQ(Box("txt_x_axis_max")->maxLength(), 6);
    EXPECT_EQ(Box("txt_x_axis_increment")->maxLength(), 3);
}

TEST_F(GraphOptionsView, OpensWithTheSettingsAndTheGraphButtonsState) {
    app.Graph.xMinimum = 5;
    app.Graph.xMaximum = 60;
    app.Graph.xIncrement = 10;
    app.Graph.xUnit = core::SpeedUnit::Kmh;
    app.Graph.yUnit = PowerUnit::Hp;
    app.Graph.plotSeparately = true;
    app.Graph.title = "Hill climb";
    graph.isShown = true;
    Open();
    EXPECT_EQ(Box("txt_x_axis_min")->text(), "5");
    EXPECT_EQ(Box("txt_x_axis_max")->text(), "60");
    EXPECT_EQ(Box("txt_x_axis_increment")->text(), "10");
    EXPECT_EQ(Box("txt_title")->text(), "Hill climb");
    EXPECT_TRUE(Find<QRadioButton>("opt_x_units_1")->isChecked());
    EXPECT_TRUE(Find<QRadioButton>("opt_y_units_1")->isChecked());
    EXPECT_TRUE(Find<QCheckBox>("chk_plot_separately")->isChecked());
    EXPECT_FALSE(Find<QCheckBox>("chk_turbo_calibration")->isChecked());
    EXPECT_EQ(Find<QPushButton>("cmdShowOrHideGraph")->text(), "Hide");
    // Loading fills the widgets without redrawing the graph.
    EXPECT_TRUE(graph.redrawnWith.empty());
}

TEST_F(GraphOptionsView, TypingAndSteppingRedrawTheGraphAtOnce) {
    Open();
    TypeOver("txt_x_axis_max", "55");
    ASSERT_FALSE(graph.redrawnWith.empty());
    EXPECT_EQ(graph.redrawnWith.back().xMaximum, 55);

    const std::size_t redraws = graph.redrawnWith.size();
    // A refused key beeps and still takes the selection away; an empty increment is not
    // taken.
    TypeOver("txt_x_axis_increment", "x");
    // The "x" replaces the selection, so the box ends empty. The empty increment is redrawn once
    // but not taken, and the setting stays 5.
    EXPECT_EQ(feedback.beeps, 1);
    EXPECT_EQ(Box("txt_x_axis_increment")->text(), "");
    EXPECT_EQ(graph.redrawnWith.size(), redraws + 1);
    EXPECT_EQ(app.Graph.xIncrement, 5);

    Box("txt_x_axis_min")->setFocus();
    // The Up arrow steps the minimum box from its default to 1.
    QTest::keyClick(Box("txt_x_axis_min"), Qt::Key_Up);
    EXPECT_EQ(Box("txt_x_axis_min")->text(), "1");
    EXPECT_EQ(graph.redrawnWith.back().xMinimum, 1);

    auto* spin = Find<spincontrol::ctlTolv_spin>("spn_x_axis_max");
    // A click in the upper quarter of the spin control steps the maximum up from 55 to 56.
    const QPoint upperHalf(spin->width() / 2, spin->height() / 4);
    QCursor::setPos(spin->mapToGlobal(upperHalf));  // the control checks where the pointer is
    QTest::mouseClick(spin, Qt::LeftButton, {}, upperHalf);
    EXPECT_EQ(Box("txt_x_axis_max")->text(), "56");
    EXPECT_EQ(graph.redrawnWith.back().xMaximum, 56);

    TypeOver("txt_title", "Evening ride");
    EXPECT_EQ(graph.redrawnWith.back().title, "Evening ride");
    Click("opt_y_units_1");
    EXPECT_EQ(graph.redrawnWith.back().yUnit, PowerUnit::Hp);
    Click("chk_plot_separately");
    EXPECT_TRUE(graph.redrawnWith.back().plotSeparately);
}

TEST_F(GraphOptionsView, TickingPlotTurboHidesTheRangeControlsInPlace) {
    app.TurboCalibration.speedUnit = 1;
    Open();
    // Recorded before ticking: hiding the range controls must neither resize the window nor shift
    // the increment box.
    const QSize size = window->size();
    const QPoint incrementAt = Box("txt_x_axis_increment")->mapTo(window.get(), QPoint());

    Click("chk_turbo_calibration");
    for (const char* name : kRangeControls) {
        EXPECT_FALSE(Find(name)->isVisible()) << name;
    }
    EXPECT_TRUE(Box("txt_x_axis_increment")->isVisible());
    // Calibration unit 1 forces Kmh, and unticking gives back the Mph of the x-unit option.
    EXPECT_EQ(app.Graph.xUnit, core::SpeedUnit::Kmh);
    EXPECT_TRUE(graph.redrawnWith.back().plotTurbo);
    // Lets pending layout work run before the size and place are compared.
    QApplication::processEvents();
    EXPECT_EQ(window->size(), size);
    EXPECT_EQ(Box("txt_x_axis_increment")->mapTo(window.get(), QPoint()), incrementAt);

    Click("chk_turbo_calibration");
    for (const char* name : kRangeControls) {
        EXPECT_TRUE(Find(name)->isVisible()) << name;
    }
    EXPECT_EQ(app.Graph.xUnit, core::SpeedUnit::Mph);
}

TEST_F(GraphOptionsView, CancelAndEscapeUndoTheGraphShownHereAndEverySetting) {
    for (const bool byEscape : {false, true}) {
        app.Graph = GraphSettings{};
        graph.isShown = false;
        graph.showOrHideCalls = 0;
        Open();
        Click("cmdShowOrHideGraph");
        EXPECT_TRUE(graph.isShown);
        EXPECT_EQ(Find<QPushButton>("cmdShowOrHideGraph")->text(), "Hide");
        TypeOver("txt_x_axis_max", "70");
        Click("opt_x_units_1");
        Click("chk_turbo_calibration");
        ASSERT_NE(app.Graph, GraphSettings{});

        if (byEscape) {
            // Escape pressed inside a box cancels like the Cancel button.
            QTest::keyClick(Box("txt_x_axis_increment"), Qt::Key_Escape);
        } else {
            Click("cmd_exit");
        }
        EXPECT_FALSE(window->isVisible()) << byEscape;
        // Both ways close the dialog as rejected. The settings go back to defaults and the graph
        // is hidden again by a second show or hide call.
        EXPECT_EQ(window->result(), QDialog::Rejected);
        EXPECT_EQ(app.Graph, GraphSettings{}) << byEscape;
        EXPECT_FALSE(graph.isShown) << byEscape;
        EXPECT_EQ(graph.showOrHideCalls, 2) << byEscape;
        EXPECT_EQ(graph.redrawnWith.back(), GraphSettings{});
    }
}

TEST_F(GraphOptionsView, OkAndEnterKeepTheChanges) {
    for (const bool byEnter : {false, true}) {
        app.Graph = GraphSettings{};
        Open();
        TypeOver("txt_title", "Kept");
        if (byEnter) {
            // Return in the title box presses the default OK button.
            QTest::keyClick(Box("txt_title"), Qt::Key_Return);
        } else {
            Click("cmd_ok");
        }
        EXPECT_FALSE(window->isVisible()) << byEnter;
        EXPECT_EQ(window->result(), QDialog::Accepted);
        EXPECT_EQ(app.Graph.title, "Kept");
        EXPECT_EQ(graph.redrawnWith.back().title, "Kept");
    }
}

TEST_F(GraphOptionsView, SizeButtonTogglesTheGraphsSize) {
    Open();
    Click("cmdToggleGraphSize");
    EXPECT_EQ(graph.sizeToggles, 1);
}

TEST_F(GraphOptionsView, ReopensWhereItWasLastClosed) {
    Open();
    // Places convert at 15 twips per pixel: left 1620 and top 360 give (108, 24), and the move to
    // (200, 150) is saved as 3000 and 2250.
    EXPECT_EQ(window->pos(), QPoint(1620 / 15, 360 / 15));
    window->move(200, 150);
    // Cancel still saves the window's place, and OK saves it as well.
    Click("cmd_exit");
    EXPECT_EQ(storage::ReadIniString("Graph", "left", "", ini), "3000");
    EXPECT_EQ(storage::ReadIniString("Graph", "top", "", ini), "2250");
    Open();
    EXPECT_EQ(window->pos(), QPoint(200, 150));
    window->move(40, 30);
    Click("cmd_ok");
    Open();
    EXPECT_EQ(window->pos(), QPoint(40, 30));
}

TEST_F(GraphOptionsView, ShownModallyItRunsUntilClosed) {
    model = std::make_unique<GraphOptionsModel>(app, graph, storage::SettingsFiles{ini, ini});
    window =
        std::make_unique<GraphOptionsWindow>(*model, feedback, forms, controls::CustomPointers{});
    window->Form_Load();
    QString shownWhileOpen;
    // The zero-delay timer fires inside exec's modal loop. It reads the maximum box (40 from
    // default settings) and clicks OK, which ends exec as Accepted.
    QTimer::singleShot(0, [&] {
        shownWhileOpen = Box("txt_x_axis_max")->text();
        Click("cmd_ok");
    });
    EXPECT_EQ(window->exec(), QDialog::Accepted);
    EXPECT_EQ(shownWhileOpen, "40");
}

TEST_F(GraphOptionsView, F1AsksTheHelpOfTheWindowItWasOpenedFromForItsPage) {
    model = std::make_unique<GraphOptionsModel>(app, graph, storage::SettingsFiles{ini, ini});
    window = std::make_unique<GraphOptionsWindow>(*model, feedback, forms,
                                                  controls::CustomPointers{}, &opener);
    window->Form_Load();
    window->show();
    // F1 asks the opener's help for this window's object name, while the window stays open and
    // does not beep.
    QTest::keyClick(Box("txt_title"), Qt::Key_F1);
    EXPECT_EQ(opener.asked, std::vector<std::string>{"frm_graph_options"});
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(feedback.beeps, 0);
}

TEST_F(GraphOptionsView, TheLeftButtonAloneDragsTheWindowByItsSurface) {
    Open();
    std::vector<QWidget*> surfaces = {window.get()};
    for (const char* name :
         {"Frame1", "Frame2", "lblArray_0", "lblArray_1", "lblArray_2", "lblArray_3"}) {
        surfaces.push_back(Find(name));
    }
    // The window, both frames and all four labels act as surface. Only the left button held alone
    // moves the window; right, or left with right, does not.
    for (QWidget* over : surfaces) {
        for (const Qt::MouseButtons held :
             {Qt::MouseButtons(Qt::LeftButton), Qt::MouseButtons(Qt::RightButton),
              Qt::MouseButtons(Qt::LeftButton | Qt::RightButton)}) {
            forms.moved.clear();
            const QPointF at(2, 2);
            // A move event with no button changing and the held buttons as state, as during a
            // drag.
            QMouseEvent move(QEvent::MouseMove, at, over->mapToGlobal(at), Qt::NoButton, held,
                             Qt::NoModifier);
            QApplication::sendEvent(over, &move);
            const bool moves = held == Qt::LeftButton;
            EXPECT_EQ(forms.moved,
                      moves ? std::vector<QWidget*>{window.get()} : std::vector<QWidget*>{})
                << over->objectName().toStdString() << " " << held.toInt();
        }
    }
}

TEST_F(GraphOptionsView, ClickableControlsTakeTheProgramsPointers) {
    // The three pixmaps get distinct colours so each image comparison shows which pointer was
    // applied.
    QPixmap hand(16, 16), up(16, 16), down(16, 16);
    hand.fill(Qt::red);
    up.fill(Qt::green);
    down.fill(Qt::blue);
    Open({hand, up, down});
    for (const char* name :
         {"cmd_ok", "cmd_exit", "cmdToggleGraphSize", "cmdShowOrHideGraph", "opt_x_units_0",
          "opt_y_units_1", "chk_plot_separately", "chk_turbo_calibration"}) {
        EXPECT_EQ(Find(name)->cursor().shape(), Qt::BitmapCursor) << name;
        EXPECT_EQ(Find(name)->cursor().pixmap().toImage(), hand.toImage()) << name;
    }
    auto* spin = Find<spincontrol::ctlTolv_spin>("spn_x_axis_increment");
    EXPECT_EQ(spin->MouseIconUP().toImage(), up.toImage());
    EXPECT_EQ(spin->MouseIconDOWN().toImage(), down.toImage());
    // The buttons and check boxes take the hand bitmap, and the spin control takes the up and down
    // images. The title box keeps its I-beam.
    EXPECT_EQ(Box("txt_title")->cursor().shape(), Qt::IBeamCursor);
}

}  // namespace
}  // namespace graph
