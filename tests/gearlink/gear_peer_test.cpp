// The link against the gear-peer program: the client asks a peer that serves a gear set,
// and gear-peer pokes and requests a topic this process serves.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTest>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "gearlink/dbus_names.h"
#include "gearlink/dbus_topic_client.h"
#include "gearlink/dbus_topic_server.h"
#include "gearlink/peer/items_topic.h"
#include "tests/gearlink/gear_peer_process.h"
#include "tests/gearlink/recording_topic.h"
#include "tests/storage/temp_folder.h"

namespace {

using gearlink_test::PeerRun;
using gearlink_test::RunPeer;
using gearlink_test::ServingPeer;

using gearlink::DbusTopicClient;
using gearlink::DbusTopicServer;
using gearlink::TopicOutcome;

// Writes the text to items.txt in the folder and returns that path as a QString, ready to follow
// --serve on the peer's command line.
QString ItemsFile(const storage_test::TempFolder& folder, const std::string& text) {
    storage_test::WriteBytes(folder / "items.txt", text);
    return QString::fromStdString((folder / "items.txt").string());
}

// The served answer for each item must equal what reading the same file in this process gives, so
// the file reader and the peer's bus side agree item by item.
TEST(GearPeerServing, AnswersEveryItemOfItsFile) {
    const ServingPeer peer({"--serve", VANTRIX_SAMPLE_GEARS});
    ASSERT_TRUE(peer.isServing());
    const auto sample = gearlink::peer::ReadItemsFile(VANTRIX_SAMPLE_GEARS);
    ASSERT_TRUE(sample.topic);

    // The application and topic are the gear calculator's, the defaults gear-peer serves under
    // with --serve.
    DbusTopicClient gearCalculator("Cogwise Pro (32 bit)", "frm_sproc");
    const std::vector<std::string> items = {"txt_num_fronts", "txt_num_rears", "txt_max_rpm",
                                            "txt_min_rpm",    "txt_rear(0)",   "txt_rear(9)",
                                            "txt_front(0)",   "txt_front(1)",  "txt_target_rpm"};
    for (const std::string& item : items) {
        EXPECT_EQ(gearCalculator.Request(item), sample.topic->Request(item)) << item;
    }
    // Pins the sample's second chainring, so a change to the sample file shows here and not only
    // as two readers agreeing on a wrong value.
    EXPECT_EQ(gearCalculator.Request("txt_front(1)"), "53");
}

TEST(GearPeerServing, GivesNothingForAnItemNotInItsFile) {
    const ServingPeer peer({"--serve", VANTRIX_SAMPLE_GEARS});
    ASSERT_TRUE(peer.isServing());
    DbusTopicClient gearCalculator("Cogwise Pro (32 bit)", "frm_sproc");
    // Request folds every failure into nullopt; RequestItem keeps the reason, here UnknownItem.
    EXPECT_EQ(gearCalculator.Request("txt_rear(10)"), std::nullopt);
    EXPECT_EQ(gearCalculator.RequestItem("txt_rear(10)").outcome, TopicOutcome::UnknownItem);
    // The peer goes on serving after a refusal.
    EXPECT_EQ(gearCalculator.Request("txt_rear(0)"), "12");
}

TEST(GearPeerServing, LongTextsAreRefusedOnBothSides) {
    const storage_test::TempFolder folder;
    // longest is exactly kMaxTextCharacters nines; too_long holds one nine more, which is one past
    // the limit.
    const std::string longest(gearlink::kMaxTextCharacters, '9');
    const ServingPeer peer(
        {"--serve", ItemsFile(folder, "longest=" + longest + "\ntoo_long=" + longest + "9\n")});
    ASSERT_TRUE(peer.isServing());
    DbusTopicClient gearCalculator("Cogwise Pro (32 bit)", "frm_sproc");
    EXPECT_EQ(gearCalculator.Request("longest"), longest);
    // An answer beyond the limit is not taken from the peer.
    EXPECT_EQ(gearCalculator.Request("too_long"), std::nullopt);
    // The peer sent too_long, so this TooLong comes from the client's own check of the answer.
    EXPECT_EQ(gearCalculator.RequestItem("too_long").outcome, TopicOutcome::TooLong);
    // An item name beyond the limit is refused by the peer's side.
    EXPECT_EQ(gearCalculator.RequestItem(longest + "9").outcome, TopicOutcome::TooLong);
}

// With --hang the peer still takes the service and prints "serving", but the requests made to it
// get no reply.
TEST(GearPeerServing, AClientStopsWaitingForAPeerThatDoesNotAnswer) {
    const ServingPeer peer({"--serve", VANTRIX_SAMPLE_GEARS, "--hang"});
    ASSERT_TRUE(peer.isServing());
    DbusTopicClient gearCalculator("Cogwise Pro (32 bit)", "frm_sproc");
    QElapsedTimer waited;
    waited.start();
    // This first request is the one that waits out the timeout before giving nullopt.
    EXPECT_EQ(gearCalculator.Request("txt_num_fronts"), std::nullopt);
    // The requests that follow in the same turn of the event loop do not wait again.
    EXPECT_EQ(gearCalculator.RequestItem("txt_num_rears").outcome, TopicOutcome::NoAnswer);
    EXPECT_EQ(gearCalculator.RequestItem("txt_max_rpm").outcome, TopicOutcome::NoAnswer);
    // A bound on the wait (two seconds for the first request, none for the others), not a
    // measurement of speed.
    EXPECT_LT(waited.elapsed(), 3000);
}

// A client first finds nobody owning the service (NoPeer); once the peer serves, one pass of
// processEvents lets the same client object reach it, so NoPeer is not kept for good.
TEST(GearPeerServing, AClientAsksAgainOnceControlReturnsToTheEventLoop) {
    DbusTopicClient gearCalculator("Cogwise Pro (32 bit)", "frm_sproc");
    EXPECT_EQ(gearCalculator.RequestItem("txt_num_fronts").outcome, TopicOutcome::NoPeer);
    const ServingPeer peer({"--serve", VANTRIX_SAMPLE_GEARS});
    ASSERT_TRUE(peer.isServing());
    QCoreApplication::processEvents();
    EXPECT_EQ(gearCalculator.Request("txt_num_fronts"), "2");
}

// The service goes to whoever takes it first: the in-process server does not serve, the client
// still gets the first peer's "2", and a second gear-peer exits with status 2 naming the service
// as owned by another.
TEST(GearPeerServing, ASecondServerOfTheSameServiceServesNothingAndSaysNothing) {
    const ServingPeer peer({"--serve", VANTRIX_SAMPLE_GEARS});
    ASSERT_TRUE(peer.isServing());
    gearlink::peer::ItemsTopic ownTopic;
    ownTopic.Add("txt_num_fronts", "3");
    const DbusTopicServer second("Cogwise Pro (32 bit)", "frm_sproc", ownTopic);
    EXPECT_FALSE(second.isServing());
    DbusTopicClient gearCalculator("Cogwise Pro (32 bit)", "frm_sproc");
    EXPECT_EQ(gearCalculator.Request("txt_num_fronts"), "2");

    const PeerRun secondPeer = RunPeer({"--serve", VANTRIX_SAMPLE_GEARS});
    EXPECT_EQ(secondPeer.status, 2);
    EXPECT_NE(secondPeer.err.find("org.vantrix.dde.Cogwise_Pro__32_bit_ is owned by another"),
              std::string::npos)
        << secondPeer.err;
}

// A line without '=' stops the peer before it serves, with status 1 and the line number taken from
// the parse error.
TEST(GearPeerServing, RefusesAnItemsFileItCannotRead) {
    const storage_test::TempFolder folder;
    const PeerRun run = RunPeer({"--serve", ItemsFile(folder, "txt_num_fronts\n")});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("line 1: not ITEM=VALUE"), std::string::npos) << run.err;
}

