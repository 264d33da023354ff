#pragma once

// How a view shows a model's message: through the Feedback seam, with an OK button.

#include "controls/feedback.h"
#include "mainwindow/ui_event.h"

namespace mainwindow {

inline controls::FeedbackIcon FeedbackIconOf(MessageIcon icon) {
    switch (icon) {
        case MessageIcon::Information:
            return controls::FeedbackIcon::Information;
        case MessageIcon::Warning:
            return controls::FeedbackIcon::Warning;
        case MessageIcon::Critical:
            return controls::FeedbackIcon::Critical;
        case MessageIcon::None:
            break;
    }
    return controls::FeedbackIcon::None;
}

inline void ShowModelMessage(controls::Feedback& feedback, const UiEvent& message) {
    feedback.Message(message.text, message.title, FeedbackIconOf(message.icon),
                     controls::FeedbackButtons::Ok);
}

}  // namespace mainwindow
