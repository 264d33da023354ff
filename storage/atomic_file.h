#pragma once

// Whole-file saves that never leave a half-written file: the contents go to a temporary
// file beside the target, which is then renamed over it. A save killed before its rename
// leaves its temporary file behind; the next save of the same file removes it.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace storage {

// Writes the bytes as the file's new contents. Returns the system's reason on failure;
// the old file is then untouched.
std::optional<std::string> WriteFileAtomically(const std::filesystem::path& file,
                                               std::string_view contents);

}  // namespace storage
