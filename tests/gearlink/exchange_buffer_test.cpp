// The exchange window as a peer sees it: items it may read and set, and the trigger that
// hands a gear and a road speed over.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gearlink/exchange_buffer.h"

namespace gearlink {
namespace {

// Keeps every GearPush it is handed, in order, so a test can check both how many pushes a poke
// caused and which texts each one carried.
class RecordingReceiver : public GearPushReceiver {
public:
    void PushGear(const GearPush& push) override { pushes.push_back(push); }
    std::vector<GearPush> pushes;
};

class ExchangeBufferTest : public ::testing::Test {
protected:
    RecordingReceiver receiver;
    // Declared after receiver so that members, built in declaration order, give the buffer a
    // receiver that already exists.
    ExchangeBuffer buffer{receiver};
};

TEST_F(ExchangeBufferTest, TriggerOneHandsTheValuesOverAndResets) {
    EXPECT_TRUE(buffer.Poke("dde_front_teeth", "50"));
    EXPECT_TRUE(buffer.Poke("dde_rear_teeth", "17"));
    EXPECT_TRUE(buffer.Poke("dde_kmh", "32.5"));
    // Poking the values alone pushes nothing; they are only handed over when the trigger is poked.
    EXPECT_TRUE(receiver.pushes.empty());
    EXPECT_TRUE(buffer.Poke("dde_trigger", "1"));
    ASSERT_EQ(receiver.pushes.size(), 1u);
    EXPECT_EQ(receiver.pushes[0].frontTeeth, "50");
    EXPECT_EQ(receiver.pushes[0].rearTeeth, "17");
    EXPECT_EQ(receiver.pushes[0].kmh, "32.5");
    // After the push the trigger reads back "0" again, while the poked values stay as they were.
    EXPECT_EQ(buffer.Request("dde_trigger"), "0");
    EXPECT_EQ(buffer.Request("dde_kmh"), "32.5");
}

TEST_F(ExchangeBufferTest, AnyOtherTriggerOnlyResets) {
    // Only the exact text "1" pushes: "0", an empty text, "11" and "1" with a leading space all
    // just reset the trigger to "0".
    for (const char* trigger : {"2", "0", "", "11", " 1"}) {
        EXPECT_TRUE(buffer.Poke("dde_trigger", trigger));
        EXPECT_EQ(buffer.dde_trigger, "0") << '"' << trigger << '"';
    }
    EXPECT_TRUE(receiver.pushes.empty());
}

TEST_F(ExchangeBufferTest, RefusesAnUnknownItemAndATextTooLong) {
    // txt_kmh is no item of this topic, so Poke and Request both refuse it; dde_is_metric shows a
    // known item takes a non-numeric text too.
    EXPECT_FALSE(buffer.Poke("txt_kmh", "30"));
    EXPECT_EQ(buffer.Request("txt_kmh"), std::nullopt);
    EXPECT_TRUE(buffer.Poke("dde_is_metric", "True"));
    EXPECT_EQ(buffer.Request("dde_is_metric"), "True");

    // Exactly kLongestPokedText characters are taken; one more is refused and leaves the stored
    // value as the last accepted one.
    EXPECT_TRUE(buffer.Poke("dde_kmh", std::string(kLongestPokedText, '9')));
    EXPECT_FALSE(buffer.Poke("dde_kmh", std::string(kLongestPokedText + 1, '9')));
    EXPECT_EQ(buffer.dde_kmh, std::string(kLongestPokedText, '9'));  // the last one taken
    // Characters are counted, not bytes.
    std::string accented;
    for (std::size_t i = 0; i < kLongestPokedText; ++i) {
        accented += "\u00E9";
    }
    // kLongestPokedText copies of "é" are twice as many bytes, yet the poke is still taken.
    EXPECT_TRUE(buffer.Poke("dde_front_teeth", accented));
    // The over-long trigger is refused before it can act, so no push happens anywhere in this
    // test.
    EXPECT_FALSE(buffer.Poke("dde_trigger", std::string(kLongestPokedText + 1, '1')));
    EXPECT_TRUE(receiver.pushes.empty());
}

}  // namespace
}  // namespace gearlink
