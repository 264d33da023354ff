#pragma once

// A topic that takes a call and does not answer it while the caller waits: it sleeps far
// past any caller's timeout, so a caller's bound on its wait can be seen from outside.

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include "gearlink/topic.h"

namespace gearlink::peer {

class HangingTopic : public TopicSource {
public:
    static constexpr std::chrono::seconds kSilence{60};

    std::optional<std::string> Request(std::string_view) const override {
        std::this_thread::sleep_for(kSilence);
        return std::nullopt;
    }
    bool Poke(std::string_view, std::string_view) override {
        std::this_thread::sleep_for(kSilence);
        return false;
    }
};

}  // namespace gearlink::peer
