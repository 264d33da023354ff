#include "calculators/protein/protein_window.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <utility>

#include "storage/form_placement.h"
#include "ui_protein_window.h"

namespace calculators::protein {

// A small tool window of its own: not in the task bar, no minimise or maximise button.
ProteinWindow::ProteinWindow(ProteinModel& model, controls::Feedback& feedback,
                             controls::clsFormManipulation& forms,
                             controls::CustomPointers pointers, QWidget* parent)
    : QDialog(parent,
              Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      ui(std::make_unique<Ui::frm_protein>()),
      model_(model),
      feedback_(feedback),
      forms_(forms),
      pointers_(std::move(pointers)) {
    ui->setupUi(this);
    binder_ = new controls::FormBinder(*this, model_, feedback_);
    binder_->SetDefaultButton(ui->cmd_calc);
    binder_->FitNumberBoxesAndSpins();
    binder_->FitLabelTo(ui->lbl_sprinters,
                        QStringLiteral("Sprinters/body builders: 850.0  - 850.0 gram/day"));
    // The labels pass mouse moves on to the window, so they drag it too.
    for (QLabel* label : findChildren<QLabel*>()) {
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    setMouseTracking(true);
    connect(ui->cmd_calc, &QPushButton::clicked, this,
            [this] { binder_->Apply([this] { model_.cmd_calc_Click(); }); });
    connect(ui->cmd_exit, &QPushButton::clicked, this, &ProteinWindow::reject);
    binder_->Refresh();
}

ProteinWindow::~ProteinWindow() = default;

void ProteinWindow::Form_Load() {
    storage::FormPlacement placement;
    binder_->Apply([this, &placement] { placement = model_.Form_Load(); });
    move(storage::PixelsFromTwips(placement.leftTwips),
         storage::PixelsFromTwips(placement.topTwips));
    forms_.SetDefaultCustomCursors(*this, pointers_.normal, pointers_.up, pointers_.down);
}

void ProteinWindow::done(int result) {
    const QPoint topLeft = pos();
    model_.Form_Unload(
        {storage::TwipsFromPixels(topLeft.y()), storage::TwipsFromPixels(topLeft.x())});
    QDialog::done(result);
}

void ProteinWindow::mouseMoveEvent(QMouseEvent* event) {
    forms_.FormDrag(*this, static_cast<qint16>(event->buttons().toInt()));
}

}  // namespace calculators::protein
