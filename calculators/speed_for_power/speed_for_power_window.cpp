#include "calculators/speed_for_power/speed_for_power_window.h"

#include <utility>

#include "ui_speed_for_power_window.h"

namespace calculators::speed_for_power {

// A small tool window of its own: not in the task bar, no minimise or maximise button.
SpeedForPowerWindow::SpeedForPowerWindow(SpeedForPowerModel& model, controls::Feedback& feedback,
                                         controls::clsFormManipulation& forms,
                                         controls::CustomPointers pointers, QWidget* parent)
    : common::PlacedWindow(
          Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint,
          feedback, forms, std::move(pointers), parent),
      ui(std::make_unique<Ui::frm_speed_for_power>()) {
    ui->setupUi(this);
    Bind(model, ui->cmd_calc, ui->cmd_exit);
    Binder().SetWindowRefresh([this, &model] { ui->cmdUse->setEnabled(model.isUseEnabled()); });
    Binder().FitLabelTo(ui->lbl_weight, QStringLiteral("Weight of bike and rider: 0000.0 kg"));
    Binder().FitLabelTo(ui->lbl_outcome, QStringLiteral("Out of reach: no speed up to 200 km/h"));
    Binder().FitLabelTo(ui->lbl_time, QStringLiteral("Time for 0000.00 km: 0000 h 00 min 00 s"));
    Binder().FitLabelTo(ui->lbl_speed_kmh, QStringLiteral("000.00 km/h"));
    Binder().FitLabelTo(ui->lbl_speed_mph, QStringLiteral("000.00 mph"));
    connect(ui->cmdUse, &QPushButton::clicked, this, [this, &model] {
        if (model.isUseEnabled()) {
            results_ = model.cmdUse_Click();
            accept();
        }
    });
}

SpeedForPowerWindow::~SpeedForPowerWindow() = default;

}  // namespace calculators::speed_for_power
