#include "cli/calc_command.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>

#include "cli/calc_csv.h"
#include "cli/calc_json.h"
#include "cli/calc_options.h"
#include "cli/event_log.h"
#include "cli/power_report.h"
#include "cli/window_report.h"
#include "cli/window_run.h"
#include "core/app_state.h"
#include "mainwindow/main_window_model.h"
#include "mainwindow/main_window_report.h"
#include "mainwindow/program_paths.h"
#include "storage/folders.h"

namespace cli {

namespace {

using mainwindow::Field;
using mainwindow::MainWindowModel;

// The main window of one run and what it showed: each message once, in the order first
// shown (every press repeats a validation message), and every beep.
class CalcRun {
public:
    CalcRun(MainWindowModel& model, EventLog& events, std::ostream& err)
        : model_(model), events_(events), err_(err) {}

    // A ride file read whole becomes the one lbl_file names; a failure keeps the boxes.
    void LoadRide(const std::string& path) {
        if (model_.ReadRideFile(path)) {
            model_.SetRideFilePath(path);
        }
        TakeEvents(EventLog::Report::FileFailures);
    }

    // Applies one option; false when it must end the run (--strict and a box that did not
    // keep its text).
    bool Apply(const OrderedOption& option, const CalcOptions& options) {
        using Kind = OrderedOption::Kind;
        switch (option.kind) {
            case Kind::Set: {
                const controls::EntryOutcome entry = model_.EnterText(option.field, option.text);
                TakeEvents();
                if (entry.isChanged()) {
                    err_ << "vantrx-calc: warning: " << MainWindowModel::FieldName(option.field)
                         << " was given " << QuotedText(entry.given) << " and keeps "
                         << QuotedText(entry.kept) << "\n";
                    return !options.strict;
                }
                return true;
            }
            case Kind::Computed:
                model_.SetComputedQuantity(option.computed);
                break;
            case Kind::EnergyMethod:
                model_.opt_calorie_0 = option.method == 1;
                model_.Box(Field::txt_cal_efficiency).visible = model_.opt_calorie_0;
                break;
            case Kind::AirMethod:
                model_.opt_method_0 = option.method == 1;
                model_.Box(Field::txt_humid).visible = model_.opt_method_0;
                model_.CalculateAirDensity();
                break;
            case Kind::Dynamo:
                model_.chk_dynamo = true;
                break;
            case Kind::Ride:
                LoadRide(option.text);
                return true;
            case Kind::Calibration:
                model_.LoadTurboCalibration(option.text, MainWindowModel::Report::Shown);
                TakeEvents(EventLog::Report::FileFailures);
                return true;
        }
        TakeEvents();
        return true;
    }

