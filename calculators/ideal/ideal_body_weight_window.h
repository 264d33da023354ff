#pragma once

// The ideal body weight window on the screen: binds ideal_body_weight_window.ui to its
// model. Box edits and steps go to the model; Calculate and Exit run its operations; the
// window and its labels drag it by the mouse; every close writes the rider's profile and
// the window's place.

#include <memory>

#include "calculators/ideal/ideal_body_weight_model.h"
#include "controls/companion_window.h"
#include "controls/loadable_form.h"

namespace Ui {
class frmIdealBodyWeight;
}

namespace calculators::ideal {

class IdealBodyWeightWindow : public controls::CompanionWindow, public controls::LoadableForm {
    Q_OBJECT

public:
    // forms is the program-wide clsFormManipulation instance; pointers are the hand
    // pointer and the spin pointers of the main window's drag coefficient box.
    IdealBodyWeightWindow(IdealBodyWeightModel& model, controls::Feedback& feedback,
                          controls::clsFormManipulation& forms, controls::CustomPointers pointers,
                          QWidget* parent = nullptr);
    ~IdealBodyWeightWindow() override;

    // Fills the boxes from the rider's profile, calculates, moves the window to its
    // remembered place and gives the controls the program's pointers.
    void Form_Load() override;

private:
    std::unique_ptr<Ui::frmIdealBodyWeight> ui;
    IdealBodyWeightModel& model_;
};

}  // namespace calculators::ideal
