/*
 * Shows the body mass index model on screen, with the window's Calculate and Exit buttons bound to
 * it through the companion window's binder.
 */
#include "calculators/bmi/bmi_window.h"

#include <utility>

#include "ui_bmi_window.h"

namespace calculators::bmi {

BmiWindow::BmiWindow(BmiModel& model, controls::Feedback& feedback,
                     controls::clsFormManipulation& forms, controls::CustomPointers pointers,
                     QWidget* parent)
    : controls::CompanionWindow(controls::kFixedFrame, feedback, forms, std::move(pointers),
                                parent),
      ui(std::make_unique<Ui::frm_bmi>()),
      model_(model) {
    ui->setupUi(this);
    Bind(model_, {.calculate = ui->cmd_calc, .exit = ui->cmd_exit});
    // Each result label is sized to a sample wider than any real result, so the longest caption
    // fits without clipping.
    Binder().FitLabelTo(ui->lbl_ideal_weight,
                        QStringLiteral("'Ideal' weight range = 500-600kg   (1100-1300lbs)"));
    Binder().FitLabelTo(ui->lbl_bmi, QStringLiteral("BMI = 100.0  Overweight/'plump' (Grade I)"));
    // The labels are shown from the model once binding and sizing are done.
    Binder().Refresh();
}

BmiWindow::~BmiWindow() = default;

void BmiWindow::Form_Load() {
    // The model's Form_Load fills the boxes and returns the stored place that LoadAtPlace moves
    // the window to.
    LoadAtPlace([this] { return model_.Form_Load(); });
}

}  // namespace calculators::bmi
