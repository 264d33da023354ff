/*
 * Reads an items file into an in-memory topic and serves it. ReadItemsFile loads the file with a
 * size bound, and ParseItems splits it into lines and adds each ITEM=VALUE to an ItemsTopic;
 * Request and Poke then look items up by name in its map. Parsing stops at the first bad or
 * repeated line and reports that line's number. A poke can change a value but never add an item,
 * so the set of items is fixed once parsing succeeds.
 */
#include "gearlink/peer/items_topic.h"

#include <utility>

#include "storage/bounded_file.h"

namespace gearlink::peer {

namespace {

// Only spaces and tabs are dropped; a text of nothing but these, such as " \t ", gives an empty
// view.
std::string_view TrimSpaces(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

ItemsRead Failure(std::size_t lineNumber, std::string reason) {
    return {std::nullopt, "line " + std::to_string(lineNumber) + ": " + std::move(reason)};
}

}  // namespace

std::optional<std::string> ItemsTopic::Request(std::string_view item) const {
    // The map's transparent comparator lets a string_view be looked up without building a string.
    const auto found = items_.find(item);
    if (found == items_.end()) {
        return std::nullopt;
    }
    return found->second;
}

bool ItemsTopic::Poke(std::string_view item, std::string_view value) {
    const auto found = items_.find(item);
    if (found == items_.end()) {
        return false;
    }
    found->second = std::string(value);
    return true;
}

bool ItemsTopic::Add(std::string item, std::string value) {
    // try_emplace leaves an existing entry and its value untouched, so a repeated item is reported
    // and does not overwrite the first.
    return items_.try_emplace(std::move(item), std::move(value)).second;
}

ItemsRead ParseItems(std::string_view text) {
    ItemsTopic topic;
    // Every line is counted, blank and comment lines included, so a reported number matches the
    // line in the file.
    std::size_t lineNumber = 0;
    while (!text.empty()) {
        ++lineNumber;
        const auto end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // A last line without LF is taken whole: "a=1\nb=2" gives "a=1" then "b=2". A trailing LF
        // empties the text and ends the loop with no extra line.
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        if (TrimSpaces(line).empty() || TrimSpaces(line).front() == '#') {
            continue;
        }
        // Only the first '=' splits, so "a=b=c" gives item "a" and value "b=c".
        const auto equals = line.find('=');
        const std::string_view item =
            TrimSpaces(line.substr(0, equals == std::string_view::npos ? line.size() : equals));
        if (equals == std::string_view::npos || item.empty()) {
            return Failure(lineNumber, "not ITEM=VALUE");
        }
        // The value is not trimmed, so "a = 1" gives item "a" and value " 1".
        if (!topic.Add(std::string(item), std::string(line.substr(equals + 1)))) {
            return Failure(lineNumber, "the item \"" + std::string(item) + "\" is given twice");
        }
    }
    return {std::move(topic), {}};
}

ItemsRead ReadItemsFile(const std::filesystem::path& file) {
    const std::optional<std::string> text = storage::ReadBoundedFile(file, kMaxItemsFileBytes);
    if (!text) {
        return {std::nullopt, "cannot read " + file.string() + " (missing, unreadable or over " +
                                  std::to_string(kMaxItemsFileBytes / 1024) + " KiB)"};
    }
    ItemsRead read = ParseItems(*text);
    if (!read.topic) {
        // Parse errors carry only "line N: ...", so the file's name is put in front here.
        read.error = file.string() + ", " + read.error;
    }
    return read;
}

}  // namespace gearlink::peer
