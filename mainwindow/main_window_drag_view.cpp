/*
 * Opens the drag coefficient window modally with the main window's settings files and opening
 * texts, and applies its results to the model only when the window is accepted.
 */
#include <QDialog>

#include "calculators/drag/drag_coefficient_window.h"
#include "mainwindow/main_window.h"
#include "ui_main_window.h"

namespace mainwindow {

// The drag window restores its own place, so it is not centred.
void MainWindow::OpenDragCoefficient() {
    const storage::SettingsFiles mainIni = model_.MainIniFiles();
    calculators::drag::DragCoefficientModel drag(model_.App().DecimalSeparator, mainIni);
    calculators::drag::DragCoefficientWindow window(drag, feedback_, forms_,
                                                    PointersOf(PointerSource::spn_chainring), this);
    window.Form_Load(model_.DragOpening());
    // A cancelled window changes nothing, and the model's update runs inside Apply.
    if (window.exec() == QDialog::Accepted) {
        Apply([this, &window] { model_.UseDragResults(window.Results()); });
    }
}

}  // namespace mainwindow
