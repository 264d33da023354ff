/*
 * Tests ctlFrameWrap inside a shown host that has a known palette. It checks the etched lines the
 * frame paints into persistentImage, and how its caption label is fitted to its text, centred,
 * hidden and greyed. It also checks which mouse events the frame raises for presses on itself and
 * on the caption. Last, it checks how the frame's properties are set, reported through
 * PropertyChanged, and written to and read back from a PropertyBag. The FrameTest fixture builds
 * the frame in SetUp, and Record makes each of its signals append a line to log. Letters turns a
 * picture into rows of B, S, L and ?, so a whole drawing can be compared as text.
 */
#include "controls/ctl_frame_wrap.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <string>
#include <vector>

#include "controls/contrast.h"
#include "spincontrol/property_bag.h"
#include "support/drawn_text.h"

using controls::ctlFrameWrap;
using spincontrol::PropertyBag;

namespace {

// Known system colours: button face (B), button shadow (S), 3-D highlight (L).
const QColor kFace(200, 200, 200);
// SetUp installs these as the Button, Dark and Light colours, so Letters can name each pixel the
// frame draws; any other colour reads as ?.
const QColor kShadow(128, 128, 128);
const QColor kHighlight(255, 255, 255);
constexpr uint kBlue = 0x00FF0000;  // 0x00BBGGRR

class CountingFrame : public ctlFrameWrap {
public:
    using ctlFrameWrap::ctlFrameWrap;
    int beeps = 0;

protected:
    // Counts beeps instead of making a sound, so tests can count how many values were refused.
    void Beep() override { ++beeps; }
};

// A shown container with the known palette, holding one frame, and a log of the frame's
// events in order.
class FrameTest : public ::testing::Test {
protected:
    void SetUp() override {
        QPalette palette = host.palette();
        // The palette is set before the frame is made, so the frame starts with these known
        // colours.
        palette.setColor(QPalette::Button, kFace);
        palette.setColor(QPalette::Dark, kShadow);
        palette.setColor(QPalette::Light, kHighlight);
        host.setPalette(palette);
        host.resize(300, 200);
        frame = new CountingFrame(&host);
        frame->setGeometry(10, 10, 120, 80);
        // The signals are connected before the host is shown, so no event raised once it is
        // visible is missed.
        Record();
        host.show();
        // Grabs, clicks and key presses need an exposed window, so the test stops here if the
        // window never appears.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    }

    void Record() {
        // mouse builds one slot per signal name. Each call logs "name button shift x y" with x and
        // y cut to whole numbers; a Shift+left click at 6,70 logs "MouseDown 1 1 6 70".
        auto mouse = [this](const char* name) {
            return [this, name](qint16 button, qint16 shift, float x, float y) {
                log.push_back(std::string(name) + " " + std::to_string(button) + " " +
                              std::to_string(shift) + " " + std::to_string(int(x)) + " " +
                              std::to_string(int(y)));
            };
        };
        QObject::connect(frame, &ctlFrameWrap::Click, [this] { log.push_back("Click"); });
        QObject::connect(frame, &ctlFrameWrap::DblClick, [this] { log.push_back("DblClick"); });
        QObject::connect(frame, &ctlFrameWrap::MouseDown, mouse("MouseDown"));
        QObject::connect(frame, &ctlFrameWrap::MouseUp, mouse("MouseUp"));
        QObject::connect(frame, &ctlFrameWrap::MouseMove, mouse("MouseMove"));
    }

    // Only the named events, so that moves the window system adds do not get in the way.
    std::vector<std::string> Without(const std::string& prefix) const {
        std::vector<std::string> kept;
        for (const std::string& entry : log) {
            // rfind from position 0 is a starts-with test, so entries beginning with prefix are
            // dropped.
            if (entry.rfind(prefix, 0) != 0) {
                kept.push_back(entry);
            }
        }
        return kept;
    }

    QWidget host;
    CountingFrame* frame = nullptr;
    std::vector<std::string> log;
};

// The picture as rows of letters: B face, S shadow, L highlight, ? other.
std::string Letters(const QImage& image) {
    std::string out;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor colour = image.pixelColor(x, y);
            // Colours must match exactly; anti-aliased or other colours read as ?.
            out += colour == kFace        ? 'B'
                   : colour == kShadow    ? 'S'
                   : colour == kHighlight ? 'L'
                                          : '?';
        }
        out += '\n';
    }
    return out;
}

