#include "calculators/bodyfat/body_fat_window.h"

#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <utility>

#include "calculators/common/sex_picture_box.h"
#include "spincontrol/ctl_tolv_spin.h"
#include "storage/form_placement.h"
#include "ui_body_fat_window.h"

namespace calculators::bodyfat {

BodyFatWindow::BodyFatWindow(BodyFatModel& model, controls::Feedback& feedback,
                             controls::clsFormManipulation& forms,
                             controls::CustomPointers pointers, QWidget* parent)
    : QDialog(parent),
      ui(std::make_unique<Ui::frmBodyFatPercentage>()),
      model_(model),
      feedback_(feedback),
      forms_(forms),
      pointers_(std::move(pointers)) {
    ui->setupUi(this);
    // A fixed border with a title and no window buttons: Exit (or Esc) closes it.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    binder_ = new controls::FormBinder(*this, model_, feedback_);
    binder_->SetWindowRefresh([this] { ShowSexAndHipRow(); });
    binder_->SetDefaultButton(ui->cmd_calc);
    binder_->FitNumberBoxesAndSpins();
    QFont resultFont = ui->lblBodyFatPercentage->font();
    resultFont.setPointSizeF(9.75);
    ui->lblBodyFatPercentage->setFont(resultFont);
    binder_->FitLabelTo(ui->lblBodyFatPercentage, QStringLiteral("Pecrentage Body Fat = -888.8%"));
    for (QLabel* label : findChildren<QLabel*>()) {
        if (label != ui->picSex) {
            label->setAttribute(Qt::WA_TransparentForMouseEvents);
        }
    }
    const auto toggleSex = [this] { binder_->Apply([this] { model_.cmd_sex_Click(); }); };
    connect(ui->cmd_sex, &QPushButton::clicked, this, toggleSex);
    connect(ui->picSex, &common::SexPictureBox::clicked, this, toggleSex);
    connect(ui->cmd_calc, &QPushButton::clicked, this,
            [this] { binder_->Apply([this] { model_.cmd_calc_Click(); }); });
    connect(ui->cmd_exit, &QPushButton::clicked, this, &QDialog::reject);
    binder_->Refresh();
}

BodyFatWindow::~BodyFatWindow() = default;

void BodyFatWindow::Form_Load() {
    storage::FormPlacement placement;
    binder_->Apply([this, &placement] { placement = model_.Form_Load(); });
    forms_.SetDefaultCustomCursors(*this, pointers_.normal, pointers_.up, pointers_.down);
    ui->picSex->SetHandPointer(pointers_.normal);
    move(storage::PixelsFromTwips(placement.leftTwips),
         storage::PixelsFromTwips(placement.topTwips));
}

void BodyFatWindow::done(int result) {
    const QPoint topLeft = pos();
    model_.Form_Unload(
        {storage::TwipsFromPixels(topLeft.y()), storage::TwipsFromPixels(topLeft.x())});
    QDialog::done(result);
}

// The symbol always shows the sex button's caption; the hip boxes and their spin
// controls show with the hip row's labels.
void BodyFatWindow::ShowSexAndHipRow() {
    common::drawSexPicture(model_.Sex(), *ui->picSex);
    const bool hipShown = model_.isHipShown();
    for (QWidget* hip : std::initializer_list<QWidget*>{ui->txtHipINCH, ui->txtHipCM,
                                                        ui->spnHipINCH, ui->spnHipCM}) {
        hip->setVisible(hipShown);
    }
}

void BodyFatWindow::mouseMoveEvent(QMouseEvent* event) {
    forms_.FormDrag(*this, static_cast<qint16>(event->buttons().toInt()));
}

}  // namespace calculators::bodyfat
