#pragma once

// The two ends of the gear link, as the windows see them: a topic of another program that
// this one asks for items, one at a time, and a topic of this program whose items another
// program may ask for or set. The transport behind them is not the windows' concern.

#include <optional>
#include <string>
#include <string_view>

namespace gearlink {

// A topic of a peer program, asked for one item at a time (a cold link).
class TopicClient {
public:
    virtual ~TopicClient() = default;
    // The item's text; nothing when the peer is not running, does not know the item, or
    // does not answer in time.
    virtual std::optional<std::string> Request(std::string_view item) = 0;
};

// A topic this program serves: the items a peer may ask for and set.
class TopicSource {
public:
    virtual ~TopicSource() = default;
    // The item's text; nothing for an item the topic does not hold.
    virtual std::optional<std::string> Request(std::string_view item) const = 0;
    // Sets an item; false for an item the topic does not hold.
    virtual bool Poke(std::string_view item, std::string_view value) = 0;
};

}  // namespace gearlink
