// The tyre size table on real widgets, offscreen: opened from the main window's button
// and Tools menu entry, its grid with the headings, widths and alignments, its menus, the
// edit area opening and closing, and Use writing the main window's tyre circumference.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <functional>

#include "calculators/tyre_table/tyre_table_window.h"
#include "storage/ini_file.h"
#include "support/main_window_parts.h"

namespace calculators::tyre_table {
namespace {

using MainField = mainwindow::MainWindowModel::Field;

// Each test starts from a first start of the main window in a fresh temporary folder that is also
// the working folder, with the window shown and Calculate pressed once. WhileOpen then drives the
// modal tyre table from outside its loop.
class TyreWindow : public ::testing::Test, protected testsupport::MainWindowParts {
protected:
    // The working folder changes before BuildFirstStart, so whatever the first start and the table
    // read or write in the working folder lands in the temporary folder.
    TyreWindow() : MainWindowParts('.') {
        // Without program folders the table and the settings lie in the working folder.
        QDir::setCurrent(folder_.path());
        BuildFirstStart();
        window->show();
        model.cmd_calc_Click();
    }
    // The body runs before the members are destroyed, so the working folder has already left
    // folder_ when QTemporaryDir removes it.
    ~TyreWindow() override {
        window->hide();
        QDir::setCurrent(startFolder_);
    }

    // Runs check on the table once the opener has shown it.
    void WhileOpen(const std::function<void()>& open, const std::function<void(QDialog&)>& check) {
        bool seen = false;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<TyreTableWindow*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            seen = true;
            check(*dialog);
            if (dialog->isVisible()) {
                dialog->reject();
            }
        });
        open();
        EXPECT_TRUE(seen);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
    // Finds a child of any QObject type by object name, so actions and menus are found as well as
    // widgets. A missing one records a failure with its name and gives null.
    template <class T>
    static T* Child(QDialog& dialog, const char* name) {
        T* child = dialog.findChild<T*>(QLatin1String(name));
        EXPECT_NE(child, nullptr) << name;
        return child;
    }
    // Looks in the temporary folder, which is the working folder for the whole test.
    bool Exists(const char* name) const { return QDir(folder_.path()).exists(QLatin1String(name)); }

