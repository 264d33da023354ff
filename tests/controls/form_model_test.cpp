// The form machinery on a small window of its own: twins with their echo guard, the
// sign-dependent MaxLength, the clip, each kind of step, the focus rule, and the free
// SpinStepTextBox.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "controls/form_model.h"
#include "controls/spin_step.h"

namespace controls {
namespace {

// Listed in the same order as kRows, which the static_assert after the table checks; txt_load is
// fifth, so IndexOf gives 4.
enum class Field { txt_mph, txt_kmh, txt_gradient, txt_angle, txt_load, txt_wind, txt_note };

class SmallForm;
using Row = FieldRow<Field, SmallForm>;

class SmallForm : public FormModel<Field, SmallForm> {
public:
    // The separator is held by reference: when a test sets the fixture's separator to ',', the
    // next twin and entry rules use ',' at once.
    explicit SmallForm(const char& separator) : FormModel(separator) {}
    // Defined after kRows, since the table takes member pointers such as &SmallForm::Calculate and
    // &SmallForm::fra_speed, which need the class to be complete.
    static std::span<const Row> Rows();

    using FormModel::Assign;
    void Calculate() { ++calculations; }
    void GradientChanged() { ++gradientChanges; }
    // The window's own step of the load while its mode is on.
    bool OwnLoadStep(Field field, StepDirection direction) {
        // Returning false lets the row's own up or down step run instead.
        if (!isOwnMode) {
            return false;
        }
        // Writes a marker text for each direction that the tests can recognise.
        Assign(field, direction == StepDirection::Up ? "own up" : "own down");
        // Returning true takes the place of the row's step, yet the row's afterStep still runs, as
        // the count of calculations shows.
        return true;
    }

    // Named in the mph row's panels; while it is disabled, a step on that box queues no focus
    // event and the box cannot take focus.
    Panel fra_speed;
    int calculations = 0;
    int gradientChanges = 0;
    // Switches OwnLoadStep, the load row's modeStep, on and off.
    bool isOwnMode = false;
};

// Miles to kilometres for the mph twin: 10 gives 16.09344, shown as "16.09" by the "0.00" format.
double ToKm(double miles) {
    return miles * 1.609344;
}
// Kilometres to miles for the km/h twin: 20 gives 12.427…, shown as "12.43".
double ToMiles(double km) {
    return km / 1.609344;
}

// One row per box reads best as a table.
// clang-format off
constexpr auto kRows = std::to_array<Row>({
    {.field = Field::txt_mph, .name = "txt_mph", .length = {6}, .keys = kDecimalNumber,
     .up = SpinStep(1, 100), .down = SpinStep(-1, -1),
     .twin = TwinRule<Field>{Field::txt_kmh, ToKm, "0.00"}, .afterStep = &SmallForm::Calculate,
     .spin = "spn_mph", .panels = {&SmallForm::fra_speed, nullptr}},
    {.field = Field::txt_kmh, .name = "txt_kmh", .length = {6}, .keys = kDecimalNumber,
     .twin = TwinRule<Field>{Field::txt_mph, ToMiles, "0.00"}},
    {.field = Field::txt_gradient, .name = "txt_gradient", .length = {4, 5},
     .keys = kSignedNumber, .afterChange = &SmallForm::GradientChanged},
    {.field = Field::txt_angle, .name = "txt_angle", .length = {3}, .keys = kWholeNumber,
     .clip = ClipRule{180, "180"}},
    {.field = Field::txt_load, .name = "txt_load", .length = {5}, .keys = kDecimalNumber,
     .up = StepWhileShortOf(0.1, 2.0, ".0"), .down = StepWhileShortOf(-0.1, 0.1, ".0"),
     .afterStep = &SmallForm::Calculate, .modeStep = &SmallForm::OwnLoadStep},
    {.field = Field::txt_wind, .name = "txt_wind", .length = {4}, .keys = kDecimalNumber,
     .up = StepWithoutLimit(1, StepReading::LeadingValue),
     .down = SpinStep(-1, -1, BelowZero::BecomesZero)},
    {.field = Field::txt_note, .name = "txt_note", .length = {}, .keys = kFreeText},
});
// clang-format on
static_assert(IsInFieldOrder<Row>(kRows));

std::span<const Row> SmallForm::Rows() {
    return kRows;
}

class FormModelTest : public ::testing::Test {
protected:
    // Declared before form, which binds a reference to it; tests change it in place to try ','.
    char separator = '.';
    SmallForm form{separator};

