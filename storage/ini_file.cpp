#include "storage/ini_file.h"

#define SI_NO_CONVERSION
#define SI_IMPLEMENTATION
#include <SimpleIni.h>

#include <memory>
#include <optional>
#include <system_error>
#include <vector>

#include "core/number_text.h"
#include "storage/atomic_file.h"
#include "storage/bounded_file.h"

namespace storage {

namespace {

constexpr std::size_t kValueCharacters = 49;

// The file's sections and keys, or nothing when it exists but cannot be taken as an ini
// file (beyond kMaxStoredFileBytes, unreadable, or holding a zero byte). An absent file
// is an empty one.
std::optional<std::string> LoadContents(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::exists(file, error) && !error) {
        return std::string();
    }
    std::optional<std::string> contents = ReadBoundedFile(file);
    if (!contents || contents->find('\0') != std::string::npos) {
        return std::nullopt;
    }
    return contents;
}

bool IsLineEnd(char c) {
    return c == '\r' || c == '\n';
}

// A line that opens a section name but never closes it is no section header: the parser
// would otherwise take the name on into the lines below it, so that the name holds a line
// break and every save writes it out as one more line. Such a line is blanked, and like
// any other unreadable line it is dropped when the file is saved.
std::string WithoutUnclosedSectionLines(std::string_view contents) {
    std::string readable;
    readable.reserve(contents.size());
    std::size_t lineStart = 0;
    while (lineStart < contents.size()) {
        std::size_t lineEnd = lineStart;
        while (lineEnd < contents.size() && !IsLineEnd(contents[lineEnd])) {
            ++lineEnd;
        }
        const std::string_view line = contents.substr(lineStart, lineEnd - lineStart);
        const std::size_t first = line.find_first_not_of(" \t");
        const bool isUnclosedSection = first != std::string_view::npos && line[first] == '[' &&
                                       line.find(']', first) == std::string_view::npos;
        if (!isUnclosedSection) {
            readable.append(line);
        }
        if (lineEnd < contents.size()) {
            readable.push_back(contents[lineEnd]);
        }
        lineStart = lineEnd + 1;
    }
    return readable;
}

bool Parse(const std::string& contents, CSimpleIniA& ini) {
    const std::string readable = WithoutUnclosedSectionLines(contents);
    return ini.LoadData(readable.data(), readable.size()) >= 0;
}

bool HoldsLineEnd(std::string_view name) {
    return name.find_first_of("\r\n") != std::string_view::npos;
}

std::string CutAndTrim(std::string_view value) {
    std::string cut = core::FirstCharacters(value, kValueCharacters);
    const std::size_t begin = cut.find_first_not_of(' ');
    if (begin == std::string::npos) {
        return {};
    }
    const std::size_t end = cut.find_last_not_of(' ');
    return cut.substr(begin, end - begin + 1);
}

}  // namespace

struct IniFileSnapshot::Contents {
    CSimpleIniA ini;
};

IniFileSnapshot::IniFileSnapshot(const std::filesystem::path& file) {
    if (file.empty()) {
        return;
    }
    const std::optional<std::string> contents = LoadContents(file);
    auto read = std::make_unique<Contents>();
    if (contents && Parse(*contents, read->ini)) {
        contents_ = std::move(read);
    }
}

IniFileSnapshot::~IniFileSnapshot() = default;

std::string IniFileSnapshot::Read(std::string_view section, std::string_view key,
                                  std::string_view defaultValue) const {
    if (!contents_) {
        return CutAndTrim(defaultValue);
    }
    const char* value =
        contents_->ini.GetValue(std::string(section).c_str(), std::string(key).c_str());
    return CutAndTrim(value != nullptr ? std::string_view(value) : defaultValue);
}

std::string ReadIniString(std::string_view section, std::string_view key,
                          std::string_view defaultValue, const std::filesystem::path& file) {
    return IniFileSnapshot(file).Read(section, key, defaultValue);
}

bool WriteIniString(std::string_view section, std::string_view key, std::string_view value,
                    const std::filesystem::path& file) {
    const IniEntry entry{key, value};
    return WriteIniStrings(section, std::span(&entry, 1), file);
}

bool WriteIniStrings(std::string_view section, std::span<const IniEntry> entries,
                     const std::filesystem::path& file) {
    // A name with a line break would be written as a line of its own.
    if (file.empty() || HoldsLineEnd(section)) {
        return false;
    }
    std::vector<IniEntry> writable;
    writable.reserve(entries.size());
    for (const IniEntry& entry : entries) {
        if (!HoldsLineEnd(entry.key)) {
            writable.push_back(entry);
        }
    }
    const bool everyKey = writable.size() == entries.size();
    if (writable.empty()) {
        return everyKey;
    }
    // A file that cannot be read is left as it is rather than replaced by a few keys.
    const std::optional<std::string> contents = LoadContents(file);
    CSimpleIniA ini;
    ini.SetSpaces(false);
    if (!contents || !Parse(*contents, ini)) {
        return false;
    }
    const std::string sectionName(section);
    for (const IniEntry& entry : writable) {
        // A line break would end the value early and start a line of its own.
        std::string oneLine(entry.value);
        for (char& c : oneLine) {
            if (c == '\r' || c == '\n' || c == '\0') {
                c = ' ';
            }
        }
        if (ini.SetValue(sectionName.c_str(), std::string(entry.key).c_str(), oneLine.c_str()) <
            0) {
            return false;
        }
    }
    std::string saved;
    if (ini.Save(saved) < 0) {
        return false;
    }
    // An unchanged file is not written again: the end of a run writes every key, and most
    // hold what they held.
    if (saved == *contents) {
        return everyKey;
    }
    return !WriteFileAtomically(file, saved).has_value() && everyKey;
}

}  // namespace storage
