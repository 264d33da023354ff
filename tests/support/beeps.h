#pragma once

// How many beeps a window model's events hold.

#include <algorithm>

#include "controls/event_queue.h"

namespace testsupport {

inline int Beeps(const controls::UiEvents& events) {
    return static_cast<int>(std::count_if(events.begin(), events.end(), [](const auto& event) {
        return event.kind == controls::UiEvent::Kind::Beep;
    }));
}

}  // namespace testsupport
