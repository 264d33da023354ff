#pragma once

// The crank length window on the screen: binds crank_length_window.ui to its model. Box
// edits and steps go to the model; Calculate, Use and Exit run its operations. Use
// accepts the window when it has a length to hand back; the opener then takes the result
// and hands it to the main window. Every close writes the measurement and the place.

#include <memory>
#include <vector>

#include "calculators/crank/crank_length_model.h"
#include "controls/companion_window.h"
#include "controls/form_elements.h"
#include "controls/loadable_form.h"

namespace Ui {
class frmCrankLength;
}

namespace calculators::crank {

class CrankLengthWindow : public controls::CompanionWindow, public controls::LoadableForm {
    Q_OBJECT

public:
    // forms is the program-wide clsFormManipulation instance; pointers are the hand
    // pointer and the spin pointers of the main window's drag coefficient box.
    CrankLengthWindow(CrankLengthModel& model, controls::Feedback& feedback,
                      controls::clsFormManipulation& forms, controls::CustomPointers pointers,
                      QWidget* parent = nullptr);
    ~CrankLengthWindow() override;

    // Fills the boxes from the stored measurement, moves the window to its remembered
    // place, gives the controls the program's pointers and calculates.
    void Form_Load() override;
    // What Use handed back; empty unless the window was closed by Use.
    const std::vector<controls::FieldResult>& Results() const { return results_; }

private:
    void ShowOutputColour();
    void cmdUse_Click();

    std::unique_ptr<Ui::frmCrankLength> ui;
    CrankLengthModel& model_;
    std::vector<controls::FieldResult> results_;
};

}  // namespace calculators::crank