    // Member initialisers run before the constructor body, so this holds the folder that was
    // current before the test.
    QString startFolder_ = QDir::currentPath();
    QTemporaryDir folder_;
};

TEST_F(TyreWindow, OpensFromTheButtonWithTheGridsHeadingsWidthsAndAlignments) {
    WhileOpen([&] { Named<QPushButton>("cmd_tyre_circ")->click(); },
              [&](QDialog& dialog) {
                  EXPECT_EQ(dialog.objectName(), "frm_tyre");
                  EXPECT_EQ(dialog.windowTitle(), "Common Tyre Sizes");
                  auto* grid = Child<QTableWidget>(dialog, "grd_tyre");
                  ASSERT_EQ(grid->columnCount(), 4);
                  const char* headings[] = {"Tyre", "Circ (cm)", "Dia (inch)"};
                  // At 15 twips a pixel (1440 a 96 dpi inch), 2350 twips truncate to 156 pixels
                  // and 900 give 60.
                  const int widths[] = {156, 60, 60};  // 2350 and 900 twips
                  const QFontMetrics metrics(grid->horizontalHeader()->font());
                  int columnsWidth = 0;
                  for (int column = 0; column < 3; ++column) {
                      const QString heading = QLatin1String(headings[column]);
                      EXPECT_EQ(grid->horizontalHeaderItem(column)->text(), heading);
                      // At least as wide as the twips say, and no heading is cut.
                      EXPECT_GE(grid->columnWidth(column), widths[column]);
                      EXPECT_GT(grid->columnWidth(column), metrics.horizontalAdvance(heading));
                      columnsWidth += grid->columnWidth(column);
                  }
                  // Column 3 is hidden and not summed, so the three shown columns fit the viewport
                  // without a horizontal scroll.
                  EXPECT_GT(grid->viewport()->width(), columnsWidth - 1);
                  EXPECT_TRUE(grid->isColumnHidden(3));
                  EXPECT_EQ(grid->horizontalHeader()->defaultAlignment(), Qt::AlignCenter);
                  // With no table file, these 32 rows come from the built-in table. In row 3,
                  // 26.50 inches × 2.54 × π is 211.46 cm, shown as 211.5.
                  ASSERT_EQ(grid->rowCount(), 32);
                  EXPECT_EQ(grid->item(3, 0)->text(), "700-25C");
                  EXPECT_EQ(grid->item(3, 0)->textAlignment(),
                            int(Qt::AlignRight | Qt::AlignVCenter));
                  EXPECT_EQ(grid->item(3, 1)->text(), "211.5");
                  EXPECT_EQ(grid->item(3, 2)->textAlignment(), int(Qt::AlignCenter));
                  EXPECT_EQ(grid->item(3, 2)->text(), "26.50");
                  // No row is called "700 x 25C": the last one is current.
                  EXPECT_EQ(grid->currentRow(), 31);
                  EXPECT_TRUE(grid->selectionModel()->isRowSelected(31, {}));

                  // In browsing state the save button and edit area are hidden, Undo and Paste are
                  // off, and Modify is on.
                  EXPECT_FALSE(Child<QPushButton>(dialog, "cmd_save")->isVisible());
                  EXPECT_FALSE(Child<QWidget>(dialog, "edit_area")->isVisible());
                  EXPECT_FALSE(Child<QAction>(dialog, "mnu_undo")->isEnabled());
                  EXPECT_FALSE(Child<QAction>(dialog, "mnu_paste")->isEnabled());
                  EXPECT_TRUE(Child<QAction>(dialog, "mnu_modify")->isEnabled());
                  EXPECT_EQ(Child<QMenu>(dialog, "mnu_edit")->title(), "&Edit");
                  EXPECT_EQ(Child<QAction>(dialog, "mnu_use")->text(), "&Use");
                  // The screenshot is taken only when the variable names a path, read in the local
                  // 8-bit encoding.
                  if (const char* shot = std::getenv("VANTRIX_TYRE_SCREENSHOT")) {
                      dialog.grab().save(QString::fromLocal8Bit(shot));
                  }
                  // Exit hides the dialog itself, so WhileOpen skips its own reject.
                  Child<QPushButton>(dialog, "cmd_exit")->click();
              });
    // The table file was missing: said once, and the built-in table backed up.
    ASSERT_EQ(feedback.messages.size(), 1u);
    // The single message comes from the refresh of the grid from disk.
    EXPECT_NE(feedback.messages[0].text.find("Problem with refresh_grd_tyre_from_disk()"),
              std::string::npos);
    // The built-in table is written only as the backup; no table file is created.
    EXPECT_FALSE(Exists("TYRESIZE.TBL"));
    EXPECT_TRUE(Exists("TYRESIZE.BAK"));
    // After Exit the main circumference reads 211.5, the same figure as row 3's circumference.
    EXPECT_EQ(model.Text(MainField::txt_tyre_circ), "211.5");
    // Closing the table wrote a left entry under Tyre in the working folder's vantrx.ini. The
    // default text comes back only when no such entry exists.
    EXPECT_NE(storage::ReadIniString("Tyre", "left", "<absent>",
                                     folder_.filePath(QStringLiteral("vantrx.ini")).toStdString()),
              "<absent>");
}

TEST_F(TyreWindow, FromTheMenuTheEditAreaOpensAndUseWritesTheMainWindow) {
    // 150 differs from every figure Use could write, so the later 211.5 can only come from Use.
    model.TextChanged(MainField::txt_tyre_circ, "150");
    WhileOpen([&] { Named<QAction>("mnu_tyretable")->trigger(); },
              [&](QDialog& dialog) {
                  auto* grid = Child<QTableWidget>(dialog, "grd_tyre");
                  // The last row was current on opening, so the view may be scrolled to the end.
                  // Row 0 must be on screen, or its rectangle would lie outside the viewport the
                  // click is sent to.
                  grid->scrollToItem(grid->item(0, 0));
                  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                                    grid->visualItemRect(grid->item(0, 1)).center());
                  EXPECT_EQ(grid->currentRow(), 0);

                  // This is measured while browsing, so the comparison after Modify shows that the
                  // shown edit area makes the dialog grow.
                  const int browsingHeight = dialog.sizeHint().height();
                  Child<QAction>(dialog, "mnu_modify")->trigger();
                  EXPECT_TRUE(Child<QWidget>(dialog, "edit_area")->isVisible());
                  EXPECT_FALSE(grid->isEnabled());
                  EXPECT_GT(dialog.sizeHint().height(), browsingHeight);
                  auto* dia = Child<QLineEdit>(dialog, "txt_dia");
                  dia->selectAll();
                  // The circumference follows each keystroke. For 28 inches: 28 × 2.54 = 71.12 cm,
                  // × π = 223.43, shown as 223.4.
                  QTest::keyClicks(dia, "28");
                  EXPECT_EQ(Child<QLineEdit>(dialog, "txt_circ")->text(), "223.4");
                  // Cancel hides the edit area and gives the grid back. No value of row 0 is
                  // checked after it.
                  Child<QPushButton>(dialog, "cmd_cancel")->click();
                  EXPECT_FALSE(Child<QWidget>(dialog, "edit_area")->isVisible());
                  EXPECT_TRUE(grid->isEnabled());

                  // Clicking row 3 makes it current, and Use then closes the dialog without
                  // WhileOpen's reject.
                  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                                    grid->visualItemRect(grid->item(3, 0)).center());
                  Child<QPushButton>(dialog, "cmd_use")->click();
                  EXPECT_FALSE(dialog.isVisible());
              });
    // Use writes the tyre's name to the application state, and its circumference to both the model
    // and the shown box, replacing the 150.
    EXPECT_EQ(app.CurrentTyreName, "700-25C");
    EXPECT_EQ(model.Text(MainField::txt_tyre_circ), "211.5");
    EXPECT_EQ(Named<QLineEdit>("txt_tyre_circ")->text(), "211.5");
}

}  // namespace
}  // namespace calculators::tyre_table
