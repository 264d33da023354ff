#include "storage/bounded_file.h"

#include <fstream>
#include <system_error>

namespace storage {

std::optional<std::string> ReadBoundedFile(const std::filesystem::path& file,
                                           std::size_t maxBytes) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) {
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    // Read by chunks rather than trusting the size the folder reports: the file may
    // change while it is read.
    std::string contents;
    char chunk[16384];
    while (in) {
        in.read(chunk, sizeof chunk);
        const auto got = static_cast<std::size_t>(in.gcount());
        if (contents.size() + got > maxBytes) {
            return std::nullopt;
        }
        contents.append(chunk, got);
    }
    if (in.bad()) {
        return std::nullopt;
    }
    return contents;
}

}  // namespace storage
