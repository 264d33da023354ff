#include "gearlink/dbus_names.h"

namespace gearlink {

namespace {

bool IsPlainLetterOrDigit(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Continuation bytes (10xxxxxx) belong to the UTF-8 character before them.
bool IsContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// A bus name element or a path element may hold only A-Za-z0-9 and '_'; a bus name element
// may not be empty nor start with a digit, so such a name gets a leading '_'.
std::string NameElement(std::string_view name) {
    std::string element;
    element.reserve(name.size() + 1);
    if (name.empty() || IsDigit(name.front())) {
        element += '_';
    }
    for (const char c : name) {
        if (!IsContinuationByte(c)) {
            element += IsPlainLetterOrDigit(c) ? c : '_';
        }
    }
    return element;
}

}  // namespace

std::string ServiceName(std::string_view application) {
    return std::string(kServicePrefix) + NameElement(application);
}

std::string ObjectPath(std::string_view topic) {
    return "/" + NameElement(topic);
}

std::size_t CharacterCount(std::string_view utf8) {
    std::size_t count = 0;
    for (const char c : utf8) {
        if (!IsContinuationByte(c)) {
            ++count;
        }
    }
    return count;
}

bool IsWithinTextLimit(std::string_view utf8) {
    return CharacterCount(utf8) <= kMaxTextCharacters;
}

}  // namespace gearlink
