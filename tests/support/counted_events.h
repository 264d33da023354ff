#pragma once

// What a window model's events come to, counted, for the tests of its beeps.

#include "controls/view_event.h"

namespace testsupport {

inline int Beeps(const controls::UiEvents& events) {
    int beeps = 0;
    for (const controls::UiEvent& event : events) {
        beeps += event.kind == controls::UiEvent::Kind::Beep ? 1 : 0;
    }
    return beeps;
}

}  // namespace testsupport
