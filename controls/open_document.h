#pragma once

// Web pages and documents handed to the desktop: the browser first, and when none
// answers, the user's text editor after asking.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "controls/desktop.h"
#include "controls/feedback.h"

namespace controls {

// The text after the last full stop of the part before the first "#"; empty when that
// part holds no full stop. "http://a.b/index.html#top" gives "html".
std::string GetFileExtension(std::string_view address);

// Opens the address in the browser. When no browser answers, asks whether to open it in a
// text editor instead; on Yes starts the user's text editor with the address as its one
// added argument, and an editor that cannot start (or none at all) is reported. True when
// the browser or the editor took the address.
bool OpenDocument(const std::string& address, Desktop& desktop, Feedback& feedback);

// A variable of the environment; none when it is not set.
using EnvironmentLookup = std::function<std::optional<std::string>(const std::string& name)>;
// Whether a program of that name can be found on the search path.
using ProgramLookup = std::function<bool(const std::string& name)>;

// The user's text editor: $VISUAL, then $EDITOR (each split at spaces into a program and
// its own arguments), then the first desktop text editor installed; an empty program when
// there is none.
ProgramCommand ChooseTextEditor(const EnvironmentLookup& environment,
                                const ProgramLookup& isInstalled);

}  // namespace controls
