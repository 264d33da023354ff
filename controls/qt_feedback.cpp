/*
 * Shows Feedback messages as modal QMessageBox dialogs. The three helpers translate the seam's
 * icon and button choices into Qt's, and translate the button pressed back into a FeedbackAnswer.
 */
#include "controls/qt_feedback.h"

#include <QApplication>
#include <QMessageBox>

namespace controls {

namespace {

QMessageBox::Icon IconOf(FeedbackIcon icon) {
    switch (icon) {
        case FeedbackIcon::Information:
            return QMessageBox::Information;
        case FeedbackIcon::Question:
            return QMessageBox::Question;
        case FeedbackIcon::Warning:
            return QMessageBox::Warning;
        case FeedbackIcon::Critical:
            return QMessageBox::Critical;
        // None, and any value outside the listed ones, falls out of the switch to NoIcon.
        case FeedbackIcon::None:
            break;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons ButtonsOf(FeedbackButtons buttons) {
    switch (buttons) {
        case FeedbackButtons::OkCancel:
            return QMessageBox::Ok | QMessageBox::Cancel;
        case FeedbackButtons::YesNo:
            return QMessageBox::Yes | QMessageBox::No;
        case FeedbackButtons::YesNoCancel:
            return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
        // Ok shares the fallback with any unlisted value: a box with the one Ok button.
        case FeedbackButtons::Ok:
            break;
    }
    return QMessageBox::Ok;
}

FeedbackAnswer AnswerOf(int button) {
    switch (button) {
        case QMessageBox::Cancel:
            return FeedbackAnswer::Cancel;
        case QMessageBox::Yes:
            return FeedbackAnswer::Yes;
        case QMessageBox::No:
            return FeedbackAnswer::No;
        // Ok and any other code, such as a button not offered here, read as Ok.
        default:
            return FeedbackAnswer::Ok;
    }
}

}  // namespace

void QtFeedback::Beep() {
    QApplication::beep();
}

FeedbackAnswer QtFeedback::Message(const std::string& text, const std::string& title,
                                   FeedbackIcon icon, FeedbackButtons buttons) {
    // Qt shows a lone carriage return as a space.
    const QString shown = QString::fromStdString(WithLineFeeds(text));
    QMessageBox box(IconOf(icon), QString::fromStdString(title), shown, ButtonsOf(buttons),
                    parent_);
    // Closing the box with Escape or its title bar answers as its last button would.
    return AnswerOf(box.exec());
}

}  // namespace controls
