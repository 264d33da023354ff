/*
 * Maps the name of a D-Bus error reply to a TopicOutcome by comparing it with a fixed table of
 * standard bus errors and this link's own two refusal names.
 */
#include "gearlink/topic_outcome.h"

#include <array>
#include <utility>

#include "gearlink/dbus_names.h"

namespace gearlink {

TopicOutcome OutcomeOfError(std::string_view errorName) {
    // Several names share one outcome: both names for a missing owner mean NoPeer, the three
    // timeout names mean NoAnswer, and a missing object, interface or method means the peer runs
    // without that topic.
    static constexpr std::array<std::pair<std::string_view, TopicOutcome>, 11> kOutcomes{{
        {"org.freedesktop.DBus.Error.ServiceUnknown", TopicOutcome::NoPeer},
        {"org.freedesktop.DBus.Error.NameHasNoOwner", TopicOutcome::NoPeer},
        {"org.freedesktop.DBus.Error.NoReply", TopicOutcome::NoAnswer},
        {"org.freedesktop.DBus.Error.Timeout", TopicOutcome::NoAnswer},
        {"org.freedesktop.DBus.Error.TimedOut", TopicOutcome::NoAnswer},
        {"org.freedesktop.DBus.Error.UnknownObject", TopicOutcome::NoTopic},
        {"org.freedesktop.DBus.Error.UnknownInterface", TopicOutcome::NoTopic},
        {"org.freedesktop.DBus.Error.UnknownMethod", TopicOutcome::NoTopic},
        {"org.freedesktop.DBus.Error.Disconnected", TopicOutcome::NoBus},
        {kUnknownItemError, TopicOutcome::UnknownItem},
        {kTooLongError, TopicOutcome::TooLong},
    }};
    for (const auto& [name, outcome] : kOutcomes) {
        // The match is exact and case-sensitive, and the first equal entry wins.
        if (name == errorName) {
            return outcome;
        }
    }
    // Any name not in the table counts as Malformed.
    return TopicOutcome::Malformed;
}

}  // namespace gearlink
