#pragma once

// The resting energy window on the screen: binds resting_energy_window.ui to the resting
// energy model. Boxes, spin controls and labels go through the form binder; the buttons,
// the activity options and the sex picture run the model's operations. Use accepts the
// window; the opener then takes the result and hands it to the main window.

#include <memory>
#include <vector>

#include "calculators/resting/resting_energy_model.h"
#include "controls/companion_window.h"
#include "controls/form_elements.h"
#include "controls/loadable_form.h"

namespace Ui {
class frm_resting_kcal;
}

namespace calculators::resting {

class RestingEnergyWindow : public controls::CompanionWindow, public controls::LoadableForm {
    Q_OBJECT

public:
    // pointers are the hand pointer and the spin pointers of the main window's chainring
    // box.
    RestingEnergyWindow(RestingEnergyModel& model, controls::Feedback& feedback,
                        controls::clsFormManipulation& forms, controls::CustomPointers pointers,
                        QWidget* parent = nullptr);
    ~RestingEnergyWindow() override;

    // Fills the window from the rider profile, calculates and gives the controls the
    // program's pointers.
    void Form_Load() override;

    // What Use handed back; empty unless the window was closed by Use.
    const std::vector<controls::FieldResult>& Results() const { return results_; }

private:
    void ShowSex();
    void cmd_use_Click();

    std::unique_ptr<Ui::frm_resting_kcal> ui;
    RestingEnergyModel& model_;
    std::vector<controls::FieldResult> results_;
};

}  // namespace calculators::resting
