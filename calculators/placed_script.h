#pragma once

// A companion window that keeps its place, as a script drives it: its boxes and labels
// are the model's; "&Calculate" (cmd_calc) calculates and Exit (cmd_exit) closes it, the
// model's unload storing its settings and the place it opened at. The window hands
// nothing back.

#include <string_view>
#include <utility>

#include "controls/scripted_window.h"
#include "storage/form_placement.h"

namespace calculators {

// Model: a form model with Form_Load() giving its place, Form_Unload(place) and
// cmd_calc_Click().
template <class Model>
class PlacedScript final : public controls::ScriptedWindow {
public:
    // The model is made from the arguments and loaded at once, as opening the window does.
    template <class... Arguments>
    explicit PlacedScript(Arguments&&... arguments)
        : model_(std::forward<Arguments>(arguments)...), placement_(model_.Form_Load()) {}

    controls::FormModelBase& Form() override { return model_; }
    bool Click(std::string_view name) override {
        if (name == "cmd_calc") {
            model_.cmd_calc_Click();
        } else if (name == "cmd_exit") {
            Close();
        } else {
            return false;
        }
        return true;
    }
    bool isClosed() const override { return closed_; }
    void Close() override {
        if (!closed_) {
            model_.Form_Unload(placement_);
            closed_ = true;
        }
    }

private:
    Model model_;
    storage::FormPlacement placement_;
    bool closed_ = false;
};

}  // namespace calculators
