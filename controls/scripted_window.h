#pragma once

// A companion window as a script drives it, without a display: its boxes and labels are
// the form model's, and the rest (buttons, menu entries, a grid's current row, the
// window's clock, closing) goes through this interface. vantrx-calc --window builds one
// for the window it is asked to open and runs the script's options on it in order.

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "controls/form_elements.h"
#include "controls/form_model.h"

namespace controls {

class ScriptedWindow {
public:
    virtual ~ScriptedWindow() = default;

    // The window's boxes (texts, pastes and spin steps by control name) and labels.
    virtual FormModelBase& Form() = 0;

    // Presses the button, option button, check box or menu entry with that control name
    // (a member of a control array as name_index, e.g. opt_sex_1), as a click does.
    // False when the window has no such control.
    virtual bool Click(std::string_view name) = 0;

    // Makes row `row` of the window's grid current, as a click on it does. False when the
    // window has no grid or no such row.
    virtual bool SelectRow(int /*row*/) { return false; }

    // Moves the window's clock on by that many seconds, firing its timers as they fall due.
    virtual void Wait(double /*seconds*/) {}

    // Whether the window has closed (its Use or Exit ran).
    virtual bool isClosed() const = 0;
    // Closes the window as its Exit does: its place and settings are written, nothing is
    // handed back.
    virtual void Close() = 0;

    // What the window handed back to the main window when it closed by Use, in the order
    // the main window applies it; empty when it closed otherwise or hands nothing back.
    virtual std::vector<FieldResult> HandedBack() const { return {}; }

    // The sound files the window played, in order, by file name.
    virtual std::vector<std::string> SoundsPlayed() const { return {}; }

    // What the window shows besides its boxes and labels (captions that change, a grid's
    // cells, a picture's size), by control name, in a stable order.
    virtual std::vector<std::pair<std::string, std::string>> OtherTexts() const { return {}; }
};

// A scripted window that owns the model its adapter drives: Script is built on the model
// (Script(Model&, arguments...)) and answers every call.
template <class Model, class Script>
class ModelWithScript final : public ScriptedWindow {
public:
    template <class... ScriptArguments>
    explicit ModelWithScript(std::unique_ptr<Model> model, ScriptArguments&&... arguments)
        : model_(std::move(model)), script_(*model_, std::forward<ScriptArguments>(arguments)...) {}

    FormModelBase& Form() override { return script_.Form(); }
    bool Click(std::string_view name) override { return script_.Click(name); }
    bool SelectRow(int row) override { return script_.SelectRow(row); }
    void Wait(double seconds) override { script_.Wait(seconds); }
    bool isClosed() const override { return script_.isClosed(); }
    void Close() override { script_.Close(); }
    std::vector<FieldResult> HandedBack() const override { return script_.HandedBack(); }
    std::vector<std::string> SoundsPlayed() const override { return script_.SoundsPlayed(); }
    std::vector<std::pair<std::string, std::string>> OtherTexts() const override {
        return script_.OtherTexts();
    }

private:
    std::unique_ptr<Model> model_;  // built before the script that drives it
    Script script_;
};

}  // namespace controls
