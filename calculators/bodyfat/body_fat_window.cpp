/*
 * Shows the body fat model on screen. The binder links the boxes, spin controls, buttons and
 * labels to the model and calls ShowSexAndHipRow to redraw the sex picture and hip row, which it
 * does not track. The sex button and picture both run the model's change of sex through Apply.
 */
#include "calculators/bodyfat/body_fat_window.h"

#include <QFont>
#include <QLineEdit>
#include <utility>

#include "calculators/common/sex_picture_box.h"
#include "spincontrol/ctl_tolv_spin.h"
#include "ui_body_fat_window.h"

namespace calculators::bodyfat {

BodyFatWindow::BodyFatWindow(BodyFatModel& model, controls::Feedback& feedback,
                             controls::clsFormManipulation& forms,
                             controls::CustomPointers pointers, QWidget* parent)
    : controls::CompanionWindow(controls::kFixedFrame, feedback, forms, std::move(pointers),
                                parent),
      ui(std::make_unique<Ui::frmBodyFatPercentage>()),
      model_(model) {
    ui->setupUi(this);
    // showWindowState is the hook for the picture and the hip spin controls; picSex is listed so
    // it takes clicks like a label.
    Bind(model_, {.calculate = ui->cmd_calc,
                  .exit = ui->cmd_exit,
                  .showWindowState = [this] { ShowSexAndHipRow(); },
                  .clickableLabels = {ui->picSex}});
    QFont resultFont = ui->lblBodyFatPercentage->font();
    // The result label is given a 9.75 point font before it is sized, so the sample is measured in
    // that font.
    resultFont.setPointSizeF(9.75);
    ui->lblBodyFatPercentage->setFont(resultFont);
    // The sample is a longer result than a percentage can show, so the label is wide enough for
    // any result.
    Binder().FitLabelTo(ui->lblBodyFatPercentage, QStringLiteral("Pecrentage Body Fat = -888.8%"));
    // Both the button and the picture change the model through Apply, so the window is refreshed
    // after the model changes.
    const auto toggleSex = [this] { Apply([this] { model_.cmd_sex_Click(); }); };
    connect(ui->cmd_sex, &QPushButton::clicked, this, toggleSex);
    connect(ui->picSex, &common::SexPictureBox::clicked, this, toggleSex);
    Binder().Refresh();
}

BodyFatWindow::~BodyFatWindow() = default;

void BodyFatWindow::Form_Load() {
    LoadAtPlace([this] { return model_.Form_Load(); });
    // The hand pointer is set once the window has loaded.
    ui->picSex->SetHandPointer(Pointers().normal);
}

// The symbol always shows the sex button's caption; the hip boxes and their spin
// controls show with the hip row's labels.
void BodyFatWindow::ShowSexAndHipRow() {
    common::drawSexPicture(model_.Sex(), *ui->picSex);
    const bool hipShown = model_.isHipShown();
    // The spin controls are hidden with their boxes, since the model holds visibility only for the
    // boxes and labels.
    for (QWidget* hip : std::initializer_list<QWidget*>{ui->txtHipINCH, ui->txtHipCM,
                                                        ui->spnHipINCH, ui->spnHipCM}) {
        hip->setVisible(hipShown);
    }
}

}  // namespace calculators::bodyfat
