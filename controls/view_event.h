#pragma once

// What a window model asks its view to do after an operation: beep, show a message box,
// move the focus, select a box's text, or ask a question whose answer goes back to the
// model. The model decides; the view carries them out in order.

#include <functional>
#include <string>
#include <vector>

#include "controls/feedback.h"

namespace controls {

// A model chooses a message's icon as the Feedback seam names them.
using MessageIcon = FeedbackIcon;

struct UiEvent {
    // Focus gives a box the focus; SelectAll selects its whole text; Question shows a
    // message box with buttons and hands the chosen one to onAnswer.
    enum class Kind { Beep, Message, Focus, SelectAll, Question };
    Kind kind = Kind::Beep;
    std::string text;  // the message or question, or the name of the box
    MessageIcon icon = MessageIcon::None;
    std::string title;
    FeedbackButtons buttons = FeedbackButtons::Ok;
    std::function<void(FeedbackAnswer)> onAnswer;
};

using UiEvents = std::vector<UiEvent>;

inline constexpr const char* kProgramTitle = "Vantrix";

}  // namespace controls
