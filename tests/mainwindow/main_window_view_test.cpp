// The main window on real widgets: typing, keys, spin buttons, clicks, messages.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <algorithm>
#include <map>
#include <memory>
#include <sstream>

#include "cli/calc_command.h"
#include "controls/ctl_frame_wrap.h"
#include "core/app_state.h"
#include "core/decimal_separator.h"
#include "mainwindow/main_window.h"
#include "mainwindow/main_window_model.h"
#include "spincontrol/ctl_tolv_spin.h"
#include "support/main_window_parts.h"
#include "support/recording_feedback.h"
#include "support/recording_file_dialogs.h"

namespace mainwindow {
namespace {

using testsupport::RecordingFeedback;

// Which half of a spin control a click lands on: ClickSpin turns Up into a point a quarter of the
// way down the control and Down into one three quarters down.
enum class Half { Up, Down };

// The window after a first start with no files and its start-up cycle, shown and active,
// with the decimal separator of the test's parameter.
class MainWindowView : public ::testing::TestWithParam<char>,
                       protected testsupport::MainWindowParts {
protected:
    // The parameter is the decimal separator, '.' or ',', and it reaches the parts before any
    // widget is built, so every box is filled with that separator from the start.
    MainWindowView() : MainWindowParts(GetParam()) {
        BuildFirstStart();
        // One calculate cycle runs before the window shows, so every test starts from the
        // first-start results, such as 35 mph shown as 56.33 km/h.
        window->Calculate();
        window->show();
        // Keys and focus changes only reach a box of an active window; the wait fails the test if
        // the window never becomes active.
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        // Beeps and messages from building and showing the window are dropped here, so each test
        // counts only what its own steps raise.
        feedback.Clear();
    }

    // Widgets are found by object name; each helper below expects the name to exist on the window.
    QLineEdit* Box(const char* name) const { return window->findChild<QLineEdit*>(name); }
    std::string BoxText(const char* name) const { return Box(name)->text().toStdString(); }
    std::string LabelText(const char* name) const {
        return window->findChild<QLabel*>(name)->text().toStdString();
    }
    controls::ctlFrameWrap* Frame(const char* name) const {
        return window->findChild<controls::ctlFrameWrap*>(name);
    }
    QWidget* Widget(const char* name) const { return window->findChild<QWidget*>(name); }

    // Gives a box the focus (which selects its text) and types over it.
    void Type(const char* name, const std::string& text) {
        // Focus given with the tab reason selects the whole text, as FocusSelectsTheWholeText
        // checks, so the typed keys replace it; a box that already has focus gets no new focus
        // event, so it is selected by hand instead.
        QLineEdit* box = Box(name);
        if (box->hasFocus()) {
            box->selectAll();  // as the user would before typing a new value
        } else {
            box->setFocus(Qt::TabFocusReason);
        }
        // The keys go one by one through the box's key handling, so the window's key filter and
        // change rules act as they would for a user.
        QTest::keyClicks(box, QString::fromStdString(N(text)));
    }
    void SetBox(const char* name, const std::string& text) {
        // Unlike Type, this sets the text directly: no key filter runs and the focus does not
        // move.
        Box(name)->setText(QString::fromStdString(N(text)));
    }
    void ClickSpin(const char* name, Half half) {
        auto* spin = window->findChild<spincontrol::ctlTolv_spin*>(name);
        ASSERT_NE(spin, nullptr) << name;
        // For a control 20 pixels high, Up clicks at y 5 and Down at y 15, both halfway across.
        const QPoint at(spin->width() / 2,
                        half == Half::Up ? spin->height() / 4 : spin->height() * 3 / 4);
        QCursor::setPos(spin->mapToGlobal(at));  // the control checks where the pointer is
        QTest::mouseClick(spin, Qt::LeftButton, {}, at);
    }
    // The default point lies near the top-left corner, inside even small widgets.
    void Click(QWidget* widget, QPoint at = QPoint(3, 3)) {
        QTest::mouseClick(widget, Qt::LeftButton, {}, at);
    }
    // The calculate button is clicked with the mouse rather than called, so the press goes through
    // the same path as a user's.
    void PressCalculate() { Click(window->findChild<QPushButton*>("cmd_calc"), QPoint(5, 5)); }
};

TEST_P(MainWindowView, StartsWithItsCaptionAndTheFirstStartResults) {
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Vantrix "));
    // 35 mph is 35 × 1.609344 = 56.327 km/h, shown to two places as 56.33.
    EXPECT_EQ(BoxText("txt_mph"), "35");
    EXPECT_EQ(BoxText("txt_kmh"), N("56.33"));
    EXPECT_EQ(LabelText("lbl_turbo_watts"), N("550.0 Watts"));
    EXPECT_FALSE(Widget("lblFreeWheelingIndicator")->isVisible());
    EXPECT_EQ(Frame("fra_power")->Caption(), QStringLiteral("Power Required @  35 mph"));
    EXPECT_EQ(Frame("fra_turbo")->Caption(), QStringLiteral("Kingcycle"));
    EXPECT_FALSE(Frame("fra_distance")->isEnabled());
    EXPECT_TRUE(Frame("fra_losses")->isVisible());
    EXPECT_FALSE(Widget("fra_thrust")->isVisible());
    EXPECT_TRUE(Frame("fra_atmospherics")->isVisible());
    EXPECT_FALSE(Frame("fra_dynamo")->isVisible());
    EXPECT_FALSE(Box("txt_humid")->isVisible());
    EXPECT_EQ(Box("txt_CD")->maxLength(), 6);
    EXPECT_EQ(window->DefaultButton()->objectName(), QStringLiteral("cmd_calc"));
}

// Typing 60 rewrites the twin as 96.56 (60 × 1.609344 = 96.56), while the typed box keeps its own
// text; a lone minus in the Celsius box is no number, so Fahrenheit keeps 68.0 and nothing beeps.
TEST_P(MainWindowView, TypingInABoxRewritesItsTwinWithoutEcho) {
    Type("txt_mph", "60");
    EXPECT_EQ(BoxText("txt_mph"), "60");
    EXPECT_EQ(BoxText("txt_kmh"), N("96.56"));

    Type("txt_temp", "-");
    EXPECT_EQ(BoxText("txt_temp"), "-");
    EXPECT_EQ(BoxText("txt_farenheight"), N("68.0"));
    EXPECT_EQ(feedback.beeps, 0);
}

TEST_P(MainWindowView, ChangeRulesActOnTheBoxBeingTyped) {
    // An angle of 190 is over the limit: the box is cut back to 180 and one beep sounds.
    Type("txtWindAngleDegrees", "190");
    EXPECT_EQ(BoxText("txtWindAngleDegrees"), "180");
    EXPECT_EQ(feedback.beeps, 1);

    // A minus does not cost the gradient a digit.
    Type("txt_gradient", "-12.5");
    EXPECT_EQ(BoxText("txt_gradient"), N("-12.5"));
    // With the minus the gradient box takes five characters; without it, four, so "-12.5" and
    // "12.5" both fit.
    EXPECT_EQ(Box("txt_gradient")->maxLength(), 5);
    Type("txt_gradient", "12.5");
    EXPECT_EQ(Box("txt_gradient")->maxLength(), 4);
    EXPECT_EQ(BoxText("txt_gradient"), N("12.5"));
}

// The beeps add up step by step: the x is one, the Q over the selection two, the separator in the
// whole-hour box three and the second minus four.
TEST_P(MainWindowView, ARefusedKeyBeepsAndLeavesNoCharacter) {
    Type("txt_CD", "0.5x");
    EXPECT_EQ(BoxText("txt_CD"), N("0.5"));
    EXPECT_EQ(feedback.beeps, 1);

    // Typed over a selection, the refused key still removes the selection.
    Box("txt_CD")->selectAll();
    QTest::keyClick(Box("txt_CD"), Qt::Key_Q);
    EXPECT_EQ(BoxText("txt_CD"), "");
    EXPECT_EQ(feedback.beeps, 2);

    // Whole-number boxes refuse the separator; a second minus is refused too.
    Type("txt_hrs", "1.");
    EXPECT_EQ(BoxText("txt_hrs"), "1");
    Type("txt_gradient", "-2-");
    EXPECT_EQ(BoxText("txt_gradient"), "-2");
    EXPECT_EQ(feedback.beeps, 4);
}

TEST_P(MainWindowView, EditingKeysEditWithoutABeep) {
    // As the desktop sends them: Delete and Backspace carry control characters as text.
    struct EditingKey {
        Qt::Key key;
        char16_t text;
        int caret;
        const char* expected;
    };
    // Delete with the caret at 0 of "1.25" removes the 1, leaving ".25"; Backspace with the caret
    // at 4 removes the 5, leaving "1.2".
    const EditingKey keys[] = {
        {Qt::Key_Delete, 0x7F, 0, ".25"},
        {Qt::Key_Backspace, 0x08, 4, "1.2"},
    };
    for (const EditingKey& editing : keys) {
        SetBox("txt_CD", "1.25");
        QLineEdit* box = Box("txt_CD");
        box->setFocus(Qt::TabFocusReason);
        box->setCursorPosition(editing.caret);
        // The event is built by hand so that its text holds the control character; the box must
        // treat it as editing, not as a refused character that beeps.
        QKeyEvent press(QEvent::KeyPress, editing.key, Qt::NoModifier,
                        QString(QChar(editing.text)));
        QApplication::sendEvent(box, &press);
        EXPECT_EQ(BoxText("txt_CD"), N(editing.expected)) << editing.key;
    }
    EXPECT_EQ(feedback.beeps, 0);
}

TEST_P(MainWindowView, AComputedValueLongerThanItsBoxIsShownWhole) {
    // 99 h at 99 mph: the computed distance has more characters than the box takes by hand.
    Type("txt_hrs", "99");
    Type("txt_mph", "99");
    PressCalculate();
    EXPECT_EQ(BoxText("txt_dist_km"), N("15773.18"));
    EXPECT_EQ(BoxText("txt_dist_miles"), N("9801.00"));
    // The model holds the same full text as the box, so the hand-typing length limit is not
    // applied to computed figures.
    EXPECT_EQ(model.Box(Field::txt_dist_km).text, N("15773.18"));
    // The energy over 99 hours is wider than the likely figures its label was sized for.
    auto* kcal = window->findChild<QLabel*>("lbl_kcal");
    // A label at least as wide as its size hint shows the whole long figure rather than a clipped
    // one.
    EXPECT_GE(kcal->width(), kcal->sizeHint().width()) << kcal->text().toStdString();
}

TEST_P(MainWindowView, TheGradientKeepsItsWholeTextWhenItsSignChanges) {
    Type("txt_gradient", "-12.5");
    // The minus sign typed over: the value loses its sign, the box keeps every digit.
    Box("txt_gradient")->setSelection(0, 1);
    QTest::keyClicks(Box("txt_gradient"), "3");
    EXPECT_EQ(BoxText("txt_gradient"), N("312.5"));
    EXPECT_EQ(model.Box(Field::txt_gradient).text, N("312.5"));
    // The box is over its limit of 4: a further digit is not taken.
    QTest::keyClick(Box("txt_gradient"), Qt::Key_End);
    QTest::keyClicks(Box("txt_gradient"), "1");
    EXPECT_EQ(BoxText("txt_gradient"), N("312.5"));
}

TEST_P(MainWindowView, AKeyReleaseStripsWhatCannotBelongToANumber) {
    // Pasted text is not filtered by key; the next released key cleans the gradient box.
    Box("txt_gradient")->setFocus();
    // setText goes round the key filter, so the letter gets into the box; only the key release
    // after it strips the a, leaving "12" with one beep.
    Box("txt_gradient")->setText("1a2");
    QTest::keyRelease(Box("txt_gradient"), Qt::Key_End);
    EXPECT_EQ(BoxText("txt_gradient"), "12");
    EXPECT_EQ(feedback.beeps, 1);
}

TEST_P(MainWindowView, FocusSelectsTheWholeText) {
    Box("txt_area")->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(Box("txt_area")->selectedText(), Box("txt_area")->text());
    // The emptiness check keeps the equality above from passing on two empty strings.
    EXPECT_FALSE(Box("txt_area")->selectedText().isEmpty());
}

TEST_P(MainWindowView, SpinButtonsStepTheirBoxAndBeepAtTheLimit) {
    SetBox("txt_t_efficiency", "98.5");
    // One step up adds 1 to 98.5, giving 99.5; the click also moves the focus to the step's box.
    ClickSpin("spn_transmission_efficiency", Half::Up);
    EXPECT_EQ(BoxText("txt_t_efficiency"), N("99.5"));
    EXPECT_EQ(feedback.beeps, 0);
    EXPECT_EQ(QApplication::focusWidget(), Box("txt_t_efficiency"));

    // A further step would pass the limit, so the box keeps 99.5 and one beep sounds.
    ClickSpin("spn_transmission_efficiency", Half::Up);
    EXPECT_EQ(BoxText("txt_t_efficiency"), N("99.5"));
    EXPECT_EQ(feedback.beeps, 1);

    // A step of the speed runs the cycle with the new speed.
    ClickSpin("spn_mph", Half::Down);
    EXPECT_EQ(BoxText("txt_mph"), "34");
    EXPECT_EQ(BoxText("txt_kmh"), N("54.72"));
    EXPECT_EQ(Frame("fra_power")->Caption(), QStringLiteral("Power Required @  34 mph"));
}

TEST_P(MainWindowView, ArrowKeysStepBoxesWithoutSpinButtons) {
    SetBox("txt_min", "58");
    // The minutes box steps 58 to 59 by key; a step past 59 is refused with a beep.
    QTest::keyClick(Box("txt_min"), Qt::Key_Up);
    EXPECT_EQ(BoxText("txt_min"), "59");
    QTest::keyClick(Box("txt_min"), Qt::Key_Up);
    EXPECT_EQ(BoxText("txt_min"), "59");
    EXPECT_EQ(feedback.beeps, 1);

    // Fahrenheit steps from 68.0 to 67.0, and (67 − 32) × 5 / 9 = 19.44, shown as 19.4 Celsius.
    QTest::keyClick(Box("txt_farenheight"), Qt::Key_Down);
    EXPECT_EQ(BoxText("txt_farenheight"), N("67.0"));
    EXPECT_EQ(BoxText("txt_temp"), N("19.4"));
}

TEST_P(MainWindowView, AnInvalidInputShowsTheMessageAndKeepsTheResults) {
    // The pedal figure is saved so the test can see that a refused calculation leaves the results
    // as they were.
    const std::string pedals = LabelText("lbl_pedals_watts");
    SetBox("txt_mph", "20");
    SetBox("txt_CD", "0");
    Box("txt_mph")->setFocus();
    bool guardHeldWhileOpen = false;
    // The callback runs while the message is up, so it records whether the calculating guard is
    // held at that moment.
    feedback.onMessage = [&] { guardHeldWhileOpen = model.isCalculating(); };
    PressCalculate();

    ASSERT_EQ(feedback.messages.size(), 1u);
    EXPECT_EQ(feedback.messages[0].text, "Must enter a number larger than zero");
    EXPECT_EQ(feedback.messages[0].title, "Vantrix");
    EXPECT_EQ(feedback.beeps, 1);
    EXPECT_TRUE(guardHeldWhileOpen);
    EXPECT_FALSE(model.isCalculating());
    // After the message the focus goes to the offending box with its text selected, ready to be
    // typed over.
    EXPECT_EQ(QApplication::focusWidget(), Box("txt_CD"));
    EXPECT_EQ(Box("txt_CD")->selectedText(), QStringLiteral("0"));
    EXPECT_EQ(LabelText("lbl_pedals_watts"), pedals);

    // Corrected, the next press calculates.
    Type("txt_CD", "1");
    PressCalculate();
    EXPECT_EQ(feedback.messages.size(), 1u);
    EXPECT_NE(LabelText("lbl_pedals_watts"), pedals);
}

TEST_P(MainWindowView, EnterPressesTheDefaultButtonOfTheFocusedBox) {
    Type("txt_temp", "0");
    // Focus in the temperature box makes the density button the default; typing does not press it,
    // so the density stays 1.225 until Return gives 1.293.
    EXPECT_EQ(window->DefaultButton()->objectName(), QStringLiteral("cmd_calc_density"));
    EXPECT_EQ(BoxText("txt_air_density"), N("1.225"));  // typing alone does not recompute
    QTest::keyClick(Box("txt_temp"), Qt::Key_Return);
    EXPECT_EQ(BoxText("txt_air_density"), N("1.293"));

    Type("txt_mph", "20");
    // Focus in the speed box makes the calculate button the default again, and the keypad Enter
    // presses it as Return does.
    EXPECT_EQ(window->DefaultButton()->objectName(), QStringLiteral("cmd_calc"));
    QTest::keyClick(Box("txt_mph"), Qt::Key_Enter);
    EXPECT_EQ(Frame("fra_power")->Caption(), QStringLiteral("Power Required @  20 mph"));
}

TEST_P(MainWindowView, EnterOnAFocusedButtonPressesThatButton) {
    auto* mode = window->findChild<QPushButton*>("cmd_calorie_source");
    mode->setFocus(Qt::TabFocusReason);
    // Return on a focused push button presses that button and not the default, which stays
    // cmd_calc.
    QTest::keyClick(mode, Qt::Key_Return);
    EXPECT_EQ(mode->text(), QStringLiteral("Turbo"));
    EXPECT_EQ(window->DefaultButton()->objectName(), QStringLiteral("cmd_calc"));
}

TEST_P(MainWindowView, DensityMethodShowsTheHumidityRowAndRecalculates) {
    auto* method1 = window->findChild<QRadioButton*>("opt_method_0");
    // The first density method shows the humidity row and recalculates the density, here to 1.199.
    Click(method1);
    EXPECT_TRUE(Box("txt_humid")->isVisible());
    EXPECT_TRUE(Widget("lbl_humid")->isVisible());
    EXPECT_EQ(BoxText("txt_air_density"), N("1.199"));

    // The second calorie option hides the efficiency row with its label.
    Click(window->findChild<QRadioButton*>("opt_calorie_1"));
    EXPECT_FALSE(Box("txt_cal_efficiency")->isVisible());
    EXPECT_FALSE(Widget("lbl_cal_efficiency")->isVisible());
}

TEST_P(MainWindowView, ClicksOnTheSpeedPanelRotateTheComputedQuantity) {
    // Each frame gives a letter when enabled and a dash when greyed; the greyed frame is the one
    // whose quantity is computed.
    auto enabled = [&] {
        return std::string(Frame("fra_time")->isEnabled() ? "T" : "-") +
               (Frame("fra_speed")->isEnabled() ? "S" : "-") +
               (Frame("fra_distance")->isEnabled() ? "D" : "-");
    };
    EXPECT_EQ(enabled(), "TS-");
    // Each click on the speed frame moves the dash from distance to time, then to speed, then back
    // to distance.
    Click(Frame("fra_speed"));
    EXPECT_EQ(enabled(), "-SD");
    Click(Frame("fra_speed"));
    EXPECT_EQ(enabled(), "T-D");
    Click(Frame("fra_speed"));
    EXPECT_EQ(enabled(), "TS-");
    // A label of the panel does the same; the computed panel's boxes take no input.
    Click(Widget("lblFraRoadSpeedAndTimeLabelArray_1"));
    EXPECT_EQ(enabled(), "-SD");
    EXPECT_FALSE(Box("txt_hrs")->isEnabled());
    EXPECT_TRUE(Box("txt_dist_km")->isEnabled());
    // The greyed time panel, clicked on one of its boxes, passes the role on.
    Click(Box("txt_min"));
    EXPECT_EQ(enabled(), "T-D");
}

TEST_P(MainWindowView, PanelPairsSwapOnClicksOfTheirFramesAndLabels) {
    // The gravity figure swaps the losses panel for the thrust panel; the thrust figure swaps them
    // back.
    Click(Widget("lbl_gravity_hp"));
    EXPECT_FALSE(Frame("fra_losses")->isVisible());
    EXPECT_TRUE(Widget("fra_thrust")->isVisible());
    Click(Widget("lbl_thrust_kg"));
    EXPECT_TRUE(Frame("fra_losses")->isVisible());

    // The atmospherics frame gives way to the dynamo panel; the dynamo figure brings it back.
    Click(Frame("fra_atmospherics"));
    EXPECT_TRUE(Frame("fra_dynamo")->isVisible());
    EXPECT_FALSE(Frame("fra_atmospherics")->isVisible());
    Click(Widget("lbl_dynamo_hp"));
    EXPECT_TRUE(Frame("fra_atmospherics")->isVisible());
}

TEST_P(MainWindowView, ThePedalSpeedTitleSwitchesUnits) {
    Click(Widget("lbl_gravity_hp"));
    ASSERT_TRUE(Widget("fra_thrust")->isVisible());
    EXPECT_NE(LabelText("lblPedalSpeedmetric").find("metres/sec"), std::string::npos);
    // The title's click switches the pedal speed from metres per second to metres per minute.
    Click(Widget("lblPedalSpeedTitle"));
    EXPECT_NE(LabelText("lblPedalSpeedmetric").find("metres/min"), std::string::npos);
    EXPECT_TRUE(Widget("fra_thrust")->isVisible());  // the title's click does not swap
}

TEST_P(MainWindowView, TurboModeBringsTheThrustPanelForwardInYellow) {
    auto* mode = window->findChild<QPushButton*>("cmd_calorie_source");
    EXPECT_EQ(mode->toolTip(), QStringLiteral("Toggle road/turbo mode"));
    Click(mode);
    EXPECT_EQ(mode->text(), QStringLiteral("Turbo"));
    EXPECT_TRUE(app.TurboMode);
    EXPECT_TRUE(Widget("fra_thrust")->isVisible());
    EXPECT_FALSE(Frame("fra_losses")->isVisible());
    // The frame's colour is compared as the raw number it reports.
    EXPECT_EQ(Frame("fra_speed")->ForeColor(), 0x0000FFFFu);
    EXPECT_EQ(Widget("lbl_thrust_title")->palette().color(QPalette::Active, QPalette::WindowText),
              QColor(255, 255, 0));

    // Turbo again from the thrust panel: Road, blue, and the panels stay.
    Click(mode);
    EXPECT_EQ(mode->text(), QStringLiteral("Road"));
    EXPECT_TRUE(Widget("fra_thrust")->isVisible());
    EXPECT_EQ(Frame("fra_speed")->ForeColor(), 0x00FF0000u);
}

TEST_P(MainWindowView, ResultsEqualTheCommandLineCalculatorsForTheSameInputs) {
    Type("txt_mph", "22.5");
    Type("txt_gradient", "3");
    Type("txt_windspeed_kmh", "12");
    Type("txtWindAngleDegrees", "45");
    Type("txt_vertical_load_kg", "82");
    PressCalculate();

    std::ostringstream out;
    std::ostringstream err;
    // The command line gets the test's own separator, so its figures are written the same way as
    // the window's.
    const std::string decimal(1, GetParam());
    ASSERT_EQ(cli::RunCalcCommand(
                  {"--decimal", decimal, "--set", "txt_mph=" + N("22.5"), "--set", "txt_gradient=3",
                   "--set", "txt_windspeed_kmh=12", "--set", "txtWindAngleDegrees=45", "--set",
                   "txt_vertical_load_kg=82", "--json"},
                  "", out, err),
              cli::kExitSuccess)
        << err.str();
    const std::string json = out.str();
    for (const char* label :
         {"lbl_pedals_watts", "lbl_pedals_hp", "lbl_drag_watts", "lbl_gravity_watts",
          "lbl_rolling_resistance_watt", "lbl_trans_watt", "lbl_kcal", "lbl_kjoule",
          "lbl_kcal_per_mile", "lbl_rpm", "lbl_thrust_kg", "lblBikeAirSpeed",
          "lblCorrectedWindSpeed", "lblChill"}) {
        // Each label's text must stand in the JSON as "name": "text", with one space after the
        // colon.
        const std::string expected = "\"" + std::string(label) + "\": \"" + LabelText(label) + "\"";
        EXPECT_NE(json.find(expected), std::string::npos) << expected << "\n" << json;
    }
}

// Counts, per widget, the layout requests, geometry changes and paints that reach the
// window's widgets.
class WidgetEventCounter : public QObject {
public:
    // Only widgets that exist when the counter is made are watched; any made later go uncounted.
    explicit WidgetEventCounter(QWidget& window) {
        for (QWidget* widget : window.findChildren<QWidget*>()) {
            widget->installEventFilter(this);
        }
    }
    // The filter only counts: returning false lets each event go on to its widget.
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
            case QEvent::LayoutRequest:
                ++layoutRequests[watched];
                break;
            case QEvent::Move:
            case QEvent::Resize:
                ++geometryChanges[watched];
                break;
            case QEvent::Paint:
                ++paints[watched];
                break;
            default:
                break;
        }
        return false;
    }
    // Looking up a widget that got no such event gives 0, so unwatched and untouched widgets both
    // read as zero.
    std::map<QObject*, int> layoutRequests;
    std::map<QObject*, int> geometryChanges;
    std::map<QObject*, int> paints;
};

