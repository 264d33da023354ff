#pragma once

// The wind chill window on the screen: binds chill_window.ui to the wind chill model.
// Box edits and steps go to the model; Calculate and Exit run its operations; the window
// and its labels drag it by the mouse; its place is kept in Chill.ini.

#include <QDialog>
#include <memory>

#include "calculators/chill/chill_model.h"
#include "controls/cls_form_manipulation.h"
#include "controls/feedback.h"
#include "controls/form_binder.h"
#include "controls/loadable_form.h"
#include "controls/pointer_picture.h"

namespace Ui {
class frm_chill;
}

namespace calculators::chill {

class ChillWindow : public QDialog, public controls::LoadableForm {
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
    void done(int result) override;

protected:
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void ShowSkinColour();

    std::unique_ptr<Ui::frm_chill> ui;
    ChillModel& model_;
    ChillStart start_;
    controls::Feedback& feedback_;
    controls::clsFormManipulation& forms_;
    controls::CustomPointers pointers_;
    controls::FormBinder* binder_ = nullptr;
};

}  // namespace calculators::chill
