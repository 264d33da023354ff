// The ramp test the main window opens from its Tools menu: modeless, one at a time, on
// the program's trainer calibration, so a calibration loaded while it is open is seen
// when the window is next activated.

#include <QAction>
#include <optional>

#include "calculators/ramp_test/ramp_window.h"
#include "controls/clock.h"
#include "controls/dbus_screen_saver.h"
#include "controls/lazy_sound_player.h"
#include "help/help_system.h"
#include "mainwindow/main_window.h"

namespace mainwindow {

void MainWindow::ConnectRampTest() {
    connect(MenuAction("mnu_ramp"), &QAction::triggered, this, &MainWindow::OpenRampTest);
}

calculators::ramp_test::RampWindow* MainWindow::RampTestWindow() const {
    return ramp_;
}

void MainWindow::OpenRampTest() {
    if (ramp_ != nullptr) {
        ramp_->showNormal();
        ramp_->raise();
        ramp_->activateWindow();
        return;
    }
    const std::optional<ProgramPaths>& paths = model_.Paths();
    const std::filesystem::path resources =
        paths ? paths->folders.resources : std::filesystem::path();
    if (!rampClock_) {
        rampClock_ = std::make_unique<controls::SteadyClock>();
        rampSounds_ = std::make_unique<controls::LazySoundPlayer>((resources / "sound").string());
        rampScreenSaver_ = std::make_unique<controls::DBusScreenSaver>();
    }
    ramp_ = new calculators::ramp_test::RampWindow(
        model_.App().DecimalSeparator, paths ? paths->MainIniFiles() : storage::SettingsFiles{},
        model_.App().TurboCalibration, {*rampClock_, *rampSounds_, *rampScreenSaver_}, feedback_,
        forms_, PointersOf(PointerSource::spn_CD),
        [this](std::string_view page) { help_->ShowPage(page); }, this);
    ramp_->setAttribute(Qt::WA_DeleteOnClose);
    ramp_->Form_Load(QString::fromStdString((resources / "font").string()));
    ramp_->show();
}

}  // namespace mainwindow
