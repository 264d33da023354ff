/*
 * Connects Qt drag and drop to the handler calls in Handlers. StartDrag builds a SpinDragData and
 * asks OLEStartDrag for its data and allowed effects. It then runs a QDrag and reports the outcome
 * through OLECompleteDrag. Enter, move, leave and drop go to OLEDragOver or OLEDragDrop. The
 * effect the host writes back is narrowed by AcceptEffect to the one Qt action the event carries.
 * Each handler is copied before it is called, and a QPointer on the source detects a control
 * deleted from a handler, so nothing of the deleted object is touched afterwards.
 */
#include "spincontrol/ole_drag_forwarder.h"

#include <QDrag>
#include <QDropEvent>
#include <QPointer>
#include <QWidget>
#include <utility>

#include "spincontrol/container_input.h"
#include "spincontrol/spin_drag_data.h"

namespace spincontrol {

namespace {

// Picks the single action a drop carries from the effects the host allows.
bool AcceptEffect(QDropEvent* event, qint32 effect) {
    // Intersects the host's effect with what the source offers. For example, a host that answers
    // Link (0x4) while the source offers Copy|Move leaves nothing, and the drop is refused.
    const Qt::DropActions chosen = Qt::DropActions(effect) & event->possibleActions();
    if (!chosen) {
        return false;
    }
    Qt::DropAction action = event->proposedAction();
    // The proposed action wins if the host allows it; otherwise the first of Copy, Move, Link that
    // it allows is used. Proposed Copy with Move|Link allowed gives Move.
    if (!chosen.testFlag(action)) {
        for (Qt::DropAction candidate : {Qt::CopyAction, Qt::MoveAction, Qt::LinkAction}) {
            if (chosen.testFlag(candidate)) {
                action = candidate;
                break;
            }
        }
    }
    event->setDropAction(action);
    return true;
}

}  // namespace

OleDragForwarder::OleDragForwarder(Handlers handlers) : raise(std::move(handlers)) {}

void OleDragForwarder::StartDrag(QWidget& source) const {
    // A copy: a host that deletes the control from a handler deletes this forwarder too.
    const Handlers handlers = raise;
    // Deleted by hand on the early exits below; once setMimeData runs, the QDrag owns it.
    auto* data = new SpinDragData;
    // Becomes null if a handler deletes the source, which is checked after each host call.
    QPointer<QWidget> alive(&source);
    data->setRequestHandler(
        [alive, setData = handlers.OLESetData](SpinDragData& requested, const QString& mimeType) {
            if (alive) {
                qint16 format = SpinDragData::FormatNumber(mimeType);
                setData(&requested, format);
            }
        });
    // The host must set at least one effect, or nothing is dragged.
    qint32 allowedEffects = 0;
    handlers.OLEStartDrag(data, allowedEffects);
    if (!alive) {
        delete data;
        return;
    }
    // Bits other than Copy, Move and Link are dropped.
    const Qt::DropActions allowed =
        Qt::DropActions(allowedEffects) & (Qt::CopyAction | Qt::MoveAction | Qt::LinkAction);
    // formats() includes promised formats, so a host that only promised data still starts a drag.
    if (!allowed || data->formats().isEmpty()) {
        // Nothing to drag: the drag ends before it starts.
        delete data;
        // The host still hears a completion, with no effect, so every start it saw has an end.
        qint32 effect = 0;
        handlers.OLECompleteDrag(effect);
        return;
    }
    auto* drag = new QDrag(&source);
    drag->setMimeData(data);
    QObject::connect(drag, &QDrag::actionChanged, &source,
                     [giveFeedback = handlers.OLEGiveFeedback](Qt::DropAction action) {
                         qint32 effect =
                             action == Qt::IgnoreAction ? 0 : static_cast<qint32>(action);
                         bool defaultCursors = true;
                         giveFeedback(effect, defaultCursors);
                     });
    // exec blocks until the drop or cancel, and handlers run meanwhile, hence the second alive
    // check.
    const Qt::DropAction result = drag->exec(allowed);
    if (!alive) {
        return;
    }
    qint32 effect = result == Qt::IgnoreAction ? 0 : static_cast<qint32>(result);
    handlers.OLECompleteDrag(effect);
}

void OleDragForwarder::ForwardDragOver(QDropEvent* event, const QPointF& position, qint16 state) {
    // Kept so DragLeave can hand the host the same data.
    dragData = event->mimeData();
    // The host starts from every action the source offers and may narrow it.
    qint32 effect = static_cast<qint32>(event->possibleActions());
    qint16 button = ButtonMask(event->buttons());
    qint16 shift = ShiftState(event->modifiers());
    dragPosition = position;
    float x = static_cast<float>(dragPosition.x());
    float y = static_cast<float>(dragPosition.y());
    // A copy, and no member read after it: the handler may delete the control.
    const auto dragOver = raise.OLEDragOver;
    dragOver(dragData, effect, button, shift, x, y, state);
    if (AcceptEffect(event, effect)) {
        event->accept();
    } else if (state == kDragEnterState) {
        // Keep receiving the over events: the host may accept at another spot.
        event->setDropAction(Qt::IgnoreAction);
        event->accept();
    } else {
        event->ignore();
    }
}

void OleDragForwarder::DragEnter(QDropEvent* event, const QPointF& position) {
    ForwardDragOver(event, position, kDragEnterState);
}

void OleDragForwarder::DragMove(QDropEvent* event, const QPointF& position) {
    ForwardDragOver(event, position, kDragOverState);
}

// The leave reports the last enter or move position and zero effect, button and shift. dragData is
// cleared before the handler runs, so no member is read after it.
void OleDragForwarder::DragLeave() {
    qint32 effect = 0;
    qint16 button = 0;
    qint16 shift = 0;
    float x = static_cast<float>(dragPosition.x());
    float y = static_cast<float>(dragPosition.y());
    qint16 state = kDragLeaveState;
    const QMimeData* data = dragData;
    dragData = nullptr;
    const auto dragOver = raise.OLEDragOver;
    dragOver(data, effect, button, shift, x, y, state);
}

void OleDragForwarder::Drop(QDropEvent* event, const QPointF& position) {
    // The drop ends the drag, so the leave's stored data no longer applies. The drop reports its
    // own position rather than the stored one.
    dragData = nullptr;
    qint32 effect = static_cast<qint32>(event->possibleActions());
    qint16 button = ButtonMask(event->buttons());
    qint16 shift = ShiftState(event->modifiers());
    float x = static_cast<float>(position.x());
    float y = static_cast<float>(position.y());
    const auto dragDrop = raise.OLEDragDrop;
    dragDrop(event->mimeData(), effect, button, shift, x, y);
    if (AcceptEffect(event, effect)) {
        event->accept();
    } else {
        event->ignore();
    }
}

}  // namespace spincontrol
