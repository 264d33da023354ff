// The main window's files: the ride file that holds a bike-and-rider set-up, and the
// turbo calibration file that replaces the trainer's power table.

#include "core/decimal_separator.h"
#include "mainwindow/main_window_model.h"
#include "storage/turbo_file.h"

namespace mainwindow {

namespace {

// Maps a ride-file field to the box it fills. TyreName has no box, yet it also reaches the return
// below and gets txt_tyre_circ, so callers must handle it first, as ReadRideFile does.
Field BoxOf(storage::RideField field) {
    switch (field) {
        case storage::RideField::DragCoefficient:
            return Field::txt_CD;
        case storage::RideField::FrontalArea:
            return Field::txt_area;
        case storage::RideField::RollingCoefficient:
            return Field::txt_rolling_coefficient;
        case storage::RideField::WeightKg:
            return Field::txt_vertical_load_kg;
        case storage::RideField::TransmissionEfficiency:
            return Field::txt_t_efficiency;
        case storage::RideField::RestingKcal:
            return Field::txt_resting_kcal;
        case storage::RideField::CalorificEfficiency:
            return Field::txt_cal_efficiency;
        case storage::RideField::Dynamo:
            return Field::txt_dynamo;
        case storage::RideField::CrankLength:
            return Field::txt_crank_length;
        case storage::RideField::TyreCircumference:
        case storage::RideField::TyreName:
            break;
    }
    return Field::txt_tyre_circ;
}

}  // namespace

// A file that cannot be read to its end sets nothing: a half-read set-up would mix the
// new bike's first figures with the old one's last.
bool MainWindowModel::ReadRideFile(const std::string& path) {
    const storage::RideFileRead read = storage::ReadRideFile(path, app_.DecimalSeparator);
    if (read.error) {
        Message(*read.error);
        return false;
    }
    // Each value goes through Assign, so change rules run box by box, in the file's order. The
    // tyre name goes to the application state instead of a box.
    for (const auto& [field, text] : read.assignments) {
        if (field == storage::RideField::TyreName) {
            app_.CurrentTyreName = text;
        } else {
            Assign(BoxOf(field), text);
        }
    }
    return true;
}

// Collects the texts exactly as the boxes show them, without parsing. The tyre name comes from the
// application state.
storage::RideTexts MainWindowModel::CurrentRideTexts() const {
    storage::RideTexts texts;
    texts.dragCoefficient = Text(Field::txt_CD);
    texts.frontalArea = Text(Field::txt_area);
    texts.rollingCoefficient = Text(Field::txt_rolling_coefficient);
    texts.weightKg = Text(Field::txt_vertical_load_kg);
    texts.transmissionEfficiency = Text(Field::txt_t_efficiency);
    texts.restingKcal = Text(Field::txt_resting_kcal);
    texts.calorificEfficiency = Text(Field::txt_cal_efficiency);
    texts.dynamo = Text(Field::txt_dynamo);
    texts.crankLength = Text(Field::txt_crank_length);
    texts.tyreCircumference = Text(Field::txt_tyre_circ);
    texts.tyreName = app_.CurrentTyreName;
    return texts;
}

// A write failure is shown as a warning and returns false, and the model is left unchanged either
// way.
bool MainWindowModel::WriteRideFile(const std::string& path) {
    const std::optional<std::string> failure =
        storage::WriteRideFile(path, CurrentRideTexts(), app_.DecimalSeparator);
    if (failure) {
        Message(*failure, MessageIcon::Warning);
        return false;
    }
    return true;
}

// An empty path is ignored without a message. Report decides whether a failed read beeps and shows
// the error, and in both cases the current calibration stays.
void MainWindowModel::LoadTurboCalibration(const std::string& path, Report report) {
    if (path.empty()) {
        return;
    }
    storage::TurboFileRead read = storage::ReadTurboCalibrationFile(path);
    if (!read.calibration) {
        if (report == Report::Shown) {
            Beep();
            Message(read.error);
        }
        return;
    }
    // On success the calibration is replaced whole, and the turbo panel's caption takes its name.
    app_.TurboCalibration = std::move(*read.calibration);
    fra_turbo.caption = app_.TurboCalibration.name;
}

}  // namespace mainwindow
