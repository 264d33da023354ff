#pragma once

// The files the main window reads and writes, formed once at start-up from the program's
// folders.

#include <filesystem>

#include "help/help_topics.h"
#include "storage/folders.h"
#include "storage/form_placement.h"
#include "storage/tyre_table_file.h"

namespace mainwindow {

inline constexpr const char* kMainIniName = "vantrx.ini";

struct ProgramPaths {
    storage::ProgramFolders folders;

    // Where the settings are written.
    std::filesystem::path MainIni() const { return folders.settings / kMainIniName; }
    std::filesystem::path TurboIni() const { return folders.settings / "turbo.ini"; }
    // Where they are read: the settings folder's file, or while the user's own folder has
    // none yet, the one shipped in the program folder.
    std::filesystem::path MainIniToRead() const { return ToRead(kMainIniName); }
    std::filesystem::path TurboIniToRead() const { return ToRead("turbo.ini"); }
    // The main settings file as a companion window keeping its place there uses it.
    storage::SettingsFiles MainIniFiles() const { return CompanionIni(kMainIniName); }
    // A companion window's own settings file, read and written as the main ones are.
    storage::SettingsFiles CompanionIni(const char* name) const {
        return {ToRead(name), folders.settings / name};
    }
    // The tyre table and its backup: written into the tables folder, read from there or,
    // while that folder has no table of its own yet, from the shipped table's folder.
    std::filesystem::path TyreTable() const { return TablesFolder() / kTyreTableName; }
    std::filesystem::path TyreTableBackup() const { return TablesFolder() / kTyreBackupName; }
    storage::TyreTableFiles TyreTableFiles() const {
        return {TyreTableToRead(), TyreTable(), TyreTableBackup()};
    }
    std::filesystem::path TyreTableToRead() const {
        std::error_code error;
        const std::filesystem::path own = TyreTable();
        const std::filesystem::path shipped = ShippedTablesFolder() / kTyreTableName;
        return std::filesystem::exists(own, error) ? own : shipped;
    }
    std::filesystem::path DefaultRideFile() const { return folders.program / "default.wnd"; }
    std::filesystem::path KingcycleCalibrationFile() const { return folders.program / "king.trb"; }
    // The compiled help beside the program, and the collection it is registered in, which
    // is written where the settings are.
    std::filesystem::path HelpFile() const { return folders.program / help::kHelpFileName; }
    std::filesystem::path HelpCollection() const {
        return folders.settings / help::kCollectionFileName;
    }

private:
    static constexpr const char* kTyreTableName = "TYRESIZE.TBL";
    static constexpr const char* kTyreBackupName = "TYRESIZE.BAK";

    std::filesystem::path TablesFolder() const {
        return folders.tables.empty() ? folders.program.parent_path() : folders.tables;
    }
    std::filesystem::path ShippedTablesFolder() const {
        return folders.shippedTables.empty() ? folders.program.parent_path()
                                             : folders.shippedTables;
    }
    std::filesystem::path ToRead(const char* name) const {
        std::error_code error;
        const std::filesystem::path own = folders.settings / name;
        if (folders.settings == folders.program || std::filesystem::exists(own, error)) {
            return own;
        }
        return folders.program / name;
    }
};

}  // namespace mainwindow
