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

// Absolute paths without a trailing separator.
struct ProgramFolders {
    std::filesystem::path program;    // the program's own folder: default.wnd, king.trb
    std::filesystem::path resources;  // "resources" beside the program folder: pointers, frames
    std::filesystem::path settings;   // where vantrx.ini and turbo.ini are read and written
    // Where the tyre table is written: the program folder's parent, as the table shared by
    // the programs beside it, or the user's configuration folder when that cannot be
    // written.
    std::filesystem::path tables{};
};

// The program folder, its resources folder, the settings folder (the program folder when
// files can be written there) and the tables folder (its parent when files can be written
// there); the user's configuration folder (created) stands in for either.
ProgramFolders ResolveProgramFolders(const std::filesystem::path& programFolder,
                                     const std::filesystem::path& userConfigFolder);

}  // namespace storage
