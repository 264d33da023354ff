#pragma once

#include <QImage>
#include <QPoint>
#include <string>
#include <vector>

#include "spincontrol/ctl_tolv_spin.h"

// A spin control whose pointer position and beep the test controls, with its tick
// callable by hand, and a log of every event it raises in order.
class RecordingSpin : public spincontrol::ctlTolv_spin {
public:
    explicit RecordingSpin(int width = 15, int height = 19);

    // Client pixel -> the pointer's screen position that a tick will read.
    void PutPointerAt(QPointF client);
    void PutPointerAtScreen(QPoint screen) { pointer = screen; }

    // Mouse input as the window system delivers it; the pointer follows.
    void Press(QPointF client, Qt::MouseButton button, Qt::MouseButtons held);
    void MoveTo(QPointF client, Qt::MouseButtons held);
    void ReleaseAt(QPointF client, Qt::MouseButton button);

    void Tick() { Timer1_Timer(); }
    QImage Picture();

    std::vector<std::string> log;
    int beeps = 0;

protected:
    void Beep() override { ++beeps; }
    QPoint CursorScreenPosition() const override { return pointer; }

private:
    QPoint pointer;
};

// Colour values used by the picture tests, with their RGB.
inline constexpr spincontrol::OleColour kBack = 0x00C8C8C8;   // (200, 200, 200)
inline constexpr spincontrol::OleColour kLight = 0x00FFFFFF;  // white
inline constexpr spincontrol::OleColour kShade = 0x00808080;  // (128, 128, 128)
inline constexpr spincontrol::OleColour kArrow = 0x00FF0000;  // blue
inline constexpr spincontrol::OleColour kFlash = 0x000000FF;  // red

void UseTestColours(spincontrol::ctlTolv_spin& spin);
