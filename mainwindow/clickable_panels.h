#pragma once

// The main window's panels that do something when clicked, and the labels whose click
// does what their panel's click does. The click handling and the hover highlighting both
// read these tables: a panel that reacts to a click turns red under the pointer, except
// over the inputs it holds.

#include <array>
#include <string_view>

namespace mainwindow {

enum class ClickAction { SwapLossesThrust, SwapAtmosphericsDynamo, CycleComputed, PedalUnits };

// A control inside a panel, or a spin control and its box taken as one area.
struct InputArea {
    std::string_view first;
    std::string_view second{};
};

struct ClickablePanel {
    std::string_view name;
    ClickAction action;
    std::array<InputArea, 7> inputs{};
};

// Time, speed and distance: a click makes another of them the computed one. A computed
// (disabled) panel still takes the click, and is not marked while disabled.
inline constexpr std::array<ClickablePanel, 3> kComputedPanels{{
    {"fra_speed", ClickAction::CycleComputed, {{{"spn_mph", "txt_mph"}, {"spn_kph", "txt_kmh"}}}},
    {"fra_distance",
     ClickAction::CycleComputed,
     {{{"spn_dist_miles", "txt_dist_miles"}, {"spn_dist_km", "txt_dist_km"}}}},
    {"fra_time", ClickAction::CycleComputed, {{{"txt_hrs"}, {"txt_min"}, {"txt_sec"}}}},
}};

// Panels that give their place to their partner, in the order the hover marks them.
inline constexpr std::array<ClickablePanel, 2> kSwappingPanels{{
    {"fra_dynamo", ClickAction::SwapAtmosphericsDynamo, {{{"txt_dynamo"}}}},
    {"fra_atmospherics",
     ClickAction::SwapAtmosphericsDynamo,
     {{{"txt_farenheight"},
       {"txt_temp", "spn_tmp"},
       {"txt_baro", "spn_baro"},
       {"txt_humid", "spn_humid"},
       {"txt_air_density", "spn_air_density"},
       {"txt_inch_hg"},
       {"cmd_calc_density"}}}},
}};

// The losses and the thrust panels share one place; a click there swaps them. The hover
// marks that place by its own rule.
inline constexpr std::array<ClickablePanel, 2> kThrustPlacePanels{{
    {"fra_losses", ClickAction::SwapLossesThrust, {}},
    {"fra_thrust",
     ClickAction::SwapLossesThrust,
     {{{"cmd_gearset"},
       {"spn_chainring", "txt_chainring"},
       {"spn_freewheel", "txt_freewheel"},
       {"spn_crank_length", "txt_crank_length"},
       {"spn_tyre_circ", "txt_tyre_circ"},
       {"cmdCrankLength"},
       {"cmd_tyre_circ"}}}},
}};

struct ClickableLabel {
    std::string_view name;
    ClickAction action;
};

inline constexpr std::array<ClickableLabel, 48> kClickableLabels{{
    {"lblfra_lossesLabelArray_0", ClickAction::SwapLossesThrust},
    {"lblfra_lossesLabelArray_1", ClickAction::SwapLossesThrust},
    {"lblfra_lossesLabelArray_2", ClickAction::SwapLossesThrust},
    {"lblfra_lossesLabelArray_3", ClickAction::SwapLossesThrust},
    {"lbl_drag_watts", ClickAction::SwapLossesThrust},
    {"lbl_drag_horsepower", ClickAction::SwapLossesThrust},
    {"lbl_rolling_resistance_watt", ClickAction::SwapLossesThrust},
    {"lbl_rolling_resistance_hp", ClickAction::SwapLossesThrust},
    {"lbl_gravity_watts", ClickAction::SwapLossesThrust},
    {"lbl_gravity_hp", ClickAction::SwapLossesThrust},
    {"lbl_trans_watt", ClickAction::SwapLossesThrust},
    {"lbl_trans_hp", ClickAction::SwapLossesThrust},
    {"lblFraThrustLabelArray_0", ClickAction::SwapLossesThrust},
    {"lblFraThrustLabelArray_1", ClickAction::SwapLossesThrust},
    {"lblFraThrustLabelArray_2", ClickAction::SwapLossesThrust},
    {"lblFraThrustLabelArray_3", ClickAction::SwapLossesThrust},
    {"lblFraThrustLabelArray_4", ClickAction::SwapLossesThrust},
    {"lbl_thrust_title", ClickAction::SwapLossesThrust},
    {"lbl_thrust_kg", ClickAction::SwapLossesThrust},
    {"lbl_thrust_lbs", ClickAction::SwapLossesThrust},
    {"lbl_rpm", ClickAction::SwapLossesThrust},
    {"lblPedalSpeedmetric", ClickAction::SwapLossesThrust},
    {"lblPedalSpeedImp", ClickAction::SwapLossesThrust},
    {"lblFrfra_atmosphericsLabelArray_0", ClickAction::SwapAtmosphericsDynamo},
    {"lblFrfra_atmosphericsLabelArray_1", ClickAction::SwapAtmosphericsDynamo},
    {"lblFrfra_atmosphericsLabelArray_2", ClickAction::SwapAtmosphericsDynamo},
    {"lblFrfra_atmosphericsLabelArray_3", ClickAction::SwapAtmosphericsDynamo},
    {"lblFrfra_atmosphericsLabelArray_4", ClickAction::SwapAtmosphericsDynamo},
    {"lblFrfra_atmosphericsLabelArray_5", ClickAction::SwapAtmosphericsDynamo},
    {"lblFrfra_atmosphericsLabelArray_6", ClickAction::SwapAtmosphericsDynamo},
    {"lbl_humid", ClickAction::SwapAtmosphericsDynamo},
    {"lbl_humid_unit", ClickAction::SwapAtmosphericsDynamo},
    {"lblFraDynamoLabelArray_0", ClickAction::SwapAtmosphericsDynamo},
    {"lblFraDynamoLabelArray_1", ClickAction::SwapAtmosphericsDynamo},
    {"lblFraDynamoLabelArray_2", ClickAction::SwapAtmosphericsDynamo},
    {"lbl_dynamo_watts", ClickAction::SwapAtmosphericsDynamo},
    {"lbl_dynamo_hp", ClickAction::SwapAtmosphericsDynamo},
    {"lblFraRoadSpeedAndTimeLabelArray_0", ClickAction::CycleComputed},
    {"lblFraRoadSpeedAndTimeLabelArray_1", ClickAction::CycleComputed},
    {"lblFraRoadSpeedAndTimeLabelArray_2", ClickAction::CycleComputed},
    {"lblFraRoadSpeedAndTimeLabelArray_3", ClickAction::CycleComputed},
    {"lblFraRoadSpeedAndTimeLabelArray_4", ClickAction::CycleComputed},
    {"lbl_dist_miles", ClickAction::CycleComputed},
    {"lbl_dist_km", ClickAction::CycleComputed},
    {"lbl_kcal", ClickAction::CycleComputed},
    {"lbl_kjoule", ClickAction::CycleComputed},
    {"lblPedalSpeedTitle", ClickAction::PedalUnits},
    {"lblRPMPedals", ClickAction::PedalUnits},
}};

}  // namespace mainwindow
