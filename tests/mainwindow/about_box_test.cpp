// The start-up window, which the Help menu shows again as the about box.

#include "mainwindow/about_box.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <cstdlib>

#include "controls/cls_form_manipulation.h"

namespace mainwindow {
namespace {

// Finds OK by its object name. It gives null when no child is called "cmdOK", and the tests that
// dereference it would then crash instead of failing.
QPushButton* Ok(const AboutBox& box) {
    return box.findChild<QPushButton*>("cmdOK");
}

// The expected strings are built from the project version macro, so they follow the version being
// built. The box gets an empty pixmap, yet picIcon must hold a picture, so the icon does not come
// from that argument.
TEST(AboutBox, TitleNamesTheProgramAndTheVersionItWasBuiltAs) {
    AboutBox box{QPixmap()};
    EXPECT_EQ(AboutBox::StartUpTitle(), "Vantrix (32 bit) v" VANTRIX_PROJECT_VERSION);
    EXPECT_EQ(box.windowTitle(), AboutBox::StartUpTitle());
    EXPECT_EQ(box.findChild<QLabel*>("lblTitle")->text(), "Vantrix");
    EXPECT_EQ(box.findChild<QLabel*>("lblVersion")->text(), "Version " VANTRIX_PROJECT_VERSION);
    const QPixmap picture = box.findChild<QLabel*>("picIcon")->pixmap();
    ASSERT_FALSE(picture.isNull());
    // Drawn, not blank: the picture holds more than one colour.
    const QImage image = picture.toImage();
    EXPECT_NE(image.pixel(image.width() / 2, image.height() / 2), image.pixel(2, 2));
}

// Moving the box to the origin first means any centring seen afterwards comes from Form_Load and
// show. The last two checks keep the box from passing by staying at the screen's corner.
TEST(AboutBox, LoadedItSitsInTheMiddleOfTheScreen) {
    AboutBox box{QPixmap()};
    box.move(0, 0);
    box.Form_Load();
    box.show();
    const QRect screen = box.screen()->availableGeometry();
    const QRect frame = box.frameGeometry();
    const QPoint offset = frame.center() - screen.center();
    // The window manager's frame is known only once shown, so it may shift the centre by
    // up to half its thickness.
    EXPECT_LE(std::abs(offset.x()), 1 + (frame.width() - box.width()) / 2) << offset.x();
    EXPECT_LE(std::abs(offset.y()), 1 + (frame.height() - box.height()) / 2) << offset.y();
    EXPECT_GT(box.x(), screen.x() + 20);
    EXPECT_GT(box.y(), screen.y() + 20);
}

// The same object is reshown after OK, so OK must hide the box, not destroy it.
TEST(AboutBox, OkHidesItAndTheSameBoxShowsAgainOverTheMainWindow) {
    AboutBox box{QPixmap()};
    box.Form_Load();
    box.show();
    QTest::mouseClick(Ok(box), Qt::LeftButton);
    EXPECT_TRUE(box.isHidden());
    EXPECT_EQ(box.result(), QDialog::Accepted);

    // The Help menu's About: modeless, centred on the main window.
    QWidget mainWindow;
    // The main window's centre is at (50 + 350, 40 + 250) = (400, 290), and the box's frame
    // top-left must be half its frame size above and to the left of that point.
    mainWindow.setGeometry(50, 40, 700, 500);
    controls::clsFormManipulation forms;
    forms.ShowFormCentredOnForm(mainWindow, box, controls::ShowMode::Modeless,
                                controls::LoadFirst::Yes);
    EXPECT_TRUE(box.isVisible());
    EXPECT_EQ(box.frameGeometry().topLeft(), QPoint(50 + 350 - box.frameGeometry().width() / 2,
                                                    40 + 250 - box.frameGeometry().height() / 2));
    QTest::mouseClick(Ok(box), Qt::LeftButton);
    EXPECT_TRUE(box.isHidden());
}

// Escape must count as Accepted, although QDialog's Escape normally calls reject.
TEST(AboutBox, ClosingItWithEscapeIsTheSameAsOk) {
    AboutBox box{QPixmap()};
    box.show();
    QTest::keyClick(&box, Qt::Key_Escape);
    EXPECT_TRUE(box.isHidden());
    EXPECT_EQ(box.result(), QDialog::Accepted);
}

// A non-null pixmap gives OK a bitmap cursor of exactly those pixels. A null one leaves the arrow.
TEST(AboutBox, OkTakesTheHandPointerWhenGivenOne) {
    QPixmap hand(16, 16);
    hand.fill(Qt::red);
    AboutBox withHand{hand};
    EXPECT_EQ(Ok(withHand)->cursor().shape(), Qt::BitmapCursor);
    EXPECT_EQ(Ok(withHand)->cursor().pixmap().toImage(), hand.toImage());

    AboutBox without{QPixmap()};
    EXPECT_EQ(Ok(without)->cursor().shape(), Qt::ArrowCursor);
}

}  // namespace
}  // namespace mainwindow
