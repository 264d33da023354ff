#pragma once

// The program's pictures in the resources folder: the pointer files, how a picture file is
// read, the set of pointers a window hands to its controls, and the one message that names
// every picture a window could not read.

#include <QImage>
#include <QPixmap>
#include <QString>
#include <QStringList>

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

// An image read from a file, as LoadedPicture.
struct LoadedImage {
    QImage image;
    QString warning;
};

// Reads a picture file of the resources folder (fileName may lie in a subfolder). The
// warning names the file and the reason: File not found: "/path/to/file".
LoadedImage LoadPictureFile(const QString& resourcesFolder, const QString& fileName);

// Reads one pointer picture, as LoadPictureFile.
LoadedPicture LoadPointerPicture(const QString& resourcesFolder, const QString& fileName);

// One message for the pictures that could not be read: a line that says so, then the
// warning of each file, one a line.
QString UnreadablePicturesMessage(const QStringList& warnings);

// The normal, up and down pointers that a window hands to SetDefaultCustomCursors.
struct CustomPointers {
    QPixmap normal;
    QPixmap up;
    QPixmap down;
};

}  // namespace controls
