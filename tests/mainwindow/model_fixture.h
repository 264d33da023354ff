#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/app_state.h"
#include "mainwindow/main_window_model.h"

namespace mainwindow::testing {

// Replaces the full stop of a text written for "." with the separator in use.
inline std::string InUserNotation(std::string text, char separator) {
    std::replace(text.begin(), text.end(), '.', separator);
    return text;
}

// A main window after a first start with no files and its start-up cycle, with the
// decimal separator given by the test's parameter.
class ModelTest : public ::testing::TestWithParam<char> {
protected:
    ModelTest() : model(app) {
        app.DecimalSeparator = GetParam();
        model.ApplyStartValues(StartValues{});
        model.cmd_calc_Click();
        model.TakeEvents();
    }

    std::string N(const std::string& text) const { return InUserNotation(text, GetParam()); }
    void Type(Field field, const std::string& text) { model.TextChanged(field, N(text)); }
    std::string Text(Field field) const { return model.Box(field).text; }

    int Beeps() {
        events = model.TakeEvents();
        return static_cast<int>(std::count_if(events.begin(), events.end(), [](const UiEvent& e) {
            return e.kind == UiEvent::Kind::Beep;
        }));
    }
    std::vector<std::string> Messages() {
        std::vector<std::string> texts;
        for (const UiEvent& e : events) {
            if (e.kind == UiEvent::Kind::Message) {
                texts.push_back(e.text);
            }
        }
        return texts;
    }

    core::AppState app;
    MainWindowModel model;
    UiEvents events;
};

}  // namespace mainwindow::testing
