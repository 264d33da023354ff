#include <QDialog>

#include "calculators/altitude/altitude_window.h"
#include "mainwindow/main_window.h"

namespace mainwindow {

// The window restores its own place, so it is not centred. It is made afresh at every
// opening and unloaded (its place stored) after it has closed.
void MainWindow::cmd_pressure_Click() {
    const storage::SettingsFiles mainIni = model_.MainIniFiles();
    calculators::altitude::AltitudeModel altitude(model_.App().DecimalSeparator, mainIni);
    calculators::altitude::AltitudeWindow window(altitude, feedback_, forms_,
                                                 PointersOf(PointerSource::spn_CD), this);
    window.Form_Load(model_.AltitudeOpening());
    if (window.exec() == QDialog::Accepted && altitude.ResultFlag()) {
        Apply([this, &window, &altitude] {
            model_.UseAltitudeResults(window.Results(), altitude.Remembered());
        });
    }
}

}  // namespace mainwindow
