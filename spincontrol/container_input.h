#pragma once

#include <Qt>
#include <cstdint>

#include "spincontrol/tolvspin_export.h"

class QPixmap;
class QWidget;

// The container's view of mouse and keyboard input: the masks its mouse and drag events
// carry, and its numbered pointer shapes.

namespace spincontrol {

// Bits of the Button argument of the mouse and drag events.
inline constexpr std::int16_t kLeftButtonMask = 1;
inline constexpr std::int16_t kRightButtonMask = 2;
inline constexpr std::int16_t kMiddleButtonMask = 4;
// Bits of the Shift argument.
inline constexpr std::int16_t kShiftKeyMask = 1;
inline constexpr std::int16_t kCtrlKeyMask = 2;
inline constexpr std::int16_t kAltKeyMask = 4;
// The State argument of OLEDragOver.
inline constexpr std::int16_t kDragEnterState = 0;
inline constexpr std::int16_t kDragLeaveState = 1;
inline constexpr std::int16_t kDragOverState = 2;
// The MousePointer value that shows the control's own picture.
inline constexpr std::int16_t kCustomPointerValue = 99;

TOLVSPIN_EXPORT qint16 ButtonMask(Qt::MouseButtons buttons);
TOLVSPIN_EXPORT qint16 ShiftState(Qt::KeyboardModifiers modifiers);

// Whether a MousePointer value names a shape: 0 (the container's) to 15, or the custom one.
TOLVSPIN_EXPORT bool IsPointerValue(int value);
// Shows a MousePointer value over the widget: 0 leaves the pointer to the container, the
// custom value shows the picture (the arrow while there is none).
TOLVSPIN_EXPORT void ShowPointer(QWidget& widget, std::int16_t pointer,
                                 const QPixmap& customPicture);

}  // namespace spincontrol
