#include "calculators/resting/resting_energy_window.h"

#include <QPushButton>
#include <QRadioButton>
#include <utility>

#include "calculators/common/sex_picture_box.h"
#include "ui_resting_energy_window.h"

namespace calculators::resting {

RestingEnergyWindow::RestingEnergyWindow(RestingEnergyModel& model, controls::Feedback& feedback,
                                         controls::clsFormManipulation& forms,
                                         controls::CustomPointers pointers, QWidget* parent)
    : QDialog(parent),
      ui(std::make_unique<Ui::frm_resting_kcal>()),
      model_(model),
      feedback_(feedback),
      forms_(forms),
      pointers_(std::move(pointers)) {
    ui->setupUi(this);
    // A fixed border with a title and no window buttons: Exit, Esc and Use close it.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    binder_ = new controls::FormBinder(*this, model_, feedback_);
    binder_->SetWindowRefresh([this] { ShowSex(); });
    binder_->SetDefaultButton(ui->cmd_calc);
    binder_->FitNumberBoxesAndSpins();
    binder_->FitLabelTo(ui->lbl_kcal_day, QStringLiteral("88888 kcal/day"));
    binder_->FitLabelTo(ui->lbl_kcal_hour, QStringLiteral("8888.8 kcal/hour"));
    binder_->FitLabelTo(ui->lbl_kcal_min, QStringLiteral("888.88 kcal/min"));
    const std::pair<QRadioButton*, Activity> activities[] = {
        {ui->opt_sleep, Activity::Sleeping},
        {ui->opt_sit, Activity::Sitting},
        {ui->opt_stand, Activity::Standing},
    };
    for (const auto& [option, activity] : activities) {
        connect(option, &QRadioButton::clicked, this, [this, activity = activity] {
            binder_->Apply([this, activity] { model_.opt_activity_Click(activity); });
        });
    }
    const auto toggleSex = [this] { binder_->Apply([this] { model_.cmd_sex_Click(); }); };
    connect(ui->cmd_sex, &QPushButton::clicked, this, toggleSex);
    connect(ui->picSex, &common::SexPictureBox::clicked, this, toggleSex);
    connect(ui->cmd_calc, &QPushButton::clicked, this,
            [this] { binder_->Apply([this] { model_.cmd_calc_Click(); }); });
    connect(ui->cmd_use, &QPushButton::clicked, this, &RestingEnergyWindow::cmd_use_Click);
    connect(ui->cmd_exit, &QPushButton::clicked, this, &QDialog::reject);
    binder_->Refresh();
}

RestingEnergyWindow::~RestingEnergyWindow() = default;

void RestingEnergyWindow::Form_Load() {
    binder_->Apply([this] { model_.Form_Load(); });
    forms_.SetDefaultCustomCursors(*this, pointers_.normal, pointers_.up, pointers_.down);
    ui->picSex->SetHandPointer(pointers_.normal);
}

// The symbol beside the sex button always shows the button's sex.
void RestingEnergyWindow::ShowSex() {
    common::drawSexPicture(model_.Sex(), *ui->picSex);
}

void RestingEnergyWindow::cmd_use_Click() {
    results_ = model_.cmd_use_Click();
    accept();
}

}  // namespace calculators::resting
