#pragma once

// The speed for power window on the screen: binds speed_for_power_window.ui to its model,
// a small tool window kept at its place in the main settings file. Use closes it with the
// speed for the main window.

#include <memory>
#include <vector>

#include "calculators/speed_for_power/speed_for_power_model.h"
#include "controls/companion_window.h"
#include "controls/loadable_form.h"

namespace Ui {
class frm_speed_for_power;
}

namespace calculators::speed_for_power {

class SpeedForPowerWindow : public controls::CompanionWindow, public controls::LoadableForm {
    Q_OBJECT

public:
    // pointers are the main window's spin control pointers.
    SpeedForPowerWindow(SpeedForPowerModel& model, controls::Feedback& feedback,
                        controls::clsFormManipulation& forms, controls::CustomPointers pointers,
                        QWidget* parent = nullptr);
    ~SpeedForPowerWindow() override;

    // Fills the boxes, calculates, and moves the window to its remembered place.
    void Form_Load() override;

    // What Use handed back; empty after Exit.
    const std::vector<controls::FieldResult>& Results() const { return results_; }

private:
    std::unique_ptr<Ui::frm_speed_for_power> ui;
    SpeedForPowerModel& model_;
    std::vector<controls::FieldResult> results_;
};

}  // namespace calculators::speed_for_power
