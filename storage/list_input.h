#pragma once

// Fields of a text read as list input: leading spaces and tabs skipped, a comma or the
// end of the line ends a field, trailing spaces dropped, and a field that begins with a
// double quote runs to the next double quote. Lines end with CR LF, LF or a lone CR.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace storage {

// The text as one item that ListInput gives back unchanged, for the files' writers: line
// breaks become spaces (an item keeps its line), and a text the reader would change (a
// comma, a leading double quote, a blank at either end) is put in double quotes, each
// double quote inside it then written as an apostrophe.
std::string ListItem(std::string_view text);

class ListInput {
public:
    // The text must outlive the reader.
    explicit ListInput(std::string_view text) : text_(text) {}

    // The next field; nothing once the text is used up (reading past the end).
    std::optional<std::string> NextField();
    bool isAtEnd() const { return position_ >= text_.size(); }

private:
    bool isLineEnd(std::size_t at) const;
    void SkipLineEnd();

    std::string_view text_;
    std::size_t position_ = 0;
};

}  // namespace storage
