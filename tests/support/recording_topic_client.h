#pragma once

// A peer's topic that answers from a table and records every item asked for, in order,
// instead of reaching another program. An item missing from the table goes unanswered, as
// when the peer does not know it; an empty table is a peer that is not running.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gearlink/topic.h"

namespace testsupport {

class RecordingTopicClient : public gearlink::TopicClient {
public:
    RecordingTopicClient() = default;
    explicit RecordingTopicClient(std::map<std::string, std::string, std::less<>> answers)
        : answers(std::move(answers)) {}

    std::optional<std::string> Request(std::string_view item) override {
        requested.emplace_back(item);
        const auto answer = answers.find(item);
        if (answer == answers.end()) {
            return std::nullopt;
        }
        return answer->second;
    }

    std::map<std::string, std::string, std::less<>> answers;
    std::vector<std::string> requested;
};

}  // namespace testsupport
