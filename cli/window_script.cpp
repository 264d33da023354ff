/*
 * Turns the arguments after --window into a WindowScript. The first argument names the window,
 * which is looked up in the registered table. Each later option, written as "--opt=value" or
 * "--opt value", becomes one WindowStep through Step, which checks its value. The first problem
 * stops the parse, leaving script empty and error holding the text. The help is built from the
 * same kOptions table and window list, so parsing and help name the same options.
 */
#include "cli/window_script.h"

#include <charconv>
#include <cmath>
#include <sstream>
#include <string_view>

namespace cli {

namespace {

struct WindowOption {
    std::string_view name;
    std::string_view value;
    std::string_view help;
};

// A help text may contain '\n'; WindowOptionsHelp indents each following line to the help column.
constexpr WindowOption kOptions[] = {
    {"--set", "NAME=TEXT", "Put TEXT into the window's box NAME, as a paste does"},
    {"--click", "NAME",
     "Press a button, option button, check box or menu entry (name_index\n"
     "for a member of a control array, e.g. opt_sex_1)"},
    {"--spin", "NAME=up|down", "One step of a box's spin control (NAME: the box or its spin)"},
    {"--row", "N", "Make row N of the window's grid current"},
    {"--wait", "SECONDS", "Move the window's clock on, firing its timers as they fall due"},
};

// Comma-separated in table order, e.g. "a, b"; empty when no window is registered.
std::string WindowNames() {
    std::string names;
    for (const ScriptedWindowRow& row : ScriptedWindows()) {
        names += (names.empty() ? "" : ", ") + std::string(row.name);
    }
    return names;
}

// NAME=VALUE split at the first "="; none when there is no "=" or no name.
std::optional<std::pair<std::string, std::string>> Assignment(std::string_view text) {
    // Splits at the first "=": "txt=a=b" gives ("txt", "a=b"), "x=" gives ("x", "") and so allows
    // an empty text, and "=x" gives none.
    const std::size_t equals = text.find('=');
    if (equals == std::string_view::npos || equals == 0) {
        return std::nullopt;
    }
    return std::pair{std::string(text.substr(0, equals)), std::string(text.substr(equals + 1))};
}

template <class Number>
std::optional<Number> WholeNumber(std::string_view text) {
    Number value{};
    // The whole text must parse: "12x", "" and values out of range for Number all give none. "-3"
    // parses for int and is left for the caller to reject.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

// One option and its value as a step; the usage error's text when they do not fit.
std::optional<WindowStep> Step(std::string_view option, const std::string& value,
                               std::string& error) {
    using Kind = WindowStep::Kind;
    WindowStep step;
    // Always recorded as "option value" with a space, whichever form was given, so usage errors
    // quote it the same way.
    step.option = std::string(option) + " " + value;
    if (option == "--set") {
        const auto assignment = Assignment(value);
        if (!assignment) {
            error = "--set takes NAME=TEXT, not \"" + value + "\"";
            return std::nullopt;
        }
        step.kind = Kind::Set;
        step.name = assignment->first;
        step.text = assignment->second;
    } else if (option == "--click") {
        step.kind = Kind::Click;
        step.name = value;
    } else if (option == "--spin") {
        const auto assignment = Assignment(value);
        // Only the exact lower-case words "up" and "down" are accepted.
        if (!assignment || (assignment->second != "up" && assignment->second != "down")) {
            error = "--spin takes NAME=up or NAME=down, not \"" + value + "\"";
            return std::nullopt;
        }
        step.kind = Kind::Spin;
        step.name = assignment->first;
        step.direction = assignment->second == "up" ? controls::StepDirection::Up
                                                    : controls::StepDirection::Down;
    } else if (option == "--row") {
        const std::optional<int> row = WholeNumber<int>(value);
        if (!row || *row < 0) {
            error = "--row takes a row number (0 or more), not \"" + value + "\"";
            return std::nullopt;
        }
        step.kind = Kind::Row;
        step.row = *row;
    } else {
        // No other option is checked here because the caller has already matched it in kOptions,
        // so this branch is --wait. The "!(seconds >= 0.0)" test rejects negatives and also NaN,
        // which a plain "< 0" would let through. The range is 0 to kLongestWaitSeconds inclusive.
        double seconds = -1.0;
        const auto [end, failure] =
            std::from_chars(value.data(), value.data() + value.size(), seconds);
        if (failure != std::errc() || end != value.data() + value.size() || !(seconds >= 0.0) ||
            seconds > kLongestWaitSeconds) {
            std::ostringstream text;
            text << "--wait takes 0 to " << kLongestWaitSeconds << " seconds, not \"" << value
                 << "\"";
            error = text.str();
            return std::nullopt;
        }
        step.kind = Kind::Wait;
        step.seconds = seconds;
    }
    return step;
}

}  // namespace

ParsedWindowScript ParseWindowScript(const std::vector<std::string>& args) {
    ParsedWindowScript parsed;
    // With no arguments, or an option where the name should be, the error lists the window names.
    if (args.empty() || args.front().starts_with("-")) {
        parsed.error = "--window needs the name of a window (" + WindowNames() + ")";
        return parsed;
    }
    WindowScript script;
    script.window = FindScriptedWindow(args.front());
    if (script.window == nullptr) {
        parsed.error =
            "--window: no window named \"" + args.front() + "\" (there are " + WindowNames() + ")";
        return parsed;
    }
    for (std::size_t i = 1; i < args.size(); ++i) {
        std::string_view option = args[i];
        std::optional<std::string> value;
        // Only a "--" option containing "=" is split here: "--set=txt=5" gives option "--set" and
        // value "txt=5", while "--set txt=5" takes its value from the next argument.
        if (const std::size_t equals = option.find('=');
            option.starts_with("--") && equals != std::string_view::npos) {
            value = std::string(option.substr(equals + 1));
            option = option.substr(0, equals);
        }
        bool isWindowOption = false;
        for (const WindowOption& known : kOptions) {
            isWindowOption = isWindowOption || known.name == option;
        }
        if (!isWindowOption) {
            parsed.error = "\"" + args[i] +
                           "\" after --window: the options that follow it are --set, --click, "
                           "--spin, --row and --wait; give the others before --window";
            return parsed;
        }
        if (!value) {
            // A following argument that starts with "--" counts as a missing value. "--wait -1"
            // therefore still reaches Step and gets the range message.
            if (i + 1 == args.size() || args[i + 1].starts_with("--")) {
                parsed.error = std::string(option) + " after --window needs a value";
                return parsed;
            }
            value = args[++i];
        }
        // Step writes its error text straight into parsed.error, so returning here leaves script
        // empty.
        const std::optional<WindowStep> step = Step(option, *value, parsed.error);
        if (!step) {
            return parsed;
        }
        script.steps.push_back(*step);
    }
    // Set only after every step has parsed, so a parsed script is never partial.
    parsed.script = std::move(script);
    return parsed;
}

std::string WindowOptionsHelp() {
    std::ostringstream text;
    text << "Options after --window NAME, applied to that window in the order given; it then\n"
            "closes as its Exit does, unless one of them closed it. The windows:\n";
    constexpr std::size_t kLineWidth = 88;
    std::string line = " ";
    for (const ScriptedWindowRow& row : ScriptedWindows()) {
        // Window names wrap at 88 characters. Each line starts with two spaces, because line
        // begins as " " and every name adds " " + name.
        if (line.size() + row.name.size() + 1 > kLineWidth) {
            text << line << "\n";
            line = " ";
        }
        line += " " + std::string(row.name);
    }
    text << line << "\n";
    constexpr std::size_t kColumn = 30;
    for (const WindowOption& option : kOptions) {
        const std::string head = "  " + std::string(option.name) + " " + std::string(option.value);
        // Heads shorter than 30 characters are padded to column 30; longer heads get one space.
        text << head << std::string(kColumn > head.size() ? kColumn - head.size() : 1, ' ');
        for (const char c : option.help) {
            text << c;
            // After each newline in the help, 30 spaces put the continuation under the first
            // line's help text, as with --click.
            if (c == '\n') {
                text << std::string(kColumn, ' ');
            }
        }
        text << "\n";
    }
    return text.str();
}

}  // namespace cli
