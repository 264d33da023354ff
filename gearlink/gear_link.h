#pragma once

// The program's two ends of the gear link on the session bus: its own topic served to a
// peer, and the gear calculator's topic asked for a gear set.

#include <memory>
#include <string_view>

#include "gearlink/dbus_topic_server.h"
#include "gearlink/topic.h"

namespace gearlink {

// The topic served under the application's service; nothing when it cannot be served.
std::unique_ptr<DbusTopicServer> ServeTopic(std::string_view application, std::string_view topic,
                                            TopicSource& source);

// vantrx's exchange topic, through which a peer pushes a gear and a speed.
std::unique_ptr<DbusTopicServer> ServeExchangeTopic(TopicSource& exchange);

// The gear calculator's topic that a pull asks for the gear set.
std::unique_ptr<TopicClient> GearCalculatorTopic();

}  // namespace gearlink
