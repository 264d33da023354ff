#pragma once

// The protein requirement window on the screen: binds protein_window.ui to its model, a
// small tool window kept at its place in protein.ini.

#include <memory>

#include "calculators/common/placed_window.h"
#include "calculators/protein/protein_model.h"

namespace Ui {
class frm_protein;
}

namespace calculators::protein {

class ProteinWindow : public common::PlacedWindow {
    Q_OBJECT

public:
    // pointers are the main window's spin control pointers.
    ProteinWindow(ProteinModel& model, controls::Feedback& feedback,
                  controls::clsFormManipulation& forms, controls::CustomPointers pointers,
                  QWidget* parent = nullptr);
    ~ProteinWindow() override;

private:
    std::unique_ptr<Ui::frm_protein> ui;
};

}  // namespace calculators::protein
