#include "calculators/crank/crank_length_window.h"

#include <QLabel>
#include <QPushButton>
#include <utility>

#include "spincontrol/ole_colour.h"
#include "storage/form_placement.h"
#include "ui_crank_length_window.h"

namespace calculators::crank {

CrankLengthWindow::CrankLengthWindow(CrankLengthModel& model, controls::Feedback& feedback,
                                     controls::clsFormManipulation& forms,
                                     controls::CustomPointers pointers, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      ui(std::make_unique<Ui::frmCrankLength>()),
      model_(model),
      forms_(forms),
      pointers_(std::move(pointers)) {
    ui->setupUi(this);
    binder_ = new controls::FormBinder(*this, model_, feedback);
    binder_->SetWindowRefresh([this] { ShowOutputColour(); });
    binder_->SetDefaultButton(ui->cmd_calc);
    binder_->FitNumberBoxesAndSpins();
    binder_->FitLabelTo(ui->lblOutput,
                        QStringLiteral("Recommended crank length = 8888mm (888.8inch)."));
    connect(ui->cmd_calc, &QPushButton::clicked, this,
            [this] { binder_->Apply([this] { model_.cmd_calc_Click(); }); });
    connect(ui->cmdUse, &QPushButton::clicked, this, &CrankLengthWindow::cmdUse_Click);
    connect(ui->cmd_exit, &QPushButton::clicked, this, &QDialog::reject);
    binder_->Refresh();
}

CrankLengthWindow::~CrankLengthWindow() = default;

void CrankLengthWindow::Form_Load() {
    storage::FormPlacement placement;
    binder_->Apply([this, &placement] { placement = model_.Form_Load(); });
    move(storage::PixelsFromTwips(placement.leftTwips),
         storage::PixelsFromTwips(placement.topTwips));
    forms_.SetDefaultCustomCursors(*this, pointers_.normal, pointers_.up, pointers_.down);
}

void CrankLengthWindow::ShowOutputColour() {
    QPalette shown = ui->lblOutput->palette();
    shown.setColor(QPalette::WindowText,
                   spincontrol::ResolveOleColour(model_.OutputColour(), palette()));
    ui->lblOutput->setPalette(shown);
}

void CrankLengthWindow::cmdUse_Click() {
    std::vector<controls::FieldResult> results;
    binder_->Apply([this, &results] { results = model_.cmdUse_Click(); });
    if (!results.empty()) {
        results_ = std::move(results);
        accept();
    }
}

void CrankLengthWindow::done(int result) {
    const QPoint topLeft = pos();
    model_.Form_Unload(
        {storage::TwipsFromPixels(topLeft.y()), storage::TwipsFromPixels(topLeft.x())});
    QDialog::done(result);
}

}  // namespace calculators::crank
