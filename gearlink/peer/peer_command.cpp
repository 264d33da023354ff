/*
 * Runs gear-peer's two modes over the session bus. Serve reads the items file, picks the file's
 * topic or a hanging one, registers it under the given application and topic name, and then hands
 * control to Qt's event loop, which delivers calls to that topic. Talk opens a client to the named
 * program and performs the command line's pokes and requests in order, turning the first failed
 * outcome into a message and an exit status.
 */
#include "gearlink/peer/peer_command.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <memory>

#include "gearlink/dbus_names.h"
#include "gearlink/dbus_topic_client.h"
#include "gearlink/dbus_topic_server.h"
#include "gearlink/peer/hanging_topic.h"
#include "gearlink/peer/items_topic.h"
#include "gearlink/peer/peer_messages.h"

namespace gearlink::peer {

int Serve(const PeerOptions& options, std::ostream& out, std::ostream& err) {
    // The file is read before the bus is touched, so a bad file gives a usage error even when
    // there is no bus.
    ItemsRead read = ReadItemsFile(options.itemsFile);
    if (!read.topic) {
        err << "gear-peer: " << read.error << "\n";
        return kExitUsage;
    }
    // Lives on the stack for the whole of Serve, which the event loop keeps running, so the
    // reference held in source stays valid while the server uses it.
    HangingTopic hanging;
    // The casts give both branches of the conditional the same base type.
    TopicSource& source = options.behaviour == ServeBehaviour::Hang
                              ? static_cast<TopicSource&>(hanging)
                              : static_cast<TopicSource&>(*read.topic);

    const QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        err << "gear-peer: "
            << FailureMessage(TopicOutcome::NoBus, options.application, options.topic, {}) << "\n";
        return kExitUnreachable;
    }
    const DbusTopicServer server(options.application, options.topic, source, bus);
    // Any server that did not take the name is reported as the name being owned already.
    if (!server.isServing()) {
        err << "gear-peer: " << ServiceName(options.application)
            << " is owned by another program already\n";
        return kExitUnreachable;
    }
    out << "serving" << std::endl;
    // Blocks for as long as the program serves; the loop's return value becomes the exit status.
    return QCoreApplication::exec();
}

int Talk(const PeerOptions& options, std::ostream& out, std::ostream& err) {
    DbusTopicClient client(options.application, options.topic);
    for (const PeerStep& step : options.steps) {
        const TopicResult result = step.kind == PeerStep::Kind::Poke
                                       ? client.PokeItem(step.item, step.value)
                                       : client.RequestItem(step.item);
        if (result.outcome != TopicOutcome::Answered) {
            err << "gear-peer: "
                << FailureMessage(result.outcome, options.application, options.topic, step.item)
                << "\n";
            return ExitStatusOf(result.outcome);
        }
        if (step.kind == PeerStep::Kind::Request) {
            // Pokes print nothing, so output lines match the request steps one for one, in order.
            out << result.value << "\n";
        }
    }
    out.flush();
    return 0;
}

}  // namespace gearlink::peer