    // TakeEvents drains the queue, so each call counts only the beeps queued since the last one.
    int Beeps() {
        int beeps = 0;
        for (const UiEvent& event : form.TakeEvents()) {
            beeps += event.kind == UiEvent::Kind::Beep ? 1 : 0;
        }
        return beeps;
    }
};

TEST_F(FormModelTest, RowsGiveNamesLengthsAndLookups) {
    EXPECT_EQ(SmallForm::FieldName(Field::txt_kmh), "txt_kmh");
    EXPECT_EQ(SmallForm::FindField("txt_angle"), Field::txt_angle);
    // An unknown name gives an empty optional rather than a field.
    EXPECT_FALSE(SmallForm::FindField("txt_nothing").has_value());
    EXPECT_EQ(form.Box(Field::txt_mph).maxLength, 6);
    EXPECT_EQ(form.IndexOf("txt_load"), std::size_t{4});
    // Index 0 is the mph row, whose spin is named "spn_mph".
    EXPECT_EQ(form.SpinNameAt(0), "spn_mph");
    EXPECT_EQ(SmallForm::AllFields().size(), kRows.size());
}

TEST_F(FormModelTest, ATwinFollowsInItsOwnUnitWithoutWritingBack) {
    // Writing the km/h twin does not feed back into mph, which keeps its text as typed.
    form.TextChanged(Field::txt_mph, "10");
    EXPECT_EQ(form.Text(Field::txt_kmh), "16.09");
    EXPECT_EQ(form.Text(Field::txt_mph), "10");  // not rewritten from 16.09 km/h
    form.TextChanged(Field::txt_kmh, "20");
    EXPECT_EQ(form.Text(Field::txt_mph), "12.43");
    form.TextChanged(Field::txt_mph, "-");  // not yet a number: the twin waits
    EXPECT_EQ(form.Text(Field::txt_kmh), "20");
}

TEST_F(FormModelTest, ATwinUsesTheUsersSeparator) {
    separator = ',';
    // 2.5 mph is 4.02336 km, written with the user's ',' as "4,02".
    form.TextChanged(Field::txt_mph, "2,5");
    EXPECT_EQ(form.Text(Field::txt_kmh), "4,02");
}

TEST_F(FormModelTest, AMinusSignCostsNoDigitAndThePasteIsCutAtTheLengthOfTheMoment) {
    // Row length {4, 5}: 4 characters for a non-negative value and 5 once the text starts with a
    // minus.
    form.TextChanged(Field::txt_gradient, "-12");
    EXPECT_EQ(form.Box(Field::txt_gradient).maxLength, 5);
    form.TextChanged(Field::txt_gradient, "12");
    EXPECT_EQ(form.Box(Field::txt_gradient).maxLength, 4);
    // A paste is cut at the limit the box has before it: 4 while it holds a positive value.
    form.Paste(Field::txt_gradient, "-12.345");
    EXPECT_EQ(form.Text(Field::txt_gradient), "-12.");
    // Now negative, the box takes 5 characters of the next paste.
    const EntryOutcome outcome = form.Paste(Field::txt_gradient, "12.345");
    EXPECT_EQ(outcome.kept, "12.34");
    EXPECT_TRUE(outcome.isChanged());
    // The two TextChanged calls and the two pastes each ran the row's afterChange.
    EXPECT_EQ(form.gradientChanges, 4);
}

struct EntryCase {
    Field field;
    const char* before;
    const char* given;
    const char* kept;
};

TEST_F(FormModelTest, AnEnteredTextKeepsWhatTheBoxsKeysAndLengthTake) {
    const EntryCase cases[] = {
        {Field::txt_mph, "35", "20.5", "20.5"},          // taken whole
        {Field::txt_mph, "35", "", ""},                  // emptied, as the window allows
        {Field::txt_mph, "35", "abc", ""},               // letters refused
        {Field::txt_mph, "35", "1.2.3", "1.23"},         // a second separator refused
        {Field::txt_mph, "35", "-5", "5"},               // no minus key in this box
        {Field::txt_mph, "35", "1234567", "123456"},     // cut at MaxLength
        {Field::txt_mph, "35", "12\n3\xC3\xA9", "123"},  // control and non-ASCII characters
        {Field::txt_gradient, "0", "-12345", "-123"},    // the limit of the moment: 4
        {Field::txt_gradient, "-1", "-12345", "-1234"},
        {Field::txt_gradient, "0", "1-2", "12"},  // a minus only in first place
        {Field::txt_angle, "0", "1.5", "15"},     // a whole-number box
        {Field::txt_angle, "0", "200", "180"},    // the clip
        {Field::txt_note, "", "a b,c", "a b,c"},  // a free text box takes everything
    };
    // Each case runs with both separators; local swaps '.' for the separator of the pass in the
    // before, given and kept texts.
    for (const char sep : {'.', ','}) {
        separator = sep;
        auto local = [sep](std::string text) {
            for (char& c : text) {
                c = c == '.' ? sep : c;
            }
            return text;
        };
        for (const EntryCase& c : cases) {
            SCOPED_TRACE(std::string(c.given) + " with " + sep);
            // The prior text is set first because the gradient's length depends on the sign of
            // what the box held: "0" allows 4 characters, "-1" allows 5.
            form.TextChanged(c.field, local(c.before));
            const EntryOutcome outcome = form.EnterText(c.field, local(c.given));
            EXPECT_EQ(outcome.given, local(c.given));
            EXPECT_EQ(outcome.kept, local(c.kept));
            EXPECT_EQ(form.Text(c.field), local(c.kept));
            // isChanged reports whether the kept text differs from the given one.
            EXPECT_EQ(outcome.isChanged(), std::string(c.given) != c.kept);
        }
    }
    // The other separator is no separator: a full stop is refused where "," is the one.
    separator = ',';
    // With ',' as the separator the full stop is an ordinary refused key, so "0.5" keeps "05".
    EXPECT_EQ(form.EnterText(Field::txt_mph, "0.5").kept, "05");
}

TEST_F(FormModelTest, AValueOverTheCeilingBeepsAndIsClipped) {
    // 181 passes the ClipRule ceiling of 180: the text becomes "180" and one beep is queued; 180
    // itself neither clips nor beeps.
    form.TextChanged(Field::txt_angle, "181");
    EXPECT_EQ(form.Text(Field::txt_angle), "180");
    EXPECT_EQ(Beeps(), 1);
    form.TextChanged(Field::txt_angle, "180");
    EXPECT_EQ(Beeps(), 0);
}

TEST_F(FormModelTest, ASpinStepKeepsDecimalsRefusesTheLimitAndRunsTheStepAction) {
    form.TextChanged(Field::txt_mph, "98.50");
    // 98.50 + 1 keeps two decimals as "99.50", and the twin follows: 99.5 × 1.609344 gives 160.13
    // km/h.
    form.StepUp(Field::txt_mph);
    EXPECT_EQ(form.Text(Field::txt_mph), "99.50");
    EXPECT_EQ(form.Text(Field::txt_kmh), "160.13");
    form.StepUp(Field::txt_mph);  // 100.50 would pass the limit
    EXPECT_EQ(form.Text(Field::txt_mph), "99.50");
    // afterStep ran for the refused step too, so there are two calculations.
    EXPECT_EQ(form.calculations, 2);
    const UiEvents events = form.TakeEvents();
    // The drained queue holds one Focus naming txt_mph and then the Beep from the refused step.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].kind, UiEvent::Kind::Focus);
    EXPECT_EQ(events[0].text, "txt_mph");
    EXPECT_EQ(events[1].kind, UiEvent::Kind::Beep);
}

TEST_F(FormModelTest, AStepTakesNoFocusInAClosedPanel) {
    // txt_mph is the only row naming fra_speed, so txt_kmh can still take focus.
    form.fra_speed.enabled = false;
    form.StepUp(Field::txt_mph);
    EXPECT_TRUE(form.TakeEvents().empty());
    EXPECT_FALSE(form.CanTakeFocus(Field::txt_mph));
    EXPECT_TRUE(form.CanTakeFocus(Field::txt_kmh));
}

TEST_F(FormModelTest, BoundedAndFreeStepsFollowTheirRows) {
    form.TextChanged(Field::txt_load, "1.9");
    // StepWhileShortOf(0.1, 2.0, ".0"): 1.9 is short of 2.0, so it steps to "2.0"; at 2.0 it
    // stops.
    form.StepUp(Field::txt_load);
    EXPECT_EQ(form.Text(Field::txt_load), "2.0");
    form.StepUp(Field::txt_load);  // no longer short of 2.0
    EXPECT_EQ(form.Text(Field::txt_load), "2.0");
    EXPECT_EQ(form.calculations, 2);

    form.TextChanged(Field::txt_wind, "7 knots");
    // StepWithoutLimit, reading the LeadingValue, takes 7 from "7 knots" and writes "8".
    form.StepUp(Field::txt_wind);  // the leading number is read
    EXPECT_EQ(form.Text(Field::txt_wind), "8");
    form.TextChanged(Field::txt_wind, "0.5");
    // 0.5 − 1 gives −0.5, and BelowZero::BecomesZero writes "0" in its place.
    form.StepDown(Field::txt_wind);  // -0.5 never stays below zero
    EXPECT_EQ(form.Text(Field::txt_wind), "0");

    form.TakeEvents();
    // The note row has no up step, so nothing is written and no event is queued.
    form.StepUp(Field::txt_note);  // a box without steps does nothing
    EXPECT_TRUE(form.TakeEvents().empty());
}

TEST_F(FormModelTest, TheWindowsOwnStepStandsInForTheRowsWhileItsModeIsOn) {
    form.TextChanged(Field::txt_load, "1.5");
    form.isOwnMode = true;
    // With the mode on, the modeStep writes its marker and the row's StepWhileShortOf is skipped.
    form.StepUp(Field::txt_load);
    EXPECT_EQ(form.Text(Field::txt_load), "own up");
    form.StepDown(Field::txt_load);
    EXPECT_EQ(form.Text(Field::txt_load), "own down");
    EXPECT_EQ(form.calculations, 2);  // the step action follows either step

    form.isOwnMode = false;
    form.TextChanged(Field::txt_load, "1.5");
    // With the mode off, the row's own down step of 0.1 runs: 1.5 gives 1.4.
    form.StepDown(Field::txt_load);
    EXPECT_EQ(form.Text(Field::txt_load), "1.4");
    EXPECT_EQ(form.calculations, 3);
}

// One call of SpinStepTextBox: the text, step and limit given, and the refusal, trimmed text and
// new text expected.
struct SpinCase {
    const char* text;
    float step;
    int limit;
    bool refused;
    const char* trimmed;  // nullptr: none
    const char* result;
};

TEST(SpinStepTextBox, StepsAsTheBoxShowsItsValue) {
    // An empty text steps from 0; "5." loses its bare separator, reported as trimmedText, before
    // the step; a result that reaches the limit is refused with an empty new text: 99 + 1 = 100, 0
    // − 1 = −1, −199 − 1 = −200.
    const SpinCase cases[] = {
        {"5", 1, 100, false, nullptr, "6"},     {"5.25", 1, 100, false, nullptr, "6.25"},
        {"5.", 1, 100, false, "5", "6"},        {"", 1, 100, false, nullptr, "1"},
        {"", 0.5f, 100, false, nullptr, "0.5"}, {"2", 0.25f, 100, false, nullptr, "2.25"},
        {"99", 1, 100, true, nullptr, ""},      {"0", -1, -1, true, nullptr, ""},
        {"-199", -1, -200, true, nullptr, ""},
    };
    for (const char separator : {'.', ','}) {
        for (const SpinCase& c : cases) {
            auto local = [separator](std::string text) {
                for (char& ch : text) {
                    ch = ch == '.' ? separator : ch;
                }
                return text;
            };
            const SpinStepOutcome outcome =
                SpinStepTextBox(local(c.text), c.step, c.limit, separator);
            SCOPED_TRACE(std::string(c.text) + " with " + separator);
            EXPECT_EQ(outcome.refused, c.refused);
            EXPECT_EQ(outcome.trimmedText.has_value(), c.trimmed != nullptr);
            if (c.trimmed != nullptr && outcome.trimmedText) {
                EXPECT_EQ(*outcome.trimmedText, local(c.trimmed));
            }
            EXPECT_EQ(outcome.newText, local(c.result));
        }
    }
}

TEST(SpinStepTextBox, ReportsAnUnreadableValue) {
    // Four hundred nines give a numberError, and the new text is "1", the same as an empty text
    // gives with a step of 1.
    const SpinStepOutcome outcome = SpinStepTextBox(std::string(400, '9'), 1, 100, '.');
    ASSERT_TRUE(outcome.numberError.has_value());
    EXPECT_EQ(outcome.newText, "1");
}

TEST(EventQueue, KeepsOrderAndHandsTheAnswerBack) {
    // Take hands back the Beep and the Question in the order they were queued and leaves the queue
    // empty; calling the question's onAnswer reaches the callback given to Ask.
    EventQueue queue;
    FeedbackAnswer heard = FeedbackAnswer::Ok;
    queue.Beep();
    queue.Ask("Save?", FeedbackButtons::YesNo, MessageIcon::None,
              [&heard](FeedbackAnswer answer) { heard = answer; });
    UiEvents events = queue.Take();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_TRUE(queue.isEmpty());
    EXPECT_EQ(events[1].kind, UiEvent::Kind::Question);
    // Ask fills in kProgramTitle as the question's title.
    EXPECT_EQ(events[1].title, kProgramTitle);
    events[1].onAnswer(FeedbackAnswer::No);
    EXPECT_EQ(heard, FeedbackAnswer::No);
}

}  // namespace
}  // namespace controls
