#pragma once

// vantrx-calc --window: opens the companion window from the main window's state, runs the
// script's steps on it in order, closes it as its Exit does unless a step closed it, and
// has the main window apply what it handed back.

#include <iosfwd>
#include <memory>
#include <optional>

#include "cli/event_log.h"
#include "cli/window_script.h"
#include "controls/scripted_window.h"
#include "mainwindow/main_window_model.h"
#include "mainwindow/program_paths.h"

namespace cli {

// A box that does not keep a pasted text as given: a warning, or with Strict the end of
// the run.
enum class Strictness { Warn, Strict };

class WindowRun {
public:
    WindowRun(const WindowScript& script, mainwindow::MainWindowModel& main,
              const std::optional<mainwindow::ProgramPaths>& paths, EventLog& events,
              std::ostream& err);

    // Returns kExitSuccess, or the status that ends the run (a step that does not fit the
    // window is a usage error naming it; nothing is then printed).
    int Run(Strictness strictness);

    controls::ScriptedWindow& Window() { return *window_; }
    std::string_view Name() const { return script_.window->name; }
    // What the window handed back, as the main window applied it.
    const std::vector<controls::FieldResult>& HandedBack() const { return handedBack_; }

private:
    int Apply(const WindowStep& step, Strictness strictness);
    int UsageError(const WindowStep& step, const std::string& what);
    std::optional<std::size_t> BoxOrSpin(std::string_view name) const;
    std::string BoxNames() const;
    void TakeEvents();

    const WindowScript& script_;
    mainwindow::MainWindowModel& main_;
    EventLog& events_;
    std::ostream& err_;
    std::unique_ptr<controls::ScriptedWindow> window_;
    std::vector<controls::FieldResult> handedBack_;
};

}  // namespace cli
