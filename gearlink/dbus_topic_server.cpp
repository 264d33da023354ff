/*
 * Exports the topic object at its path and then claims the application's service name. If the name
 * cannot be had, the object is unregistered again. isServing_ is set only when both steps succeed,
 * so the destructor releases only what was claimed.
 */
#include "gearlink/dbus_topic_server.h"

#include <utility>

#include "gearlink/dbus_names.h"
#include "gearlink/dbus_topic_object.h"

namespace gearlink {

DbusTopicServer::DbusTopicServer(std::string_view application, std::string_view topic,
                                 TopicSource& source, QDBusConnection connection)
    : connection_(std::move(connection)),
      service_(QString::fromStdString(ServiceName(application))),
      path_(QString::fromStdString(ObjectPath(topic))),
      object_(std::make_unique<DbusTopicObject>(source)) {
    if (!connection_.isConnected()) {
        return;
    }
    // Only the Q_SCRIPTABLE slots, Request and Poke, are exported.
    if (!connection_.registerObject(path_, object_.get(), QDBusConnection::ExportScriptableSlots)) {
        return;
    }
    // The object is reachable only under the service's name once that name is ours.
    if (!connection_.registerService(service_)) {
        connection_.unregisterObject(path_);
        return;
    }
    isServing_ = true;
}

DbusTopicServer::~DbusTopicServer() {
    if (isServing_) {
        connection_.unregisterService(service_);
        connection_.unregisterObject(path_);
    }
}

}  // namespace gearlink
