#pragma once

// Serves a topic of this program on the session bus: the application's service and, in it,
// the topic's object, both given up again when the server goes. When the service cannot be
// had (no bus, or another program owns it) nothing is served and nothing is said: the
// program runs on without the link.

#include <QDBusConnection>
#include <QString>
#include <memory>
#include <string_view>

#include "gearlink/topic.h"

namespace gearlink {

class DbusTopicObject;

// One server per application in a process: the service is given up with the server.
class DbusTopicServer {
public:
    DbusTopicServer(std::string_view application, std::string_view topic, TopicSource& source,
                    QDBusConnection connection = QDBusConnection::sessionBus());
    ~DbusTopicServer();
    DbusTopicServer(const DbusTopicServer&) = delete;
    DbusTopicServer& operator=(const DbusTopicServer&) = delete;

    bool isServing() const { return isServing_; }

private:
    QDBusConnection connection_;
    QString service_;
    QString path_;
    std::unique_ptr<DbusTopicObject> object_;
    bool isServing_ = false;
};

}  // namespace gearlink
