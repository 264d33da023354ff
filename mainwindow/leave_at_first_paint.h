#pragma once

// Leaving a program as soon as a window of it has been painted for the first time, so that
// a script can time the start-up of a program up to its first painted window.

class QWidget;

namespace mainwindow {

// The option that asks a program to leave at its windows' first paints.
inline constexpr const char* kQuitAfterFirstPaintOption = "--quit-after-first-paint";

// Once window has been painted for the first time: a dialog is closed (its exec returns),
// any other window ends the event loop. The paint is finished first, so the whole window
// has been drawn.
void LeaveAtFirstPaint(QWidget& window);

}  // namespace mainwindow
