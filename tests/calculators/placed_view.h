#pragma once

// A companion window that keeps its place, on real widgets offscreen: its model made with
// the test's separator and settings files, the window loaded and shown with the recording
// seams, and its widgets found by name. Each test has its own settings folder.

#include <gtest/gtest.h>

#include <QLabel>
#include <QString>
#include <filesystem>
#include <memory>
#include <utility>

#include "controls/pointer_picture.h"
#include "support/recording_feedback.h"
#include "support/recording_forms.h"
#include "support/while_modal.h"
#include "tests/storage/temp_folder.h"

namespace calculators_test {

template <class Model, class Window>
class PlacedView : public ::testing::Test {
protected:
    // The model takes the separator and then the arguments; the window is loaded, shown.
    template <class... Arguments>
    Window& OpenWith(Arguments&&... arguments) {
        window.reset();
        model = std::make_unique<Model>(separator, std::forward<Arguments>(arguments)...);
        window = std::make_unique<Window>(*model, feedback, forms, controls::CustomPointers{});
        window->Form_Load();
        window->show();
        return *window;
    }
    template <class Widget = QWidget>
    Widget* Find(const char* name) const {
        return testsupport::Child<Widget>(*window, name);
    }
    QString Caption(const char* name) const { return Find<QLabel>(name)->text(); }

    char separator = '.';
    storage_test::TempFolder folder;
    std::filesystem::path mainIni = folder / "vantrx.ini";
    testsupport::RecordingFeedback feedback;
    testsupport::RecordingForms forms;
    std::unique_ptr<Model> model;
    std::unique_ptr<Window> window;
};

}  // namespace calculators_test
