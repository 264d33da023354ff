#include "controls/pointer_picture.h"

#include <QDir>
#include <QImage>
#include <QImageReader>

namespace controls {

LoadedPicture LoadPointerPicture(const QString& resourcesFolder, const QString& fileName) {
    const QString path = QDir(resourcesFolder).filePath(fileName);
    QImageReader reader(path);
    // The content decides the format: a cursor file reads as a one-picture icon file.
    reader.setDecideFormatFromContent(true);
    const QImage image = reader.read();
    if (image.isNull()) {
        return {QPixmap(), QStringLiteral("%1: \"%2\"").arg(reader.errorString(), path)};
    }
    return {QPixmap::fromImage(image), QString()};
}

}  // namespace controls
