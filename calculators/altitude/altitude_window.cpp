/*
 * Puts the altitude model on screen. The constructor builds the form, attaches both cube controls
 * to the model's cubes, binds Calculate and Exit through the companion window, and wires Use
 * itself. ShowWindowState, handed to the binder, copies the result label and syncs both cubes. The
 * current-settings cube turns button presses into climbs or descents and changes its pointer to
 * match; both cubes and both frames pass mouse moves on so the window can be dragged. Use accepts
 * the dialog with its results, and any other ending clears the result flag and the results.
 */
#include "calculators/altitude/altitude_window.h"

#include <utility>

#include "controls/ctl_frame_wrap.h"
#include "controls/ctl_rotating_cuboid.h"
#include "spincontrol/container_input.h"
#include "ui_altitude_window.h"

namespace calculators::altitude {

AltitudeWindow::AltitudeWindow(AltitudeModel& model, controls::Feedback& feedback,
                               controls::clsFormManipulation& forms,
                               controls::CustomPointers pointers, QWidget* parent)
    : controls::CompanionWindow(controls::kFixedFrame, feedback, forms, std::move(pointers),
                                parent),
      ui(std::make_unique<Ui::frm_altitude>()),
      model_(model) {
    // The form's widgets must exist before they are attached and bound below.
    ui->setupUi(this);
    // Each cube control shows the model's cube of the same name.
    ui->ctlRotatingCuboid1->Attach(model_.ctlRotatingCuboid1);
    ui->ctlRotatingCuboid2->Attach(model_.ctlRotatingCuboid2);
    Bind(model_, {.calculate = ui->cmd_calc, .exit = ui->cmd_exit, .showWindowState = [this] {
                      ShowWindowState();
                  }});
    // The results are as wide as their widest likely text, so the window keeps its size.
    Binder().FitLabelTo(ui->lbl_litre_per_moleSTP, QStringLiteral("88.88 Litres at STP"));
    Binder().FitLabelTo(ui->lbl_litre_per_mole_CURRENT,
                        QStringLiteral("888.88 Litres at current settings"));
    Binder().FitLabelTo(ui->lbl_grammesperlitreO2, QStringLiteral("0.888 grammes per litre"));
    Binder().FitLabelTo(ui->lbl_tent_oxygen, QStringLiteral("Oxygen = 88.8%"));
    Binder().FitLabelTo(ui->lbl_tent_nitrogen, QStringLiteral("Nitrogen = 88.8%"));
    // The frames' captions are underlined; what the frames hold is not.
    QFont captionFont = font();
    captionFont.setUnderline(true);
    for (controls::ctlFrameWrap* frame : {ui->fra_result, ui->fra_air_volume}) {
        frame->setFontProperty(captionFont);
        connect(frame, &controls::ctlFrameWrap::MouseMove, this,
                [this](qint16 button, qint16, float, float) { Forms().FormDrag(*this, button); });
    }
    ConnectCubes();
    connect(ui->cmd_use, &QPushButton::clicked, this, &AltitudeWindow::cmd_use_Click);
    // Refreshes the bound controls once, after every connection above is in place.
    Binder().Refresh();
}

AltitudeWindow::~AltitudeWindow() = default;

// A press on the current-settings cube climbs (left button) or descends (right button);
// its pointer shows which while the button is held.
void AltitudeWindow::ConnectCubes() {
    controls::ctlRotatingCuboid* current = ui->ctlRotatingCuboid1;
    connect(current, &controls::ctlRotatingCuboid::MouseDown, this,
            [this, current](qint16 button, qint16, float, float) {
                // Only a press of exactly the left or exactly the right button acts; other buttons
                // or combinations do nothing.
                if (button == spincontrol::kLeftButtonMask) {
                    current->setMouseIcon(Pointers().up);
                    // The climb goes through Apply, as every other model operation in this window
                    // does.
                    Apply([this] {
                        model_.ctlRotatingCuboid1_MouseDown(AltitudeModel::CubeButton::Left);
                    });
                } else if (button == spincontrol::kRightButtonMask) {
                    current->setMouseIcon(Pointers().down);
                    Apply([this] {
                        model_.ctlRotatingCuboid1_MouseDown(AltitudeModel::CubeButton::Right);
                    });
                }
            });
    connect(
        current, &controls::ctlRotatingCuboid::MouseMove, this,
        [this, current](qint16 button, qint16, float, float) {
            // The normal pointer returns once neither button is held, so a drag with a button down
            // keeps the up or down pointer; every move is still offered to the window drag.
            if ((button & (spincontrol::kLeftButtonMask | spincontrol::kRightButtonMask)) == 0) {
                current->setMouseIcon(Pointers().normal);
            }
            Forms().FormDrag(*this, button);
        });
    connect(current, &controls::ctlRotatingCuboid::MouseUp, this,
            [this, current] { current->setMouseIcon(Pointers().normal); });
    connect(ui->ctlRotatingCuboid2, &controls::ctlRotatingCuboid::MouseMove, this,
            [this](qint16 button, qint16, float, float) { Forms().FormDrag(*this, button); });
}

void AltitudeWindow::Form_Load(const AltitudeOpening& opening) {
    // The model's load fills the boxes and calculates, and the window is then moved to the place
    // that the load returns.
    LoadAtPlace([this, &opening] { return model_.Form_Load(opening); });
    // Switches the cube to a custom pointer so that the icon set next is the one it shows.
    ui->ctlRotatingCuboid1->setMousePointer(spincontrol::kCustomPointerValue);
    ui->ctlRotatingCuboid1->setMouseIcon(Pointers().normal);
}

void AltitudeWindow::ShowWindowState() {
    // The result's lines end with carriage returns; a label breaks lines at line feeds.
    QString result = QString::fromStdString(model_.lbl_result.caption);
    // For example, a caption of "a\rb" becomes "a\nb", so it shows on two lines.
    result.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    if (ui->lbl_result->text() != result) {
        ui->lbl_result->setText(result);
    }
    ui->ctlRotatingCuboid1->Sync();
    ui->ctlRotatingCuboid2->Sync();
}

void AltitudeWindow::cmd_use_Click() {
    std::optional<std::vector<controls::FieldResult>> results;
    // A Use with no pressure worked out gives no results, and the window stays open.
    Apply([this, &results] { results = model_.cmd_use_Click(); });
    if (results) {
        results_ = std::move(*results);
        // accept ends the dialog through done with Accepted, so the result flag and results
        // survive.
        accept();
    }
}

// The window is worked out afresh each time it is shown, not at every repaint: a repaint
// of a cube would otherwise turn both cubes again.
void AltitudeWindow::showEvent(QShowEvent* event) {
    CompanionWindow::showEvent(event);
    Apply([this] { model_.Form_Paint(); });
}

void AltitudeWindow::done(int result) {
    // Any ending but accept clears the flag and the results, so the opener takes nothing.
    if (result != QDialog::Accepted) {
        model_.cmd_exit_Click();
        results_.clear();
    }
    CompanionWindow::done(result);
}

}  // namespace calculators::altitude
