// The ramp test window on real widgets, offscreen, on a clock, sounds and screen saver of
// the test's own: a test run from its buttons with the digits drawn from the shipped
// pictures, the display filling the window at a click, a missing picture warned of, the
// window opened modeless from the main window's Tools menu and closed with it.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <cstdlib>

#include "calculators/ramp_test/ramp_display.h"
#include "calculators/ramp_test/ramp_window.h"
#include "core/turbo_calibration.h"
#include "support/main_window_parts.h"
#include "support/recording_feedback.h"
#include "support/recording_forms.h"

namespace calculators::ramp_test {
namespace {

// These tests build the ramp window on real widgets, driven by a manual clock and recorders that
// the tests read back. The fixture passes the window a settings file in a temporary folder, the
// clock, sound player and screen saver, recorders for messages and forms, and a help callback that
// collects the pages asked for. It loads the digit pictures from the shipped font folder and shows
// the window, and `Run` moves the clock and then lets the event loop spin so the window's own
// timer ticks. Widgets are found by object name. `RampWindowPictures` loads a `RampDisplay` on its
// own from a folder missing one picture. `RampFromMainWindow` builds the whole main window in a
// temporary working folder and reaches the ramp window only through its menu action.
class RampWindowTest : public ::testing::Test {
protected:
    RampWindowTest()
        : window(separator, {ini(), ini()}, calibration, {clock, sounds, screenSaver}, feedback,
                 forms, {}, [this](std::string_view page) { helpPages.emplace_back(page); }) {
        window.Form_Load(QStringLiteral(VANTRIX_FONT_FOLDER));
        window.show();
    }
    // The settings file lives in the temporary folder, so it goes when the fixture does; `folder`
    // is declared before `window`, so the path is valid while the window is constructed.
    std::filesystem::path ini() const { return (folder.path() + "/vantrx.ini").toStdString(); }
    template <class T>
    T* Named(const char* name) {
        return window.findChild<T*>(QLatin1String(name));
    }
    // Moves the test's clock on, the window's timer ticking meanwhile.
    void Run(double seconds) {
        clock.Advance(seconds);
        // The clock has already moved, so the ticks that run during the wait see the whole advance
        // at once.
        QTest::qWait(20);
    }

    QTemporaryDir folder;
    char separator = '.';
    core::TurboCalibration calibration = core::KingcycleCalibration();
    controls::ManualClock clock;
    controls::RecordingSoundPlayer sounds;
    controls::RecordingScreenSaver screenSaver;
    testsupport::RecordingFeedback feedback;
    testsupport::RecordingForms forms;
    std::vector<std::string> helpPages;
    RampWindow window;
};

TEST_F(RampWindowTest, RunsATestFromItsButtonsWithTheTargetInLargeDigits) {
    EXPECT_EQ(window.windowTitle(), "Ramp Rate Test");
    EXPECT_TRUE(feedback.messages.empty());
    EXPECT_EQ(Named<QLineEdit>("txt_start_pulse")->text(), "70");
    EXPECT_EQ(Named<QLabel>("lbl_rate")->text(), "Rate = 6.67 bpm/min");
    auto* display = Named<RampDisplay>("pic_frame");
    ASSERT_NE(display, nullptr);
    EXPECT_FALSE(display->isVisible());
    EXPECT_FALSE(Named<QPushButton>("cmd_stop")->isEnabled());
    EXPECT_FALSE(Named<QPushButton>("cmdSpeed")->isVisible());

    Named<QRadioButton>("opt_soundcard")->click();
    Named<QPushButton>("cmd_start")->click();
    Run(9.0);
    EXPECT_TRUE(display->isVisible());
    EXPECT_FALSE(Named<QLineEdit>("txt_start_pulse")->isVisible());
    EXPECT_FALSE(Named<QPushButton>("cmd_start")->isEnabled());
    EXPECT_TRUE(Named<QPushButton>("cmd_stop")->isEnabled());
    EXPECT_EQ(Named<QLabel>("lbl_time_remaining")->text(), "0:14:51");
    EXPECT_EQ(sounds.Played(), (std::vector<std::string>{"70.WAV", "1.WAV"}));
    EXPECT_TRUE(screenSaver.isInhibited());
    // The display draws the shipped digit pictures: some of its pixels are the digits' red.
    const QImage shown = display->grab().toImage();
    // Pixels that are strongly red with little green are counted as digit pixels; more than a
    // thousand shows the pictures were drawn.
    int red = 0;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            const QColor colour = shown.pixelColor(x, y);
            red += colour.red() > 150 && colour.green() < 60 ? 1 : 0;
        }
    }
    EXPECT_GT(red, 1000);
    if (const char* shot = std::getenv("VANTRIX_RAMP_SCREENSHOT")) {
        window.grab().save(QString::fromLocal8Bit(shot));
    }

    // F1 during a heart rate test asks for that test's help page.
    QTest::keyClick(&window, Qt::Key_F1);
    EXPECT_EQ(helpPages, (std::vector<std::string>{"ramp.html#heart_rate_test"}));

    Named<QPushButton>("cmd_stop")->click();
    ASSERT_EQ(feedback.messages.size(), 1U);
    EXPECT_EQ(feedback.messages[0].text, "Ramp Test Terminated");
    EXPECT_TRUE(Named<QLineEdit>("txt_start_pulse")->isVisible());
    // After Stop the setup fields come back while the display stays shown.
    EXPECT_TRUE(display->isVisible());
    EXPECT_FALSE(screenSaver.isInhibited());
    EXPECT_EQ(sounds.Played().back(), kQuickSound);
}

