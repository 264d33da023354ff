#pragma once

// The atmospheric pressure window on the screen: binds altitude_window.ui to the altitude
// model. Boxes, spin controls, labels and frames go through the form binder; the two cube
// controls show the model's cubes and run their timers; the buttons run the model's
// operations. Use accepts the window; the opener then takes the results and hands them
// to the main window.

#include <memory>
#include <vector>

#include "calculators/altitude/altitude_model.h"
#include "controls/companion_window.h"
#include "controls/form_elements.h"

namespace Ui {
class frm_altitude;
}

namespace calculators::altitude {

class AltitudeWindow : public controls::CompanionWindow {
    Q_OBJECT

public:
    // forms is the program-wide clsFormManipulation instance; pointers are the hand
    // pointer and the spin pointers of the main window's drag coefficient box.
    AltitudeWindow(AltitudeModel& model, controls::Feedback& feedback,
                   controls::clsFormManipulation& forms, controls::CustomPointers pointers,
                   QWidget* parent = nullptr);
    ~AltitudeWindow() override;

    // Fills the window from the main window's values, calculates, moves it to its stored
    // place and gives the controls the program's pointers.
    void Form_Load(const AltitudeOpening& opening);

    // What Use handed back; empty unless the window was closed by Use.
    const std::vector<controls::FieldResult>& Results() const { return results_; }

    // Any close but Use clears the result flag.
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ShowWindowState();
    void cmd_use_Click();
    void ConnectCubes();

    std::unique_ptr<Ui::frm_altitude> ui;
    AltitudeModel& model_;
    std::vector<controls::FieldResult> results_;
};

}  // namespace calculators::altitude
