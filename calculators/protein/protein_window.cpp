/*
 * Sets up the protein form and binds its boxes, labels and buttons to a ProteinModel the caller
 * owns.
 */
#include "calculators/protein/protein_window.h"

#include <utility>

#include "ui_protein_window.h"

namespace calculators::protein {

ProteinWindow::ProteinWindow(ProteinModel& model, controls::Feedback& feedback,
                             controls::clsFormManipulation& forms,
                             controls::CustomPointers pointers, QWidget* parent)
    : controls::CompanionWindow(controls::kToolFrame, feedback, forms, std::move(pointers), parent),
      ui(std::make_unique<Ui::frm_protein>()),
      model_(model) {
    ui->setupUi(this);
    Bind(model_, {.calculate = ui->cmd_calc, .exit = ui->cmd_exit});
    // The sprinter line is sized for a sample with two 850.0 figures, the same shape as
    // Calculate's caption, so long results are not cut off.
    Binder().FitLabelTo(ui->lbl_sprinters,
                        QStringLiteral("Sprinters/body builders: 850.0  - 850.0 gram/day"));
    Binder().Refresh();
}

ProteinWindow::~ProteinWindow() = default;

void ProteinWindow::Form_Load() {
    LoadAtPlace([this] { return model_.Form_Load(); });
}

}  // namespace calculators::protein
