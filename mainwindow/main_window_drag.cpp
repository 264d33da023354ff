/*
 * Gives the drag coefficient window the seven box texts it opens with, exactly as they stand, and
 * passes the results it returns straight to ApplyResultsAndTrigger.
 */
#include "mainwindow/main_window_model.h"

namespace mainwindow {

calculators::drag::DragOpening MainWindowModel::DragOpening() const {
    return {Text(Field::txt_air_density),
            Text(Field::txt_area),
            Text(Field::txt_rolling_coefficient),
            Text(Field::txt_gradient),
            Text(Field::txt_vertical_load_kg),
            Text(Field::txt_windspeed_kmh),
            Text(Field::txt_kmh)};
}

void MainWindowModel::UseDragResults(std::span<const controls::FieldResult> results) {
    ApplyResultsAndTrigger(results);
}

}  // namespace mainwindow
