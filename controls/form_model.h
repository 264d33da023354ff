#pragma once

// The form machinery every window model is built on. A window lists its boxes as rows
// (controls/field_row.h); the form model holds their texts and runs, for every change,
// the row's rules: the twin that follows in another unit (with the echo guard that stops
// the twin writing back), the sign-dependent MaxLength, the clip, then the window's own
// change action. Steps come from the row's up and down rules (or the window's own step
// while its mode is on), then the window's step action. What the view must do (beep,
// message, focus, question) goes into the event queue, which the view takes after each
// operation. Field texts in, events out.

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "controls/event_queue.h"
#include "controls/field_row.h"
#include "controls/form_elements.h"
#include "controls/spin_step.h"
#include "core/number_text.h"

namespace controls {

// What a box made of a text put into it: the text as given and the text the box holds
// afterwards (after its cut, key rules and change rules).
struct EntryOutcome {
    std::string given;
    std::string kept;
    bool isChanged() const { return kept != given; }
};

// What a view's binder sees of any window model: its boxes by index and name, its labels
// and panels by name, the operations a box's widgets run, and the events.
class FormModelBase {
public:
    explicit FormModelBase(const char& decimalSeparator) : decimalSeparator_(decimalSeparator) {}
    virtual ~FormModelBase() = default;
    FormModelBase(const FormModelBase&) = delete;
    FormModelBase& operator=(const FormModelBase&) = delete;

    std::size_t FieldCount() const { return boxes_.size(); }
    const TextBox& BoxAt(std::size_t index) const { return boxes_[index]; }
    virtual std::string_view FieldNameAt(std::size_t index) const = 0;
    virtual std::string_view SpinNameAt(std::size_t index) const = 0;
    virtual KeyRules KeyRulesAt(std::size_t index) const = 0;
    std::optional<std::size_t> IndexOf(std::string_view name) const;

    virtual void TextChangedAt(std::size_t index, std::string_view text) = 0;
    // Text put into a box as a paste does (see FormModel::Paste).
    virtual EntryOutcome PasteAt(std::size_t index, std::string_view text) = 0;
    virtual void StepUpAt(std::size_t index) = 0;
    virtual void StepDownAt(std::size_t index) = 0;

    // Every label and panel caption the window shows, by control name.
    virtual std::vector<NamedLabel> NamedLabels() const { return {}; }
    virtual std::vector<NamedPanel> NamedPanels() const { return {}; }

    UiEvents TakeEvents() { return events_.Take(); }
    bool isCalculating() const { return calculating_; }
    // Sets the calculation-running guard and returns its old state. The view holds it while
    // a message box is open, so that nothing starts a calculation behind the box.
    bool SetCalculationGuard(bool running) { return std::exchange(calculating_, running); }
    char DecimalSeparator() const { return decimalSeparator_; }

protected:
    // What typing a text into a box with these key rules would leave of it: the characters
    // its key filter refuses (a letter, a second separator, a second minus) are dropped,
    // then the key-up clean runs where the box has one. No length limit applies here.
    std::string TextTheKeysTake(std::string_view text, const KeyRules& rules) const;
    // The number a text means; an unreadable one is reported and counts as 0.
    double Number(std::string_view text);
    // The same as a single; a value beyond single precision is held as the largest single.
    float Single(std::string_view text);
    void Beep() { events_.Beep(); }
    void Message(std::string text, MessageIcon icon = MessageIcon::None) {
        events_.Message(std::move(text), icon);
    }

    std::vector<TextBox> boxes_;
    EventQueue events_;
    bool calculating_ = false;

private:
    const char& decimalSeparator_;
};

// The typed form model of a window whose boxes are named by Field and listed by
// Model::Rows() in the enumeration's order.
template <class FieldT, class Model>
class FormModel : public FormModelBase {
public:
    using Field = FieldT;
    using Row = FieldRow<Field, Model>;

    explicit FormModel(const char& decimalSeparator) : FormModelBase(decimalSeparator) {
        for (const Row& row : Model::Rows()) {
            boxes_.push_back({{}, row.length.normal, true, false});
        }
    }

