#pragma once

// The seam through which windows beep and ask the user things. The program answers with
// Qt's beep and message boxes; tests install a recording fake, so no test waits for a
// human.

#include <string>

namespace controls {

enum class FeedbackIcon { None, Information, Question, Warning, Critical };

enum class FeedbackButtons { Ok, OkCancel, YesNo, YesNoCancel };

enum class FeedbackAnswer { Ok, Cancel, Yes, No };

// The answer Escape gives a message box: its last button, so that nothing is agreed to.
inline FeedbackAnswer EscapeAnswer(FeedbackButtons buttons) {
    switch (buttons) {
        case FeedbackButtons::OkCancel:
        case FeedbackButtons::YesNoCancel:
            return FeedbackAnswer::Cancel;
        case FeedbackButtons::YesNo:
            return FeedbackAnswer::No;
        case FeedbackButtons::Ok:
            break;
    }
    return FeedbackAnswer::Ok;
}

// A message breaks its lines with a carriage return, alone or before a line feed; shown
// on this desktop, each break is one line feed.
inline std::string WithLineFeeds(const std::string& message) {
    std::string text;
    text.reserve(message.size());
    for (std::size_t i = 0; i < message.size(); ++i) {
        if (message[i] != '\r') {
            text += message[i];
            continue;
        }
        text += '\n';
        if (i + 1 < message.size() && message[i + 1] == '\n') {
            ++i;
        }
    }
    return text;
}

class Feedback {
public:
    virtual ~Feedback() = default;
    // The system beep that signals a refused key, step or value.
    virtual void Beep() = 0;
    // A modal message box; returns the button the user chose.
    virtual FeedbackAnswer Message(const std::string& text, const std::string& title,
                                   FeedbackIcon icon = FeedbackIcon::None,
                                   FeedbackButtons buttons = FeedbackButtons::Ok) = 0;
};

}  // namespace controls
