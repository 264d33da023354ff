#pragma once

// A topic for tests: it holds a few items, answers requests from them, and records every
// request and every poke that reaches it, in order.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "gearlink/topic.h"

namespace gearlink_test {

class RecordingTopic : public gearlink::TopicSource {
public:
    explicit RecordingTopic(std::map<std::string, std::string, std::less<>> items)
        : items_(std::move(items)) {}

    std::optional<std::string> Request(std::string_view item) const override {
        requests.emplace_back(item);
        const auto found = items_.find(item);
        if (found == items_.end()) {
            return std::nullopt;
        }
        return found->second;
    }

    bool Poke(std::string_view item, std::string_view value) override {
        pokes.emplace_back(item, value);
        const auto found = items_.find(item);
        if (found == items_.end()) {
            return false;
        }
        found->second = std::string(value);
        return true;
    }

    mutable std::vector<std::string> requests;
    std::vector<std::pair<std::string, std::string>> pokes;

private:
    std::map<std::string, std::string, std::less<>> items_;
};

// The exchange topic's items as a peer finds them before it pushes anything.
inline RecordingTopic ExchangeTopic() {
    return RecordingTopic({{"dde_front_teeth", "0"},
                           {"dde_rear_teeth", "0"},
                           {"dde_kmh", "0"},
                           {"dde_trigger", "0"},
                           {"dde_is_metric", "0"}});
}

}  // namespace gearlink_test
