#pragma once

// The start options window without a display: the default turbo trainer calibration, the
// one file loaded at every start. The view copies the box's text in, runs the operations,
// shows txt_filename and plays the UiEvents; the model reads and writes turbo.ini and
// hands the chosen calibration to the loader the program gives it.

#include <filesystem>
#include <functional>
#include <string>

#include "controls/file_dialogs.h"
#include "controls/form_model.h"
#include "core/app_state.h"

namespace mainwindow {

// The open dialog for a turbo calibration file, first offering initialFile.
controls::FileDialogRequest TurboFileRequest(std::string initialFile);

enum class StartOptionsField { txt_filename };
class StartOptionsModel;
using StartOptionsRow = controls::FieldRow<StartOptionsField, StartOptionsModel>;

class StartOptionsModel : public controls::FormModel<StartOptionsField, StartOptionsModel> {
public:
    // Loads a calibration for the current run and reports its own failure.
    using CalibrationLoader = std::function<void(const std::string& path)>;

    // turboIni is the file that names the default calibration; lastChosenCalibration is
    // the calibration file last chosen with the menu, offered first by the search.
    StartOptionsModel(const core::AppState& app, std::filesystem::path turboIni,
                      std::string lastChosenCalibration, CalibrationLoader loadCalibration);

    static std::span<const StartOptionsRow> Rows();

    // The calibration file's path as the box shows it.
    const std::string& FileName() const { return Text(Field::txt_filename); }

    // Fills txt_filename with the default calibration path; empty when there is none.
    void Form_Load();

    // The open dialog of cmd_search.
    controls::FileDialogRequest SearchRequest() const;
    // Its answer: a chosen path goes into txt_filename; a cancel changes nothing; a failure
    // is reported.
    void SearchResult(const controls::FileDialogResult& result);

    // The path as typed becomes the default: saved in turbo.ini and reported. The view
    // plays the report, then calls LoadNewDefault, so that the load's own message (if
    // any) follows the report.
    void cmd_ok_Click();
    // Loads the default chosen by the last cmd_ok_Click, once.
    void LoadNewDefault();
    // Nothing is saved.
    void cmd_cancel_Click();

    // Set by OK and Cancel: the window closes.
    bool isDone() const { return done_; }

private:
    std::filesystem::path turboIni_;
    std::string lastChosenCalibration_;
    CalibrationLoader loadCalibration_;
    std::string pendingLoad_;
    bool hasPendingLoad_ = false;
    bool done_ = false;
};

}  // namespace mainwindow
