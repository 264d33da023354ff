#pragma once

// The events a window model has decided on since its view last took them, in order.

#include <functional>
#include <string>

#include "controls/view_event.h"

namespace controls {

class EventQueue {
public:
    void Beep();
    // A message box with an OK button, titled with the program's name.
    void Message(std::string text, MessageIcon icon = MessageIcon::None);
    void Focus(std::string_view box);
    void SelectAll(std::string_view box);
    // A message box with a choice of buttons; the view hands the answer to onAnswer.
    void Ask(std::string text, FeedbackButtons buttons, MessageIcon icon,
             std::function<void(FeedbackAnswer)> onAnswer);

    UiEvents Take();
    bool isEmpty() const { return events_.empty(); }

private:
    UiEvents events_;
};

}  // namespace controls
