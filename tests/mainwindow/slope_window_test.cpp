// The slope picture, the pedalling animation and the wind diagram on the real window.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <memory>

#include "core/app_state.h"
#include "core/decimal_separator.h"
#include "mainwindow/main_window.h"
#include "mainwindow/main_window_model.h"
#include "mainwindow/slope_animation.h"
#include "mainwindow/wind_diagram.h"
#include "support/main_window_parts.h"
#include "support/recording_feedback.h"
#include "support/recording_file_dialogs.h"

namespace mainwindow {
namespace {

// Folder the shipped animation frames come from, fixed at build time. The fixture loads the
// window's frames from it, and several tests load a separate SlopeAnimation from it to get the
// pictures the window ought to show.
const QString kShippedResources = QStringLiteral(VANTRIX_RESOURCES_SOURCE);

// The window after a first start with the shipped animation frames and its first cycle,
// with the decimal separator of the test's parameter.
class SlopeWindow : public ::testing::TestWithParam<char>, protected testsupport::MainWindowParts {
protected:
    // The order matters. The window is built, given the shipped frames, calculated once so that
    // the first cycle has run, and shown. The feedback recorder is cleared last, so each test
    // counts only the messages and beeps it causes itself.
    SlopeWindow() : MainWindowParts(GetParam()) {
        BuildFirstStart();
        window->LoadAnimationFrames(kShippedResources);
        window->Calculate();
        window->show();
        feedback.Clear();
    }

