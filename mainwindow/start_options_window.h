#pragma once

// The start options window on the screen: binds start_options_window.ui to the start
// options model. The box's edits go to the model; the buttons run its operations, then
// the window shows txt_filename and plays the model's messages through Feedback.

#include <QDialog>
#include <QPixmap>
#include <memory>

#include "controls/cls_form_manipulation.h"
#include "controls/feedback.h"
#include "controls/file_dialogs.h"
#include "controls/form_binder.h"
#include "controls/loadable_form.h"
#include "controls/pointer_picture.h"
#include "mainwindow/start_options_model.h"

namespace Ui {
class frm_start_options;
}

namespace mainwindow {

class StartOptionsWindow : public QDialog, public controls::LoadableForm {
    Q_OBJECT

public:
    // forms is the program-wide clsFormManipulation instance; dialogs asks for the file.
    StartOptionsWindow(StartOptionsModel& model, controls::Feedback& feedback,
                       controls::FileDialogs& dialogs, controls::clsFormManipulation& forms,
                       controls::CustomPointers pointers, QWidget* parent = nullptr);
    ~StartOptionsWindow() override;

    // Fills the box with the default calibration path and gives the buttons the pointers.
    void Form_Load() override;

protected:
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void cmd_search_Click();
    void cmd_ok_Click();
    void cmd_cancel_Click();

    std::unique_ptr<Ui::frm_start_options> ui;
    StartOptionsModel& model_;
    controls::Feedback& feedback_;
    controls::FileDialogs& dialogs_;
    controls::clsFormManipulation& forms_;
    controls::CustomPointers pointers_;
    controls::FormBinder* binder_ = nullptr;
};

}  // namespace mainwindow
