/*
 * Maps each companion window name that a run can script to a function that builds that window's
 * script from the main window's current state. For some windows it also maps to a function that
 * passes what the window handed back to the main window. Each opener takes the main window's
 * decimal separator and picks settings files from the program paths, or an empty SettingsFiles
 * when there are none. Some windows are a script alone; others wrap a model in ModelWithScript.
 * Lookup is a linear search over a fixed table.
 */
#include "cli/scripted_windows.h"

#include <algorithm>
#include <array>

#include "calculators/altitude/altitude_script.h"
#include "calculators/bmi/bmi_script.h"
#include "calculators/bodyfat/body_fat_script.h"
#include "calculators/chill/chill_script.h"
#include "calculators/crank/crank_length_script.h"
#include "calculators/drag/drag_coefficient_script.h"
#include "calculators/food/food_script.h"
#include "calculators/ideal/ideal_body_weight_script.h"
#include "calculators/oxygen/oxygen_script.h"
#include "calculators/protein/protein_script.h"
#include "calculators/ramp_test/ramp_script.h"
#include "calculators/resting/resting_energy_script.h"
#include "calculators/shoes/shoe_size_script.h"
#include "calculators/speed_for_power/speed_for_power_script.h"
#include "calculators/tyre_table/tyre_table_script.h"

