#pragma once

// How a call to a peer's topic ended, from the reply the bus gave: the caller tells apart a
// peer that is not there, one that does not answer, and an item the peer refuses.

#include <string_view>

namespace gearlink {

enum class TopicOutcome {
    Answered,
    NoBus,        // no session bus to call over
    NoPeer,       // nothing owns the peer's service
    NoTopic,      // the peer runs but serves no such topic
    NoAnswer,     // the peer did not answer in time
    UnknownItem,  // the topic holds no such item
    TooLong,      // the item, the value or the answer is beyond the link's limit
    Malformed,    // an answer that is not the one text asked for, or another failure
};

// The outcome of an error reply, from its name.
TopicOutcome OutcomeOfError(std::string_view errorName);

}  // namespace gearlink
