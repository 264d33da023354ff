#pragma once

// The main window's remembered state in the "Main" section of vantrx.ini: position,
// weather, speed, time, gearing and the two method choices, read at load and written at
// unload.

#include <filesystem>
#include <string>
#include <string_view>

#include "mainwindow/main_window_model.h"
#include "storage/form_placement.h"
#include "storage/setting_bindings.h"

namespace mainwindow {

// Which method each choice of the window has selected.
struct MethodChoices {
    bool airMethod1;
    bool kcalMethod1;
};

// The "Main" values as stored; keys that are absent give a first start's values.
StartValues ReadMainSettings(const std::filesystem::path& ini);
storage::FormPlacement ReadMainPlacement(const std::filesystem::path& ini);

// The placement, then every box and method key, in the order the window has always
// written them. boxTextOf gives a box's text by its control name.
void WriteMainSettings(const std::filesystem::path& ini, const storage::FieldTextLookup& boxTextOf,
                       const MethodChoices& methods, char decimalSeparator,
                       const storage::FormPlacement& placement);

// The base address of the maker's web site, key "Site" of the "Web" section, ending with a
// slash; kDefaultWebSite when the key is absent.
std::string ReadWebSite(const std::filesystem::path& ini);
void WriteWebSite(const std::filesystem::path& ini, const std::string& site);

// The box texts of a model, by control name; an unknown name gives an empty text.
storage::FieldTextLookup BoxTextsOf(const MainWindowModel& model);

}  // namespace mainwindow
