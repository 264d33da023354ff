// The form binder on a window of its own: boxes found by name and kept in step with the
// model both ways, the key rules of each box, arrow keys as steps, Enter on the default
// button, a question whose answer goes back to the model, and a box's background colour.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <array>
#include <span>

#include "controls/contrast.h"
#include "controls/form_binder.h"
#include "controls/form_model.h"
#include "support/recording_feedback.h"

namespace controls {
namespace {

// Each enumerator is spelled like its row's name and like the objectName the fixture gives its
// QLineEdit, so the model's boxes, rows and widgets line up.
enum class Field { txt_speed, txt_name };

class TinyForm;
using Row = FieldRow<Field, TinyForm>;

// Passes itself as the model's second template argument, which lets its rows point at its own
// member functions such as Calculate.
class TinyForm : public FormModel<Field, TinyForm> {
public:
    // The separator is held by reference, so the fixture's separator member must be declared
    // before form; with ',' the speed box takes "12,5" and steps "7,5".
    explicit TinyForm(const char& separator) : FormModel(separator) {}
    static std::span<const Row> Rows() {
        // The speed row allows 4 characters of a decimal number, steps up by 1 below a limit of
        // 100 and down by 1 above -1, and runs Calculate after a step; the name row has no length,
        // takes free keys and has no steps, so Up there only moves the caret.
        static constexpr auto kRows = std::to_array<Row>({
            {.field = Field::txt_speed,
             .name = "txt_speed",
             .length = {4},
             .keys = kDecimalNumber,
             .up = SpinStep(1, 100),
             .down = SpinStep(-1, -1),
             .afterStep = &TinyForm::Calculate},
            {.field = Field::txt_name, .name = "txt_name", .length = {}, .keys = kFreeText},
        });
        return kRows;
    }
    void Calculate() { ++calculations; }
    // Queues a Yes/No question; the callback captures this and sets the speed to "0" only on Yes,
    // so any other answer leaves the text alone.
    void AskToClear() {
        events_.Ask("Clear the speed?", FeedbackButtons::YesNo, MessageIcon::Question,
                    [this](FeedbackAnswer answer) {
                        if (answer == FeedbackAnswer::Yes) {
                            Assign(Field::txt_speed, "0");
                        }
                    });
    }
    int calculations = 0;
};

class FormBinderTest : public ::testing::Test {
protected:
    // Both edits and the button exist and are named before the binder is made and refreshed, so
    // the binder starts from the whole window.
    FormBinderTest() {
        auto* layout = new QVBoxLayout(&window);
        for (const char* name : {"txt_speed", "txt_name"}) {
            auto* edit = new QLineEdit(&window);
            edit->setObjectName(QLatin1String(name));
            layout->addWidget(edit);
        }
        button = new QPushButton(QStringLiteral("Go"), &window);
        layout->addWidget(button);
        binder = new FormBinder(window, form, feedback);
        binder->SetDefaultButton(button);
        // Refresh copies the model into the widgets; the colour test calls it again after each
        // change to backColour.
        binder->Refresh();
        window.show();
    }
    // findChild matches the objectName set in the constructor; an unknown name gives nullptr.
    QLineEdit* Edit(const char* name) { return window.findChild<QLineEdit*>(name); }

