// The shoe size window on real widgets, offscreen, opened from the main window's Tools
// menu: its captions and first row, its tall spin control, and Esc and its Exit menu entry
// keeping the row in Shoes.ini.

#include "calculators/shoes/shoe_size_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <filesystem>
#include <functional>

#include "core/decimal_separator.h"
#include "mainwindow/program_paths.h"
#include "spincontrol/ctl_tolv_spin.h"
#include "storage/ini_file.h"
#include "support/main_window_parts.h"
#include "support/while_modal.h"

namespace calculators::shoes {
namespace {

// Builds, loads and shows the real main window over one temporary folder. The feedback is then
// cleared, so the beep check at the end counts only what the shoe window does.
class ShoeSizeOpener : public ::testing::Test, protected testsupport::MainWindowParts {
protected:
    ShoeSizeOpener() : MainWindowParts('.') {
        const std::filesystem::path root = folder_.path().toStdString();
        paths.folders = {root, root, root};
        BuildWindow();
        window->Form_Load(paths, core::DecimalSeparatorChoice{'.', {}});
        window->show();
        // The main window's own start-up messages (no default ride here) are not the window's.
        feedback.Clear();
    }
    ~ShoeSizeOpener() override { window->hide(); }

    // Runs check on the modal window the Tools entry opens; check closes it.
    void WhileOpen(const std::function<void(QDialog&)>& check) {
        bool seen = false;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<ShoeSizeWindow*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            seen = true;
            check(*dialog);
        });
        Named<QAction>("mnu_shoesize")->trigger();
        EXPECT_TRUE(seen);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
    // Gives an empty text when the label is missing, so the check fails as a mismatch rather than
    // a crash.
    static QString Caption(QDialog& dialog, const char* name) {
        const QLabel* label = testsupport::Child<QLabel>(dialog, name);
        return label != nullptr ? label->text() : QString();
    }
    std::string StoredIndex() const {
        return storage::ReadIniString("Main", "Index", "", paths.folders.settings / "Shoes.ini");
    }

    QTemporaryDir folder_;
    mainwindow::ProgramPaths paths;
};

TEST_F(ShoeSizeOpener, OpensOnItsRowAndTheSpinControlMovesThroughTheTable) {
    WhileOpen([](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Adult Shoe Size Equivalents");
        EXPECT_TRUE(dialog.windowFlags().testFlag(Qt::Tool));
        EXPECT_EQ(Caption(dialog, "Label1_0"), "Inner Sole length (mm)");
        EXPECT_EQ(Caption(dialog, "Label1_4"), "USA Women");
        EXPECT_EQ(Caption(dialog, "lbl_sole_length"), "299");
        EXPECT_EQ(Caption(dialog, "lbl_frogs"), "-");
        EXPECT_EQ(Caption(dialog, "lbl_brits"), "10");
        EXPECT_EQ(Caption(dialog, "lbl_us_male"), "11");
        EXPECT_EQ(Caption(dialog, "lbl_us_female"), QString::fromUtf8("11\u00BD"));
        // At 15 twips per pixel, the default place of 1230 and 2040 twips becomes (82, 136).
        EXPECT_EQ(dialog.pos(), QPoint(1230 / 15, 2040 / 15));
        if (const char* shot = std::getenv("VANTRX_SHOES_SHOT")) {
            dialog.grab().save(QString::fromLocal8Bit(shot));
        }
        auto* spin = dialog.findChild<spincontrol::ctlTolv_spin*>(QStringLiteral("Spin1"));
        ASSERT_NE(spin, nullptr);
        // 495 by 1575 twips gives 33 by 105 pixels.
        EXPECT_EQ(spin->size(), QSize(495 / 15, 1575 / 15));
        // A point a quarter of the way down lies in the upper half, which steps up from row 18 to
        // row 19.
        const QPoint upperHalf(spin->width() / 2, spin->height() / 4);
        QCursor::setPos(spin->mapToGlobal(upperHalf));  // the control checks where the pointer is
        QTest::mouseClick(spin, Qt::LeftButton, {}, upperHalf);
        EXPECT_EQ(Caption(dialog, "lbl_sole_length"), "303");
        EXPECT_EQ(Caption(dialog, "lbl_frogs"), "45");
        // Esc closes the dialog and stores row 19.
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    EXPECT_EQ(StoredIndex(), "19");

    WhileOpen([](QDialog& dialog) {
        EXPECT_EQ(Caption(dialog, "lbl_sole_length"), "303");
        auto* spin = dialog.findChild<spincontrol::ctlTolv_spin*>(QStringLiteral("Spin1"));
        // Three quarters down lies in the lower half, which steps back from row 19 to row 18, and
        // the Exit menu entry then stores 18.
        const QPoint lowerHalf(spin->width() / 2, spin->height() * 3 / 4);
        QCursor::setPos(spin->mapToGlobal(lowerHalf));
        QTest::mouseClick(spin, Qt::LeftButton, {}, lowerHalf);
        EXPECT_EQ(Caption(dialog, "lbl_sole_length"), "299");
        QAction* exit = dialog.findChild<QAction*>(QStringLiteral("mnu_exit"));
        ASSERT_NE(exit, nullptr);
        EXPECT_EQ(exit->text(), "E&xit");
        exit->trigger();
    });
    EXPECT_EQ(StoredIndex(), "18");
    EXPECT_EQ(feedback.beeps, 0);
}

}  // namespace
}  // namespace calculators::shoes
