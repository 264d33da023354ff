#pragma once

// The graph options window on the screen: binds graph_options_window.ui to the graph
// options model on the companion windows' base. Boxes go through the form binder; the
// option buttons, check boxes and buttons run the model's operations, then the window shows
// the model's state. The window's place is restored by Form_Load and stored at every close,
// so the opener shows it with Form_Load and exec(), not centred.

#include <array>
#include <memory>

#include "controls/companion_window.h"
#include "controls/loadable_form.h"
#include "graph/graph_options_model.h"

namespace Ui {
class frm_graph_options;
}

namespace graph {

class GraphOptionsWindow : public controls::CompanionWindow, public controls::LoadableForm {
    Q_OBJECT

public:
    // forms is the program-wide clsFormManipulation instance; pointers are the hand
    // pointer and the spin pointers of the main window's drag coefficient box.
    GraphOptionsWindow(GraphOptionsModel& model, controls::Feedback& feedback,
                       controls::clsFormManipulation& forms, controls::CustomPointers pointers,
                       QWidget* parent = nullptr);
    ~GraphOptionsWindow() override;

    // Fills the window from the graph settings, moves it to its stored place and gives
    // the controls the program's pointers.
    void Form_Load() override;

    // Escape, the window manager's close and "Cancel" put the settings back.
    void reject() override;

private:
    // The minimum and maximum boxes with their spin controls and labels, and the speed
    // unit options: shown only while the window sets the range.
    std::array<QWidget*, 8> RangeControls() const;
    void BindChoices();
    // The option buttons, the check boxes and the speed range controls as the model has
    // them.
    void ShowChoices();

    std::unique_ptr<Ui::frm_graph_options> ui;
    GraphOptionsModel& model_;
};

}  // namespace graph
