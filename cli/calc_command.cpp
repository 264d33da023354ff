#include "cli/calc_command.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <ostream>
#include <sstream>

#include "core/app_state.h"
#include "mainwindow/main_window_model.h"
#include "mainwindow/main_window_report.h"

namespace cli {

namespace {

using mainwindow::Field;
using mainwindow::MainWindowModel;

constexpr const char* kUsage =
    "usage: vantrx-calc [--set NAME=TEXT]... [--computed time|speed|distance]\n"
    "                   [--energy-method 1|2] [--air-method 1|2] [--dynamo] [--turbo]\n"
    "                   [--ride FILE] [--calibration FILE]\n"
    "                   [--decimal C] [--presses N] [--json]\n";

struct UsageError {
    std::string text;
};

// One option as given, applied later in command-line order.
struct Step {
    enum class Kind { Set, Computed, EnergyMethod, AirMethod, Dynamo, Ride, Calibration } kind;
    Field field = Field::txt_CD;
    std::string text;
    int number = 0;
};

struct Options {
    std::vector<Step> steps;
    bool turbo = false;
    bool json = false;
    char decimal = '.';
    long presses = 1;
};

int ParseChoice(const std::string& option, const std::string& value) {
    if (value == "1" || value == "2") {
        return value == "1" ? 1 : 2;
    }
    throw UsageError{option + " takes 1 or 2, not \"" + value + "\""};
}

Options Parse(const std::vector<std::string>& args) {
    Options options;
    auto valueOf = [&args](std::size_t& i) -> const std::string& {
        if (i + 1 >= args.size()) {
            throw UsageError{args[i] + " needs a value"};
        }
        return args[++i];
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--set") {
            const std::string& assignment = valueOf(i);
            const std::size_t equals = assignment.find('=');
            if (equals == std::string::npos) {
                throw UsageError{"--set takes NAME=TEXT, not \"" + assignment + "\""};
            }
            const std::string name = assignment.substr(0, equals);
            const auto field = MainWindowModel::FindField(name);
            if (!field) {
                throw UsageError{"--set: no field named \"" + name + "\""};
            }
            options.steps.push_back({Step::Kind::Set, *field, assignment.substr(equals + 1), 0});
        } else if (arg == "--computed") {
            const std::string& value = valueOf(i);
            const int which = value == "time"       ? 0
                              : value == "speed"    ? 1
                              : value == "distance" ? 2
                                                    : -1;
            if (which < 0) {
                throw UsageError{"--computed takes time, speed or distance, not \"" + value + "\""};
            }
            options.steps.push_back({Step::Kind::Computed, Field::txt_CD, {}, which});
        } else if (arg == "--energy-method") {
            options.steps.push_back(
                {Step::Kind::EnergyMethod, Field::txt_CD, {}, ParseChoice(arg, valueOf(i))});
        } else if (arg == "--air-method") {
            options.steps.push_back(
                {Step::Kind::AirMethod, Field::txt_CD, {}, ParseChoice(arg, valueOf(i))});
        } else if (arg == "--dynamo") {
            options.steps.push_back({Step::Kind::Dynamo, Field::txt_CD, {}, 0});
        } else if (arg == "--turbo") {
            options.turbo = true;
        } else if (arg == "--json") {
            options.json = true;
        } else if (arg == "--decimal") {
            const std::string& value = valueOf(i);
            if (value.size() != 1 || (value[0] >= '0' && value[0] <= '9') || value[0] == '-') {
                throw UsageError{
                    "--decimal takes one character that is not a digit or a minus, not \"" + value +
                    "\""};
            }
            options.decimal = value[0];
        } else if (arg == "--presses") {
            const std::string& value = valueOf(i);
            long presses = -1;
            auto [ptr, ec] = std::from_chars(value.data(), value.data() + value.size(), presses);
            if (ec != std::errc() || ptr != value.data() + value.size() || presses < 0 ||
                presses > 1000000) {
                throw UsageError{"--presses takes a whole number from 0 to 1000000, not \"" +
                                 value + "\""};
            }
            options.presses = presses;
        } else if (arg == "--ride") {
            options.steps.push_back({Step::Kind::Ride, Field::txt_CD, valueOf(i), 0});
        } else if (arg == "--calibration") {
            options.steps.push_back({Step::Kind::Calibration, Field::txt_CD, valueOf(i), 0});
        } else if (arg == "--help" || arg == "-h") {
            throw UsageError{"help"};
        } else {
            throw UsageError{"unknown option \"" + arg + "\""};
        }
    }
    return options;
}

void Apply(const Step& step, MainWindowModel& model) {
    switch (step.kind) {
        case Step::Kind::Set:
            model.Paste(step.field, step.text);
            break;
        case Step::Kind::Computed:
            model.SetComputedQuantity(step.number == 0   ? mainwindow::ComputedQuantity::Time
                                      : step.number == 1 ? mainwindow::ComputedQuantity::Speed
                                                         : mainwindow::ComputedQuantity::Distance);
            break;
        case Step::Kind::EnergyMethod:
            model.opt_calorie_0 = step.number == 1;
            model.Box(Field::txt_cal_efficiency).visible = model.opt_calorie_0;
            break;
        case Step::Kind::AirMethod:
            model.opt_method_0 = step.number == 1;
            model.Box(Field::txt_humid).visible = model.opt_method_0;
            model.CalculateAirDensity();
            break;
        case Step::Kind::Dynamo:
            model.chk_dynamo = true;
            break;
        case Step::Kind::Ride:
            // As the window's Load: the file becomes the current ride file, then is read.
            model.SetRideFilePath(step.text);
            model.ReadRideFile(step.text);
            break;
        case Step::Kind::Calibration:
            model.LoadTurboCalibration(step.text, MainWindowModel::Report::Shown);
            break;
    }
}

bool isFileStep(const Step& step) {
    return step.kind == Step::Kind::Ride || step.kind == Step::Kind::Calibration;
}

// The messages and beeps the window would have shown, in the order they came.
struct Shown {
    std::vector<std::string> messages;
    int beeps = 0;

