/*
 * Connects the generated form to the graph options model. The constructor sets up the form and
 * binds the boxes, OK, Cancel and dragging through the companion base. It wires each option
 * button, check box and button to one model operation, handed to the base's Apply. ShowChoices,
 * given to the base as the window-state step, copies the model's unit options, check boxes and
 * range-control visibility back onto the controls. Form_Load lets the model fill itself and return
 * the stored place. reject runs the model's Cancel before the base closes the dialog.
 */
#include "graph/graph_options_window.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <utility>

#include "ui_graph_options_window.h"

namespace graph {

namespace {

// Maps the checked flag of a clicked signal onto the model's two-state tick.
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
    : controls::CompanionWindow(Qt::Dialog, feedback, forms, std::move(pointers), parent),
      ui(std::make_unique<Ui::frm_graph_options>()),
      model_(model) {
    // Must come first, because Bind, RangeControls and BindChoices all read the ui members that
    // setupUi creates.
    ui->setupUi(this);
    // The frames and labels leave mouse moves to the window, so they drag it too.
    Bind(model_, {.ok = ui->cmd_ok,
                  .exit = ui->cmd_exit,
                  .showWindowState = [this] { ShowChoices(); },
                  .drag = controls::WindowDrag::ByBackground});
    // Set once, before the first Refresh, so any hiding of these controls, the first included,
    // keeps their room.
    for (QWidget* widget : RangeControls()) {
        KeepRoomWhenHidden(widget);
    }
    BindChoices();
    // Shows the model's current state once at construction; Form_Load later refills the model from
    // the settings.
    Binder().Refresh();
}

GraphOptionsWindow::~GraphOptionsWindow() = default;

// The order is of no consequence, because the array is only walked to treat all eight controls
// alike.
std::array<QWidget*, 8> GraphOptionsWindow::RangeControls() const {
    return {ui->lblArray_0,     ui->txt_x_axis_min, ui->spn_x_axis_min, ui->lblArray_1,
            ui->txt_x_axis_max, ui->spn_x_axis_max, ui->opt_x_units_0,  ui->opt_x_units_1};
}

void GraphOptionsWindow::BindChoices() {
    // The clicked signal, unlike toggled, is not emitted by setChecked, so ShowChoices ticking a
    // button does not run the model's handler again.
    const std::pair<QRadioButton*, int> xUnits[] = {{ui->opt_x_units_0, 0}, {ui->opt_x_units_1, 1}};
    for (const auto& [button, index] : xUnits) {
        // The init-capture copies the index out of the structured binding, so each handler keeps
        // its own 0 or 1.
        connect(button, &QRadioButton::clicked, this, [this, index = index] {
            Apply([this, index] { model_.opt_x_units_Click(index); });
        });
    }
    const std::pair<QRadioButton*, int> yUnits[] = {{ui->opt_y_units_0, 0}, {ui->opt_y_units_1, 1}};
    for (const auto& [button, index] : yUnits) {
        connect(button, &QRadioButton::clicked, this, [this, index = index] {
            Apply([this, index] { model_.opt_y_units_Click(index); });
        });
    }
    // clicked carries the box's new checked state, which StateOf turns into the model's
    // CheckState.
    connect(ui->chk_plot_separately, &QCheckBox::clicked, this, [this](bool checked) {
        Apply([this, checked] { model_.chk_plot_separately_Click(StateOf(checked)); });
    });
    connect(ui->chk_turbo_calibration, &QCheckBox::clicked, this, [this](bool checked) {
        Apply([this, checked] { model_.chk_turbo_calibration_Click(StateOf(checked)); });
    });
    connect(ui->cmdShowOrHideGraph, &QPushButton::clicked, this,
            [this] { Apply([this] { model_.cmdShowOrHideGraph_Click(); }); });
    connect(ui->cmdToggleGraphSize, &QPushButton::clicked, this,
            [this] { Apply([this] { model_.cmdToggleGraphSize_Click(); }); });
}

void GraphOptionsWindow::Form_Load() {
    // The model reads the settings and returns the stored placement, which LoadAtPlace receives
    // through the lambda.
    LoadAtPlace([this] { return model_.Form_Load(); });
}

// Any option value other than 0 ticks the second button, for example 1 ticks opt_x_units_1.
void GraphOptionsWindow::ShowChoices() {
    (model_.XUnitOption() == 0 ? ui->opt_x_units_0 : ui->opt_x_units_1)->setChecked(true);
    (model_.YUnitOption() == 0 ? ui->opt_y_units_0 : ui->opt_y_units_1)->setChecked(true);
    ui->chk_plot_separately->setChecked(model_.PlotSeparately() == CheckState::Ticked);
    ui->chk_turbo_calibration->setChecked(model_.PlotTurbo() == CheckState::Ticked);
    // A ticked turbo box in the model hides all eight range controls, and their room stays.
    const bool shown = model_.areRangeControlsShown();
    for (QWidget* widget : RangeControls()) {
        widget->setVisible(shown);
    }
}

void GraphOptionsWindow::reject() {
    // The model puts the settings back before the base closes the dialog.
    Apply([this] { model_.cmd_exit_Click(); });
    CompanionWindow::reject();
}

}  // namespace graph
