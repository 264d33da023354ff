/*
 * Binds the main window's remembered boxes and method choices, and the web site address, to keys
 * of the "Main" and "Web" sections of an ini file. Each binding pairs a key with a control name,
 * the form its text is stored in and a first-start default. storage::ReadSettings and
 * WriteSettings walk those tables: reading gives texts by control name, which are copied into
 * StartValues, and writing asks a BoundControls for each control's text or flag. BoxTextsOf
 * supplies that text lookup from a model. The placement is read and written through separate
 * calls, and when writing it goes first.
 */
#include "mainwindow/main_window_settings.h"

#include <array>
#include <string>

#include "storage/folders.h"
#include "storage/stored_values.h"

namespace mainwindow {

namespace {

using storage::StoredForm;

constexpr std::string_view kMain = "Main";

// A first start's values, which are also what an absent key gives.
const StartValues kFirstStart;

// Twelve bindings of key, control name, stored form and default. The time, chainring and freewheel
// boxes use LeadingNumber, and the weather and speed boxes use DottedText. The two method choices
// use TrueFalseFlag, with their defaults written through TrueOrFalse.
const std::array<storage::SettingBinding, 12> kMainSettings = {{
    {"Temp", "txt_temp", StoredForm::DottedText, kFirstStart.temp},
    {"mph", "txt_mph", StoredForm::DottedText, kFirstStart.mph},
    {"hrs", "txt_hrs", StoredForm::LeadingNumber, kFirstStart.hrs},
    {"min", "txt_min", StoredForm::LeadingNumber, kFirstStart.min},
    {"sec", "txt_sec", StoredForm::LeadingNumber, kFirstStart.sec},
    {"Air Method", "opt_method_0", StoredForm::TrueFalseFlag,
     storage::TrueOrFalse(kFirstStart.airMethod1)},
    {"Kcal Method", "opt_calorie_0", StoredForm::TrueFalseFlag,
     storage::TrueOrFalse(kFirstStart.kcalMethod1)},
    {"Baro", "txt_baro", StoredForm::DottedText, kFirstStart.baro},
    {"humid", "txt_humid", StoredForm::DottedText, kFirstStart.humid},
    {"Air Density", "txt_air_density", StoredForm::DottedText, kFirstStart.airDensity},
    {"CR", "txt_chainring", StoredForm::LeadingNumber, kFirstStart.chainring},
    {"FW", "txt_freewheel", StoredForm::LeadingNumber, kFirstStart.freewheel},
}};

constexpr std::string_view kWeb = "Web";

const std::array<storage::SettingBinding, 1> kWebSettings = {{
    {"Site", "site", StoredForm::PlainText, kDefaultWebSite},
}};

}  // namespace

StartValues ReadMainSettings(const std::filesystem::path& ini) {
    const storage::StoredTexts stored = storage::ReadSettings(ini, kMain, kMainSettings);
    // Looks up by control name, not by key, and is asked only for control names listed in
    // kMainSettings. The returned reference points into stored, which outlives the copies made
    // below.
    auto text = [&stored](std::string_view field) -> const std::string& {
        return stored.find(field)->second;
    };
    StartValues values;
    values.baro = text("txt_baro");
    values.temp = text("txt_temp");
    values.humid = text("txt_humid");
    values.mph = text("txt_mph");
    values.airDensity = text("txt_air_density");
    values.hrs = text("txt_hrs");
    values.min = text("txt_min");
    values.sec = text("txt_sec");
    values.chainring = text("txt_chainring");
    values.freewheel = text("txt_freewheel");
    // values is default-constructed like kFirstStart, so the second argument passed here is the
    // first-start choice.
    values.airMethod1 = storage::ReadsAsTrue(text("opt_method_0"), values.airMethod1);
    values.kcalMethod1 = storage::ReadsAsTrue(text("opt_calorie_0"), values.kcalMethod1);
    return values;
}

storage::FormPlacement ReadMainPlacement(const std::filesystem::path& ini) {
    return storage::ReadFormPlacement(ini, kMain, "top", "left", "0", "0");
}

void WriteMainSettings(const std::filesystem::path& ini, const storage::FieldTextLookup& boxTextOf,
                       const MethodChoices& methods, char decimalSeparator,
                       const storage::FormPlacement& placement) {
    storage::WriteFormPlacement(ini, kMain, "Top", "left", placement);
    // The flag lookup returns airMethod1 for opt_method_0 and kcalMethod1 for any other name. The
    // only other flag bound is opt_calorie_0.
    const storage::BoundControls controls{boxTextOf,
                                          [&methods](std::string_view field) {
                                              return field == "opt_method_0" ? methods.airMethod1
                                                                             : methods.kcalMethod1;
                                          },
                                          decimalSeparator};
    storage::WriteSettings(ini, kMain, kMainSettings, controls);
}

std::string ReadWebSite(const std::filesystem::path& ini) {
    const storage::StoredTexts stored = storage::ReadSettings(ini, kWeb, kWebSettings);
    // An address typed without its closing slash still leads to the site's pages.
    return storage::AddTrailingSeparator(stored.find("site")->second, '/');
}

void WriteWebSite(const std::filesystem::path& ini, const std::string& site) {
    // The Web section has a single binding, so every control name is answered with site. No flag
    // is bound, and the separator passed is '.'.
    const storage::BoundControls controls{[&site](std::string_view) { return site; },
                                          [](std::string_view) { return false; }, '.'};
    storage::WriteSettings(ini, kWeb, kWebSettings, controls);
}

storage::FieldTextLookup BoxTextsOf(const MainWindowModel& model) {
    return [&model](std::string_view field) -> std::string {
        const std::optional<Field> box = MainWindowModel::FindField(field);
        // A name that FindField does not know gives an empty text instead of failing.
        return box ? model.Box(*box).text : std::string();
    };
}

}  // namespace mainwindow