// Serves a RecordingTopic as vantrx's frm_dde_buffer inside the test process; RunPeer keeps this
// process's event loop running so the server can answer gear-peer's calls.
class GearPeerTalking : public ::testing::Test {
protected:
    // Without the service owned every run here would end with status 2, so the test stops at the
    // real cause instead.
    void SetUp() override { ASSERT_TRUE(server.isServing()); }

    gearlink_test::RecordingTopic topic = gearlink_test::ExchangeTopic();
    // Declared after topic, so the topic it serves is built first.
    DbusTopicServer server{"vantrx", "frm_dde_buffer", topic};
};

// The trigger comes last, after the values it is meant to hand over.
TEST_F(GearPeerTalking, PokesTheItemsInTheOrderGiven) {
    const PeerRun run = RunPeer({"--poke", "dde_front_teeth=53", "--poke", "dde_rear_teeth=17",
                                 "--poke", "dde_kmh=32.5", "--poke", "dde_trigger=1"});
    EXPECT_EQ(run.status, 0) << run.err;
    // Pokes print nothing; only requests write their answers to standard output.
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(topic.pokes,
              (std::vector<std::pair<std::string, std::string>>{{"dde_front_teeth", "53"},
                                                                {"dde_rear_teeth", "17"},
                                                                {"dde_kmh", "32.5"},
                                                                {"dde_trigger", "1"}}));
}

