/*
 * Backs the start options dialog, whose single box holds the calibration file to load at start.
 * Form_Load fills the box from the turbo settings file, and SearchRequest and SearchResult let a
 * file dialog replace it. cmd_ok_Click saves the box's file as the new default and queues it; the
 * file is loaded only when LoadNewDefault is called afterwards, once, through the loader given at
 * construction.
 */
#include "mainwindow/start_options_model.h"

#include <array>
#include <utility>

#include "storage/turbo_file.h"

namespace mainwindow {

// The dialog asks for .trb files that must exist, starting at the given file.
controls::FileDialogRequest TurboFileRequest(std::string initialFile) {
    controls::FileDialogRequest request;
    request.title = "Open Turbo File";
    request.filter = "(*.trb)|*.trb";
    request.defaultExtension = "trb";
    request.initialFile = std::move(initialFile);
    request.mustExist = controls::FileMustExist::Yes;
    return request;
}

StartOptionsModel::StartOptionsModel(const core::AppState& app, std::filesystem::path turboIni,
                                     std::string lastChosenCalibration,
                                     CalibrationLoader loadCalibration)
    : FormModel(app.DecimalSeparator),
      turboIni_(std::move(turboIni)),
      lastChosenCalibration_(std::move(lastChosenCalibration)),
      loadCalibration_(std::move(loadCalibration)) {}

std::span<const StartOptionsRow> StartOptionsModel::Rows() {
    static constexpr auto kRows = std::to_array<StartOptionsRow>({
        {.field = Field::txt_filename,
         .name = "txt_filename",
         .length = {},
         .keys = controls::kFreeText},
    });
    // This is checked at compile time, so a row added out of field order stops the build.
    static_assert(controls::IsInFieldOrder<StartOptionsRow>(kRows));
    return kRows;
}

void StartOptionsModel::Form_Load() {
    Assign(Field::txt_filename, storage::ReadDefaultCalibrationPath(turboIni_));
}

controls::FileDialogRequest StartOptionsModel::SearchRequest() const {
    // The dialog opens at the last chosen calibration, not at the box's current text.
    return TurboFileRequest(lastChosenCalibration_);
}

void StartOptionsModel::SearchResult(const controls::FileDialogResult& result) {
    switch (result.outcome) {
        case controls::FileDialogOutcome::Chosen:
            // A dialog that hands back no name has chosen nothing.
            if (!result.path.empty()) {
                Assign(Field::txt_filename, result.path);
            }
            break;
        case controls::FileDialogOutcome::Cancelled:
            break;
        case controls::FileDialogOutcome::Failed:
            // A dialog failure is shown with the default message icon, and the box is left as it
            // was.
            Message(result.error);
            break;
    }
}

void StartOptionsModel::cmd_ok_Click() {
    const std::string path = FileName();
    if (storage::SaveDefaultCalibrationPath(turboIni_, path)) {
        Message(path + " Saved as new default calibration");
    } else {
        // Claiming a save that did not happen would leave the user expecting this
        // calibration at the next start.
        Message("Could not save " + path + " as new default calibration: " + turboIni_.string() +
                    " cannot be written",
                controls::MessageIcon::Warning);
    }
    // The path is queued even when saving fails, so the chosen calibration still loads for this
    // run.
    pendingLoad_ = path;
    hasPendingLoad_ = true;
    done_ = true;
}

void StartOptionsModel::LoadNewDefault() {
    if (!hasPendingLoad_) {
        return;
    }
    // The flag is cleared before the call, so a second LoadNewDefault does nothing. Without a
    // loader, the queued path is dropped.
    hasPendingLoad_ = false;
    if (loadCalibration_) {
        loadCalibration_(pendingLoad_);
    }
}

void StartOptionsModel::cmd_cancel_Click() {
    // Cancel ends the dialog without saving or queueing anything.
    done_ = true;
}

}  // namespace mainwindow
