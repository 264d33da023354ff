#pragma once

#include <string_view>

namespace controls {

// The program's help as a window asks for it with F1: the page that tells of the window
// with that object name. The window that opens the companion windows provides it, so a
// companion window finds it among the widgets it was opened from.
class WindowHelp {
public:
    virtual void ShowWindowHelp(std::string_view windowName) = 0;

protected:
    ~WindowHelp() = default;
};

}  // namespace controls
