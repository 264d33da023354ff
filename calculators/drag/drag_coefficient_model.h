#pragma once

// The drag coefficient window without a display. It estimates the drag coefficient of
// bike and rider from a freewheeling test: at the steady speed reached coasting down a
// known gradient, the power of gravity equals the rolling and air drag losses. It opens
// with the main window's set-up, recalculates at every change, and Use hands the
// coefficient and the test conditions back as field results.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "controls/form_elements.h"
#include "controls/form_model.h"
#include "storage/form_placement.h"

namespace calculators::drag {

enum class DragField {
    txt_mph,
    txt_kmh,
    txt_area,
    txt_gradient,
    txt_vertical_load_kg,
    txt_windspeed_mph,
    txt_windspeed_kmh,
};
class DragCoefficientModel;
using DragRow = controls::FieldRow<DragField, DragCoefficientModel>;

// The test conditions, as read from the window's boxes.
struct FreewheelTest {
    float roadKmh = 0.0F;
    float windKmh = 0.0F;  // a head wind is positive
    float gradientPercent = 0.0F;
    float weightKg = 0.0F;
    float frontalAreaM2 = 0.0F;
    float airDensity = 0.0F;
    float rollingCoefficient = 0.0F;
};

// The coefficient at which gravity's power, less the rolling loss, is all spent on air
// drag; none when it cannot be computed (no air speed, or a value beyond single precision).
std::optional<float> EstimateDragCoefficient(const FreewheelTest& test);

// The main window's texts the window opens with.
struct DragOpening {
    std::string airDensity;
    std::string area;
    std::string rollingCoefficient;
    std::string gradient;
    std::string weightKg;
    std::string windKmh;
    std::string roadKmh;
};

inline constexpr const char* kErrorText = "ERROR!";
inline constexpr const char* kDefaultPlaceTwips = "10";

class DragCoefficientModel : public controls::FormModel<DragField, DragCoefficientModel> {
public:
    // mainIni is the main settings file, which keeps the window's place.
    DragCoefficientModel(const char& decimalSeparator, storage::SettingsFiles mainIni);

    static std::span<const DragRow> Rows();
    std::vector<controls::NamedLabel> NamedLabels() const override;

    // Fills the window from the main window's texts and returns its stored place.
    storage::FormPlacement Form_Load(const DragOpening& opening);
    // Stores the place the window closes at.
    void Form_Unload(const storage::FormPlacement& placement);

    void cmd_calc_Click();
    // The results for the main window's boxes, in the order they are written; the caller
    // then sets the main window's exchange trigger so that it recalculates.
    std::vector<controls::FieldResult> cmdUse_Click() const;

    const std::string& DragCoefficientText() const { return lblDragCoefficient_.caption; }
    std::uint32_t DragCoefficientColour() const { return resultColour_; }
    bool isUseEnabled() const { return useEnabled_; }

private:
    // Every spin control of the window steps by the window's own rules.
    bool OwnStep(DragField field, controls::StepDirection direction);
    void RoadSpeedChanged(DragField field);
    void MphChanged() { RoadSpeedChanged(DragField::txt_mph); }
    void KmhChanged() { RoadSpeedChanged(DragField::txt_kmh); }
    double Clean(DragField field) const;

    storage::SettingsFiles mainIni_;
    controls::Label airDensity_;
    controls::Label rolling_;
    controls::Label lblDragCoefficient_;
    float rollingCoefficient_ = 0.0F;
    std::uint32_t resultColour_ = controls::colours::kBlue;
    bool useEnabled_ = true;
    bool loaded_ = false;
    bool followingRoadSpeed_ = false;
};

}  // namespace calculators::drag
