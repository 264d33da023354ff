#pragma once

namespace gearlink {

// Registers the bus's message and error types with Qt before a program first touches the
// bus. Qt's registry of types then outlives Qt's bus thread at exit; registered later, it
// can be gone while that thread still handles a late message, which Qt reports on standard
// error ("Trying to construct an instance of an invalid type"). Call it first in main().
void RegisterBusTypes();

}  // namespace gearlink