std::string Row(const QImage& image, int y) {
    // A single row of pixels as one line of letters, ending in a newline.
    return Letters(image.copy(0, y, image.width(), 1));
}

int PixelsOf(const QImage& image, QRgb rgb) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Alpha is masked off on both sides, so only red, green and blue are compared.
            count += (image.pixel(x, y) & 0xFFFFFF) == (rgb & 0xFFFFFF) ? 1 : 0;
        }
    }
    return count;
}

TEST_F(FrameTest, DrawsTheEtchedLinesBelowHalfTheCaptionHeight) {
    // 12 x 16 with a caption 13 pixels high: h = 6, so the top lines lie on rows 6 and 7.
    // Every line stops one pixel short of its end point.
    frame->resize(12, 16);
    // A caption 13 pixels high gives 13 / 2 = 6, which places the top lines on rows 6 and 7.
    frame->Label1()->setFixedSize(frame->Label1()->width(), 13);
    // Each shadow line lies one pixel up and left of its highlight. Top: S on row 6, L on row 7.
    // Bottom: S on row 14, L on row 15. Left: S on column 1, L on column 2. Right: S on column 9,
    // L on column 10. Rows 0 to 5 and the outer columns keep the face colour.
    const std::string expected =
        "BBBBBBBBBBBB\n"
        "BBBBBBBBBBBB\n"
        "BBBBBBBBBBBB\n"
        "BBBBBBBBBBBB\n"
        "BBBBBBBBBBBB\n"
        "BBBBBBBBBBBB\n"
        "BSSSSSSSSSSB\n"
        "BSLLLLLLLLLB\n"
        "BSLBBBBBBSLB\n"
        "BSLBBBBBBSLB\n"
        "BSLBBBBBBSLB\n"
        "BSLBBBBBBSLB\n"
        "BSLBBBBBBSLB\n"
        "BSLBBBBBBSLB\n"
        "BSSSSSSSSSLB\n"
        "BBLLLLLLLLLB\n";
    EXPECT_EQ(Letters(frame->persistentImage()), expected);
}

TEST_F(FrameTest, RedrawsWhenResizedAndWhenTheBackColourChanges) {
    frame->Label1()->setFixedSize(frame->Label1()->width(), 13);
    frame->resize(40, 30);
    const QImage picture = frame->persistentImage();
    ASSERT_EQ(picture.size(), QSize(40, 30));
    // The last row, 29, holds the bottom highlight: face at columns 0 and 1, L from column 2 to
    // 38, and face at column 39.
    EXPECT_EQ(Row(picture, 29), "BB" + std::string(37, 'L') + "B\n");

    frame->setBackColor(0x000000FF);  // red
    EXPECT_EQ(frame->persistentImage().pixelColor(0, 0), QColor(255, 0, 0));
    // Only the face takes the new colour; the lines keep the palette's shadow, and the caption
    // label's Window colour follows the face.
    EXPECT_EQ(frame->persistentImage().pixelColor(1, 6), kShadow);
    EXPECT_EQ(frame->Label1()->palette().color(QPalette::Window), QColor(255, 0, 0));
}

TEST_F(FrameTest, TheCaptionCoversTheTopLinesAndAnEmptyCaptionLetsThemRunUnbroken) {
    frame->setCaption("Power");
    // h is half the caption's height, the row on which the top shadow line runs.
    const int h = frame->Label1()->height() / 2;
    // At width 120, an unbroken top line on row h reads as face, 118 shadow pixels, then face.
    const std::string unbroken = "B" + std::string(118, 'S') + "B\n";
    // With a caption shown, the label covers part of that row in the grab.
    EXPECT_NE(Row(frame->grab().toImage(), h), unbroken);

    frame->setCaption("");
    EXPECT_TRUE(frame->Label1()->isHidden());
    EXPECT_EQ(frame->Label1()->height() / 2, h);  // the frame keeps its top line's place
    EXPECT_EQ(Row(frame->grab().toImage(), h), unbroken);

    frame->setCaption("Speed");
    EXPECT_FALSE(frame->Label1()->isHidden());
}

