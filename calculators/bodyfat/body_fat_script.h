#pragma once

// The body fat window driven by a script, without a display: loaded as the main window
// loads it, its buttons and sex picture clicked by name, closed as Exit closes it (the
// rider's measurements and the window's place written).

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "calculators/bodyfat/body_fat_model.h"
#include "controls/scripted_window.h"

namespace calculators::bodyfat {

class BodyFatScript : public controls::ScriptedWindow {
public:
    // Loads the window from the rider profile.
    explicit BodyFatScript(BodyFatModel& model);

    controls::FormModelBase& Form() override { return model_; }
    // cmd_calc, cmd_exit, and cmd_sex and picSex (the same).
    bool Click(std::string_view name) override;
    bool isClosed() const override { return closed_; }
    void Close() override;
    // The sex the picture shows and whether the hip row shows.
    std::vector<std::pair<std::string, std::string>> OtherTexts() const override;

private:
    BodyFatModel& model_;
    storage::FormPlacement placement_;
    bool closed_ = false;
};

}  // namespace calculators::bodyfat
