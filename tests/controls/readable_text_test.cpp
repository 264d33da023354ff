// Labels in the program's own colours, as a window draws them: the text keeps the colour
// it was given and reads against what lies directly behind it, on a light window and on
// a dark one.

#include "controls/readable_text.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>
#include <QWidget>

#include "controls/colours.h"
#include "controls/contrast.h"
#include "controls/text_colour.h"
#include "support/drawn_text.h"

namespace controls {
namespace {

using testsupport::DrawnText;
using testsupport::DrawnTextOf;

// The light colour is the one each test starts on, set in SetUp.
const QColor kLightWindow(239, 239, 239);
const QColor kDarkWindow(30, 30, 30);

class ReadableLabel : public ::testing::Test {
protected:
    // The test waits until the window is exposed so that later renders capture a window that has
    // really been drawn. If it never is, the ASSERT stops the test.
    void SetUp() override {
        host.resize(260, 60);
        label = new QLabel(QStringLiteral("Mean Pedal Speed @ "), &host);
        QFont bold = label->font();
        bold.setBold(true);
        label->setFont(bold);
        label->move(10, 10);
        ShowOn(kLightWindow);
        host.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    }
    // Background filling is switched on so that the chosen window colour is actually painted
    // behind the label.
    void ShowOn(const QColor& window) {
        QPalette palette = host.palette();
        palette.setColor(QPalette::Window, window);
        host.setPalette(palette);
        host.setAutoFillBackground(true);
    }

    QWidget host;
    QLabel* label = nullptr;
};

TEST_F(ReadableLabel, EachProgramColourKeepsItsHueAndReadsAgainstWhatIsBehindIt) {
    struct Case {
        spincontrol::OleColour colour;
        QColor shown;
        bool backed;  // drawn on a backing of its own rather than on the window
    };
    const Case cases[] = {
        {colours::kBlue, QColor(0, 0, 255), false},
        {colours::kYellow, QColor(255, 255, 0), true},
        {colours::kRed, QColor(255, 0, 0), false},
        {colours::kBlue, QColor(0, 0, 255), false},  // and back, without a backing left over
    };
    // Every colour is applied in turn to the same label, so each case also checks what the one
    // before it left behind.
    for (const Case& c : cases) {
        SetTextColour(label, c.colour);
        const DrawnText drawn = DrawnTextOf(*label);
        EXPECT_EQ(drawn.text, c.shown);
        // More than 20 text pixels shows the text was really drawn before its contrast is judged.
        EXPECT_GT(drawn.textPixels, 20) << c.shown.name().toStdString();
        EXPECT_GE(drawn.Contrast(), kReadableContrast) << c.shown.name().toStdString();
        // Only a backing of its own makes the colour around the text differ from the light window.
        EXPECT_EQ(drawn.around != kLightWindow, c.backed) << c.shown.name().toStdString();
    }
}

TEST_F(ReadableLabel, OnADarkWindowDarkTextGetsALightBacking) {
    ShowOn(kDarkWindow);
    SetTextColour(label, colours::kBlue);
    const DrawnText drawn = DrawnTextOf(*label);
    EXPECT_EQ(drawn.text, QColor(0, 0, 255));
    EXPECT_GE(drawn.Contrast(), kReadableContrast);
    EXPECT_GT(drawn.around.lightness(), 200);

    SetTextColour(label, colours::kYellow);  // yellow reads on the dark window by itself
    EXPECT_EQ(DrawnTextOf(*label).around, kDarkWindow);
}

TEST_F(ReadableLabel, AFixedWidthLabelGrowsByTheRoomBesideItsTextOnce) {
    const int textWidth = label->fontMetrics().horizontalAdvance(label->text());
    // The label is fixed just 2 pixels wider than its text, so a backing has no room beside the
    // text unless the label grows.
    label->setFixedWidth(textWidth + 2);
    SetTextColour(label, colours::kYellow);
    SetTextColour(label, colours::kBlue);
    // After yellow then blue the helper stays installed, and the label has grown by one padding on
    // each side only once. Its width becomes textWidth + 2 + 2 × kPaddingPx, while its contents
    // stay at textWidth + 2.
    EXPECT_TRUE(ReadableText::IsInstalled(*label));
    EXPECT_EQ(label->width(), textWidth + 2 + 2 * ReadableText::kPaddingPx);
    EXPECT_EQ(label->contentsRect().width(), textWidth + 2);

    SetTextColour(label, colours::kYellow);
    // The backing must fit inside the grown label and still cover the text plus padding on both
    // sides.
    const QRect backing = ReadableText::BackingRect(*label);
    EXPECT_TRUE(label->rect().contains(backing));
    EXPECT_GE(backing.width(), textWidth + 2 * ReadableText::kPaddingPx);
}

// With no text the backing is empty, and every pixel across the label's middle row shows the plain
// light window.
TEST_F(ReadableLabel, AnEmptyLabelDrawsNoBacking) {
    SetTextColour(label, colours::kYellow);
    label->setText(QString());
    EXPECT_TRUE(ReadableText::BackingRect(*label).isEmpty());
    const QImage shown = testsupport::RenderedInWindow(*label);
    for (int x = 0; x < shown.width(); ++x) {
        ASSERT_EQ(shown.pixelColor(x, shown.height() / 2), kLightWindow) << x;
    }
}

}  // namespace
}  // namespace controls
