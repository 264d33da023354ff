#include "calculators/drag/drag_coefficient_window.h"

#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <utility>

#include "controls/window_placement.h"
#include "spincontrol/ole_colour.h"
#include "storage/form_placement.h"
#include "ui_drag_coefficient_window.h"

namespace calculators::drag {

DragCoefficientWindow::DragCoefficientWindow(DragCoefficientModel& model,
                                             controls::Feedback& feedback,
                                             controls::clsFormManipulation& forms,
                                             controls::CustomPointers pointers, QWidget* parent)
    : QDialog(parent),
      ui(std::make_unique<Ui::frmDragCoefficient>()),
      model_(model),
      feedback_(feedback),
      forms_(forms),
      pointers_(std::move(pointers)) {
    ui->setupUi(this);
    // A fixed border with a title and no window buttons: Exit and Use close it.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    binder_ = new controls::FormBinder(*this, model_, feedback_);
    binder_->SetWindowRefresh([this] { ShowResult(); });
    binder_->SetDefaultButton(ui->cmd_calc);
    binder_->FitNumberBoxesAndSpins();
    // The road speed boxes take two digits as typed but show the main window's longer
    // speeds whole, and the free-text wind box is as wide as its km/h twin.
    for (QLineEdit* box : {ui->txt_mph, ui->txt_kmh}) {
        box->setFixedWidth(ui->txt_vertical_load_kg->width());
    }
    ui->txt_windspeed_mph->setFixedWidth(ui->txt_windspeed_kmh->width());
    binder_->FitLabelTo(ui->lblDragCoefficient, QStringLiteral("ERROR!"));
    connect(ui->cmd_exit, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui->cmd_calc, &QPushButton::clicked, this,
            [this] { binder_->Apply([this] { model_.cmd_calc_Click(); }); });
    connect(ui->cmdUse, &QPushButton::clicked, this, &DragCoefficientWindow::cmdUse_Click);
    binder_->Refresh();
}

DragCoefficientWindow::~DragCoefficientWindow() = default;

void DragCoefficientWindow::Form_Load(const DragOpening& opening) {
    storage::FormPlacement placement;
    binder_->Apply([this, &opening, &placement] { placement = model_.Form_Load(opening); });
    controls::PlaceWindow(*this, placement);
    forms_.SetDefaultCustomCursors(*this, pointers_.normal, pointers_.up, pointers_.down);
}

void DragCoefficientWindow::ShowResult() {
    const QColor colour = spincontrol::ResolveOleColour(model_.DragCoefficientColour(), palette());
    QPalette shown = ui->lblDragCoefficient->palette();
    shown.setColor(QPalette::WindowText, colour);
    ui->lblDragCoefficient->setPalette(shown);
    ui->cmdUse->setEnabled(model_.isUseEnabled());
}

void DragCoefficientWindow::cmdUse_Click() {
    results_ = model_.cmdUse_Click();
    accept();
}

void DragCoefficientWindow::done(int result) {
    model_.Form_Unload(controls::PlacementOf(*this));
    QDialog::done(result);
}

// The frames and labels leave mouse moves to the window, so they drag it too.
void DragCoefficientWindow::mouseMoveEvent(QMouseEvent* event) {
    forms_.FormDrag(*this, static_cast<qint16>(event->buttons().toInt()));
}

}  // namespace calculators::drag
