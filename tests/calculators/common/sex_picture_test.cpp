// The sex symbol drawn into the windows' picture box: the colour of each sex, the pen kept
// for any other text, and a click on the picture.

#include "calculators/common/sex_picture_box.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>
#include <QSignalSpy>
#include <QTest>

namespace calculators::common {
namespace {

// How many pixels of the drawing have that colour.
int PixelsOf(const SexPictureBox& picture, QColor colour) {
    const QImage image = picture.pixmap().toImage();
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            count += image.pixelColor(x, y) == colour ? 1 : 0;
        }
    }
    return count;
}

TEST(SexPicture, DrawsMaleBlueFemaleRedAndKeepsThePenForAnyOtherText) {
    SexPictureBox picture;
    picture.setFixedSize(25, 29);
    const QColor blue(0, 0, 255);
    const QColor red(255, 0, 0);

    drawSexPicture("Male", picture);
    ASSERT_EQ(picture.pixmap().size(), QSize(25, 29));
    const int maleBlue = PixelsOf(picture, blue);
    EXPECT_GT(maleBlue, 20);
    EXPECT_EQ(PixelsOf(picture, red), 0);
    // The stem runs down the middle of the picture to its bottom row.
    EXPECT_EQ(picture.pixmap().toImage().pixelColor(6, 27), blue);

    drawSexPicture("Female", picture);
    EXPECT_GT(PixelsOf(picture, red), 20);
    EXPECT_EQ(PixelsOf(picture, blue), 0);

    // Circle and stem only, in the red of the drawing before.
    drawSexPicture("Other", picture);
    const int otherRed = PixelsOf(picture, red);
    EXPECT_GT(otherRed, 10);
    drawSexPicture("Female", picture);
    EXPECT_GT(PixelsOf(picture, red), otherRed);
}

TEST(SexPicture, AClickOnThePictureIsAClick) {
    SexPictureBox picture;
    picture.setFixedSize(25, 29);
    picture.show();
    QSignalSpy clicks(&picture, &SexPictureBox::clicked);
    QTest::mouseClick(&picture, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QTest::mouseClick(&picture, Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_EQ(clicks.count(), 1);
}

}  // namespace
}  // namespace calculators::common