TEST_P(MainWindowView, ACalculateCycleRedrawsTheNewFiguresWithoutLayingOutOrRedrawingTheRest) {
    // A first cycle at 21 mph runs before counting, and pending events are flushed, so any layout
    // left from the start-up cycle is not counted.
    SetBox("txt_mph", "21");
    PressCalculate();
    QApplication::processEvents();
    WidgetEventCounter counter(*window);
    for (const char* speed : {"22", "23", "37"}) {
        const std::string before = LabelText("lbl_pedals_watts");
        SetBox("txt_mph", speed);
        PressCalculate();
        QApplication::processEvents();
        // Each new speed must change the pedal figure, or a missing redraw would pass unseen.
        EXPECT_NE(LabelText("lbl_pedals_watts"), before) << speed;
    }
    // The power panel's caption follows the speed, yet no panel is laid out again and no
    // widget moves or changes its size.
    EXPECT_TRUE(Frame("fra_power")->Caption().contains(QStringLiteral("37")));
    // No frame may ask for a new layout in the three cycles.
    for (auto* frame : window->findChildren<controls::ctlFrameWrap*>()) {
        EXPECT_EQ(counter.layoutRequests[frame], 0) << frame->objectName().toStdString();
    }
    // Only widgets that moved or resized appear in this map, so any entry at all fails.
    for (const auto& [widget, count] : counter.geometryChanges) {
        EXPECT_EQ(count, 0) << widget->objectName().toStdString();
    }
    // The new figures are drawn, on their own backgrounds: the panels beneath them are not;
    // nor are the slope picture, whose gradient stays, and its group box.
    EXPECT_GT(counter.paints[Widget("lbl_pedals_watts")], 0);
    for (const char* panel :
         {"fra_power", "fra_losses", "fra_energy", "fra_time", "fraWindSpeed"}) {
        EXPECT_EQ(counter.paints[Widget(panel)], 0) << panel;
    }
    EXPECT_EQ(counter.paints[Widget("pic_slope")], 0);
    EXPECT_EQ(counter.paints[Widget("fra_gradient")], 0);
}

