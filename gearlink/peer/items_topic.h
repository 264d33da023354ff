#pragma once

// A topic whose items are read from a small text file, one ITEM=VALUE a line: what
// gear-peer serves in place of the gear calculator.

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "gearlink/topic.h"

namespace gearlink::peer {

class ItemsTopic : public TopicSource {
public:
    std::optional<std::string> Request(std::string_view item) const override;
    // Sets an item the topic holds; a new item is refused.
    bool Poke(std::string_view item, std::string_view value) override;

    // Adds an item; false when the topic holds it already.
    bool Add(std::string item, std::string value);
    std::size_t size() const { return items_.size(); }

private:
    std::map<std::string, std::string, std::less<>> items_;
};

struct ItemsRead {
    std::optional<ItemsTopic> topic;
    // Why the items could not be read, with the line where one is at fault.
    std::string error;
};

// Lines end with LF or CR LF; blank lines and lines starting with '#' are skipped; spaces
// around the item name are dropped, the value is kept as written.
ItemsRead ParseItems(std::string_view text);

// An items file is a few hundred bytes; a larger one than this is not one.
inline constexpr std::size_t kMaxItemsFileBytes = 64 * 1024;

ItemsRead ReadItemsFile(const std::filesystem::path& file);

}  // namespace gearlink::peer
