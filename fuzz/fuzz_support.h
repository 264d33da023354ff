#pragma once

// What the fuzz targets share: a scratch folder for the files a reader needs, and a check
// that stops the run with the input kept when a property does not hold.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>

#include <unistd.h>

namespace fuzz {

// A folder of this process's own, in memory where the system has /dev/shm, so that the
// saves' flushes to disk do not set the pace; removed when the run ends.
inline const std::filesystem::path& ScratchFolder() {
    static const std::filesystem::path folder = [] {
        std::error_code error;
        std::filesystem::path base = "/dev/shm";
        if (!std::filesystem::is_directory(base, error)) {
            base = std::filesystem::temp_directory_path();
        }
        std::filesystem::path made = base / ("vantrix-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(made);
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(ScratchFolder(), ignored);
        });
        return made;
    }();
    return folder;
}

inline std::filesystem::path ScratchFile(std::string_view name) {
    return ScratchFolder() / std::string(name);
}

inline void WriteBytes(const std::filesystem::path& file, std::string_view bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::string ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A property that failed: libFuzzer keeps the input that made it fail.
[[noreturn]] inline void Fail(std::string_view what, std::string_view expected = {},
                              std::string_view got = {}) {
    std::fprintf(stderr, "property failed: %.*s\n  expected [%.*s]\n  got      [%.*s]\n",
                 static_cast<int>(what.size()), what.data(), static_cast<int>(expected.size()),
                 expected.data(), static_cast<int>(got.size()), got.data());
    std::abort();
}

inline void Expect(bool holds, std::string_view what) {
    if (!holds) {
        Fail(what);
    }
}

inline void ExpectEqual(std::string_view expected, std::string_view got, std::string_view what) {
    if (expected != got) {
        Fail(what, expected, got);
    }
}

}  // namespace fuzz
