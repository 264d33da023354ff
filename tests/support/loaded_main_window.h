#pragma once

// A main window loaded from a temporary program folder and shown, for the tests of the
// windows it opens: a window opened modal is looked at while it is up, then closed with
// Escape as a user would.

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <functional>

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
    }
    ~LoadedMainWindow() { window->hide(); }

    // Runs open, which is to bring up a modal window; inspect sees it before it closes.
    // False when no modal window came up.
    bool WithModal(const std::function<void()>& open,
                   const std::function<void(QWidget& modal)>& inspect) {
        bool opened = false;
        QTimer::singleShot(0, [&] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                opened = true;
                inspect(*modal);
                QTest::keyClick(modal, Qt::Key_Escape);
            }
        });
        open();
        return opened;
    }

    QTemporaryDir folder;
    mainwindow::ProgramPaths paths;
};

}  // namespace testsupport
