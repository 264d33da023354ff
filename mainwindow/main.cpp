// Starts the desktop calculator: refuses a second copy, shows the start-up window, then
// builds the main window, gives it its pictures (pointers and animation frames, one
// message for those missing), loads it (remembered state, default calibration, default
// ride, first calculation), links it to the gear calculator over the session bus and
// shows it.
//
// The program folder is the executable's own (portable) or share/vantrx beside its bin
// folder (system-wide); see storage/folders.h.
//
// With --check-start nobody watches: there is no start-up window, every message goes to
// standard error, the help file is opened once, and the window closes (writing its
// settings) once shown; the exit status is 1 when anything was written, so a script can
// tell a sound installation.
//
// With --quit-after-first-paint the start-up window closes once painted and the program
// ends once the main window is painted, so a script can time the start-up.

#include <QApplication>
#include <QLocale>
#include <QStandardPaths>
#include <QTimer>
#include <iostream>

#include "controls/cls_form_manipulation.h"
#include "controls/pointer_picture.h"
#include "controls/qt_desktop.h"
#include "controls/qt_feedback.h"
#include "controls/qt_file_dialogs.h"
#include "controls/stream_feedback.h"
#include "core/app_state.h"
#include "core/decimal_separator.h"
#include "gearlink/bus_types.h"
#include "gearlink/gear_link.h"
#include "help/help_system.h"
#include "mainwindow/about_box.h"
#include "mainwindow/leave_at_first_paint.h"
#include "mainwindow/main_window.h"
#include "mainwindow/main_window_model.h"
#include "mainwindow/program_paths.h"
#include "mainwindow/single_instance.h"
#include "storage/folders.h"

namespace {

enum class StartMode { Interactive, Check };
enum class FirstPaint { Stay, Leave };

}  // namespace

int main(int argc, char* argv[]) {
    gearlink::RegisterBusTypes();
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("vantrx"));
    // The desktop entry's name, by which the desktop matches the window to its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.vantrix.vantrix"));
    const StartMode mode = QCoreApplication::arguments().contains(QStringLiteral("--check-start"))
                               ? StartMode::Check
                               : StartMode::Interactive;
    const FirstPaint firstPaint = QCoreApplication::arguments().contains(
                                      QLatin1String(mainwindow::kQuitAfterFirstPaintOption))
                                      ? FirstPaint::Leave
                                      : FirstPaint::Stay;
    controls::QtFeedback desktopFeedback;
    controls::StreamFeedback errorFeedback(std::cerr);
    controls::Feedback& feedback = mode == StartMode::Check
                                       ? static_cast<controls::Feedback&>(errorFeedback)
                                       : desktopFeedback;
    const auto exitStatus = [&](int status) {
        return mode == StartMode::Check && errorFeedback.hasWritten() ? 1 : status;
    };

    const mainwindow::SingleInstance instance(mainwindow::SingleInstance::DefaultLockFile());
    if (!instance.isFirst()) {
        feedback.Message("Vantrix already running", mainwindow::kProgramTitle,
                         controls::FeedbackIcon::Warning, controls::FeedbackButtons::Ok);
        return exitStatus(0);
    }

    mainwindow::ProgramPaths paths;
    const storage::Installation installation =
        storage::LocateInstallation(QCoreApplication::applicationDirPath().toStdString());
    paths.folders = storage::ResolveProgramFolders(
        installation.programFolder,
        QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation).toStdString(),
        installation.layout);
    const QString resources = QString::fromStdString(paths.folders.resources.string());

    {
        // A hand that cannot be read is named with the main window's pictures, which read
        // the same file, so that one message lists every missing picture.
        mainwindow::AboutBox about(
            controls::LoadPointerPicture(resources, QLatin1String(controls::kHandPointerFile))
                .picture);
        about.Form_Load();
        if (mode == StartMode::Interactive) {
            if (firstPaint == FirstPaint::Leave) {
                mainwindow::LeaveAtFirstPaint(about);
            }
            about.exec();
        }
    }

    controls::clsFormManipulation forms;
    core::AppState app;
    mainwindow::MainWindowModel model(app);
    controls::QtFileDialogs dialogs;
    controls::QtDesktop desktop;
    mainwindow::MainWindow window(model, feedback, forms, dialogs, desktop);
    desktopFeedback.setParentWindow(&window);
    dialogs.setParentWindow(&window);
    window.LoadPictures(resources);
    window.Form_Load(paths,
                     core::GetDecimalSeparator(QLocale::system().decimalPoint().toStdString()));
    // The gear link: the gear calculator's topic for the pull, and our exchange topic served
    // for the rest of the run (nothing, silently, without a session bus or with the name
    // taken: the program runs on without the link).
    window.SetGearCalculator(gearlink::GearCalculatorTopic());
    const auto exchangeLink = gearlink::ServeExchangeTopic(window.ExchangeTopic());
    if (firstPaint == FirstPaint::Leave) {
        mainwindow::LeaveAtFirstPaint(window);
    }
    window.show();
    if (mode == StartMode::Check) {
        // The help file is opened and registered as at a first request for help, so that a
        // help file that cannot be found or read is reported too.
        window.Help().ShowHelpContents();
        window.Help().Close();
        QTimer::singleShot(0, &window, &QWidget::close);
    }
    return exitStatus(QApplication::exec());
}
