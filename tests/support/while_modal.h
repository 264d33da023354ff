#pragma once

// Finds a window's child by object name, failing the test when there is none; and runs a
// check on the modal window an action opens, once it is shown, then presses the
// window's button with that object name; the test fails when no such window opens or it is
// still open afterwards.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLatin1String>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace testsupport {

template <class Widget>
Widget* Child(const QWidget& parent, const char* name) {
    auto* widget = parent.findChild<Widget*>(QLatin1String(name));
    EXPECT_NE(widget, nullptr) << name;
    return widget;
}

template <class Window>
void WhileModal(const std::function<void()>& open, const std::function<void(Window&)>& check,
                const char* closer) {
    bool seen = false;
    QTimer::singleShot(0, [&] {
        auto* window = qobject_cast<Window*>(QApplication::activeModalWidget());
        ASSERT_NE(window, nullptr);
        seen = true;
        check(*window);
        auto* button = window->template findChild<QPushButton*>(QLatin1String(closer));
        ASSERT_NE(button, nullptr) << closer;
        button->click();
    });
    open();
    EXPECT_TRUE(seen);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

}  // namespace testsupport
