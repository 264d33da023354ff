#include "calculators/bmi/bmi_window.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <utility>

#include "storage/form_placement.h"
#include "ui_bmi_window.h"

namespace calculators::bmi {

// A fixed border with a title and no window buttons: Exit closes it.
BmiWindow::BmiWindow(BmiModel& model, controls::Feedback& feedback,
                     controls::clsFormManipulation& forms, controls::CustomPointers pointers,
                     QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      ui(std::make_unique<Ui::frm_bmi>()),
      model_(model),
      feedback_(feedback),
      forms_(forms),
      pointers_(std::move(pointers)) {
    ui->setupUi(this);
    binder_ = new controls::FormBinder(*this, model_, feedback_);
    binder_->SetDefaultButton(ui->cmd_calc);
    binder_->FitNumberBoxesAndSpins();
    binder_->FitLabelTo(ui->lbl_ideal_weight,
                        QStringLiteral("'Ideal' weight range = 500-600kg   (1100-1300lbs)"));
    binder_->FitLabelTo(ui->lbl_bmi, QStringLiteral("BMI = 100.0  Overweight/'plump' (Grade I)"));
    // The labels pass mouse moves on to the window, so they drag it too.
    for (QLabel* label : findChildren<QLabel*>()) {
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    setMouseTracking(true);
    connect(ui->cmd_calc, &QPushButton::clicked, this,
            [this] { binder_->Apply([this] { model_.cmd_calc_Click(); }); });
    connect(ui->cmd_exit, &QPushButton::clicked, this, &BmiWindow::reject);
    binder_->Refresh();
}

BmiWindow::~BmiWindow() = default;

void BmiWindow::Form_Load() {
    storage::FormPlacement placement;
    binder_->Apply([this, &placement] { placement = model_.Form_Load(); });
    move(storage::PixelsFromTwips(placement.leftTwips),
         storage::PixelsFromTwips(placement.topTwips));
    forms_.SetDefaultCustomCursors(*this, pointers_.normal, pointers_.up, pointers_.down);
}

void BmiWindow::done(int result) {
    const QPoint topLeft = pos();
    model_.Form_Unload(
        {storage::TwipsFromPixels(topLeft.y()), storage::TwipsFromPixels(topLeft.x())});
    QDialog::done(result);
}

void BmiWindow::mouseMoveEvent(QMouseEvent* event) {
    forms_.FormDrag(*this, static_cast<qint16>(event->buttons().toInt()));
}

}  // namespace calculators::bmi
