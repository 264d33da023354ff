// The food energy window on real widgets, offscreen: its captions and menu, a split from
// Enter in the total box, from the menu and from a click on the picture, the picture
// standing on the bottom edge as tall as the total (cut at the window's top), a missing
// picture's warning, dragging by the labels, and the Tools menu entry that opens it.

#include "calculators/food/food_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>
#include <memory>

#include "core/number_text.h"

#include "support/loaded_main_window.h"
#include "support/recording_feedback.h"
#include "support/recording_forms.h"
#include "support/while_modal.h"

namespace calculators::food {
namespace {

// The path is built from the source folder given at compile time, so it points at the picture in
// the source tree.
const QString kShippedPicture =
    QStringLiteral(VANTRIX_SOURCE_FOLDER "/resources/pics/scooby_snack.gif");

class FoodView : public ::testing::Test {
protected:
    FoodWindow& Open(const char* mainKcal, const QString& picture = kShippedPicture) {
        // The window is destroyed before the model is replaced, because it is built on *model. No
        // window built on the old model survives.
        window.reset();
        model = std::make_unique<FoodModel>(separator);
        window = std::make_unique<FoodWindow>(*model, mainKcal, picture, feedback, forms,
                                              controls::CustomPointers{});
        window->Form_Load();
        window->show();
        return *window;
    }
    template <class Widget = QWidget>
    Widget* Find(const char* name) const {
        return testsupport::Child<Widget>(*window, name);
    }
    QString Text(const char* box) const { return Find<QLineEdit>(box)->text(); }
    QString Caption(const char* name) const { return Find<QLabel>(name)->text(); }
    // The room the picture has: the client area below the menu bar.
    int Room() const {
        // geometry().bottom() is the menu bar's last pixel row, so subtracting 1 more counts only
        // the rows below it. For example, a window 400 high with the bar ending at row 20 leaves
        // 379.
        return window->height() - Find<QMenuBar>("menu_bar")->geometry().bottom() - 1;
    }

