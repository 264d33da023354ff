/*
 * Translates Qt's mouse buttons and keyboard modifiers into the container's 16-bit masks, and
 * shows a numbered MousePointer value as a Qt cursor. ButtonMask and ShiftState set one bit for
 * each button or key they know and ignore the rest. ShowPointer chooses between the container's
 * pointer, the custom picture and a table of standard shapes.
 */
#include "spincontrol/container_input.h"

#include <QCursor>
#include <QPixmap>
#include <QWidget>

namespace spincontrol {

namespace {

// The standard pointer shapes 1 to 15. "Icon" (4) has no counterpart and shows the arrow.
Qt::CursorShape ShapeOfPointer(int value) {
    // The table is indexed directly by the value, so it holds sixteen entries for 0 to 15. Entry 0
    // is not reached through ShowPointer, which handles 0 itself.
    static constexpr Qt::CursorShape kShapes[] = {
        Qt::ArrowCursor,     Qt::ArrowCursor,   Qt::CrossCursor,     Qt::IBeamCursor,
        Qt::ArrowCursor,     Qt::SizeAllCursor, Qt::SizeBDiagCursor, Qt::SizeVerCursor,
        Qt::SizeFDiagCursor, Qt::SizeHorCursor, Qt::UpArrowCursor,   Qt::WaitCursor,
        Qt::ForbiddenCursor, Qt::BusyCursor,    Qt::WhatsThisCursor, Qt::SizeAllCursor,
    };
    return kShapes[value];
}

}  // namespace

// Example: left and middle held give 1 | 4 = 5, and any other button adds nothing.
qint16 ButtonMask(Qt::MouseButtons buttons) {
    qint16 mask = 0;
    if (buttons & Qt::LeftButton) {
        mask |= kLeftButtonMask;
    }
    if (buttons & Qt::RightButton) {
        mask |= kRightButtonMask;
    }
    if (buttons & Qt::MiddleButton) {
        mask |= kMiddleButtonMask;
    }
    return mask;
}

qint16 ShiftState(Qt::KeyboardModifiers modifiers) {
    qint16 mask = 0;
    if (modifiers & Qt::ShiftModifier) {
        mask |= kShiftKeyMask;
    }
    if (modifiers & Qt::ControlModifier) {
        mask |= kCtrlKeyMask;
    }
    if (modifiers & Qt::AltModifier) {
        mask |= kAltKeyMask;
    }
    return mask;
}

bool IsPointerValue(int value) {
    return (value >= 0 && value <= 15) || value == kCustomPointerValue;
}

// ShapeOfPointer indexes its table with the value, so only 1 to 15 may reach the last branch.
void ShowPointer(QWidget& widget, std::int16_t pointer, const QPixmap& customPicture) {
    if (pointer == 0) {
        widget.unsetCursor();
    } else if (pointer == kCustomPointerValue) {
        // Without a custom picture the arrow is shown, not an empty cursor.
        widget.setCursor(customPicture.isNull() ? QCursor(Qt::ArrowCursor)
                                                : QCursor(customPicture));
    } else {
        widget.setCursor(ShapeOfPointer(pointer));
    }
}

}  // namespace spincontrol
