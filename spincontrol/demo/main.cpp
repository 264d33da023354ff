/*
 * Shows the demo window and runs the event loop until exit.
 */
#include <QApplication>

#include "demo_window.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    spincontrol::DemoWindow window;
    window.show();
    return app.exec();
}
