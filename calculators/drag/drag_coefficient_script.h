#pragma once

// The drag coefficient window as a script drives it: opened from the main window's texts,
// its Calculate, Use and Exit buttons pressed by name. Use, while enabled, closes it with
// the coefficient and the test conditions handed back; every close stores its place.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "calculators/drag/drag_coefficient_model.h"
#include "controls/scripted_form.h"
#include "storage/form_placement.h"

namespace calculators::drag {

class DragCoefficientScript final
    : public controls::ScriptedForm<DragCoefficientModel, storage::FormPlacement> {
public:
    // Opens the window as its opener does: the boxes from opening, the place from mainIni
    // (empty paths: no settings file is read or written).
    DragCoefficientScript(const char& decimalSeparator, storage::SettingsFiles mainIni,
                          const DragOpening& opening);

    // A press of a disabled Use does nothing, as on the screen.
    bool Click(std::string_view name) override;
    std::vector<controls::FieldResult> HandedBack() const override { return handedBack_; }
    std::vector<std::pair<std::string, std::string>> OtherTexts() const override;

private:
    std::vector<controls::FieldResult> handedBack_;
};

}  // namespace calculators::drag
