#pragma once

// The exchange window frm_dde_buffer: the items a peer program sets to send one gear and a
// road speed into the main window. Setting the trigger to "1" hands the three values over;
// any other text only resets it. The window is never shown and holds no rule of the main
// window: what a push does belongs to the receiver.

#include <optional>
#include <string>
#include <string_view>

#include "gearlink/topic.h"

namespace gearlink {

// One gear and a road speed, as the peer wrote them.
struct GearPush {
    std::string frontTeeth;
    std::string rearTeeth;
    std::string kmh;
};

class GearPushReceiver {
public:
    virtual ~GearPushReceiver() = default;
    virtual void PushGear(const GearPush& push) = 0;
};

// A peer's text longer than this is refused: no box takes one anywhere near as long.
inline constexpr std::size_t kLongestPokedText = 200;

class ExchangeBuffer final : public TopicSource {
public:
    // The topic the buffer is served under, beside the program's own name.
    static constexpr std::string_view kTopic = "frm_dde_buffer";

    explicit ExchangeBuffer(GearPushReceiver& receiver) : receiver_(receiver) {}

    std::optional<std::string> Request(std::string_view item) const override;
    // Sets an item; false for an item the buffer does not hold or a text too long.
    bool Poke(std::string_view item, std::string_view value) override;
    // Puts the trigger back to "0" without handing anything over.
    void ResetTrigger() { dde_trigger = "0"; }

    std::string dde_front_teeth;
    std::string dde_rear_teeth;
    std::string dde_kmh;
    std::string dde_trigger = "0";
    std::string dde_is_metric;  // kept for the peer; nothing reads it

private:
    void TriggerChanged();

    GearPushReceiver& receiver_;
};

}  // namespace gearlink
