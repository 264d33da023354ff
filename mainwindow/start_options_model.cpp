#include "mainwindow/start_options_model.h"

#include <utility>

#include "storage/turbo_file.h"

namespace mainwindow {

controls::FileDialogRequest TurboFileRequest(std::string initialFile) {
    controls::FileDialogRequest request;
    request.title = "Open Turbo File";
    request.filter = "(*.trb)|*.trb";
    request.defaultExtension = "trb";
    request.initialFile = std::move(initialFile);
    request.mustExist = controls::FileMustExist::Yes;
    return request;
}

StartOptionsModel::StartOptionsModel(std::filesystem::path turboIni,
                                     std::string lastChosenCalibration,
                                     CalibrationLoader loadCalibration)
    : turboIni_(std::move(turboIni)),
      lastChosenCalibration_(std::move(lastChosenCalibration)),
      loadCalibration_(std::move(loadCalibration)) {}

void StartOptionsModel::Form_Load() {
    txt_filename = storage::ReadDefaultCalibrationPath(turboIni_);
}

controls::FileDialogRequest StartOptionsModel::SearchRequest() const {
    return TurboFileRequest(lastChosenCalibration_);
}

void StartOptionsModel::SearchResult(const controls::FileDialogResult& result) {
    switch (result.outcome) {
        case controls::FileDialogOutcome::Chosen:
            // A dialog that hands back no name has chosen nothing.
            if (!result.path.empty()) {
                txt_filename = result.path;
            }
            break;
        case controls::FileDialogOutcome::Cancelled:
            break;
        case controls::FileDialogOutcome::Failed:
            Message(result.error);
            break;
    }
}

void StartOptionsModel::cmd_ok_Click() {
    const std::string& path = txt_filename;
    if (storage::SaveDefaultCalibrationPath(turboIni_, path)) {
        Message(path + " Saved as new default calibration");
    } else {
        // Claiming a save that did not happen would leave the user expecting this
        // calibration at the next start.
        Message("Could not save " + path + " as new default calibration: " + turboIni_.string() +
                    " cannot be written",
                MessageIcon::Warning);
    }
    pendingLoad_ = path;
    hasPendingLoad_ = true;
    done_ = true;
}

void StartOptionsModel::LoadNewDefault() {
    if (!hasPendingLoad_) {
        return;
    }
    hasPendingLoad_ = false;
    if (loadCalibration_) {
        loadCalibration_(pendingLoad_);
    }
}

void StartOptionsModel::cmd_cancel_Click() {
    done_ = true;
}

UiEvents StartOptionsModel::TakeEvents() {
    UiEvents taken;
    taken.swap(events_);
    return taken;
}

void StartOptionsModel::Message(std::string text, MessageIcon icon) {
    events_.push_back({UiEvent::Kind::Message, std::move(text), icon, kProgramTitle});
}

}  // namespace mainwindow
