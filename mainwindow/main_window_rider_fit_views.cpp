// The windows that fit the bike and the kit to the rider: each restores its own place and
// values, so none is centred.

#include <QDialog>

#include "calculators/crank/crank_length_window.h"
#include "calculators/ideal/ideal_body_weight_window.h"
#include "calculators/shoes/shoe_size_window.h"
#include "mainwindow/main_window.h"

namespace mainwindow {

// The model and window live only for the modal exec. The ideal-weight window's results are not
// taken back into the main model.
void MainWindow::OpenIdealBodyWeight() {
    const storage::SettingsFiles mainIni = model_.MainIniFiles();
    calculators::ideal::IdealBodyWeightModel ideal(model_.App().DecimalSeparator, mainIni);
    calculators::ideal::IdealBodyWeightWindow window(ideal, feedback_, forms_,
                                                     PointersOf(PointerSource::spn_CD), this);
    window.Form_Load();
    window.exec();
}

// Reads its own companion ini, named by kSettingsFileName, instead of the main ini. Nothing it
// computes is applied back to the main model.
void MainWindow::OpenShoeSize() {
    calculators::shoes::ShoeSizeModel shoes(
        model_.App().DecimalSeparator,
        model_.CompanionIniFiles(calculators::shoes::kSettingsFileName));
    calculators::shoes::ShoeSizeWindow window(shoes, feedback_, forms_,
                                              PointersOf(PointerSource::spn_CD), this);
    window.Form_Load();
    window.exec();
}

void MainWindow::OpenCrankLength() {
    calculators::crank::CrankLengthModel crank(
        model_.App().DecimalSeparator,
        model_.CompanionIniFiles(calculators::crank::kSettingsFileName));
    calculators::crank::CrankLengthWindow window(crank, feedback_, forms_,
                                                 PointersOf(PointerSource::spn_CD), this);
    window.Form_Load();
    // Only an accepted dialog's results reach the model. The lambda holds window by reference, so
    // it must run before this method returns.
    if (window.exec() == QDialog::Accepted) {
        Apply([this, &window] { model_.ApplyResultsAndTrigger(window.Results()); });
    }
}

}  // namespace mainwindow
