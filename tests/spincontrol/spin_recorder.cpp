/*
 * Implements RecordingSpin's helpers. The constructor shows the control off screen and logs each
 * signal as text in the order it arrives. Each mouse helper first stores the pointer's screen
 * position and then delivers a Qt mouse event, so a later tick reads the same position the event
 * carried.
 */
#include "spin_recorder.h"

#include <QApplication>
#include <QMouseEvent>

using spincontrol::ctlTolv_spin;

namespace {

std::string Mouse(const char* name, qint16 button, qint16 shift, float x, float y) {
    return std::string(name) + "(" + std::to_string(button) + "," + std::to_string(shift) + "," +
           std::to_string(static_cast<int>(x)) + "," + std::to_string(static_cast<int>(y)) + ")";
}

}  // namespace

RecordingSpin::RecordingSpin(int width, int height) {
    resize(width, height);
    // Showing the widget with WA_DontShowOnScreen lets it be painted and grabbed as a shown widget
    // while no window appears.
    setAttribute(Qt::WA_DontShowOnScreen);
    show();
    connect(this, &ctlTolv_spin::SpinUP, this, [this] { log.push_back("SpinUP"); });
    connect(this, &ctlTolv_spin::UpClick, this, [this] { log.push_back("UpClick"); });
    connect(this, &ctlTolv_spin::SpinDOWN, this, [this] { log.push_back("SpinDOWN"); });
    connect(this, &ctlTolv_spin::DownClick, this, [this] { log.push_back("DownClick"); });
    connect(this, &ctlTolv_spin::Resize, this, [this] { log.push_back("Resize"); });
    connect(this, &ctlTolv_spin::MouseDown, this, [this](qint16 b, qint16 s, float x, float y) {
        log.push_back(Mouse("MouseDown", b, s, x, y));
    });
    connect(this, &ctlTolv_spin::MouseMove, this, [this](qint16 b, qint16 s, float x, float y) {
        log.push_back(Mouse("MouseMove", b, s, x, y));
    });
    connect(this, &ctlTolv_spin::MouseUp, this, [this](qint16 b, qint16 s, float x, float y) {
        log.push_back(Mouse("MouseUp", b, s, x, y));
    });
    // Clearing here gives each test an empty log, whatever the setup raised.
    log.clear();
}

void RecordingSpin::PutPointerAt(QPointF client) {
    // Stored in screen coordinates because the CursorScreenPosition override returns this value
    // unchanged.
    pointer = mapToGlobal(client).toPoint();
}

void RecordingSpin::Press(QPointF client, Qt::MouseButton button, Qt::MouseButtons held) {
    // The pointer is placed before the event is sent, so any code that reads the cursor while
    // handling the press sees the press point.
    PutPointerAt(client);
    QMouseEvent event(QEvent::MouseButtonPress, client, mapToGlobal(client), button, held,
                      Qt::NoModifier);
    QApplication::sendEvent(this, &event);
}

void RecordingSpin::MoveTo(QPointF client, Qt::MouseButtons held) {
    PutPointerAt(client);
    QMouseEvent event(QEvent::MouseMove, client, mapToGlobal(client), Qt::NoButton, held,
                      Qt::NoModifier);
    QApplication::sendEvent(this, &event);
}

void RecordingSpin::ReleaseAt(QPointF client, Qt::MouseButton button) {
    PutPointerAt(client);
    // After a release no buttons are held, hence Qt::NoButton for the buttons state.
    QMouseEvent event(QEvent::MouseButtonRelease, client, mapToGlobal(client), button,
                      Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(this, &event);
}

QImage RecordingSpin::Picture() {
    // Converting to RGB32 gives the tests one pixel layout to read, whatever format the grab
    // produced.
    return grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Sets all five colours to the header constants, whose RGB values the picture tests rely on.
void UseTestColours(ctlTolv_spin& spin) {
    spin.setBackColor(kBack);
    spin.setLightColor(kLight);
    spin.setShadeColor(kShade);
    spin.setArrowColor(kArrow);
    spin.setArrowFlashColor(kFlash);
}
