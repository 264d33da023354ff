// The main window's load and unload, and its file commands: what it restores at start,
// what it remembers at the end, and the dialogs that pick ride and calibration files.

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>

#include "controls/window_placement.h"
#include "help/help_system.h"
#include "mainwindow/main_window.h"
#include "mainwindow/start_options_model.h"
#include "mainwindow/start_options_window.h"
#include "ui_main_window.h"

namespace mainwindow {

namespace {

// The open and save dialogs of a ride file, first offering the current one.
controls::FileDialogRequest RideFileRequest(const char* title, const std::string& currentFile) {
    // A ride file always uses the wnd extension; each caller adds its own flags, such as the
    // replace prompt for saving or the must-exist check for opening.
    controls::FileDialogRequest request;
    request.title = title;
    request.filter = "(*.wnd)|*.wnd";
    request.defaultExtension = "wnd";
    // The dialog opens at the ride file in use, so saving again or reopening starts from it.
    request.initialFile = currentFile;
    return request;
}

}  // namespace

// The help file is set before the model loads, and the window is placed from what the model
// restores. loaded_ turns true only after that, so an unload that comes earlier writes no
// placement. PlayEvents then plays what Refresh queued.
void MainWindow::Form_Load(const ProgramPaths& paths,
                           const core::DecimalSeparatorChoice& separator) {
    help_->SetHelpFile(QString::fromStdString(paths.HelpFile().string()),
                       QString::fromStdString(paths.HelpCollection().string()));
    const storage::FormPlacement placement = model_.Form_Load(paths, separator);
    controls::PlaceWindow(*this, placement);
    loaded_ = true;
    Refresh();
    binder_->PlayEvents();
}

void MainWindow::Form_Unload() {
    // A window that never loaded, or whose close already unloaded it, saves no placement. Without
    // this check a second close would overwrite the saved placement with the current one.
    if (!loaded_) {
        return;
    }
    model_.Form_Unload(controls::PlacementOf(*this));
}

// The other forms and the exchange window go first, then the model saves the placement. Help
// closes after that, and loaded_ is cleared last, so a later Form_Unload does nothing.
void MainWindow::closeEvent(QCloseEvent* event) {
    forms_.CloseAllFormsExceptMe(*this);
    // The exchange window has no window of its own to close: it goes with the others.
    model_.UnloadExchangeWindow();
    Form_Unload();
    help_->Close();
    loaded_ = false;
    event->accept();
}

// A failed dialog is reported through the binder. A cancel, or any outcome other than Chosen,
// gives nothing and shows no message, and so does a chosen but empty path.
std::optional<std::string> MainWindow::ChosenFile(const controls::FileDialogResult& result) {
    if (result.outcome == controls::FileDialogOutcome::Failed) {
        binder_->ShowMessage(
            {UiEvent::Kind::Message, result.error, MessageIcon::None, kProgramTitle, {}, {}});
        return std::nullopt;
    }
    if (result.outcome != controls::FileDialogOutcome::Chosen || result.path.empty()) {
        return std::nullopt;
    }
    return result.path;
}

void MainWindow::mnu_options_Click() {
    const std::optional<ProgramPaths>& paths = model_.Paths();
    // Before Form_Load there are no program paths, so the options fall back to a bare turbo.ini
    // name.
    StartOptionsModel options(model_.App(),
                              paths ? paths->TurboIni() : std::filesystem::path("turbo.ini"),
                              model_.LastCalibrationFile(), [this](const std::string& path) {
                                  // A calibration loaded from the options window redraws the graph
                                  // only if it is shown, then refreshes and plays the queued
                                  // events itself.
                                  model_.LoadTurboCalibration(path, MainWindowModel::Report::Shown);
                                  RefreshShownGraph();
                                  Refresh();
                                  binder_->PlayEvents();
                              });
    StartOptionsWindow window(options, feedback_, dialogs_, forms_,
                              PointersOf(PointerSource::spn_CD), this);
    forms_.ShowFormCentredOnForm(*this, window, controls::ShowMode::Modal,
                                 controls::LoadFirst::Yes);
}

void MainWindow::cmd_save_Click() {
    // A rejected input still refreshes and plays events, so that the message and the selection
    // left by Reject reach the screen before the save gives up.
    if (!model_.ValidateInputs()) {
        Refresh();
        binder_->PlayEvents();
        return;
    }
    controls::FileDialogRequest request = RideFileRequest("Save File", model_.RideFilePath());
    request.confirmReplace = controls::ConfirmReplace::Yes;
    const std::optional<std::string> chosen = ChosenFile(dialogs_.Save(request));
    if (!chosen) {
        return;
    }
    // The new name is kept only when the write succeeds, so a failed save leaves the old ride file
    // in use.
    if (model_.WriteRideFile(*chosen)) {
        model_.SetRideFilePath(*chosen);
    }
    Refresh();
    binder_->PlayEvents();
}

void MainWindow::cmd_load_Click() {
    controls::FileDialogRequest request = RideFileRequest("Open File", model_.RideFilePath());
    request.mustExist = controls::FileMustExist::Yes;
    const std::optional<std::string> chosen = ChosenFile(dialogs_.Open(request));
    if (!chosen) {
        return;
    }
    // Only a file that reads without error becomes the current one. A new cycle then runs, so
    // every result matches the inputs just loaded.
    if (model_.ReadRideFile(*chosen)) {
        model_.SetRideFilePath(*chosen);
        model_.cmd_calc_Click();
    }
    Refresh();
    binder_->PlayEvents();
}

void MainWindow::mnu_load_turbo_Click() {
    const std::optional<std::string> chosen =
        ChosenFile(dialogs_.Open(TurboFileRequest(model_.LastCalibrationFile())));
    if (!chosen) {
        return;
    }
    // The chosen file is remembered before it loads, so the next dialog opens at it even when the
    // load fails.
    model_.SetLastCalibrationFile(*chosen);
    model_.LoadTurboCalibration(*chosen, MainWindowModel::Report::Shown);
    RefreshShownGraph();
    model_.cmd_calc_Click();
    Refresh();
    binder_->PlayEvents();
}

}  // namespace mainwindow
