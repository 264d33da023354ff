#pragma once

// The texts a window model holds for its view: boxes, labels and panels, by control name.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "controls/colours.h"

namespace controls {

struct TextBox {
    std::string text;
    int maxLength = 0;  // 0: no limit
    bool visible = true;
    bool changed = false;  // set by every change of the text, cleared by the twin rule
    std::uint32_t backColour = colours::kWindowBackground;
};

struct Label {
    std::string caption;
    bool visible = true;
};

struct Panel {
    std::string caption;
    bool visible = true;
    bool enabled = true;
};

struct NamedLabel {
    std::string_view name;
    const Label* label = nullptr;
};

struct NamedPanel {
    std::string_view name;
    const Panel* panel = nullptr;
};

// A value a companion window hands back to the window that opened it: the box it is for,
// by control name, and the text to put there.
struct FieldResult {
    std::string field;
    std::string text;
    bool operator==(const FieldResult&) const = default;
};

}  // namespace controls
