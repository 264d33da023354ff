#pragma once

// The protein requirement window on the screen: binds protein_window.ui to its model, a
// small tool window kept at its place in protein.ini.

#include <memory>

#include "calculators/protein/protein_model.h"
#include "controls/companion_window.h"
#include "controls/loadable_form.h"

namespace Ui {
class frm_protein;
}

namespace calculators::protein {

class ProteinWindow : public controls::CompanionWindow, public controls::LoadableForm {
    Q_OBJECT

public:
    // pointers are the main window's spin control pointers.
    ProteinWindow(ProteinModel& model, controls::Feedback& feedback,
                  controls::clsFormManipulation& forms, controls::CustomPointers pointers,
                  QWidget* parent = nullptr);
    ~ProteinWindow() override;

    // Fills the boxes, calculates, and moves the window to its remembered place.
    void Form_Load() override;

private:
    std::unique_ptr<Ui::frm_protein> ui;
    ProteinModel& model_;
};

}  // namespace calculators::protein
