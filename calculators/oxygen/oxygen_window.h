#pragma once

// The oxygen requirement window on the screen: binds oxygen_window.ui to the oxygen model.
// Boxes, spin controls and labels go through the form binder; the buttons and the method
// options run the model's operations; the window is dragged by its background, its frame,
// its options and its labels. Every close stores its place and the rider's weight.

#include <memory>

#include "calculators/oxygen/oxygen_model.h"
#include "controls/companion_window.h"
#include "controls/loadable_form.h"

namespace Ui {
class frm_oxygen;
}

namespace calculators::oxygen {

class OxygenWindow : public controls::CompanionWindow, public controls::LoadableForm {
    Q_OBJECT

public:
    // start holds the main window's pedal power and cadence; pointers are the hand
    // pointer and the spin pointers of the main window's drag coefficient box.
    OxygenWindow(OxygenModel& model, OxygenStart start, controls::Feedback& feedback,
                 controls::clsFormManipulation& forms, controls::CustomPointers pointers,
                 QWidget* parent = nullptr);
    ~OxygenWindow() override;

    // Fills the boxes, calculates, and moves the window to its remembered place.
    void Form_Load() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowCadenceRow();

    std::unique_ptr<Ui::frm_oxygen> ui;
    OxygenModel& model_;
    OxygenStart start_;
};

}  // namespace calculators::oxygen
