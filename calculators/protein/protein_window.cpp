#include "calculators/protein/protein_window.h"

#include <utility>

#include "ui_protein_window.h"

namespace calculators::protein {

// A small tool window of its own: not in the task bar, no minimise or maximise button.
ProteinWindow::ProteinWindow(ProteinModel& model, controls::Feedback& feedback,
                             controls::clsFormManipulation& forms,
                             controls::CustomPointers pointers, QWidget* parent)
    : common::PlacedWindow(
          Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint,
          feedback, forms, std::move(pointers), parent),
      ui(std::make_unique<Ui::frm_protein>()) {
    ui->setupUi(this);
    Bind(model, ui->cmd_calc, ui->cmd_exit);
    Binder().FitLabelTo(ui->lbl_sprinters,
                        QStringLiteral("Sprinters/body builders: 850.0  - 850.0 gram/day"));
}

ProteinWindow::~ProteinWindow() = default;

}  // namespace calculators::protein
