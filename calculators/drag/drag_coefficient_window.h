#pragma once

// The drag coefficient window on the screen: binds drag_coefficient_window.ui to the drag
// coefficient model. Boxes, spin controls and labels go through the form binder; the
// buttons run the model's operations. Use accepts the window; the opener then takes the
// results and hands them to the main window.

#include <QDialog>
#include <memory>
#include <vector>

#include "calculators/drag/drag_coefficient_model.h"
#include "controls/cls_form_manipulation.h"
#include "controls/feedback.h"
#include "controls/form_binder.h"
#include "controls/form_elements.h"
#include "controls/pointer_picture.h"

namespace Ui {
class frmDragCoefficient;
}

namespace calculators::drag {

class DragCoefficientWindow : public QDialog {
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

    // Every close stores the window's place.
    void done(int result) override;

protected:
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void ShowResult();
    void cmdUse_Click();

    std::unique_ptr<Ui::frmDragCoefficient> ui;
    DragCoefficientModel& model_;
    controls::Feedback& feedback_;
    controls::clsFormManipulation& forms_;
    controls::CustomPointers pointers_;
    controls::FormBinder* binder_ = nullptr;
    std::vector<controls::FieldResult> results_;
};

}  // namespace calculators::drag
