// gear-peer: the other end of vantrx's gear link, for trying the link from a shell and for
// the tests. It serves a gear set as the gear calculator would, or pokes and requests items
// of vantrx's exchange topic.

#include <QCoreApplication>
#include <iostream>
#include <string>
#include <vector>

#include "gearlink/bus_types.h"
#include "gearlink/peer/peer_command.h"
#include "gearlink/peer/peer_messages.h"
#include "gearlink/peer/peer_options.h"

int main(int argc, char* argv[]) {
    gearlink::RegisterBusTypes();
    QCoreApplication application(argc, argv);
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const gearlink::peer::ParsedPeerOptions parsed = gearlink::peer::ParsePeerOptions(arguments);
    if (!parsed.options) {
        std::cerr << "gear-peer: " << parsed.error << "\n"
                  << "Try gear-peer --help\n";
        return gearlink::peer::kExitUsage;
    }
    switch (parsed.options->mode) {
        case gearlink::peer::PeerMode::Help:
            std::cout << gearlink::peer::PeerUsage();
            return 0;
        case gearlink::peer::PeerMode::Serve:
            return gearlink::peer::Serve(*parsed.options, std::cout, std::cerr);
        case gearlink::peer::PeerMode::Talk:
            break;
    }
    return gearlink::peer::Talk(*parsed.options, std::cout, std::cerr);
}
