#include "calculators/bmi/bmi_window.h"

#include <utility>

#include "ui_bmi_window.h"

namespace calculators::bmi {

// A fixed border with a title and no window buttons: Exit closes it.
BmiWindow::BmiWindow(BmiModel& model, controls::Feedback& feedback,
                     controls::clsFormManipulation& forms, controls::CustomPointers pointers,
                     QWidget* parent)
    : common::PlacedWindow(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint, feedback,
                           forms, std::move(pointers), parent),
      ui(std::make_unique<Ui::frm_bmi>()) {
    ui->setupUi(this);
    Bind(model, ui->cmd_calc, ui->cmd_exit);
    Binder().FitLabelTo(ui->lbl_ideal_weight,
                        QStringLiteral("'Ideal' weight range = 500-600kg   (1100-1300lbs)"));
    Binder().FitLabelTo(ui->lbl_bmi, QStringLiteral("BMI = 100.0  Overweight/'plump' (Grade I)"));
}

BmiWindow::~BmiWindow() = default;

}  // namespace calculators::bmi