TEST_F(FrameTest, CentresTheCaptionWithWholeHalvesRoundedDown) {
    struct Case {
        int frameWidth, labelWidth, left;
    };
    // Left = W div 2 - w div 2; an even frame with an odd label tells it from (W - w) div 2.
    const Case cases[] = {{100, 31, 35}, {101, 31, 35}, {100, 30, 35}, {101, 30, 35}, {20, 31, -5}};
    for (const Case& c : cases) {
        frame->Label1()->setFixedSize(c.labelWidth, 13);
        frame->resize(c.frameWidth, 60);
        EXPECT_EQ(frame->Label1()->pos(), QPoint(c.left, 0))
            << c.frameWidth << " wide, label " << c.labelWidth;
    }
}

TEST_F(FrameTest, ACaptionChangeFitsTheLabelToTheTextAndCentresItAgain) {
    frame->setCaption("A");
    const int narrow = frame->Label1()->width();
    frame->setCaption("A much longer caption");
    QLabel* label = frame->Label1();
    EXPECT_GT(label->width(), narrow);
    // The label is sized to its text's size hint and re-centred; setting the short caption again
    // shrinks it back.
    EXPECT_EQ(label->width(), label->sizeHint().width());
    EXPECT_EQ(label->x(), frame->width() / 2 - label->width() / 2);

    frame->setCaption("A");
    EXPECT_EQ(label->width(), narrow);
}

// Counts the layout requests that reach a widget.
class LayoutRequestCounter : public QObject {
public:
    int count = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        count += event->type() == QEvent::LayoutRequest ? 1 : 0;
        // Returns false so each event still reaches the frame; the filter only counts
        // LayoutRequest.
        return false;
    }
};

TEST_F(FrameTest, ACaptionThatChangesAsksForNoNewLayoutWhileItsSizeStays) {
    auto* layout = new QVBoxLayout(frame);
    layout->addWidget(new QLineEdit(frame));
    frame->setCaption("Power @ 21 mph");
    // A new layout settles over a few rounds of the event loop.
    for (int round = 0; round < 3; ++round) {
        QApplication::processEvents();
    }
    LayoutRequestCounter requests;
    // Installed only after the layout has settled, so it counts just the requests that the next
    // caption change causes.
    frame->installEventFilter(&requests);
    // Only one digit changes, so the label's size is expected to stay the same and no layout
    // request to follow.
    frame->setCaption("Power @ 22 mph");
    QApplication::processEvents();
    EXPECT_EQ(requests.count, 0);
    EXPECT_EQ(frame->Caption(), QStringLiteral("Power @ 22 mph"));

    frame->setCaption("Power @ 122 mph");  // a wider caption: the frame follows it
    QApplication::processEvents();
    EXPECT_EQ(frame->Label1()->width(), frame->Label1()->sizeHint().width());
    EXPECT_EQ(frame->Label1()->x(), frame->width() / 2 - frame->Label1()->width() / 2);
}

TEST_F(FrameTest, ALabelThatFillsItsBackgroundFillsItInTheFramesColour) {
    auto* figure = new QLabel("12.5 watts", frame);
    figure->setAutoFillBackground(true);
    figure->setGeometry(10, 30, 80, 14);
    figure->show();
    QApplication::processEvents();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        // All three colour groups are checked, so the fill matches the frame whether the window is
        // active, inactive or disabled.
        EXPECT_EQ(figure->palette().color(group, QPalette::Window), kFace) << group;
    }
    frame->setBackColor(0x000000FF);  // red
    EXPECT_EQ(figure->palette().color(QPalette::Window), QColor(255, 0, 0));
    // The grab's pixel at the label's bottom-right corner shows the fill is really painted in the
    // new red.
    EXPECT_EQ(frame->grab().toImage().pixelColor(figure->geometry().bottomRight()),
              QColor(255, 0, 0));
}

