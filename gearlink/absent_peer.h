#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "gearlink/topic.h"

namespace gearlink {

// The peer of a program that has no link to it: every request goes unanswered, as when the
// peer is not running.
class AbsentPeer final : public TopicClient {
public:
    std::optional<std::string> Request(std::string_view /*item*/) override { return std::nullopt; }
};

}  // namespace gearlink
