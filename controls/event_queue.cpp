/*
 * Appends events in call order. Each event fills kind, text, icon, title, buttons and answer
 * handler, and leaves empty the fields its kind does not use.
 */
#include "controls/event_queue.h"

#include <utility>

namespace controls {

void EventQueue::Beep() {
    events_.push_back({UiEvent::Kind::Beep, {}, {}, {}, {}, {}});
}

void EventQueue::Message(std::string text, MessageIcon icon) {
    events_.push_back({UiEvent::Kind::Message, std::move(text), icon, kProgramTitle, {}, {}});
}

void EventQueue::Focus(std::string_view box) {
    // The box name is copied, because the caller's string_view may not outlive the event.
    events_.push_back({UiEvent::Kind::Focus, std::string(box), {}, {}, {}, {}});
}

void EventQueue::SelectAll(std::string_view box) {
    events_.push_back({UiEvent::Kind::SelectAll, std::string(box), {}, {}, {}, {}});
}

void EventQueue::Ask(std::string text, FeedbackButtons buttons, MessageIcon icon,
                     std::function<void(FeedbackAnswer)> onAnswer) {
    events_.push_back({UiEvent::Kind::Question, std::move(text), icon, kProgramTitle, buttons,
                       std::move(onAnswer)});
}

UiEvents EventQueue::Take() {
    UiEvents taken;
    // Swapping leaves the queue empty and hands over the events without copying them.
    taken.swap(events_);
    return taken;
}

}  // namespace controls
