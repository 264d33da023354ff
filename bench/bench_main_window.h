#pragma once

// The main window as the program starts it, for the benchmarks that run it: the pictures
// and files beside the benchmark (it is built into the program's folder), settings written
// into a temporary folder, loaded and shown offscreen, with the recording seams in place of
// message boxes and file dialogs so that nothing waits for a human.

#include <QApplication>
#include <QCoreApplication>
#include <QTemporaryDir>

#include "controls/cls_form_manipulation.h"
#include "core/app_state.h"
#include "core/decimal_separator.h"
#include "mainwindow/main_window.h"
#include "mainwindow/main_window_model.h"
#include "mainwindow/program_paths.h"
#include "storage/folders.h"
#include "support/recording_desktop.h"
#include "support/recording_feedback.h"
#include "support/recording_file_dialogs.h"

namespace bench {

class BenchMainWindow {
public:
    BenchMainWindow() : model(app), window(model, feedback, forms, dialogs, desktop) {
        const std::filesystem::path programFolder =
            QCoreApplication::applicationDirPath().toStdString();
        paths.folders =
            storage::ResolveProgramFolders(programFolder, settings.path().toStdString());
        paths.folders.settings = settings.path().toStdString();
        paths.folders.tables = settings.path().toStdString();
        window.LoadPictures(QString::fromStdString(paths.folders.resources.string()));
        window.Form_Load(paths, core::DecimalSeparatorChoice{'.', {}});
        window.show();
        QApplication::processEvents();
    }
    ~BenchMainWindow() { window.hide(); }

    QTemporaryDir settings;
    mainwindow::ProgramPaths paths;
    core::AppState app;
    testsupport::RecordingFeedback feedback;
    controls::clsFormManipulation forms;
    testsupport::RecordingFileDialogs dialogs;
    testsupport::RecordingDesktop desktop;
    mainwindow::MainWindowModel model;
    mainwindow::MainWindow window;
};

}  // namespace bench
