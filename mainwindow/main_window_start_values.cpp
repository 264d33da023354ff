// What a start puts into the main window's boxes before its first cycle: the stored
// values of the last run, and a first start's values for everything else.

#include "core/number_text.h"
#include "core/units.h"
#include "mainwindow/main_window_model.h"

namespace mainwindow {

// Stored values pass through Number and back to text, so they appear with the current separator.
// wholeNumber cleans the stored text and rounds it to a whole number first. Every box not carried
// in StartValues gets the same fixed first-start value at each start, whatever the last run held.
void MainWindowModel::ApplyStartValues(const StartValues& values) {
    const char separator = DecimalSeparator();
    auto NumberToText = [separator](double value) { return core::NumberToText(value, separator); };
    auto userNumber = [this, &NumberToText](const std::string& stored) {
        return NumberToText(Number(stored));
    };
    auto wholeNumber = [&NumberToText](const std::string& stored) {
        return NumberToText(core::RoundHalfEven(core::nfnCleanDecimalString(stored)));
    };
    // The remembered altitude and sea-level pressure are reset on every start, not restored.
    rememberedAltitudeM = 0.0f;
    rememberedSeaLevelMb = 1013.0f;

    Assign(Field::txt_dynamo, NumberToText(0.55));
    lbl_dynamo_watts.caption.clear();
    lbl_dynamo_hp.caption.clear();
    Assign(Field::txtWindAngleDegrees, "0");
    lbl_file.caption = values.rideFilePath;
    Assign(Field::txt_CD, "1");
    Assign(Field::txt_area, NumberToText(0.5));
    Assign(Field::txt_baro, userNumber(values.baro));
    Assign(Field::txt_temp, userNumber(values.temp));
    Assign(Field::txt_humid, userNumber(values.humid));
    Assign(Field::txt_mph, userNumber(values.mph));
    // The km/h box is derived from the mph box just written, not stored, and is formatted to two
    // decimals. It reads back the mph text after its round trip through Number, so both boxes
    // agree.
    Assign(Field::txt_kmh,
           core::FormatPattern(Number(Text(Field::txt_mph)) * core::kKmPerMile, "0.00", separator));
    Assign(Field::txt_air_density, userNumber(values.airDensity));
    Assign(Field::txt_hrs, userNumber(values.hrs));
    Assign(Field::txt_min, userNumber(values.min));
    Assign(Field::txt_sec, userNumber(values.sec));
    Assign(Field::txt_rolling_coefficient, NumberToText(0.004));
    Assign(Field::txt_vertical_load_kg, "75");
    Assign(Field::txt_gradient, "0");
    Assign(Field::txt_resting_kcal, NumberToText(1.4));
    Assign(Field::txt_t_efficiency, NumberToText(98.5));
    Assign(Field::txt_cal_efficiency, "28");
    lbl_drag_watts.caption.clear();
    lbl_kcal.caption.clear();
    lbl_kjoule.caption.clear();
    Assign(Field::txt_chainring, wholeNumber(values.chainring));
    Assign(Field::txt_freewheel, wholeNumber(values.freewheel));
    Assign(Field::txt_tyre_circ, NumberToText(211.5));
    app_.CurrentTyreName = "700 x 25C";
    Assign(Field::txt_crank_length, "170");
    Assign(Field::txt_windspeed_mph, "0");

    // The humidity box shows only with the first air method, and the calorie efficiency box only
    // with the first calorie method. Each box's visibility follows the option restored with it.
    opt_method_0 = values.airMethod1;
    Box(Field::txt_humid).visible = opt_method_0;
    opt_calorie_0 = values.kcalMethod1;
    Box(Field::txt_cal_efficiency).visible = opt_calorie_0;
    // Raised so the next calculation redraws the slope picture for the restored gradient.
    slopeRedrawFlag = true;
}

}  // namespace mainwindow
