// The main window's load and unload, and its file commands: what it restores at start,
// what it remembers at the end, and the dialogs that pick ride and calibration files.

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>

#include "core/turbo_calibration.h"
#include "graph/graph_settings_file.h"
#include "mainwindow/main_window.h"
#include "mainwindow/main_window_settings.h"
#include "mainwindow/start_options_model.h"
#include "mainwindow/start_options_window.h"
#include "storage/turbo_file.h"
#include "ui_main_window.h"

namespace mainwindow {

namespace {

// The open and save dialogs of a ride file, first offering the current one.
controls::FileDialogRequest RideFileRequest(const char* title, const std::string& currentFile) {
    controls::FileDialogRequest request;
    request.title = title;
    request.filter = "(*.wnd)|*.wnd";
    request.defaultExtension = "wnd";
    request.initialFile = currentFile;
    return request;
}

}  // namespace

void MainWindow::Form_Load(const ProgramPaths& paths,
                           const core::DecimalSeparatorChoice& separator) {
    core::AppState& app = model_.App();
    model_.SetCalculationGuard(false);
    model_.slopeRedrawFlag = false;
    paths_ = paths;
    lastCalibrationFile_ = paths.KingcycleCalibrationFile().string();
    const std::string defaultCalibration =
        storage::ReadDefaultCalibrationPath(paths.TurboIniToRead());
    LoadAnimationFrames(QString::fromStdString(paths.folders.resources.string()));

    core::SetDecimalSeparator(separator.separator);
    if (separator.warning) {
        feedback_.Message(*separator.warning, kProgramTitle, controls::FeedbackIcon::Warning,
                          controls::FeedbackButtons::Ok);
    }
    app.TurboMode = false;

    const storage::FormPlacement placement = ReadMainPlacement(paths.MainIniToRead());
    move(static_cast<int>(placement.leftTwips / storage::kTwipsPerPixel),
         static_cast<int>(placement.topTwips / storage::kTwipsPerPixel));

    app.TurboCalibration = core::KingcycleCalibration();
    model_.fra_turbo.caption = app.TurboCalibration.name;

    StartValues start = ReadMainSettings(paths.MainIniToRead());
    start.rideFilePath = paths.DefaultRideFile().string();
    model_.ApplyStartValues(start);
    app.Graph = graph::ReadGraphSettings(paths.MainIniToRead(), app.Graph.title);
    app.GearSetMode = false;

    model_.LoadTurboCalibration(defaultCalibration, MainWindowModel::Report::Silent);
    model_.ReadRideFile(paths.DefaultRideFile().string());
    model_.slopeRedrawFlag = true;
    model_.cmd_calc_Click();
    Refresh();
    PlayEvents();
}

void MainWindow::Form_Unload() {
    if (!paths_) {
        return;
    }
    const QPoint topLeft = pos();
    WriteMainSettings(paths_->MainIni(), BoxTextsOf(model_),
                      {.airMethod1 = model_.opt_method_0, .kcalMethod1 = model_.opt_calorie_0},
                      {static_cast<long>(topLeft.y()) * storage::kTwipsPerPixel,
                       static_cast<long>(topLeft.x()) * storage::kTwipsPerPixel});
    graph::WriteGraphSettings(paths_->MainIni(), model_.App().Graph);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    forms_.CloseAllFormsExceptMe(*this);
    Form_Unload();
    paths_.reset();
    event->accept();
}

std::optional<std::string> MainWindow::ChosenFile(const controls::FileDialogResult& result) {
    if (result.outcome == controls::FileDialogOutcome::Failed) {
        ShowMessage({UiEvent::Kind::Message, result.error, MessageIcon::None, kProgramTitle});
        return std::nullopt;
    }
    if (result.outcome != controls::FileDialogOutcome::Chosen || result.path.empty()) {
        return std::nullopt;
    }
    return result.path;
}

void MainWindow::mnu_options_Click() {
    StartOptionsModel options(paths_ ? paths_->TurboIni() : std::filesystem::path("turbo.ini"),
                              lastCalibrationFile_, [this](const std::string& path) {
                                  model_.LoadTurboCalibration(path, MainWindowModel::Report::Shown);
                                  Refresh();
                                  PlayEvents();
                              });
    StartOptionsWindow window(options, feedback_, dialogs_, forms_,
                              PointersOf(PointerSource::spn_CD), this);
    forms_.ShowFormCentredOnForm(*this, window, controls::ShowMode::Modal,
                                 controls::LoadFirst::Yes);
}

void MainWindow::cmd_save_Click() {
    if (!model_.ValidateInputs()) {
        Refresh();
        PlayEvents();
        return;
    }
    controls::FileDialogRequest request = RideFileRequest("Save File", model_.RideFilePath());
    request.confirmReplace = controls::ConfirmReplace::Yes;
    const std::optional<std::string> chosen = ChosenFile(dialogs_.Save(request));
    if (!chosen) {
        return;
    }
    model_.SetRideFilePath(*chosen);
    model_.WriteRideFile(*chosen);
    Refresh();
    PlayEvents();
}

void MainWindow::cmd_load_Click() {
    controls::FileDialogRequest request = RideFileRequest("Open File", model_.RideFilePath());
    request.mustExist = controls::FileMustExist::Yes;
    const std::optional<std::string> chosen = ChosenFile(dialogs_.Open(request));
    if (!chosen) {
        return;
    }
    model_.SetRideFilePath(*chosen);
    model_.ReadRideFile(*chosen);
    model_.cmd_calc_Click();
    Refresh();
    PlayEvents();
}

void MainWindow::mnu_load_turbo_Click() {
    const std::optional<std::string> chosen =
        ChosenFile(dialogs_.Open(TurboFileRequest(lastCalibrationFile_)));
    if (!chosen) {
        return;
    }
    lastCalibrationFile_ = *chosen;
    model_.LoadTurboCalibration(*chosen, MainWindowModel::Report::Shown);
    model_.cmd_calc_Click();
    Refresh();
    PlayEvents();
}

}  // namespace mainwindow
