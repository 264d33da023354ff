/*
 * Builds the on-screen ramp window around a RampModel that it owns. Every button, option button
 * and timer tick calls a model operation through Apply. ShowWindowState, bound as the binder's
 * showWindowState callback, copies the model's state to the widgets: box visibility, button
 * states, the display and its slots, and whether Timer1 runs. The display widget lies over the
 * form; PlaceDisplay sets its geometry after each state change, toggle and resize. Closing the
 * window stops the timer and unloads the model once, and the destructor unloads only if no close
 * did.
 */
#include "calculators/ramp_test/ramp_window.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>
#include <utility>

#include "calculators/ramp_test/ramp_display.h"
#include "ui_ramp_window.h"

namespace calculators::ramp_test {

RampWindow::RampWindow(const char& decimalSeparator, storage::SettingsFiles mainIni,
                       const core::TurboCalibration& calibration, RampSeams seams,
                       controls::Feedback& feedback, controls::clsFormManipulation& forms,
                       controls::CustomPointers pointers, ShowHelpPage showHelp, QWidget* parent)
    : controls::CompanionWindow(Qt::Dialog, feedback, forms, std::move(pointers), parent),
      ui(std::make_unique<Ui::frm_ramp>()),
      model_(std::make_unique<RampModel>(decimalSeparator, std::move(mainIni), calibration,
                                         seams.clock, seams.sounds, seams.screenSaver)),
      showHelp_(std::move(showHelp)) {
    ui->setupUi(this);
    // A window of its own with minimise and maximise buttons, made one once its .ui is set
    // up: made one at construction, its test's timer was not seen to tick.
    setWindowFlags(Qt::Window | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    // The display is a child of the window and stays hidden until the model reports it shown.
    display_ = new RampDisplay(this);
    display_->hide();
    Timer1 = new QTimer(this);
    Timer1->setInterval(kTickIntervalMs);
    // Each timeout runs the model's tick through Apply, like every other model operation in this
    // window.
    connect(Timer1, &QTimer::timeout, this, [this] { Apply([this] { model_->Timer1_Timer(); }); });

    Bind(*model_, {.showWindowState = [this] { ShowWindowState(); }});
    // Each label is sized to fit the sample text given, so the label keeps its width as its value
    // changes.
    Binder().FitLabelTo(ui->lbl_rate, QStringLiteral("Rate = -888.88 Watts/min"));
    Binder().FitLabelTo(ui->lbl_time_remaining, QStringLiteral("88:88:88"));
    Binder().FitLabelTo(ui->lbl_watts, QStringLiteral("8888 Watts"));

    connect(ui->cmd_start, &QPushButton::clicked, this,
            [this] { Apply([this] { model_->cmd_start_Click(); }); });
    connect(ui->cmd_stop, &QPushButton::clicked, this,
            [this] { Apply([this] { model_->cmd_stop_Click(); }); });
    // Exit goes through QDialog::close, so closeEvent stops the timer and unloads the model just
    // as the title bar's close button does.
    connect(ui->cmd_exit, &QPushButton::clicked, this, &QDialog::close);
    connect(ui->cmdSpeed, &QPushButton::clicked, this,
            [this] { Apply([this] { model_->cmdSpeed_Click(); }); });
    const std::pair<QRadioButton*, RampMode> modes[] = {{ui->opt_heart, RampMode::Heart},
                                                        {ui->opt_turbo, RampMode::Turbo}};
    for (const auto& [button, mode] : modes) {
        connect(button, &QRadioButton::clicked, this,
                [this, mode = mode] { Apply([this, mode] { model_->opt_mode_Click(mode); }); });
    }
    const std::pair<QRadioButton*, Announcement> announcements[] = {
        {ui->opt_soundcard, Announcement::SoundCard},
        {ui->opt_bleeper, Announcement::Bleeper},
        {ui->opt_silent, Announcement::Silent}};
    for (const auto& [button, announcement] : announcements) {
        connect(button, &QRadioButton::clicked, this, [this, announcement = announcement] {
            Apply([this, announcement] { model_->opt_announcement_Click(announcement); });
        });
    }
    connect(display_, &RampDisplay::clicked, this, &RampWindow::ToggleDisplaySize);
    // One refresh fills the controls before any event arrives.
    Binder().Refresh();
}

RampWindow::~RampWindow() {
    // A window destroyed without ever being closed still unloads the model, which stores the
    // fields and releases the screen saver.
    if (!unloaded_) {
        model_->Form_Unload();
    }
}

void RampWindow::Form_Load(const QString& fontFolder) {
    Apply([this] { model_->Form_Load(); });
    // The window opens at its designed size, never smaller than its layout needs.
    resize(sizeHint());
    // With no screen, the window goes to the origin.
    move(screen() != nullptr ? screen()->availableGeometry().topLeft() : QPoint(0, 0));
    // Each picture that fails to load gives one warning, and the others are still used.
    const QStringList warnings = display_->LoadDigitPictures(fontFolder);
    for (const QString& warning : warnings) {
        UserFeedback().Message(warning.toStdString(), controls::kProgramTitle,
                               controls::FeedbackIcon::Warning);
    }
    ShowPointers();
    ShowHandPointer(*display_);
}

void RampWindow::ShowWindowState() {
    const RampModel& model = *model_;
    for (const RampField field : RampModel::AllFields()) {
        // A field with no line edit in the form has nothing to hide or show and is skipped.
        if (QLineEdit* edit = Binder().EditOf(RampModel::FieldName(field))) {
            edit->setVisible(model.Box(field).visible);
        }
    }
    ui->cmd_start->setEnabled(model.isStartEnabled());
    ui->cmd_stop->setEnabled(model.isStopEnabled());
    ui->img_heart->setVisible(model.isHeartShown());
    ui->cmdSpeed->setVisible(!model.isHeartShown());
    ui->cmdSpeed->setText(QString::fromStdString(model.SpeedCaption()));
    // The end box is 41 pixels wide when the model allows more than 3 characters in it, and 33
    // otherwise.
    ui->txt_end_pulse->setFixedWidth(model.Box(RampField::txt_end_pulse).maxLength > 3 ? 41 : 33);
    // The display is shown, hidden and raised only when its visibility changes; raise puts it
    // above the controls it covers.
    if (display_->isVisible() != model.isDisplayShown()) {
        display_->setVisible(model.isDisplayShown());
        display_->raise();
    }
    display_->Show(model.TargetSlots(), model.DecimalSeparator());
    // QTimer::start restarts a running timer, so the timer is started or stopped only when its
    // state differs from the model's.
    if (Timer1->isActive() != model.isTimerRunning()) {
        model.isTimerRunning() ? Timer1->start() : Timer1->stop();
    }
    PlaceDisplay();
}

void RampWindow::ToggleDisplaySize() {
    displayEnlarged_ = !displayEnlarged_;
    // Going back to the small display also restores a maximised or minimised window to its normal
    // size.
    if (!displayEnlarged_ && (isMaximized() || isMinimized())) {
        showNormal();
    }
    PlaceDisplay();
}

// Normally the display keeps its place in the window; filling the window it takes the
// whole inner area. A window that is not filled by the display keeps its designed size.
void RampWindow::PlaceDisplay() {
    if (displayEnlarged_) {
        // rect() is the whole inner area of the window.
        display_->setGeometry(rect());
    } else {
        display_->setGeometry(ui->display_place->geometry());
    }
}

void RampWindow::resizeEvent(QResizeEvent* event) {
    CompanionWindow::resizeEvent(event);
    // While the display is not enlarged, a maximise is undone and the window shrinks back to its
    // layout's size.
    if (!displayEnlarged_ && isMaximized()) {
        showNormal();
        adjustSize();
    }
    PlaceDisplay();
}

bool RampWindow::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) {
        // Activation first restores a minimised or maximised window, then lets the model recheck
        // the calibration.
        if (isMinimized() || isMaximized()) {
            showNormal();
        }
        Apply([this] { model_->Form_Activate(); });
    }
    return CompanionWindow::event(event);
}

void RampWindow::closeEvent(QCloseEvent* event) {
    // The timer stops before the unload, so no tick reaches the model after its test is stopped;
    // unloaded_ then keeps the destructor from unloading again.
    Timer1->stop();
    if (!unloaded_) {
        model_->Form_Unload();
        unloaded_ = true;
    }
    CompanionWindow::closeEvent(event);
}

void RampWindow::keyPressEvent(QKeyEvent* event) {
    // F1 shows help only when a help callback was given; otherwise the key goes to the base window
    // like any other key.
    if (event->key() == Qt::Key_F1 && showHelp_) {
        showHelp_(HelpPageOfTopic(model_->HelpContextID()));
        return;
    }
    // Escape closes the window as Exit does.
    CompanionWindow::keyPressEvent(event);
}

}  // namespace calculators::ramp_test