    // Focuses the box, selects all its text and types over it, so the new text replaces the old
    // rather than extending it. N writes the number with the test's decimal separator, so "42.4"
    // is typed as "42,4" under a comma.
    void Type(const char* name, const std::string& text) {
        auto* box = window->findChild<QLineEdit*>(name);
        box->setFocus(Qt::TabFocusReason);
        box->selectAll();
        QTest::keyClicks(box, QString::fromStdString(N(text)));
    }
    void Click(const char* name) {
        // Clicks five pixels in from the widget's top-left corner, which lands inside even a small
        // button.
        QTest::mouseClick(window->findChild<QWidget*>(name), Qt::LeftButton, {}, QPoint(5, 5));
    }
    void Calculate() { Click("cmd_calc"); }
    // Looked up by object name, so it is null if no child has that name; the first test asserts it
    // exists.
    QTimer* Timer() const { return window->findChild<QTimer*>("TimerCadence"); }
    const SlopeAnimation& Slope() const { return window->Slope(); }
    // What the slope picture shows inside its border.
    QImage ShownPicture() const {
        auto* picture = window->findChild<QLabel*>("pic_slope");
        return picture->grab(picture->contentsRect())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }
    // Null while the label holds no pixmap, which the wind diagram test checks first.
    QImage WindDiagram() const {
        return window->findChild<QLabel*>("picWindVectors")->pixmap().toImage();
    }
};

TEST_P(SlopeWindow, StartsWithTheRoadSetBuiltAndTheCadenceTimerRunning) {
    // The first start builds only set 0, the road set. Set 2, used on the trainer, is not built
    // yet.
    EXPECT_TRUE(Slope().isSetBuilt(0));
    EXPECT_FALSE(Slope().isSetBuilt(2));
    EXPECT_FALSE(model.slopeRedrawFlag);
    ASSERT_NE(Timer(), nullptr);
    EXPECT_TRUE(Timer()->isActive());
    EXPECT_TRUE(window->findChild<QLabel*>("pic_slope")->isEnabled() == false);
}

TEST_P(SlopeWindow, At90RpmTheFramesChangeEvery222MsAndThePictureShowsEachInTurn) {
    // 52 x 14 on 211.5 cm: 42.4 km/h is 89.95 rpm.
    Type("txt_kmh", "42.4");
    Calculate();
    ASSERT_EQ(model.lbl_rpm.caption, "90 rpm");
    EXPECT_TRUE(Timer()->isActive());
    // At 90 rpm a crank turn takes 666.7 ms. A third of that, one frame of a set's three,
    // truncates to 222 ms.
    EXPECT_EQ(Timer()->interval(), 222);

    // Each tick steps one frame backwards within set 0 and wraps from 0 to 2. The label must show
    // exactly the buffer of the frame the animation reports.
    for (const int expected : {2, 1, 0, 2}) {
        window->TimerCadence_Timer();
        EXPECT_EQ(Slope().ShownFrame(), expected);
        EXPECT_EQ(ShownPicture(), Slope().Buffer(expected)) << expected;
    }
    // The frames differ: the crank turns.
    EXPECT_NE(Slope().Buffer(0), Slope().Buffer(1));
}

TEST_P(SlopeWindow, CoastingStopsTheTimerOnTheStillFrameOfTheSetInUse) {
    Type("txt_gradient", "-15");
    Calculate();
    // The -15 % gradient makes the rider coast, as the freewheel indicator shows. The timer stops
    // on frame 2, the still frame of the road set.
    ASSERT_TRUE(model.lblFreeWheelingIndicator.visible);
    EXPECT_FALSE(Timer()->isActive());
    EXPECT_EQ(Slope().ShownFrame(), 2);
    EXPECT_EQ(ShownPicture(), Slope().Buffer(2));

    // Switching the dynamo changes the set without a new calculation; frame 5 is the still frame
    // of the dynamo set.
    Click("chk_dynamo");
    EXPECT_EQ(Slope().ShownFrame(), 5);
    EXPECT_EQ(ShownPicture(), Slope().Buffer(5));

    // On the trainer, beyond the calibration's 40 mph the power reads as none: coasting.
    Click("cmd_calorie_source");
    Type("txt_mph", "45");
    Calculate();
    // Zero thrust confirms the calculation found no power, so frame 8, the still frame of the
    // trainer set, is expected.
    ASSERT_EQ(model.lbl_thrust_kg.caption, "0 Kg");
    EXPECT_FALSE(Timer()->isActive());
    EXPECT_EQ(Slope().ShownFrame(), 8);
    EXPECT_EQ(ShownPicture(), Slope().Buffer(8));

    // Pedalling again starts the timer.
    Type("txt_mph", "20");
    Calculate();
    EXPECT_TRUE(Timer()->isActive());
}

TEST_P(SlopeWindow, CoastingOnTheTrainerStandsOnTheTrainersFrameTurnedByTheGradient) {
    // The road set was built level at the start; the trainer set is the one turned now.
    Click("cmd_calorie_source");
    Type("txt_gradient", "15");
    Type("txt_mph", "45");
    Calculate();
    ASSERT_EQ(model.lbl_thrust_kg.caption, "0 Kg");
    ASSERT_FALSE(model.chk_dynamo);
    EXPECT_FALSE(Timer()->isActive());
    EXPECT_EQ(Slope().ShownFrame(), 8);
    // The reference picture comes from a second animation of the same size. It is loaded from the
    // same frames and turned by the same gradient for the trainer. LoadFrames returns an empty
    // text when every frame loaded, and the message callback does nothing.
    SlopeAnimation expected(Slope().PictureSize());
    ASSERT_TRUE(expected.LoadFrames(kShippedResources).isEmpty());
    expected.ShowSlope(15.0, DynamoState::Off, RidingMode::Turbo, [](const QString&) {});
    EXPECT_EQ(ShownPicture(), expected.Buffer(8));
}

TEST_P(SlopeWindow, TheCoastingCaptionComingAndGoingMovesNothingElse) {
    // A click in the wind diagram can start or end coasting: the diagram must stay put.
    QWidget* diagram = window->findChild<QWidget*>("picWindVectors");
    QWidget* atmospherics = window->findChild<QWidget*>("fra_atmospherics");
    // Positions are taken relative to the window before coasting starts, so only a shift caused by
    // the indicator appearing can change them.
    const QPoint diagramAt = diagram->mapTo(window.get(), QPoint(0, 0));
    const QPoint atmosphericsAt = atmospherics->mapTo(window.get(), QPoint(0, 0));
    Type("txt_gradient", "-15");
    Calculate();
    ASSERT_TRUE(window->findChild<QLabel*>("lblFreeWheelingIndicator")->isVisible());
    // Delivers pending events and runs the layout now, so any move the new caption would cause has
    // happened before the positions are compared.
    QApplication::sendPostedEvents();
    window->layout()->activate();
    EXPECT_EQ(diagram->mapTo(window.get(), QPoint(0, 0)), diagramAt);
    EXPECT_EQ(atmospherics->mapTo(window.get(), QPoint(0, 0)), atmosphericsAt);
}

TEST_P(SlopeWindow, AGradientTurnsTheSetInUseAndTurboBuildsItsOwnSetNext) {
    Type("txt_gradient", "10");
    Calculate();
    // The window's frames are the shipped ones turned by 5.70 degrees.
    SlopeAnimation expected(Slope().PictureSize());
    ASSERT_TRUE(expected.LoadFrames(kShippedResources).isEmpty());
    expected.ShowSlope(10.0, DynamoState::Off, RidingMode::Road, [](const QString&) {});
    // Every frame of the road set must match the reference, not only the one on show.
    for (int frame = 0; frame < kFramesPerSet; ++frame) {
        EXPECT_EQ(Slope().Buffer(frame), expected.Buffer(frame)) << frame;
    }
    EXPECT_FALSE(Slope().isSetBuilt(1));
    EXPECT_FALSE(Slope().isSetBuilt(2));

    Click("cmd_calorie_source");
    EXPECT_EQ(model.cmd_calorie_source.caption, "Turbo");
    // Choosing the trainer builds set 2 at once, turned by the current gradient, and the next tick
    // moves into it at frame 8.
    EXPECT_TRUE(Slope().isSetBuilt(2));
    expected.ShowSlope(10.0, DynamoState::Off, RidingMode::Turbo, [](const QString&) {});
    EXPECT_EQ(Slope().Buffer(7), expected.Buffer(7));
    window->TimerCadence_Timer();
    EXPECT_EQ(Slope().ShownFrame(), 8);
}

TEST_P(SlopeWindow, TheTickWaitsWhileACalculationHoldsAMessageOpen) {
    window->TimerCadence_Timer();
    const int before = Slope().ShownFrame();
    // Starts at -2, a value no frame has, so a tick that never ran cannot pass for one that kept
    // the old frame.
    int shownMeanwhile = -2;
    // Runs while the message is open; a tick made then must leave the frame where it was.
    feedback.onMessage = [&] {
        window->TimerCadence_Timer();
        shownMeanwhile = Slope().ShownFrame();
    };
    // A drag coefficient of 0 makes the calculation open one message, which the recorder's
    // callback turns into a tick during the calculation.
    Type("txt_CD", "0");
    Calculate();
    ASSERT_EQ(feedback.messages.size(), 1u);
    EXPECT_EQ(shownMeanwhile, before);
}

TEST_P(SlopeWindow, TheWindDiagramFollowsAClickBelowItsCentre) {
    EXPECT_FALSE(WindDiagram().isNull());
    // Scans every pixel for the true-wind colour. Before the wind speed is typed, the diagram must
    // hold none of it.
    const auto hasRed = [](const QImage& picture) {
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                if (picture.pixel(x, y) == kTrueWindRed) {
                    return true;
                }
            }
        }
        return false;
    };
    EXPECT_FALSE(hasRed(WindDiagram()));
    Type("txt_windspeed_kmh", "20");
    QTest::mouseClick(window->findChild<QWidget*>("picWindVectors"), Qt::LeftButton, {},
                      QPoint(27, 45));
    EXPECT_EQ(model.Box(Field::txtWindAngleDegrees).text, "90");
    // The picture is 57 by 53, so (27, 45) lies below its centre; after the click the angle box
    // reads 90, the red line reaches (27, 40) between centre and click, the road stays green at
    // (10, 2), and nothing beeps.
    const QImage diagram = WindDiagram();
    EXPECT_EQ(diagram.size(), QSize(57, 53));
    EXPECT_EQ(diagram.pixel(27, 40), kTrueWindRed);
    EXPECT_EQ(diagram.pixel(10, 2), kRoadGreen);
    EXPECT_EQ(feedback.beeps, 0);
}

