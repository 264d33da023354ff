#pragma once

// What a main window under test is made of: the program-wide state, the model, the
// recording seams, and the window itself, with the decimal separator the test asks for.

#include <gtest/gtest.h>
#include <QLatin1String>
#include <QPoint>
#include <QWidget>
#include <algorithm>
#include <memory>
#include <string>

#include "core/app_state.h"
#include "mainwindow/main_window.h"
#include "mainwindow/main_window_model.h"
#include "support/recording_desktop.h"
#include "support/recording_feedback.h"
#include "support/recording_file_dialogs.h"
#include "support/recording_forms.h"

namespace testsupport {

class MainWindowParts {
public:
    explicit MainWindowParts(char separator) : model(app) { app.DecimalSeparator = separator; }

    // The window as a first start with no files leaves it, before its first cycle.
    void BuildFirstStart() {
        model.ApplyStartValues(mainwindow::StartValues{});
        BuildWindow();
    }
    void BuildWindow() {
        window = std::make_unique<mainwindow::MainWindow>(model, feedback, forms, dialogs, desktop);
    }

    // A number written with a full stop, in the notation of the test's separator.
    std::string N(std::string text) const {
        std::replace(text.begin(), text.end(), '.', app.DecimalSeparator);
        return text;
    }
    template <class T = QWidget>
    T* Named(const char* name) const {
        T* widget = window->findChild<T*>(QLatin1String(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    // A point of a panel that lies over none of its children nor its caption.
    QPoint EmptyPointOf(QWidget* panel) const {
        for (int y = panel->height() - 3; y > 0; --y) {
            for (int x = 3; x < panel->width() - 3; ++x) {
                if (panel->childAt(x, y) == nullptr) {
                    return {x, y};
                }
            }
        }
        ADD_FAILURE() << "no empty point in " << panel->objectName().toStdString();
        return {};
    }

    core::AppState app;
    mainwindow::MainWindowModel model;
    RecordingFeedback feedback;
    RecordingForms forms;
    RecordingFileDialogs dialogs;
    RecordingDesktop desktop;
    std::unique_ptr<mainwindow::MainWindow> window;
};

}  // namespace testsupport
