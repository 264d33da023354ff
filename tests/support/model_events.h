#pragma once

// What a window model's tests read from the events it queued for its view.

#include "controls/view_event.h"

namespace testsupport {

inline int BeepsIn(const controls::UiEvents& events) {
    int beeps = 0;
    for (const controls::UiEvent& event : events) {
        beeps += event.kind == controls::UiEvent::Kind::Beep ? 1 : 0;
    }
    return beeps;
}

}  // namespace testsupport
