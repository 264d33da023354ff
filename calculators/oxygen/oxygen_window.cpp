#include "calculators/oxygen/oxygen_window.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <utility>

#include "spincontrol/ctl_tolv_spin.h"
#include "storage/form_placement.h"
#include "ui_oxygen_window.h"

namespace calculators::oxygen {

OxygenWindow::OxygenWindow(OxygenModel& model, OxygenStart start, controls::Feedback& feedback,
                           controls::clsFormManipulation& forms, controls::CustomPointers pointers,
                           QWidget* parent)
    : QDialog(parent),
      ui(std::make_unique<Ui::frm_oxygen>()),
      model_(model),
      start_(start),
      feedback_(feedback),
      forms_(forms),
      pointers_(std::move(pointers)) {
    ui->setupUi(this);
    // A fixed border with a title and no window buttons: Exit (or Esc) closes it.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    binder_ = new controls::FormBinder(*this, model_, feedback_);
    binder_->SetWindowRefresh([this] { ShowCadenceRow(); });
    binder_->SetDefaultButton(ui->cmd_calc);
    binder_->FitNumberBoxesAndSpins();
    QFont resultFont = ui->lbl_o2_ml_min->font();
    resultFont.setPointSizeF(13.5);
    ui->lbl_o2_ml_min->setFont(resultFont);
    binder_->FitLabelTo(ui->lbl_o2_ml_min, QStringLiteral("V02 = -88888 ml Oxygen / minute"));
    for (QLabel* label : findChildren<QLabel*>()) {
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    const std::pair<QRadioButton*, OxygenMethod> methods[] = {
        {ui->opt_berry, OxygenMethod::Berry},
        {ui->opt_latin, OxygenMethod::Latin},
        {ui->opt_ascm_cycle, OxygenMethod::AcsmCycle},
        {ui->opt_ascm_arm, OxygenMethod::AcsmArm},
    };
    for (const auto& [option, method] : methods) {
        connect(option, &QRadioButton::clicked, this, [this, method = method] {
            binder_->Apply([this, method] { model_.opt_method_Click(method); });
        });
        option->installEventFilter(this);
    }
    connect(ui->cmd_calc, &QPushButton::clicked, this,
            [this] { binder_->Apply([this] { model_.cmd_calc_Click(); }); });
    connect(ui->cmd_exit, &QPushButton::clicked, this, &QDialog::reject);
    binder_->Refresh();
}

OxygenWindow::~OxygenWindow() = default;

void OxygenWindow::Form_Load() {
    storage::FormPlacement placement;
    binder_->Apply([this, &placement] { placement = model_.Form_Load(start_); });
    ui->opt_berry->setChecked(model_.Method() == OxygenMethod::Berry);
    move(storage::PixelsFromTwips(placement.leftTwips),
         storage::PixelsFromTwips(placement.topTwips));
    forms_.SetDefaultCustomCursors(*this, pointers_.normal, pointers_.up, pointers_.down);
}

void OxygenWindow::done(int result) {
    const QPoint topLeft = pos();
    model_.Form_Unload(
        {storage::TwipsFromPixels(topLeft.y()), storage::TwipsFromPixels(topLeft.x())});
    QDialog::done(result);
}

void OxygenWindow::ShowCadenceRow() {
    const bool shown = model_.Box(OxygenField::txt_rpm).visible;
    ui->txt_rpm->setVisible(shown);
    ui->spn_rpm->setVisible(shown);
}

void OxygenWindow::mouseMoveEvent(QMouseEvent* event) {
    forms_.FormDrag(*this, static_cast<qint16>(event->buttons().toInt()));
}

// The method options drag the window too (the frame leaves its mouse moves to the
// window); a drag that starts on an option is the window's alone.
bool OxygenWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseMove) {
        const auto* move = static_cast<QMouseEvent*>(event);
        forms_.FormDrag(*this, static_cast<qint16>(move->buttons().toInt()));
        return move->buttons() == Qt::LeftButton;
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace calculators::oxygen