TEST_F(FrameTest, DisablingGreysTheCaptionAtOnceAndTheLabelFollowsAfterAResize) {
    frame->setForeColor(kBlue);
    frame->setCaption("Distance");
    // Blue pixels in the caption's grab show it is drawn in its ForeColor; after disabling, none
    // may remain.
    EXPECT_GT(PixelsOf(frame->Label1()->grab().toImage(), qRgb(0, 0, 255)), 0);

    frame->setEnabledProperty(false);
    EXPECT_FALSE(frame->Label1()->isEnabled());
    EXPECT_EQ(PixelsOf(frame->Label1()->grab().toImage(), qRgb(0, 0, 255)), 0);

    // A resize keeps the label disabled, and after re-enabling, a resize brings back the enabled
    // label and its blue text.
    frame->resize(150, 90);
    EXPECT_FALSE(frame->Label1()->isEnabled());
    frame->setEnabledProperty(true);
    frame->resize(120, 80);
    EXPECT_TRUE(frame->Label1()->isEnabled());
    EXPECT_GT(PixelsOf(frame->Label1()->grab().toImage(), qRgb(0, 0, 255)), 0);
}

TEST_F(FrameTest, ADisabledFrameGreysOnlyItsCaptionWhatItHoldsKeepsItsColoursButTakesNoInput) {
    QFont bold = frame->Font();
    bold.setBold(true);  // as the program's panels have it
    frame->setFontProperty(bold);
    frame->setForeColor(kBlue);
    frame->setCaption("Time");
    auto* figure = new QLabel("2042.9 Kcal", frame);
    figure->setGeometry(10, 30, 90, 18);
    auto* box = new QLineEdit("35.00", frame);
    box->setGeometry(10, 52, 60, 22);
    figure->show();
    box->show();
    // Pictures of the figure and box in their window, taken before disabling, to compare with
    // those taken after.
    const QImage figureShown = testsupport::RenderedInWindow(*figure);
    const QImage boxShown = testsupport::RenderedInWindow(*box);
    const testsupport::DrawnText caption = testsupport::DrawnTextOf(*frame->Label1());
    // Before greying, the caption's drawn text must be exactly its ForeColor.
    ASSERT_EQ(caption.text, QColor(0, 0, 255));

    frame->setEnabledProperty(false);
    EXPECT_TRUE(testsupport::RenderedInWindow(*figure) == figureShown) << "the label changed";
    EXPECT_TRUE(testsupport::RenderedInWindow(*box) == boxShown) << "the box changed";
    const testsupport::DrawnText greyed = testsupport::DrawnTextOf(*frame->Label1());
    EXPECT_GT(greyed.textPixels, 10);
    // Equal channels make the greyed text a grey.
    EXPECT_EQ(greyed.text.red(), greyed.text.green());
    EXPECT_EQ(greyed.text.green(), greyed.text.blue());
    EXPECT_GT(greyed.text.lightness(), 64);  // a grey, neither the caption colour nor black
    EXPECT_EQ(greyed.around, kFace);
    // The grey must still reach kReadableContrast against the face it is drawn on.
    EXPECT_GE(greyed.Contrast(), controls::kReadableContrast);

    box->setFocus(Qt::TabFocusReason);
    // While the frame is disabled, the box inside it takes neither focus nor typing; re-enabling
    // lets it take focus again.
    EXPECT_FALSE(box->hasFocus());
    QTest::keyClicks(box, "9");
    EXPECT_EQ(box->text(), QStringLiteral("35.00"));

    frame->setEnabledProperty(true);
    box->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(box->hasFocus());
}

TEST_F(FrameTest, ACaptionInAColourThatDoesNotStandOutIsDrawnOnABacking) {
    QFont bold = frame->Font();
    bold.setBold(true);
    frame->setFontProperty(bold);
    frame->setCaption("Kingcycle");
    frame->setForeColor(0x0000FFFF);  // yellow, on the light button face
    const testsupport::DrawnText caption = testsupport::DrawnTextOf(*frame->Label1());
    // The text keeps its exact yellow, yet its measured contrast must reach kReadableContrast,
    // which per the test name comes from a backing drawn behind it.
    EXPECT_EQ(caption.text, QColor(255, 255, 0));
    EXPECT_GT(caption.textPixels, 10);
    EXPECT_GE(caption.Contrast(), controls::kReadableContrast);
}

