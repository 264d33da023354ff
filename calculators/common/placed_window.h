#pragma once

// A companion window on the screen that keeps its place: a model's load gives the place
// it opens at, and however it closes, its unload is given the place it stands at. Its
// boxes and labels are bound to the model by name, "&Calculate" runs the model's
// calculation (and is pressed by Enter), Exit closes the window (as Esc does), and the
// window and its labels drag it by the mouse.

#include <QDialog>
#include <QPushButton>
#include <functional>

#include "controls/cls_form_manipulation.h"
#include "controls/feedback.h"
#include "controls/form_binder.h"
#include "controls/loadable_form.h"
#include "controls/pointer_picture.h"
#include "storage/form_placement.h"

namespace calculators::common {

class PlacedWindow : public QDialog, public controls::LoadableForm {
    Q_OBJECT

public:
    // Runs the model's load, moves the window to its place and gives its controls the
    // pointers.
    void Form_Load() override;
    void done(int result) override;

protected:
    PlacedWindow(Qt::WindowFlags flags, controls::Feedback& feedback,
                 controls::clsFormManipulation& forms, controls::CustomPointers pointers,
                 QWidget* parent);

    // Binds the window, once its .ui is set up, to a model with Form_Load() giving its
    // place, Form_Unload(place) and cmd_calc_Click().
    template <class Model>
    void Bind(Model& model, QPushButton* calculate, QPushButton* exit) {
        BindForm(model, calculate, exit, [&model] { model.cmd_calc_Click(); });
        load_ = [&model] { return model.Form_Load(); };
        unload_ = [&model](const storage::FormPlacement& place) { model.Form_Unload(place); };
    }
    controls::FormBinder& Binder() { return *binder_; }
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void BindForm(controls::FormModelBase& model, QPushButton* calculate, QPushButton* exit,
                  std::function<void()> calculation);

    controls::Feedback& feedback_;
    controls::clsFormManipulation& forms_;
    controls::CustomPointers pointers_;
    controls::FormBinder* binder_ = nullptr;
    std::function<storage::FormPlacement()> load_;
    std::function<void(const storage::FormPlacement&)> unload_;
};

}  // namespace calculators::common