    // ---- the field table ---------------------------------------------------------------
    static const Row& RowOf(Field field) { return Model::Rows()[Index(field)]; }
    static std::string_view FieldName(Field field) { return RowOf(field).name; }
    static KeyRules KeyRulesOf(Field field) { return RowOf(field).keys; }
    static std::optional<Field> FindField(std::string_view name) {
        for (const Row& row : Model::Rows()) {
            if (row.name == name) {
                return row.field;
            }
        }
        return std::nullopt;
    }
    static const std::vector<Field>& AllFields() {
        static const std::vector<Field> fields = [] {
            std::vector<Field> all;
            for (const Row& row : Model::Rows()) {
                all.push_back(row.field);
            }
            return all;
        }();
        return fields;
    }
    TextBox& Box(Field field) { return boxes_[Index(field)]; }
    const TextBox& Box(Field field) const { return boxes_[Index(field)]; }
    const std::string& Text(Field field) const { return Box(field).text; }

    // Whether a box can take the focus now: shown, in panels that are shown and enabled.
    bool CanTakeFocus(Field field) const {
        if (!Box(field).visible) {
            return false;
        }
        for (Panel Model::*member : RowOf(field).panels) {
            if (member != nullptr) {
                const Panel& panel = Self().*member;
                if (!panel.visible || !panel.enabled) {
                    return false;
                }
            }
        }
        return true;
    }

    // ---- edits and steps ---------------------------------------------------------------
    // A box's text has changed (typed, pasted or assigned): its change rules run.
    void TextChanged(Field field, std::string_view text) { Assign(field, std::string(text)); }
    // Text put in as a paste would, over the box's whole text: cut to the MaxLength the box
    // has at that moment, whatever the pasted text's own sign would give it; no key filter.
    EntryOutcome Paste(Field field, std::string_view text) {
        const int maxLength = Box(field).maxLength;
        Assign(field, maxLength > 0
                          ? core::FirstCharacters(text, static_cast<std::size_t>(maxLength))
                          : std::string(text));
        return {std::string(text), Text(field)};
    }
    // Text entered from outside the window: what the box's keys take of it, put in as a
    // paste. The outcome tells the caller when the box kept another text than the one
    // given: where typing it into the window would have beeped.
    EntryOutcome EnterText(Field field, std::string_view text) {
        EntryOutcome outcome = Paste(field, TextTheKeysTake(text, RowOf(field).keys));
        outcome.given = std::string(text);
        return outcome;
    }
    // The up and down steps of a box (spin control halves and arrow keys), each followed by
    // the row's step action.
    void StepUp(Field field) { Step(field, StepDirection::Up); }
    void StepDown(Field field) { Step(field, StepDirection::Down); }
    // One spin step of the box within the limit; the box takes the focus when it can.
    void SpinStepTextBox(Field field, float step, std::int32_t limit) {
        const SpinStepOutcome outcome =
            controls::SpinStepTextBox(Text(field), step, limit, DecimalSeparator());
        if (outcome.numberError) {
            Message(*outcome.numberError, MessageIcon::Critical);
        }
        if (outcome.refused) {
            Beep();
            return;
        }
        if (outcome.trimmedText) {
            Assign(field, *outcome.trimmedText);
        }
        Assign(field, outcome.newText);
        if (CanTakeFocus(field)) {
            Focus(field);
        }
    }

