/*
 * Calls one topic of a peer over D-Bus, blocking for at most timeoutMs on each call. RequestItem
 * and PokeItem both go through Call, which builds a method call on the service and path derived
 * from the application and topic names and sorts the reply into a TopicOutcome. A missing bus, a
 * missing peer or no answer marks the client unreachable until the event loop next turns, so
 * several requests from one handler wait only once. Request wraps RequestItem, dropping the
 * outcome and keeping only an answered text.
 */
#include "gearlink/dbus_topic_client.h"

#include <QCoreApplication>
#include <QDBusMessage>
#include <QMetaType>
#include <utility>

#include "gearlink/dbus_names.h"

namespace gearlink {

namespace {

// The length is passed explicitly, so the view need not end in a null character.
QString ToQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

DbusTopicClient::DbusTopicClient(std::string_view application, std::string_view topic,
                                 QDBusConnection connection, int timeoutMs)
    : connection_(std::move(connection)),
      service_(QString::fromStdString(ServiceName(application))),
      path_(QString::fromStdString(ObjectPath(topic))),
      timeoutMs_(timeoutMs) {}

std::optional<std::string> DbusTopicClient::Request(std::string_view item) {
    TopicResult result = RequestItem(item);
    if (result.outcome != TopicOutcome::Answered) {
        return std::nullopt;
    }
    return std::move(result.value);
}

TopicResult DbusTopicClient::RequestItem(std::string_view item) {
    return Call(QStringLiteral("Request"), {ToQString(item)}, ExpectedReply::OneText);
}

TopicResult DbusTopicClient::PokeItem(std::string_view item, std::string_view value) {
    return Call(QStringLiteral("Poke"), {ToQString(item), ToQString(value)},
                ExpectedReply::Nothing);
}

TopicResult DbusTopicClient::Call(const QString& method, const QVariantList& arguments,
                                  ExpectedReply expected) {
    // A cached failure is returned before the bus is touched at all.
    if (unreachable_) {
        return {*unreachable_, {}};
    }
    if (!connection_.isConnected()) {
        return Unreachable(TopicOutcome::NoBus);
    }
    QDBusMessage call =
        QDBusMessage::createMethodCall(service_, path_, ToQString(kTopicInterface), method);
    call.setArguments(arguments);
    const QDBusMessage reply = connection_.call(call, QDBus::Block, timeoutMs_);

    if (reply.type() == QDBusMessage::ErrorMessage) {
        // Only NoBus, NoPeer and NoAnswer are cached; any other error outcome is returned for this
        // call alone, and the next call goes to the bus again.
        const TopicOutcome outcome = OutcomeOfError(reply.errorName().toStdString());
        if (outcome == TopicOutcome::NoBus || outcome == TopicOutcome::NoPeer ||
            outcome == TopicOutcome::NoAnswer) {
            return Unreachable(outcome);
        }
        return {outcome, {}};
    }
    if (reply.type() != QDBusMessage::ReplyMessage) {
        return {TopicOutcome::Malformed, {}};
    }
    if (expected == ExpectedReply::Nothing) {
        return {TopicOutcome::Answered, {}};
    }
    const QVariantList answer = reply.arguments();
    // A Request answer must be exactly one string argument; a reply with no arguments, two
    // arguments or a non-string argument is Malformed.
    if (answer.size() != 1 || answer.front().metaType().id() != QMetaType::QString) {
        return {TopicOutcome::Malformed, {}};
    }
    std::string value = answer.front().toString().toStdString();
    // The limit counts UTF-8 characters, not bytes.
    if (!IsWithinTextLimit(value)) {
        return {TopicOutcome::TooLong, {}};
    }
    return {TopicOutcome::Answered, std::move(value)};
}

TopicResult DbusTopicClient::Unreachable(TopicOutcome outcome) {
    // Without an event loop there is no turn to end; every call then tries again.
    if (QCoreApplication::instance() != nullptr) {
        unreachable_ = outcome;
        // The queued lambda clears the cache when the event loop next processes events; because
        // eventLoopTurn_ is the context object and is a member, a pending call is dropped when the
        // client is destroyed.
        QMetaObject::invokeMethod(
            &eventLoopTurn_, [this] { unreachable_.reset(); }, Qt::QueuedConnection);
    }
    return {outcome, {}};
}

}  // namespace gearlink
