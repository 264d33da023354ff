#include "spincontrol/ole_colour.h"

#include <array>
#include <optional>

namespace spincontrol {

namespace {

// The palette role that stands for each system colour index; an index without a role
// (or outside the table) is black.
std::optional<QPalette::ColorRole> RoleOfSystemColour(unsigned index) {
    using R = QPalette::ColorRole;
    static constexpr std::array<std::optional<R>, 25> kRoles = {
        R::Mid,              // 0 scroll bar
        R::Window,           // 1 desktop
        R::Highlight,        // 2 active caption
        R::Window,           // 3 inactive caption
        R::Base,             // 4 menu
        R::Base,             // 5 window
        R::WindowText,       // 6 window frame
        R::Text,             // 7 menu text
        R::Text,             // 8 window text
        R::HighlightedText,  // 9 caption text
        R::Window,           // 10 active border
        R::Window,           // 11 inactive border
        R::Dark,             // 12 application workspace
        R::Highlight,        // 13 highlight
        R::HighlightedText,  // 14 highlighted text
        R::Button,           // 15 button face
        R::Dark,             // 16 button shadow
        R::PlaceholderText,  // 17 grey text
        R::ButtonText,       // 18 button text
        R::PlaceholderText,  // 19 inactive caption text
        R::Light,            // 20 3-D highlight
        R::Shadow,           // 21 3-D dark shadow
        R::Midlight,         // 22 3-D light
        R::ToolTipText,      // 23 tooltip text
        R::ToolTipBase,      // 24 tooltip background
    };
    if (index >= kRoles.size()) {
        return std::nullopt;
    }
    return kRoles[index];
}

}  // namespace

QColor ResolveOleColour(OleColour colour, const QPalette& palette) {
    if (colour & kSystemColourFlag) {
        const auto role = RoleOfSystemColour(colour & 0xFFu);
        return role ? palette.color(QPalette::Active, *role) : QColor(Qt::black);
    }
    return QColor(static_cast<int>(colour & 0xFFu), static_cast<int>((colour >> 8) & 0xFFu),
                  static_cast<int>((colour >> 16) & 0xFFu));
}

}  // namespace spincontrol
