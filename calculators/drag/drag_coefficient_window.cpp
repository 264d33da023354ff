#include "calculators/drag/drag_coefficient_window.h"

#include <QLineEdit>
#include <utility>

#include "spincontrol/ole_colour.h"
#include "ui_drag_coefficient_window.h"

namespace calculators::drag {

// The window is dragged by its background; the frames and labels leave mouse moves to it.
DragCoefficientWindow::DragCoefficientWindow(DragCoefficientModel& model,
                                             controls::Feedback& feedback,
                                             controls::clsFormManipulation& forms,
                                             controls::CustomPointers pointers, QWidget* parent)
    : controls::CompanionWindow(controls::kFixedFrame, feedback, forms, std::move(pointers),
                                parent),
      ui(std::make_unique<Ui::frmDragCoefficient>()),
      model_(model) {
    ui->setupUi(this);
    Bind(model_, {.calculate = ui->cmd_calc,
                  .exit = ui->cmd_exit,
                  .showWindowState = [this] { ShowResult(); },
                  .drag = controls::WindowDrag::ByBackground});
    // The road speed boxes take two digits as typed but show the main window's longer
    // speeds whole, and the free-text wind box is as wide as its km/h twin.
    for (QLineEdit* box : {ui->txt_mph, ui->txt_kmh}) {
        box->setFixedWidth(ui->txt_vertical_load_kg->width());
    }
    ui->txt_windspeed_mph->setFixedWidth(ui->txt_windspeed_kmh->width());
    Binder().FitLabelTo(ui->lblDragCoefficient, QStringLiteral("ERROR!"));
    connect(ui->cmdUse, &QPushButton::clicked, this, &DragCoefficientWindow::cmdUse_Click);
    Binder().Refresh();
}

DragCoefficientWindow::~DragCoefficientWindow() = default;

void DragCoefficientWindow::Form_Load(const DragOpening& opening) {
    LoadAtPlace([this, &opening] { return model_.Form_Load(opening); });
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

}  // namespace calculators::drag
