// The gear link end to end on a session bus of the test's own: the real window pulls a gear
// set from gear-peer serving the shipped sample, gear-peer pushes a gear into the window's
// exchange topic, and a peer that never answers costs the window a bounded wait.

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "gearlink/dbus_topic_server.h"
#include "gearlink/gear_link.h"
#include "mainwindow/main_window.h"
#include "support/main_window_parts.h"
#include "tests/gearlink/gear_peer_process.h"

namespace {

using gearlink_test::RunPeer;
using gearlink_test::ServingPeer;

class GearLinkProgram : public ::testing::Test, protected testsupport::MainWindowParts {
protected:
    GearLinkProgram() : MainWindowParts('.') {
        BuildFirstStart();
        window->Calculate();
        model.LoadExchangeWindow();
        window->SetGearCalculator(gearlink::GearCalculatorTopic());
        exchange_ = gearlink::ServeExchangeTopic(window->ExchangeTopic());
        window->show();
        feedback.Clear();
    }
    QString BoxText(const char* name) const { return Named<QLineEdit>(name)->text(); }
    void PressGearSet() { QTest::mouseClick(Named<QPushButton>("cmd_gearset"), Qt::LeftButton); }

    std::unique_ptr<gearlink::DbusTopicServer> exchange_;
};

TEST_F(GearLinkProgram, PullsTheServedGearSetAndTakesAPushedGear) {
    ASSERT_NE(exchange_, nullptr);
    {
        const ServingPeer peer({"--serve", VANTRIX_SAMPLE_GEARS});
        ASSERT_TRUE(peer.isServing());
        PressGearSet();
    }
    EXPECT_TRUE(feedback.messages.empty());
    EXPECT_EQ(BoxText("txt_chainring"), "53");
    EXPECT_EQ(BoxText("txt_freewheel"), "23");
    EXPECT_TRUE(app.GearSetMode);

    const gearlink_test::PeerRun push =
        RunPeer({"--poke", "dde_front_teeth=39", "--poke", "dde_rear_teeth=17", "--poke",
                 "dde_kmh=32.5", "--poke", "dde_trigger=1"});
    ASSERT_EQ(push.status, 0) << push.err;
    EXPECT_EQ(BoxText("txt_chainring"), "39");
    EXPECT_EQ(BoxText("txt_freewheel"), "17");
    EXPECT_EQ(BoxText("txt_kmh"), "32.5");
    EXPECT_EQ(model.fra_power.caption, "Power Required @  20.19 mph");
    EXPECT_EQ(RunPeer({"--request", "dde_trigger"}).out, "0\n");
}

TEST_F(GearLinkProgram, APeerThatNeverAnswersFailsThePullWithinTheWait) {
    const ServingPeer peer({"--serve", VANTRIX_SAMPLE_GEARS, "--hang"});
    ASSERT_TRUE(peer.isServing());
    QElapsedTimer waited;
    waited.start();
    PressGearSet();
    // A bound on the wait, not a measure of speed: one request's timeout, then the failure.
    EXPECT_LT(waited.elapsed(), 3000);
    ASSERT_EQ(feedback.messages.size(), 1u);
    EXPECT_EQ(feedback.messages[0].text.rfind("Direct update has failed.\r", 0), 0u);
    EXPECT_EQ(BoxText("txt_chainring"), "52");
    EXPECT_FALSE(app.GearSetMode);
}

}  // namespace
