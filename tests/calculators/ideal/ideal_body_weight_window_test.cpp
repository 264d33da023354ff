// The ideal body weight window on real widgets, offscreen, opened from the main window's
// Tools menu: its captions and first result, typing, Calculate and an arrow-key step, and
// Esc writing the rider's profile where the main window keeps its settings.

#include "calculators/ideal/ideal_body_weight_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <filesystem>
#include <functional>

#include "core/decimal_separator.h"
#include "mainwindow/program_paths.h"
#include "storage/ini_file.h"
#include "support/main_window_parts.h"

namespace calculators::ideal {
namespace {

class IdealWeightOpener : public ::testing::Test, protected testsupport::MainWindowParts {
protected:
    IdealWeightOpener() : MainWindowParts('.') {
        const std::filesystem::path root = folder_.path().toStdString();
        paths.folders = {root, root, root};
        BuildWindow();
        window->Form_Load(paths, core::DecimalSeparatorChoice{'.', {}});
        window->show();
        // The main window's own start-up messages (no default ride here) are not the window's.
        feedback.Clear();
    }
    ~IdealWeightOpener() override { window->hide(); }

    // Runs check on the modal window the action opens, then presses Esc in it.
    void WhileOpen(const std::function<void()>& open, const std::function<void(QDialog&)>& check) {
        bool seen = false;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<IdealBodyWeightWindow*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            seen = true;
            check(*dialog);
            QTest::keyClick(dialog, Qt::Key_Escape);
        });
        open();
        EXPECT_TRUE(seen);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
    template <class Widget>
    static Widget* Find(QDialog& dialog, const char* name) {
        auto* widget = dialog.findChild<Widget*>(QLatin1String(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    static void TypeInto(QDialog& dialog, const char* box, const char* text) {
        QLineEdit* edit = Find<QLineEdit>(dialog, box);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }

    QTemporaryDir folder_;
    mainwindow::ProgramPaths paths;
};

TEST_F(IdealWeightOpener, TheToolsEntryOpensItAndEscKeepsTheRidersProfile) {
    WhileOpen([this] { Named<QAction>("mnuIdealBodyWeight")->trigger(); },
              [](QDialog& dialog) {
                  EXPECT_EQ(dialog.windowTitle(), "Ideal Body Weight");
                  EXPECT_EQ(Find<QLabel>(dialog, "Label2_7")->text(),
                            "'Ideal' Body Weight (IBW) =");
                  EXPECT_EQ(Find<QPushButton>(dialog, "cmd_calc")->text(), "&Calculate");
                  EXPECT_EQ(Find<QPushButton>(dialog, "cmd_exit")->text(), "E&xit");
                  EXPECT_TRUE(Find<QPushButton>(dialog, "cmd_calc")->isDefault());
                  EXPECT_EQ(Find<QLineEdit>(dialog, "txt_lbs")->text(), "143.30");
                  EXPECT_EQ(Find<QLabel>(dialog, "lblIBW")->text(), "143.3lbs (65.0kg)");
                  EXPECT_EQ(dialog.pos(), QPoint(100 / 15, 100 / 15));
                  if (const char* shot = std::getenv("VANTRX_IDEAL_SHOT")) {
                      dialog.grab().save(QString::fromLocal8Bit(shot));
                  }

                  TypeInto(dialog, "txt_lbs", "143.3");
                  EXPECT_EQ(Find<QLineEdit>(dialog, "txt_kg")->text(), "65.00");
                  TypeInto(dialog, "txtCurrentBodyFatPercent", "20");
                  EXPECT_EQ(Find<QLabel>(dialog, "lblIBW")->text(), "143.3lbs (65.0kg)");
                  Find<QPushButton>(dialog, "cmd_calc")->click();
                  EXPECT_EQ(Find<QLabel>(dialog, "lblIBW")->text(), "130.3lbs (59.1kg)");
                  QLineEdit* desired = Find<QLineEdit>(dialog, "txtDesiredBodyFatPercent");
                  desired->setFocus();
                  QTest::keyClick(desired, Qt::Key_Up);
                  EXPECT_EQ(desired->text(), "13");
                  EXPECT_EQ(Find<QLabel>(dialog, "lblIBW")->text(), "131.8lbs (59.8kg)");
              });
    const std::filesystem::path ini = paths.MainIni();
    EXPECT_EQ(storage::ReadIniString("Rider", "kg", "", ini), "65.00");
    EXPECT_EQ(storage::ReadIniString("Rider", "CurrentFatPercent", "", ini), "20");
    EXPECT_EQ(storage::ReadIniString("Rider", "TargetFatPercent", "", ini), "13");
    EXPECT_FALSE(storage::ReadIniString("frmIdealBodyWeight", "Top", "", ini).empty());
    EXPECT_TRUE(feedback.messages.empty());

    // Opened again, it starts from what it kept.
    WhileOpen([this] { Named<QAction>("mnuIdealBodyWeight")->trigger(); },
              [](QDialog& dialog) {
                  EXPECT_EQ(Find<QLabel>(dialog, "lblIBW")->text(), "131.8lbs (59.8kg)");
              });
}

}  // namespace
}  // namespace calculators::ideal
