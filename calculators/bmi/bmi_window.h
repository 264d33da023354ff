#pragma once

// The body mass index window on the screen: binds bmi_window.ui to its model, kept at its
// place beside the rider's profile in the main settings file.

#include <memory>

#include "calculators/bmi/bmi_model.h"
#include "calculators/common/placed_window.h"

namespace Ui {
class frm_bmi;
}

namespace calculators::bmi {

class BmiWindow : public common::PlacedWindow {
    Q_OBJECT

public:
    // pointers are the main window's spin control pointers.
    BmiWindow(BmiModel& model, controls::Feedback& feedback, controls::clsFormManipulation& forms,
              controls::CustomPointers pointers, QWidget* parent = nullptr);
    ~BmiWindow() override;

private:
    std::unique_ptr<Ui::frm_bmi> ui;
};

}  // namespace calculators::bmi
