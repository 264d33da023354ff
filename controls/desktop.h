#pragma once

// The seam through which the program reaches the rest of the desktop: the user's browser
// and programs it starts. The program answers with Qt's desktop services and detached
// processes; tests install a recording fake, so no browser or editor ever opens.

#include <string>
#include <vector>

namespace controls {

// A program to start and the arguments that come before the ones the caller adds.
struct ProgramCommand {
    std::string program;
    std::vector<std::string> arguments;
};

class Desktop {
public:
    virtual ~Desktop() = default;
    // Opens the address in the program the desktop uses for it; false when none answers.
    virtual bool OpenUrl(const std::string& address) = 0;
    // The user's text editor; an empty program when the desktop has none.
    virtual ProgramCommand TextEditor() = 0;
    // Starts the program on its own with exactly these arguments, never through a shell;
    // false when it cannot start.
    virtual bool StartDetached(const std::string& program,
                               const std::vector<std::string>& arguments) = 0;
};

}  // namespace controls
