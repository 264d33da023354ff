// The main window's side of the gear link. A pull asks the gear calculator for the rider's
// gear set, item by item, into the hidden labels; the chainring and freewheel boxes then
// show its last gear on a cyan background and their steps go through the gear set's lists
// instead of counting teeth. A push is a gear and a road speed that a peer writes into the
// exchange window, which hands them over here.

#include <span>
#include <utility>
#include <vector>

#include "controls/colours.h"
#include "core/number_text.h"
#include "mainwindow/main_window_model.h"

namespace mainwindow {

namespace {

using controls::colours::kCyan;
using controls::colours::kRed;
using controls::colours::kWhite;

constexpr const char* kPullFailed =
    "Direct update has failed.\r"
    "\r"
    "Most likely this is because:\r"
    "1. Cogwise Pro is not running\r"
    "2. Cogwise Pro is older than version 1.1\r"
    "3. Cogwise Pro contains invalid data\r";

// No item of the gear calculator comes anywhere near as long; a longer one is no gear set.
constexpr std::size_t kLongestItemText = 200;

}  // namespace

void MainWindowModel::PullGearSet(gearlink::TopicClient& gearCalculator) {
    if (app_.GearSetMode) {
        SetGearBoxColour(kWhite);
        app_.GearSetMode = false;
        return;
    }
    std::optional<gearlink::GearSet> gears = RequestGearSet(gearCalculator);
    if (!gears) {
        Beep();
        Message(kPullFailed, MessageIcon::Information);
        app_.GearSetMode = false;
        return;
    }
    app_.GearSet = std::move(*gears);
    SetGearBoxColour(kCyan);
    Assign(Field::txt_chainring, core::NumberToText(app_.GearSet.Chainring(), DecimalSeparator()));
    Assign(Field::txt_freewheel, core::NumberToText(app_.GearSet.Sprocket(), DecimalSeparator()));
    app_.GearSetMode = true;
    cmd_calc_Click();
}

std::optional<gearlink::GearSet> MainWindowModel::RequestGearSet(
    gearlink::TopicClient& gearCalculator) {
    const std::pair<std::string_view, Label*> counts[] = {
        {gearlink::kChainringCountItem, &dde_num_fronts},
        {gearlink::kSprocketCountItem, &dde_num_rears},
        {gearlink::kHighestCadenceItem, &dde_max_rpm},
        {gearlink::kLowestCadenceItem, &dde_min_rpm},
    };
    for (const auto& [item, label] : counts) {
        if (!RequestInto(gearCalculator, item, *label)) {
            return std::nullopt;
        }
    }
    // One list of teeth: its count is checked before its items are asked for, so that no
    // more are asked for than the labels can hold.
    const auto requestTeeth = [&](const Label& count, std::span<Label> labels,
                                  std::string (*itemOf)(std::size_t),
                                  std::vector<std::string>& teeth) {
        const std::optional<std::size_t> gears =
            gearlink::ReadGearCount(count.caption, labels.size());
        for (std::size_t i = 0; gears && i < *gears; ++i) {
            if (!RequestInto(gearCalculator, itemOf(i), labels[i])) {
                return false;
            }
            teeth.push_back(labels[i].caption);
        }
        return gears.has_value();
    };
    gearlink::GearSetTexts texts{dde_max_rpm.caption, dde_min_rpm.caption, {}, {}};
    if (!requestTeeth(dde_num_rears, dde_rear, gearlink::SprocketItem, texts.sprocketTeeth) ||
        !requestTeeth(dde_num_fronts, dde_front, gearlink::ChainringItem, texts.chainringTeeth)) {
        return std::nullopt;
    }
    if (!RequestInto(gearCalculator, gearlink::kTargetCadenceItem, dde_target_rpm)) {
        return std::nullopt;
    }
    return gearlink::ReadGearSet(texts);
}

bool MainWindowModel::RequestInto(gearlink::TopicClient& gearCalculator, std::string_view item,
                                  Label& label) {
    const std::optional<std::string> text = gearCalculator.Request(item);
    if (!text || core::CharacterCount(*text) > kLongestItemText) {
        return false;
    }
    label.caption = *text;
    return true;
}

void MainWindowModel::SetGearBoxColour(std::uint32_t colour) {
    Box(Field::txt_chainring).backColour = colour;
    Box(Field::txt_freewheel).backColour = colour;
}

bool MainWindowModel::GearSetStep(Field field, controls::StepDirection direction) {
    if (!app_.GearSetMode) {
        return false;
    }
    gearlink::GearSet& gears = app_.GearSet;
    const bool isUp = direction == controls::StepDirection::Up;
    bool moved = false;
    if (field == Field::txt_chainring) {
        moved = gears.MoveChainring(isUp ? gearlink::GearMove::Next : gearlink::GearMove::Previous);
        if (moved) {
            Assign(field, core::NumberToText(gears.Chainring(), DecimalSeparator()));
        }
    } else if (field == Field::txt_freewheel) {
        // Up is a higher gear: the sprocket before this one in the list.
        moved = gears.MoveSprocket(isUp ? gearlink::GearMove::Previous : gearlink::GearMove::Next);
        if (moved) {
            Assign(field, core::NumberToText(gears.Sprocket(), DecimalSeparator()));
        }
    } else {
        return false;
    }
    if (!moved) {
        Beep();
    }
    return true;
}

std::uint32_t MainWindowModel::CadenceColour() const {
    const bool isGearSetShown = Box(Field::txt_chainring).backColour == kCyan;
    return isGearSetShown && app_.GearSet.isOutsideCadenceRange(app_.CadenceRpm) ? kRed
                                                                                 : ModeColour();
}

// ---- the push ----------------------------------------------------------------------

void MainWindowModel::PushGear(const gearlink::GearPush& push) {
    Assign(Field::txt_chainring, core::NumberToText(Number(push.frontTeeth), DecimalSeparator()));
    Assign(Field::txt_freewheel, core::NumberToText(Number(push.rearTeeth), DecimalSeparator()));
    // The whole speed goes in, whatever the box's length (the mph box follows it); the
    // trigger's cycle then cuts it to the box's six characters.
    Assign(Field::txt_kmh, core::NumberToText(Number(push.kmh), DecimalSeparator()));
    SetDdeTrigger("1");
}

void MainWindowModel::LoadExchangeWindow() {
    if (!exchangeWindow_) {
        exchangeWindow_ = std::make_unique<gearlink::ExchangeBuffer>(*this);
    }
}

void MainWindowModel::Form_Activate() {
    dde_trigger.caption = "0";
    if (exchangeWindow_) {
        exchangeWindow_->ResetTrigger();
    }
}

}  // namespace mainwindow
