#pragma once

// The body fat window on the screen: binds body_fat_window.ui to the body fat model. Boxes,
// spin controls and labels go through the form binder; the sex button and its picture
// run the model's change of sex; the window is dragged by its background and its labels.
// Every close stores the rider's measurements and the window's place.

#include <QDialog>
#include <memory>

#include "calculators/bodyfat/body_fat_model.h"
#include "controls/cls_form_manipulation.h"
#include "controls/feedback.h"
#include "controls/form_binder.h"
#include "controls/loadable_form.h"
#include "controls/pointer_picture.h"

namespace Ui {
class frmBodyFatPercentage;
}

namespace calculators::bodyfat {

class BodyFatWindow : public QDialog, public controls::LoadableForm {
    Q_OBJECT

public:
    // pointers are the hand pointer and the spin pointers of the main window's drag
    // coefficient box.
    BodyFatWindow(BodyFatModel& model, controls::Feedback& feedback,
                  controls::clsFormManipulation& forms, controls::CustomPointers pointers,
                  QWidget* parent = nullptr);
    ~BodyFatWindow() override;

    // Fills the boxes, calculates, and moves the window to its remembered place.
    void Form_Load() override;
    void done(int result) override;

protected:
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void ShowSexAndHipRow();

    std::unique_ptr<Ui::frmBodyFatPercentage> ui;
    BodyFatModel& model_;
    controls::Feedback& feedback_;
    controls::clsFormManipulation& forms_;
    controls::CustomPointers pointers_;
    controls::FormBinder* binder_ = nullptr;
};

}  // namespace calculators::bodyfat