    // ---- what a binder calls -----------------------------------------------------------
    std::string_view FieldNameAt(std::size_t index) const override {
        return Model::Rows()[index].name;
    }
    std::string_view SpinNameAt(std::size_t index) const override {
        return Model::Rows()[index].spin;
    }
    KeyRules KeyRulesAt(std::size_t index) const override { return Model::Rows()[index].keys; }
    void TextChangedAt(std::size_t index, std::string_view text) override {
        TextChanged(Model::Rows()[index].field, text);
    }
    EntryOutcome PasteAt(std::size_t index, std::string_view text) override {
        return Paste(Model::Rows()[index].field, text);
    }
    void StepUpAt(std::size_t index) override { StepUp(Model::Rows()[index].field); }
    void StepDownAt(std::size_t index) override { StepDown(Model::Rows()[index].field); }

protected:
    // Puts a text into a box; a changed text runs the row's change rules.
    void Assign(Field field, std::string text) {
        TextBox& box = Box(field);
        if (box.text == text) {
            return;
        }
        box.text = std::move(text);
        box.changed = true;
        RunChangeRules(field);
    }
    // True while a box's change is being followed by its twin: the twin's own change
    // actions run inside the edited box's change, before that box's actions.
    bool isFollowingTwin() const { return followingTwin_ > 0; }
    void Focus(Field field) { events_.Focus(FieldName(field)); }
    void SelectAll(Field field) { events_.SelectAll(FieldName(field)); }

private:
    int followingTwin_ = 0;

    static std::size_t Index(Field field) { return static_cast<std::size_t>(field); }
    Model& Self() { return static_cast<Model&>(*this); }
    const Model& Self() const { return static_cast<const Model&>(*this); }

    void RunChangeRules(Field field) {
        const Row& row = RowOf(field);
        if (row.twin) {
            FollowTwin(field, *row.twin);
        }
        if (row.length.isVariable()) {
            Box(field).maxLength =
                row.length.For(Text(field), Number(Text(field)), DecimalSeparator());
        }
        if (row.clip && core::LeadingValue(Text(field)) > row.clip->ceiling) {
            Beep();
            Assign(field, std::string(row.clip->text));
        }
        if (row.afterChange != nullptr) {
            (Self().*row.afterChange)();
        }
    }

    // The twin takes the edited box's value in its own unit, unless the twin's own change
    // started this one: then it must not be written back.
    void FollowTwin(Field edited, const TwinRule<Field>& rule) {
        TextBox& twin = Box(rule.twin);
        if (!twin.changed && core::IsNumberText(Text(edited), DecimalSeparator())) {
            const double number = Number(Text(edited));
            const bool follows = rule.when == TwinWhen::AnyNumber ||
                                 (rule.when == TwinWhen::ZeroOrMore ? number >= 0.0 : number > 0.0);
            if (follows) {
                const double value = rule.convert(number);
                ++followingTwin_;
                Assign(rule.twin,
                       rule.format.empty()
                           ? core::NumberToText(value, DecimalSeparator())
                           : core::FormatPattern(value, rule.format, DecimalSeparator()));
                --followingTwin_;
            }
        }
        twin.changed = false;
        // The edited box has had its say; its next edit writes the twin again.
        Box(edited).changed = false;
    }

    void Step(Field field, StepDirection direction) {
        const Row& row = RowOf(field);
        if (row.modeStep == nullptr || !(Self().*row.modeStep)(field, direction)) {
            const StepRule& rule = direction == StepDirection::Up ? row.up : row.down;
            if (rule.style == StepStyle::None) {
                return;
            }
            StepByRule(field, rule);
        }
        if (row.afterStep != nullptr) {
            (Self().*row.afterStep)();
        }
    }

    void StepByRule(Field field, const StepRule& rule) {
        switch (rule.style) {
            case StepStyle::None:
                break;
            case StepStyle::Spin:
                SpinStepTextBox(field, static_cast<float>(rule.step),
                                static_cast<std::int32_t>(rule.limit));
                if (rule.belowZero == BelowZero::BecomesZero && Number(Text(field)) < 0.0) {
                    Assign(field, "0");
                }
                break;
            case StepStyle::Bounded: {
                const double value = rule.reading == StepReading::LeadingValue
                                         ? core::LeadingValue(Text(field))
                                         : Number(Text(field));
                const bool shortOfLimit = rule.step > 0.0 ? value < rule.limit : value > rule.limit;
                if (!rule.hasLimit || shortOfLimit) {
                    const double next = value + rule.step;
                    Assign(field, rule.format.empty()
                                      ? core::NumberToText(next, DecimalSeparator())
                                      : core::FormatPattern(next, rule.format, DecimalSeparator()));
                }
                break;
            }
        }
    }
};

}  // namespace controls
