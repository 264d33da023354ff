// The floor the program's start-up and memory are measured against: the least a Qt Widgets
// program does that shows what the calculator shows at start, a modal start-up window with
// one button, then one window with one line edit and one label. Takes the calculator's
// --quit-after-first-paint, so that both are timed alike.

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

#include "mainwindow/leave_at_first_paint.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    const bool leaveAtFirstPaint = QCoreApplication::arguments().contains(
        QLatin1String(mainwindow::kQuitAfterFirstPaintOption));
    {
        QDialog start;
        auto* ok = new QPushButton(QStringLiteral("OK"), &start);
        QObject::connect(ok, &QPushButton::clicked, &start, &QDialog::accept);
        (new QVBoxLayout(&start))->addWidget(ok);
        if (leaveAtFirstPaint) {
            mainwindow::LeaveAtFirstPaint(start);
        }
        start.exec();
    }
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(new QLineEdit(&window));
    layout->addWidget(new QLabel(QStringLiteral("0.0 watts"), &window));
    if (leaveAtFirstPaint) {
        mainwindow::LeaveAtFirstPaint(window);
    }
    window.show();
    return QApplication::exec();
}