// The colour a widget paints, without its children, at the middle of one of them.
QColor PaintedBeneath(QWidget& parent, const QWidget& child) {
    // Rendering with only the window background flag leaves out the children, so the label itself
    // is not drawn over the pixel sampled.
    QImage beneath(parent.size(), QImage::Format_ARGB32_Premultiplied);
    parent.render(&beneath, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    // child.geometry() is in the parent's coordinates, so the child must sit directly in the
    // parent; the pixel is the one under the child's centre.
    return beneath.pixelColor(child.geometry().center());
}

TEST_P(MainWindowView,
       AFigureOverTheWindGroupBoxFillsItsBackgroundAsTheBoxBeneathItEvenAfterANewPalette) {
    QApplication::processEvents();
    auto* box = Widget("fraWindSpeed");
    auto* chill = window->findChild<QLabel*>("lblChill");
    // The figure fills its own background, so that fill must equal what the group box paints
    // beneath it.
    ASSERT_TRUE(chill->autoFillBackground());
    EXPECT_EQ(chill->palette().color(QPalette::Window), PaintedBeneath(*box, *chill));

    QPalette bluish = window->palette();
    bluish.setColor(QPalette::Window, QColor(200, 220, 240));
    // A new window palette changes the group box's background; the figure's fill must change with
    // it.
    window->setPalette(bluish);
    QApplication::processEvents();
    EXPECT_NE(PaintedBeneath(*box, *chill), QColor(239, 239, 239));
    EXPECT_EQ(chill->palette().color(QPalette::Window), PaintedBeneath(*box, *chill));
}

// Test names may hold only letters, digits and underscores, so the separators get word names; any
// value but '.' is named Comma.
INSTANTIATE_TEST_SUITE_P(Separators, MainWindowView, ::testing::Values('.', ','),
                         [](const ::testing::TestParamInfo<char>& info) {
                             return info.param == '.' ? std::string("FullStop")
                                                      : std::string("Comma");
                         });

}  // namespace
}  // namespace mainwindow
