/*
 * Shows the wind chill model on screen, with a close button in the frame. The binder runs
 * ShowSkinColour so the skin box takes the model's text colour, and the main window's values given
 * at construction are handed to the model when the window loads.
 */
#include "calculators/chill/chill_window.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <utility>

#include "controls/text_colour.h"
#include "ui_chill_window.h"

namespace calculators::chill {

ChillWindow::ChillWindow(ChillModel& model, ChillStart start, controls::Feedback& feedback,
                         controls::clsFormManipulation& forms, controls::CustomPointers pointers,
                         QWidget* parent)
    : controls::CompanionWindow(controls::kFixedFrameWithClose, feedback, forms,
                                std::move(pointers), parent),
      ui(std::make_unique<Ui::frm_chill>()),
      model_(model),
      start_(std::move(start)) {
    ui->setupUi(this);
    // The binder calls showWindowState to refresh the colour, which it does not track itself.
    Bind(model_, {.calculate = ui->cmd_calc, .exit = ui->cmd_exit, .showWindowState = [this] {
                      ShowSkinColour();
                  }});
    // The wind boxes open with two decimals, longer than they let the user type.
    const QFontMetrics metrics(font());
    for (QLineEdit* wind : {ui->txt_mph, ui->txt_kmh}) {
        // Each wind box is as wide as "88.88" in the window's font plus 12 pixels, so the two
        // decimals written on load fit.
        wind->setFixedWidth(metrics.horizontalAdvance(QStringLiteral("88.88")) + 12);
    }
    Binder().Refresh();
}

ChillWindow::~ChillWindow() = default;

void ChillWindow::Form_Load() {
    // The start values kept at construction are passed to every load.
    LoadAtPlace([this] { return model_.Form_Load(start_); });
}

void ChillWindow::ShowSkinColour() {
    controls::SetTextColour(ui->txtSkinCentigrade, model_.SkinTextColour());
}

}  // namespace calculators::chill
