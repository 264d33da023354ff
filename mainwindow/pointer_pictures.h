#pragma once

// The program's pointer pictures: the hand, the finger and two pairs of spin arrows,
// loaded from the resources folder when the main window is set up and shared with every
// window. Each picture's tip (fingertip, arrow tip) lies at its centre, which is where a
// QCursor made from the picture alone puts the hot spot.

#include <QPixmap>
#include <QString>
#include <vector>

class QWidget;

namespace controls {
class clsFormManipulation;
}

namespace mainwindow {

// The files, in the resources folder.
inline constexpr const char* kHandPointerFile = "HAND.cur";
inline constexpr const char* kFingerPointerFile = "finger.cur";
inline constexpr const char* kSpinUpPointerFile = "spinup.cur";
inline constexpr const char* kSpinDownPointerFile = "spindown.cur";
inline constexpr const char* kSpinUp2PointerFile = "spinup2.cur";
inline constexpr const char* kSpinDown2PointerFile = "spindown2.cur";

// A picture read from a file; null, with the warning to show, when it could not be read.
struct LoadedPicture {
    QPixmap picture;
    QString warning;
};

// Reads one pointer picture. The warning names the file and the reason.
LoadedPicture LoadPointerPicture(const QString& resourcesFolder, const QString& fileName);

// The spin controls of the main window whose pointers other windows take.
enum class PointerSource { spn_CD, spn_chainring };

// The normal, up and down pointers that a window hands to SetDefaultCustomCursors.
struct CustomPointers {
    QPixmap normal;
    QPixmap up;
    QPixmap down;
};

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
    std::vector<QString> SetPointers(QWidget& window, const QString& resourcesFolder,
                                     controls::clsFormManipulation& forms);

    const QPixmap& Hand() const { return hand_; }
    const QPixmap& Finger() const { return finger_; }

private:
    QPixmap hand_, finger_, up_, down_, up2_, down2_;
};

}  // namespace mainwindow
