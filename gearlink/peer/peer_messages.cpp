/*
 * Turns a topic call's outcome into a sentence for gear-peer's user and into an exit status.
 * FailureMessage names the application, its bus service or object path and the quoted item, as the
 * outcome needs; ExitStatusOf sorts outcomes into a topic refusing an item, exit 3, and every
 * other failure, exit 2.
 */
#include "gearlink/peer/peer_messages.h"

#include "gearlink/dbus_names.h"

namespace gearlink::peer {

std::string FailureMessage(TopicOutcome outcome, std::string_view application,
                           std::string_view topic, std::string_view item) {
    const std::string program(application);
    const std::string topicName(topic);
    const std::string quotedItem = "\"" + std::string(item) + "\"";
    switch (outcome) {
        case TopicOutcome::Answered:
            // Answered is no failure, so it has no sentence.
            return {};
        case TopicOutcome::NoBus:
            return "there is no D-Bus session bus (DBUS_SESSION_BUS_ADDRESS is not set, or its "
                   "bus is gone)";
        case TopicOutcome::NoPeer:
            return program + " is not running (nothing owns " + ServiceName(application) +
                   " on the session bus)";
        case TopicOutcome::NoTopic:
            return program + " runs but serves no topic " + topicName + " (" + ObjectPath(topic) +
                   ")";
        case TopicOutcome::NoAnswer:
            return program + " did not answer in time for the item " + quotedItem;
        case TopicOutcome::UnknownItem:
            return program + " has no item " + quotedItem + " in its topic " + topicName;
        case TopicOutcome::TooLong:
            return program + " refused the item " + quotedItem + ": an item or value over " +
                   std::to_string(kMaxTextCharacters) + " characters";
        case TopicOutcome::Malformed:
            // Malformed leaves the switch for the general sentence below, which also covers any
            // value outside the listed outcomes.
            break;
    }
    return program + " gave no proper answer for the item " + quotedItem;
}

int ExitStatusOf(TopicOutcome outcome) {
    switch (outcome) {
        case TopicOutcome::Answered:
            return 0;
        case TopicOutcome::UnknownItem:
        case TopicOutcome::TooLong:
            // The peer was reached and refused the item, which is told apart from not reaching it.
            return kExitRefused;
        case TopicOutcome::NoBus:
        case TopicOutcome::NoPeer:
        case TopicOutcome::NoTopic:
        case TopicOutcome::NoAnswer:
        case TopicOutcome::Malformed:
            break;
    }
    // Every failure not listed as a refusal, Malformed included, counts as unreachable.
    return kExitUnreachable;
}

}  // namespace gearlink::peer
