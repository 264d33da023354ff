/*
 * Puts the ideal body weight model in a fixed-frame window. The constructor binds the form's boxes
 * and buttons to the model and sizes the result label; Form_Load loads the model and moves the
 * window to the place the model returns.
 */
#include "calculators/ideal/ideal_body_weight_window.h"

#include <utility>

#include "ui_ideal_body_weight_window.h"

namespace calculators::ideal {

IdealBodyWeightWindow::IdealBodyWeightWindow(IdealBodyWeightModel& model,
                                             controls::Feedback& feedback,
                                             controls::clsFormManipulation& forms,
                                             controls::CustomPointers pointers, QWidget* parent)
    : controls::CompanionWindow(controls::kFixedFrame, feedback, forms, std::move(pointers),
                                parent),
      ui(std::make_unique<Ui::frmIdealBodyWeight>()),
      model_(model) {
    ui->setupUi(this);
    Bind(model_, {.calculate = ui->cmd_calc, .exit = ui->cmd_exit});
    // The result label is sized once for the sample text, the widest result expected.
    Binder().FitLabelTo(ui->lblIBW, QStringLiteral("8888.8lbs (8888.8kg)"));
    Binder().Refresh();
}

IdealBodyWeightWindow::~IdealBodyWeightWindow() = default;

void IdealBodyWeightWindow::Form_Load() {
    LoadAtPlace([this] { return model_.Form_Load(); });
}

}  // namespace calculators::ideal
