#pragma once

#include <iosfwd>
#include <string>

#include "controls/feedback.h"

namespace controls {

// Feedback for a run that nobody watches: each beep and message becomes one line of a
// text stream, and a message is answered as Escape answers its box (its last button), so
// the run never waits and never agrees to anything.
class StreamFeedback : public Feedback {
public:
    explicit StreamFeedback(std::ostream& stream) : stream_(stream) {}

    void Beep() override;
    FeedbackAnswer Message(const std::string& text, const std::string& title, FeedbackIcon icon,
                           FeedbackButtons buttons) override;

    bool hasWritten() const { return hasWritten_; }

private:
    std::ostream& stream_;
    bool hasWritten_ = false;
};

}  // namespace controls