    char separator = ',';
    TinyForm form{separator};
    testsupport::RecordingFeedback feedback;
    QWidget window;
    QPushButton* button = nullptr;
    FormBinder* binder = nullptr;
};

TEST_F(FormBinderTest, TypedTextReachesTheModelAndTheKeyRulesHold) {
    // The x is refused with one beep, and the rest, four characters with ',' as the separator,
    // reaches the model.
    QTest::keyClicks(Edit("txt_speed"), QStringLiteral("1x2,5"));
    EXPECT_EQ(form.Text(Field::txt_speed), "12,5");
    EXPECT_EQ(feedback.beeps, 1);  // the letter
    EXPECT_EQ(Edit("txt_speed")->maxLength(), 4);
    QTest::keyClicks(Edit("txt_name"), QStringLiteral("Col x"));
    EXPECT_EQ(form.Text(Field::txt_name), "Col x");  // free text takes every key
    EXPECT_EQ(feedback.beeps, 1);
}

TEST_F(FormBinderTest, ArrowKeysStepANumberBoxAndEnterPressesTheDefaultButton) {
    int pressed = 0;
    QObject::connect(button, &QPushButton::clicked, [&pressed] { ++pressed; });
    Edit("txt_speed")->setText(QStringLiteral("7,5"));
    // Up adds 1 to 7,5, keeping the decimal and its separator, then the row's afterStep runs
    // Calculate once.
    QTest::keyClick(Edit("txt_speed"), Qt::Key_Up);
    EXPECT_EQ(Edit("txt_speed")->text(), QStringLiteral("8,5"));
    EXPECT_EQ(form.calculations, 1);
    QTest::keyClick(Edit("txt_name"), Qt::Key_Up);  // moves the caret, steps nothing
    EXPECT_EQ(form.calculations, 1);
    QTest::keyClick(Edit("txt_speed"), Qt::Key_Return);
    EXPECT_EQ(pressed, 1);
}

TEST_F(FormBinderTest, AQuestionsAnswerGoesBackToTheModelAndIsShown) {
    Edit("txt_speed")->setText(QStringLiteral("12"));
    feedback.answer = FeedbackAnswer::Yes;
    // Apply runs the action, and the question it queued is answered with the recording feedback's
    // preset answer, whose callback writes the model that the box then shows.
    binder->Apply([this] { form.AskToClear(); });
    ASSERT_EQ(feedback.messages.size(), 1u);
    EXPECT_EQ(feedback.messages[0].text, "Clear the speed?");
    EXPECT_EQ(feedback.messages[0].buttons, FeedbackButtons::YesNo);
    EXPECT_EQ(Edit("txt_speed")->text(), QStringLiteral("0"));

    feedback.answer = FeedbackAnswer::No;
    Edit("txt_speed")->setText(QStringLiteral("9"));
    binder->Apply([this] { form.AskToClear(); });
    EXPECT_EQ(Edit("txt_speed")->text(), QStringLiteral("9"));
}

// Splits both colours into red, green and blue for ContrastRatio.
double ContrastOf(const QColor& text, const QColor& background) {
    return ContrastRatio({text.red(), text.green(), text.blue()},
                         {background.red(), background.green(), background.blue()});
}

TEST_F(FormBinderTest, ABoxShowsItsBackgroundColourAndItsTextStaysReadableOnIt) {
    QLineEdit* speed = Edit("txt_speed");
    const QPalette desktop = QApplication::palette(speed);
    form.Box(Field::txt_speed).backColour = colours::kCyan;
    binder->Refresh();
    EXPECT_EQ(speed->palette().color(QPalette::Base), QColor(0, 255, 255));
    EXPECT_EQ(Edit("txt_name")->palette().color(QPalette::Base),
              desktop.color(QPalette::Base));  // the other box keeps the desktop's

    // kWindowBackground gives the box back both the desktop's base colour and its text colour.
    form.Box(Field::txt_speed).backColour = colours::kWindowBackground;
    binder->Refresh();
    EXPECT_EQ(speed->palette().color(QPalette::Base), desktop.color(QPalette::Base));
    EXPECT_EQ(speed->palette().color(QPalette::Text), desktop.color(QPalette::Text));

    // A dark desktop writes light text, which would vanish on cyan.
    QPalette dark = desktop;
    dark.setColor(QPalette::Base, Qt::black);
    dark.setColor(QPalette::Text, QColor(230, 230, 230));
    QApplication::setPalette(dark);
    form.Box(Field::txt_speed).backColour = colours::kCyan;
    binder->Refresh();
    // On cyan the binder has to choose a text colour whose contrast ratio reaches
    // kReadableBodyText, in place of the dark desktop's light grey.
    EXPECT_GE(ContrastOf(speed->palette().color(QPalette::Text), QColor(0, 255, 255)),
              kReadableBodyText);
    // setPalette is application-wide, so the desktop palette is put back for the later tests.
    QApplication::setPalette(desktop);
}

}  // namespace
}  // namespace controls
