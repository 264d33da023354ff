#pragma once

// The wind chill window on the screen: binds chill_window.ui to the wind chill model.
// Box edits and steps go to the model; Calculate and Exit run its operations; the window
// and its labels drag it by the mouse; its place is kept in Chill.ini.

#include <memory>

#include "calculators/chill/chill_model.h"
#include "controls/companion_window.h"
#include "controls/loadable_form.h"

namespace Ui {
class frm_chill;
}

namespace calculators::chill {

class ChillWindow : public controls::CompanionWindow, public controls::LoadableForm {
    Q_OBJECT

public:
    // start holds the main window's values the boxes start from; pointers are the
    // main window's spin control pointers.
    ChillWindow(ChillModel& model, ChillStart start, controls::Feedback& feedback,
                controls::clsFormManipulation& forms, controls::CustomPointers pointers,
                QWidget* parent = nullptr);
    ~ChillWindow() override;

    // Fills the boxes, calculates, and moves the window to its remembered place.
    void Form_Load() override;

private:
    void ShowSkinColour();

    std::unique_ptr<Ui::frm_chill> ui;
    ChillModel& model_;
    ChillStart start_;
};

}  // namespace calculators::chill
