#pragma once

#include <QMimeData>
#include <QObject>
#include <QPointF>
#include <functional>

#include "spincontrol/tolvspin_export.h"

class QDropEvent;
class QWidget;

namespace spincontrol {

// Turns a control's Qt drags into the container's drag events. The control hands its drag
// events in, with the position in the coordinates its mouse events report, and the
// handlers raise its signals of the same names. Between an enter and the leave or drop,
// the forwarder keeps the drag's data and last position, which the leave reports.
class TOLVSPIN_EXPORT OleDragForwarder {
public:
    struct Handlers {
        std::function<void(QMimeData* Data, qint32& AllowedEffects)> OLEStartDrag;
        std::function<void(QMimeData* Data, qint16& DataFormat)> OLESetData;
        std::function<void(qint32& Effect, bool& DefaultCursors)> OLEGiveFeedback;
        std::function<void(qint32& Effect)> OLECompleteDrag;
        std::function<void(const QMimeData* Data, qint32& Effect, qint16& Button, qint16& Shift,
                           float& x, float& Y, qint16& State)>
            OLEDragOver;
        std::function<void(const QMimeData* Data, qint32& Effect, qint16& Button, qint16& Shift,
                           float& x, float& Y)>
            OLEDragDrop;
    };

    explicit OleDragForwarder(Handlers handlers);

    // Starts a drag from the source: OLEStartDrag asks the host for the data and the
    // effects it allows, OLESetData fills a promised format when a target asks for it.
    void StartDrag(QWidget& source) const;

    void DragEnter(QDropEvent* event, const QPointF& position);
    void DragMove(QDropEvent* event, const QPointF& position);
    void DragLeave();
    void Drop(QDropEvent* event, const QPointF& position);

private:
    void ForwardDragOver(QDropEvent* event, const QPointF& position, qint16 state);

    Handlers raise;
    const QMimeData* dragData = nullptr;  // of the drag over the control, until it leaves
    QPointF dragPosition;
};

// The handlers that raise a control's drag signals, declared under the names above.
template <typename Control>
OleDragForwarder::Handlers OleDragSignalsOf(Control& control) {
    OleDragForwarder::Handlers raise;
    raise.OLEStartDrag = [&control](QMimeData* data, qint32& allowedEffects) {
        emit control.OLEStartDrag(data, allowedEffects);
    };
    raise.OLESetData = [&control](QMimeData* data, qint16& dataFormat) {
        emit control.OLESetData(data, dataFormat);
    };
    raise.OLEGiveFeedback = [&control](qint32& effect, bool& defaultCursors) {
        emit control.OLEGiveFeedback(effect, defaultCursors);
    };
    raise.OLECompleteDrag = [&control](qint32& effect) { emit control.OLECompleteDrag(effect); };
    raise.OLEDragOver = [&control](const QMimeData* data, qint32& effect, qint16& button,
                                   qint16& shift, float& x, float& y, qint16& state) {
        emit control.OLEDragOver(data, effect, button, shift, x, y, state);
    };
    raise.OLEDragDrop = [&control](const QMimeData* data, qint32& effect, qint16& button,
                                   qint16& shift, float& x, float& y) {
        emit control.OLEDragDrop(data, effect, button, shift, x, y);
    };
    return raise;
}

}  // namespace spincontrol
