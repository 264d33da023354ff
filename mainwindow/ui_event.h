#pragma once

// What a window model asks its view to do after an operation: beep, show a message box,
// move the focus. The model decides; the view carries them out in order.

#include <string>
#include <vector>

namespace mainwindow {

enum class MessageIcon { None, Information, Warning, Critical };

struct UiEvent {
    // Focus gives a box the focus; SelectAll selects its whole text.
    enum class Kind { Beep, Message, Focus, SelectAll };
    Kind kind = Kind::Beep;
    std::string text;  // the message, or the name of the box to focus
    MessageIcon icon = MessageIcon::None;
    std::string title;
};

using UiEvents = std::vector<UiEvent>;

inline constexpr const char* kProgramTitle = "Vantrix";

}  // namespace mainwindow
