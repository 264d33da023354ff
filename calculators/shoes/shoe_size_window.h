#pragma once

// The shoe size window on the screen: binds shoe_size_window.ui to its model. The tall
// spin control steps through the table; the menu entry "E&xit" and Esc close the window,
// and every close writes its row and place.

#include <memory>

#include "calculators/shoes/shoe_size_model.h"
#include "controls/companion_window.h"
#include "controls/loadable_form.h"

namespace Ui {
class frmShoesize;
}

namespace calculators::shoes {

class ShoeSizeWindow : public controls::CompanionWindow, public controls::LoadableForm {
    Q_OBJECT

public:
    // forms is the program-wide clsFormManipulation instance; pointers are the hand
    // pointer and the spin pointers of the main window's drag coefficient box.
    ShoeSizeWindow(ShoeSizeModel& model, controls::Feedback& feedback,
                   controls::clsFormManipulation& forms, controls::CustomPointers pointers,
                   QWidget* parent = nullptr);
    ~ShoeSizeWindow() override;

    // Shows the stored row, moves the window to its remembered place and gives the
    // controls the program's pointers.
    void Form_Load() override;

private:
    std::unique_ptr<Ui::frmShoesize> ui;
    ShoeSizeModel& model_;
};

}  // namespace calculators::shoes
