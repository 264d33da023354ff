/*
 * Writes each beep and message to the stream as one line and flushes it at once, so the line
 * reaches the stream before the run goes on; every write sets hasWritten_.
 */
#include "controls/stream_feedback.h"

#include <ostream>

namespace controls {

namespace {

// The word that opens a message line after its title. None gets no word, and so does any value the
// switch does not name.
const char* IconWord(FeedbackIcon icon) {
    switch (icon) {
        case FeedbackIcon::Information:
            return "information: ";
        case FeedbackIcon::Question:
            return "question: ";
        case FeedbackIcon::Warning:
            return "warning: ";
        case FeedbackIcon::Critical:
            return "error: ";
        case FeedbackIcon::None:
            break;
    }
    return "";
}

}  // namespace

void StreamFeedback::Beep() {
    stream_ << "beep\n";
    stream_.flush();
    hasWritten_ = true;
}

FeedbackAnswer StreamFeedback::Message(const std::string& text, const std::string& title,
                                       FeedbackIcon icon, FeedbackButtons buttons) {
    stream_ << title << ": " << IconWord(icon) << WithLineFeeds(text) << '\n';
    stream_.flush();
    hasWritten_ = true;
    // The answer is the one Escape gives for these buttons, whatever the message says.
    return EscapeAnswer(buttons);
}

}  // namespace controls
