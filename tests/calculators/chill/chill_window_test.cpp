// The wind chill window on real widgets, offscreen: its captions and first results, an
// arrow-key step that recalculates, the skin box's colour, Exit keeping the window's
// place, dragging by its labels, and the main window's two ways of opening it.

#include "calculators/chill/chill_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <memory>

#include "core/decimal_separator.h"
#include "mainwindow/program_paths.h"
#include "storage/ini_file.h"
#include "support/main_window_parts.h"
#include "support/recording_feedback.h"
#include "support/recording_forms.h"
#include "tests/storage/temp_folder.h"

namespace calculators::chill {
namespace {

// Fixture that builds a ChillModel and a ChillWindow on real widgets. RecordingFeedback counts
// beeps and RecordingForms records window drags.
class ChillView : public ::testing::Test {
protected:
    ChillView() : ini(folder / "Chill.ini") {}

    ChillWindow& Open(ChillStart start) {
        // The old window is destroyed first, since it was built on the model that is about to be
        // replaced.
        window.reset();
        model = std::make_unique<ChillModel>(separator, storage::SettingsFiles{ini, ini});
        window = std::make_unique<ChillWindow>(*model, start, feedback, forms,
                                               controls::CustomPointers{});
        window->Form_Load();
        window->show();
        return *window;
    }
    template <class Widget = QWidget>
    Widget* Find(const char* name) const {
        // A missing child is recorded as a failure, but null is still returned to the caller.
        auto* widget = window->findChild<Widget*>(name);
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    QString Caption(const char* name) const { return Find<QLabel>(name)->text(); }

    char separator = '.';
    storage_test::TempFolder folder;
    std::filesystem::path ini;
    testsupport::RecordingFeedback feedback;
    testsupport::RecordingForms forms;
    std::unique_ptr<ChillModel> model;
    std::unique_ptr<ChillWindow> window;
};

TEST_F(ChillView, ShowsItsCaptionsAndTheWorkingForTheMainWindowsValues) {
    // A start of 16.09344 km/h is 10 mph at 0 °C (32 °F), the same worked case as the model test:
    // 1134.5 Watts.
    Open({"0", 16.09344f});
    EXPECT_EQ(window->windowTitle(), "Wind Chill Calculator");
    EXPECT_EQ(Find<QPushButton>("cmd_calc")->text(), "&Calculate");
    EXPECT_EQ(Find<QPushButton>("cmd_exit")->text(), "E&xit");
    EXPECT_TRUE(Find<QPushButton>("cmd_calc")->isDefault());
    EXPECT_EQ(Caption("Label1_0"), "Wind Speed");
    EXPECT_EQ(Caption("Label1_1"), "Air Temperature");
    EXPECT_EQ(Caption("Label1_3"), QString::fromUtf8("\u00B0C"));
    EXPECT_EQ(Caption("Label1_5"), QString::fromUtf8("\u00B0F"));
    EXPECT_EQ(Caption("Label1_8"), QString::fromUtf8("\u00B0C"));
    EXPECT_EQ(Caption("Label1_7"), "Skin Temperature");
    EXPECT_EQ(Caption("Label1_6"), "Equivalent Temperature = ");
    EXPECT_EQ(Find<QLineEdit>("txt_kmh")->text(), "16.09");
    EXPECT_EQ(Find<QLineEdit>("txt_mph")->text(), "10.0");
    EXPECT_EQ(Find<QLineEdit>("txt_farenheight")->text(), "32");
    EXPECT_EQ(Caption("lbl_equiv_rate"), "1134.5 Watts");
    EXPECT_EQ(Caption("lbl_kj_m2_hour"), "4084.3 kj/hour");
    EXPECT_EQ(Caption("lbl_kcal_m2_hour"), "975.7 kcal/hour");
    EXPECT_EQ(Caption("lbl_equiv_temp"), QString::fromUtf8("-9 \u00B0C     15 \u00B0F"));
    // The default twips become pixels: 1230 / 15 = 82 and 2040 / 15 = 136.
    EXPECT_EQ(window->pos(), QPoint(1230 / 15, 2040 / 15));
    if (const char* shot = std::getenv("VANTRX_CHILL_SHOT")) {
        window->grab().save(QString::fromLocal8Bit(shot));
    }
}

TEST_F(ChillView, AnArrowStepAndTypingRecalculate) {
    Open({"0", 0.0f});
    QLineEdit* mph = Find<QLineEdit>("txt_mph");
    mph->setFocus();
    mph->selectAll();
    QTest::keyClicks(mph, "9");
    // The Up arrow steps 9 to 10 mph, and the km/h box and the watts recalculate from it.
    QTest::keyClick(mph, Qt::Key_Up);
    EXPECT_EQ(mph->text(), "10");
    EXPECT_EQ(Find<QLineEdit>("txt_kmh")->text(), "16.09");
    EXPECT_EQ(Caption("lbl_equiv_rate"), "1134.5 Watts");

    QLineEdit* skin = Find<QLineEdit>("txtSkinCentigrade");
    skin->setFocus();
    skin->selectAll();
    QTest::keyClicks(skin, "37");
    // The skin is typed one key at a time, so the interim "3" is also outside 30 to 36 and may
    // beep; hence at least one beep is expected.
    EXPECT_EQ(skin->palette().color(QPalette::Text), QColor(255, 0, 0));
    EXPECT_GE(feedback.beeps, 1);
    skin->selectAll();
    QTest::keyClicks(skin, "33");
    EXPECT_EQ(skin->palette().color(QPalette::Text), QColor(0, 0, 0));
}

TEST_F(ChillView, ExitClosesAndKeepsThePlaceAndTheLabelsDragTheWindow) {
    Open({"0", 0.0f});
    QLabel* result = Find<QLabel>("lbl_equiv_temp");
    // A move with the left button held, placed over the result label and sent to the window,
    // records one drag.
    QMouseEvent press(QEvent::MouseMove, QPointF(2, 2), result->mapToGlobal(QPointF(2, 2)),
                      Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window.get(), &press);
    EXPECT_EQ(forms.moved.size(), 1u);

    // The window is moved to pixel (100, 60), so Exit stores left 1500 and top 900 twips.
    window->move(100, 60);
    Find<QPushButton>("cmd_exit")->click();
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(storage::ReadIniString("Main", "top", "", ini), std::to_string(60 * 15));
    EXPECT_EQ(storage::ReadIniString("Main", "left", "", ini), std::to_string(100 * 15));
}

class ChillOpener : public ::testing::Test, protected testsupport::MainWindowParts {
protected:
    // The main window is built in a temporary directory whose path serves as all three folders,
    // loaded with a point separator, and shown.
    ChillOpener() : MainWindowParts('.') {
        const std::filesystem::path root = folder_.path().toStdString();
        paths.folders = {root, root, root};
        BuildWindow();
        window->Form_Load(paths, core::DecimalSeparatorChoice{'.', {}});
        window->show();
    }
    ~ChillOpener() override { window->hide(); }

