// The gear link on the real window: cmd_gearset and the Tools menu's entry fetch the gear
// set (from a recording peer), the boxes show it on cyan and their spin controls and arrow
// keys step through it, a peer's push through the exchange topic shows at once, and the
// window's activation puts the triggers back.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>
#include <string>

#include "controls/ctl_frame_wrap.h"
#include "mainwindow/main_window.h"
#include "spincontrol/ctl_tolv_spin.h"
#include "support/main_window_parts.h"
#include "support/recording_topic_client.h"

namespace mainwindow {
namespace {

using testsupport::RecordingTopicClient;

// Builds a peer whose answers describe chainrings of 39 and 53 teeth and sprockets of 12, 17 and
// 23, with rpm limits of 60 to 100 and a target of 85. It holds exactly ten answers, which is why
// the first test expects ten requests after one fetch.
std::unique_ptr<RecordingTopicClient> RoadDouble() {
    auto peer = std::make_unique<RecordingTopicClient>();
    peer->answers = {{"txt_num_fronts", "2"}, {"txt_num_rears", "3"},   {"txt_max_rpm", "100"},
                     {"txt_min_rpm", "60"},   {"txt_target_rpm", "85"}, {"txt_front(0)", "39"},
                     {"txt_front(1)", "53"},  {"txt_rear(0)", "12"},    {"txt_rear(1)", "17"},
                     {"txt_rear(2)", "23"}};
    return peer;
}

// The window after a first start, shown and active, with its thrust panel in front.
class GearLinkWindow : public ::testing::TestWithParam<char>,
                       protected testsupport::MainWindowParts {
protected:
    // Each step leans on the one before it. Calculate fills the results from the first-start
    // boxes, and LoadExchangeWindow runs before any test pokes the exchange topic or sets the
    // buffer's trigger. The swap brings the panel holding txt_chainring and txt_freewheel to the
    // front. Feedback is cleared last, so beeps and messages from setting up count in no test.
    GearLinkWindow() : MainWindowParts(GetParam()) {
        BuildFirstStart();
        window->Calculate();
        model.LoadExchangeWindow();
        model.swap_frames(model.fra_thrust, model.fra_losses);
        window->Refresh();
        window->show();
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        feedback.Clear();
    }

    QLineEdit* Box(const char* name) const { return Named<QLineEdit>(name); }
    // Reads the Base role, the colour behind an edit's text, which the link turns cyan while a
    // gear set is loaded and white once it is dropped.
    QColor BackgroundOf(const char* name) const {
        return Box(name)->palette().color(QPalette::Base);
    }
    void PressGearSet() { QTest::mouseClick(Named<QPushButton>("cmd_gearset"), Qt::LeftButton); }
    // Clicks a quarter of the way down, in the upper half of the control, so the press counts as a
    // step up; on a control 20 pixels high that is y = 5.
    void ClickSpinUp(const char* name) {
        auto* spin = Named<spincontrol::ctlTolv_spin>(name);
        const QPoint at(spin->width() / 2, spin->height() / 4);
        QCursor::setPos(spin->mapToGlobal(at));  // the control checks where the pointer is
        QTest::mouseClick(spin, Qt::LeftButton, {}, at);
    }
};

TEST_P(GearLinkWindow, TheButtonShowsTheGearSetOnCyanAndTheSecondPressTurnsItWhite) {
    // Only a raw pointer is kept, because the window takes ownership of the peer; the pointer
    // stays valid while the window holds it.
    RecordingTopicClient* peer = nullptr;
    {
        auto road = RoadDouble();
        peer = road.get();
        window->SetGearCalculator(std::move(road));
    }
    // Taken before the press, so txt_crank_length, which the link does not touch, can be checked
    // against the unchanged default.
    const QColor desktop = QApplication::palette(Box("txt_chainring")).color(QPalette::Base);
    PressGearSet();
    EXPECT_EQ(Box("txt_chainring")->text(), QStringLiteral("53"));
    EXPECT_EQ(Box("txt_freewheel")->text(), QStringLiteral("23"));
    EXPECT_EQ(BackgroundOf("txt_chainring"), QColor(Qt::cyan));
    EXPECT_EQ(BackgroundOf("txt_freewheel"), QColor(Qt::cyan));
    EXPECT_EQ(BackgroundOf("txt_crank_length"), desktop);
    // Ten requests, one for each answer of RoadDouble.
    EXPECT_EQ(peer->requested.size(), 10u);
    EXPECT_TRUE(feedback.messages.empty());
    EXPECT_EQ(feedback.beeps, 0);
    // The items wait in hidden labels of the window.
    auto* lastSprocket = Named<QLabel>("dde_rear_2");
    EXPECT_EQ(lastSprocket->text(), QStringLiteral("23"));
    EXPECT_FALSE(lastSprocket->isVisible());

    PressGearSet();
    EXPECT_EQ(BackgroundOf("txt_chainring"), QColor(Qt::white));
    EXPECT_EQ(BackgroundOf("txt_freewheel"), QColor(Qt::white));
    EXPECT_EQ(Box("txt_chainring")->text(), QStringLiteral("53"));
    // Still ten: turning the link off asks the peer for nothing and keeps the last chainring in
    // the box.
    EXPECT_EQ(peer->requested.size(), 10u);
}

// Sprockets 12, 17 and 23 sit at indexes 0 to 2, and the link starts on 23. The spin's up step
// moves to 17 and the Up key to 12. A further Up at the end of the list leaves 12 and beeps once.
// Down on the chainring moves from 53 to 39.
TEST_P(GearLinkWindow, SpinControlsAndArrowKeysStepThroughTheGearSet) {
    window->SetGearCalculator(RoadDouble());
    PressGearSet();
    ClickSpinUp("spn_freewheel");
    EXPECT_EQ(Box("txt_freewheel")->text(), QStringLiteral("17"));
    QTest::keyClick(Box("txt_freewheel"), Qt::Key_Up);
    EXPECT_EQ(Box("txt_freewheel")->text(), QStringLiteral("12"));
    QTest::keyClick(Box("txt_freewheel"), Qt::Key_Up);
    EXPECT_EQ(Box("txt_freewheel")->text(), QStringLiteral("12"));
    EXPECT_EQ(feedback.beeps, 1);
    QTest::keyClick(Box("txt_chainring"), Qt::Key_Down);
    EXPECT_EQ(Box("txt_chainring")->text(), QStringLiteral("39"));
    // 39 x 12 on 211.5 cm at 56.33 km/h.
    EXPECT_EQ(Named<QLabel>("lbl_rpm")->text(), QStringLiteral("137 rpm"));
}

// No SetGearCalculator here, so the fetch has no peer. It beeps, shows one Information message
// whose lines are broken with carriage returns, and leaves the first-start chainring of 52 and the
// default background.
TEST_P(GearLinkWindow, WithoutAGearCalculatorTheMenuEntrySaysThePullFailed) {
    Named<QAction>("mnu_load_cogwise")->trigger();
    EXPECT_EQ(feedback.beeps, 1);
    ASSERT_EQ(feedback.messages.size(), 1u);
    EXPECT_EQ(feedback.messages[0].text,
              "Direct update has failed.\r\rMost likely this is because:\r"
              "1. Cogwise Pro is not running\r2. Cogwise Pro is older than version 1.1\r"
              "3. Cogwise Pro contains invalid data\r");
    EXPECT_EQ(feedback.messages[0].title, "Vantrix");
    EXPECT_EQ(feedback.messages[0].icon, controls::FeedbackIcon::Information);
    EXPECT_EQ(Box("txt_chainring")->text(), QStringLiteral("52"));
    EXPECT_EQ(BackgroundOf("txt_chainring"),
              QApplication::palette(Box("txt_chainring")).color(QPalette::Base));
}

TEST_P(GearLinkWindow, APeersPushShowsAtOnce) {
    gearlink::TopicSource& exchange = window->ExchangeTopic();
    // Poke writes one item of the topic and reports whether it was taken; the three values are
    // written before the trigger.
    EXPECT_TRUE(exchange.Poke("dde_front_teeth", "48"));
    EXPECT_TRUE(exchange.Poke("dde_rear_teeth", "16"));
    EXPECT_TRUE(exchange.Poke("dde_kmh", "40"));
    // Setting the trigger to 1 makes the window take the pushed values at once and put the trigger
    // back to 0, as the next line reads.
    EXPECT_TRUE(exchange.Poke("dde_trigger", "1"));
    EXPECT_EQ(exchange.Request("dde_trigger"), "0");
    EXPECT_EQ(Box("txt_chainring")->text(), QStringLiteral("48"));
    EXPECT_EQ(Box("txt_freewheel")->text(), QStringLiteral("16"));
    EXPECT_EQ(Box("txt_kmh")->text(), QStringLiteral("40"));
    // 40 km/h divided by 1.609344 is 24.855, shown as 24.85 with the test's separator; the power
    // panel's caption repeats it.
    EXPECT_EQ(Box("txt_mph")->text().toStdString(), N("24.85"));
    EXPECT_EQ(Named<controls::ctlFrameWrap>("fra_power")->Caption(),
              QStringLiteral("Power Required @  24.85 mph"));
    // A 201-character value is refused: Poke returns false.
    EXPECT_FALSE(exchange.Poke("dde_kmh", std::string(201, '4')));
}

TEST_P(GearLinkWindow, BecomingActiveResetsBothTriggers) {
    // Both copies of the trigger are set to 2, the model's label caption and the exchange buffer's
    // field. The activation event is sent directly because the window is already active from the
    // constructor.
    model.dde_trigger.caption = "2";
    model.frm_dde_buffer()->dde_trigger = "2";
    QEvent activation(QEvent::WindowActivate);
    QApplication::sendEvent(window.get(), &activation);
    EXPECT_EQ(Named<QLabel>("dde_trigger")->text(), QStringLiteral("0"));
    EXPECT_EQ(window->ExchangeTopic().Request("dde_trigger"), "0");
}

// Runs every test once with a point and once with a comma as the decimal separator; N turns the
// expected numbers into that form.
INSTANTIATE_TEST_SUITE_P(Separators, GearLinkWindow, ::testing::Values('.', ','));

}  // namespace
}  // namespace mainwindow
