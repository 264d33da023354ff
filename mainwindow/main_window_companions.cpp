// The companion windows the main window opens: each is given the main window's values it
// starts from, and its result, where it hands one back, is applied on return.

#include <QAction>
#include <QPushButton>
#include <optional>

#include "calculators/chill/chill_model.h"
#include "calculators/chill/chill_window.h"
#include "mainwindow/main_window.h"
#include "ui_main_window.h"

namespace mainwindow {

// Wires the companion openers to their menu entries and, where one exists, their button. The
// altitude entry and the pressure button share cmd_pressure_Click, so both open the same window.
// The body, tyre, diet and ramp groups are wired by their own Connect functions, called last.
void MainWindow::ConnectCompanions() {
    connect(MenuAction("mnu_altitude"), &QAction::triggered, this, &MainWindow::cmd_pressure_Click);
    connect(ui->cmd_pressure, &QPushButton::clicked, this, &MainWindow::cmd_pressure_Click);
    connect(MenuAction("mnu_chill"), &QAction::triggered, this, &MainWindow::OpenChill);
    connect(ui->cmdChill, &QPushButton::clicked, this, &MainWindow::OpenChill);
    connect(MenuAction("mnuIdealBodyWeight"), &QAction::triggered, this,
            &MainWindow::OpenIdealBodyWeight);
    connect(MenuAction("mnu_shoesize"), &QAction::triggered, this, &MainWindow::OpenShoeSize);
    connect(MenuAction("mnuCrankLength"), &QAction::triggered, this, &MainWindow::OpenCrankLength);
    connect(ui->cmdCrankLength, &QPushButton::clicked, this, &MainWindow::OpenCrankLength);
    connect(MenuAction("mnuSpeedForPower"), &QAction::triggered, this,
            &MainWindow::OpenSpeedForPower);
    ConnectBodyCalculators();
    ConnectTyreTable();
    ConnectDietWindows();
    ConnectRampTest();
}

// The chill window takes its settings from the chill calculator's own companion ini. Its start
// values come from ChillStart, which picks the typed or the apparent wind by the calorie-source
// caption. Form_Load runs before exec, so the window opens already loaded. It is modal, and
// nothing is read back from it after it closes.
void MainWindow::OpenChill() {
    const storage::SettingsFiles chillIni =
        model_.CompanionIniFiles(calculators::chill::kSettingsFileName);
    calculators::chill::ChillModel chill(model_.App().DecimalSeparator, chillIni);
    calculators::chill::ChillWindow window(chill, model_.ChillStart(), feedback_, forms_,
                                           PointersOf(PointerSource::spn_chainring), this);
    window.Form_Load();
    window.exec();
}

}  // namespace mainwindow
