#pragma once

#include <QMimeData>
#include <QStringList>
#include <cstdint>
#include <functional>

#include "spincontrol/tolvspin_export.h"

namespace spincontrol {

// The data of a drag started by the control. A host may promise a format without filling
// it; the first time a drop target asks for it, the request handler is called to fill it.
class TOLVSPIN_EXPORT SpinDragData : public QMimeData {
    Q_OBJECT
public:
    using RequestHandler = std::function<void(SpinDragData& data, const QString& mimeType)>;

    void promiseFormat(const QString& mimeType);
    void setRequestHandler(RequestHandler handler) { requestHandler = std::move(handler); }

    QStringList formats() const override;
    bool hasFormat(const QString& mimeType) const override;

    // The 16-bit clipboard format number of a MIME type (text 1, bitmap 2, files 15,
    // rich text -16639), 0 when it has none.
    static std::int16_t FormatNumber(const QString& mimeType);

protected:
    QVariant retrieveData(const QString& mimeType, QMetaType type) const override;

private:
    QStringList promised;
    RequestHandler requestHandler;
    mutable bool requesting = false;
};

}  // namespace spincontrol
