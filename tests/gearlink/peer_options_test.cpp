/*
 * Tests ParsePeerOptions, which turns gear-peer's arguments into a mode with its defaults, and the
 * messages and exit statuses the program reports. Serve answers the gear calculator's topic from
 * an items file, Talk runs pokes and requests against vantrx's exchange topic in the order given,
 * and Help overrides every other argument. A refused command line gives an error text and no
 * options.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gearlink/peer/peer_messages.h"
#include "gearlink/peer/peer_options.h"

namespace {

using gearlink::peer::ParsePeerOptions;
using gearlink::peer::PeerMode;
using gearlink::peer::PeerStep;
using gearlink::peer::ServeBehaviour;
using Kind = PeerStep::Kind;

// --serve alone takes the gear calculator's application and topic and answers requests; --hang
// switches to Hang and may come before --serve.
TEST(PeerOptions, ServeTheGearCalculatorsTopicFromAFile) {
    const auto parsed = ParsePeerOptions({"--serve", "gears.txt"});
    ASSERT_TRUE(parsed.options) << parsed.error;
    EXPECT_EQ(parsed.options->mode, PeerMode::Serve);
    EXPECT_EQ(parsed.options->itemsFile, "gears.txt");
    EXPECT_EQ(parsed.options->behaviour, ServeBehaviour::Answer);
    EXPECT_EQ(parsed.options->application, "Cogwise Pro (32 bit)");
    EXPECT_EQ(parsed.options->topic, "frm_sproc");

    const auto hanging = ParsePeerOptions({"--hang", "--serve", "gears.txt"});
    ASSERT_TRUE(hanging.options) << hanging.error;
    EXPECT_EQ(hanging.options->behaviour, ServeBehaviour::Hang);
}

// Talk defaults to vantrx and frm_dde_buffer. A poke splits at its first '=' only, so
// "dde_kmh=a=b" pokes "a=b" and "dde_trigger=" pokes an empty value, while a request carries an
// empty value.
TEST(PeerOptions, KeepPokesAndRequestsInTheOrderGivenForVantrixExchangeTopic) {
    const auto parsed = ParsePeerOptions({"--poke", "dde_front_teeth=53", "--request", "dde_kmh",
                                          "--poke", "dde_kmh=a=b", "--poke", "dde_trigger="});
    ASSERT_TRUE(parsed.options) << parsed.error;
    EXPECT_EQ(parsed.options->mode, PeerMode::Talk);
    EXPECT_EQ(parsed.options->application, "vantrx");
    EXPECT_EQ(parsed.options->topic, "frm_dde_buffer");
    const std::vector<std::tuple<Kind, std::string, std::string>> expected = {
        {Kind::Poke, "dde_front_teeth", "53"},
        {Kind::Request, "dde_kmh", ""},
        {Kind::Poke, "dde_kmh", "a=b"},
        {Kind::Poke, "dde_trigger", ""},
    };
    ASSERT_EQ(parsed.options->steps.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const PeerStep& step = parsed.options->steps[i];
        EXPECT_EQ(std::tie(step.kind, step.item, step.value), expected[i]) << i;
    }
}

// --to and --topic replace the default application and topic, here pointing a request at the gear
// calculator.
TEST(PeerOptions, TakeAnotherProgramAndTopic) {
    const auto parsed = ParsePeerOptions(
        {"--to", "Cogwise Pro (32 bit)", "--topic", "frm_sproc", "--request", "txt_num_fronts"});
    ASSERT_TRUE(parsed.options) << parsed.error;
    EXPECT_EQ(parsed.options->application, "Cogwise Pro (32 bit)");
    EXPECT_EQ(parsed.options->topic, "frm_sproc");
}

// Help is chosen even after "--poke x", which alone would be refused for lacking '='.
TEST(PeerOptions, HelpWinsOverEverythingElse) {
    for (const char* help : {"--help", "-h"}) {
        const auto parsed = ParsePeerOptions({"--poke", "x", help});
        ASSERT_TRUE(parsed.options) << help;
        EXPECT_EQ(parsed.options->mode, PeerMode::Help);
    }
    EXPECT_NE(gearlink::peer::PeerUsage().find("--serve FILE"), std::string::npos);
}

// Each case is matched by a fragment of its error: an empty name before '=' fails like a missing
// '=', a repeated --serve is refused, and serving cannot be mixed with pokes.
TEST(PeerOptions, RefuseCommandLinesThatSayNothingClear) {
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{}, "nothing to do"},
        {{"--serve"}, "--serve needs a value"},
        {{"--poke", "dde_kmh"}, "--poke needs ITEM=VALUE"},
        {{"--poke", "=32"}, "--poke needs ITEM=VALUE"},
        {{"--request", ""}, "--request needs an item"},
        {{"--serve", "a", "--serve", "b"}, "twice"},
        {{"--serve", "a", "--poke", "x=1"}, "cannot be combined"},
        {{"--hang", "--poke", "x=1"}, "--hang goes with --serve"},
        {{"--push", "x=1"}, "unknown argument \"--push\""},
    };
    for (const auto& [arguments, error] : cases) {
        const auto parsed = ParsePeerOptions(arguments);
        EXPECT_FALSE(parsed.options) << error;
        EXPECT_NE(parsed.error.find(error), std::string::npos) << parsed.error;
    }
}

// Exit statuses group the failures: 0 when answered, 3 when the peer refused the item as unknown
// or too long, 2 when there was no peer or no answer.
TEST(PeerMessages, NameTheProgramAndTheItemWithAStatusPerKindOfFailure) {
    using gearlink::TopicOutcome;
    using gearlink::peer::FailureMessage;
    EXPECT_EQ(FailureMessage(TopicOutcome::NoPeer, "vantrx", "frm_dde_buffer", "dde_kmh"),
              "vantrx is not running (nothing owns org.vantrix.dde.vantrx on the session bus)");
    EXPECT_EQ(FailureMessage(TopicOutcome::UnknownItem, "vantrx", "frm_dde_buffer", "dde_x"),
              "vantrx has no item \"dde_x\" in its topic frm_dde_buffer");
    EXPECT_EQ(gearlink::peer::ExitStatusOf(TopicOutcome::Answered), 0);
    EXPECT_EQ(gearlink::peer::ExitStatusOf(TopicOutcome::UnknownItem), 3);
    EXPECT_EQ(gearlink::peer::ExitStatusOf(TopicOutcome::TooLong), 3);
    EXPECT_EQ(gearlink::peer::ExitStatusOf(TopicOutcome::NoPeer), 2);
    EXPECT_EQ(gearlink::peer::ExitStatusOf(TopicOutcome::NoAnswer), 2);
}

}  // namespace
