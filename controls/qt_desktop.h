#pragma once

#include "controls/desktop.h"

namespace controls {

// The desktop through Qt: QDesktopServices for addresses, the environment and the search
// path for the text editor, QProcess::startDetached for programs.
class QtDesktop : public Desktop {
public:
    bool OpenUrl(const std::string& address) override;
    ProgramCommand TextEditor() override;
    bool StartDetached(const std::string& program,
                       const std::vector<std::string>& arguments) override;
};

}  // namespace controls
