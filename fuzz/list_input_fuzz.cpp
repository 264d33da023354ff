// Any text read as list input: the reader ends, every field is part of the text, and a
// field written as the files' writers write it reads back as they promise.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "fuzz/fuzz_support.h"
#include "fuzz/list_item.h"
#include "storage/list_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    storage::ListInput input(text);
    std::size_t fields = 0;
    while (std::optional<std::string> field = input.NextField()) {
        ++fields;
        // Every field but one at the very end takes at least one byte of the text.
        fuzz::Expect(fields <= size + 1, "the reader comes to an end");
        fuzz::Expect(field->size() <= size, "a field is no longer than the text");
        // Written back as an item, as the ride and tyre files write their texts.
        const std::string item = storage::ListItem(*field) + "\r\nnext";
        storage::ListInput again(item);
        fuzz::ExpectEqual(fuzz::ItemAsReadBack(*field), again.NextField().value_or("(none)"),
                          "a field written as an item reads back");
        fuzz::ExpectEqual("next", again.NextField().value_or("(none)"),
                          "an item keeps to its line");
    }
    fuzz::Expect(input.isAtEnd(), "nothing is read past the end");
    fuzz::Expect(!input.NextField(), "the end stays the end");
    return 0;
}
