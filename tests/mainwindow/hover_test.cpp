// The main window's mouse moves: hover highlighting, window dragging and the tooltips that
// follow the window's state. The pointer is placed with QCursor::setPos and the hover
// tick is run by hand, so no test waits for the 90 ms timer.

#include <gtest/gtest.h>

#include <QCursor>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <algorithm>
#include <memory>
#include <string>

#include "controls/ctl_frame_wrap.h"
#include "core/app_state.h"
#include "core/decimal_separator.h"
#include "mainwindow/hover_highlighter.h"
#include "mainwindow/main_window.h"
#include "mainwindow/main_window_model.h"
#include "support/main_window_parts.h"
#include "support/recording_feedback.h"
#include "support/recording_file_dialogs.h"
#include "support/recording_forms.h"

namespace mainwindow {
namespace {

// Colours as ForeColor returns them, with red in the lowest byte and blue in the third, so yellow
// is red plus green.
constexpr std::uint32_t kRed = 0x000000FF;
constexpr std::uint32_t kBlue = 0x00FF0000;
constexpr std::uint32_t kYellow = 0x0000FFFF;

using testsupport::RecordingForms;

// The window after a first start, shown and active, with the pointer placed by hand.
class WindowUnderPointer : public testsupport::MainWindowParts {
public:
    // Waits for the window to be active, so the pointer moves and ticks see it in front.
    explicit WindowUnderPointer(char separator) : MainWindowParts(separator) {
        BuildFirstStart();
        window->Calculate();
        window->show();
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    controls::ctlFrameWrap* Panel(const char* name) const {
        return Named<controls::ctlFrameWrap>(name);
    }
    QColor TextColour(const char* name) const {
        return Named(name)->palette().color(QPalette::WindowText);
    }

    // Puts the pointer over a point of a control (its centre by default) and runs a tick.
    void TickOver(QWidget* control, QPoint at = QPoint(-1, -1)) {
        // flashTextTimer_Timer is the tick the 90 ms timer would run; calling it directly makes
        // each check happen right after the pointer moves.
        PointAt(control, at);
        window->Hover().flashTextTimer_Timer();
    }
    void PointAt(QWidget* control, QPoint at = QPoint(-1, -1)) {
        // A negative x picks the control's centre, so (-1, -1) works as "no point given".
        if (at.x() < 0) {
            at = control->rect().center();
        }
        QCursor::setPos(control->mapToGlobal(at));
    }
    // A move of the pointer that the window delivers to what lies under it.
    void MoveOver(QWidget* control, QPoint at, Qt::MouseButtons buttons = Qt::NoButton) {
        PointAt(control, at);
        // setPos runs first, so code that reads QCursor::pos sees the same place the event
        // carries; buttons are the ones held during the move.
        QMouseEvent move(QEvent::MouseMove, QPointF(at), QPointF(control->mapToGlobal(at)),
                         Qt::NoButton, buttons, Qt::NoModifier);
        // Each event gets a later timestamp than the last, starting at 1001.
        move.setTimestamp(++timestamp_);
        QApplication::sendEvent(control, &move);
    }

private:
    quint64 timestamp_ = 1000;
};

class Hover : public ::testing::Test {
protected:
    // One window per test, with a point as the separator.
    WindowUnderPointer w{'.'};
};

TEST_F(Hover, ThePointerPositionFollowsSetPos) {
    const QPoint at = w.window->mapToGlobal(QPoint(40, 30));
    QCursor::setPos(at);
    EXPECT_EQ(QCursor::pos(), at);
    // Window point (40, 30) maps back to itself through GetCursorInForm.
    EXPECT_EQ(w.window->Hover().GetCursorInForm(), QPoint(40, 30));
    // The first argument bounds y and the second bounds x: 30 lies strictly between 29 and 31, and
    // 40 between 39 and 41. Below, (30, 39) puts y on the top edge, (29, 40) puts x on the left
    // edge, and (28, 38) puts y on the bottom edge.
    EXPECT_TRUE(w.window->Hover().IsCursorOverRect(29, 39, 2, 2));
    // Strictly inside: the edges do not count.
    EXPECT_FALSE(w.window->Hover().IsCursorOverRect(30, 39, 2, 2));
    EXPECT_FALSE(w.window->Hover().IsCursorOverRect(29, 40, 2, 2));
    EXPECT_FALSE(w.window->Hover().IsCursorOverRect(28, 38, 2, 2));
}

TEST_F(Hover, TheSpeedPanelTurnsRedOverItsEmptyAreaButNotOverItsBoxes) {
    controls::ctlFrameWrap* speed = w.Panel("fra_speed");
    // Over a box the speed panel stays blue, and the tick leaves the timer stopped.
    w.TickOver(w.Named("txt_mph"));
    EXPECT_EQ(speed->ForeColor(), kBlue);
    EXPECT_FALSE(w.window->Hover().flashTextTimer().isActive());

    // The timer is started by hand, so the tick can show whether it keeps running.
    w.window->Hover().StartHoverTimer();
    w.TickOver(speed, w.EmptyPointOf(speed));
    EXPECT_EQ(speed->ForeColor(), kRed);
    EXPECT_TRUE(w.window->Hover().flashTextTimer().isActive());

    // The spin control beside the box counts as the box.
    w.TickOver(w.Named("spn_kph"));
    EXPECT_EQ(speed->ForeColor(), kBlue);
}

TEST_F(Hover, TheComputedPanelTurnsNothingRed) {
    controls::ctlFrameWrap* distance = w.Panel("fra_distance");
    // fra_distance holds computed values and is disabled; hovering its empty area neither colours
    // it nor keeps the timer running.
    ASSERT_FALSE(distance->isEnabled());
    w.window->Hover().StartHoverTimer();
    w.TickOver(distance, w.EmptyPointOf(distance));
    EXPECT_EQ(distance->ForeColor(), kBlue);
    EXPECT_FALSE(w.window->Hover().flashTextTimer().isActive());
}

TEST_F(Hover, AnOptionTurnsRedAndTheNextTickElsewhereTurnsItBack) {
    const QColor normal = w.TextColour("opt_method_1");
    // Options start black. A tick over one turns only that one red, and the next tick over a
    // control that does not highlight restores it and stops the timer.
    EXPECT_EQ(normal, QColor(Qt::black));
    w.TickOver(w.Named("opt_method_1"));
    EXPECT_EQ(w.TextColour("opt_method_1"), QColor(Qt::red));
    EXPECT_EQ(w.TextColour("opt_method_0"), normal);

    w.TickOver(w.Named("cmd_calc"));
    EXPECT_EQ(w.TextColour("opt_method_1"), normal);
    EXPECT_FALSE(w.window->Hover().flashTextTimer().isActive());
}

TEST_F(Hover, SwappingPanelsAreMarkedOverTheirPlace) {
    // lbl_gravity_hp lies in the losses panel, which is in front after a first start, so the
    // losses panel turns red.
    w.TickOver(w.Named("lbl_gravity_hp"));
    EXPECT_EQ(w.Panel("fra_losses")->ForeColor(), kRed);

    // The thrust panel: its title strip, its inputs, and the rest of it.
    QTest::mouseClick(w.Named("lbl_gravity_hp"), Qt::LeftButton, {}, QPoint(2, 2));
    ASSERT_TRUE(w.Named("fra_thrust")->isVisible());
    w.TickOver(w.Named("lblRPMPedals"));
    EXPECT_EQ(w.Panel("fra_losses")->ForeColor(), kBlue);
    EXPECT_EQ(w.TextColour("lblPedalSpeedTitle"), QColor(Qt::red));
    EXPECT_EQ(w.TextColour("lblRPMPedals"), QColor(Qt::red));
    // Over an input of the thrust panel its labels go back to blue and the timer stops.
    w.TickOver(w.Named("txt_chainring"));
    EXPECT_EQ(w.TextColour("lblPedalSpeedTitle"), QColor(Qt::blue));
    EXPECT_EQ(w.TextColour("lblFraThrustLabelArray_4"), QColor(Qt::blue));
    EXPECT_FALSE(w.window->Hover().flashTextTimer().isActive());
    w.TickOver(w.Named("lbl_thrust_kg"));
    EXPECT_EQ(w.TextColour("lblFraThrustLabelArray_4"), QColor(Qt::red));

    w.TickOver(w.Named("lbl_humid"));
    EXPECT_EQ(w.Panel("fra_atmospherics")->ForeColor(), kRed);
    w.TickOver(w.Named("txt_temp"));
    EXPECT_EQ(w.Panel("fra_atmospherics")->ForeColor(), kBlue);
}

TEST_F(Hover, TheDynamoCheckBoxAndPanelAreMarkedWhileTheDynamoPanelShows) {
    // A click near lbl_humid's corner brings the dynamo panel to the front.
    QTest::mouseClick(w.Named("lbl_humid"), Qt::LeftButton, {}, QPoint(2, 2));
    ASSERT_TRUE(w.Panel("fra_dynamo")->isVisible());
    w.window->Hover().StartHoverTimer();
    w.TickOver(w.Named("chk_dynamo"));
    EXPECT_EQ(w.TextColour("chk_dynamo"), QColor(Qt::red));
    EXPECT_TRUE(w.window->Hover().flashTextTimer().isActive());
    // Moving from the check box to the panel's empty area resets the box to black and colours the
    // panel instead.
    w.TickOver(w.Panel("fra_dynamo"), w.EmptyPointOf(w.Panel("fra_dynamo")));
    EXPECT_EQ(w.TextColour("chk_dynamo"), QColor(Qt::black));
    EXPECT_EQ(w.Panel("fra_dynamo")->ForeColor(), kRed);
    w.TickOver(w.Named("txt_dynamo"));
    EXPECT_EQ(w.Panel("fra_dynamo")->ForeColor(), kBlue);
}

TEST_F(Hover, InTurboModeTheResetColourIsYellowAndAgreesWithTheWindow) {
    // cmd_calorie_source switches to turbo mode, shown by the button reading Turbo.
    QTest::mouseClick(w.Named("cmd_calorie_source"), Qt::LeftButton);
    ASSERT_EQ(w.Named<QPushButton>("cmd_calorie_source")->text(), QStringLiteral("Turbo"));
    for (const char* panel : {"fra_speed", "fra_time"}) {
        w.TickOver(w.Panel(panel), w.EmptyPointOf(w.Panel(panel)));
        EXPECT_EQ(w.Panel(panel)->ForeColor(), kRed) << panel;
    }
    // The tick over cmd_calc resets the speed, distance and time panels and the thrust title to
    // yellow, matching the window's turbo colouring, while the losses panel stays blue.
    w.TickOver(w.Named("cmd_calc"));
    for (const char* panel : {"fra_speed", "fra_distance", "fra_time"}) {
        EXPECT_EQ(w.Panel(panel)->ForeColor(), kYellow) << panel;
    }
    EXPECT_EQ(w.TextColour("lblPedalSpeedTitle"), QColor(Qt::yellow));
    EXPECT_EQ(w.Panel("fra_losses")->ForeColor(), kBlue);

    // Back on the road, the window and the tick both show blue.
    QTest::mouseClick(w.Named("cmd_calorie_source"), Qt::LeftButton);
    w.TickOver(w.Named("cmd_calc"));
    EXPECT_EQ(w.Panel("fra_time")->ForeColor(), kBlue);
    EXPECT_EQ(w.TextColour("lblFraThrustLabelArray_4"), QColor(Qt::blue));
}

TEST_F(Hover, LeavingTheWindowResetsTheColoursAndStopsTheTimer) {
    controls::ctlFrameWrap* time = w.Panel("fra_time");
    // A real move over the empty part of the time panel starts the 90 ms timer; the manual tick
    // then colours the panel.
    w.MoveOver(time, w.EmptyPointOf(time));
    EXPECT_TRUE(w.window->Hover().flashTextTimer().isActive());
    EXPECT_EQ(w.window->Hover().flashTextTimer().interval(), 90);
    w.window->Hover().flashTextTimer_Timer();
    EXPECT_EQ(time->ForeColor(), kRed);

    // Fifty pixels beyond the frame's bottom-right corner the pointer is outside the window, so
    // the tick resets the colour and stops the timer.
    QCursor::setPos(w.window->frameGeometry().bottomRight() + QPoint(50, 50));
    w.window->Hover().flashTextTimer_Timer();
    EXPECT_EQ(time->ForeColor(), kBlue);
    EXPECT_FALSE(w.window->Hover().flashTextTimer().isActive());
}

TEST_F(Hover, MovesStartTheTimerOnlyOverTheControlsThatHighlight) {
    struct Case {
        const char* control;
        bool starts;
    };
    for (const Case& c : {Case{"lbl_kcal", true}, Case{"lblFraRoadSpeedAndTimeLabelArray_3", true},
                          Case{"opt_calorie_1", true}, Case{"lbl_pedals_watts", false},
                          Case{"lblFrameMiscLabelArray_2", false}, Case{"txt_mph", false}}) {
        // Each case starts with the pointer off-screen and a tick, so the timer is stopped and the
        // single move alone decides whether it runs.
        QCursor::setPos(QPoint(-100, -100));
        w.window->Hover().flashTextTimer_Timer();  // over nothing: stops
        w.MoveOver(w.Named(c.control), QPoint(2, 2));
        EXPECT_EQ(w.window->Hover().flashTextTimer().isActive(), c.starts) << c.control;
    }
    // A panel's caption is part of the panel.
    w.window->Hover().flashTextTimer_Timer();
    w.MoveOver(w.Panel("fra_time")->Label1(), QPoint(2, 2));
    EXPECT_TRUE(w.window->Hover().flashTextTimer().isActive());
}

TEST_F(Hover, ALeftButtonMoveOverALabelPanelOrTheBackgroundDragsTheWindow) {
    QWidget* central = w.window->centralWidget();
    struct Case {
        QWidget* control;
        QPoint at;
    };
    for (const Case& c : {Case{w.Named("lbl_pedals_hp"), QPoint(2, 2)},
                          Case{w.Named("lblfra_lossesLabelArray_2"), QPoint(2, 2)},
                          Case{w.Panel("fra_power"), w.EmptyPointOf(w.Panel("fra_power"))},
                          Case{central, w.EmptyPointOf(central)}}) {
        const std::string name = c.control->objectName().toStdString();
        w.forms.moved.clear();
        // One left-button move records exactly one window move. A move with left and right held
        // and a move with no button held add none.
        w.MoveOver(c.control, c.at, Qt::LeftButton);
        EXPECT_EQ(w.forms.moved.size(), 1u) << name;
        w.MoveOver(c.control, c.at + QPoint(1, 0), Qt::LeftButton | Qt::RightButton);
        w.MoveOver(c.control, c.at + QPoint(2, 0), Qt::NoButton);
        EXPECT_EQ(w.forms.moved.size(), 1u) << name;
    }
}

TEST_F(Hover, MovesOverBoxesOptionsAndTheSpeedPanelDoNotDrag) {
    for (const char* name : {"opt_method_0", "txt_CD", "fra_speed", "chk_dynamo"}) {
        w.forms.moved.clear();
        // A left-button move over an option, a box, the speed panel or the dynamo check box
        // records no window move.
        w.MoveOver(w.Named(name), QPoint(3, 3), Qt::LeftButton);
        EXPECT_EQ(w.forms.moved.size(), 0u) << name;
    }
}

TEST_F(Hover, TheRideFileLabelAndTheMphWindBoxTakeTheirTooltipsWhenTheMouseMoves) {
    // Set in the model and pushed to the widgets by Refresh; the tooltip is taken from the caption
    // on the next move.
    w.model.lbl_file.caption = "/home/rider/rides/hill climb.wnd";
    w.window->Refresh();
    w.MoveOver(w.Named("lbl_file"), QPoint(2, 2));
    EXPECT_EQ(w.Named("lbl_file")->toolTip(), QStringLiteral("/home/rider/rides/hill climb.wnd"));

    w.MoveOver(w.Named("txt_windspeed_mph"), QPoint(2, 2));
    EXPECT_EQ(w.Named("txt_windspeed_mph")->toolTip(),
              QStringLiteral("Speed of wind relative to road"));
}

class SlopeTooltip : public ::testing::TestWithParam<char> {
protected:
    WindowUnderPointer w{GetParam()};
    std::string N(std::string text) const {
        // Replaces each point with the test's separator.
        std::replace(text.begin(), text.end(), '.', GetParam());
        return text;
    }
};

TEST_P(SlopeTooltip, ShowsTheGradientInTheUsersFormAndTheCadence) {
    // Typed as 2.50 but shown as 2.5, followed by the cadence the window shows in lbl_rpm.
    w.Named<QLineEdit>("txt_gradient")->setText(QString::fromStdString(N("2.50")));
    w.MoveOver(w.Named("pic_slope"), QPoint(5, 5));
    const QString rpm = w.Named<QLabel>("lbl_rpm")->text();
    ASSERT_FALSE(rpm.isEmpty());
    EXPECT_EQ(w.Named("pic_slope")->toolTip().toStdString(),
              N("2.5") + "% gradient @" + rpm.toStdString());

    // A tooltip asked for later shows the state of then.
    w.Named<QLineEdit>("txt_gradient")->setText(QString::fromStdString(N("-3.5")));
    QWidget* slope = w.Named("pic_slope");
    // A ToolTip help event makes the slope picture build its tooltip again from the boxes as they
    // stand, here -3.5.
    QHelpEvent ask(QEvent::ToolTip, QPoint(5, 5), slope->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(slope, &ask);
    EXPECT_EQ(slope->toolTip().toStdString(),
              N("-3.5") + "% gradient @" + w.Named<QLabel>("lbl_rpm")->text().toStdString());
}

// Every slope tooltip test runs once with a point and once with a comma as the separator.
INSTANTIATE_TEST_SUITE_P(DecimalSeparators, SlopeTooltip, ::testing::Values('.', ','));

}  // namespace
}  // namespace mainwindow
