#pragma once

// A main window loaded from a temporary program folder (also its settings folder) and
// shown, for the tests of the windows it opens (see while_modal.h).

#include <QTemporaryDir>
#include <filesystem>

#include "core/decimal_separator.h"
#include "mainwindow/program_paths.h"
#include "support/main_window_parts.h"

namespace testsupport {

class LoadedMainWindow : public MainWindowParts {
public:
    LoadedMainWindow() : MainWindowParts('.') {
        const std::filesystem::path root = folder.path().toStdString();
        paths.folders = {root, root, root};
        BuildWindow();
        window->Form_Load(paths, core::DecimalSeparatorChoice{'.', {}});
        window->show();
        // What the load itself reported (no default ride here) is no window's doing.
        feedback.Clear();
    }
    ~LoadedMainWindow() { window->hide(); }

    QTemporaryDir folder;
    mainwindow::ProgramPaths paths;
};

}  // namespace testsupport
