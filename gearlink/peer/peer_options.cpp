/*
 * Parses gear-peer's command line into PeerOptions in one pass. A call for help is looked for
 * first and wins over anything else. Then each flag is read with its value: --serve fills the
 * items file, and --poke and --request each append a step in command line order. After the pass
 * the combinations are checked, the mode and behaviour are set, and a missing application or topic
 * falls back to the gear calculator's names when serving and to the program's own exchange names
 * when talking.
 */
#include "gearlink/peer/peer_options.h"

#include <cstddef>
#include <string_view>
#include <utility>

#include "gearlink/link_names.h"

namespace gearlink::peer {

namespace {

// Every refusal carries no options, so a caller tests options alone.
ParsedPeerOptions Refused(std::string error) {
    return {std::nullopt, std::move(error)};
}

}  // namespace

ParsedPeerOptions ParsePeerOptions(const std::vector<std::string>& arguments) {
    PeerOptions options;
    bool isServing = false;
    bool isHanging = false;
    std::optional<std::string> application;
    std::optional<std::string> topic;

    // A call for help is answered whatever else the line holds.
    for (const std::string& argument : arguments) {
        if (argument == "--help" || argument == "-h") {
            // options still holds its default mode, Help, which main reads to print the usage
            // text.
            return {options, {}};
        }
    }

    for (std::size_t at = 0; at < arguments.size(); ++at) {
        const std::string_view argument = arguments[at];
        // The only flag that takes no value.
        if (argument == "--hang") {
            isHanging = true;
            continue;
        }
        const bool takesValue = argument == "--serve" || argument == "--poke" ||
                                argument == "--request" || argument == "--to" ||
                                argument == "--topic";
        if (!takesValue) {
            return Refused("unknown argument \"" + std::string(argument) + "\"");
        }
        // A value-taking flag at the end of the line, such as a lone "--poke", is refused here.
        if (at + 1 >= arguments.size()) {
            return Refused(std::string(argument) + " needs a value");
        }
        // The index moves past the value, so a value that looks like a flag is taken as text:
        // "--request --hang" requests an item named "--hang".
        const std::string& value = arguments[++at];
        if (argument == "--serve") {
            if (isServing) {
                return Refused("--serve is given twice");
            }
            isServing = true;
            options.itemsFile = value;
        } else if (argument == "--to") {
            // A repeated --to or --topic keeps the last value given; only a repeated --serve is
            // refused.
            application = value;
        } else if (argument == "--topic") {
            topic = value;
        } else if (argument == "--request") {
            if (value.empty()) {
                return Refused("--request needs an item");
            }
            options.steps.push_back({PeerStep::Kind::Request, value, {}});
        } else {
            // Only the first '=' splits, so "a=b=c" pokes item "a" with "b=c". An empty value, as
            // in "a=", is allowed; an empty item, as in "=1", is not.
            const std::size_t equals = value.find('=');
            if (equals == std::string::npos || equals == 0) {
                return Refused("--poke needs ITEM=VALUE, not \"" + value + "\"");
            }
            options.steps.push_back(
                {PeerStep::Kind::Poke, value.substr(0, equals), value.substr(equals + 1)});
        }
    }

    // These checks run after the whole line is read, so the order of flags does not matter:
    // "--hang --serve f" is accepted.
    if (isServing && !options.steps.empty()) {
        return Refused("--serve cannot be combined with --poke or --request");
    }
    if (isHanging && !isServing) {
        return Refused("--hang goes with --serve");
    }
    if (!isServing && options.steps.empty()) {
        return Refused("nothing to do: give --serve FILE, or --poke and --request");
    }
    options.mode = isServing ? PeerMode::Serve : PeerMode::Talk;
    options.behaviour = isHanging ? ServeBehaviour::Hang : ServeBehaviour::Answer;
    // The defaults follow the mode: serving answers as the gear calculator, and talking addresses
    // the program's exchange topic.
    options.application = application.value_or(
        std::string(isServing ? kGearCalculatorApplication : kProgramApplication));
    options.topic = topic.value_or(std::string(isServing ? kGearCalculatorTopic : kExchangeTopic));
    return {options, {}};
}

std::string PeerUsage() {
    // The defaults named in this text are written out by hand, not taken from link_names.h, so the
    // two have to be changed together.
    return R"usage(Usage:
  gear-peer --serve FILE [--hang] [--to APPLICATION] [--topic TOPIC]
  gear-peer (--poke ITEM=VALUE | --request ITEM)... [--to APPLICATION] [--topic TOPIC]

Plays the gear calculator at the other end of vantrx's gear link, on the D-Bus session bus.

  --serve FILE       serve the items of FILE (one ITEM=VALUE a line; blank lines and lines
                     starting with # are skipped) as the gear calculator's topic, which
                     vantrx asks for a gear set; prints "serving" once the service is owned
                     and runs until it is ended
  --hang             with --serve: take every request and never answer it
  --poke ITEM=VALUE  set an item of a running vantrx's exchange topic
  --request ITEM     print an item of a running vantrx's exchange topic
  --to APPLICATION   the program to serve as or to talk to (serving: "Cogwise Pro (32 bit)",
                     otherwise "vantrx")
  --topic TOPIC      its topic (serving: "frm_sproc", otherwise "frm_dde_buffer")
  -h, --help         show this text

Pokes and requests run in the order given; the first that fails ends the run.
A gear pushed into vantrx: --poke dde_front_teeth=53 --poke dde_rear_teeth=17
  --poke dde_kmh=32.5 --poke dde_trigger=1

Exit status: 0 on success; 1 on a usage error or an items file that cannot be read;
2 when the other program is not running, does not serve the topic or does not answer
(or, serving, when the service is owned already or there is no session bus);
3 when the topic refuses an item (unknown, or longer than 200 characters).
)usage";
}

}  // namespace gearlink::peer
