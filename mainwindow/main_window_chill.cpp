#include "core/number_text.h"
#include "mainwindow/main_window_model.h"

namespace mainwindow {

namespace {
constexpr std::string_view kTurboCaption = "Turbo";
}  // namespace

// With a turbo trainer the wind is the one typed in; on the road it is the apparent wind.
calculators::chill::ChillStart MainWindowModel::ChillStart() const {
    calculators::chill::ChillStart start;
    start.airTemperature = Text(Field::txt_temp);
    start.windKmh =
        cmd_calorie_source.caption == kTurboCaption
            ? static_cast<float>(core::nfnCleanDecimalString(Text(Field::txt_windspeed_kmh)))
            : mApparentWindKMH;
    return start;
}

}  // namespace mainwindow
