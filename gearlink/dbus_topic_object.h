#pragma once

// A topic of this program as a D-Bus object: the interface's two methods answered from a
// TopicSource, a refusal sent back as an error reply.

#include <QDBusContext>
#include <QObject>
#include <QString>

#include "gearlink/topic.h"

namespace gearlink {

struct TopicReply;

class DbusTopicObject : public QObject, protected QDBusContext {
    Q_OBJECT
    // The interface name the link's peers call; kTopicInterface holds the same text.
    Q_CLASSINFO("D-Bus Interface", "org.vantrix.dde.Topic")

public:
    explicit DbusTopicObject(TopicSource& source) : source_(source) {}

public slots:
    Q_SCRIPTABLE QString Request(const QString& item);
    Q_SCRIPTABLE void Poke(const QString& item, const QString& value);

private:
    void Refuse(const TopicReply& reply);

    TopicSource& source_;
};

}  // namespace gearlink