namespace cli {

namespace {

using mainwindow::MainWindowModel;
using mainwindow::ProgramPaths;
using Paths = std::optional<ProgramPaths>;

// The rider profile and the places the windows keep in the main settings file.
storage::SettingsFiles MainIni(const Paths& paths) {
    // With no program paths the result is empty, which for the windows means no settings file is
    // read or written.
    return paths ? paths->MainIniFiles() : storage::SettingsFiles{};
}

// The chill window has its own companion settings file and starts from the values ChillStart takes
// from the main window.
std::unique_ptr<controls::ScriptedWindow> OpenChill(MainWindowModel& main, const Paths& paths) {
    return std::make_unique<calculators::chill::ChillScript>(
        main.App().DecimalSeparator,
        paths ? paths->CompanionIni(calculators::chill::kSettingsFileName)
              : storage::SettingsFiles{},
        main.ChillStart());
}

std::unique_ptr<controls::ScriptedWindow> OpenDragCoefficient(MainWindowModel& main,
                                                              const Paths& paths) {
    // The same files as MainIni, reached directly. The window opens on the main window's
    // DragOpening.
    return std::make_unique<calculators::drag::DragCoefficientScript>(
        main.App().DecimalSeparator, paths ? paths->MainIniFiles() : storage::SettingsFiles{},
        main.DragOpening());
}

void UseDragResults(MainWindowModel& main, const controls::ScriptedWindow& window) {
    // What the window handed back is passed to the main window as drag results.
    main.UseDragResults(window.HandedBack());
}

std::unique_ptr<controls::ScriptedWindow> OpenTyreTable(MainWindowModel& main, const Paths& paths) {
    using namespace calculators::tyre_table;
    // The tyre table's model is built first, with the main settings and its own tyre-table files.
    // Then the script is put on it, starting at the main window's current tyre name.
    return std::make_unique<controls::ModelWithScript<TyreTableModel, TyreTableScript>>(
        std::make_unique<TyreTableModel>(main.App().DecimalSeparator, MainIni(paths),
                                         paths ? paths->TyreTableFiles() : TyreTableFiles{}),
        main.App().CurrentTyreName);
}

// The main window recalculates however the table closed.
void AfterTyreTable(MainWindowModel& main, const controls::ScriptedWindow& window) {
    main.AfterTyreTable(window.HandedBack());
}

std::unique_ptr<controls::ScriptedWindow> OpenOxygen(MainWindowModel& main, const Paths& paths) {
    using namespace calculators::oxygen;
    // The oxygen model reads two settings files, its own companion file and the main one. Its
    // script starts from the main window's pedal power and cadence.
    return std::make_unique<controls::ModelWithScript<OxygenModel, OxygenScript>>(
        std::make_unique<OxygenModel>(
            main.App().DecimalSeparator,
            paths ? paths->CompanionIni(kSettingsFileName) : storage::SettingsFiles{},
            MainIni(paths)),
        OxygenStart{main.App().PedalWatts, main.App().CadenceRpm});
}

std::unique_ptr<controls::ScriptedWindow> OpenRestingEnergy(MainWindowModel& main,
                                                            const Paths& paths) {
    using namespace calculators::resting;
    return std::make_unique<controls::ModelWithScript<RestingEnergyModel, RestingEnergyScript>>(
        std::make_unique<RestingEnergyModel>(main.App().DecimalSeparator, MainIni(paths)));
}

void UseRestingEnergy(MainWindowModel& main, const controls::ScriptedWindow& window) {
    // The resting-energy results are applied, and then the main window recalculates.
    main.ApplyResultsThenCalculate(window.HandedBack());
}

std::unique_ptr<controls::ScriptedWindow> OpenAltitude(MainWindowModel& main, const Paths& paths) {
    return std::make_unique<calculators::altitude::AltitudeScript>(
        main.App().DecimalSeparator, MainIni(paths), main.AltitudeOpening());
}

// The main window also remembers the altitude and sea-level pressure the window closed with.
void UseAltitude(MainWindowModel& main, const controls::ScriptedWindow& window) {
    // The cast holds because the table pairs UseAltitude only with OpenAltitude, which builds an
    // AltitudeScript. Pairing it with another opener would break this.
    const auto& altitude = static_cast<const calculators::altitude::AltitudeScript&>(window);
    // When the window remembers nothing, nothing at all is passed to the main window, not even its
    // handed-back results.
    if (const auto remembered = altitude.Remembered()) {
        main.UseAltitudeResults(altitude.HandedBack(), *remembered);
    }
}

std::unique_ptr<controls::ScriptedWindow> OpenBodyFat(MainWindowModel& main, const Paths& paths) {
    using namespace calculators::bodyfat;
    return std::make_unique<controls::ModelWithScript<BodyFatModel, BodyFatScript>>(
        std::make_unique<BodyFatModel>(main.App().DecimalSeparator, MainIni(paths)));
}

// The food window keeps no settings file and starts from the energy shown by the main window's
// kcal label, so the paths go unused.
std::unique_ptr<controls::ScriptedWindow> OpenFood(MainWindowModel& main, const Paths&) {
    return std::make_unique<calculators::food::FoodScript>(main.App().DecimalSeparator,
                                                           main.lbl_kcal.caption);
}

std::unique_ptr<controls::ScriptedWindow> OpenProtein(MainWindowModel& main, const Paths& paths) {
    using calculators::protein::kSettingsFileName;
    return std::make_unique<calculators::protein::ProteinScript>(
        main.App().DecimalSeparator, MainIni(paths),
        paths ? paths->CompanionIni(kSettingsFileName) : storage::SettingsFiles{});
}

std::unique_ptr<controls::ScriptedWindow> OpenBmi(MainWindowModel& main, const Paths& paths) {
    return std::make_unique<calculators::bmi::BmiScript>(main.App().DecimalSeparator,
                                                         MainIni(paths));
}

std::unique_ptr<controls::ScriptedWindow> OpenIdealBodyWeight(MainWindowModel& main,
                                                              const Paths& paths) {
    return std::make_unique<calculators::ideal::IdealBodyWeightScript>(main.App().DecimalSeparator,
                                                                       MainIni(paths));
}

std::unique_ptr<controls::ScriptedWindow> OpenShoeSize(MainWindowModel& main, const Paths& paths) {
    return std::make_unique<calculators::shoes::ShoeSizeScript>(
        main.App().DecimalSeparator,
        paths ? paths->CompanionIni(calculators::shoes::kSettingsFileName)
              : storage::SettingsFiles{});
}

std::unique_ptr<controls::ScriptedWindow> OpenCrankLength(MainWindowModel& main,
                                                          const Paths& paths) {
    return std::make_unique<calculators::crank::CrankLengthScript>(
        main.App().DecimalSeparator,
        paths ? paths->CompanionIni(calculators::crank::kSettingsFileName)
              : storage::SettingsFiles{});
}

void UseCrankLength(MainWindowModel& main, const controls::ScriptedWindow& window) {
    // Crank results go through ApplyResultsAndTrigger, unlike resting-energy results, which use
    // ApplyResultsThenCalculate.
    main.ApplyResultsAndTrigger(window.HandedBack());
}

// The test runs on the script's clock on the main window's trainer calibration; it hands
// nothing back.
std::unique_ptr<controls::ScriptedWindow> OpenRampTest(MainWindowModel& main, const Paths& paths) {
    // Reads the main settings but no companion file.
    return std::make_unique<calculators::ramp_test::RampScript>(
        main.App().DecimalSeparator, MainIni(paths), main.App().TurboCalibration);
}

std::unique_ptr<controls::ScriptedWindow> OpenSpeedForPower(MainWindowModel& main,
                                                            const Paths& paths) {
    // Unlike the --power report's window, this one reads the main settings file, and its results
    // can return to the main window through UseSpeedForPower.
    return std::make_unique<calculators::speed_for_power::SpeedForPowerScript>(
        main.App().DecimalSeparator, MainIni(paths), main.SpeedForPowerOpening());
}

void UseSpeedForPower(MainWindowModel& main, const controls::ScriptedWindow& window) {
    main.UseSpeedForPower(window.HandedBack());
}

// Names are the windows' control names and should be unique, since FindScriptedWindow returns the
// first match. Rows with only two entries give no function to run after the window closes.
constexpr std::array kWindows{
    ScriptedWindowRow{"frm_chill", &OpenChill},
    ScriptedWindowRow{"frmDragCoefficient", &OpenDragCoefficient, &UseDragResults},
    ScriptedWindowRow{"frm_tyre", &OpenTyreTable, &AfterTyreTable},
    ScriptedWindowRow{"frm_altitude", &OpenAltitude, &UseAltitude},
    ScriptedWindowRow{"frm_oxygen", &OpenOxygen},
    ScriptedWindowRow{"frm_resting_kcal", &OpenRestingEnergy, &UseRestingEnergy},
    ScriptedWindowRow{"frmBodyFatPercentage", &OpenBodyFat},
    ScriptedWindowRow{"frm_food", &OpenFood},
    ScriptedWindowRow{"frm_protein", &OpenProtein},
    ScriptedWindowRow{"frm_bmi", &OpenBmi},
    ScriptedWindowRow{"frmIdealBodyWeight", &OpenIdealBodyWeight},
    ScriptedWindowRow{"frmShoesize", &OpenShoeSize},
    ScriptedWindowRow{"frmCrankLength", &OpenCrankLength, &UseCrankLength},
    ScriptedWindowRow{"frm_ramp", &OpenRampTest},
    ScriptedWindowRow{"frm_speed_for_power", &OpenSpeedForPower, &UseSpeedForPower},
};

}  // namespace

std::span<const ScriptedWindowRow> ScriptedWindows() {
    // A span over the static table, valid for the whole run.
    return kWindows;
}

// Matches the whole name exactly and case-sensitively. An unknown name gives nullptr, which the
// caller must check.
const ScriptedWindowRow* FindScriptedWindow(std::string_view name) {
    const auto row =
        std::find_if(kWindows.begin(), kWindows.end(),
                     [name](const ScriptedWindowRow& each) { return each.name == name; });
    return row == kWindows.end() ? nullptr : &*row;
}

}  // namespace cli
