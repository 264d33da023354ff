/*
 * Drains a window model's events into the log until the model raises no more. Beeps are counted,
 * the texts of messages and questions are kept, and each question with a callback is answered as
 * Escape would answer its box.
 */
#include "cli/event_log.h"

#include <algorithm>
#include <ostream>

#include "controls/feedback.h"

namespace cli {

void EventLog::Take(controls::FormModelBase& form, Repeats repeats, Report report) {
    using Kind = controls::UiEvent::Kind;
    // An answer may make the window show more; a window that asks without end is cut off.
    constexpr int kMostRounds = 64;
    // Each round takes everything raised so far, including events raised by the answers given in
    // the previous round.
    for (int round = 0; round < kMostRounds; ++round) {
        controls::UiEvents events = form.TakeEvents();
        if (events.empty()) {
            return;
        }
        for (controls::UiEvent& event : events) {
            if (event.kind == Kind::Beep) {
                ++beeps_;
                continue;
            }
            if (event.kind != Kind::Message && event.kind != Kind::Question) {
                continue;
            }
            if (report == Report::FileFailures) {
                fileFailed_ = true;
                err_ << "vantrx-calc: " << event.text << "\n";
            }
            // Under Once, a text already logged is not added again, though with FileFailures it
            // has still gone to standard error just above.
            if (repeats == Repeats::EachTime ||
                std::find(messages_.begin(), messages_.end(), event.text) == messages_.end()) {
                messages_.push_back(event.text);
            }
            if (event.kind == Kind::Question && event.onAnswer) {
                event.onAnswer(controls::EscapeAnswer(event.buttons));
            }
        }
    }
}

}  // namespace cli
