#include "cli/calc_command.h"

#include <algorithm>
#include <filesystem>
#include <ostream>

#include "cli/calc_csv.h"
#include "cli/calc_json.h"
#include "cli/calc_options.h"
#include "core/app_state.h"
#include "mainwindow/main_window_model.h"
#include "mainwindow/main_window_report.h"
#include "mainwindow/program_paths.h"

namespace cli {

namespace {

using mainwindow::Field;
using mainwindow::MainWindowModel;

// The window of one run, and what it showed: each message once, in the order first shown
// (every press repeats a validation message), and every beep.
class CalcRun {
public:
    CalcRun(MainWindowModel& model, std::ostream& err) : model_(model), err_(err) {}

    // A ride file read whole becomes the one lbl_file names; a failure keeps the boxes.
    void LoadRide(const std::string& path) {
        if (model_.ReadRideFile(path)) {
            model_.SetRideFilePath(path);
        }
        TakeEvents(Report::FileFailures);
    }

    // Applies one option; false when it must end the run (--strict and a box that did not
    // keep its text).
    bool Apply(const OrderedOption& option, const CalcOptions& options) {
        using Kind = OrderedOption::Kind;
        switch (option.kind) {
            case Kind::Set: {
                const controls::EntryOutcome entry = model_.EnterText(option.field, option.text);
                TakeEvents(Report::None);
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
                TakeEvents(Report::FileFailures);
                return true;
        }
        TakeEvents(Report::None);
        return true;
    }

    void TakeEvents() { TakeEvents(Report::None); }
    bool hasFileFailed() const { return fileFailed_; }
    const std::vector<std::string>& Messages() const { return messages_; }
    int Beeps() const { return beeps_; }

private:
    // A file's failure also goes to standard error, and the exit status tells it.
    enum class Report { None, FileFailures };

    void TakeEvents(Report report) {
        for (const controls::UiEvent& event : model_.TakeEvents()) {
            if (event.kind == controls::UiEvent::Kind::Beep) {
                ++beeps_;
            } else if (event.kind == controls::UiEvent::Kind::Message) {
                if (report == Report::FileFailures) {
                    fileFailed_ = true;
                    err_ << "vantrx-calc: " << event.text << "\n";
                }
                if (std::find(messages_.begin(), messages_.end(), event.text) == messages_.end()) {
                    messages_.push_back(event.text);
                }
            }
        }
    }

    MainWindowModel& model_;
    std::ostream& err_;
    std::vector<std::string> messages_;
    int beeps_ = 0;
    bool fileFailed_ = false;
};

}  // namespace

int RunCalcCommand(const std::vector<std::string>& args, const std::string& programFolder,
                   std::ostream& out, std::ostream& err) {
    const ParsedOptions parsed = ParseCalcOptions(args, out, err);
    if (!parsed.options) {
        return parsed.exitStatus;
    }
    const CalcOptions& options = *parsed.options;

    core::AppState app;
    app.DecimalSeparator = options.decimal;
    MainWindowModel model(app);
    // A first start has no remembered settings: every box takes its first-start value, and
    // lbl_file names no file until one is read whole.
    model.ApplyStartValues({});
    CalcRun run(model, err);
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
            return kExitValidation;
        }
    }

    model.cmd_calc_Click();
    if (options.turbo) {
        model.cmd_calorie_source_Click();
    }
    for (long i = 0; i < options.presses; ++i) {
        model.cmd_calc_Click();
    }
    run.TakeEvents();

    if (options.graph) {
        app.Graph = options.graphSettings;
        WriteGraphCsv(model.PowerGraphNow(), out);
    } else if (options.json) {
        WriteJson(model, run.Messages(), run.Beeps(), out);
    } else {
        out << mainwindow::ReportText(model, run.Messages());
    }
    const auto& error = model.LastValidationError();
    if (error) {
        err << error->message << "\n";
    }
    if (run.hasFileFailed()) {
        return kExitFile;
    }
    return error ? kExitValidation : kExitSuccess;
}

}  // namespace cli
