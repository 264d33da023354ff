#pragma once

// A window's section of a settings file as a table: one row per setting, naming its key,
// the control it belongs to and the form the file holds it in. The window hands its
// controls' current state over by control name; a read hands back what the file holds,
// by control name, for the window to apply.

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace storage {

// How a control's state is written.
enum class StoredForm {
    PlainText,         // the text as it is
    DottedText,        // a number box's text with its separator turned into a full stop
    LeadingNumber,     // the leading number of a box's text read with a full stop, in its
                       // normal form: how whole-number boxes are kept
    TrueFalseFlag,     // an option or check box as "True" or "False"
    MinusOneZeroFlag,  // an option or check box as "-1" or "0"
};

struct SettingBinding {
    std::string_view key;
    std::string_view field;  // the control's name
    StoredForm form;
    // What a read gives when the key is absent; none: the control's current text.
    std::optional<std::string_view> defaultText;
};

// A control's current text, asked by its name.
using FieldTextLookup = std::function<std::string(std::string_view field)>;

// What the window's controls hold now, asked by control name.
struct BoundControls {
    FieldTextLookup textOf;
    std::function<bool(std::string_view field)> isChecked;
    char decimalSeparator;  // the one the boxes' texts are written with
};

// Stored texts by control name.
using StoredTexts = std::map<std::string, std::string, std::less<>>;

// Every row's stored text as ReadIniString gives it (cut and trimmed), or its default.
// textOf is asked only for rows whose default is the current text.
StoredTexts ReadSettings(const std::filesystem::path& ini, std::string_view section,
                         std::span<const SettingBinding> table, const FieldTextLookup& textOf = {});

// Writes every row, in table order, in its stored form.
void WriteSettings(const std::filesystem::path& ini, std::string_view section,
                   std::span<const SettingBinding> table, const BoundControls& controls);

}  // namespace storage
