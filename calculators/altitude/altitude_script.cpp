/*
 * Drives the altitude model by control name for a script. The constructor loads the model and
 * keeps the window's place. Click sends button names to the model's handlers. Use and Close both
 * end in Unload, which stores that place and marks the window closed, after which Click refuses
 * every name. What Use handed back and what the main window remembers both depend on the model's
 * result flag, so Close, which clears that flag, leaves both empty.
 */
#include "calculators/altitude/altitude_script.h"

namespace calculators::altitude {

namespace {

// Spells a flag as the window's other texts spell it.
std::string TrueFalse(bool value) {
    return value ? "True" : "False";
}

}  // namespace

AltitudeScript::AltitudeScript(const char& decimalSeparator, storage::SettingsFiles mainIni,
                               const AltitudeOpening& opening)
    : model_(decimalSeparator, std::move(mainIni)) {
    // The place read at load is kept so that Unload writes it back when the window closes.
    placement_ = model_.Form_Load(opening);
}

bool AltitudeScript::Click(std::string_view name) {
    if (closed_) {
        return false;
    }
    if (name == "cmd_calc") {
        model_.cmd_calc_Click();
    } else if (name == "cmd_use") {
        // A Use that yields nothing leaves the window open (the model has beeped), so only a Use
        // with results keeps them and unloads.
        if (std::optional<std::vector<controls::FieldResult>> results = model_.cmd_use_Click()) {
            handedBack_ = std::move(*results);
            Unload();
        }
    } else if (name == "cmd_exit") {
        Close();
    } else if (name == "ctlRotatingCuboid1") {
        // The bare name stands for a left-button press; the _right suffix selects the right
        // button.
        model_.ctlRotatingCuboid1_MouseDown(AltitudeModel::CubeButton::Left);
    } else if (name == "ctlRotatingCuboid1_right") {
        model_.ctlRotatingCuboid1_MouseDown(AltitudeModel::CubeButton::Right);
    } else {
        // An unknown name counts as not clicked, just as any name does once closed.
        return false;
    }
    return true;
}

void AltitudeScript::Close() {
    if (closed_) {
        return;
    }
    model_.cmd_exit_Click();
    handedBack_.clear();
    Unload();
}

void AltitudeScript::Unload() {
    model_.Form_Unload(placement_);
    closed_ = true;
}

std::vector<controls::FieldResult> AltitudeScript::HandedBack() const {
    return model_.ResultFlag() ? handedBack_ : std::vector<controls::FieldResult>{};
}

std::optional<AltitudeRemembered> AltitudeScript::Remembered() const {
    // Only a window that is closed with the result flag still set has values for the main window
    // to remember.
    if (!closed_ || !model_.ResultFlag()) {
        return std::nullopt;
    }
    return model_.Remembered();
}

std::vector<std::pair<std::string, std::string>> AltitudeScript::OtherTexts() const {
    std::vector<std::pair<std::string, std::string>> texts{{"Tag", TrueFalse(model_.ResultFlag())}};
    const std::pair<const char*, const controls::RotatingCuboid*> cubes[] = {
        {"ctlRotatingCuboid1", &model_.ctlRotatingCuboid1},
        {"ctlRotatingCuboid2", &model_.ctlRotatingCuboid2}};
    for (const auto& [name, cube] : cubes) {
        const std::string prefix = std::string(name) + ".";
        // A cube with no height gives an empty size text rather than a number.
        const std::optional<std::int16_t> side = cube->CubeHeight();
        texts.emplace_back(prefix + "CubeSize", side ? std::to_string(*side) : std::string());
        texts.emplace_back(prefix + "CubeColour", std::to_string(cube->Properties().CubeColour));
        texts.emplace_back(prefix + "Angle", std::to_string(cube->Angle()));
        texts.emplace_back(prefix + "Enabled", TrueFalse(cube->Enabled()));
    }
    return texts;
}

}  // namespace calculators::altitude
