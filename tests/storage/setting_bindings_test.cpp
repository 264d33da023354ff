/*
 * Checks both directions of the settings binding. WriteSettings turns each control's state into
 * the stored form its kTable row names and writes it under the row's key. ReadSettings gives back,
 * for each field, the stored text or the row's default. Controls come in as BoundControls lambdas
 * that look up texts and checked states by field name, and each test works in its own TempFolder.
 */
#include "storage/setting_bindings.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "storage/ini_file.h"
#include "temp_folder.h"
#include "tests/core/separators.h"

namespace storage {
namespace {

using storage_test::ReadBytes;
using storage_test::TempFolder;
using storage_test::WriteBytes;

// One row of every form, in an order that is neither alphabetical nor the fields' order.
const SettingBinding kTable[] = {
    {"Zeta", "txt_speed", StoredForm::DottedText, "35"},
    {"Alpha", "txt_hours", StoredForm::LeadingNumber, "1"},
    {"mid", "opt_first", StoredForm::TrueFalseFlag, "True"},
    {"Beta", "chk_extra", StoredForm::MinusOneZeroFlag, "0"},
    {"name", "txt_name", StoredForm::PlainText, std::nullopt},
};

// The key = value lines of the file, in file order, blanks around the "=" dropped.
std::vector<std::pair<std::string, std::string>> KeyLines(const std::string& text) {
    // Splits on '\n' alone and trims spaces and '\r' from both sides of the first '=', so "Top =
    // 1200\r" gives ("Top", "1200"). Section headings and other lines without '=' are skipped, so
    // only keys and values are compared.
    std::vector<std::pair<std::string, std::string>> lines;
    std::size_t begin = 0;
    while (begin < text.size()) {
        std::size_t end = text.find('\n', begin);
        end = end == std::string::npos ? text.size() : end;
        std::string line = text.substr(begin, end - begin);
        begin = end + 1;
        const std::size_t equals = line.find('=');
        if (equals == std::string::npos) {
            continue;
        }
        auto trimmed = [](std::string part) {
            const std::size_t first = part.find_first_not_of(" \r");
            const std::size_t last = part.find_last_not_of(" \r");
            // A part made only of blanks has no first non-blank and becomes empty instead of being
            // cut from npos.
            return first == std::string::npos ? std::string()
                                              : part.substr(first, last - first + 1);
        };
        lines.emplace_back(trimmed(line.substr(0, equals)), trimmed(line.substr(equals + 1)));
    }
    return lines;
}

TEST(SettingBindings, WritesEveryRowInTableOrderInItsStoredForm) {
    for (char separator : core_test::kSeparators) {
        TempFolder folder;
        const auto ini = folder / "window.ini";
        const std::map<std::string, std::string, std::less<>> texts = {
            {"txt_speed", core_test::Localised("20.5", separator)},
            {"txt_hours", core_test::Localised("52.0 teeth", separator)},
            {"txt_name", "Evening ride"},
        };
        // Texts are given only for the three text rows, and checked states only for the two flag
        // rows.
        const std::map<std::string, bool, std::less<>> checked = {{"opt_first", false},
                                                                  {"chk_extra", true}};
        const BoundControls controls{
            [&texts](std::string_view field) { return texts.find(field)->second; },
            [&checked](std::string_view field) { return checked.find(field)->second; }, separator};
        WriteSettings(ini, "Window", kTable, controls);

        // Each row comes out in its own form. DottedText writes the localised "20.5" as "20.5"
        // whatever the separator, LeadingNumber keeps 52 from "52.0 teeth", an unchecked
        // TrueFalseFlag is "False", a checked MinusOneZeroFlag is "-1", and PlainText is kept as
        // typed, all in kTable's order.
        const std::vector<std::pair<std::string, std::string>> expected = {
            {"Zeta", "20.5"},
            {"Alpha", "52"},
            {"mid", "False"},
            {"Beta", "-1"},
            {"name", "Evening ride"}};
        EXPECT_EQ(KeyLines(ReadBytes(ini)), expected) << "separator " << separator;
    }
}

TEST(SettingBindings, ReadGivesStoredTextsOrEachRowsDefault) {
    TempFolder folder;
    const auto ini = folder / "window.ini";
    // The lowercase "[window]", "alpha" and "MID" are found through "Window", "Alpha" and "mid".
    // "Zeta=99" sits in another section and is not used.
    WriteBytes(ini, "[window]\r\nalpha= 2.5 \r\nMID=-1\r\n[Other]\r\nZeta=99\r\n");
    const auto current = [](std::string_view field) { return "current " + std::string(field); };

    const StoredTexts stored = ReadSettings(ini, "Window", kTable, current);
    // Stored texts are trimmed but not converted, so " 2.5 " gives "2.5" and "-1" stays "-1" for a
    // TrueFalseFlag row. Rows with no stored value take their default, and txt_name, which has
    // none, takes the current text.
    const StoredTexts expected = {{"txt_speed", "35"},
                                  {"txt_hours", "2.5"},
                                  {"opt_first", "-1"},
                                  {"chk_extra", "0"},
                                  {"txt_name", "current txt_name"}};
    EXPECT_EQ(stored, expected);

    // Without the current texts, a row that keeps them reads as empty.
    EXPECT_EQ(ReadSettings(ini, "Window", kTable).at("txt_name"), "");
    // A default is cut and trimmed as a stored value is.
    const std::string longTitle = "  " + std::string(60, 'T');
    // Two blanks and 60 Ts, 62 characters in all, come back as 47 Ts.
    EXPECT_EQ(
        ReadSettings(ini, "Window", kTable, [&longTitle](std::string_view) { return longTitle; })
            .at("txt_name"),
        std::string(47, 'T'));
}

TEST(SettingBindings, WritingKeepsTheRestOfTheFileAndReadsBackWhatItWrote) {
    TempFolder folder;
    const auto ini = folder / "window.ini";
    WriteBytes(ini, "[Window]\r\nname=Old\r\nother=kept\r\n");
    // Every text is its field name plus "!" and every box is checked, so each row's written form
    // is known in advance.
    const BoundControls controls{[](std::string_view field) { return std::string(field) + "!"; },
                                 [](std::string_view) { return true; }, '.'};
    WriteSettings(ini, "Window", kTable, controls);
    EXPECT_EQ(ReadIniString("Window", "other", "", ini), "kept");
    const StoredTexts stored = ReadSettings(ini, "Window", kTable);
    EXPECT_EQ(stored.at("txt_name"), "txt_name!");
    EXPECT_EQ(stored.at("opt_first"), "True");
    EXPECT_EQ(stored.at("chk_extra"), "-1");
    EXPECT_EQ(stored.at("txt_hours"), "0");  // no leading number
}

}  // namespace
}  // namespace storage
