/*
 * Checks how a topic answers callers on the bus. AnswerRequest and AnswerPoke turn what a
 * RecordingTopic does into a TopicReply, refusing unknown items and over-long texts with named
 * errors. OutcomeOfError sorts a bus error name into a TopicOutcome. The topic's request and poke
 * records show whether a refused call ever reached it.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "gearlink/dbus_names.h"
#include "gearlink/topic_outcome.h"
#include "gearlink/topic_reply.h"
#include "tests/gearlink/recording_topic.h"

namespace {

using gearlink::AnswerPoke;
using gearlink::AnswerRequest;
using gearlink::TopicRefusal;
using gearlink_test::ExchangeTopic;

// kLongest is exactly kMaxTextCharacters long and kTooLong one character more, so the pair
// brackets the limit: the first must be taken, the second refused.
const std::string kLongest(gearlink::kMaxTextCharacters, '7');
const std::string kTooLong = kLongest + "7";

TEST(TopicReply, AnswersAnItemTheTopicHolds) {
    const auto topic = ExchangeTopic();
    const auto reply = AnswerRequest(topic, "dde_kmh");
    EXPECT_FALSE(reply.isRefused());
    EXPECT_EQ(reply.value, "0");
}

// A request and a poke of the same missing item must carry the same refusal and error name, and a
// message quoting the item. That error name must map back to UnknownItem, so a caller can tell it
// apart from bus failures.
TEST(TopicReply, RefusesAnUnknownItemByNameWithTheUnknownItemError) {
    auto topic = ExchangeTopic();
    // The topic is not const because AnswerPoke is given it and may write to it.
    for (const auto& reply :
         {AnswerRequest(topic, "dde_wheel"), AnswerPoke(topic, "dde_wheel", "700")}) {
        EXPECT_EQ(reply.refusal, TopicRefusal::UnknownItem);
        EXPECT_EQ(reply.errorName, gearlink::kUnknownItemError);
        EXPECT_NE(reply.errorMessage.find("\"dde_wheel\""), std::string::npos);
        EXPECT_EQ(gearlink::OutcomeOfError(reply.errorName), gearlink::TopicOutcome::UnknownItem);
    }
}

TEST(TopicReply, PassesOnAPokeOfAKnownItem) {
    auto topic = ExchangeTopic();
    // A poke that is not refused writes through to the topic, so the next request reads "53"
    // instead of the starting "0".
    EXPECT_FALSE(AnswerPoke(topic, "dde_front_teeth", "53").isRefused());
    EXPECT_EQ(AnswerRequest(topic, "dde_front_teeth").value, "53");
}

TEST(TopicReply, RefusesTextsBeyondTheLimitWithoutPassingThemOn) {
    auto topic = ExchangeTopic();
    const std::vector<gearlink::TopicReply> refused = {
        AnswerRequest(topic, kTooLong),
        AnswerPoke(topic, kTooLong, "53"),
        AnswerPoke(topic, "dde_kmh", kTooLong),
    };
    for (const auto& reply : refused) {
        EXPECT_EQ(reply.refusal, TopicRefusal::TooLong);
        EXPECT_EQ(reply.errorName, gearlink::kTooLongError);
    }
    // Both records are empty, so the length check runs before the topic is called; none of the
    // three refused calls reached Request or Poke.
    EXPECT_TRUE(topic.requests.empty());
    EXPECT_TRUE(topic.pokes.empty());

    // A value of exactly the limit is the longest one taken.
    EXPECT_FALSE(AnswerPoke(topic, "dde_kmh", kLongest).isRefused());
    EXPECT_EQ(topic.pokes,
              (std::vector<std::pair<std::string, std::string>>{{"dde_kmh", kLongest}}));
}

TEST(TopicOutcome, TellsTheBusErrorsApart) {
    using gearlink::TopicOutcome;
    // The bus's own names fall into four groups. The two error names ending UnknownItem and
    // TooLong map to their own outcomes. Any other name, even an empty one, is Malformed.
    const std::pair<const char*, TopicOutcome> cases[] = {
        {"org.freedesktop.DBus.Error.ServiceUnknown", TopicOutcome::NoPeer},
        {"org.freedesktop.DBus.Error.NameHasNoOwner", TopicOutcome::NoPeer},
        {"org.freedesktop.DBus.Error.NoReply", TopicOutcome::NoAnswer},
        {"org.freedesktop.DBus.Error.Timeout", TopicOutcome::NoAnswer},
        {"org.freedesktop.DBus.Error.UnknownObject", TopicOutcome::NoTopic},
        {"org.freedesktop.DBus.Error.UnknownMethod", TopicOutcome::NoTopic},
        {"org.freedesktop.DBus.Error.Disconnected", TopicOutcome::NoBus},
        {"org.vantrix.dde.Error.UnknownItem", TopicOutcome::UnknownItem},
        {"org.vantrix.dde.Error.TooLong", TopicOutcome::TooLong},
        {"org.freedesktop.DBus.Error.AccessDenied", TopicOutcome::Malformed},
        {"", TopicOutcome::Malformed},
    };
    for (const auto& [name, outcome] : cases) {
        EXPECT_EQ(gearlink::OutcomeOfError(name), outcome) << name;
    }
}

}  // namespace
