#pragma once

// gear-peer's two ways of running, on the session bus.

#include <ostream>

#include "gearlink/peer/peer_options.h"

namespace gearlink::peer {

// Serves the items file until the process is ended; returns only when serving fails.
int Serve(const PeerOptions& options, std::ostream& out, std::ostream& err);

// Runs the pokes and requests in order, printing each requested value on a line of its own;
// the first failure ends the run.
int Talk(const PeerOptions& options, std::ostream& out, std::ostream& err);

}  // namespace gearlink::peer
