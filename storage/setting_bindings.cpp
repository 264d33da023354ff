/*
 * Moves a window's settings between a settings-file section and its controls through a binding
 * table. ReadSettings parses the file once through IniFileSnapshot and maps each row's control
 * name to its stored text or default. WriteSettings turns each control's state into its row's
 * StoredForm text and writes every row with a single WriteIniStrings call.
 */
#include "storage/setting_bindings.h"

#include <vector>

#include "storage/ini_file.h"
#include "storage/stored_values.h"

namespace storage {

namespace {

// The empty text at the end is given only for a form outside the listed ones.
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
    const IniFileSnapshot file(ini);
    StoredTexts stored;
    for (const SettingBinding& row : table) {
        // The current text is asked for only when the row has no default and a lookup was given;
        // with neither, the default is empty.
        const std::string current = row.defaultText || !textOf ? std::string() : textOf(row.field);
        // When two rows name the same control, the later row's text is the one kept.
        stored.insert_or_assign(std::string(row.field),
                                file.Read(section, row.key, row.defaultText.value_or(current)));
    }
    return stored;
}

void WriteSettings(const std::filesystem::path& ini, std::string_view section,
                   std::span<const SettingBinding> table, const BoundControls& controls) {
    // The entries hold views into these texts, so all texts are built first and must stay
    // unchanged while the entries are in use.
    std::vector<std::string> texts;
    texts.reserve(table.size());
    std::vector<IniEntry> entries;
    entries.reserve(table.size());
    for (const SettingBinding& row : table) {
        texts.push_back(StoredText(row, controls));
    }
    for (std::size_t i = 0; i < table.size(); ++i) {
        entries.push_back({table[i].key, texts[i]});
    }
    WriteIniStrings(section, entries, ini);
}

}  // namespace storage
