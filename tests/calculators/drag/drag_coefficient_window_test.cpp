// The drag coefficient window on real widgets, offscreen: opened from the main window's
// button and Tools menu entry, its captions, and Use writing the main window's boxes.

#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <cstdlib>

#include "calculators/drag/drag_coefficient_window.h"
#include "storage/ini_file.h"
#include "support/main_window_parts.h"
#include "support/modal_window.h"

namespace calculators::drag {
namespace {

class DragWindow : public ::testing::Test, protected testsupport::MainWindowParts {
protected:
    // Members are initialised in declaration order before this body runs, so startFolder_ has
    // already recorded the old working folder when setCurrent switches to the temporary one.
    DragWindow() : MainWindowParts('.') {
        // Without program folders the window keeps its place in the working folder.
        QDir::setCurrent(folder_.path());
        BuildFirstStart();
        window->show();
        // The main model calculates once before each test, so its boxes hold results for the drag
        // window to open with, and txt_kmh is then compared against them.
        model.cmd_calc_Click();
    }
    // Hiding first and then restoring the working folder runs before the members are destroyed, so
    // the folder is no longer current when folder_ removes it.
    ~DragWindow() override {
        window->hide();
        QDir::setCurrent(startFolder_);
    }

    QString startFolder_ = QDir::currentPath();
    QTemporaryDir folder_;
};

TEST_F(DragWindow, OpensFromTheButtonWithItsCaptionsAndExitChangesNothing) {
    // The main gradient is set to 0, but the dialog is still expected to show 5, so that box is
    // not taken from the main window.
    model.TextChanged(mainwindow::MainWindowModel::Field::txt_gradient, "0");
    const std::string cdBefore = model.Text(mainwindow::MainWindowModel::Field::txt_CD);
    // The first lambda opens the window and the second runs while it is modal. The last argument
    // names the button that ends it, here Exit.
    testsupport::WhileModal<DragCoefficientWindow>(
        [&] { Named<QPushButton>("cmd_Drag")->click(); },
        [&](QDialog& dialog) {
            EXPECT_EQ(dialog.windowTitle(), "Calculate Drag Coefficient");
            EXPECT_EQ(testsupport::TextOf(dialog, "cmd_exit"), "E&xit");
            EXPECT_EQ(testsupport::TextOf(dialog, "cmd_calc"), "&Calculate");
            EXPECT_EQ(testsupport::TextOf(dialog, "cmdUse"), "&Use");
            EXPECT_EQ(testsupport::TextOf(dialog, "txt_gradient"), "5");
            EXPECT_EQ(testsupport::TextOf(dialog, "txt_kmh").toStdString(),
                      model.Text(mainwindow::MainWindowModel::Field::txt_kmh));
            EXPECT_FALSE(testsupport::TextOf(dialog, "lblDragCoefficient").isEmpty());
            // Saving a picture of the dialog happens only when this environment variable gives a
            // file path.
            if (const char* shot = std::getenv("VANTRIX_DRAG_SCREENSHOT")) {
                dialog.grab().save(QString::fromLocal8Bit(shot));
            }
        },
        "cmd_exit");
    // Leaving by Exit must leave the main window's drag coefficient as it was.
    EXPECT_EQ(model.Text(mainwindow::MainWindowModel::Field::txt_CD), cdBefore);
    // Exit keeps the window's place.
    EXPECT_NE(storage::ReadIniString("DragForm", "Left", "<absent>",
                                     folder_.filePath(QStringLiteral("vantrx.ini")).toStdString()),
              "<absent>");
}

TEST_F(DragWindow, UseFromTheMenuWritesTheMainWindowAndDisabledOnError) {
    using MainField = mainwindow::MainWindowModel::Field;
    testsupport::WhileModal<DragCoefficientWindow>(
        [&] { Named<QAction>("mnuDrag")->trigger(); },
        [&](QDialog& dialog) {
            auto* kmh = dialog.findChild<QLineEdit*>(QStringLiteral("txt_kmh"));
            auto* use = dialog.findChild<QPushButton*>(QStringLiteral("cmdUse"));
            // Selecting all before typing makes the keys replace the box's text rather than append
            // to it.
            kmh->selectAll();
            QTest::keyClicks(kmh, "0");
            auto* wind = dialog.findChild<QLineEdit*>(QStringLiteral("txt_windspeed_kmh"));
            wind->selectAll();
            QTest::keyClicks(wind, "0");
            // With both speeds at 0, Calculate gives ERROR! and disables Use.
            dialog.findChild<QPushButton*>(QStringLiteral("cmd_calc"))->click();
            EXPECT_EQ(testsupport::TextOf(dialog, "lblDragCoefficient"), "ERROR!");
            EXPECT_FALSE(use->isEnabled());
            kmh->selectAll();
            // Setting the speed back to 50 and the load to 80 gives a result again, and Calculate
            // enables Use.
            QTest::keyClicks(kmh, "50");
            auto* weight = dialog.findChild<QLineEdit*>(QStringLiteral("txt_vertical_load_kg"));
            weight->selectAll();
            QTest::keyClicks(weight, "80");
            dialog.findChild<QPushButton*>(QStringLiteral("cmd_calc"))->click();
            EXPECT_TRUE(use->isEnabled());
        },
        "cmdUse");
    // Use copies the dialog's boxes into the main window, including the wind speed of 0 typed
    // earlier and a coefficient that is not the error text.
    EXPECT_EQ(model.Text(MainField::txt_kmh), "50");
    EXPECT_EQ(model.Text(MainField::txt_vertical_load_kg), "80");
    EXPECT_EQ(model.Text(MainField::txt_windspeed_kmh), "0");
    EXPECT_NE(model.Text(MainField::txt_CD), "ERROR!");
    EXPECT_EQ(model.dde_trigger.caption, "0");
}

}  // namespace
}  // namespace calculators::drag
