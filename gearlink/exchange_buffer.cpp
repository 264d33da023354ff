/*
 * Maps the five item names to the buffer's string fields through one lookup shared by Request and
 * Poke. A poke that sets dde_trigger runs TriggerChanged. TriggerChanged pushes the three gear
 * texts to the receiver when the trigger reads "1", and in every case then resets it to "0".
 */
#include "gearlink/exchange_buffer.h"

#include "core/number_text.h"

namespace gearlink {

namespace {

// The item's text in the buffer, const or not as the buffer is; none for an unknown item.
template <class Buffer>
auto ItemIn(Buffer& buffer, std::string_view item) -> decltype(&buffer.dde_trigger) {
    if (item == "dde_front_teeth") {
        return &buffer.dde_front_teeth;
    }
    if (item == "dde_rear_teeth") {
        return &buffer.dde_rear_teeth;
    }
    if (item == "dde_kmh") {
        return &buffer.dde_kmh;
    }
    if (item == "dde_trigger") {
        return &buffer.dde_trigger;
    }
    if (item == "dde_is_metric") {
        return &buffer.dde_is_metric;
    }
    return nullptr;
}

}  // namespace

std::optional<std::string> ExchangeBuffer::Request(std::string_view item) const {
    if (const std::string* text = ItemIn(*this, item)) {
        return *text;
    }
    return std::nullopt;
}

bool ExchangeBuffer::Poke(std::string_view item, std::string_view value) {
    std::string* text = ItemIn(*this, item);
    // The length is counted in characters; a 201-character value is refused, and the item keeps
    // its old text.
    if (text == nullptr || core::CharacterCount(value) > kLongestPokedText) {
        return false;
    }
    *text = std::string(value);
    if (text == &dde_trigger) {
        TriggerChanged();
    }
    return true;
}

void ExchangeBuffer::TriggerChanged() {
    if (dde_trigger == "1") {
        receiver_.PushGear({dde_front_teeth, dde_rear_teeth, dde_kmh});
    }
    ResetTrigger();
}

}  // namespace gearlink
