#pragma once

// The protein requirement window on the screen: binds protein_window.ui to its model. Box edits
// and steps go to the model; Calculate and Exit run its operations; the window and its
// labels drag it by the mouse; its place is kept in protein.ini.

#include <QDialog>
#include <memory>

#include "calculators/protein/protein_model.h"
#include "controls/cls_form_manipulation.h"
#include "controls/feedback.h"
#include "controls/form_binder.h"
#include "controls/loadable_form.h"
#include "controls/pointer_picture.h"

namespace Ui {
class frm_protein;
}

namespace calculators::protein {

class ProteinWindow : public QDialog, public controls::LoadableForm {
    Q_OBJECT

public:
    // pointers are the main window's spin control pointers.
    ProteinWindow(ProteinModel& model, controls::Feedback& feedback,
                  controls::clsFormManipulation& forms, controls::CustomPointers pointers,
                  QWidget* parent = nullptr);
    ~ProteinWindow() override;

    // Fills the boxes from the rider's profile, calculates, and moves the window to its
    // remembered place.
    void Form_Load() override;
    // However the window closes, the profile and the place are stored.
    void done(int result) override;

protected:
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    std::unique_ptr<Ui::frm_protein> ui;
    ProteinModel& model_;
    controls::Feedback& feedback_;
    controls::clsFormManipulation& forms_;
    controls::CustomPointers pointers_;
    controls::FormBinder* binder_ = nullptr;
};

}  // namespace calculators::protein
