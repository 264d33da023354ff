/*
 * Builds the reply a served topic gives a peer, apart from the bus. Each answer checks text
 * lengths first and only then asks the TopicSource. A refusal carries one of the two error names
 * that OutcomeOfError, on the calling side, maps back to TooLong or UnknownItem.
 */
#include "gearlink/topic_reply.h"

#include <string>
#include <utility>

#include "gearlink/dbus_names.h"

namespace gearlink {

namespace {

TopicReply Refusal(TopicRefusal refusal, std::string message) {
    TopicReply reply;
    reply.refusal = refusal;
    // The error name follows the refusal kind; any refusal other than TooLong is named as an
    // unknown item.
    reply.errorName =
        std::string(refusal == TopicRefusal::TooLong ? kTooLongError : kUnknownItemError);
    reply.errorMessage = std::move(message);
    return reply;
}

TopicReply TooLong() {
    return Refusal(TopicRefusal::TooLong, "An item or a value is longer than " +
                                              std::to_string(kMaxTextCharacters) + " characters");
}

TopicReply UnknownItem(std::string_view item) {
    return Refusal(TopicRefusal::UnknownItem, "No item \"" + std::string(item) + "\"");
}

}  // namespace

TopicReply AnswerRequest(const TopicSource& source, std::string_view item) {
    // The length is checked before the source sees the item, so an overlong name never reaches the
    // lookup.
    if (!IsWithinTextLimit(item)) {
        return TooLong();
    }
    std::optional<std::string> value = source.Request(item);
    if (!value) {
        return UnknownItem(item);
    }
    TopicReply reply;
    reply.value = std::move(*value);
    return reply;
}

TopicReply AnswerPoke(TopicSource& source, std::string_view item, std::string_view value) {
    // The poke is refused when either text is over the limit, before the source can change.
    if (!IsWithinTextLimit(item) || !IsWithinTextLimit(value)) {
        return TooLong();
    }
    if (!source.Poke(item, value)) {
        return UnknownItem(item);
    }
    // An accepted poke answers with an empty value and no refusal.
    return {};
}

}  // namespace gearlink
