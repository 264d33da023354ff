/*
 * Runs a parsed WindowScript against its window. The constructor opens the window from the main
 * window's state through the row's open function. Run then applies the steps in order and stops at
 * the first non-success status. If no step closed the window, Run closes it, keeps what it handed
 * back and lets the row's apply function give that to the main window. Events are taken after the
 * opening, after each step, after the closing and after the applying, so the log holds them in the
 * order they happened.
 */
#include "cli/window_run.h"

#include <ostream>

#include "cli/calc_command.h"
#include "cli/calc_json.h"

namespace cli {

WindowRun::WindowRun(const WindowScript& script, mainwindow::MainWindowModel& main,
                     const std::optional<mainwindow::ProgramPaths>& paths, EventLog& events,
                     std::ostream& err)
    : script_(script), main_(main), events_(events), err_(err) {
    // paths reach the window only here; it is opened before any step, so its opening events are
    // logged first.
    window_ = script_.window->open(main_, paths);
    TakeEvents();
}

int WindowRun::Run(Strictness strictness) {
    for (const WindowStep& step : script_.steps) {
        // A step cannot act on a closed window, for example after a click that closed it, so the
        // run ends as a usage error instead of skipping the step.
        if (window_->isClosed()) {
            return UsageError(step, "comes after " + std::string(Name()) + " has closed");
        }
        if (const int status = Apply(step, strictness); status != kExitSuccess) {
            return status;
        }
        TakeEvents();
    }
    // Closing here is what the window's Exit does, so a script with no closing step still ends
    // with the window closed and its handed-back values settled.
    if (!window_->isClosed()) {
        window_->Close();
        TakeEvents();
    }
    // Read only once the window has closed; the main window is asked to apply them only when there
    // is something and the row has an apply function.
    handedBack_ = window_->HandedBack();
    if (!handedBack_.empty() && script_.window->applyHandedBack != nullptr) {
        script_.window->applyHandedBack(main_, *window_);
        TakeEvents();
    }
    return kExitSuccess;
}

int WindowRun::Apply(const WindowStep& step, Strictness strictness) {
    using Kind = WindowStep::Kind;
    controls::FormModelBase& form = window_->Form();
    switch (step.kind) {
        case Kind::Set: {
            const std::optional<std::size_t> box = form.IndexOf(step.name);
            if (!box) {
                return UsageError(step, std::string(Name()) + " has no box named \"" + step.name +
                                            "\" (its boxes: " + BoxNames() + ")");
            }
            // isChanged means the box kept a text other than the one pasted. Without Strict the
            // run goes on with the kept text.
            const controls::EntryOutcome entry = form.PasteAt(*box, step.text);
            if (entry.isChanged()) {
                err_ << "vantrx-calc: warning: " << Name() << " " << step.name << " was given "
                     << QuotedText(entry.given) << " and keeps " << QuotedText(entry.kept) << "\n";
                if (strictness == Strictness::Strict) {
                    return kExitValidation;
                }
            }
            break;
        }
        case Kind::Click:
            if (!window_->Click(step.name)) {
                return UsageError(step, std::string(Name()) +
                                            " has no button, option button, check box or menu "
                                            "entry named \"" +
                                            step.name + "\"");
            }
            break;
        case Kind::Spin: {
            // Spin accepts the box's own name or its spin control's name, unlike Set, which takes
            // box names only.
            const std::optional<std::size_t> box = BoxOrSpin(step.name);
            if (!box) {
                return UsageError(step, std::string(Name()) +
                                            " has no box or spin control named \"" + step.name +
                                            "\" (its boxes: " + BoxNames() + ")");
            }
            if (step.direction == controls::StepDirection::Up) {
                form.StepUpAt(*box);
            } else {
                form.StepDownAt(*box);
            }
            break;
        }
        case Kind::Row:
            if (!window_->SelectRow(step.row)) {
                return UsageError(step, std::string(Name()) + " has no grid, or no row " +
                                            std::to_string(step.row) + " in it");
            }
            break;
        case Kind::Wait:
            window_->Wait(step.seconds);
            break;
    }
    return kExitSuccess;
}

int WindowRun::UsageError(const WindowStep& step, const std::string& what) {
    err_ << "vantrx-calc: " << step.option << ": " << what << "\n";
    return kExitUsage;
}

std::optional<std::size_t> WindowRun::BoxOrSpin(std::string_view name) const {
    const controls::FormModelBase& form = window_->Form();
    for (std::size_t i = 0; i < form.FieldCount(); ++i) {
        // The first box in box order whose name or spin name matches wins; an empty spin name is
        // never matched.
        if (form.FieldNameAt(i) == name ||
            (!form.SpinNameAt(i).empty() && form.SpinNameAt(i) == name)) {
            return i;
        }
    }
    return std::nullopt;
}

std::string WindowRun::BoxNames() const {
    const controls::FormModelBase& form = window_->Form();
    std::string names;
    for (std::size_t i = 0; i < form.FieldCount(); ++i) {
        // Comma-separated in box order, e.g. "a, b, c"; empty for a window with no boxes.
        names += (i == 0 ? "" : ", ") + std::string(form.FieldNameAt(i));
    }
    return names;
}

// The window's events, then the main window's: until the window closes only the window
// acts, and after it the main window applies what it handed back.
void WindowRun::TakeEvents() {
    events_.Take(window_->Form(), EventLog::Repeats::EachTime);
    events_.Take(main_, EventLog::Repeats::EachTime);
}

}  // namespace cli
