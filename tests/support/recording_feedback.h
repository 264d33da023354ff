#pragma once

// A Feedback that records every beep and message instead of making a sound or opening a
// box, and answers each message with a chosen button.

#include <functional>
#include <string>
#include <vector>

#include "controls/feedback.h"

namespace testsupport {

struct RecordedMessage {
    std::string text;
    std::string title;
    controls::FeedbackIcon icon;
    controls::FeedbackButtons buttons;
};

class RecordingFeedback : public controls::Feedback {
public:
    void Beep() override { ++beeps; }
    controls::FeedbackAnswer Message(const std::string& text, const std::string& title,
                                     controls::FeedbackIcon icon,
                                     controls::FeedbackButtons buttons) override {
        messages.push_back({text, title, icon, buttons});
        if (onMessage) {
            onMessage();
        }
        return answer;
    }
    void Clear() {
        beeps = 0;
        messages.clear();
    }

    int beeps = 0;
    std::vector<RecordedMessage> messages;
    controls::FeedbackAnswer answer = controls::FeedbackAnswer::Ok;
    // Runs while a message is "open", for tests of what happens meanwhile.
    std::function<void()> onMessage;
};

}  // namespace testsupport
