#pragma once

// The command line of gear-peer, a stand-in for the gear calculator at the other end of the
// link: it serves a gear set from a file, or pokes and requests items of a running
// program's topic, in the order given.

#include <optional>
#include <string>
#include <vector>

namespace gearlink::peer {

enum class PeerMode { Help, Serve, Talk };

// Hang: the served topic takes every call and never answers it.
enum class ServeBehaviour { Answer, Hang };

struct PeerStep {
    enum class Kind { Poke, Request };
    Kind kind = Kind::Request;
    std::string item;
    std::string value;
};

struct PeerOptions {
    PeerMode mode = PeerMode::Help;
    std::string itemsFile;
    ServeBehaviour behaviour = ServeBehaviour::Answer;
    // Serving, the gear calculator's topic; talking, vantrx's exchange topic.
    std::string application;
    std::string topic;
    std::vector<PeerStep> steps;
};

struct ParsedPeerOptions {
    std::optional<PeerOptions> options;
    // Why the command line was refused, when it was.
    std::string error;
};

// The arguments after the program's name.
ParsedPeerOptions ParsePeerOptions(const std::vector<std::string>& arguments);

std::string PeerUsage();

}  // namespace gearlink::peer
