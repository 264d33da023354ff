#include "graph/graph_options_window.h"

#include <QCheckBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <utility>

#include "controls/window_placement.h"
#include "storage/form_placement.h"
#include "ui_graph_options_window.h"

namespace graph {

namespace {

CheckState StateOf(bool checked) {
    return checked ? CheckState::Ticked : CheckState::Unticked;
}

// Hidden controls keep their room, so the window does not change its size or arrangement
// when the turbo calibration takes over the range.
void KeepRoomWhenHidden(QWidget* widget) {
    QSizePolicy policy = widget->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    widget->setSizePolicy(policy);
}

}  // namespace

GraphOptionsWindow::GraphOptionsWindow(GraphOptionsModel& model, controls::Feedback& feedback,
                                       controls::clsFormManipulation& forms,
                                       controls::CustomPointers pointers, QWidget* parent)
    : QDialog(parent),
      ui(std::make_unique<Ui::frm_graph_options>()),
      model_(model),
      feedback_(feedback),
      forms_(forms),
      pointers_(std::move(pointers)) {
    ui->setupUi(this);
    binder_ = new controls::FormBinder(*this, model_, feedback_);
    binder_->SetWindowRefresh([this] { ShowChoices(); });
    binder_->SetDefaultButton(ui->cmd_ok);
    binder_->FitNumberBoxesAndSpins();
    for (QWidget* widget : RangeControls()) {
        KeepRoomWhenHidden(widget);
    }
    BindChoices();
    binder_->Refresh();
}

GraphOptionsWindow::~GraphOptionsWindow() = default;

std::array<QWidget*, 8> GraphOptionsWindow::RangeControls() const {
    return {ui->lblArray_0,     ui->txt_x_axis_min, ui->spn_x_axis_min, ui->lblArray_1,
            ui->txt_x_axis_max, ui->spn_x_axis_max, ui->opt_x_units_0,  ui->opt_x_units_1};
}

void GraphOptionsWindow::BindChoices() {
    const std::pair<QRadioButton*, int> xUnits[] = {{ui->opt_x_units_0, 0}, {ui->opt_x_units_1, 1}};
    for (const auto& [button, index] : xUnits) {
        connect(button, &QRadioButton::clicked, this, [this, index = index] {
            binder_->Apply([this, index] { model_.opt_x_units_Click(index); });
        });
    }
    const std::pair<QRadioButton*, int> yUnits[] = {{ui->opt_y_units_0, 0}, {ui->opt_y_units_1, 1}};
    for (const auto& [button, index] : yUnits) {
        connect(button, &QRadioButton::clicked, this, [this, index = index] {
            binder_->Apply([this, index] { model_.opt_y_units_Click(index); });
        });
    }
    connect(ui->chk_plot_separately, &QCheckBox::clicked, this, [this](bool checked) {
        binder_->Apply([this, checked] { model_.chk_plot_separately_Click(StateOf(checked)); });
    });
    connect(ui->chk_turbo_calibration, &QCheckBox::clicked, this, [this](bool checked) {
        binder_->Apply([this, checked] { model_.chk_turbo_calibration_Click(StateOf(checked)); });
    });
    connect(ui->cmd_ok, &QPushButton::clicked, this, &GraphOptionsWindow::cmd_ok_Click);
    connect(ui->cmd_exit, &QPushButton::clicked, this, &GraphOptionsWindow::reject);
    connect(ui->cmdShowOrHideGraph, &QPushButton::clicked, this,
            [this] { binder_->Apply([this] { model_.cmdShowOrHideGraph_Click(); }); });
    connect(ui->cmdToggleGraphSize, &QPushButton::clicked, this,
            [this] { binder_->Apply([this] { model_.cmdToggleGraphSize_Click(); }); });
}

void GraphOptionsWindow::Form_Load() {
    storage::FormPlacement placement;
    binder_->Apply([this, &placement] { placement = model_.Form_Load(); });
    controls::PlaceWindow(*this, placement);
    forms_.SetDefaultCustomCursors(*this, pointers_.normal, pointers_.up, pointers_.down);
}

void GraphOptionsWindow::ShowChoices() {
    (model_.XUnitOption() == 0 ? ui->opt_x_units_0 : ui->opt_x_units_1)->setChecked(true);
    (model_.YUnitOption() == 0 ? ui->opt_y_units_0 : ui->opt_y_units_1)->setChecked(true);
    ui->chk_plot_separately->setChecked(model_.PlotSeparately() == CheckState::Ticked);
    ui->chk_turbo_calibration->setChecked(model_.PlotTurbo() == CheckState::Ticked);
    const bool shown = model_.areRangeControlsShown();
    for (QWidget* widget : RangeControls()) {
        widget->setVisible(shown);
    }
}

void GraphOptionsWindow::cmd_ok_Click() {
    binder_->Apply([this] { model_.cmd_ok_Click(); });
    accept();
}

void GraphOptionsWindow::reject() {
    binder_->Apply([this] { model_.cmd_exit_Click(); });
    QDialog::reject();
}

void GraphOptionsWindow::done(int result) {
    model_.Form_Unload(controls::PlacementOf(*this));
    QDialog::done(result);
}

// The frames and labels leave mouse moves to the window, so they drag it too.
void GraphOptionsWindow::mouseMoveEvent(QMouseEvent* event) {
    forms_.FormDrag(*this, static_cast<qint16>(event->buttons().toInt()));
}

}  // namespace graph
