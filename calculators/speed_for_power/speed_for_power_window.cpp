/*
 * Builds the speed for power window from its designer form and ties it to its model. Bind wires
 * Calculate and Exit and the callback that enables Use, and each result label is sized to a sample
 * of its widest text. Use closes the dialog with the model's results, kept for Results().
 * Form_Load lets LoadAtPlace run the model's opening and place the window.
 */
#include "calculators/speed_for_power/speed_for_power_window.h"

#include <utility>

#include "ui_speed_for_power_window.h"

namespace calculators::speed_for_power {

SpeedForPowerWindow::SpeedForPowerWindow(SpeedForPowerModel& model, controls::Feedback& feedback,
                                         controls::clsFormManipulation& forms,
                                         controls::CustomPointers pointers, QWidget* parent)
    : controls::CompanionWindow(controls::kToolFrame, feedback, forms, std::move(pointers), parent),
      ui(std::make_unique<Ui::frm_speed_for_power>()),
      model_(model) {
    ui->setupUi(this);
    // The state callback runs on each refresh, so Use follows the model's isUseEnabled after every
    // calculation.
    Bind(model_, {.calculate = ui->cmd_calc, .exit = ui->cmd_exit, .showWindowState = [this] {
                      ui->cmdUse->setEnabled(model_.isUseEnabled());
                  }});
    Binder().FitLabelTo(ui->lbl_weight, QStringLiteral("Weight of bike and rider: 0000.0 kg"));
    Binder().FitLabelTo(ui->lbl_outcome, QStringLiteral("Out of reach: no speed up to 200 km/h"));
    Binder().FitLabelTo(ui->lbl_time, QStringLiteral("Time for 0000.00 km: 0000 h 00 min 00 s"));
    Binder().FitLabelTo(ui->lbl_speed_kmh, QStringLiteral("000.00 km/h"));
    Binder().FitLabelTo(ui->lbl_speed_mph, QStringLiteral("000.00 mph"));
    connect(ui->cmdUse, &QPushButton::clicked, this, [this] {
        // The check is made again at the press, so a Use without a speed leaves the window open
        // and results_ empty.
        if (model_.isUseEnabled()) {
            results_ = model_.cmdUse_Click();
            accept();
        }
    });
    Binder().Refresh();
}

SpeedForPowerWindow::~SpeedForPowerWindow() = default;

void SpeedForPowerWindow::Form_Load() {
    LoadAtPlace([this] { return model_.Form_Load(); });
}

}  // namespace calculators::speed_for_power
