#pragma once

// A scripted window over a window model that is loaded when the script opens the window
// and unloaded once when it closes: the model's Form_Load gives the window's place, which
// its Form_Unload writes back with the rest of its settings. A window adds its buttons.

#include <utility>

#include "controls/form_model.h"
#include "controls/scripted_window.h"

namespace controls {

template <class Model, class Placement>
class ScriptedForm : public ScriptedWindow {
public:
    FormModelBase& Form() override { return model_; }
    bool isClosed() const override { return closed_; }
    void Close() override {
        if (!closed_) {
            model_.Form_Unload(placement_);
            closed_ = true;
        }
    }

protected:
    template <class... ModelArgs>
    explicit ScriptedForm(ModelArgs&&... modelArgs)
        : model_(std::forward<ModelArgs>(modelArgs)...) {}

    // The window's load, as its opener runs it before showing it.
    template <class... LoadArgs>
    void Load(LoadArgs&&... loadArgs) {
        placement_ = model_.Form_Load(std::forward<LoadArgs>(loadArgs)...);
    }

    Model model_;

private:
    Placement placement_{};
    bool closed_ = false;
};

}  // namespace controls
