#include <gtest/gtest.h>

#include <string>

#include "gearlink/dbus_names.h"

namespace {

struct NameCase {
    const char* name;
    const char* service;
    const char* path;
};

// A bus name element holds only A-Za-z0-9_ and starts with no digit; a path element
// holds only A-Za-z0-9_.
constexpr NameCase kNameCases[] = {
    {"Cogwise Pro (32 bit)", "org.vantrix.dde.Cogwise_Pro__32_bit_", "/Cogwise_Pro__32_bit_"},
    {"vantrx", "org.vantrix.dde.vantrx", "/vantrx"},
    {"frm_sproc", "org.vantrix.dde.frm_sproc", "/frm_sproc"},
    {"frm_dde_buffer", "org.vantrix.dde.frm_dde_buffer", "/frm_dde_buffer"},
    {"a.b-c/d", "org.vantrix.dde.a_b_c_d", "/a_b_c_d"},
    // One '_' a character, not a byte: "ü" and "ß" are two bytes each in UTF-8.
    {"Grüße", "org.vantrix.dde.Gr__e", "/Gr__e"},
    {"32bit", "org.vantrix.dde._32bit", "/_32bit"},
    {"", "org.vantrix.dde._", "/_"},
};

TEST(GearLinkNames, MapApplicationsToServicesAndTopicsToObjects) {
    for (const NameCase& c : kNameCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(gearlink::ServiceName(c.name), c.service);
        EXPECT_EQ(gearlink::ObjectPath(c.name), c.path);
    }
}

TEST(GearLinkNames, CountTheTextLimitInCharactersNotBytes) {
    const std::string ascii(gearlink::kMaxTextCharacters, 'x');
    EXPECT_TRUE(gearlink::IsWithinTextLimit(ascii));
    EXPECT_FALSE(gearlink::IsWithinTextLimit(ascii + "x"));

    std::string accented;
    for (std::size_t i = 0; i < gearlink::kMaxTextCharacters; ++i) {
        accented += "é";
    }
    EXPECT_EQ(gearlink::CharacterCount(accented), gearlink::kMaxTextCharacters);
    EXPECT_TRUE(gearlink::IsWithinTextLimit(accented));
    EXPECT_FALSE(gearlink::IsWithinTextLimit(accented + "é"));
}

}  // namespace
