/*
 * Splits a text into list-input fields one at a time, and builds items that the splitter gives
 * back unchanged. A ListInput borrows the text and keeps a position into it. Each NextField call
 * skips leading blanks and reads one quoted or unquoted field. It then steps past exactly one
 * comma or one line end, so the next call starts at the next field. ListItem makes the changes the
 * reader would undo or misread before the text is written.
 */
#include "storage/list_input.h"

namespace storage {

namespace {

// An empty item never needs quotes. Otherwise it is quoted when the reader would change it: a
// leading quote would open a quoted field, a leading blank would be skipped, a trailing blank
// dropped, and a comma would end the field. Example: "a,b" needs quotes, "a b" does not.
bool NeedsQuotes(std::string_view item) {
    return !item.empty() &&
           (item.front() == '"' || item.front() == ' ' || item.front() == '\t' ||
            item.back() == ' ' || item.back() == '\t' || item.find(',') != std::string_view::npos);
}

}  // namespace

std::string ListItem(std::string_view text) {
    std::string item(text);
    for (char& c : item) {
        if (c == '\r' || c == '\n') {
            c = ' ';
        }
    }
    if (!NeedsQuotes(item)) {
        return item;
    }
    // Inside the quotes a double quote would close the field early, so each one becomes an
    // apostrophe; for example ' "x' is written as "' 'x".
    for (char& c : item) {
        if (c == '"') {
            c = '\'';
        }
    }
    return '"' + item + '"';
}

// The caller must keep at below the text's size.
bool ListInput::isLineEnd(std::size_t at) const {
    return text_[at] == '\n' || text_[at] == '\r';
}

// A CR followed by an LF is taken as one line end, and a lone CR or lone LF also counts as one.
// Two LFs in a row are two ends, so "a\n\nb" gives "a", "", "b".
void ListInput::SkipLineEnd() {
    if (position_ < text_.size() && text_[position_] == '\r') {
        ++position_;
    }
    if (position_ < text_.size() && text_[position_] == '\n') {
        ++position_;
    }
}

// A text ending in a comma gives no empty last field: "a," gives "a", then nothing.
std::optional<std::string> ListInput::NextField() {
    if (isAtEnd()) {
        return std::nullopt;
    }
    while (position_ < text_.size() && (text_[position_] == ' ' || text_[position_] == '\t')) {
        ++position_;
    }

    std::string field;
    if (position_ < text_.size() && text_[position_] == '"') {
        // A quoted field may hold commas and line ends; without a closing quote it runs
        // to the end of the text.
        const std::size_t begin = position_ + 1;
        std::size_t close = text_.find('"', begin);
        if (close == std::string_view::npos) {
            close = text_.size();
        }
        field.assign(text_.substr(begin, close - begin));
        // Without a closing quote the position is left at the end of the text.
        position_ = close < text_.size() ? close + 1 : close;
        // Whatever follows the closing quote up to the field's end is passed over.
        while (position_ < text_.size() && text_[position_] != ',' && !isLineEnd(position_)) {
            ++position_;
        }
    } else {
        const std::size_t begin = position_;
        while (position_ < text_.size() && text_[position_] != ',' && !isLineEnd(position_)) {
            ++position_;
        }
        std::string_view raw = text_.substr(begin, position_ - begin);
        // Only spaces are cut from the end, not tabs. A field of nothing gives an empty text.
        const std::size_t last = raw.find_last_not_of(' ');
        raw = last == std::string_view::npos ? std::string_view() : raw.substr(0, last + 1);
        field.assign(raw);
    }

    // Exactly one separator is used up, which keeps empty fields between separators countable.
    if (position_ < text_.size()) {
        if (text_[position_] == ',') {
            ++position_;
        } else {
            SkipLineEnd();
        }
    }
    return field;
}

}  // namespace storage
