#include "cli/scripted_windows.h"

#include <algorithm>
#include <array>

#include "calculators/chill/chill_script.h"
#include "calculators/drag/drag_coefficient_script.h"

namespace cli {

namespace {

using mainwindow::MainWindowModel;
using mainwindow::ProgramPaths;
using Paths = std::optional<ProgramPaths>;

std::unique_ptr<controls::ScriptedWindow> OpenChill(MainWindowModel& main, const Paths& paths) {
    return std::make_unique<calculators::chill::ChillScript>(
        main.App().DecimalSeparator,
        paths ? paths->CompanionIni(calculators::chill::kSettingsFileName)
              : storage::SettingsFiles{},
        main.ChillStart());
}

std::unique_ptr<controls::ScriptedWindow> OpenDragCoefficient(MainWindowModel& main,
                                                              const Paths& paths) {
    return std::make_unique<calculators::drag::DragCoefficientScript>(
        main.App().DecimalSeparator, paths ? paths->MainIniFiles() : storage::SettingsFiles{},
        main.DragOpening());
}

void UseDragResults(MainWindowModel& main, std::span<const controls::FieldResult> results) {
    main.UseDragResults(results);
}

constexpr std::array kWindows{
    ScriptedWindowRow{"frm_chill", &OpenChill},
    ScriptedWindowRow{"frmDragCoefficient", &OpenDragCoefficient, &UseDragResults},
};

}  // namespace

std::span<const ScriptedWindowRow> ScriptedWindows() {
    return kWindows;
}

const ScriptedWindowRow* FindScriptedWindow(std::string_view name) {
    const auto row =
        std::find_if(kWindows.begin(), kWindows.end(),
                     [name](const ScriptedWindowRow& each) { return each.name == name; });
    return row == kWindows.end() ? nullptr : &*row;
}

}  // namespace cli
