#include <QDialog>

#include "calculators/speed_for_power/speed_for_power_window.h"
#include "mainwindow/main_window.h"

namespace mainwindow {

// The window restores its own place, so it is not centred.
void MainWindow::OpenSpeedForPower() {
    calculators::speed_for_power::SpeedForPowerModel power(
        model_.App().DecimalSeparator, model_.MainIniFiles(), model_.SpeedForPowerOpening());
    calculators::speed_for_power::SpeedForPowerWindow window(
        power, feedback_, forms_, PointersOf(PointerSource::spn_chainring), this);
    window.Form_Load();
    if (window.exec() == QDialog::Accepted) {
        Apply([this, &window] { model_.UseSpeedForPower(window.Results()); });
    }
}

}  // namespace mainwindow
