// Any settings file and any section, key and value: a value written reads back, a second
// write of the same value leaves the file as it is, a failed write leaves it untouched,
// and a write of another key keeps the first.

#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/number_text.h"
#include "fuzz/fuzz_support.h"
#include "storage/ini_file.h"

namespace {

// A section or key name of the kind the program uses: letters, digits, inner spaces and a
// few marks; the checks of what reads back hold for these.
bool IsPlainName(std::string_view name) {
    if (name.empty() || name.front() == ' ' || name.back() == ' ') {
        return false;
    }
    for (const char c : name) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                           (c >= '0' && c <= '9') || c == ' ' || c == '_' || c == '.' || c == '-' ||
                           c == '(' || c == ')';
        if (!plain) {
            return false;
        }
    }
    return true;
}

std::string_view Trimmed(std::string_view text, std::string_view blanks) {
    const std::size_t begin = text.find_first_not_of(blanks);
    if (begin == std::string_view::npos) {
        return {};
    }
    return text.substr(begin, text.find_last_not_of(blanks) - begin + 1);
}

// The value a read gives after a write: line breaks and zero bytes written as spaces,
// blanks at either end not kept by the file's format, then cut to 49 characters and
// trimmed of spaces.
std::string ReadBack(std::string_view value) {
    std::string line(value);
    for (char& c : line) {
        if (c == '\r' || c == '\n' || c == '\0') {
            c = ' ';
        }
    }
    const std::string cut = core::FirstCharacters(Trimmed(line, " \t"), 49);
    return std::string(Trimmed(cut, " "));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const std::string section = input.ConsumeRandomLengthString(40);
    const std::string key = input.ConsumeRandomLengthString(40);
    const std::string value = input.ConsumeRandomLengthString(120);
    const std::string contents = input.ConsumeRemainingBytesAsString();

    const std::filesystem::path file = fuzz::ScratchFile("settings.ini");
    fuzz::WriteBytes(file, contents);
    const std::string before = storage::ReadIniString(section, key, "", file);
    fuzz::Expect(core::CharacterCount(before) <= 49, "a read is at most 49 characters");

    const bool written = storage::WriteIniString(section, key, value, file);
    if (!written) {
        fuzz::Expect(fuzz::ReadBytes(file) == contents, "a failed write leaves the file as it was");
        return 0;
    }
    if (!IsPlainName(section) || !IsPlainName(key)) {
        return 0;
    }
    const std::string expected = ReadBack(value);
    fuzz::ExpectEqual(expected, storage::ReadIniString(section, key, "\x01", file),
                      "a written value reads back");

    // The parser lays a file written by hand out anew over the first saves (comments above
    // a section are set apart from it, blank lines at the top dropped); within a few saves
    // of the same value the file settles, and from then on it does not change.
    std::string previous = fuzz::ReadBytes(file);
    bool settled = false;
    for (int save = 0; save < 4 && !settled; ++save) {
        fuzz::Expect(storage::WriteIniString(section, key, value, file), "a new write succeeds");
        const std::string now = fuzz::ReadBytes(file);
        settled = now == previous;
        previous = now;
    }
    fuzz::Expect(settled, "writing the same value again settles the file");

    const std::string otherKey = key == "Other" ? "Another" : "Other";
    fuzz::Expect(storage::WriteIniString(section, otherKey, "1", file), "another key is written");
    fuzz::ExpectEqual(expected, storage::ReadIniString(section, key, "\x01", file),
                      "writing another key keeps the first");
    fuzz::Expect(storage::WriteIniString(section, key, expected, file),
                 "the value read can be written");
    const std::string rewritten = fuzz::ReadBytes(file);
    fuzz::Expect(storage::WriteIniString(section, key, expected, file),
                 "the value read can be written again");
    fuzz::ExpectEqual(rewritten, fuzz::ReadBytes(file), "the file does not grow");
    return 0;
}
