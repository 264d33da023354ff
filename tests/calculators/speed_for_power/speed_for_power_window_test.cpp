// The speed for power window on real widgets, offscreen: opened from the Tools menu's
// last entry, typing a power, Use writing the main window's speed; and the main window's
// watts per kg under the pedal power.

#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <cstdlib>

#include "calculators/speed_for_power/speed_for_power_window.h"
#include "core/number_text.h"
#include "storage/ini_file.h"
#include "support/main_window_parts.h"
#include "support/modal_window.h"

namespace calculators::speed_for_power {
namespace {

using MainField = mainwindow::MainWindowModel::Field;

// Drives the real speed for power dialog offscreen from a main window built by MainWindowParts
// with a full-stop separator. The constructor moves the working folder into a temporary folder, so
// the dialog's ini lands there. It then shows the main window and calculates once, so the main
// window has a speed and a pedal power before each test. Each test opens the dialog with
// WhileModal, which triggers the Tools menu action, runs checks while the dialog is modal, then
// clicks the named button to close it. The destructor hides the window and puts the working folder
// back.
class SpeedForPowerOnScreen : public ::testing::Test, protected testsupport::MainWindowParts {
protected:
    SpeedForPowerOnScreen() : MainWindowParts('.') {
        // Without program folders the window keeps its settings in the working folder.
        QDir::setCurrent(folder_.path());
        BuildFirstStart();
        window->show();
        // This first calculation fills the main window's pedal power and watts per kg, which the
        // later checks compare against.
        model.cmd_calc_Click();
    }
    ~SpeedForPowerOnScreen() override {
        window->hide();
        // Runs before folder_ is destroyed, so the temporary folder is no longer the working
        // folder when it is removed.
        QDir::setCurrent(startFolder_);
    }
    // The same path the dialog writes, because the working folder is folder_ for the whole test.
    std::string Ini() const { return folder_.filePath(QStringLiteral("vantrx.ini")).toStdString(); }

    // Captured as a member initialiser, before the constructor body changes the working folder.
    QString startFolder_ = QDir::currentPath();
    QTemporaryDir folder_;
};

TEST_F(SpeedForPowerOnScreen, TheToolsMenusLastEntryOpensItAndUseWritesTheMainWindowsSpeed) {
    model.SetComputedQuantity(mainwindow::ComputedQuantity::Distance);
    std::string handedMph;
    testsupport::WhileModal<SpeedForPowerWindow>(
        [&] { Named<QAction>("mnuSpeedForPower")->trigger(); },
        [&](QDialog& dialog) {
            EXPECT_EQ(dialog.windowTitle(), "Speed for Power");
            EXPECT_EQ(testsupport::TextOf(dialog, "cmdUse"), "&Use");
            EXPECT_EQ(testsupport::TextOf(dialog, "lbl_weight"), "Weight of bike and rider: 75 kg");
            auto* watts = dialog.findChild<QLineEdit*>(QStringLiteral("txt_watts"));
            // Selecting first makes the typed keys replace the power already in the box instead of
            // adding to it.
            watts->selectAll();
            QTest::keyClicks(watts, "250");
            // 250 W over the 75 kg of bike and rider gives 3.33 W/kg.
            EXPECT_EQ(testsupport::TextOf(dialog, "txt_watts_per_kg"), "3.33");
            EXPECT_EQ(testsupport::TextOf(dialog, "lbl_speed_kmh"), "32.24 km/h");
            EXPECT_TRUE(dialog.findChild<QPushButton*>(QStringLiteral("cmdUse"))->isEnabled());
            // The screenshot is taken only when the environment variable names a file; otherwise
            // the test does no more.
            if (const char* shot = std::getenv("VANTRIX_SPEED_FOR_POWER_SCREENSHOT")) {
                dialog.grab().save(QString::fromLocal8Bit(shot));
            }
            // Read while the dialog is still open, because cmdUse closes it.
            handedMph = testsupport::TextOf(dialog, "lbl_speed_mph").toStdString();
        },
        "cmdUse");
    EXPECT_EQ(handedMph, "20.03 mph");
    EXPECT_TRUE(model.Text(MainField::txt_mph).starts_with("20.03"));
    // The widget must show exactly the model's text, not a reformatted copy.
    EXPECT_EQ(Named<QLineEdit>("txt_mph")->text().toStdString(), model.Text(MainField::txt_mph));
    // Use also hands the power to the app state, which the main window's watts per kg label then
    // shows.
    EXPECT_NEAR(app.PedalWatts, 250.0, 0.05);
    EXPECT_EQ(Named<QLabel>("lbl_watts_per_kg")->text(), "3.33 W/kg");
    EXPECT_EQ(storage::ReadIniString("SpeedForPower", "Watts", "", Ini()), "250");
}

TEST_F(SpeedForPowerOnScreen, ExitChangesNothingAndUseIsOffWithoutASpeed) {
    const std::string mph = model.Text(MainField::txt_mph);
    testsupport::WhileModal<SpeedForPowerWindow>(
        [&] { Named<QAction>("mnuSpeedForPower")->trigger(); },
        [&](QDialog& dialog) {
            auto* watts = dialog.findChild<QLineEdit*>(QStringLiteral("txt_watts"));
            watts->selectAll();
            QTest::keyClicks(watts, "90000");
            // 90000 W needs more than the 200 km/h ceiling, so the dialog reports no speed and
            // switches Use off.
            EXPECT_EQ(testsupport::TextOf(dialog, "lbl_outcome"),
                      "Out of reach: no speed up to 200 km/h");
            EXPECT_FALSE(dialog.findChild<QPushButton*>(QStringLiteral("cmdUse"))->isEnabled());
        },
        "cmd_exit");
    EXPECT_EQ(model.Text(MainField::txt_mph), mph);
    // Exit still stores the dialog's place in the ini, under "left" among others.
    EXPECT_NE(storage::ReadIniString("SpeedForPower", "left", "<absent>", Ini()), "<absent>");
}

TEST_F(SpeedForPowerOnScreen, TheMainWindowsWattsPerKgHideWhenNoPowerIsNeeded) {
    // Copies the model's captions into the widgets before they are read.
    window->Refresh();
    auto* perKg = Named<QLabel>("lbl_watts_per_kg");
    EXPECT_TRUE(perKg->isVisible());
    EXPECT_EQ(perKg->text().toStdString(), model.lbl_watts_per_kg.caption);
    EXPECT_TRUE(perKg->text().endsWith(" W/kg"));
    // Taken before the change so the height can be compared once the label is hidden.
    const int panelHeight = Named<QWidget>("fra_power")->height();
    // A gradient of -20 needs no pedal power, so the power label reads "Not" and the watts per kg
    // label hides.
    model.TextChanged(MainField::txt_gradient, "-20");
    model.cmd_calc_Click();
    window->Refresh();
    EXPECT_EQ(Named<QLabel>("lbl_pedals_watts")->text(), "Not");
    EXPECT_FALSE(perKg->isVisible());
    // The panel keeps its height: nothing below it moves.
    EXPECT_EQ(Named<QWidget>("fra_power")->height(), panelHeight);
}

}  // namespace
}  // namespace calculators::speed_for_power
