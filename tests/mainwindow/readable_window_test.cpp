// The main window's captions as it draws them, in Road and in Turbo mode and under the
// pointer: every caption in the mode colour keeps that colour and reads against what lies
// directly behind it; the computed panel greys its caption only, its figures stay as they
// were, and it takes no input.

#include <gtest/gtest.h>

#include <QCursor>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <string>

#include "controls/contrast.h"
#include "controls/ctl_frame_wrap.h"
#include "mainwindow/hover_highlighter.h"
#include "mainwindow/main_window.h"
#include "spincontrol/ctl_tolv_spin.h"
#include "support/drawn_text.h"
#include "support/main_window_parts.h"

namespace mainwindow {
namespace {

using testsupport::DrawnText;
using testsupport::DrawnTextOf;
using testsupport::RenderedInWindow;

enum class Mode { Road, Turbo };

const QColor kBlue(0, 0, 255);
const QColor kYellow(255, 255, 0);
const QColor kRed(255, 0, 0);

// Panels whose caption takes the mode colour, and labels whose text does.
constexpr const char* kModePanels[] = {"fra_energy", "fra_time", "fra_speed"};
constexpr const char* kModeLabels[] = {"lblFraThrustLabelArray_4", "lbl_thrust_title", "lbl_rpm",
                                       "lblPedalSpeedTitle", "lblRPMPedals"};

// The window after a first start and its first cycle, in the test's mode, with the thrust
// panel to the front (Turbo mode brings it there; in Road mode a click on the losses does).
class ReadableWindow : public ::testing::TestWithParam<Mode>,
                       protected testsupport::MainWindowParts {
protected:
    ReadableWindow() : MainWindowParts('.') {
        BuildFirstStart();
        window->Calculate();
        window->show();
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        if (GetParam() == Mode::Turbo) {
            Click(Named("cmd_calorie_source"));
        } else {
            Click(Named("lbl_gravity_hp"));
        }
        EXPECT_TRUE(Named("fra_thrust")->isVisible());
    }

    QColor ModeColour() const { return GetParam() == Mode::Turbo ? kYellow : kBlue; }
    static void Click(QWidget* widget, QPoint at = QPoint(3, 3)) {
        QTest::mouseClick(widget, Qt::LeftButton, {}, at);
    }
    QLabel* Caption(const char* panel) const {
        return Named<controls::ctlFrameWrap>(panel)->Label1();
    }
    // Puts the pointer over a point of a control and runs a hover tick.
    void HoverOver(QWidget* control, QPoint at) {
        QCursor::setPos(control->mapToGlobal(at));
        window->Hover().flashTextTimer_Timer();
    }
    // The caption is drawn in the colour asked for and reads against what is behind it.
    static void ExpectReadableIn(const QLabel* label, const QColor& colour) {
        const DrawnText drawn = DrawnTextOf(*label);
        const std::string name = label->objectName() == QStringLiteral("Label1")
                                     ? label->parent()->objectName().toStdString()
                                     : label->objectName().toStdString();
        EXPECT_EQ(drawn.text, colour) << name;
        EXPECT_GT(drawn.textPixels, 10) << name;
        EXPECT_GE(drawn.Contrast(), controls::kReadableContrast)
            << name << " on " << drawn.around.name().toStdString();
    }
};

TEST_P(ReadableWindow, EveryCaptionInTheModeColourKeepsItAndReadsAgainstWhatIsBehindIt) {
    for (const char* panel : kModePanels) {
        ExpectReadableIn(Caption(panel), ModeColour());
    }
    for (const char* label : kModeLabels) {
        ExpectReadableIn(Named<QLabel>(label), ModeColour());
    }
    // The trainer panel's caption is yellow in either mode.
    ExpectReadableIn(Caption("fra_turbo"), kYellow);
}

TEST_P(ReadableWindow, ACaptionUnderThePointerTurnsRedAndStillReads) {
    auto* speed = Named<controls::ctlFrameWrap>("fra_speed");
    HoverOver(speed, EmptyPointOf(speed));
    ExpectReadableIn(speed->Label1(), kRed);

    auto* title = Named<QLabel>("lblPedalSpeedTitle");
    HoverOver(title, title->rect().center());
    ExpectReadableIn(title, kRed);
    ExpectReadableIn(Named<QLabel>("lblRPMPedals"), kRed);
    ExpectReadableIn(speed->Label1(), ModeColour());

    HoverOver(window.get(), QPoint(window->width() - 2, window->height() - 2));
    ExpectReadableIn(title, ModeColour());
}

TEST_P(ReadableWindow, TheComputedPanelGreysItsCaptionOnlyAndTakesNoInput) {
    // Its figures and boxes, drawn before and after the time becomes the computed quantity
    // (the rotation computes nothing, so the texts stay).
    const char* const contents[] = {"txt_hrs",  "txt_min",    "txt_sec",
                                    "lbl_kcal", "lbl_kjoule", "lblFraRoadSpeedAndTimeLabelArray_2"};
    std::vector<QImage> asInput;
    for (const char* name : contents) {
        asInput.push_back(RenderedInWindow(*Named(name)));
    }
    auto* time = Named<controls::ctlFrameWrap>("fra_time");
    Click(Named("fra_speed"));
    ASSERT_FALSE(time->isEnabled());

    for (std::size_t i = 0; i < std::size(contents); ++i) {
        EXPECT_TRUE(RenderedInWindow(*Named(contents[i])) == asInput[i]) << contents[i];
    }
    const DrawnText caption = DrawnTextOf(*time->Label1());
    EXPECT_GT(caption.textPixels, 10);
    EXPECT_EQ(caption.text.red(), caption.text.blue());  // a grey, not the mode colour
    EXPECT_NE(caption.text, ModeColour());
    EXPECT_GE(caption.Contrast(), controls::kReadableContrast);

    auto* hours = Named<QLineEdit>("txt_hrs");
    hours->setFocus(Qt::TabFocusReason);
    EXPECT_FALSE(hours->hasFocus());
    QTest::keyClicks(hours, "3");
    EXPECT_EQ(hours->text(), QStringLiteral("1"));

    // The distance's spin button steps nothing while the distance is computed; the click
    // goes to the panel, which passes the role on.
    Click(Named("fra_speed"));
    Click(Named("fra_speed"));
    ASSERT_FALSE(Named("fra_distance")->isEnabled());
    const QString km = Named<QLineEdit>("txt_dist_km")->text();
    auto* spin = Named<spincontrol::ctlTolv_spin>("spn_dist_km");
    const QPoint up(spin->width() / 2, spin->height() / 4);
    QCursor::setPos(spin->mapToGlobal(up));
    Click(spin, up);
    EXPECT_EQ(Named<QLineEdit>("txt_dist_km")->text(), km);
    EXPECT_EQ(feedback.beeps, 0);
}

INSTANTIATE_TEST_SUITE_P(Modes, ReadableWindow, ::testing::Values(Mode::Road, Mode::Turbo),
                         [](const ::testing::TestParamInfo<Mode>& info) {
                             return info.param == Mode::Turbo ? "Turbo" : "Road";
                         });

}  // namespace
}  // namespace mainwindow