    char separator = '.';
    testsupport::RecordingFeedback feedback;
    testsupport::RecordingForms forms;
    std::unique_ptr<FoodModel> model;
    std::unique_ptr<FoodWindow> window;
};

TEST_F(FoodView, ShowsItsCaptionsMenuAndTheMainWindowsEnergy) {
    Open("2000.0 Kcal");
    EXPECT_EQ(window->windowTitle(), "Energy From Food");
    EXPECT_EQ(Find<QPushButton>("cmd_calc")->text(), "&Calculate split");
    EXPECT_EQ(Find<QPushButton>("Command1")->text(), "E&xit");
    EXPECT_EQ(Caption("lbl_foodtypes_0"), "Carbohydrate");
    EXPECT_EQ(Caption("lbl_foodtypes_3"), "Alcohol");
    EXPECT_EQ(Caption("lbl_kcalunits_4"), "kcal");
    EXPECT_EQ(Caption("lbl_gramunits_2"), "g");
    EXPECT_EQ(Caption("Label1_1"), "Total =");
    // The main window's "2000.0 Kcal" is shown in the total box as "2000".
    EXPECT_EQ(Text("txt_tot_kcal"), "2000");
    EXPECT_EQ(Text("txt_fat_kcal"), ".0");
    EXPECT_EQ(Caption("lbl_ktot"), " 0 kcal");
    QAction* normal = Find<QAction>("mnuArray_0");
    QAction* endurance = Find<QAction>("mnuArray_1");
    EXPECT_EQ(normal->text(), "Normal Healthy Adult");
    EXPECT_EQ(endurance->text(), "Endurence Athlete");
    EXPECT_TRUE(normal->isChecked());
    EXPECT_FALSE(endurance->isChecked());
    EXPECT_TRUE(feedback.messages.empty());
    if (const char* shot = std::getenv("VANTRX_FOOD_SHOT")) {
        window->grab().save(QString::fromLocal8Bit(shot));
    }
}

TEST_F(FoodView, EnterInTheTotalTheMenuAndThePictureSplitIt) {
    Open("0.0 Kcal");
    QLineEdit* total = Find<QLineEdit>("txt_tot_kcal");
    total->setFocus();
    total->selectAll();
    QTest::keyClicks(total, "2000");
    // Typing the total does not split it; Return does.
    EXPECT_EQ(Text("txt_carb_kcal"), ".0");
    QTest::keyClick(total, Qt::Key_Return);
    EXPECT_EQ(Text("txt_carb_kcal"), "1100.0");
    EXPECT_EQ(Text("txt_fat_g"), "66.6666666666667");
    EXPECT_EQ(Caption("lbl_gtot"), "416.7 g");
    EXPECT_EQ(Caption("lbl_ktot"), " 2000 kcal");

    Find<QAction>("mnuArray_1")->trigger();
    EXPECT_TRUE(Find<QAction>("mnuArray_1")->isChecked());
    EXPECT_FALSE(Find<QAction>("mnuArray_0")->isChecked());
    EXPECT_EQ(Text("txt_carb_kcal"), "1240.0");

    total->selectAll();
    QTest::keyClicks(total, "100");
    QLabel* picture = Find<QLabel>("img_bun");
    // The point lies 5 pixels above the picture's bottom, inside it. The click splits the 100 kcal
    // typed, giving 62.0 kcal of carbohydrate by the Endurence split.
    QTest::mouseClick(picture, Qt::LeftButton, Qt::NoModifier, QPoint(5, picture->height() - 5));
    EXPECT_EQ(Text("txt_carb_kcal"), "62.0");

    // Typing grams follows in kcal and in both totals at once.
    QLineEdit* fat = Find<QLineEdit>("txt_fat_g");
    fat->setFocus();
    fat->selectAll();
    QTest::keyClicks(fat, "10");
    EXPECT_EQ(Text("txt_fat_kcal"), "90.0");
    // 62 + 15 + 90 = 167: the 23 kcal of fat from the split is replaced by the 90 kcal from 10 g.
    EXPECT_EQ(Caption("lbl_ktot"), " 167 kcal");
}

TEST_F(FoodView, ThePictureStandsOnTheBottomEdgeAsTallAsTheTotal) {
    Open("200.0 Kcal");
    QLabel* picture = Find<QLabel>("img_bun");
    // 200 kcal: 600 twips, 40 pixels.
    EXPECT_EQ(picture->geometry(), QRect(window->width() - 161, window->height() - 40, 161, 40));
    ASSERT_FALSE(picture->pixmap().isNull());
    EXPECT_EQ(picture->pixmap().size(), QSize(161, 40));

    QLineEdit* total = Find<QLineEdit>("txt_tot_kcal");
    total->setFocus();
    // The Up key steps 200 up by 50 to 250, that is 750 twips or 50 pixels.
    QTest::keyClick(total, Qt::Key_Up);
    EXPECT_EQ(total->text(), "250");
    EXPECT_EQ(picture->height(), 50);
    EXPECT_EQ(picture->geometry().bottom(), window->height() - 1);

    // A total taller than the window: the picture fills the room below the menu bar.
    total->selectAll();
    // The total is far taller than the window, so the height is cut to Room() while the bottom
    // stays on the window's bottom edge.
    QTest::keyClicks(total, "9999999999");
    QTest::keyClick(total, Qt::Key_Return);
    EXPECT_EQ(picture->height(), Room());
    EXPECT_EQ(picture->geometry().bottom(), window->height() - 1);
    EXPECT_EQ(picture->pixmap().height(), Room());
}

TEST_F(FoodView, AMissingPictureIsNamedInAWarningAndTheWindowWorksWithoutIt) {
    QTemporaryDir folder;
    const QString missing = folder.filePath(QStringLiteral("pics/scooby_snack.gif"));
    // The path lies inside an empty temporary folder, so no file is there to load.
    Open("500.0 Kcal", missing);
    ASSERT_EQ(feedback.messages.size(), 1u);
    EXPECT_NE(QString::fromStdString(feedback.messages[0].text).indexOf(missing), -1);
    EXPECT_EQ(feedback.messages[0].title, "Vantrix");
    EXPECT_EQ(feedback.messages[0].icon, controls::FeedbackIcon::Warning);
    Find<QPushButton>("cmd_calc")->click();
    // Without the picture, 500 kcal still splits to 275 kcal of carbohydrate, and the label is 100
    // pixels high (1500 twips).
    EXPECT_EQ(Text("txt_carb_kcal"), "275.0");
    EXPECT_EQ(Find<QLabel>("img_bun")->height(), 100);
}

TEST_F(FoodView, TheLabelsAndThePictureDragTheWindowAndExitClosesIt) {
    Open("1000.0 Kcal");
    for (const char* name : {"lbl_foodtypes_1", "img_bun"}) {
        QWidget* widget = Find<QLabel>(name);
        // The move is sent with the left button held. A widget that lets mouse events through gets
        // it delivered to the window instead, and each of the two moves is expected to record one
        // drag.
        QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), widget->mapToGlobal(QPointF(2, 2)),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(widget->testAttribute(Qt::WA_TransparentForMouseEvents)
                                    ? static_cast<QWidget*>(window.get())
                                    : widget,
                                &move);
    }
    EXPECT_EQ(forms.moved.size(), 2u);
    Find<QPushButton>("Command1")->click();
    EXPECT_FALSE(window->isVisible());
}

class FoodOpener : public ::testing::Test, protected testsupport::LoadedMainWindow {};

TEST_F(FoodOpener, TheToolsEntryOpensTheWindowModalWithTheEnergyShown) {
    // The picture is copied into the program folder's pics folder, so the window finds it and
    // shows no warning.
    std::filesystem::create_directories(paths.folders.program / "pics");
    std::filesystem::copy_file(kShippedPicture.toStdString(),
                               paths.folders.program / "pics" / "scooby_snack.gif");
    // The energy is expected as the main label's text cleaned to a number and written back with
    // '.'.
    const std::string shownKcal = model.lbl_kcal.caption;
    ASSERT_FALSE(shownKcal.empty());
    testsupport::WhileModal<FoodWindow>(
        [this] { Named<QAction>("mnu_food_kcal")->trigger(); },
        [&shownKcal](FoodWindow& food) {
            EXPECT_EQ(food.windowTitle(), "Energy From Food");
            EXPECT_EQ(testsupport::Child<QLineEdit>(food, "txt_tot_kcal")->text().toStdString(),
                      core::NumberToText(core::nfnCleanDecimalString(shownKcal), '.'));
        },
        "Command1");
    // The picture was found beside the program.
    EXPECT_TRUE(feedback.messages.empty());
}

}  // namespace
}  // namespace calculators::food
