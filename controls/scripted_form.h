#pragma once

// A scripted window on a form model that reads its place as it loads and stores it as it
// unloads. A script never moves the window, so closing stores the place it opened at,
// once. A window's adapter adds its buttons (Click) and what it hands back.

#include <utility>

#include "controls/scripted_window.h"

namespace controls {

template <class Model, class Placement>
class ScriptedForm : public ScriptedWindow {
public:
    FormModelBase& Form() override { return model_; }
    bool isClosed() const override { return isClosed_; }
    void Close() override {
        if (!isClosed_) {
            model_.Form_Unload(placement_);
            isClosed_ = true;
        }
    }

protected:
    template <class... ModelArguments>
    explicit ScriptedForm(ModelArguments&&... arguments)
        : model_(std::forward<ModelArguments>(arguments)...) {}

    // The place the window's load read, stored again as it closes.
    void KeepPlacement(Placement placement) { placement_ = std::move(placement); }

    Model model_;

private:
    Placement placement_{};
    bool isClosed_ = false;
};

}  // namespace controls
