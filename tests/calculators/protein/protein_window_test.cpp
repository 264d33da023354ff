// The protein requirement window on real widgets, offscreen: its captions and worked
// lines, typing pounds and an arrow step that recalculate, Escape storing the weight and
// the place, dragging by a result line, and the Tools menu entry that opens it.

#include "calculators/protein/protein_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <memory>

#include "storage/ini_file.h"
#include "support/loaded_main_window.h"
#include "support/while_modal.h"
#include "tests/calculators/placed_view.h"

namespace calculators::protein {
namespace {

// Each test builds the protein window through the PlacedView fixture, which `Open` hands the main
// settings file and a `protein.ini` in the fixture's folder, each passed twice in its
// `SettingsFiles`. The tests then read widgets by object name through `Find` and `Caption`, and
// check beeps through `feedback` and drags through `forms`. The window's own tests store the
// rider's weight in the main file and the place in `protein.ini`. `ProteinOpener` instead loads
// the whole main window and reaches the window only through its menu action.
class ProteinView : public calculators_test::PlacedView<ProteinModel, ProteinWindow> {
protected:
    ProteinWindow& Open() {
        return OpenWith(storage::SettingsFiles{mainIni, mainIni},
                        storage::SettingsFiles{proteinIni, proteinIni});
    }

    std::filesystem::path proteinIni = folder / "protein.ini";
};

TEST_F(ProteinView, ShowsTheWorkedLinesForSixtyFiveKgAtItsDefaultPlace) {
    Open();
    EXPECT_EQ(window->windowTitle(), "Daily Protein Requirement");
    EXPECT_TRUE(window->windowFlags().testFlag(Qt::Tool));
    EXPECT_TRUE(Find<QPushButton>("cmd_calc")->isDefault());
    EXPECT_EQ(Caption("Label1"), "Weight of rider");
    EXPECT_EQ(Find<QLineEdit>("txt_kg")->text(), "65");
    // 65 kg shows as 143.30 lb, and the three result lines below are 0.8, 1.2 to 1.4, and 1.2 to
    // 1.7 grams per kg of 65 kg.
    EXPECT_EQ(Find<QLineEdit>("txt_lbs")->text(), "143.30");
    EXPECT_EQ(Caption("lbl_protein"), "Normal healthy adult: 52.0 gram/day  (minimum)");
    EXPECT_EQ(Caption("lbl_endurence"), "Endurance athletes: 78.0  - 91.0 gram/day");
    EXPECT_EQ(Caption("lbl_sprinters"), "Sprinters/body builders: 78.0  - 110.5 gram/day");
    // The default place is the stored values divided by fifteen, the same factor the Escape test
    // uses to turn pixels into stored values.
    EXPECT_EQ(window->pos(), QPoint(1230 / 15, 2040 / 15));
    // The screenshot is only taken when the variable is set, so the test passes without it.
    if (const char* shot = std::getenv("VANTRX_PROTEIN_SHOT")) {
        window->grab().save(QString::fromLocal8Bit(shot));
    }
}

TEST_F(ProteinView, TypingPoundsAndAnArrowStepRecalculateAndEscapeStoresTheWeight) {
    Open();
    QLineEdit* pounds = Find<QLineEdit>("txt_lbs");
    pounds->setFocus();
    pounds->selectAll();
    QTest::keyClicks(pounds, "150");
    // 150 lb converts to 68.04 kg, and 0.8 g per kg of that gives the 54.4 below.
    EXPECT_EQ(Find<QLineEdit>("txt_kg")->text(), "68.04");
    EXPECT_EQ(Caption("lbl_protein"), "Normal healthy adult: 54.4 gram/day  (minimum)");
    QLineEdit* kg = Find<QLineEdit>("txt_kg");
    kg->setFocus();
    kg->selectAll();
    QTest::keyClicks(kg, "19");
    // From 19 the Down step is refused: the text stays and one beep is recorded.
    QTest::keyClick(kg, Qt::Key_Down);
    EXPECT_EQ(kg->text(), "19");
    EXPECT_EQ(feedback.beeps, 1);
    // Up takes the weight to 20 kg, and 0.8 × 20 gives 16.0.
    QTest::keyClick(kg, Qt::Key_Up);
    EXPECT_EQ(Caption("lbl_protein"), "Normal healthy adult: 16.0 gram/day  (minimum)");

    window->move(100, 60);
    QTest::keyClick(window.get(), Qt::Key_Escape);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(storage::ReadIniString("Rider", "kg", "", mainIni), "20");
    // The stored top and left are the pixel position times fifteen.
    EXPECT_EQ(storage::ReadIniString("Main", "top", "", proteinIni), std::to_string(60 * 15));
    EXPECT_EQ(storage::ReadIniString("Main", "left", "", proteinIni), std::to_string(100 * 15));
}

TEST_F(ProteinView, AResultLineDragsTheWindow) {
    Open();
    QLabel* line = Find<QLabel>("lbl_endurence");
    // A move with the left button held, placed over the label, is sent to the window; one recorded
    // move shows the label passes the drag on.
    QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), line->mapToGlobal(QPointF(2, 2)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window.get(), &move);
    EXPECT_EQ(forms.moved.size(), 1u);
}

class ProteinOpener : public ::testing::Test, protected testsupport::LoadedMainWindow {};

TEST_F(ProteinOpener, TheToolsEntryOpensTheWindowModalFromTheRidersWeight) {
    // The weight is written before the menu is triggered, so the window must read it from the main
    // settings.
    storage::WriteIniString("Rider", "kg", "72.5", paths.MainIni());
    testsupport::WhileModal<ProteinWindow>(
        [this] { Named<QAction>("mnu_protein")->trigger(); },
        [](ProteinWindow& protein) {
            EXPECT_EQ(protein.windowTitle(), "Daily Protein Requirement");
            EXPECT_EQ(testsupport::Child<QLineEdit>(protein, "txt_kg")->text(), "72.5");
        },
        "cmd_exit");
    // Closing the window leaves its own settings file in the settings folder.
    EXPECT_TRUE(std::filesystem::exists(paths.folders.settings / "protein.ini"));
}

}  // namespace
}  // namespace calculators::protein
