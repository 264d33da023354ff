#include "calculators/ideal/ideal_body_weight_window.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <utility>

#include "storage/form_placement.h"
#include "ui_ideal_body_weight_window.h"

namespace calculators::ideal {

IdealBodyWeightWindow::IdealBodyWeightWindow(IdealBodyWeightModel& model,
                                             controls::Feedback& feedback,
                                             controls::clsFormManipulation& forms,
                                             controls::CustomPointers pointers, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      ui(std::make_unique<Ui::frmIdealBodyWeight>()),
      model_(model),
      forms_(forms),
      pointers_(std::move(pointers)) {
    ui->setupUi(this);
    binder_ = new controls::FormBinder(*this, model_, feedback);
    binder_->SetDefaultButton(ui->cmd_calc);
    binder_->FitNumberBoxesAndSpins();
    binder_->FitLabelTo(ui->lblIBW, QStringLiteral("8888.8lbs (8888.8kg)"));
    // The labels pass mouse moves on to the window, so they drag it too.
    for (QLabel* label : findChildren<QLabel*>()) {
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    setMouseTracking(true);
    connect(ui->cmd_calc, &QPushButton::clicked, this,
            [this] { binder_->Apply([this] { model_.cmd_calc_Click(); }); });
    connect(ui->cmd_exit, &QPushButton::clicked, this, &QDialog::reject);
    binder_->Refresh();
}

IdealBodyWeightWindow::~IdealBodyWeightWindow() = default;

void IdealBodyWeightWindow::Form_Load() {
    storage::FormPlacement placement;
    binder_->Apply([this, &placement] { placement = model_.Form_Load(); });
    move(storage::PixelsFromTwips(placement.leftTwips),
         storage::PixelsFromTwips(placement.topTwips));
    forms_.SetDefaultCustomCursors(*this, pointers_.normal, pointers_.up, pointers_.down);
}

void IdealBodyWeightWindow::done(int result) {
    const QPoint topLeft = pos();
    model_.Form_Unload(
        {storage::TwipsFromPixels(topLeft.y()), storage::TwipsFromPixels(topLeft.x())});
    QDialog::done(result);
}

void IdealBodyWeightWindow::mouseMoveEvent(QMouseEvent* event) {
    forms_.FormDrag(*this, static_cast<qint16>(event->buttons().toInt()));
}

}  // namespace calculators::ideal
