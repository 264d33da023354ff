// The oxygen requirement window on real widgets, offscreen, opened from the Tools menu: its
// captions, the main window's last power and cadence, the cadence row hiding for the other
// equations, an arrow-key step that recalculates, and Exit keeping the place and weight.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <cstdlib>

#include "calculators/oxygen/oxygen_window.h"
#include "core/number_text.h"
#include "storage/ini_file.h"
#include "support/main_window_parts.h"
#include "support/while_modal.h"

namespace calculators::oxygen {
namespace {

// The main window is built over one temporary folder, loaded with a full stop and shown, so its
// Tools menu can open the dialog; unlike the ideal weight window test, this fixture keeps the
// start-up feedback.
class OxygenOpener : public ::testing::Test, protected testsupport::MainWindowParts {
protected:
    OxygenOpener() : MainWindowParts('.') {
        const std::filesystem::path root = folder_.path().toStdString();
        paths.folders = {root, root, root};
        BuildWindow();
        window->Form_Load(paths, core::DecimalSeparatorChoice{'.', {}});
        window->show();
    }
    ~OxygenOpener() override { window->hide(); }

    QTemporaryDir folder_;
    mainwindow::ProgramPaths paths;
};

TEST_F(OxygenOpener, TheToolsEntryOpensItWithTheLastCyclesPowerAndCadence) {
    // The checks below need the main window to hold a positive power after loading, because the
    // dialog starts from its power and cadence.
    ASSERT_GT(app.PedalWatts, 0.0);
    testsupport::WhileModal<OxygenWindow>(
        [this] { Named<QAction>("mnu_o2_required")->trigger(); },
        [this](QDialog& dialog) {
            EXPECT_EQ(dialog.windowTitle(), "Oxygen Requirement Estimator");
            EXPECT_EQ(dialog.objectName(), "frm_oxygen");
            EXPECT_EQ(testsupport::Child<QPushButton>(dialog, "cmd_calc")->text(), "&Calculate");
            EXPECT_TRUE(testsupport::Child<QPushButton>(dialog, "cmd_calc")->isDefault());
            EXPECT_EQ(testsupport::Child<QLabel>(dialog, "lbl_cadence_2")->text(),
                      "Power output of rider");
            // The boxes show the main window's values in the formats 0.0 and 0, with a full stop.
            EXPECT_EQ(testsupport::Child<QLineEdit>(dialog, "txt_watts")->text().toStdString(),
                      core::FormatPattern(app.PedalWatts, "0.0", '.'));
            EXPECT_EQ(testsupport::Child<QLineEdit>(dialog, "txt_rpm")->text().toStdString(),
                      core::FormatPattern(app.CadenceRpm, "0", '.'));
            // A fresh main settings file gives 65 kg.
            EXPECT_EQ(testsupport::Child<QLineEdit>(dialog, "txt_kg")->text(), "65");
            EXPECT_TRUE(testsupport::Child<QRadioButton>(dialog, "opt_berry")->isChecked());
            // 1230 twips across and 2040 twips down, at 15 twips to the pixel, give the point (82,
            // 136).
            EXPECT_EQ(dialog.pos(), QPoint(1230 / 15, 2040 / 15));
            QLabel* result = testsupport::Child<QLabel>(dialog, "lbl_o2_ml_min");
            EXPECT_TRUE(result->text().startsWith("V02 = "));
            // A screenshot is saved only when the environment names a file for it.
            if (const char* shot = std::getenv("VANTRX_OXYGEN_SHOT")) {
                dialog.grab().save(QString::fromLocal8Bit(shot));
            }

            // A left-button drag over a label, the method frame or an option moves the
            // window, once for each move.
            for (const char* part : {"lbl_o2_ml_min", "Frame1", "opt_latin"}) {
                QWidget* widget = testsupport::Child<QWidget>(dialog, part);
                // A mouse move 3 pixels into the widget, with the left button held down and no
                // button changing.
                QMouseEvent move(QEvent::MouseMove, QPointF(3, 3),
                                 widget->mapToGlobal(QPointF(3, 3)), Qt::NoButton, Qt::LeftButton,
                                 Qt::NoModifier);
                // A widget that lets mouse events pass through would not receive the move, so the
                // event goes to its parent, where Qt would deliver it.
                QWidget* target = widget->testAttribute(Qt::WA_TransparentForMouseEvents)
                                      ? widget->parentWidget()
                                      : widget;
                QApplication::sendEvent(target, &move);
            }
            // The recording forms seam keeps one entry for each move it was asked to make, so
            // three events give three entries.
            EXPECT_EQ(forms.moved.size(), 3u);

            QLineEdit* watts = testsupport::Child<QLineEdit>(dialog, "txt_watts");
            watts->setFocus();
            watts->selectAll();
            QTest::keyClicks(watts, "200");
            QLineEdit* kg = testsupport::Child<QLineEdit>(dialog, "txt_kg");
            kg->setFocus();
            kg->selectAll();
            QTest::keyClicks(kg, "69");
            // The Up arrow steps the weight box by one, so 69 becomes 70.
            QTest::keyClick(kg, Qt::Key_Up);
            EXPECT_EQ(kg->text(), "70");
            testsupport::Child<QRadioButton>(dialog, "opt_ascm_cycle")->click();
            // The ACSM cycle equation does not use cadence, so 200 W and 70 kg give the model
            // test's 2645 ml whatever the main window's cadence is.
            EXPECT_EQ(result->text(), "V02 = 2645 ml Oxygen / minute");
            // The cadence box, its spin control and its unit label all hide for a method other
            // than Berry.
            EXPECT_FALSE(testsupport::Child<QLineEdit>(dialog, "txt_rpm")->isVisible());
            EXPECT_FALSE(testsupport::Child<QWidget>(dialog, "spn_rpm")->isVisible());
            EXPECT_FALSE(testsupport::Child<QLabel>(dialog, "lbl_rpm")->isVisible());
            // Choosing Berry again shows the cadence box.
            testsupport::Child<QRadioButton>(dialog, "opt_berry")->click();
            EXPECT_TRUE(testsupport::Child<QLineEdit>(dialog, "txt_rpm")->isVisible());
        },
        "cmd_exit");
    // Exit stored the stepped weight in the main settings file.
    EXPECT_EQ(storage::ReadIniString("Rider", "kg", "", paths.MainIni()), "70");
    // The "<absent>" default tells a missing key from an empty one, so this shows that Exit wrote
    // a top to O2reqire.ini in the settings folder.
    EXPECT_NE(
        storage::ReadIniString("Main", "top", "<absent>", paths.folders.settings / "O2reqire.ini"),
        "<absent>");
}

}  // namespace
}  // namespace calculators::oxygen