    // Takes the model's events; returns how many messages they held.
    std::size_t Take(MainWindowModel& model) {
        std::size_t taken = 0;
        for (const mainwindow::UiEvent& event : model.TakeEvents()) {
            if (event.kind == mainwindow::UiEvent::Kind::Message) {
                messages.push_back(event.text);
                ++taken;
            } else if (event.kind == mainwindow::UiEvent::Kind::Beep) {
                ++beeps;
            }
        }
        return taken;
    }
};

std::string JsonString(std::string_view text) {
    std::string quoted = "\"";
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        switch (c) {
            case '"':
                quoted += "\\\"";
                break;
            case '\\':
                quoted += "\\\\";
                break;
            case '\n':
                quoted += "\\n";
                break;
            case '\r':
                quoted += "\\r";
                break;
            case '\t':
                quoted += "\\t";
                break;
            default:
                if (byte < 0x20) {
                    static const char* hex = "0123456789abcdef";
                    quoted += "\\u00";
                    quoted += hex[byte >> 4];
                    quoted += hex[byte & 0xF];
                } else {
                    quoted += c;
                }
        }
    }
    return quoted + "\"";
}

std::string JsonNumber(double value) {
    if (!std::isfinite(value)) {
        return "null";
    }
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

void WriteJson(const MainWindowModel& model, const std::vector<std::string>& messages, int beeps,
               std::ostream& out) {
    out << "{";
    bool first = true;
    auto key = [&](std::string_view name) {
        out << (first ? "\n  " : ",\n  ") << JsonString(name) << ": ";
        first = false;
    };
    for (Field field : MainWindowModel::AllFields()) {
        key(MainWindowModel::FieldName(field));
        out << JsonString(model.Box(field).text);
    }
    for (const auto& [name, label] : model.NamedLabels()) {
        // The coasting indicator is told by whether it shows; the trigger is no output.
        if (name == "lblFreeWheelingIndicator" || name == "dde_trigger") {
            continue;
        }
        key(name);
        out << JsonString(label->caption);
    }
    key("fra_power");
    out << JsonString(model.fra_power.caption);
    key("fra_turbo");
    out << JsonString(model.fra_turbo.caption);
    key("lblFreeWheelingIndicator");
    out << (model.lblFreeWheelingIndicator.visible ? "true" : "false");
    key("PedalWatts");
    out << JsonNumber(model.App().PedalWatts);
    key("CadenceRpm");
    out << JsonNumber(model.App().CadenceRpm);
    key("CurrentTyreName");
    out << JsonString(model.App().CurrentTyreName);
    key("error");
    if (const auto& error = model.LastValidationError()) {
        out << "{\"message\": " << JsonString(error->message)
            << ", \"field\": " << JsonString(error->field) << "}";
    } else {
        out << "null";
    }
    key("messages");
    out << "[";
    for (std::size_t i = 0; i < messages.size(); ++i) {
        out << (i ? ", " : "") << JsonString(messages[i]);
    }
    out << "]";
    key("beeps");
    out << beeps;
    out << "\n}\n";
}

}  // namespace

int RunCalcCommand(const std::vector<std::string>& args, const std::string& programFolder,
                   std::ostream& out, std::ostream& err) {
    Options options;
    try {
        options = Parse(args);
    } catch (const UsageError& usage) {
        if (usage.text == "help") {
            out << kUsage;
            return kExitSuccess;
        }
        err << "vantrx-calc: " << usage.text << "\n" << kUsage;
        return kExitUsage;
    }

    core::AppState app;
    app.DecimalSeparator = options.decimal;
    MainWindowModel model(app);
    mainwindow::StartValues start;
    start.rideFilePath = programFolder + "default.wnd";
    model.ApplyStartValues(start);

    // A file that cannot be read is reported and the run goes on with the fields it left,
    // as the window does; the exit status then says so.
    Shown shown;
    bool fileFailed = false;
    for (const Step& step : options.steps) {
        Apply(step, model);
        const std::size_t first = shown.messages.size();
        if (shown.Take(model) > 0 && isFileStep(step)) {
            fileFailed = true;
            for (std::size_t i = first; i < shown.messages.size(); ++i) {
                err << "vantrx-calc: " << shown.messages[i] << "\n";
            }
        }
    }
    model.cmd_calc_Click();
    if (options.turbo) {
        model.cmd_calorie_source_Click();
    }
    for (long i = 0; i < options.presses; ++i) {
        model.cmd_calc_Click();
    }
    shown.Take(model);

    if (options.json) {
        WriteJson(model, shown.messages, shown.beeps, out);
    } else {
        out << mainwindow::ReportText(model, shown.messages);
    }
    if (const auto& error = model.LastValidationError()) {
        err << error->message << "\n";
        return fileFailed ? kExitFile : kExitValidation;
    }
    return fileFailed ? kExitFile : kExitSuccess;
}

}  // namespace cli
