#pragma once

// A companion window that keeps its place, as a script drives it: its boxes and labels
// are the model's; "&Calculate" (cmd_calc) calculates and Exit (cmd_exit) closes it, the
// model's unload storing its settings and the place it opened at. The window hands
// nothing back.

#include <string_view>
#include <utility>

#include "controls/scripted_form.h"
#include "storage/form_placement.h"

namespace calculators::common {

// Model: a form model with Form_Load() giving its place, Form_Unload(place) and
// cmd_calc_Click().
template <class Model>
class PlacedScript final : public controls::ScriptedForm<Model, storage::FormPlacement> {
    using Base = controls::ScriptedForm<Model, storage::FormPlacement>;

public:
    // The model is made from the arguments and loaded at once, as opening the window does.
    template <class... Arguments>
    explicit PlacedScript(Arguments&&... arguments) : Base(std::forward<Arguments>(arguments)...) {
        this->KeepPlacement(this->model_.Form_Load());
    }

    bool Click(std::string_view name) override {
        if (this->isClosed()) {
            return false;
        }
        if (name == "cmd_calc") {
            this->model_.cmd_calc_Click();
        } else if (name == "cmd_exit") {
            this->Close();
        } else {
            return false;
        }
        return true;
    }
};

}  // namespace calculators::common
