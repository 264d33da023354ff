#pragma once

// The program's pointer pictures: the files in the resources folder, how one is read, and
// the set of pointers a window hands to its controls.

#include <QPixmap>
#include <QString>

namespace controls {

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

// The normal, up and down pointers that a window hands to SetDefaultCustomCursors.
struct CustomPointers {
    QPixmap normal;
    QPixmap up;
    QPixmap down;
};

}  // namespace controls