TEST_F(RampWindowTest, AClickOnTheDisplayFillsTheWindowAndAnotherPutsItBack) {
    Named<QPushButton>("cmd_start")->click();
    Run(1.0);
    auto* display = Named<RampDisplay>("pic_frame");
    const QRect place = display->geometry();
    QTest::mouseClick(display, Qt::LeftButton);
    EXPECT_TRUE(window.isDisplayEnlarged());
    // Enlarged, the display covers the whole window, and the second click restores the recorded
    // place.
    EXPECT_EQ(display->geometry(), window.rect());
    QTest::mouseClick(display, Qt::LeftButton);
    EXPECT_FALSE(window.isDisplayEnlarged());
    EXPECT_EQ(display->geometry(), place);
}

TEST_F(RampWindowTest, TurboModeShowsTheSpeedButtonAndWidensTheEndBox) {
    Named<QRadioButton>("opt_turbo")->click();
    EXPECT_TRUE(Named<QPushButton>("cmdSpeed")->isVisible());
    EXPECT_EQ(Named<QPushButton>("cmdSpeed")->text(), "mph");
    EXPECT_EQ(Named<QLabel>("lbl_calib_range")->text(), "Range for Kingcycle = 0 to 760 Watts");
    EXPECT_EQ(Named<QLineEdit>("txt_end_pulse")->maxLength(), 4);
    Named<QPushButton>("cmdSpeed")->click();
    EXPECT_EQ(Named<QPushButton>("cmdSpeed")->text(), "kmh");
}

TEST_F(RampWindowTest, ACalibrationLoadedMeanwhileEndsATurboTestWhenTheWindowIsActivated) {
    Named<QRadioButton>("opt_turbo")->click();
    // Activating the window before Start lets it take the current calibration, so the later change
    // counts as a change.
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(&window, &activate);
    Named<QPushButton>("cmd_start")->click();
    Run(1.0);
    feedback.Clear();
    calibration.powerTable.back() = 900;
    QApplication::sendEvent(&window, &activate);
    ASSERT_EQ(feedback.messages.size(), 1U);
    // The first 23 characters are exactly "Calibration has changed", leaving the line break and
    // the rest unchecked.
    EXPECT_EQ(feedback.messages[0].text.substr(0, 23), "Calibration has changed");
    EXPECT_EQ(feedback.messages[0].icon, controls::FeedbackIcon::Warning);
    EXPECT_TRUE(Named<QPushButton>("cmd_start")->isEnabled());
    EXPECT_FALSE(Named<QPushButton>("cmd_stop")->isEnabled());
    EXPECT_EQ(Named<QLabel>("lbl_calib_range")->text(), "Range for Kingcycle = 0 to 900 Watts");
    EXPECT_FALSE(screenSaver.isInhibited());
}

TEST(RampWindowPictures, AMissingDigitPictureIsWarnedOfAndTheOthersLoad) {
    QTemporaryDir fonts;
    // Every picture but 9.gif is copied, so exactly one load should fail.
    for (const char* name : {"0.gif", "1.gif", "2.gif", "3.gif", "4.gif", "5.gif", "6.gif", "7.gif",
                             "8.gif", "point.gif"}) {
        QFile::copy(QStringLiteral(VANTRIX_FONT_FOLDER "/") + QLatin1String(name),
                    fonts.filePath(QLatin1String(name)));
    }
    RampDisplay display;
    const QStringList warnings = display.LoadDigitPictures(fonts.path());
    ASSERT_EQ(warnings.size(), 1);
    EXPECT_TRUE(warnings[0].contains(QLatin1String("9.gif")));
    EXPECT_TRUE(display.Picture('9').isNull());
    EXPECT_FALSE(display.Picture('8').isNull());
    EXPECT_FALSE(display.Picture('.').isNull());
}

class RampFromMainWindow : public ::testing::Test, protected testsupport::MainWindowParts {
protected:
    RampFromMainWindow() : MainWindowParts('.') {
        // First start writes its files in the working folder, so it is moved to the temporary
        // folder and put back in the destructor.
        QDir::setCurrent(folder_.path());
        BuildFirstStart();
        window->show();
    }
    ~RampFromMainWindow() override {
        window->hide();
        QDir::setCurrent(startFolder_);
    }
    QString startFolder_ = QDir::currentPath();
    QTemporaryDir folder_;
};

TEST_F(RampFromMainWindow, TheToolsEntryOpensOneModelessWindow) {
    QAction* entry = nullptr;
    for (QAction* action : window->findChildren<QAction*>()) {
        if (action->objectName() == QLatin1String("mnu_ramp")) {
            entry = action;
        }
    }
    ASSERT_NE(entry, nullptr);
    entry->trigger();
    RampWindow* ramp = window->RampTestWindow();
    ASSERT_NE(ramp, nullptr);
    EXPECT_TRUE(ramp->isVisible());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    // A second trigger brings back the same window rather than making another.
    entry->trigger();
    EXPECT_EQ(window->RampTestWindow(), ramp);
    EXPECT_EQ(window->findChildren<RampWindow*>().size(), 1);
    ramp->close();
    // The short wait lets the close be handled before the main window's pointer is checked.
    QTest::qWait(10);
    EXPECT_EQ(window->RampTestWindow(), nullptr);
}

}  // namespace
}  // namespace calculators::ramp_test
