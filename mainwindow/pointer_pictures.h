#pragma once

// The program's pointer pictures: the hand, the finger and two pairs of spin arrows,
// loaded from the resources folder when the main window is set up and shared with every
// window. Each picture's tip (fingertip, arrow tip) lies at its centre, which is where a
// QCursor made from the picture alone puts the hot spot.

#include <QPixmap>
#include <QString>
#include <QStringList>

#include "controls/pointer_picture.h"

class QWidget;

namespace controls {
class clsFormManipulation;
}

namespace mainwindow {

using controls::CustomPointers;
using controls::kFingerPointerFile;
using controls::kHandPointerFile;
using controls::kSpinDown2PointerFile;
using controls::kSpinDownPointerFile;
using controls::kSpinUp2PointerFile;
using controls::kSpinUpPointerFile;
using controls::LoadedPicture;
using controls::LoadPointerPicture;

// The spin controls of the main window whose pointers other windows take.
enum class PointerSource { spn_CD, spn_chainring };

class PointerPictures {
public:
    // Loads the pictures and gives the main window's controls their pointers, step by step:
    // spn_chainring (hand, second up and down), SetDefaultCustomCursors with the hand and
    // spn_chainring's arrows, the hand for picWindVectors, lblPedalSpeedTitle and
    // lblRPMPedals, the finger for cmd_exit, spn_CD (hand, up, down), then the spin
    // controls that share spn_CD's arrows. A picture that does not load gives one warning;
    // the steps that need it are left out, their controls keep the pointers they have,
    // and every other step still runs; the steps that pass on a spin control's arrows
    // need only the hand. Returns the warnings in the order they arose.
    QStringList SetPointers(QWidget& window, const QString& resourcesFolder,
                            controls::clsFormManipulation& forms);

    const QPixmap& Hand() const { return hand_; }
    const QPixmap& Finger() const { return finger_; }

private:
    QPixmap hand_, finger_, up_, down_, up2_, down2_;
};

}  // namespace mainwindow
