#pragma once

// A modal window as a window test meets it: the action that opens it returns only once it
// has closed, so the checks run from the event loop while it is shown.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLatin1String>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <functional>

namespace testsupport {

// Runs check on the modal window of type Window that open shows, then presses its push
// button named closer. Fails when no such window was shown or a modal window stays open.
template <class Window>
void WhileModal(const std::function<void()>& open, const std::function<void(QDialog&)>& check,
                const char* closer) {
    bool seen = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<Window*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        seen = true;
        check(*dialog);
        dialog->template findChild<QPushButton*>(QLatin1String(closer))->click();
    });
    open();
    EXPECT_TRUE(seen);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// The text of the window's box, label or push button with that name.
inline QString TextOf(QWidget& window, const char* name) {
    if (auto* edit = window.findChild<QLineEdit*>(QLatin1String(name))) {
        return edit->text();
    }
    if (auto* label = window.findChild<QLabel*>(QLatin1String(name))) {
        return label->text();
    }
    if (auto* button = window.findChild<QPushButton*>(QLatin1String(name))) {
        return button->text();
    }
    ADD_FAILURE() << name;
    return {};
}

}  // namespace testsupport
