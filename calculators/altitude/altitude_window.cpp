#include "calculators/altitude/altitude_window.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <utility>

#include "controls/ctl_frame_wrap.h"
#include "controls/ctl_rotating_cuboid.h"
#include "controls/window_placement.h"
#include "spincontrol/container_input.h"
#include "storage/form_placement.h"
#include "ui_altitude_window.h"

namespace calculators::altitude {

AltitudeWindow::AltitudeWindow(AltitudeModel& model, controls::Feedback& feedback,
                               controls::clsFormManipulation& forms,
                               controls::CustomPointers pointers, QWidget* parent)
    : QDialog(parent),
      ui(std::make_unique<Ui::frm_altitude>()),
      model_(model),
      feedback_(feedback),
      forms_(forms),
      pointers_(std::move(pointers)) {
    ui->setupUi(this);
    // A fixed border with a title and no window buttons: Exit and Use close it.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    ui->ctlRotatingCuboid1->Attach(model_.ctlRotatingCuboid1);
    ui->ctlRotatingCuboid2->Attach(model_.ctlRotatingCuboid2);
    binder_ = new controls::FormBinder(*this, model_, feedback_);
    binder_->SetWindowRefresh([this] { ShowWindowState(); });
    binder_->SetDefaultButton(ui->cmd_calc);
    binder_->FitNumberBoxesAndSpins();
    // The results are as wide as their widest likely text, so the window keeps its size.
    binder_->FitLabelTo(ui->lbl_litre_per_moleSTP, QStringLiteral("88.88 Litres at STP"));
    binder_->FitLabelTo(ui->lbl_litre_per_mole_CURRENT,
                        QStringLiteral("888.88 Litres at current settings"));
    binder_->FitLabelTo(ui->lbl_grammesperlitreO2, QStringLiteral("0.888 grammes per litre"));
    binder_->FitLabelTo(ui->lbl_tent_oxygen, QStringLiteral("Oxygen = 88.8%"));
    binder_->FitLabelTo(ui->lbl_tent_nitrogen, QStringLiteral("Nitrogen = 88.8%"));
    // The labels pass mouse moves on to the window, so they drag it too.
    for (QLabel* label : findChildren<QLabel*>()) {
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    setMouseTracking(true);
    // The frames' captions are underlined; what the frames hold is not.
    QFont captionFont = font();
    captionFont.setUnderline(true);
    for (controls::ctlFrameWrap* frame : {ui->fra_result, ui->fra_air_volume}) {
        frame->setFontProperty(captionFont);
        connect(frame, &controls::ctlFrameWrap::MouseMove, this,
                [this](qint16 button, qint16, float, float) { forms_.FormDrag(*this, button); });
    }
    ConnectCubes();
    connect(ui->cmd_calc, &QPushButton::clicked, this,
            [this] { binder_->Apply([this] { model_.cmd_calc_Click(); }); });
    connect(ui->cmd_exit, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui->cmd_use, &QPushButton::clicked, this, &AltitudeWindow::cmd_use_Click);
    binder_->Refresh();
}

AltitudeWindow::~AltitudeWindow() = default;

// A press on the current-settings cube climbs (left button) or descends (right button);
// its pointer shows which while the button is held.
void AltitudeWindow::ConnectCubes() {
    controls::ctlRotatingCuboid* current = ui->ctlRotatingCuboid1;
    connect(current, &controls::ctlRotatingCuboid::MouseDown, this,
            [this, current](qint16 button, qint16, float, float) {
                if (button == spincontrol::kLeftButtonMask) {
                    current->setMouseIcon(pointers_.up);
                    binder_->Apply([this] {
                        model_.ctlRotatingCuboid1_MouseDown(AltitudeModel::CubeButton::Left);
                    });
                } else if (button == spincontrol::kRightButtonMask) {
                    current->setMouseIcon(pointers_.down);
                    binder_->Apply([this] {
                        model_.ctlRotatingCuboid1_MouseDown(AltitudeModel::CubeButton::Right);
                    });
                }
            });
    connect(
        current, &controls::ctlRotatingCuboid::MouseMove, this,
        [this, current](qint16 button, qint16, float, float) {
            if ((button & (spincontrol::kLeftButtonMask | spincontrol::kRightButtonMask)) == 0) {
                current->setMouseIcon(pointers_.normal);
            }
            forms_.FormDrag(*this, button);
        });
    connect(current, &controls::ctlRotatingCuboid::MouseUp, this,
            [this, current] { current->setMouseIcon(pointers_.normal); });
    connect(ui->ctlRotatingCuboid2, &controls::ctlRotatingCuboid::MouseMove, this,
            [this](qint16 button, qint16, float, float) { forms_.FormDrag(*this, button); });
}

void AltitudeWindow::Form_Load(const AltitudeOpening& opening) {
    storage::FormPlacement placement;
    binder_->Apply([this, &opening, &placement] { placement = model_.Form_Load(opening); });
    controls::PlaceWindow(*this, placement);
    forms_.SetDefaultCustomCursors(*this, pointers_.normal, pointers_.up, pointers_.down);
    ui->ctlRotatingCuboid1->setMousePointer(spincontrol::kCustomPointerValue);
    ui->ctlRotatingCuboid1->setMouseIcon(pointers_.normal);
}

void AltitudeWindow::ShowWindowState() {
    // The result's lines end with carriage returns; a label breaks lines at line feeds.
    QString result = QString::fromStdString(model_.lbl_result.caption);
    result.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    if (ui->lbl_result->text() != result) {
        ui->lbl_result->setText(result);
    }
    ui->ctlRotatingCuboid1->Sync();
    ui->ctlRotatingCuboid2->Sync();
}

void AltitudeWindow::cmd_use_Click() {
    std::optional<std::vector<controls::FieldResult>> results;
    binder_->Apply([this, &results] { results = model_.cmd_use_Click(); });
    if (results) {
        results_ = std::move(*results);
        accept();
    }
}

// The window is worked out afresh each time it is shown, not at every repaint: a repaint
// of a cube would otherwise turn both cubes again.
void AltitudeWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    binder_->Apply([this] { model_.Form_Paint(); });
}

void AltitudeWindow::done(int result) {
    if (result != QDialog::Accepted) {
        model_.cmd_exit_Click();
        results_.clear();
    }
    model_.Form_Unload(controls::PlacementOf(*this));
    QDialog::done(result);
}

void AltitudeWindow::mouseMoveEvent(QMouseEvent* event) {
    forms_.FormDrag(*this, static_cast<qint16>(event->buttons().toInt()));
}

}  // namespace calculators::altitude