TEST_F(FrameTest, TheLabelFollowsTheFramesOwnSettingNotAContainerThatWasDisabled) {
    host.setEnabled(false);
    frame->resize(130, 80);
    host.setEnabled(true);
    // After the host is disabled and enabled around a resize, the caption label must be enabled
    // again, following the frame's own Enabled setting.
    EXPECT_TRUE(frame->Label1()->isEnabled());
}

TEST_F(FrameTest, AClickOnTheCaptionRaisesClickButNoMouseDownOrMouseUp) {
    QTest::mouseClick(frame->Label1(), Qt::LeftButton, {}, QPoint(3, 3));
    // A click on the caption logs Click alone, with no press or release.
    EXPECT_EQ(Without("MouseMove"), std::vector<std::string>{"Click"});
}

TEST_F(FrameTest, AClickOnTheFrameRaisesMouseDownMouseUpAndClick) {
    // The expected entries read left button as 1 and Shift as 1.
    QTest::mouseClick(frame, Qt::LeftButton, Qt::ShiftModifier, QPoint(6, 70));
    const std::vector<std::string> expected = {"MouseDown 1 1 6 70", "MouseUp 1 1 6 70", "Click"};
    EXPECT_EQ(Without("MouseMove"), expected);
}

TEST_F(FrameTest, OnlyTheLeftButtonClicks) {
    QTest::mouseClick(frame, Qt::RightButton, {}, QPoint(6, 70));
    QTest::mouseClick(frame->Label1(), Qt::RightButton, {}, QPoint(3, 3));
    // Right presses on the frame still log MouseDown and MouseUp with button 2, but no Click; the
    // same presses on the caption log nothing.
    const std::vector<std::string> expected = {"MouseDown 2 0 6 70", "MouseUp 2 0 6 70"};
    EXPECT_EQ(Without("MouseMove"), expected);
}

// A double click: press, release, a second press that the window system reports as a
// double click, and the last release.
void DoubleClick(QWidget* widget, QPoint position) {
    QTest::mouseClick(widget, Qt::LeftButton, {}, position);
    QTest::mouseDClick(widget, Qt::LeftButton, {}, position);
    QTest::mouseRelease(widget, Qt::LeftButton, {}, position);
}

TEST_F(FrameTest, ADoubleClickOnTheFrameRaisesDblClickInPlaceOfTheSecondMouseDown) {
    // The second press, reported as a double click, logs DblClick where a MouseDown would be, and
    // no second Click follows.
    DoubleClick(frame, QPoint(6, 70));
    const std::vector<std::string> expected = {"MouseDown 1 0 6 70", "MouseUp 1 0 6 70", "Click",
                                               "DblClick", "MouseUp 1 0 6 70"};
    EXPECT_EQ(Without("MouseMove"), expected);
}

TEST_F(FrameTest, ADoubleClickOnTheCaptionRaisesClickAndDblClickOnly) {
    // On the caption only Click and DblClick appear; its presses and releases log nothing.
    DoubleClick(frame->Label1(), QPoint(3, 3));
    const std::vector<std::string> expected = {"Click", "DblClick"};
    EXPECT_EQ(Without("MouseMove"), expected);
}

TEST_F(FrameTest, MovesOverTheCaptionRaiseMouseMoveInTheCaptionsOwnCoordinates) {
    // Caption coordinates 4,5 are logged as they are, not translated into the frame's coordinates.
    QTest::mouseMove(frame->Label1(), QPoint(4, 5));
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.back(), "MouseMove 0 0 4 5");
    QTest::mouseMove(frame, QPoint(7, 60));
    EXPECT_EQ(log.back(), "MouseMove 0 0 7 60");
}

