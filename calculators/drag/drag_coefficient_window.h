#pragma once

// The drag coefficient window on the screen: binds drag_coefficient_window.ui to the drag
// coefficient model. Boxes, spin controls and labels go through the form binder; the
// buttons run the model's operations. Use accepts the window; the opener then takes the
// results and hands them to the main window.

#include <memory>
#include <vector>

#include "calculators/drag/drag_coefficient_model.h"
#include "controls/companion_window.h"
#include "controls/form_elements.h"

namespace Ui {
class frmDragCoefficient;
}

namespace calculators::drag {

class DragCoefficientWindow : public controls::CompanionWindow {
    Q_OBJECT

public:
    // forms is the program-wide clsFormManipulation instance; pointers are the hand
    // pointer and the spin pointers of the main window's chainring box.
    DragCoefficientWindow(DragCoefficientModel& model, controls::Feedback& feedback,
                          controls::clsFormManipulation& forms, controls::CustomPointers pointers,
                          QWidget* parent = nullptr);
    ~DragCoefficientWindow() override;

    // Fills the window from the main window's texts, moves it to its stored place and
    // gives the controls the program's pointers.
    void Form_Load(const DragOpening& opening);

    // What Use handed back; empty unless the window was closed by Use.
    const std::vector<controls::FieldResult>& Results() const { return results_; }

private:
    void ShowResult();
    void cmdUse_Click();

    std::unique_ptr<Ui::frmDragCoefficient> ui;
    DragCoefficientModel& model_;
    std::vector<controls::FieldResult> results_;
};

}  // namespace calculators::drag
