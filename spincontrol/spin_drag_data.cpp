#include "spincontrol/spin_drag_data.h"

namespace spincontrol {

void SpinDragData::promiseFormat(const QString& mimeType) {
    if (!promised.contains(mimeType)) {
        promised << mimeType;
    }
}

QStringList SpinDragData::formats() const {
    QStringList all = QMimeData::formats();
    for (const QString& mimeType : promised) {
        if (!all.contains(mimeType)) {
            all << mimeType;
        }
    }
    return all;
}

bool SpinDragData::hasFormat(const QString& mimeType) const {
    return QMimeData::formats().contains(mimeType) || promised.contains(mimeType);
}

std::int16_t SpinDragData::FormatNumber(const QString& mimeType) {
    if (mimeType == QLatin1String("text/plain")) {
        return 1;
    }
    if (mimeType.startsWith(QLatin1String("image/")) ||
        mimeType == QLatin1String("application/x-qt-image")) {
        return 2;
    }
    if (mimeType == QLatin1String("text/uri-list")) {
        return 15;
    }
    if (mimeType == QLatin1String("text/rtf")) {
        return -16639;
    }
    return 0;
}

QVariant SpinDragData::retrieveData(const QString& mimeType, QMetaType type) const {
    // The base class's own list holds only the formats that carry data.
    if (!QMimeData::formats().contains(mimeType) && promised.contains(mimeType) &&
        requestHandler && !requesting) {
        // Filling the data is part of answering the request, so it may change this object.
        requesting = true;
        requestHandler(const_cast<SpinDragData&>(*this), mimeType);
        requesting = false;
    }
    return QMimeData::retrieveData(mimeType, type);
}

}  // namespace spincontrol