TEST_F(FrameTest, EventsThatAChildInsideLeavesUnhandledAreNotTheFrames) {
    auto* inner = new QLabel("watts", frame);
    inner->setGeometry(20, 40, 50, 20);
    inner->show();
    QTest::mouseClick(inner, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseMove(inner, QPoint(6, 6));
    // Clicks and moves on an inner label must leave the frame's log empty.
    EXPECT_TRUE(log.empty()) << log.front();
}

TEST_F(FrameTest, ChildrenInALayoutSitBelowTheCaptionAndInsideTheLines) {
    auto* layout = new QVBoxLayout(frame);
    auto* box = new QLineEdit(frame);
    layout->addWidget(box);
    frame->setCaption("Atmospherics");
    QCoreApplication::processEvents();  // the layout shows the box and places it
    QLabel* caption = frame->Label1();
    EXPECT_GT(box->geometry().top(), caption->geometry().bottom());
    // For a width W the right lines lie on columns W-3 and W-2, so these bounds keep the box clear
    // of every etched line.
    EXPECT_GE(box->geometry().left(), 3);
    EXPECT_LE(box->geometry().right(), frame->width() - 4);
    EXPECT_LE(box->geometry().bottom(), frame->height() - 3);

    QFont large = frame->Font();
    large.setPixelSize(caption->fontMetrics().height() * 2);
    // A caption font twice as tall must push the box lower, and the top shadow line moves to the
    // new half height.
    frame->setFontProperty(large);
    QCoreApplication::processEvents();
    EXPECT_GT(box->geometry().top(), caption->geometry().bottom());
    EXPECT_EQ(frame->persistentImage().pixelColor(1, caption->height() / 2), kShadow);
}

TEST_F(FrameTest, EachSetterReportsItsProperty) {
    QSignalSpy changed(frame, &ctlFrameWrap::PropertyChanged);
    frame->setBackColor(0x123456);
    frame->setForeColor(kBlue);
    frame->setEnabledProperty(true);
    frame->setFontProperty(QFont("Sans", 12));
    frame->setCaption("Time");
    frame->setMouseIcon(QPixmap(8, 8));
    frame->setMousePointer(10);
    frame->setOLEDropMode(1);
    QStringList names;
    for (const QList<QVariant>& call : changed) {
        names << call.at(0).toString();
    }
    // One report per setter, in the order called, each named by its property.
    EXPECT_EQ(names, QStringList({"BackColor", "ForeColor", "Enabled", "Font", "Caption",
                                  "MouseIcon", "MousePointer", "OLEDropMode"}));
}

TEST_F(FrameTest, MousePointerChoosesTheCursorAndRefusesUnknownValues) {
    QPixmap picture(16, 16);
    picture.fill(Qt::red);
    frame->setMouseIcon(picture);
    struct Case {
        int pointer;
        Qt::CursorShape shape;
    };
    for (const Case& c : {Case{1, Qt::ArrowCursor}, Case{2, Qt::CrossCursor},
                          Case{10, Qt::UpArrowCursor}, Case{99, Qt::BitmapCursor}}) {
        frame->setMousePointer(c.pointer);
        // Pointer 99 takes the bitmap cursor made from the MouseIcon picture; the others take
        // fixed shapes.
        EXPECT_EQ(frame->cursor().shape(), c.shape) << c.pointer;
        EXPECT_EQ(frame->MousePointer(), c.pointer);
    }
    frame->setMousePointer(0);
    // Pointer 0 removes the frame's own cursor.
    EXPECT_FALSE(frame->testAttribute(Qt::WA_SetCursor));

    // Each refused value leaves MousePointer at 0 and beeps once, five beeps in all; the refused
    // OLEDropMode of 2 is the sixth.
    for (int refused : {-1, 16, 98, 100, 70000}) {
        frame->setMousePointer(refused);
        EXPECT_EQ(frame->MousePointer(), 0) << refused;
    }
    EXPECT_EQ(frame->beeps, 5);
    frame->setOLEDropMode(2);
    EXPECT_EQ(frame->OLEDropMode(), 0);
    EXPECT_EQ(frame->beeps, 6);
}

TEST_F(FrameTest, StartsWithTheDefaultsAndStoresNoneOfThem) {
    EXPECT_EQ(frame->BackColor(), 0x8000000Fu);
    EXPECT_EQ(frame->ForeColor(), 0x80000012u);
    EXPECT_TRUE(frame->Enabled());
    EXPECT_EQ(frame->Caption(), "Label1");
    EXPECT_EQ(frame->Label1()->objectName(), "Label1");
    EXPECT_EQ(frame->MousePointer(), 0);
    EXPECT_EQ(frame->OLEDropMode(), 0);
    EXPECT_EQ(frame->Font(), host.font());
    EXPECT_TRUE(frame->Label1()->autoFillBackground());

    PropertyBag bag;
    frame->WriteProperties(bag);
    // Default values are not written, so the bag stays empty; on failure the message lists any
    // names that were written.
    EXPECT_TRUE(bag.isEmpty()) << bag.names().join(",").toStdString();
}

TEST_F(FrameTest, PropertiesGoThroughTheBagInOrderAndComeBack) {
    QPixmap picture(16, 16);
    picture.fill(Qt::green);
    QFont font = host.font();
    font.setBold(true);
    font.setUnderline(true);
    frame->setBackColor(0x00112233);
    frame->setForeColor(kBlue);
    frame->setEnabledProperty(false);
    frame->setFontProperty(font);
    frame->setCaption("Kingcycle");
    frame->setMouseIcon(picture);
    frame->setMousePointer(99);
    frame->setOLEDropMode(1);
    PropertyBag bag;
    frame->WriteProperties(bag);
    EXPECT_EQ(bag.names(), QStringList({"BackColor", "ForeColor", "Enabled", "Font", "Caption",
                                        "MouseIcon", "MousePointer", "OLEDropMode"}));

    auto* loaded = new ctlFrameWrap(&host);
    QSignalSpy changed(loaded, &ctlFrameWrap::PropertyChanged);
    // Reading from a bag raises no PropertyChanged.
    loaded->ReadProperties(bag);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(loaded->BackColor(), 0x00112233u);
    EXPECT_EQ(loaded->ForeColor(), kBlue);
    EXPECT_FALSE(loaded->Enabled());
    EXPECT_EQ(loaded->Font(), font);
    EXPECT_EQ(loaded->Caption(), "Kingcycle");
    // An equal cacheKey shows the loaded icon is the same picture that was written.
    EXPECT_EQ(loaded->MouseIcon().cacheKey(), picture.cacheKey());
    EXPECT_EQ(loaded->MousePointer(), 99);
    EXPECT_EQ(loaded->OLEDropMode(), 1);
    // OLEDropMode 1 also switches on acceptDrops.
    EXPECT_TRUE(loaded->acceptDrops());
    // The caption keeps the frame's background colour after a load as after a setter.
    EXPECT_EQ(loaded->Label1()->palette().color(QPalette::Window), QColor(0x33, 0x22, 0x11));

    PropertyBag again;
    loaded->WriteProperties(again);
    EXPECT_EQ(again.names(), bag.names());
}

TEST_F(FrameTest, LoadingAnEmptyBagRestoresEveryDefault) {
    frame->setCaption("Energy");
    frame->setFontProperty(QFont("Sans", 20));
    frame->setMousePointer(10);
    frame->setEnabledProperty(false);
    // An empty bag returns every property to its default, including the ones set just before.
    frame->ReadProperties(PropertyBag());
    EXPECT_EQ(frame->Caption(), "Label1");
    EXPECT_EQ(frame->Font(), host.font());
    EXPECT_EQ(frame->MousePointer(), 0);
    EXPECT_TRUE(frame->Enabled());
    PropertyBag bag;
    frame->WriteProperties(bag);
    EXPECT_TRUE(bag.isEmpty());
}

TEST_F(FrameTest, StoredValuesOfTheWrongKindReadAsDefaults) {
    QFont font("Sans", 15);
    PropertyBag bag;
    bag.insert("BackColor", "blue");
    bag.insert("Font", font.toString());  // a store that keeps text only
    bag.insert("Caption", QVariant::fromValue(QPixmap(4, 4)));
    bag.insert("MousePointer", 50);
    bag.insert("OLEDropMode", 100000);
    // Text for a colour, a pixmap for the caption and out-of-range numbers all fall back to
    // defaults, while a font stored as its toString text is still read.
    frame->ReadProperties(bag);
    EXPECT_EQ(frame->BackColor(), ctlFrameWrap::kDefaultBackColor);
    EXPECT_EQ(frame->Font(), font);
    EXPECT_EQ(frame->Caption(), "Label1");
    EXPECT_EQ(frame->MousePointer(), 0);
    EXPECT_EQ(frame->OLEDropMode(), 0);

    bag.insert("Font", "a,b,c");  // no font description
    frame->ReadProperties(bag);
    EXPECT_EQ(frame->Font(), host.font());
}

}  // namespace
