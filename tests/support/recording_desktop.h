#pragma once

// A Desktop that records every address and program instead of opening a browser or
// starting an editor, and answers as the test sets it.

#include <string>
#include <vector>

#include "controls/desktop.h"

namespace testsupport {

struct StartedProgram {
    std::string program;
    std::vector<std::string> arguments;
};

class RecordingDesktop : public controls::Desktop {
public:
    bool OpenUrl(const std::string& address) override {
        opened.push_back(address);
        return browserAnswers;
    }
    controls::ProgramCommand TextEditor() override { return editor; }
    bool StartDetached(const std::string& program,
                       const std::vector<std::string>& arguments) override {
        started.push_back({program, arguments});
        return programsStart;
    }

    std::vector<std::string> opened;
    std::vector<StartedProgram> started;
    bool browserAnswers = true;
    controls::ProgramCommand editor{"gedit", {}};
    bool programsStart = true;
};

}  // namespace testsupport
