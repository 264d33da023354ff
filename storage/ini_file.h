#pragma once

// Settings files of the private-profile kind: "[section]" lines and "key=value" lines,
// names matched without regard to letter case. A read comes back cut to 49 characters and
// trimmed of spaces; a write keeps every section and key it does not touch. A line that
// opens a section name without closing it ("[Main" alone) is, like any other line that is
// neither a section nor a key, ignored by a read and dropped by a write. A file over
// kMaxStoredFileBytes (storage/bounded_file.h) or holding a zero byte reads as absent, and
// a write leaves it as it is. An empty path is no file: a read gives the default and a
// write stores nothing.

#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace storage {

// The stored value, or the default when the key or the file is absent; either cut to its
// first 49 characters and trimmed. Never fails.
std::string ReadIniString(std::string_view section, std::string_view key,
                          std::string_view defaultValue, const std::filesystem::path& file);

// A file read and parsed once, for reading many keys of it: Read gives what ReadIniString
// would at the moment the snapshot was taken.
class IniFileSnapshot {
public:
    explicit IniFileSnapshot(const std::filesystem::path& file);
    ~IniFileSnapshot();
    IniFileSnapshot(const IniFileSnapshot&) = delete;
    IniFileSnapshot& operator=(const IniFileSnapshot&) = delete;

    std::string Read(std::string_view section, std::string_view key,
                     std::string_view defaultValue) const;

private:
    struct Contents;
    std::unique_ptr<Contents> contents_;  // null for no file or one that cannot be read
};

// Creates the file, section and key as needed, replaces an existing value in place and
// saves the file whole (temporary file, then rename). False when the file cannot be saved
// or an existing file cannot be read, and when the section or key name holds a line
// break, and for an empty path. Line breaks in the value are written as spaces.
bool WriteIniString(std::string_view section, std::string_view key, std::string_view value,
                    const std::filesystem::path& file);

struct IniEntry {
    std::string_view key;
    std::string_view value;
};

// Writes several keys of one section with one read and at most one save of the file, each
// key as WriteIniString would. A key whose name holds a line break is left out and the
// others are written; false then, and whenever WriteIniString would give false.
bool WriteIniStrings(std::string_view section, std::span<const IniEntry> entries,
                     const std::filesystem::path& file);

}  // namespace storage
