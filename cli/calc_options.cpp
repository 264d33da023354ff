/*
 * Parses vantrx-calc's command line with CLI11 into CalcOptions. Options that change the window
 * are recorded into options.ordered as they are read, so the run can apply them in command-line
 * order. The other options fill fields directly. Arguments from --window on are split off before
 * the parse and handed to ParseWindowScript. The checks CLI11 is not given run after the parse:
 * power as a number, --window's conflicts, and --settings needing --window. Every failure prints a
 * usage line and yields kExitUsage, and help yields kExitSuccess. In both cases no options are
 * returned.
 */
#include "cli/calc_options.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <functional>
#include <ostream>
#include <sstream>
#include <utility>

#include "cli/calc_command.h"
#include "core/number_text.h"

namespace cli {

namespace {

using mainwindow::ComputedQuantity;
using mainwindow::MainWindowModel;

// Shown at the top of the help, before the options.
constexpr const char* kDescription =
    "vantrx-calc runs the main window's calculation without a display and prints what the\n"
    "window shows. It starts as a first start of vantrx does, from the default.wnd beside\n"
    "it; the options that change the window apply in the order given; then the start-up\n"
    "calculation runs, Road/Turbo is pressed when asked, and Calculate is pressed.\n";

// Its numbers match kExitSuccess, kExitUsage, kExitValidation and kExitFile in calc_command.h.
constexpr const char* kExitStatuses =
    "Exit status: 0 done; 1 a usage error; 2 a validation message stopped the calculation\n"
    "(it also goes to standard error), or --strict and a box did not keep its text; 3 a ride\n"
    "or calibration file could not be read (the run went on without it).\n";

// The column CLI11 starts an option's description in, so the boxes line up with it.
constexpr std::size_t kDescriptionColumn = 30;

// The boxes --set fills, with the unit of each, from the window's own rows.
std::string BoxesAndExitStatuses() {
    std::ostringstream text;
    text << "Boxes for --set NAME=TEXT, with the unit of each:\n";
    for (const mainwindow::MainFieldRow& row : MainWindowModel::Rows()) {
        const std::string name = "  " + std::string(row.name);
        // Each name is padded to kDescriptionColumn. A 10-character name gets 2 spaces of indent
        // and 18 of padding, so its unit starts in column 30, as CLI11's descriptions do.
        text << name << std::string(kDescriptionColumn - name.size(), ' ')
             << (row.unit.empty() ? std::string_view("(a pure number)") : row.unit) << "\n";
    }
    // The window script's help and the exit statuses follow the boxes, and all of it becomes the
    // help's footer.
    text << "\n" << WindowOptionsHelp() << "\n" << kExitStatuses;
    return text.str();
}

OrderedOption SetOption(const std::string& assignment) {
    // Only the first '=' splits, so the text may itself hold '=': a=b=c puts b=c into box a. An
    // empty text after '=' is passed on as given.
    const std::size_t equals = assignment.find('=');
    if (equals == std::string::npos) {
        // A ValidationError thrown from this parse callback is a ParseError, so ParseCalcOptions
        // turns it into a usage error with this text.
        throw CLI::ValidationError("--set", "takes NAME=TEXT, not \"" + assignment + "\"");
    }
    const std::string name = assignment.substr(0, equals);
    const auto field = MainWindowModel::FindField(name);
    if (!field) {
        throw CLI::ValidationError("--set", "no box named \"" + name + "\" (--help lists them)");
    }
    return {
        .kind = OrderedOption::Kind::Set, .field = *field, .text = assignment.substr(equals + 1)};
}

OrderedOption ComputedOption(const std::string& quantity) {
    // The IsMember check on --computed lets only the three words through, so anything that is
    // neither time nor speed is distance.
    return {.kind = OrderedOption::Kind::Computed,
            .computed = quantity == "time"    ? ComputedQuantity::Time
                        : quantity == "speed" ? ComputedQuantity::Speed
                                              : ComputedQuantity::Distance};
}

bool isHelp(const std::string& arg) {
    // Used to find a help request among the window's arguments.
    return arg == "--help" || arg == "-h";
}

// The arguments for the main window, and those from --window on (the window's name first);
// the help, asked for anywhere, is the main parser's.
struct SplitArguments {
    std::vector<std::string> main;
    std::optional<std::vector<std::string>> window;
};

// The first --window or --window=NAME ends the main arguments. In the = form the name becomes the
// window list's first entry; otherwise the next argument is. For example, --set a=1 --window=tyres
// --x gives main [--set a=1] and window [tyres, --x].
SplitArguments SplitAtWindow(const std::vector<std::string>& args) {
    constexpr std::string_view kWindow = "--window";
    const auto at = std::find_if(args.begin(), args.end(), [kWindow](const std::string& arg) {
        return arg == kWindow || arg.starts_with(std::string(kWindow) + "=");
    });
    SplitArguments split{{args.begin(), at}, std::nullopt};
    if (at == args.end()) {
        return split;
    }
    std::vector<std::string> window;
    if (at->size() > kWindow.size()) {
        window.push_back(at->substr(kWindow.size() + 1));
    }
    window.insert(window.end(), std::next(at), args.end());
    // A help request after --window is moved to the main arguments. The main parser then prints
    // the full help, whose footer includes the window's options.
    if (std::any_of(window.begin(), window.end(), isHelp)) {
        split.main.push_back("--help");
    }
    split.window = std::move(window);
    return split;
}

// Prints the problem and a pointer to --help, then gives kExitUsage for the caller to return.
int UsageError(std::ostream& err, const std::string& what) {
    err << "vantrx-calc: " << what << "\n"
        << "Run vantrx-calc --help for every option and every box.\n";
    return kExitUsage;
}

// A decimal separator: one character that is neither a digit nor a minus.
const CLI::Validator kSeparatorCharacter(
    [](const std::string& text) -> std::string {
        // An empty return tells CLI11 the value is valid. "," passes; "5", "-", ",," and an empty
        // text fail with this message.
        if (text.size() == 1 && !(text[0] >= '0' && text[0] <= '9') && text[0] != '-') {
            return {};
        }
        return "takes one character that is not a digit or a minus, not \"" + text + "\"";
    },
    "C");

// The power graph's options; each but --graph itself needs --graph. Returns --graph.
CLI::Option* AddGraphOptions(CLI::App& app, CalcOptions& options) {
    // The flag callbacks below capture settings by reference, so they write into
    // options.graphSettings while the parse runs.
    graph::GraphSettings& settings = options.graphSettings;
    CLI::Option* graph = app.add_flag(
        "--graph", options.graph,
        "Print the power graph's points as CSV, not the report: a header \"speed\" and the\n"
        "legends, then one row per whole speed");
    // The graph's speeds are those of its 16-bit settings.
    const CLI::Range speeds(-32768, 32767);
    // Values outside -32768..32767 are refused by the range check. needs(graph) makes each of
    // these options a usage error without --graph.
    app.add_option("--graph-min", settings.xMinimum, "The graph's lowest speed (default 0)")
        ->check(speeds)
        ->option_text("N")
        ->needs(graph);
    app.add_option("--graph-max", settings.xMaximum, "The graph's highest speed (default 40)")
        ->check(speeds)
        ->option_text("N")
        ->needs(graph);
    // The unit flags set enum values, so they go through callbacks instead of a bound boolean.
    app.add_flag_callback(
           "--graph-kmh", [&settings] { settings.xUnit = core::SpeedUnit::Kmh; },
           "The graph's speeds in km/h (default mph)")
        ->needs(graph);
    app.add_flag_callback(
           "--graph-hp", [&settings] { settings.yUnit = graph::PowerUnit::Hp; },
           "The graph's powers in horsepower (default Watts)")
        ->needs(graph);
    app.add_flag("--graph-separate", settings.plotSeparately,
                 "Plot the resistance components separately")
        ->needs(graph);
    app.add_flag("--graph-turbo", settings.plotTurbo,
                 "Add the trainer's calibration curve; the range and unit become the\n"
                 "calibration's")
        ->needs(graph);
    return graph;
}

}  // namespace

ParsedOptions ParseCalcOptions(const std::vector<std::string>& args, std::ostream& out,
                               std::ostream& err) {
    CalcOptions options;
    // Read as a string so the validator can refuse more than one character. It starts from the
    // CalcOptions default, and front() takes the character back after the parse.
    std::string decimal(1, options.decimal);
    CLI::App app(kDescription, "vantrx-calc");
    // An option given twice counts as given last, as with most programs.
    app.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    app.set_help_flag("-h,--help", "Print this help: every option and every box, then exit");
    app.footer(BoxesAndExitStatuses());

    // Each of these runs as it is read, so they keep their command-line order.
    auto inOrder = [&app, &options](const char* name, const char* valueText,
                                    const char* description,
                                    std::function<OrderedOption(const std::string&)> option) {
        // Each option added here appends the OrderedOption its maker builds from the value.
        // trigger_on_parse runs that append as the option is read, not after the whole parse, so
        // options.ordered follows the command line across all these options.
        return app
            .add_option_function<std::string>(
                name,
                [&options, option](const std::string& value) {
                    options.ordered.push_back(option(value));
                },
                description)
            ->option_text(valueText)
            ->trigger_on_parse();
    };
    using Kind = OrderedOption::Kind;
    // Anything but "1" becomes method 2; the IsMember checks leave only "1" or "2".
    auto method = [](Kind kind) {
        return [kind](const std::string& number) {
            return OrderedOption{.kind = kind, .method = number == "1" ? 1 : 2};
        };
    };
    // The path is kept as text; it is read only when the run applies it.
    auto file = [](Kind kind) {
        return
            [kind](const std::string& path) { return OrderedOption{.kind = kind, .text = path}; };
    };
    inOrder("--set", "NAME=TEXT", "Put TEXT into the box NAME, as the window would keep it",
            SetOption);
    inOrder("--computed", "time|speed|distance",
            "Work this quantity out from the other two (default distance)", ComputedOption)
        ->check(CLI::IsMember({"time", "speed", "distance"}));
    inOrder("--energy-method", "1|2", "Energy by calorific efficiency (1, default) or per watt (2)",
            method(Kind::EnergyMethod))
        ->check(CLI::IsMember({"1", "2"}));
    inOrder("--air-method", "1|2", "Press \"Air Density ->\" with Method 1 (with humidity) or 2",
            method(Kind::AirMethod))
        ->check(CLI::IsMember({"1", "2"}));
    // --dynamo takes no value, so its entry is appended from a flag callback, also on parse, to
    // keep its place in the order.
    app.add_flag_callback(
           "--dynamo", [&options] { options.ordered.push_back({.kind = Kind::Dynamo}); },
           "Engage the dynamo")
        ->trigger_on_parse();
    inOrder("--ride", "FILE", "Load a ride file (.wnd), as the window's Load does",
            file(Kind::Ride));
    inOrder("--calibration", "FILE", "Load a turbo trainer calibration file (.trb)",
            file(Kind::Calibration));

    bool noDefaultRide = false;
    // Bound as a negative flag and turned into readDefaultRide after the parse.
    app.add_flag("--no-default-ride", noDefaultRide,
                 "Start without the default.wnd beside the program");
    app.add_flag("--turbo", options.turbo,
                 "Press Road/Turbo after the start-up calculation (Turbo mode)");
    // At 0, Calculate is not pressed after the start-up cycle; the range caps presses at a
    // million.
    app.add_option("--presses", options.presses, "Press Calculate N times (default 1)")
        ->check(CLI::Range(0L, 1000000L))
        ->option_text("N");
    app.add_option("--decimal", decimal, "The boxes' decimal separator (default .)")
        ->check(kSeparatorCharacter)
        ->option_text("C");
    app.add_flag("--strict", options.strict,
                 "End with status 2, before calculating, when a box changes a --set text");
    CLI::Option* json = app.add_flag(
        "--json", options.json, "Print one JSON object of every box and label, not the report");
    CLI::Option* graph = AddGraphOptions(app, options);
    // The graph is printed as CSV, so it cannot be combined with --json.
    graph->excludes(json);
    // Kept as text. It is checked below as a number and passed on in the boxes' notation.
    std::string powerWatts;
    CLI::Option* power =
        app.add_option("--power", powerWatts,
                       "Print the road speed at which the set-up needs W watts at the pedals,\n"
                       "with the time and energy over the distance and where the power goes")
            ->option_text("W")
            ->excludes(graph);
    std::string compareFile;
    CLI::Option* compare =
        app.add_option("--compare", compareFile,
                       "Print every figure of the set-up beside those of the set-up with FILE's\n"
                       "ride loaded after the other options, and the difference of each")
            ->option_text("FILE")
            ->excludes(graph);
    // Read here for the help only: the arguments from --window on are the window's script.
    std::string windowName;
    app.add_option("--window", windowName,
                   "After the main window's calculation, open this companion window as the\n"
                   "main window does; the options after it act on that window (below)")
        ->option_text("NAME");
    std::string settingsFolder;
    // Empty means --settings was not given. ExistingDirectory refuses a folder that does not
    // exist.
    app.add_option("--settings", settingsFolder,
                   "The folder the window of --window reads and writes its settings files in,\n"
                   "as the program's folder (default: none is read or written)")
        ->check(CLI::ExistingDirectory)
        ->option_text("DIR");

    const SplitArguments split = SplitAtWindow(args);
    // CLI11's vector overload of parse reads its arguments from the back, so they are reversed to
    // keep their order.
    std::vector<std::string> reversed(split.main.rbegin(), split.main.rend());  // as CLI11 reads
    try {
        app.parse(reversed);
    } catch (const CLI::CallForHelp&) {
        // --help, including one moved over from the window's arguments, prints the help and ends
        // with status 0 and no options.
        out << app.help();
        return {std::nullopt, kExitSuccess};
    } catch (const CLI::ParseError& error) {
        // Every other CLI11 error becomes a usage error carrying the error's text, including the
        // ValidationErrors thrown from the option makers.
        return {std::nullopt, UsageError(err, error.what())};
    }
    options.decimal = decimal.front();
    options.readDefaultRide = !noDefaultRide;
    // count() is zero when --power was not given, so an absent option is never checked as a
    // number.
    if (power->count() > 0) {
        // The power is read as a box would read it: in the boxes' notation or with a full stop.
        if (!core::IsNumberText(powerWatts, options.decimal) &&
            !core::IsNumberText(powerWatts, '.')) {
            return {std::nullopt,
                    UsageError(err, "--power takes a number of watts, not \"" + powerWatts + "\"")};
        }
        // With --decimal , both 250,5 and 250.5 pass the checks above, and the replace turns 250.5
        // into 250,5 so the window reads it in its own notation. With the default '.', the replace
        // changes nothing.
        std::replace(powerWatts.begin(), powerWatts.end(), '.', options.decimal);
        options.powerWatts = powerWatts;
    }
    if (compare->count() > 0) {
        options.compareFile = compareFile;
    }
    if (split.window) {
        // The window's arguments never reach CLI11, so their errors and the conflicts below are
        // reported here with the same usage message.
        ParsedWindowScript script = ParseWindowScript(*split.window);
        if (!script.script) {
            return {std::nullopt, UsageError(err, script.error)};
        }
        if (options.graph) {
            return {std::nullopt, UsageError(err,
                                             "--graph prints the main window's graph and "
                                             "cannot be used with --window")};
        }
        if (options.powerWatts || options.compareFile) {
            return {std::nullopt, UsageError(err,
                                             "--power and --compare print the main window's "
                                             "figures and cannot be used with --window")};
        }
        options.window = std::move(script.script);
    }
    // Checked after --window because only here is it known whether a window script was given.
    if (!settingsFolder.empty()) {
        if (!options.window) {
            return {std::nullopt, UsageError(err,
                                             "--settings needs --window: only the windows "
                                             "it opens keep settings files")};
        }
        options.settingsFolder = settingsFolder;
    }
    // On success the options are moved out with status 0. Callers tell success from failure by
    // whether options is set.
    return {std::move(options), kExitSuccess};
}

}  // namespace cli
