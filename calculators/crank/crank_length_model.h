#pragma once

// The crank length window without a display: the rider's inside-leg measurement (inches
// and cm) in, the recommended pedal crank length out, red when the leg lies outside the
// range the rule of thumb was made for. Use hands the length to the main window's crank
// length box. The measurement and the window's place are kept in its own settings file.

#include <cstdint>
#include <span>
#include <vector>

#include "controls/colours.h"
#include "controls/form_elements.h"
#include "controls/form_model.h"
#include "storage/form_placement.h"

namespace calculators::crank {

// The window's own settings file, in the settings folder.
inline constexpr const char* kSettingsFileName = "crank.ini";

enum class CrankField { txtInch, txtCm };
class CrankLengthModel;
using CrankRow = controls::FieldRow<CrankField, CrankLengthModel>;

inline constexpr std::uint32_t kInRangeColour = controls::colours::kBlue;
inline constexpr std::uint32_t kOutOfRangeColour = controls::colours::kRed;

// The recommended crank length in mm for an inside leg in cm, in single precision.
float RecommendedCrankLengthMm(float insideLegCm);

class CrankLengthModel : public controls::FormModel<CrankField, CrankLengthModel> {
public:
    // crankIni is the window's own settings file.
    CrankLengthModel(const char& decimalSeparator, storage::SettingsFiles crankIni);

    static std::span<const CrankRow> Rows();
    std::vector<controls::NamedLabel> NamedLabels() const override;

    // Reads the stored measurement into the boxes and calculates; returns the window's
    // place.
    storage::FormPlacement Form_Load();
    // Writes the measurement and the window's place.
    void Form_Unload(const storage::FormPlacement& placement);

    // The crank length for the cm box into lblOutput, coloured by the leg's range.
    void cmd_calc_Click();
    // The crank length for the main window's box, when there is one to hand back; none
    // (with a beep) otherwise, and the window stays open.
    std::vector<controls::FieldResult> cmdUse_Click();

    std::uint32_t OutputColour() const { return outputColour_; }
    float CrankLengthMm() const { return crankLengthMm_; }

    controls::Label lblOutput;

private:
    // A box changed: one calculation, once its twin is in step.
    void LegChanged();

    storage::SettingsFiles crankIni_;
    float crankLengthMm_ = 0.0F;
    std::uint32_t outputColour_ = kInRangeColour;
};

}  // namespace calculators::crank
