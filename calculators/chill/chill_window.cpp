#include "calculators/chill/chill_window.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <utility>

#include "controls/text_colour.h"
#include "controls/window_placement.h"
#include "storage/form_placement.h"
#include "ui_chill_window.h"

namespace calculators::chill {

ChillWindow::ChillWindow(ChillModel& model, ChillStart start, controls::Feedback& feedback,
                         controls::clsFormManipulation& forms, controls::CustomPointers pointers,
                         QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      ui(std::make_unique<Ui::frm_chill>()),
      model_(model),
      start_(std::move(start)),
      feedback_(feedback),
      forms_(forms),
      pointers_(std::move(pointers)) {
    ui->setupUi(this);
    binder_ = new controls::FormBinder(*this, model_, feedback_);
    binder_->SetWindowRefresh([this] { ShowSkinColour(); });
    binder_->SetDefaultButton(ui->cmd_calc);
    binder_->FitNumberBoxesAndSpins();
    // The wind boxes open with two decimals, longer than they let the user type.
    const QFontMetrics metrics(font());
    for (QLineEdit* wind : {ui->txt_mph, ui->txt_kmh}) {
        wind->setFixedWidth(metrics.horizontalAdvance(QStringLiteral("88.88")) + 12);
    }
    // The labels pass mouse moves on to the window, so they drag it too.
    for (QLabel* label : findChildren<QLabel*>()) {
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    setMouseTracking(true);
    connect(ui->cmd_calc, &QPushButton::clicked, this,
            [this] { binder_->Apply([this] { model_.cmd_calc_Click(); }); });
    connect(ui->cmd_exit, &QPushButton::clicked, this, &ChillWindow::reject);
    binder_->Refresh();
}

ChillWindow::~ChillWindow() = default;

void ChillWindow::Form_Load() {
    storage::FormPlacement placement;
    binder_->Apply([this, &placement] { placement = model_.Form_Load(start_); });
    controls::PlaceWindow(*this, placement);
    forms_.SetDefaultCustomCursors(*this, pointers_.normal, pointers_.up, pointers_.down);
}

void ChillWindow::done(int result) {
    model_.Form_Unload(controls::PlacementOf(*this));
    QDialog::done(result);
}

void ChillWindow::ShowSkinColour() {
    controls::SetTextColour(ui->txtSkinCentigrade, model_.SkinTextColour());
}

void ChillWindow::mouseMoveEvent(QMouseEvent* event) {
    forms_.FormDrag(*this, static_cast<qint16>(event->buttons().toInt()));
}

}  // namespace calculators::chill