    void TakeEvents(EventLog::Report report = EventLog::Report::None) {
        events_.Take(model_, EventLog::Repeats::Once, report);
    }

private:
    MainWindowModel& model_;
    EventLog& events_;
    std::ostream& err_;
};

// The folders of --settings DIR: DIR is the program's folder, and its settings are read
// and written there.
std::optional<mainwindow::ProgramPaths> SettingsPaths(const CalcOptions& options) {
    if (!options.settingsFolder) {
        return std::nullopt;
    }
    return mainwindow::ProgramPaths{
        storage::ResolveProgramFolders(*options.settingsFolder, *options.settingsFolder)};
}

// A main window of the run: first-start values, the default ride beside the program, the
// options in order, then extraRide when given (--compare's file), the start-up cycle, Turbo
// when asked and the presses of Calculate. False when an option ended the run.
bool StartWindow(MainWindowModel& model, const CalcOptions& options,
                 const std::string& programFolder, const std::optional<std::string>& extraRide,
                 EventLog& events, std::ostream& err) {
    // A first start has no remembered settings: every box takes its first-start value, and
    // lbl_file names no file until one is read whole.
    model.ApplyStartValues({});
    CalcRun run(model, events, err);
    if (options.readDefaultRide && !programFolder.empty()) {
        const mainwindow::ProgramPaths paths{{programFolder, {}, programFolder}};
        std::error_code error;
        // Without a default ride beside it the program starts from the first-start values.
        if (std::filesystem::exists(paths.DefaultRideFile(), error)) {
            run.LoadRide(paths.DefaultRideFile().string());
        }
    }
    for (const OrderedOption& option : options.ordered) {
        if (!run.Apply(option, options)) {
            return false;
        }
    }
    if (extraRide) {
        run.LoadRide(*extraRide);
    }
    model.cmd_calc_Click();
    if (options.turbo) {
        model.cmd_calorie_source_Click();
    }
    for (long i = 0; i < options.presses; ++i) {
        model.cmd_calc_Click();
    }
    run.TakeEvents();
    return true;
}

// A main window with the application state it owns.
struct RunWindow {
    explicit RunWindow(char decimal) : model(app) { app.DecimalSeparator = decimal; }
    core::AppState app;
    MainWindowModel model;
};

// --compare: the set-up beside the one with the file's ride loaded after the options.
int RunCompare(const CalcOptions& options, const std::string& programFolder, RunWindow& current,
               EventLog& events, std::ostream& out, std::ostream& err) {
    RunWindow compared(options.decimal);
    if (!StartWindow(compared.model, options, programFolder, options.compareFile, events, err)) {
        return kExitValidation;
    }
    std::unique_ptr<SpeedForPowerModel> currentPower;
    std::unique_ptr<SpeedForPowerModel> comparedPower;
    if (options.powerWatts) {
        currentPower = OpenSpeedForPower(current.model, *options.powerWatts);
        comparedPower = OpenSpeedForPower(compared.model, *options.powerWatts);
    }
    if (options.json) {
        WriteCompareJson({current.model, currentPower.get()}, {compared.model, comparedPower.get()},
                         *options.compareFile, events.Messages(), events.Beeps(), out);
    } else {
        out << CompareReportText(SetUpFigures(current.model, currentPower.get()),
                                 SetUpFigures(compared.model, comparedPower.get()),
                                 *options.compareFile, options.decimal, events.Messages());
    }
    const auto* error = current.model.LastValidationError() ? &current.model.LastValidationError()
                        : compared.model.LastValidationError()
                            ? &compared.model.LastValidationError()
                            : nullptr;
    if (error != nullptr) {
        err << (*error)->message << "\n";
    }
    if (events.hasFileFailed()) {
        return kExitFile;
    }
    return error != nullptr ? kExitValidation : kExitSuccess;
}

}  // namespace

int RunCalcCommand(const std::vector<std::string>& args, const std::string& programFolder,
                   std::ostream& out, std::ostream& err) {
    const ParsedOptions parsed = ParseCalcOptions(args, out, err);
    if (!parsed.options) {
        return parsed.exitStatus;
    }
    const CalcOptions& options = *parsed.options;

    RunWindow window(options.decimal);
    core::AppState& app = window.app;
    MainWindowModel& model = window.model;
    EventLog events(err);
    if (!StartWindow(model, options, programFolder, std::nullopt, events, err)) {
        return kExitValidation;
    }

    if (options.compareFile) {
        return RunCompare(options, programFolder, window, events, out, err);
    }
    if (options.window) {
        WindowRun scripted(*options.window, model, SettingsPaths(options), events, err);
        const int status = scripted.Run(options.strict ? Strictness::Strict : Strictness::Warn);
        if (status != kExitSuccess) {
            return status;
        }
        if (options.json) {
            WriteWindowJson(scripted.Window(), model, events.Messages(), events.Beeps(), out);
        } else {
            out << WindowReportText(scripted.Window(), scripted.Name(), model,
                                    scripted.HandedBack(), events.Messages(), events.Beeps());
        }
    } else if (options.graph) {
        app.Graph = options.graphSettings;
        WriteGraphCsv(model.PowerGraphNow(), out);
    } else if (options.powerWatts) {
        const auto power = OpenSpeedForPower(model, *options.powerWatts);
        if (options.json) {
            WritePowerJson(*power, model, events.Messages(), events.Beeps(), out);
        } else {
            out << SpeedForPowerReportText(*power);
        }
    } else if (options.json) {
        WriteJson(model, events.Messages(), events.Beeps(), out);
    } else {
        out << mainwindow::ReportText(model, events.Messages());
    }
    const auto& error = model.LastValidationError();
    if (error) {
        err << error->message << "\n";
    }
    if (events.hasFileFailed()) {
        return kExitFile;
    }
    return error ? kExitValidation : kExitSuccess;
}

}  // namespace cli
