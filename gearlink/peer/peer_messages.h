#pragma once

// What gear-peer tells its user when a call to the other program fails, and the exit
// status that goes with it.

#include <string>
#include <string_view>

#include "gearlink/topic_outcome.h"

namespace gearlink::peer {

inline constexpr int kExitUsage = 1;
inline constexpr int kExitUnreachable = 2;
inline constexpr int kExitRefused = 3;

// A sentence naming the program, its topic and the item, for any outcome but Answered.
std::string FailureMessage(TopicOutcome outcome, std::string_view application,
                           std::string_view topic, std::string_view item);

// 0 for Answered.
int ExitStatusOf(TopicOutcome outcome);

}  // namespace gearlink::peer
