/*
 * Puts the oxygen model in a fixed-frame window. The constructor binds the boxes and buttons,
 * enlarges and sizes the result label, and connects each method option to opt_method_Click through
 * Apply. It also sends the options' events through this window's filter. ShowCadenceRow, handed to
 * the binder, copies the model's cadence visibility to the box and its spin control.
 */
#include "calculators/oxygen/oxygen_window.h"

#include <QLabel>
#include <QMouseEvent>
#include <QRadioButton>
#include <utility>

#include "spincontrol/ctl_tolv_spin.h"
#include "ui_oxygen_window.h"

namespace calculators::oxygen {

OxygenWindow::OxygenWindow(OxygenModel& model, OxygenStart start, controls::Feedback& feedback,
                           controls::clsFormManipulation& forms, controls::CustomPointers pointers,
                           QWidget* parent)
    : controls::CompanionWindow(controls::kFixedFrame, feedback, forms, std::move(pointers),
                                parent),
      ui(std::make_unique<Ui::frm_oxygen>()),
      model_(model),
      start_(start) {
    ui->setupUi(this);
    Bind(model_, {.calculate = ui->cmd_calc, .exit = ui->cmd_exit, .showWindowState = [this] {
                      ShowCadenceRow();
                  }});
    // The larger font is set before FitLabelTo, so the label is measured at the size it will show.
    QFont resultFont = ui->lbl_o2_ml_min->font();
    resultFont.setPointSizeF(13.5);
    ui->lbl_o2_ml_min->setFont(resultFont);
    Binder().FitLabelTo(ui->lbl_o2_ml_min, QStringLiteral("V02 = -88888 ml Oxygen / minute"));
    const std::pair<QRadioButton*, OxygenMethod> methods[] = {
        {ui->opt_berry, OxygenMethod::Berry},
        {ui->opt_latin, OxygenMethod::Latin},
        {ui->opt_ascm_cycle, OxygenMethod::AcsmCycle},
        {ui->opt_ascm_arm, OxygenMethod::AcsmArm},
    };
    for (const auto& [option, method] : methods) {
        // The init-capture copies each option's method into its own lambda.
        connect(option, &QRadioButton::clicked, this, [this, method = method] {
            Apply([this, method] { model_.opt_method_Click(method); });
        });
        option->installEventFilter(this);
    }
    Binder().Refresh();
}

OxygenWindow::~OxygenWindow() = default;

void OxygenWindow::Form_Load() {
    LoadAtPlace([this] { return model_.Form_Load(start_); });
    // Only the Berry option's check is set from the model here.
    ui->opt_berry->setChecked(model_.Method() == OxygenMethod::Berry);
}

void OxygenWindow::ShowCadenceRow() {
    // The box and its spin control follow the model's one flag together.
    const bool shown = model_.Box(OxygenField::txt_rpm).visible;
    ui->txt_rpm->setVisible(shown);
    ui->spn_rpm->setVisible(shown);
}

// The method options drag the window too (the frame leaves its mouse moves to the
// window); a drag that starts on an option is the window's alone.
bool OxygenWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseMove) {
        const auto* move = static_cast<QMouseEvent*>(event);
        DragBy(*move);
        // The move is consumed only while the left button alone is held; other moves still reach
        // the option.
        return move->buttons() == Qt::LeftButton;
    }
    return CompanionWindow::eventFilter(watched, event);
}

}  // namespace calculators::oxygen
