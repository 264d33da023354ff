/*
 * Reads picture files from the resources folder. A failed read becomes a null picture with a
 * warning that names the path. Such warnings can be joined into one message for the user.
 */
#include "controls/pointer_picture.h"

#include <QDir>
#include <QImageReader>

namespace controls {

LoadedImage LoadPictureFile(const QString& resourcesFolder, const QString& fileName) {
    const QString path = QDir(resourcesFolder).filePath(fileName);
    QImageReader reader(path);
    // The content decides the format: a cursor file reads as a one-picture icon file.
    reader.setDecideFormatFromContent(true);
    QImage image = reader.read();
    if (image.isNull()) {
        return {QImage(), QStringLiteral("%1: \"%2\"").arg(reader.errorString(), path)};
    }
    return {std::move(image), QString()};
}

LoadedPicture LoadPointerPicture(const QString& resourcesFolder, const QString& fileName) {
    LoadedImage loaded = LoadPictureFile(resourcesFolder, fileName);
    if (loaded.image.isNull()) {
        // The image's warning is passed on unchanged, so a failed pixmap reports just as a failed
        // image does.
        return {QPixmap(), std::move(loaded.warning)};
    }
    // Conversion happens only for an image that was read, so a null result always carries a
    // warning.
    return {QPixmap::fromImage(loaded.image), QString()};
}

QString UnreadablePicturesMessage(const QStringList& warnings) {
    return QStringLiteral("These pictures could not be read; the program goes on without them:") +
           QLatin1Char('\n') + warnings.join(QLatin1Char('\n'));
}

}  // namespace controls
