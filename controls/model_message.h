#pragma once

// How a view shows a model's message or question: through the Feedback seam.

#include "controls/feedback.h"
#include "controls/view_event.h"

namespace controls {

// Shows the message (with its buttons, for a question) and returns the answer.
inline FeedbackAnswer ShowModelMessage(Feedback& feedback, const UiEvent& message) {
    return feedback.Message(message.text, message.title, message.icon, message.buttons);
}

}  // namespace controls
