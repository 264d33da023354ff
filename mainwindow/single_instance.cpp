/*
 * Holds the single-instance lock. The constructor tries the lock once, and the default lock file
 * sits in the runtime folder, or in the temporary folder when there is none.
 */
#include "mainwindow/single_instance.h"

#include <QDir>
#include <QStandardPaths>

namespace mainwindow {

SingleInstance::SingleInstance(const QString& lockFile) : lock_(lockFile) {
    // A timeout of 0 lets a second copy learn at once, without waiting, that it is not first.
    first_ = lock_.tryLock(0);
}

QString SingleInstance::DefaultLockFile() {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty()) {
        folder = QDir::tempPath();
    }
    return QDir(folder).filePath(QStringLiteral("vantrx.lock"));
}

}  // namespace mainwindow
