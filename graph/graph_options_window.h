#pragma once

// The graph options window on the screen: binds graph_options_window.ui to the graph
// options model. Boxes go through the form binder; the option buttons, check boxes and
// buttons run the model's operations, then the window shows the model's state. The
// window's place is restored by Form_Load and stored at every close, so the opener shows
// it with Form_Load and exec(), not centred.

#include <QDialog>
#include <array>
#include <memory>

#include "controls/cls_form_manipulation.h"
#include "controls/feedback.h"
#include "controls/form_binder.h"
#include "controls/loadable_form.h"
#include "controls/pointer_picture.h"
#include "graph/graph_options_model.h"

namespace Ui {
class frm_graph_options;
}

namespace graph {

class GraphOptionsWindow : public QDialog, public controls::LoadableForm {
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
    // Every close stores the window's place.
    void done(int result) override;

protected:
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    // The minimum and maximum boxes with their spin controls and labels, and the speed
    // unit options: shown only while the window sets the range.
    std::array<QWidget*, 8> RangeControls() const;
    void BindChoices();
    // The option buttons, the check boxes and the speed range controls as the model has
    // them.
    void ShowChoices();
    void cmd_ok_Click();

    std::unique_ptr<Ui::frm_graph_options> ui;
    GraphOptionsModel& model_;
    controls::Feedback& feedback_;
    controls::clsFormManipulation& forms_;
    controls::CustomPointers pointers_;
    controls::FormBinder* binder_ = nullptr;
};

}  // namespace graph
