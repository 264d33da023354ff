#pragma once

// Parts of the program that only some runs need (the sound player, the power graph, the
// help, printing) live in modules of their own, loaded at their first use, so that a start
// pays for none of the Qt libraries behind them. A module is found where the program's own
// libraries are: by the program's library search path, else in lib/ or lib/<multiarch>/
// beside the program's folder (the search path is not consulted when a tool such as a
// sanitizer stands between the program and the loader). A loaded module stays loaded for
// the rest of the run, so what it made may live as long as the program.

#include <string>

namespace controls {

struct ModuleEntry {
    void* address = nullptr;  // null when the module or its entry point cannot be found
    std::string error;        // why not, for the user
};

// The entry point named symbol of the module file moduleFile ("libvantrx_sound.so").
ModuleEntry FindModuleEntry(const char* moduleFile, const char* symbol);

// The same as the function type that the module's header declares; null, with the reason
// in error, when it cannot be found.
template <typename Function>
Function ModuleFunction(const char* moduleFile, const char* symbol, std::string& error) {
    ModuleEntry entry = FindModuleEntry(moduleFile, symbol);
    error = std::move(entry.error);
    return reinterpret_cast<Function>(entry.address);
}

}  // namespace controls
