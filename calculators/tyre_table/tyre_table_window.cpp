/*
 * Shows the tyre table model in a fixed dialog. It builds a menu bar from the model's Edit entries
 * plus Use and Exit, and sizes the grid, buttons and boxes from twips. Buttons, menu entries and
 * grid events go to the model through RunOperation, UseRow or RowClicked. ShowTable, bound as the
 * state callback, copies the model's cells and states onto the widgets. Meanwhile showing_ stops
 * the grid's own selection signals from feeding back into the model.
 */
#include "calculators/tyre_table/tyre_table_window.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>

#include <algorithm>
#include <utility>

#include "storage/form_placement.h"
#include "ui_tyre_table_window.h"

namespace calculators::tyre_table {

namespace {

using storage::PixelsFromTwips;

// The grid's column widths in twips; the fourth column is the empty one that stays
// current between operations, which a row selection makes needless to show.
constexpr int kColumnWidthsTwips[] = {2350, 900, 900};
constexpr int kGridWidthTwips = 4515;
constexpr int kGridHeightTwips = 4095;
constexpr int kButtonWidthTwips = 1215;
constexpr int kButtonHeightTwips = 375;
constexpr int kNameBoxWidthTwips = 1815;
constexpr int kNumberBoxWidthTwips = 855;
constexpr int kBoxHeightTwips = 285;
// The fourth grid column, which SetUpGrid hides.
constexpr int kRestColumn = 3;
// Space added to a heading's text width so that the text does not touch the column's edges.
constexpr int kHeadingPaddingPixels = 12;

QString Text(std::string_view text) {
    // The length is passed because a string_view need not end in a null character.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

TyreTableWindow::TyreTableWindow(TyreTableModel& model, controls::Feedback& feedback,
                                 controls::clsFormManipulation& forms,
                                 controls::CustomPointers pointers,
                                 const EditMenuPictures& pictures, QWidget* parent)
    : controls::CompanionWindow(controls::kFixedFrame, feedback, forms, std::move(pointers),
                                parent),
      ui(std::make_unique<Ui::frm_tyre>()),
      model_(model) {
    ui->setupUi(this);
    // Comes after setupUi, since the menu bar goes into the layout the form creates.
    BuildMenus(pictures);
    SetUpGrid();
    for (QPushButton* button :
         {ui->cmd_exit, ui->cmd_use, ui->cmd_save, ui->cmd_Accept, ui->cmd_cancel}) {
        button->setFixedSize(PixelsFromTwips(kButtonWidthTwips),
                             PixelsFromTwips(kButtonHeightTwips));
    }
    // The boxes are two pixels taller than their twips height.
    ui->txt_tyre_name->setFixedSize(PixelsFromTwips(kNameBoxWidthTwips),
                                    PixelsFromTwips(kBoxHeightTwips) + 2);
    for (QLineEdit* box : {ui->txt_circ, ui->txt_dia}) {
        box->setFixedSize(PixelsFromTwips(kNumberBoxWidthTwips),
                          PixelsFromTwips(kBoxHeightTwips) + 2);
    }
    // The window's background drags it.
    Bind(model_, {.exit = ui->cmd_exit,
                  .showWindowState = [this] { ShowTable(); },
                  .boxSizes = controls::NumberBoxSizes::AsDesigned,
                  .drag = controls::WindowDrag::ByBackground});

    connect(ui->cmd_use, &QPushButton::clicked, this, &TyreTableWindow::UseRow);
    connect(ui->cmd_save, &QPushButton::clicked, this, [this] { RunOperation("cmd_save"); });
    connect(ui->cmd_Accept, &QPushButton::clicked, this, [this] { RunOperation("cmd_Accept"); });
    connect(ui->cmd_cancel, &QPushButton::clicked, this, [this] { RunOperation("cmd_cancel"); });
    // Only the new row is taken from the signal's arguments.
    connect(ui->grd_tyre, &QTableWidget::currentCellChanged, this,
            [this](int row) { RowClicked(row); });
    connect(ui->grd_tyre, &QTableWidget::cellClicked, this, [this](int row) { RowClicked(row); });
    // The first click of a double click has already made the row current, so Use takes that row.
    connect(ui->grd_tyre, &QTableWidget::cellDoubleClicked, this, &TyreTableWindow::UseRow);
    ui->grd_tyre->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ui->grd_tyre, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        // A right-click on the grid opens the same Edit menu at the click, mapped from the
        // viewport to the screen.
        editMenu_->popup(ui->grd_tyre->viewport()->mapToGlobal(at));
    });
    Binder().Refresh();
}

TyreTableWindow::~TyreTableWindow() = default;

void TyreTableWindow::BuildMenus(const EditMenuPictures& pictures) {
    auto* bar = new QMenuBar(this);
    bar->setObjectName(QStringLiteral("menu_bar"));
    layout()->setMenuBar(bar);
    editMenu_ = bar->addMenu(QStringLiteral("&Edit"));
    editMenu_->setObjectName(QStringLiteral("mnu_edit"));
    editMenu_->menuAction()->setObjectName(QStringLiteral("mnu_edit"));
    for (const EditMenuEntry& entry : model_.EditMenu()) {
        if (entry.name.empty()) {
            editMenu_->addSeparator();
            continue;
        }
        const QString name = Text(entry.name);
        QAction* action = editMenu_->addAction(pictures.value(name), Text(entry.caption));
        action->setObjectName(name);
        connect(action, &QAction::triggered, this,
                [this, operation = std::string(entry.name)] { RunOperation(operation.c_str()); });
    }
    QAction* use = bar->addAction(QStringLiteral("&Use"));
    use->setObjectName(QStringLiteral("mnu_use"));
    connect(use, &QAction::triggered, this, &TyreTableWindow::UseRow);
    QAction* exit = bar->addAction(QStringLiteral("E&xit"));
    exit->setObjectName(QStringLiteral("mnu_exit"));
    // Exit rejects the dialog, so results_ stays empty.
    connect(exit, &QAction::triggered, this, &QDialog::reject);
}

void TyreTableWindow::SetUpGrid() {
    QTableWidget* grid = ui->grd_tyre;
    // A column is never narrower than its heading in the desktop's font, and the grid
    // grows with its columns.
    const QFontMetrics metrics(grid->horizontalHeader()->font());
    int columnsWidth = 0;
    for (int column = 0; column < kTextColumns; ++column) {
        const QString heading = Text(kHeadings[static_cast<std::size_t>(column)]);
        grid->horizontalHeaderItem(column)->setText(heading);
        // For example, a heading 60 pixels wide is given 72 pixels whenever 72 is more than its
        // twips width.
        const int width = std::max(PixelsFromTwips(kColumnWidthsTwips[column]),
                                   metrics.horizontalAdvance(heading) + kHeadingPaddingPixels);
        grid->setColumnWidth(column, width);
        columnsWidth += width;
    }
    const int frameWidth = 2 * grid->frameWidth();
    // The grid is at least its designed width, or wider when the columns, the vertical scroll bar
    // and both frame edges need more.
    grid->setFixedSize(
        std::max(PixelsFromTwips(kGridWidthTwips),
                 columnsWidth + grid->verticalScrollBar()->sizeHint().width() + frameWidth),
        PixelsFromTwips(kGridHeightTwips));
    grid->setColumnHidden(kRestColumn, true);
    grid->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid->horizontalHeader()->setHighlightSections(false);
    grid->verticalHeader()->setDefaultSectionSize(grid->fontMetrics().height() + 4);
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The scroll bar always shows, matching the width reserved for it above.
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

void TyreTableWindow::ShowTable() {
    showing_ = true;
    QTableWidget* grid = ui->grd_tyre;
    // Row 0 of the model is the heading row, which the grid shows as its header.
    grid->setRowCount(model_.RowCount() - 1);
    for (int row = 1; row < model_.RowCount(); ++row) {
        const TyreCells& cells = model_.RowAt(row);
        for (int column = 0; column < kTextColumns; ++column) {
            const QString text = Text(cells[static_cast<std::size_t>(column)]);
            QTableWidgetItem* item = grid->item(row - 1, column);
            // Items are created on the first showing, with names right-aligned and numbers
            // centred.
            if (item == nullptr) {
                item = new QTableWidgetItem;
                item->setTextAlignment(column == 0 ? Qt::AlignRight | Qt::AlignVCenter
                                                   : Qt::Alignment(Qt::AlignCenter));
                grid->setItem(row - 1, column, item);
            }
            // Only cells whose text differs are set again.
            if (item->text() != text) {
                item->setText(text);
            }
        }
    }
    ShowCurrentRow();
    // While the edit area is open, the grid cannot change the current row.
    grid->setEnabled(!model_.isEditing());
    ui->edit_area->setVisible(model_.isEditing());
    ui->cmd_save->setVisible(model_.isSaveVisible());
    for (const EditMenuEntry& entry : model_.EditMenu()) {
        if (!entry.name.empty()) {
            // Finds each action by the object name BuildMenus gave it.
            findChild<QAction*>(Text(entry.name))->setEnabled(entry.enabled);
        }
    }
    showing_ = false;
}

// The whole current row shows selected.
void TyreTableWindow::ShowCurrentRow() {
    // The earlier flag is restored, so a call made from within ShowTable leaves it set.
    const bool wasShowing = std::exchange(showing_, true);
    ui->grd_tyre->setCurrentCell(model_.CurrentRow() - 1, 0);
    ui->grd_tyre->selectRow(model_.CurrentRow() - 1);
    showing_ = wasShowing;
}

void TyreTableWindow::RowClicked(int row) {
    // A row of -1 comes when the grid has no current cell.
    if (showing_ || row < 0) {
        return;
    }
    model_.SelectRow(row + 1);
    // When the model refused the row, this moves the selection back to the model's current row.
    ShowCurrentRow();
}

void TyreTableWindow::RunOperation(const char* name) {
    Apply([this, name] { model_.Click(name); });
}

void TyreTableWindow::UseRow() {
    bool used = false;
    Apply([this, &used] { used = model_.Use(); });
    // The dialog closes only when the model's Use succeeded; a failed save keeps it open.
    if (used) {
        results_ = model_.UseResults();
        accept();
    }
}

void TyreTableWindow::Form_Load(const std::string& currentTyreName) {
    LoadAtPlace([this, &currentTyreName] { return model_.Form_Load(currentTyreName); });
    ShowHandPointer(*ui->grd_tyre->viewport());
    // No item is found when the top row lies outside the grid, and then nothing scrolls.
    if (QTableWidgetItem* top = ui->grd_tyre->item(model_.TopRow() - 1, 0)) {
        ui->grd_tyre->scrollToItem(top, QAbstractItemView::PositionAtTop);
    }
}

void TyreTableWindow::contextMenuEvent(QContextMenuEvent* event) {
    // A right-click elsewhere on the window opens the Edit menu at the cursor.
    editMenu_->popup(event->globalPos());
}

}  // namespace calculators::tyre_table
