#pragma once

// Where a window stood, remembered in an ini file as its top and left edges in twips.

#include <filesystem>
#include <string_view>

namespace storage {

constexpr int kTwipsPerPixel = 15;

// Window positions are stored in twips and shown in pixels.
constexpr int PixelsFromTwips(long twips) {
    return static_cast<int>(twips / kTwipsPerPixel);
}
constexpr long TwipsFromPixels(int pixels) {
    return static_cast<long>(pixels) * kTwipsPerPixel;
}

// A settings file as a window uses it: read where it is found, written into the settings
// folder. The two differ while the user has no file of his own yet. Empty paths: the
// window keeps no settings (it reads its defaults and writes nothing).
struct SettingsFiles {
    std::filesystem::path toRead;
    std::filesystem::path toWrite;
};

struct FormPlacement {
    long topTwips = 0;
    long leftTwips = 0;
};

// Both keys read with ReadIniString; a stored value that is not a number falls back to
// its default (and a default that is not a number to 0).
FormPlacement ReadFormPlacement(const std::filesystem::path& file, std::string_view section,
                                std::string_view topKey, std::string_view leftKey,
                                std::string_view defaultTop, std::string_view defaultLeft);

// Writes both edges as decimal text.
void WriteFormPlacement(const std::filesystem::path& file, std::string_view section,
                        std::string_view topKey, std::string_view leftKey,
                        const FormPlacement& placement);

}  // namespace storage
