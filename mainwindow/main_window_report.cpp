/*
 * Turns the main window model into a plain-text report. It starts with a heading that names the
 * calorie-source caption and the quantity being computed. Each panel's caption follows, with
 * indented rows of its inputs and results, and each message comes last. Every row goes through one
 * padding helper that counts UTF-8 characters, so titles end at column 26 and second values start
 * 18 characters after the first, whatever bytes the units take. Optional rows follow the model's
 * visibility flags, so the text lists only what the window shows.
 */
#include "mainwindow/main_window_report.h"

#include <algorithm>
#include <sstream>
#include <string_view>

namespace mainwindow {

std::string ReportText(const MainWindowModel& model, const std::vector<std::string>& messages) {
    std::ostringstream out;
    // Columns are counted in characters: a unit such as "°C" takes two bytes for one.
    auto width = [](std::string_view text) {
        // Counts each byte that is not a UTF-8 continuation byte (10xxxxxx). For example, "°C" is
        // three bytes, C2 B0 43; B0 is skipped, so its width is 2.
        return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
            return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
        }));
    };
    auto row = [&out, &width](std::string_view title, const std::string& a,
                              const std::string& b = {}) {
        out << "  " << title;
        // Pads the title to 26 characters after the two-space indent. "Drag coefficient" has 16
        // characters and gets 10 spaces; a title of 26 or more gets no padding, so the value
        // follows it directly.
        for (std::size_t i = width(title); i < 26; ++i) {
            out << ' ';
        }
        out << a;
        // With no second value the row ends after a, without padding. Otherwise a is padded to 18
        // characters so that every second column lines up.
        if (!b.empty()) {
            for (std::size_t i = width(a); i < 18; ++i) {
                out << ' ';
            }
            out << b;
        }
        out << '\n';
    };
    auto box = [&model](Field f) { return model.Box(f).text; };
    // A box's text followed by the unit its row names.
    auto measured = [&model](Field f) {
        const std::string_view unit = MainWindowModel::RowOf(f).unit;
        // An empty unit adds nothing, so no trailing space is left. For example, a txt_area text
        // of "0.50" gives "0.50 m²".
        return model.Box(f).text + (unit.empty() ? "" : " " + std::string(unit));
    };
    // Any quantity other than Time or Speed is reported as distance.
    const char* computed = model.Computed() == mainwindow::ComputedQuantity::Time    ? "time"
                           : model.Computed() == mainwindow::ComputedQuantity::Speed ? "speed"
                                                                                     : "distance";
    out << "Vantrix - " << model.cmd_calorie_source.caption << " mode, " << computed
        << " computed\n\n";
    out << model.fra_1.caption << "\n";
    row("Drag coefficient", box(Field::txt_CD));
    row("Frontal Area", measured(Field::txt_area));
    row("Rolling Friction Coeff.", box(Field::txt_rolling_coefficient));
    row("Weight of Bike + Rider", measured(Field::txt_vertical_load_kg));
    row("Transmission Efficiency", measured(Field::txt_t_efficiency));
    out << model.fra_speed.caption << "\n";
    row("Speed", measured(Field::txt_mph), measured(Field::txt_kmh));
    out << model.fra_distance.caption << "\n";
    // The distance boxes are followed by their labels' captions, not by a unit from their rows.
    row("Distance", box(Field::txt_dist_miles) + " " + model.lbl_dist_miles.caption,
        box(Field::txt_dist_km) + " " + model.lbl_dist_km.caption);
    out << model.fra_time.caption << "\n";
    // Joins the three time boxes, each with its unit, for example "1 h 30 min 0 s".
    row("Duration",
        measured(Field::txt_hrs) + " " + measured(Field::txt_min) + " " + measured(Field::txt_sec));
    out << "Gradient\n";
    row("Gradient", measured(Field::txt_gradient),
        model.lblFreeWheelingIndicator.visible ? model.lblFreeWheelingIndicator.caption : "");
    out << model.fra_atmospherics.caption << "\n";
    row("Temperature", measured(Field::txt_temp), measured(Field::txt_farenheight));
    row("Pressure", measured(Field::txt_baro), measured(Field::txt_inch_hg));
    // Humidity is listed only while its box is shown. The same holds below for calorific
    // efficiency, the corrected wind speed and the watts per kg.
    if (model.Box(Field::txt_humid).visible) {
        row("Relative Humidity", measured(Field::txt_humid));
    }
    row("Air density", measured(Field::txt_air_density),
        model.opt_method_0 ? "Method 1" : "Method 2");
    out << "Wind Speed\n";
    row("Wind", measured(Field::txt_windspeed_mph), measured(Field::txt_windspeed_kmh));
    row("Wind Angle", measured(Field::txtWindAngleDegrees));
    // An empty title is padded with 26 spaces, so the caption sits in the value column under the
    // wind rows.
    row("", model.lblBikeAirSpeed.caption);
    if (model.lblCorrectedWindSpeed.visible) {
        row("", model.lblCorrectedWindSpeed.caption);
    }
    row("Wind chill", model.lblChill.caption);
    out << model.fra_dynamo.caption << (model.chk_dynamo ? " (engaged)" : "") << "\n";
    row("Resistance", measured(Field::txt_dynamo));
    row("Dynamo", model.lbl_dynamo_watts.caption, model.lbl_dynamo_hp.caption);
    out << model.fra_losses.caption << "\n";
    row("Wind Resistance", model.lbl_drag_watts.caption, model.lbl_drag_horsepower.caption);
    row("Rolling Resistance", model.lbl_rolling_resistance_watt.caption,
        model.lbl_rolling_resistance_hp.caption);
    row("Gravity", model.lbl_gravity_watts.caption, model.lbl_gravity_hp.caption);
    row("Transmission", model.lbl_trans_watt.caption, model.lbl_trans_hp.caption);
    out << model.fra_power.caption << "\n";
    row("@ R-Wheel", model.lbl_r_wheel_watts.caption, model.lbl_r_wheel_hp.caption);
    row("@ Pedals", model.lbl_pedals_watts.caption, model.lbl_pedals_hp.caption);
    if (model.lbl_watts_per_kg.visible) {
        row("", model.lbl_watts_per_kg.caption);
    }
    out << model.fra_turbo.caption << "\n";
    row("Trainer power", model.lbl_turbo_watts.caption, model.lbl_turbo_hp.caption);
    // opt_calorie_0 selects the Method 1 label, as opt_method_0 does for air density.
    out << model.fra_energy.caption << (model.opt_calorie_0 ? " (Method 1)" : " (Method 2)")
        << "\n";
    row("Resting", measured(Field::txt_resting_kcal));
    if (model.Box(Field::txt_cal_efficiency).visible) {
        row("Calorific Efficiency", measured(Field::txt_cal_efficiency));
    }
    row("Rate", model.lbl_kcal_per_min.caption, model.lbl_kj_per_min.caption);
    row("Over the time", model.lbl_kcal.caption, model.lbl_kjoule.caption);
    row("Per distance", model.lbl_kcal_per_mile.caption, model.lbl_kj_per_km.caption);
    out << model.fra_thrust.caption << "\n";
    row("Gear", box(Field::txt_chainring) + " x " + box(Field::txt_freewheel) + " teeth");
    row("Tyre, crank", measured(Field::txt_tyre_circ), measured(Field::txt_crank_length));
    row("Tyre name", model.App().CurrentTyreName);
    row(model.lbl_thrust_title.caption, model.lbl_rpm.caption);
    row("Force", model.lbl_thrust_kg.caption, model.lbl_thrust_lbs.caption);
    row(model.lblPedalSpeedTitle.caption, model.lblPedalSpeedmetric.caption,
        model.lblPedalSpeedImp.caption);
    // Each message follows a blank line, in the order given. An empty list adds nothing after the
    // gearing rows.
    for (const std::string& message : messages) {
        out << "\nMessage: " << message << "\n";
    }
    return out.str();
}

}  // namespace mainwindow
