/*
 * Checks that QtFeedback shows a modal message box with the given text, title and icon, and
 * returns the button that was pressed.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include "controls/qt_feedback.h"

namespace controls {
namespace {

TEST(QtFeedback, ShowsTheMessageWithItsLineBreaksAndReturnsTheChosenButton) {
    QtFeedback feedback;
    QString text;
    QString title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    // Message blocks until a button is chosen, so this zero-delay timer fires inside the box's own
    // event loop. It reads the box and clicks Cancel to end it.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        text = box->text();
        title = box->windowTitle();
        icon = box->icon();
        box->button(QMessageBox::Cancel)->click();
    });
    const FeedbackAnswer answer =
        feedback.Message("Error in drawing\rOverflow\r\nend", "Vantrix", FeedbackIcon::Warning,
                         FeedbackButtons::OkCancel);
    EXPECT_EQ(answer, FeedbackAnswer::Cancel);
    // A lone "\r" and a "\r\n" each become one line feed.
    EXPECT_EQ(text, "Error in drawing\nOverflow\nend");
    EXPECT_EQ(title, "Vantrix");
    EXPECT_EQ(icon, QMessageBox::Warning);
}

}  // namespace
}  // namespace controls
