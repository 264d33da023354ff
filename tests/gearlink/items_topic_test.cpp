/*
 * Tests ParseItems, which turns ITEM=VALUE text into a topic that answers Request and takes Poke,
 * and ReadItemsFile, which reads a file into the same kind of result under a size limit. Each
 * result holds either a topic or an error text, and a parse error names the line at fault.
 */
#include <gtest/gtest.h>

#include <string>

#include "gearlink/peer/items_topic.h"
#include "tests/storage/temp_folder.h"

namespace {

using gearlink::peer::ParseItems;
using gearlink::peer::ReadItemsFile;

// Names are trimmed of spaces on both sides, CRLF endings are taken, and a value keeps its
// trailing space and everything after the first '='. An empty value stays "", so six lines give
// four items.
TEST(ItemsTopic, ReadsItemsSkippingBlankAndCommentLines) {
    const auto read = ParseItems(
        "# a gear set\r\n"
        "\r\n"
        "  txt_num_fronts =2\r\n"
        "txt_front(0)=39\n"
        "note=a=b \n"
        "empty=");
    ASSERT_TRUE(read.topic) << read.error;
    EXPECT_EQ(read.topic->size(), 4u);
    EXPECT_EQ(read.topic->Request("txt_num_fronts"), "2");
    EXPECT_EQ(read.topic->Request("txt_front(0)"), "39");
    EXPECT_EQ(read.topic->Request("note"), "a=b ");
    EXPECT_EQ(read.topic->Request("empty"), "");
    EXPECT_EQ(read.topic->Request("txt_front(1)"), std::nullopt);
}

// Poke only changes an item already read from the text; an unknown item is refused and not added.
TEST(ItemsTopic, PokesOnlyTheItemsItHolds) {
    auto read = ParseItems("txt_target_rpm=90\n");
    ASSERT_TRUE(read.topic);
    EXPECT_TRUE(read.topic->Poke("txt_target_rpm", "95"));
    EXPECT_EQ(read.topic->Request("txt_target_rpm"), "95");
    EXPECT_FALSE(read.topic->Poke("txt_wheel", "700"));
    EXPECT_EQ(read.topic->Request("txt_wheel"), std::nullopt);
}

// Line numbers count blank lines; an empty name counts as "not ITEM=VALUE", and a repeated name is
// refused on its second line.
TEST(ItemsTopic, NamesTheLineAtFault) {
    const std::pair<const char*, const char*> cases[] = {
        {"a=1\nb\n", "line 2: not ITEM=VALUE"},
        {"a=1\n\n =2\n", "line 3: not ITEM=VALUE"},
        {"a=1\na=2\n", "line 2: the item \"a\" is given twice"},
    };
    for (const auto& [text, error] : cases) {
        const auto read = ParseItems(text);
        EXPECT_FALSE(read.topic) << text;
        EXPECT_EQ(read.error, error);
    }
}

// One byte over kMaxItemsFileBytes gives a "cannot read" error instead of a parse; a missing file
// gives no topic either.
TEST(ItemsTopic, RefusesAFileTooLargeToBeAGearSet) {
    const storage_test::TempFolder folder;
    storage_test::WriteBytes(folder / "big.txt",
                             std::string(gearlink::peer::kMaxItemsFileBytes + 1, 'a'));
    const auto read = ReadItemsFile(folder / "big.txt");
    EXPECT_FALSE(read.topic);
    EXPECT_NE(read.error.find("cannot read"), std::string::npos);
    EXPECT_FALSE(ReadItemsFile(folder / "missing.txt").topic);
}

// The shipped sample: 2 chainrings (39, 53), 10 sprockets from 12 to 23, cadence 70 to 100.
TEST(ItemsTopic, TheSampleFileHoldsAWholeGearSet) {
    const auto read = ReadItemsFile(VANTRIX_SAMPLE_GEARS);
    ASSERT_TRUE(read.topic) << read.error;
    const auto& topic = *read.topic;
    EXPECT_EQ(topic.Request("txt_num_fronts"), "2");
    EXPECT_EQ(topic.Request("txt_num_rears"), "10");
    EXPECT_EQ(topic.Request("txt_max_rpm"), "100");
    EXPECT_EQ(topic.Request("txt_min_rpm"), "70");
    EXPECT_EQ(topic.Request("txt_target_rpm"), "90");
    EXPECT_EQ(topic.Request("txt_front(0)"), "39");
    EXPECT_EQ(topic.Request("txt_front(1)"), "53");
    const char* sprockets[] = {"12", "13", "14", "15", "16", "17", "18", "19", "21", "23"};
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(topic.Request("txt_rear(" + std::to_string(i) + ")"), sprockets[i]) << i;
    }
    // 17 is the five single items plus 2 chainrings and 10 sprockets.
    EXPECT_EQ(topic.size(), 17u);
}

}  // namespace
