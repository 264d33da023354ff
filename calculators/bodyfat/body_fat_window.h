#pragma once

// The body fat window on the screen: binds body_fat_window.ui to the body fat model. Boxes,
// spin controls and labels go through the form binder; the sex button and its picture
// run the model's change of sex; the window is dragged by its background and its labels.
// Every close stores the rider's measurements and the window's place.

#include <memory>

#include "calculators/bodyfat/body_fat_model.h"
#include "controls/companion_window.h"
#include "controls/loadable_form.h"

namespace Ui {
class frmBodyFatPercentage;
}

namespace calculators::bodyfat {

class BodyFatWindow : public controls::CompanionWindow, public controls::LoadableForm {
    Q_OBJECT

public:
    // pointers are the hand pointer and the spin pointers of the main window's drag
    // coefficient box.
    BodyFatWindow(BodyFatModel& model, controls::Feedback& feedback,
                  controls::clsFormManipulation& forms, controls::CustomPointers pointers,
                  QWidget* parent = nullptr);
    ~BodyFatWindow() override;

    // Fills the boxes, calculates, and moves the window to its remembered place.
    void Form_Load() override;

private:
    void ShowSexAndHipRow();

    std::unique_ptr<Ui::frmBodyFatPercentage> ui;
    BodyFatModel& model_;
};

}  // namespace calculators::bodyfat