TEST_P(SlopeWindow, AMissingFrameIsReportedAndTheOthersLoad) {
    QTemporaryDir folder;
    QDir(folder.path()).mkpath(QStringLiteral("AniBike"));
    // Copies every shipped frame except frame 7 into a fresh folder, so exactly one frame is
    // missing.
    for (int i = 0; i < kAnimationFrames; ++i) {
        if (i != 7) {
            const QString name = QStringLiteral("AniBike/bikeani%1.GIF").arg(i);
            ASSERT_TRUE(
                QFile::copy(kShippedResources + QLatin1Char('/') + name, folder.filePath(name)));
        }
    }
    // The start names the missing frame in the one message of its missing pictures (the
    // folder holds no pointer pictures either).
    window->LoadPictures(folder.path());
    // A single message covers all the missing pictures. It must name frame 7 and must not name
    // frame 8, which is present.
    ASSERT_EQ(feedback.messages.size(), 1u);
    const testsupport::RecordedMessage& message = feedback.messages.front();
    EXPECT_NE(message.text.find("bikeani7.GIF"), std::string::npos) << message.text;
    EXPECT_EQ(message.text.find("bikeani8.GIF"), std::string::npos) << message.text;
    EXPECT_EQ(message.title, "Vantrix");
    EXPECT_EQ(message.icon, controls::FeedbackIcon::Warning);
    EXPECT_EQ(message.buttons, controls::FeedbackButtons::Ok);
    // The missing frame stays a null image while its neighbour loads.
    EXPECT_TRUE(Slope().Frame(7).isNull());
    EXPECT_FALSE(Slope().Frame(8).isNull());
}

// Every test runs twice, once with a full stop and once with a comma as the decimal separator.
INSTANTIATE_TEST_SUITE_P(Separators, SlopeWindow, ::testing::Values('.', ','));

}  // namespace
}  // namespace mainwindow
