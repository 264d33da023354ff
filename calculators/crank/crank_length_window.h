#pragma once

// The crank length window on the screen: binds crank_length_window.ui to its model. Box
// edits and steps go to the model; Calculate, Use and Exit run its operations. Use
// accepts the window when it has a length to hand back; the opener then takes the result
// and hands it to the main window. Every close writes the measurement and the place.

#include <QDialog>
#include <memory>
#include <vector>

#include "calculators/crank/crank_length_model.h"
#include "controls/cls_form_manipulation.h"
#include "controls/feedback.h"
#include "controls/form_binder.h"
#include "controls/form_elements.h"
#include "controls/loadable_form.h"
#include "controls/pointer_picture.h"

namespace Ui {
class frmCrankLength;
}

namespace calculators::crank {

class CrankLengthWindow : public QDialog, public controls::LoadableForm {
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
    void done(int result) override;

private:
    void ShowOutputColour();
    void cmdUse_Click();

    std::unique_ptr<Ui::frmCrankLength> ui;
    CrankLengthModel& model_;
    controls::clsFormManipulation& forms_;
    controls::CustomPointers pointers_;
    controls::FormBinder* binder_ = nullptr;
    std::vector<controls::FieldResult> results_;
};

}  // namespace calculators::crank
