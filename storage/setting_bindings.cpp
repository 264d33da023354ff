#include "storage/setting_bindings.h"

#include "storage/ini_file.h"
#include "storage/stored_values.h"

namespace storage {

namespace {

std::string StoredText(const SettingBinding& row, const BoundControls& controls) {
    switch (row.form) {
        case StoredForm::PlainText:
            return controls.textOf(row.field);
        case StoredForm::DottedText:
            return Dotted(controls.textOf(row.field), controls.decimalSeparator);
        case StoredForm::LeadingNumber:
            return WholePart(controls.textOf(row.field), controls.decimalSeparator);
        case StoredForm::TrueFalseFlag:
            return std::string(TrueOrFalse(controls.isChecked(row.field)));
        case StoredForm::MinusOneZeroFlag:
            return std::string(MinusOneOrZero(controls.isChecked(row.field)));
    }
    return {};
}

}  // namespace

StoredTexts ReadSettings(const std::filesystem::path& ini, std::string_view section,
                         std::span<const SettingBinding> table, const FieldTextLookup& textOf) {
    StoredTexts stored;
    for (const SettingBinding& row : table) {
        const std::string current = row.defaultText || !textOf ? std::string() : textOf(row.field);
        stored.insert_or_assign(
            std::string(row.field),
            ReadIniString(section, row.key, row.defaultText.value_or(current), ini));
    }
    return stored;
}

void WriteSettings(const std::filesystem::path& ini, std::string_view section,
                   std::span<const SettingBinding> table, const BoundControls& controls) {
    for (const SettingBinding& row : table) {
        WriteIniString(section, row.key, StoredText(row, controls), ini);
    }
}

}  // namespace storage