// The first request prints the value ExchangeTopic starts dde_kmh with, the second the value just
// poked, one answer per line.
TEST_F(GearPeerTalking, PrintsTheItemsItRequests) {
    const PeerRun run =
        RunPeer({"--request", "dde_kmh", "--poke", "dde_kmh=32.5", "--request", "dde_kmh"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "0\n32.5\n");
}

// The unknown item still reaches the topic and is recorded; the peer then stops with status 3 and
// never sends the trigger.
TEST_F(GearPeerTalking, StopsAtAnUnknownItemAndSaysWhich) {
    const PeerRun run = RunPeer(
        {"--poke", "dde_front_teeth=53", "--poke", "dde_wheel=700", "--poke", "dde_trigger=1"});
    EXPECT_EQ(run.status, 3);
    EXPECT_EQ(run.err, "gear-peer: vantrx has no item \"dde_wheel\" in its topic frm_dde_buffer\n");
    EXPECT_EQ(topic.pokes, (std::vector<std::pair<std::string, std::string>>{
                               {"dde_front_teeth", "53"}, {"dde_wheel", "700"}}));
}

// With nothing owning vantrx's service the peer exits with status 2 and names the service it
// looked for.
TEST(GearPeerTalkingToNobody, SaysVantrixIsNotRunning) {
    const PeerRun run = RunPeer({"--poke", "dde_trigger=1"});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err,
              "gear-peer: vantrx is not running (nothing owns org.vantrix.dde.vantrx on the "
              "session bus)\n");
}

// A run that ends right after its call leaves nothing on standard error but its own
// message, however soon the program ends after connecting.
TEST(GearPeerTalkingToNobody, SaysNothingElseOnItsWayOut) {
    // Repeated 50 times because what is printed on the way out can depend on how soon the program
    // ends, so a single run could pass by chance.
    for (int run = 0; run < 50; ++run) {
        const PeerRun poke = RunPeer({"--poke", "dde_trigger=1"});
        ASSERT_EQ(poke.err.find("invalid type"), std::string::npos) << "run " << run << "\n"
                                                                    << poke.err;
    }
}

// --help succeeds and prints the usage on standard output; a --poke without '=' is refused with
// status 1, the same status as an unreadable items file.
TEST(GearPeerCommandLine, ExplainsItselfAndRefusesWhatItCannotDo) {
    const PeerRun help = RunPeer({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("gear-peer --serve FILE"), std::string::npos);

    const PeerRun wrong = RunPeer({"--poke", "dde_kmh"});
    EXPECT_EQ(wrong.status, 1);
    EXPECT_NE(wrong.err.find("--poke needs ITEM=VALUE"), std::string::npos) << wrong.err;
}

}  // namespace
