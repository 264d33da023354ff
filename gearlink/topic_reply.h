#pragma once

// What a topic of this program answers a peer, before any transport: the item and the value
// come from another program, so a text beyond the link's limit is refused unread, and an
// item the topic does not hold is refused by name.

#include <string>
#include <string_view>

#include "gearlink/topic.h"

namespace gearlink {

enum class TopicRefusal { None, UnknownItem, TooLong };

struct TopicReply {
    TopicRefusal refusal = TopicRefusal::None;
    // The item's text for a request; empty for a poke and for a refusal.
    std::string value;
    // For a refusal: the error's name on the bus and a sentence for the peer.
    std::string errorName;
    std::string errorMessage;

    bool isRefused() const { return refusal != TopicRefusal::None; }
};

TopicReply AnswerRequest(const TopicSource& source, std::string_view item);
TopicReply AnswerPoke(TopicSource& source, std::string_view item, std::string_view value);

}  // namespace gearlink
