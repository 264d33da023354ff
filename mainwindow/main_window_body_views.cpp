// The body calculators the main window opens: oxygen requirement, resting energy and body
// fat. They share the rider profile in the main settings file.

#include <QAction>
#include <QPushButton>

#include "calculators/bodyfat/body_fat_model.h"
#include "calculators/bodyfat/body_fat_window.h"
#include "calculators/oxygen/oxygen_model.h"
#include "calculators/oxygen/oxygen_window.h"
#include "calculators/resting/resting_energy_model.h"
#include "calculators/resting/resting_energy_window.h"
#include "mainwindow/main_window.h"
#include "ui_main_window.h"

namespace mainwindow {

// Both the Tools menu entry and cmd_base_load open the same resting energy window; the oxygen and
// body fat windows are reached from the menu only.
void MainWindow::ConnectBodyCalculators() {
    connect(MenuAction("mnu_o2_required"), &QAction::triggered, this, &MainWindow::OpenOxygen);
    connect(MenuAction("mnu_base_load"), &QAction::triggered, this, &MainWindow::OpenRestingEnergy);
    connect(ui->cmd_base_load, &QPushButton::clicked, this, &MainWindow::OpenRestingEnergy);
    connect(MenuAction("mnuBodyFatPercent"), &QAction::triggered, this, &MainWindow::OpenBodyFat);
}

void MainWindow::OpenOxygen() {
    // The oxygen model reads its own companion settings file as well as the main one, so it is
    // given both.
    calculators::oxygen::OxygenModel oxygen(
        model_.App().DecimalSeparator,
        model_.CompanionIniFiles(calculators::oxygen::kSettingsFileName), model_.MainIniFiles());
    // The pedal power and cadence come from the last calculate cycle held in App(), not from the
    // boxes as they stand.
    calculators::oxygen::OxygenWindow window(
        oxygen, {model_.App().PedalWatts, model_.App().CadenceRpm}, feedback_, forms_,
        PointersOf(PointerSource::spn_CD), this);
    // The load runs before exec, so the window's remembered state is in place when it appears;
    // exec blocks until it closes and its outcome is not used.
    window.Form_Load();
    window.exec();
}

void MainWindow::OpenRestingEnergy() {
    calculators::resting::RestingEnergyModel resting(model_.App().DecimalSeparator,
                                                     model_.MainIniFiles());
    calculators::resting::RestingEnergyWindow window(
        resting, feedback_, forms_, PointersOf(PointerSource::spn_chainring), this);
    // The centring helper loads the window first and then shows it modal, returning only once it
    // has closed.
    forms_.ShowFormCentredOnForm(*this, window, controls::ShowMode::Modal,
                                 controls::LoadFirst::Yes);
    // No accept or result flag is checked here, unlike the pressure window, so this step runs
    // after every close.
    Apply([this, &window] { model_.ApplyResultsThenCalculate(window.Results()); });
}

// The same open-and-wait pattern as the oxygen window, with only the main settings file and no
// values passed in.
void MainWindow::OpenBodyFat() {
    calculators::bodyfat::BodyFatModel bodyFat(model_.App().DecimalSeparator,
                                               model_.MainIniFiles());
    calculators::bodyfat::BodyFatWindow window(bodyFat, feedback_, forms_,
                                               PointersOf(PointerSource::spn_CD), this);
    window.Form_Load();
    window.exec();
}

}  // namespace mainwindow
