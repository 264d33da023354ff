/*
 * Shows the crank model in the window from the .ui. The base binds the boxes and buttons, and the
 * showWindowState callback recolours the output label from the model. Use runs the model's Use and
 * accepts only when it returns results, which the opener then reads through Results.
 */
#include "calculators/crank/crank_length_window.h"

#include <QLabel>
#include <utility>

#include "spincontrol/ole_colour.h"
#include "ui_crank_length_window.h"

namespace calculators::crank {

CrankLengthWindow::CrankLengthWindow(CrankLengthModel& model, controls::Feedback& feedback,
                                     controls::clsFormManipulation& forms,
                                     controls::CustomPointers pointers, QWidget* parent)
    : controls::CompanionWindow(controls::kFixedFrame, feedback, forms, std::move(pointers),
                                parent),
      ui(std::make_unique<Ui::frmCrankLength>()),
      model_(model) {
    ui->setupUi(this);
    // Dragging is turned off for this window; ShowOutputColour runs whenever the binder shows the
    // model's state.
    Bind(model_, {.calculate = ui->cmd_calc,
                  .exit = ui->cmd_exit,
                  .showWindowState = [this] { ShowOutputColour(); },
                  .drag = controls::WindowDrag::None});
    // The label is sized to the widest result it is expected to show, so results up to that width
    // fit without resizing.
    Binder().FitLabelTo(ui->lblOutput,
                        QStringLiteral("Recommended crank length = 8888mm (888.8inch)."));
    connect(ui->cmdUse, &QPushButton::clicked, this, &CrankLengthWindow::cmdUse_Click);
    // Refreshing after all the binding makes the controls show the model's current values.
    Binder().Refresh();
}

CrankLengthWindow::~CrankLengthWindow() = default;

void CrankLengthWindow::Form_Load() {
    LoadAtPlace([this] { return model_.Form_Load(); });
}

void CrankLengthWindow::ShowOutputColour() {
    QPalette shown = ui->lblOutput->palette();
    shown.setColor(QPalette::WindowText,
                   spincontrol::ResolveOleColour(model_.OutputColour(), palette()));
    ui->lblOutput->setPalette(shown);
}

void CrankLengthWindow::cmdUse_Click() {
    std::vector<controls::FieldResult> results;
    // The model's Use runs through Apply like the other operations; results receives what it
    // returns.
    Apply([this, &results] { results = model_.cmdUse_Click(); });
    if (!results.empty()) {
        results_ = std::move(results);
        // Accepting ends in done, so the place is written before the opener takes results_.
        accept();
    }
}

}  // namespace calculators::crank
