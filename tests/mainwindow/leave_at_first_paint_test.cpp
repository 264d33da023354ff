// Leaving at the first paint: a dialog's exec returns and a window's event loop ends once
// it has been drawn, never before.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "mainwindow/leave_at_first_paint.h"

namespace {

// Counts the paints of a widget.
class Paints : public QObject {
public:
    explicit Paints(QWidget& widget) { widget.installEventFilter(this); }
    int count = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++count;
        }
        return false;
    }
};

// Ends a loop that the leaving failed to end, so that a fault fails the test instead of
// hanging it.
constexpr int kGiveUpMs = 10000;

TEST(LeaveAtFirstPaint, ADialogClosesOnceItAndItsButtonArePainted) {
    QDialog dialog;
    auto* button = new QPushButton(QStringLiteral("OK"), &dialog);
    (new QVBoxLayout(&dialog))->addWidget(button);
    Paints dialogPaints(dialog);
    Paints buttonPaints(*button);
    mainwindow::LeaveAtFirstPaint(dialog);
    QTimer::singleShot(kGiveUpMs, &dialog, [&dialog] { dialog.done(QDialog::Accepted); });

    EXPECT_EQ(dialog.exec(), QDialog::Rejected);
    EXPECT_GE(dialogPaints.count, 1);
    EXPECT_GE(buttonPaints.count, 1);
    EXPECT_FALSE(dialog.isVisible());
}

TEST(LeaveAtFirstPaint, AWindowEndsTheEventLoopOnceItAndItsChildrenArePainted) {
    QWidget window;
    auto* label = new QLabel(QStringLiteral("0.0 watts"), &window);
    (new QVBoxLayout(&window))->addWidget(label);
    Paints windowPaints(window);
    Paints labelPaints(*label);
    mainwindow::LeaveAtFirstPaint(window);
    bool gaveUp = false;
    QTimer::singleShot(kGiveUpMs, &window, [&gaveUp] {
        gaveUp = true;
        QCoreApplication::exit(1);
    });
    // Events before the show paint nothing and end nothing.
    QApplication::processEvents();
    EXPECT_EQ(windowPaints.count, 0);

    window.show();
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_FALSE(gaveUp);
    EXPECT_GE(windowPaints.count, 1);
    EXPECT_GE(labelPaints.count, 1);
}

}  // namespace
