// The atmospheric pressure window on real widgets, offscreen: opened from the main
// window's button and Tools menu entry, its captions and turning cubes, the cube that
// climbs, Exit changing nothing and Use writing the main window's boxes.

#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <cstdlib>

#include "calculators/altitude/altitude_window.h"
#include "controls/ctl_rotating_cuboid.h"
#include "storage/ini_file.h"
#include "support/main_window_parts.h"
#include "support/modal_window.h"

namespace calculators::altitude {
namespace {

using MainField = mainwindow::Field;

// Builds a real main window with a full stop as separator, so the expected texts need no
// localising.
class AltitudeWindowTest : public ::testing::Test, protected testsupport::MainWindowParts {
protected:
    AltitudeWindowTest() : MainWindowParts('.') {
        // Without program folders the window keeps its place in the working folder.
        QDir::setCurrent(folder_.path());
        // The main window is shown and has calculated before each test, so its density and drag
        // exist to compare with after the altitude window closes.
        BuildFirstStart();
        window->show();
        model.cmd_calc_Click();
    }
    // startFolder_ was captured before the constructor changed folders. Moving back happens here,
    // before folder_ is destroyed after this body, so the temporary folder is not the working
    // folder when it is removed.
    ~AltitudeWindowTest() override {
        window->hide();
        QDir::setCurrent(startFolder_);
    }

    // Selecting everything first makes the typed keys replace the box's text, as a user typing
    // over it would.
    static void Type(QDialog& dialog, const char* box, const char* text) {
        auto* edit = dialog.findChild<QLineEdit*>(QLatin1String(box));
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }

    QString startFolder_ = QDir::currentPath();
    QTemporaryDir folder_;
};

TEST_F(AltitudeWindowTest, OpensFromTheButtonWithTurningCubesAndExitChangesNothing) {
    const std::string baroBefore = model.Text(MainField::txt_baro);
    const std::string densityBefore = model.Text(MainField::txt_air_density);
    // The first lambda opens the window, the second runs while it is modal, and the third
    // argument, cmd_exit here, names the button it is left by.
    testsupport::WhileModal<AltitudeWindow>(
        [&] { Named<QPushButton>("cmd_pressure")->click(); },
        [&](QDialog& dialog) {
            EXPECT_EQ(dialog.windowTitle(), "Atmospheric Pressure");
            EXPECT_EQ(testsupport::TextOf(dialog, "txt_altitude_meters"), "0");
            EXPECT_EQ(testsupport::TextOf(dialog, "txt_sealevel_mb"), "1013");
            EXPECT_EQ(testsupport::TextOf(dialog, "txt_deg_c"), "20");
            EXPECT_EQ(testsupport::TextOf(dialog, "txt_deg_K"), "293.2");
            EXPECT_TRUE(
                testsupport::TextOf(dialog, "lbl_result").startsWith("1.000 Atmospheres\n"));
            auto* current = dialog.findChild<controls::ctlRotatingCuboid*>("ctlRotatingCuboid1");
            auto* standard = dialog.findChild<controls::ctlRotatingCuboid*>("ctlRotatingCuboid2");
            ASSERT_NE(current, nullptr);
            ASSERT_NE(standard, nullptr);
            EXPECT_TRUE(current->isEnabled());
            EXPECT_TRUE(current->isTimerActive());
            EXPECT_TRUE(standard->isTimerActive());
            const int angle = current->Model().Angle();
            // The angle must change within 2000 ms, which shows the timer is turning the cube.
            EXPECT_TRUE(QTest::qWaitFor([&] { return current->Model().Angle() != angle; }, 2000));
            // The left button on the current-settings cube climbs 100 m.
            QTest::mouseClick(current, Qt::LeftButton, {}, current->rect().center());
            EXPECT_EQ(testsupport::TextOf(dialog, "txt_altitude_meters"), "100");
            QTest::mouseClick(current, Qt::RightButton, {}, current->rect().center());
            EXPECT_EQ(testsupport::TextOf(dialog, "txt_altitude_meters"), "0");
            // When this variable is set, the dialog is saved as an image to the path it gives.
            if (const char* shot = std::getenv("VANTRIX_ALTITUDE_SCREENSHOT")) {
                dialog.grab().save(QString::fromLocal8Bit(shot));
            }
        },
        "cmd_exit");
    EXPECT_EQ(model.Text(MainField::txt_baro), baroBefore);
    EXPECT_EQ(model.Text(MainField::txt_air_density), densityBefore);
    EXPECT_EQ(model.rememberedAltitudeM, 0.0F);
    // Exit changes nothing in the main window, but the window's place is still written to
    // vantrx.ini in the working folder.
    EXPECT_NE(storage::ReadIniString("AltForm", "Left", "<absent>",
                                     folder_.filePath(QStringLiteral("vantrx.ini")).toStdString()),
              "<absent>");
}

TEST_F(AltitudeWindowTest, UseFromTheMenuWritesThePressureAndTemperatureAndRecalculates) {
    const std::string dragBefore = model.lbl_drag_watts.caption;
    testsupport::WhileModal<AltitudeWindow>(
        [&] { Named<QAction>("mnu_altitude")->trigger(); },
        [&](QDialog& dialog) {
            Type(dialog, "txt_altitude_meters", "2000");
            Type(dialog, "txt_deg_c", "15");
            EXPECT_TRUE(
                testsupport::TextOf(dialog, "lbl_result").startsWith("0.790 Atmospheres\n"));
            EXPECT_EQ(testsupport::TextOf(dialog, "lbl_litre_per_mole_CURRENT"),
                      "29.94 Litres at current settings");
        },
        "cmd_use");
    EXPECT_EQ(model.Text(MainField::txt_baro), "600");
    EXPECT_EQ(model.Text(MainField::txt_temp), "15");
    EXPECT_EQ(model.Text(MainField::txt_air_density), "0.968");
    EXPECT_NE(model.lbl_drag_watts.caption, dragBefore);
    EXPECT_EQ(model.rememberedAltitudeM, 2000.0F);
    // No message was raised on the way; Use fed the main window values it accepts.
    EXPECT_TRUE(feedback.messages.empty());

    // The next opening starts at the remembered altitude.
    testsupport::WhileModal<AltitudeWindow>(
        [&] { Named<QPushButton>("cmd_pressure")->click(); },
        [&](QDialog& dialog) {
            // The altitude and temperature come from what Use left remembered, not from the main
            // window's defaults.
            EXPECT_EQ(testsupport::TextOf(dialog, "txt_altitude_meters"), "2000");
            EXPECT_EQ(testsupport::TextOf(dialog, "txt_deg_c"), "15");
        },
        "cmd_exit");
}

}  // namespace
}  // namespace calculators::altitude
