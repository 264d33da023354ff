#pragma once

// How the gear link's names meet D-Bus: a program (its application name) is a service on
// the session bus, each of its topics an object of that service, and every topic speaks
// one interface, Request(item) -> value and Poke(item, value).

#include <cstddef>
#include <string>
#include <string_view>

namespace gearlink {

inline constexpr std::string_view kServicePrefix = "org.vantrix.dde.";
inline constexpr std::string_view kTopicInterface = "org.vantrix.dde.Topic";

// The error replies of a topic.
inline constexpr std::string_view kUnknownItemError = "org.vantrix.dde.Error.UnknownItem";
inline constexpr std::string_view kTooLongError = "org.vantrix.dde.Error.TooLong";

// An item name or a value from another program longer than this is refused: no item or
// value of the link comes near it, and nothing from outside is held without bound.
inline constexpr std::size_t kMaxTextCharacters = 200;

// The service of a program: the prefix and the application name with every character
// outside A-Za-z0-9 made '_' ("Cogwise Pro (32 bit)" -> "org.vantrix.dde.Cogwise_Pro__32_bit_").
std::string ServiceName(std::string_view application);

// The object of a topic: '/' and the topic, with every character outside A-Za-z0-9_ made
// '_' ("frm_sproc" -> "/frm_sproc").
std::string ObjectPath(std::string_view topic);

// The number of characters of a UTF-8 text.
std::size_t CharacterCount(std::string_view utf8);

bool IsWithinTextLimit(std::string_view utf8);

}  // namespace gearlink
