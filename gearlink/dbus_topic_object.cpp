/*
 * Answers the D-Bus Request and Poke methods from the TopicSource through AnswerRequest and
 * AnswerPoke, and turns a refused reply into a D-Bus error reply carrying its name and message.
 */
#include "gearlink/dbus_topic_object.h"

#include "gearlink/topic_reply.h"

namespace gearlink {

QString DbusTopicObject::Request(const QString& item) {
    const TopicReply reply = AnswerRequest(source_, item.toStdString());
    if (reply.isRefused()) {
        Refuse(reply);
        // Once sendErrorReply has been called, the error is the reply and this empty return value
        // is not sent.
        return {};
    }
    return QString::fromStdString(reply.value);
}

void DbusTopicObject::Poke(const QString& item, const QString& value) {
    const TopicReply reply = AnswerPoke(source_, item.toStdString(), value.toStdString());
    if (reply.isRefused()) {
        Refuse(reply);
    }
}

void DbusTopicObject::Refuse(const TopicReply& reply) {
    sendErrorReply(QString::fromStdString(reply.errorName),
                   QString::fromStdString(reply.errorMessage));
}

}  // namespace gearlink
