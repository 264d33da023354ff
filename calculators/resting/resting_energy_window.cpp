/*
 * Connects the resting energy window's designed form to its model. The form binder covers the
 * calculate and exit buttons and redraws the sex picture when the window's state is shown. The
 * activity options, the sex button and the sex picture each run one model operation inside Apply.
 * Use keeps the model's results before accepting, so the opener can read Results() once the dialog
 * has returned.
 */
#include "calculators/resting/resting_energy_window.h"

#include <QRadioButton>
#include <utility>

#include "calculators/common/sex_picture_box.h"
#include "ui_resting_energy_window.h"

namespace calculators::resting {

// The opener centres the window on the main window.
RestingEnergyWindow::RestingEnergyWindow(RestingEnergyModel& model, controls::Feedback& feedback,
                                         controls::clsFormManipulation& forms,
                                         controls::CustomPointers pointers, QWidget* parent)
    : controls::CompanionWindow(controls::kFixedFrame, feedback, forms, std::move(pointers),
                                parent),
      ui(std::make_unique<Ui::frm_resting_kcal>()),
      model_(model) {
    ui->setupUi(this);
    Bind(model_, {.calculate = ui->cmd_calc,
                  .exit = ui->cmd_exit,
                  .showWindowState = [this] { ShowSex(); },
                  .drag = controls::WindowDrag::None});
    // Each result label is sized to fit a wide sample text, so longer figures do not change the
    // layout.
    Binder().FitLabelTo(ui->lbl_kcal_day, QStringLiteral("88888 kcal/day"));
    Binder().FitLabelTo(ui->lbl_kcal_hour, QStringLiteral("8888.8 kcal/hour"));
    Binder().FitLabelTo(ui->lbl_kcal_min, QStringLiteral("888.88 kcal/min"));
    const std::pair<QRadioButton*, Activity> activities[] = {
        {ui->opt_sleep, Activity::Sleeping},
        {ui->opt_sit, Activity::Sitting},
        {ui->opt_stand, Activity::Standing},
    };
    for (const auto& [option, activity] : activities) {
        // The activity is copied into the lambda, so each option keeps its own value after the
        // loop ends.
        connect(option, &QRadioButton::clicked, this, [this, activity = activity] {
            Apply([this, activity] { model_.opt_activity_Click(activity); });
        });
    }
    // The sex button and the sex picture share one handler, so either of them toggles the model's
    // sex.
    const auto toggleSex = [this] { Apply([this] { model_.cmd_sex_Click(); }); };
    connect(ui->cmd_sex, &QPushButton::clicked, this, toggleSex);
    connect(ui->picSex, &common::SexPictureBox::clicked, this, toggleSex);
    connect(ui->cmd_use, &QPushButton::clicked, this, &RestingEnergyWindow::cmd_use_Click);
    Binder().Refresh();
}

RestingEnergyWindow::~RestingEnergyWindow() = default;

void RestingEnergyWindow::Form_Load() {
    Apply([this] { model_.Form_Load(); });
    ShowPointers();
    ui->picSex->SetHandPointer(Pointers().normal);
}

// The symbol beside the sex button always shows the button's sex.
void RestingEnergyWindow::ShowSex() {
    common::drawSexPicture(model_.Sex(), *ui->picSex);
}

void RestingEnergyWindow::cmd_use_Click() {
    // The results are stored before accept() so they are already there when the opener reads
    // Results().
    results_ = model_.cmd_use_Click();
    accept();
}

}  // namespace calculators::resting
