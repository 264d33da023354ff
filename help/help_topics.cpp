#include "help/help_topics.h"

#include <array>
#include <utility>

namespace help {

namespace {

// A window's object name and its page. A window added to the program adds its row here
// and its page to docs/help.
// One window a line, so that a window added is a line added.
// clang-format off
constexpr std::pair<std::string_view, std::string_view> kWindowPages[] = {
    {"frm_windcalc", "main_window.html"},
    {"frm_start_options", "start_options.html"},
    {"frm_graph_options", "graph.html"},
    {"frm_about", "about.html"},
    {"frm_chill", "chill.html"},
    {"frmDragCoefficient", "drag.html"},
    {"frm_oxygen", "oxygen.html"},
    {"frm_resting_kcal", "resting.html"},
    {"frmBodyFatPercentage", "bodyfat.html"},
    {"frm_altitude", "altitude.html"},
    {"frmIdealBodyWeight", "ideal_weight.html"},
    {"frmShoesize", "shoe_size.html"},
    {"frmCrankLength", "crank_length.html"},
    {"frm_tyre", "tyre_table.html"},
    {"frm_food", "food.html"},
    {"frm_protein", "protein.html"},
    {"frm_bmi", "bmi.html"},
    {"frm_ramp", "ramp.html"},
    {"frm_speed_for_power", "speed_for_power.html"},
};
// clang-format on

}  // namespace

std::string_view PageOfWindow(std::string_view windowName) {
    for (const auto& [window, page] : kWindowPages) {
        if (window == windowName) {
            return page;
        }
    }
    return kContentsPage;
}

std::string TopicAddress(std::string_view page) {
    std::string address = "qthelp://";
    address += kHelpNamespace;
    address += '/';
    address += kVirtualFolder;
    address += '/';
    address += page;
    return address;
}

}  // namespace help
