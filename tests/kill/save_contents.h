#pragma once

// What the saving helper and the kill test agree on: the three files, each with an old and
// a new version that differ all through, and the save of either version.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "storage/ini_file.h"
#include "storage/ride_file.h"
#include "storage/tyre_table_file.h"

namespace kill_test {

enum class SavedFile { Ride, Ini, TyreTable };
enum class Version { Old, New };

inline std::optional<SavedFile> SavedFileNamed(std::string_view name) {
    if (name == "ride") {
        return SavedFile::Ride;
    }
    if (name == "ini") {
        return SavedFile::Ini;
    }
    if (name == "tyre") {
        return SavedFile::TyreTable;
    }
    return std::nullopt;
}

inline const char* FileName(SavedFile file) {
    switch (file) {
        case SavedFile::Ride:
            return "ride.wnd";
        case SavedFile::Ini:
            return "vantrix.ini";
        case SavedFile::TyreTable:
            return "TYRESIZE.TBL";
    }
    return "";
}

inline storage::RideTexts Ride(Version version) {
    const bool isOld = version == Version::Old;
    return {isOld ? "0.85" : "1.1",
            isOld ? "0.5" : "0.42",
            isOld ? "0.004" : "0.0065",
            isOld ? "75" : "92.5",
            isOld ? "98.5" : "96",
            isOld ? "1.4" : "1.25",
            isOld ? "28" : "23",
            isOld ? "0.55" : "0.7",
            isOld ? "170" : "175",
            isOld ? "211.5" : "207.25",
            std::string(isOld ? 300 : 450, isOld ? 'o' : 'n')};
}

inline std::vector<storage::TyreFileRow> TyreRows(Version version) {
    std::vector<storage::TyreFileRow> rows;
    for (int row = 1; row < 50; ++row) {
        const std::string number = std::to_string(row);
        rows.push_back(version == Version::Old
                           ? storage::TyreFileRow{"Old tyre " + number, number + "0.5"}
                           : storage::TyreFileRow{"New tyre, wider " + number, number + "9.25"});
    }
    return rows;
}

inline const char* IniValue(Version version) {
    return version == Version::Old ? "old value" : "the new value, a little longer";
}

// The settings file before the test: many sections and keys, so that a save has a few
// kilobytes to write.
inline std::string IniStart() {
    std::string text;
    for (int section = 0; section < 20; ++section) {
        text += "[Section " + std::to_string(section) + "]\n";
        for (int key = 0; key < 20; ++key) {
            text += "Key " + std::to_string(key) + "=value " + std::to_string(section * key) + "\n";
        }
    }
    return text;
}

// Saves the version as the program does; false when the save failed.
inline bool Save(SavedFile kind, const std::filesystem::path& file, Version version) {
    switch (kind) {
        case SavedFile::Ride:
            return !storage::WriteRideFile(file, Ride(version), '.');
        case SavedFile::Ini:
            return storage::WriteIniString("Section 7", "Key 3", IniValue(version), file);
        case SavedFile::TyreTable: {
            const std::vector<storage::TyreFileRow> rows = TyreRows(version);
            return !storage::SaveTyreTableFile(file, static_cast<int>(rows.size()) + 1, rows);
        }
    }
    return false;
}

}  // namespace kill_test
