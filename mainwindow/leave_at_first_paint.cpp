#include "mainwindow/leave_at_first_paint.h"

#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace mainwindow {

namespace {

// Watches its parent window for its first paint, then leaves and goes.
class FirstPaintWatcher : public QObject {
public:
    explicit FirstPaintWatcher(QWidget& window) : QObject(&window), window_(window) {
        window.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &window_ && event->type() == QEvent::Paint) {
            window_.removeEventFilter(this);
            // Queued, so that the paint (the children's included) ends before the leaving.
            QTimer::singleShot(0, &window_, [window = &window_] {
                if (auto* dialog = qobject_cast<QDialog*>(window)) {
                    dialog->done(QDialog::Rejected);
                } else {
                    QCoreApplication::quit();
                }
            });
            deleteLater();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget& window_;
};

}  // namespace

void LeaveAtFirstPaint(QWidget& window) {
    new FirstPaintWatcher(window);
}

}  // namespace mainwindow
