#pragma once

// Folder texts and the folders the program reads and writes.

#include <filesystem>
#include <string>
#include <string_view>

namespace storage {

// An empty path stays empty; otherwise the separator is appended unless already last.
std::string AddTrailingSeparator(std::string_view path, char separator);
// Drops one trailing separator, then keeps everything up to and including the last
// remaining separator; empty when there is none.
std::string ParentFolder(std::string_view path, char separator);
// The folder called name that lies beside the given folder, with a trailing separator.
std::string SiblingFolder(std::string_view folder, std::string_view name, char separator = '/');

// How an installation places the shipped files. Portable: beside the programs, in the
// programs' own folder. System-wide: <prefix>/bin holds the programs and
// <prefix>/share/vantrx the shipped files, and nothing under the prefix is written.
enum class Layout { Portable, SystemWide };

// Absolute paths without a trailing separator.
struct ProgramFolders {
    // The program folder, where the shipped files lie: default.wnd, king.trb, pics/, the
    // help file. The programs' own folder, or share/vantrx in the system-wide layout.
    std::filesystem::path program;
    std::filesystem::path resources;  // "resources" beside the program folder: pointers, frames
    std::filesystem::path settings;   // where vantrx.ini and turbo.ini are read and written
    // Where the tyre table is written: the program folder's parent, as the table shared by
    // the programs beside it, or the user's configuration folder when that cannot be
    // written.
    std::filesystem::path tables{};
    // Where the shipped tyre table lies, read while the tables folder has none of its own:
    // the program folder's parent when empty, the program folder in the system-wide layout.
    std::filesystem::path shippedTables{};
};

// Where the installation of a program whose executable lies in executableFolder keeps
// its shipped files: share/vantrx beside that folder when there is one (system-wide), the
// executable's own folder otherwise (portable).
struct Installation {
    std::filesystem::path programFolder;
    Layout layout = Layout::Portable;
};
Installation LocateInstallation(const std::filesystem::path& executableFolder);

// The program folder, its resources folder, the settings folder and the tables folder.
// Portable: the settings folder is the program folder and the tables folder its parent,
// each when files can be written there; the user's configuration folder (created) stands
// in for either. System-wide: both are the user's configuration folder.
ProgramFolders ResolveProgramFolders(const std::filesystem::path& programFolder,
                                     const std::filesystem::path& userConfigFolder,
                                     Layout layout = Layout::Portable);

}  // namespace storage
