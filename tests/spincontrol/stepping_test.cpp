/*
 * Drives RecordingSpin with synthesized mouse events and hand-called ticks to test stepping. A
 * left press steps at once and starts Timer1 with Delay as its interval, and each tick repeats the
 * step. Moving out, releasing or calling StopSpinning ends the repeats. Further tests cover which
 * buttons step, where the two halves meet, the MouseUp the control raises at the edges or outside
 * it, and the picture shown for each half. Logs are compared as whole sequences, so the order of
 * events is part of every expectation.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTimer>
#include <QtTest/QTest>

#include "spin_recorder.h"

using spincontrol::ctlTolv_spin;
using Log = std::vector<std::string>;

namespace {

// A single step raises the Spin signal and then the Click signal of the same direction.
const Log kUpStep{"SpinUP", "UpClick"};
const Log kDownStep{"SpinDOWN", "DownClick"};

Log Join(std::initializer_list<Log> parts) {
    Log all;
    for (const Log& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

// Builds the expected text for an event that carries screen coordinates, with button 1 and shift
// 0.
std::string Screen(const char* name, RecordingSpin& spin, QPoint client) {
    const QPoint screen = spin.mapToGlobal(client);
    return std::string(name) + "(1,0," + std::to_string(screen.x()) + "," +
           std::to_string(screen.y()) + ")";
}

QTimer* Timer1Of(ctlTolv_spin& spin) {
    return spin.findChild<QTimer*>("Timer1");
}

}  // namespace

TEST(Stepping, LeftPressStepsAtOnceThenReportsThePress) {
    RecordingSpin spin;
    spin.Press({7, 5}, Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(spin.log, Join({kUpStep, {"MouseDown(1,0,7,5)"}}));
    ASSERT_NE(Timer1Of(spin), nullptr);
    EXPECT_TRUE(Timer1Of(spin)->isActive());
    EXPECT_EQ(Timer1Of(spin)->interval(), 200);
}

TEST(Stepping, HeldPressRepeatsEveryDelayUntilTheRelease) {
    RecordingSpin spin;
    spin.setDelay(20);
    spin.Press({7, 15}, Qt::LeftButton, Qt::LeftButton);
    // Two repeats come from Timer1 itself, through the event loop.
    const QDeadlineTimer deadline(5000);
    // Seven entries are the first step (2), MouseDown (1) and two timer repeats (2 each). The
    // five-second deadline keeps a timer that never fires from hanging the test.
    while (spin.log.size() < 7 && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    EXPECT_EQ(Timer1Of(spin)->interval(), 20);
    spin.ReleaseAt({7, 15}, Qt::LeftButton);
    // Point (7, 15) lies in the lower half of a 15 x 19 control, so every step is a down step.
    EXPECT_EQ(spin.log, Join({kDownStep, {"MouseDown(1,0,7,15)"}, kDownStep, kDownStep,
                              {"MouseUp(1,0,7,15)"}}));
    EXPECT_FALSE(Timer1Of(spin)->isActive());
    EXPECT_FALSE(spin.isTimer1Enabled());
}

// With Delay at zero or below, only the immediate step happens. The 20 rounds of event processing
// give any started timer a chance to fire, and none may.
TEST(Stepping, ADelayOfZeroOrLessMakesExactlyOneStep) {
    for (int delay : {0, -1, -32768}) {
        RecordingSpin spin;
        spin.setDelay(delay);
        spin.Press({7, 5}, Qt::LeftButton, Qt::LeftButton);
        for (int i = 0; i < 20; ++i) {
            QCoreApplication::processEvents();
        }
        spin.ReleaseAt({7, 5}, Qt::LeftButton);
        EXPECT_EQ(spin.log, Join({kUpStep, {"MouseDown(1,0,7,5)", "MouseUp(1,0,7,5)"}}))
            << "Delay " << delay;
    }
}

// A press with the right button, the middle button, or the right button while the left is held
// does not step, does not start the timer and keeps the normal picture. MouseDown reports the held
// buttons as a sum: left 1, right 2, middle 4, so left with right gives 3.
TEST(Stepping, OnlyTheLeftButtonAloneSteps) {
    struct Case {
        Qt::MouseButton button;
        Qt::MouseButtons held;
        const char* expected;
    };
    for (const Case& c : {Case{Qt::RightButton, Qt::RightButton, "MouseDown(2,0,7,5)"},
                          Case{Qt::MiddleButton, Qt::MiddleButton, "MouseDown(4,0,7,5)"},
                          Case{Qt::RightButton, Qt::LeftButton | Qt::RightButton,
                               "MouseDown(3,0,7,5)"}}) {
        RecordingSpin spin;
        const QPixmap normal(4, 4), up(5, 5), down(6, 6);
        spin.setMousePointer(ctlTolv_spin::kCustomPointer);
        spin.SetupMouseIcons(normal, up, down);
        spin.Press({7, 5}, c.button, c.held);
        EXPECT_EQ(spin.log, Log{c.expected});
        EXPECT_FALSE(spin.isTimer1Enabled());
        EXPECT_EQ(spin.pointerPicture().cacheKey(), normal.cacheKey());
    }
}

// A left press on column 0 or row 0 makes no step. A MouseUp carrying screen coordinates comes
// before the MouseDown.
TEST(Stepping, PressOnTheLeftColumnOrTopRowReleasesBeforeReportingThePress) {
    for (QPoint edge : {QPoint(0, 5), QPoint(7, 0), QPoint(0, 0)}) {
        RecordingSpin spin;
        spin.Press(edge, Qt::LeftButton, Qt::LeftButton);
        const std::string down = "MouseDown(1,0," + std::to_string(edge.x()) + "," +
                                 std::to_string(edge.y()) + ")";
        // The synthesized MouseUp carries screen pixels.
        EXPECT_EQ(spin.log, (Log{Screen("MouseUp", spin, edge), down}))
            << edge.x() << "," << edge.y();
    }
}

// In the 19-row vertical control, row 9 still steps up and row 10 steps down. In the 25-column
// horizontal control, column 12 still steps down and column 13 steps up, so the middle line
// belongs to the first half in each orientation.
TEST(Stepping, HalvesMeetBelowTheMiddleRowAndRightOfTheMiddleColumn) {
    struct Case {
        ctlTolv_spin::SpinOrientationConstants orientation;
        QSize size;
        QPoint press;
        Log steps;
    };
    const Case cases[] = {
        {ctlTolv_spin::Vert, {15, 19}, {7, 9}, kUpStep},     // y = hh
        {ctlTolv_spin::Vert, {15, 19}, {7, 10}, kDownStep},  // y = hh + 1
        {ctlTolv_spin::Vert, {15, 19}, {1, 1}, kUpStep},
        {ctlTolv_spin::Vert, {15, 19}, {14, 18}, kDownStep},
        {ctlTolv_spin::Horiz, {25, 15}, {12, 7}, kDownStep},  // x = hw
        {ctlTolv_spin::Horiz, {25, 15}, {13, 7}, kUpStep},    // x = hw + 1
        {ctlTolv_spin::Horiz, {25, 15}, {1, 1}, kDownStep},
    };
    for (const Case& c : cases) {
        RecordingSpin spin(c.size.width(), c.size.height());
        spin.setSpinOrientation(c.orientation);
        spin.Press(c.press, Qt::LeftButton, Qt::LeftButton);
        // Only the first two entries, the step itself, are compared.
        ASSERT_GE(spin.log.size(), 2u);
        EXPECT_EQ(Log(spin.log.begin(), spin.log.begin() + 2), c.steps)
            << c.press.x() << "," << c.press.y();
    }
}

// Dragging out with the button held raises MouseUp at the move point and stops the timer. Coming
// back raises a step, then a MouseDown, then the MouseMove, and restarts the timer.
TEST(Stepping, DraggingOutStopsAndComingBackResumes) {
    RecordingSpin spin;
    spin.Press({7, 5}, Qt::LeftButton, Qt::LeftButton);
    spin.MoveTo({20, 5}, Qt::LeftButton);
    EXPECT_EQ(spin.log, Join({kUpStep, {"MouseDown(1,0,7,5)", "MouseUp(1,0,20,5)"}}));
    EXPECT_FALSE(spin.isTimer1Enabled());
    spin.log.clear();

    spin.PutPointerAt({7, 6});
    spin.MoveTo({7, 6}, Qt::LeftButton);
    EXPECT_EQ(spin.log, Join({kUpStep, {"MouseDown(1,0,7,6)", "MouseMove(1,0,7,6)"}}));
    EXPECT_TRUE(Timer1Of(spin)->isActive());
    spin.Tick();
    // The four entries from coming back plus the two of the tick's step make six.
    EXPECT_EQ(spin.log.size(), 6u);
}

// While the button is held, moving into the other half changes the picture at once, but the step
// waits for the next tick, which uses the new direction. Releasing restores the normal picture.
TEST(Stepping, DirectionFollowsTheStoredPositionAtTheNextTick) {
    RecordingSpin spin;
    const QPixmap normal(4, 4), up(5, 5), down(6, 6);
    spin.setMousePointer(ctlTolv_spin::kCustomPointer);
    spin.SetupMouseIcons(normal, up, down);
    spin.Press({7, 5}, Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(spin.pointerPicture().cacheKey(), up.cacheKey());
    spin.log.clear();

    spin.MoveTo({7, 15}, Qt::LeftButton);
    EXPECT_EQ(spin.pointerPicture().cacheKey(), down.cacheKey());
    EXPECT_EQ(spin.log, Log{"MouseMove(1,0,7,15)"});
    spin.Tick();
    EXPECT_EQ(spin.log, Join({{"MouseMove(1,0,7,15)"}, kDownStep}));

    spin.ReleaseAt({7, 15}, Qt::LeftButton);
    EXPECT_EQ(spin.pointerPicture().cacheKey(), normal.cacheKey());
}

TEST(Stepping, ATickThatFindsThePointerOutsideStopsAndAMoveBackResumes) {
    RecordingSpin spin;
    spin.Press({7, 5}, Qt::LeftButton, Qt::LeftButton);
    spin.log.clear();
    // Point (40, 50) lies outside the 15 x 19 control.
    const QPoint away = spin.mapToGlobal(QPoint(40, 50));
    spin.PutPointerAtScreen(away);
    spin.Tick();
    EXPECT_EQ(spin.log, Log{"MouseUp(1,0," + std::to_string(away.x()) + "," +
                            std::to_string(away.y()) + ")"});
    EXPECT_FALSE(spin.isTimer1Enabled());
    spin.log.clear();

    // Unlike coming back after a drag out, this order puts the MouseMove first and the step after
    // it, with no MouseDown.
    spin.MoveTo({7, 5}, Qt::LeftButton);
    EXPECT_EQ(spin.log, Join({{"MouseMove(1,0,7,5)"}, kUpStep}));
    EXPECT_TRUE(spin.isTimer1Enabled());
}

// StopSpinning stops Timer1 at once and sets its interval to 0.
TEST(Stepping, StopSpinningEndsTheRepeatsAtOnce) {
    RecordingSpin spin;
    spin.Press({7, 5}, Qt::LeftButton, Qt::LeftButton);
    spin.StopSpinning();
    EXPECT_FALSE(Timer1Of(spin)->isActive());
    EXPECT_EQ(spin.timer1Interval(), 0);
    spin.log.clear();
    spin.Tick();  // already queued: does nothing while the pointer stays inside
    EXPECT_TRUE(spin.log.empty());
}

TEST(Stepping, MovingWithoutAButtonReportsTheMoveOnly) {
    RecordingSpin spin;
    spin.MoveTo({7, 5}, Qt::NoButton);
    spin.MoveTo({7, 15}, Qt::NoButton);
    EXPECT_EQ(spin.log, (Log{"MouseMove(0,0,7,5)", "MouseMove(0,0,7,15)"}));
    EXPECT_FALSE(spin.isTimer1Enabled());
}

// The control is disabled, so the presses and releases sent through QTest leave the log empty.
TEST(Stepping, DisabledControlGetsNoMouseInput) {
    RecordingSpin spin;
    spin.setEnabled(false);
    QTest::mousePress(&spin, Qt::LeftButton, {}, QPoint(7, 5));
    QTest::mouseRelease(&spin, Qt::LeftButton, {}, QPoint(7, 5));
    EXPECT_TRUE(spin.log.empty());
}
