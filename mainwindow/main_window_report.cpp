#include "mainwindow/main_window_report.h"

#include <sstream>
#include <string_view>

namespace mainwindow {

std::string ReportText(const MainWindowModel& model, const std::vector<std::string>& messages) {
    std::ostringstream out;
    auto row = [&out](std::string_view title, const std::string& a, const std::string& b = {}) {
        out << "  " << title;
        for (std::size_t i = title.size(); i < 26; ++i) {
            out << ' ';
        }
        out << a;
        if (!b.empty()) {
            for (std::size_t i = a.size(); i < 18; ++i) {
                out << ' ';
            }
            out << b;
        }
        out << '\n';
    };
    auto box = [&model](Field f) { return model.Box(f).text; };
    const char* computed = model.Computed() == mainwindow::ComputedQuantity::Time    ? "time"
                           : model.Computed() == mainwindow::ComputedQuantity::Speed ? "speed"
                                                                                     : "distance";
    out << "Vantrix - " << model.cmd_calorie_source.caption << " mode, " << computed
        << " computed\n\n";
    out << model.fra_1.caption << "\n";
    row("Drag coefficient", box(Field::txt_CD));
    row("Frontal Area", box(Field::txt_area) + " m2");
    row("Rolling Friction Coeff.", box(Field::txt_rolling_coefficient));
    row("Weight of Bike + Rider", box(Field::txt_vertical_load_kg) + " kg");
    row("Transmission Efficiency", box(Field::txt_t_efficiency) + " %");
    out << model.fra_speed.caption << "\n";
    row("Speed", box(Field::txt_mph) + " mph", box(Field::txt_kmh) + " kmh");
    out << model.fra_distance.caption << "\n";
    row("Distance", box(Field::txt_dist_miles) + " " + model.lbl_dist_miles.caption,
        box(Field::txt_dist_km) + " " + model.lbl_dist_km.caption);
    out << model.fra_time.caption << "\n";
    row("Duration",
        box(Field::txt_hrs) + " h " + box(Field::txt_min) + " m " + box(Field::txt_sec) + " s");
    out << "Gradient\n";
    row("Gradient", box(Field::txt_gradient) + " %",
        model.lblFreeWheelingIndicator.visible ? model.lblFreeWheelingIndicator.caption : "");
    out << model.fra_atmospherics.caption << "\n";
    row("Temperature", box(Field::txt_temp) + " C", box(Field::txt_farenheight) + " F");
    row("Pressure", box(Field::txt_baro) + " mm Hg", box(Field::txt_inch_hg) + " inch Hg");
    if (model.Box(Field::txt_humid).visible) {
        row("Relative Humidity", box(Field::txt_humid) + " %");
    }
    row("Air density", box(Field::txt_air_density) + " kg/m3",
        model.opt_method_0 ? "Method 1" : "Method 2");
    out << "Wind Speed\n";
    row("Wind", box(Field::txt_windspeed_mph) + " mph", box(Field::txt_windspeed_kmh) + " kmh");
    row("Wind Angle", box(Field::txtWindAngleDegrees) + " deg");
    row("", model.lblBikeAirSpeed.caption);
    if (model.lblCorrectedWindSpeed.visible) {
        row("", model.lblCorrectedWindSpeed.caption);
    }
    row("Wind chill", model.lblChill.caption);
    out << model.fra_dynamo.caption << (model.chk_dynamo ? " (engaged)" : "") << "\n";
    row("Resistance", box(Field::txt_dynamo) + " Watts/kmh");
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
    out << model.fra_turbo.caption << "\n";
    row("Trainer power", model.lbl_turbo_watts.caption, model.lbl_turbo_hp.caption);
    out << model.fra_energy.caption << (model.opt_calorie_0 ? " (Method 1)" : " (Method 2)")
        << "\n";
    row("Resting", box(Field::txt_resting_kcal) + " kcal/min");
    if (model.Box(Field::txt_cal_efficiency).visible) {
        row("Calorific Efficiency", box(Field::txt_cal_efficiency) + " %");
    }
    row("Rate", model.lbl_kcal_per_min.caption, model.lbl_kj_per_min.caption);
    row("Over the time", model.lbl_kcal.caption, model.lbl_kjoule.caption);
    row("Per distance", model.lbl_kcal_per_mile.caption, model.lbl_kj_per_km.caption);
    out << model.fra_thrust.caption << "\n";
    row("Gear", box(Field::txt_chainring) + " x " + box(Field::txt_freewheel) + " teeth");
    row("Tyre, crank", box(Field::txt_tyre_circ) + " cm", box(Field::txt_crank_length) + " mm");
    row("Tyre name", model.App().CurrentTyreName);
    row(model.lbl_thrust_title.caption, model.lbl_rpm.caption);
    row("Force", model.lbl_thrust_kg.caption, model.lbl_thrust_lbs.caption);
    row(model.lblPedalSpeedTitle.caption, model.lblPedalSpeedmetric.caption,
        model.lblPedalSpeedImp.caption);
    for (const std::string& message : messages) {
        out << "\nMessage: " << message << "\n";
    }
    return out.str();
}

}  // namespace mainwindow
