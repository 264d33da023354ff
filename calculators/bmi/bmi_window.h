#pragma once

// The body mass index window on the screen: binds bmi_window.ui to its model, kept at its
// place beside the rider's profile in the main settings file.

#include <memory>

#include "calculators/bmi/bmi_model.h"
#include "controls/companion_window.h"
#include "controls/loadable_form.h"

namespace Ui {
class frm_bmi;
}

namespace calculators::bmi {

class BmiWindow : public controls::CompanionWindow, public controls::LoadableForm {
    Q_OBJECT

public:
    // pointers are the main window's spin control pointers.
    BmiWindow(BmiModel& model, controls::Feedback& feedback, controls::clsFormManipulation& forms,
              controls::CustomPointers pointers, QWidget* parent = nullptr);
    ~BmiWindow() override;

    // Fills the boxes, calculates, and moves the window to its remembered place.
    void Form_Load() override;

private:
    std::unique_ptr<Ui::frm_bmi> ui;
    BmiModel& model_;
};

}  // namespace calculators::bmi
