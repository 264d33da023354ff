// The client and the server of the link against each other in one process, on the test's
// own session bus.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "gearlink/dbus_names.h"
#include "gearlink/dbus_topic_client.h"
#include "gearlink/dbus_topic_server.h"
#include "gearlink/gear_link.h"
#include "tests/gearlink/recording_topic.h"

namespace {

using gearlink::DbusTopicClient;
using gearlink::DbusTopicServer;
using gearlink::TopicOutcome;

// Each test gets a fresh RecordingTopic served on the session bus. The client is built during
// member initialisation, before SetUp creates the server, so it exists before the name is
// registered.
class ServedExchangeTopic : public ::testing::Test {
protected:
    void SetUp() override {
        // ASSERT in SetUp ends the test before its body when the bus or the server is missing.
        ASSERT_TRUE(QDBusConnection::sessionBus().isConnected())
            << "the suite runs under dbus-run-session";
        server = std::make_unique<DbusTopicServer>("vantrx", "frm_dde_buffer", topic);
        ASSERT_TRUE(server->isServing());
    }

    // Declared before server, so topic is built first and destroyed after it.
    gearlink_test::RecordingTopic topic = gearlink_test::ExchangeTopic();
    // Held by pointer so that a test can destroy the server while the client lives on.
    std::unique_ptr<DbusTopicServer> server;
    DbusTopicClient client{"vantrx", "frm_dde_buffer"};
};

// A poked value is what a later request returns. Pokes are recorded in call order, and texts pass
// unchanged, so "32,5" keeps its comma.
TEST_F(ServedExchangeTopic, AnswersRequestsAndTakesPokesInOrder) {
    EXPECT_EQ(client.Request("dde_trigger"), "0");
    EXPECT_EQ(client.PokeItem("dde_front_teeth", "53").outcome, TopicOutcome::Answered);
    EXPECT_EQ(client.PokeItem("dde_kmh", "32,5").outcome, TopicOutcome::Answered);
    EXPECT_EQ(client.Request("dde_front_teeth"), "53");
    EXPECT_EQ(topic.pokes, (std::vector<std::pair<std::string, std::string>>{
                               {"dde_front_teeth", "53"}, {"dde_kmh", "32,5"}}));
}

// Each call form reports an unknown item: Request gives no value, while RequestItem and PokeItem
// give UnknownItem.
TEST_F(ServedExchangeTopic, GivesNothingForAnItemItDoesNotHold) {
    EXPECT_EQ(client.Request("dde_wheel"), std::nullopt);
    EXPECT_EQ(client.RequestItem("dde_wheel").outcome, TopicOutcome::UnknownItem);
    EXPECT_EQ(client.PokeItem("dde_wheel", "700").outcome, TopicOutcome::UnknownItem);
}

TEST_F(ServedExchangeTopic, RefusesTextsBeyondTheLimitWithoutPassingThemOn) {
    // One character over kMaxTextCharacters.
    const std::string tooLong(gearlink::kMaxTextCharacters + 1, '5');
    EXPECT_EQ(client.RequestItem(tooLong).outcome, TopicOutcome::TooLong);
    EXPECT_EQ(client.PokeItem("dde_kmh", tooLong).outcome, TopicOutcome::TooLong);
    // Too long as either the item or the value gives the same outcome, and the topic records
    // neither requests nor pokes.
    EXPECT_EQ(client.PokeItem(tooLong, "1").outcome, TopicOutcome::TooLong);
    EXPECT_TRUE(topic.pokes.empty());
    EXPECT_TRUE(topic.requests.empty());
}

// What any D-Bus program sees: the interface by its name, the methods' signatures, and the
// error reply's name.
TEST_F(ServedExchangeTopic, SpeaksTheTopicInterfaceToAnyCaller) {
    auto bus = QDBusConnection::sessionBus();
    QDBusMessage introspect =
        QDBusMessage::createMethodCall("org.vantrix.dde.vantrx", "/frm_dde_buffer",
                                       "org.freedesktop.DBus.Introspectable", "Introspect");
    const QDBusMessage description = bus.call(introspect);
    ASSERT_EQ(description.type(), QDBusMessage::ReplyMessage)
        << description.errorMessage().toStdString();
    // The XML is the reply's first argument. It must show the topic interface and both methods,
    // and no QObject slot such as deleteLater.
    const QString xml = description.arguments().value(0).toString();
    EXPECT_TRUE(xml.contains(R"(<interface name="org.vantrix.dde.Topic">)")) << xml.toStdString();
    EXPECT_TRUE(xml.contains(R"(<method name="Request">)"));
    EXPECT_TRUE(xml.contains(R"(<method name="Poke">)"));
    EXPECT_FALSE(xml.contains("deleteLater"));

    QDBusMessage request = QDBusMessage::createMethodCall(
        "org.vantrix.dde.vantrx", "/frm_dde_buffer", "org.vantrix.dde.Topic", "Request");
    request << QStringLiteral("dde_wheel");
    // A raw caller sees an unknown item as a D-Bus error reply carrying this error name.
    const QDBusMessage refusal = bus.call(request);
    EXPECT_EQ(refusal.type(), QDBusMessage::ErrorMessage);
    EXPECT_EQ(refusal.errorName(), "org.vantrix.dde.Error.UnknownItem");
}

TEST_F(ServedExchangeTopic, IsGoneWithTheServer) {
    // Destroying the server drops its bus name straight away; processEvents then runs pending Qt
    // events before the client's next call, which must report NoPeer.
    server.reset();
    EXPECT_FALSE(
        QDBusConnection::sessionBus().interface()->isServiceRegistered("org.vantrix.dde.vantrx"));
    QCoreApplication::processEvents();
    EXPECT_EQ(client.RequestItem("dde_trigger").outcome, TopicOutcome::NoPeer);
}

// No program owns the name, so RequestItem reports NoPeer and Request gives no value.
// GearCalculatorTopic() gives no value in the same way.
TEST(GearLinkClient, GivesNothingWhenNoProgramServesTheTopic) {
    DbusTopicClient gearCalculator("Cogwise Pro (32 bit)", "frm_sproc");
    EXPECT_EQ(gearCalculator.Request("txt_num_fronts"), std::nullopt);
    EXPECT_EQ(gearCalculator.RequestItem("txt_num_fronts").outcome, TopicOutcome::NoPeer);
    EXPECT_EQ(gearlink::GearCalculatorTopic()->Request("txt_num_fronts"), std::nullopt);
}

// The program's name is owned but the topic path differs, which gives NoTopic rather than NoPeer.
TEST(GearLinkClient, GivesNothingForATopicTheProgramDoesNotServe) {
    auto topic = gearlink_test::ExchangeTopic();
    const DbusTopicServer server("vantrx", "frm_dde_buffer", topic);
    ASSERT_TRUE(server.isServing());
    DbusTopicClient otherTopic("vantrx", "frm_sproc");
    EXPECT_EQ(otherTopic.RequestItem("dde_trigger").outcome, TopicOutcome::NoTopic);
}

TEST(GearLinkWithoutABus, NeitherServesNorAsks) {
    // A private connection to a socket path that does not exist stays unconnected. A server given
    // it does not serve, and a client reports NoBus rather than NoPeer. disconnectFromBus then
    // drops the named connection.
    const QDBusConnection noBus =
        QDBusConnection::connectToBus("unix:path=/nonexistent/vantrx-bus", "no bus");
    ASSERT_FALSE(noBus.isConnected());
    auto topic = gearlink_test::ExchangeTopic();
    const DbusTopicServer server("vantrx", "frm_dde_buffer", topic, noBus);
    EXPECT_FALSE(server.isServing());
    DbusTopicClient client("vantrx", "frm_dde_buffer", noBus);
    EXPECT_EQ(client.RequestItem("dde_trigger").outcome, TopicOutcome::NoBus);
    QDBusConnection::disconnectFromBus("no bus");
}

// ServeExchangeTopic registers under the same names as the fixture, so a plain client reaches it.
TEST(GearLinkFactories, ServeTheExchangeTopicUnderVantrixName) {
    auto topic = gearlink_test::ExchangeTopic();
    const auto server = gearlink::ServeExchangeTopic(topic);
    ASSERT_NE(server, nullptr);
    DbusTopicClient client("vantrx", "frm_dde_buffer");
    EXPECT_EQ(client.Request("dde_is_metric"), "0");
}

}  // namespace