    // Opens the window with the action, notes the modal window that comes up, closes it.
    QString OpenedTitle(const std::function<void()>& open) {
        QString title;
        // The zero-delay timer fires inside the modal loop that open() starts. It reads the active
        // modal window's title and closes it with Escape. open() blocks until then, so the
        // captured title is still alive.
        QTimer::singleShot(0, [&title] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                title = modal->windowTitle();
                QTest::keyClick(modal, Qt::Key_Escape);
            }
        });
        open();
        return title;
    }

    QTemporaryDir folder_;
    mainwindow::ProgramPaths paths;
};

TEST_F(ChillOpener, TheToolsEntryAndTheChillButtonOpenTheWindowModal) {
    // The chill button on the main window carries its own tooltip.
    EXPECT_EQ(Named<QPushButton>("cmdChill")->toolTip(), "Calculate wind chill");
    EXPECT_EQ(OpenedTitle([this] { Named<QAction>("mnu_chill")->trigger(); }),
              "Wind Chill Calculator");
    EXPECT_EQ(OpenedTitle([this] { Named<QPushButton>("cmdChill")->click(); }),
              "Wind Chill Calculator");
    // The window's place is written where the settings live.
    EXPECT_TRUE(std::filesystem::exists(paths.folders.settings / "Chill.ini"));
    // Both opened windows were closed by Escape, so no modal widget is left open.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

}  // namespace
}  // namespace calculators::chill
