#include <QAction>
#include <QPushButton>

#include "calculators/tyre_table/tyre_table_window.h"
#include "mainwindow/main_window.h"
#include "ui_main_window.h"

namespace mainwindow {

namespace {

// The Edit menu entries and the pictures of this window's they show.
constexpr std::pair<const char*, const char*> kEditPictures[] = {{"mnu_undo", "imgUndo"},
                                                                 {"mnu_cut", "imgCut"},
                                                                 {"mnu_copy", "imgCopy"},
                                                                 {"mnu_paste", "imgPaste"},
                                                                 {"mnu_delete", "imgDelete"}};

}  // namespace

// The table restores its own place, so it is not centred. Exit hands nothing back, but
// the window recalculates all the same.
void MainWindow::OpenTyreTable() {
    calculators::tyre_table::TyreTableModel table(model_.App().DecimalSeparator,
                                                  model_.MainIniFiles(), model_.TyreTableFiles());
    calculators::tyre_table::EditMenuPictures pictures;
    for (const auto& [entry, picture] : kEditPictures) {
        pictures.insert(QLatin1String(entry), MenuPicture(QLatin1String(picture)));
    }
    calculators::tyre_table::TyreTableWindow window(
        table, feedback_, forms_, PointersOf(PointerSource::spn_CD), pictures, this);
    window.Form_Load(model_.App().CurrentTyreName);
    window.exec();
    Apply([this, &window] { model_.AfterTyreTable(window.Results()); });
}

void MainWindow::ConnectTyreTable() {
    connect(MenuAction("mnu_tyretable"), &QAction::triggered, this, &MainWindow::OpenTyreTable);
    connect(ui->cmd_tyre_circ, &QPushButton::clicked, this, &MainWindow::OpenTyreTable);
}

}  // namespace mainwindow
