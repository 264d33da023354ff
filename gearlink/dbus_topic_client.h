#pragma once

// A peer's topic over D-Bus: each request is one call to the peer's service, waited for at
// most a bounded time, since the window that asks waits on it.

#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <optional>
#include <string>
#include <string_view>

#include "gearlink/topic.h"
#include "gearlink/topic_outcome.h"

namespace gearlink {

struct TopicResult {
    TopicOutcome outcome = TopicOutcome::Malformed;
    // The item's text when a request was answered.
    std::string value;
};

class DbusTopicClient : public TopicClient {
public:
    static constexpr int kTimeoutMs = 2000;

    DbusTopicClient(std::string_view application, std::string_view topic,
                    QDBusConnection connection = QDBusConnection::sessionBus(),
                    int timeoutMs = kTimeoutMs);

    std::optional<std::string> Request(std::string_view item) override;

    // The same calls with the reason of a failure, for a caller that reports it.
    TopicResult RequestItem(std::string_view item);
    TopicResult PokeItem(std::string_view item, std::string_view value);

private:
    enum class ExpectedReply { OneText, Nothing };

    TopicResult Call(const QString& method, const QVariantList& arguments, ExpectedReply expected);
    TopicResult Unreachable(TopicOutcome outcome);

    QDBusConnection connection_;
    QString service_;
    QString path_;
    int timeoutMs_;
    // Once the peer was missing or silent, the calls that follow before control returns to
    // the event loop fail at once with the same outcome instead of waiting again.
    std::optional<TopicOutcome> unreachable_;
    QObject eventLoopTurn_;
};

}  // namespace gearlink
