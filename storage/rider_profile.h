#pragma once

// The rider's profile in the main settings file: the section the body calculators share,
// so that a weight or height one of them stores is where the others start the next time.

#include <filesystem>
#include <string>
#include <string_view>

namespace storage {

inline constexpr std::string_view kRiderSection = "Rider";
inline constexpr std::string_view kRiderWeightKey = "kg";
inline constexpr std::string_view kRiderHeightKey = "Height";

// The stored number as the box shows it (the general form with the box's separator); the
// default's number when the key is absent or its text holds no digit.
std::string ReadRiderNumber(const std::filesystem::path& ini, std::string_view key,
                            std::string_view defaultText, char decimalSeparator);

// Stores a box's text with its separator turned into a full stop.
void WriteRiderText(const std::filesystem::path& ini, std::string_view key,
                    std::string_view boxText, char decimalSeparator);

}  // namespace storage
