/*
 * Works out folder texts and the folders the program reads and writes. ParentFolder and
 * AddTrailingSeparator work on plain text and combine in SiblingFolder. LocateInstallation and
 * ResolveProgramFolders both pass their folder through RealFolder, and the layout that
 * LocateInstallation picks decides in ResolveProgramFolders whether settings and tables stay
 * beside the program or go to the user's configuration folder, which is created only when one of
 * them needs it.
 */
#include "storage/folders.h"

#include <fcntl.h>
#include <unistd.h>

#include <system_error>

namespace storage {

namespace {

// Whether a file can be made in the folder: a probe file is created and removed again.
bool isWritableFolder(const std::filesystem::path& folder) {
    const std::filesystem::path probe =
        folder / (".vantrx-write-probe-" + std::to_string(::getpid()));
    // O_EXCL makes the open fail on a file already holding the probe's name instead of reusing it,
    // so such a folder reads as not writable.
    const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
        return false;
    }
    ::close(fd);
    ::unlink(probe.c_str());
    return true;
}

// The folder as the file system spells it, links and "." or ".." resolved, without a
// trailing separator.
std::filesystem::path RealFolder(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::path real = std::filesystem::weakly_canonical(folder, error);
    if (error || real.empty()) {
        real = folder;
    }
    // A path such as "/opt/app/" has an empty filename; dropping the trailing separator gives
    // "/opt/app", so that filename() and parent_path() name the folder itself, while the root
    // stays as it is.
    if (!real.has_filename() && real.has_parent_path() && real != real.root_path()) {
        real = real.parent_path();
    }
    return real;
}

}  // namespace

std::string AddTrailingSeparator(std::string_view path, char separator) {
    std::string result(path);
    if (!result.empty() && result.back() != separator) {
        result.push_back(separator);
    }
    return result;
}

// For "a/b/c/" with '/', the trailing separator goes, leaving "a/b/c", and the last separator at
// index 3 gives "a/b/".
std::string ParentFolder(std::string_view path, char separator) {
    if (!path.empty() && path.back() == separator) {
        path.remove_suffix(1);
    }
    const std::size_t last = path.rfind(separator);
    if (last == std::string_view::npos) {
        return {};
    }
    return std::string(path.substr(0, last + 1));
}

std::string SiblingFolder(std::string_view folder, std::string_view name, char separator) {
    // For "a/b/" and "x" the parent "a/" yields "a/x/"; a folder with no separator has an empty
    // parent, giving just "x/".
    std::string sibling = AddTrailingSeparator(ParentFolder(folder, separator), separator);
    sibling.append(name);
    sibling.push_back(separator);
    return sibling;
}

Installation LocateInstallation(const std::filesystem::path& executableFolder) {
    const std::filesystem::path real = RealFolder(executableFolder);
    const std::filesystem::path shared = real.parent_path() / "share" / "vantrx";
    std::error_code error;
    // The system-wide layout needs both the "bin" name and an existing share/vantrx folder; either
    // missing means portable.
    if (real.filename() == "bin" && std::filesystem::is_directory(shared, error)) {
        return {shared, Layout::SystemWide};
    }
    return {real, Layout::Portable};
}

ProgramFolders ResolveProgramFolders(const std::filesystem::path& programFolder,
                                     const std::filesystem::path& userConfigFolder, Layout layout) {
    ProgramFolders folders;
    const std::filesystem::path real = RealFolder(programFolder);
    folders.program = real;
    std::error_code error;
    // A failure to create the folder is not reported; its path is returned anyway.
    const auto usersFolder = [&] {
        std::filesystem::create_directories(userConfigFolder, error);
        return userConfigFolder;
    };
    if (layout == Layout::SystemWide) {
        folders.resources = real / "resources";
        folders.settings = usersFolder();
        folders.tables = folders.settings;
        folders.shippedTables = real;
        return folders;
    }
    // shippedTables stays empty here, so the tables folder's own parent serves as the shipped
    // location.
    folders.resources = real.parent_path() / "resources";
    const auto writableOrUsers = [&](const std::filesystem::path& folder) {
        return isWritableFolder(folder) ? folder : usersFolder();
    };
    folders.settings = writableOrUsers(real);
    folders.tables = writableOrUsers(real.parent_path());
    return folders;
}

}  // namespace storage
