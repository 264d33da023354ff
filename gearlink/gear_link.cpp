/*
 * Builds the link's two ends from the names in link_names.h: a server that is discarded when it
 * cannot serve, and a client on the gear calculator's topic with the default bus and timeout.
 */
#include "gearlink/gear_link.h"

#include "gearlink/dbus_topic_client.h"
#include "gearlink/link_names.h"

namespace gearlink {

std::unique_ptr<DbusTopicServer> ServeTopic(std::string_view application, std::string_view topic,
                                            TopicSource& source) {
    auto server = std::make_unique<DbusTopicServer>(application, topic, source);
    if (!server->isServing()) {
        return nullptr;
    }
    return server;
}

std::unique_ptr<DbusTopicServer> ServeExchangeTopic(TopicSource& exchange) {
    return ServeTopic(kProgramApplication, kExchangeTopic, exchange);
}

std::unique_ptr<TopicClient> GearCalculatorTopic() {
    return std::make_unique<DbusTopicClient>(kGearCalculatorApplication, kGearCalculatorTopic);
}

}  // namespace gearlink
