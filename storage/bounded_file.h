#pragma once

// Whole-file reads with a size bound, so that no stored file can make a reader allocate
// without limit.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace storage {

// Ride files, calibration files and settings files are a few kilobytes; a file beyond
// this size is not one of them and reads as unreadable.
inline constexpr std::size_t kMaxStoredFileBytes = 4 * 1024 * 1024;

// The file's bytes; nothing when it is missing, unreadable, not a regular file, or
// larger than maxBytes.
std::optional<std::string> ReadBoundedFile(const std::filesystem::path& file,
                                           std::size_t maxBytes = kMaxStoredFileBytes);

}  // namespace storage
