#pragma once

// The main window's mouse-move handling: what a move over the background, a panel or a
// label does (drag the window, start the hover timer, follow the window's state in a
// tooltip), and the hover highlighting. While the pointer lies over a panel that swaps or
// rotates on a click, or over an option, flashTextTimer ticks every 90 ms; each tick puts
// every highlight back to its normal colour, then turns red the first region of the table
// that holds the pointer, and stops the timer once the pointer is over nothing to mark.
// The normal colours are the ones the window shows after every operation: the mode
// colour (blue on the road, yellow on the turbo trainer) and blue.

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QTimer>
#include <array>
#include <initializer_list>
#include <utility>
#include <vector>

#include "controls/named_children.h"
#include "mainwindow/clickable_panels.h"

class QLabel;
class QMouseEvent;
class QWidget;

namespace core {
struct AppState;
}  // namespace core

namespace controls {
class clsFormManipulation;
class ctlFrameWrap;
}  // namespace controls

namespace mainwindow {

class MainWindowModel;

class HoverHighlighter : public QObject {
    Q_OBJECT

public:
    static constexpr int kTickMs = 90;

    // Watches the mouse moves of window's controls, found by their names; tips show
    // numbers with the application state's decimal separator.
    HoverHighlighter(QWidget& window, const controls::NamedChildren& named,
                     controls::clsFormManipulation& forms, const MainWindowModel& model);

    // Runs the hover tick every 90 ms, starting it unless it runs already.
    void StartHoverTimer();
    // The pointer's position in the window's own pixels.
    QPoint GetCursorInForm() const;
    // Whether the pointer lies strictly inside the rectangle (window pixels).
    bool IsCursorOverRect(int top, int left, int width, int height) const;
    // One tick of flashTextTimer: reset the colours, mark the region under the pointer.
    void flashTextTimer_Timer();

    const QTimer& flashTextTimer() const { return timer_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // What a mouse move over a control does.
    enum class MoveAction {
        Drag,          // FormDrag
        DragAndHover,  // FormDrag, then StartHoverTimer
        Hover,         // StartHoverTimer
        FileTip,       // FormDrag; the tooltip shows the ride file's path
        SlopeTip,      // the tooltip shows the gradient and the cadence
        WindTip,       // the tooltip is the km/h wind box's
    };
    // Whether the tick keeps running after it has marked its region.
    enum class Keep { Running, Stop };

    void Watch(QWidget* widget, MoveAction action);
    void WatchNamed(const char* name, MoveAction action);
    void WatchArray(const QList<QWidget*>& widgets, const char* prefix, MoveAction action);
    void MouseMoved(QWidget& control, MoveAction action, const QMouseEvent& event);
    void UpdateTooltip(QWidget& control, MoveAction action) const;
    bool IsRepeatOfLastMove(const QWidget& control, const QMouseEvent& event) const;

    void ResetColours();
    Keep MarkRegion();
    Keep MarkThrustPlace();
    using PanelInputs = std::array<InputArea, 7>;
    Keep MarkPanel(controls::ctlFrameWrap& panel, const PanelInputs& inputs);
    bool IsOverAny(const PanelInputs& inputs) const;

    // A control's rectangle in window pixels; an empty one for a hidden control.
    QRect RectOf(const QWidget* control) const;
    // A spin control and its box as one rectangle.
    QRect PairOf(std::string_view first, std::string_view second) const;
    QRect NamedRect(std::string_view name) const;
    bool IsOver(const QRect& rect) const;
    bool IsShown(const QWidget* control) const;
    template <class T = QWidget>
    T* Named(std::string_view name) const;

    QWidget& window_;
    controls::clsFormManipulation& forms_;
    const MainWindowModel& model_;
    // The window's controls by name, looked up at every move and flash.
    const controls::NamedChildren& named_;
    QTimer timer_;
    std::vector<std::pair<QWidget*, MoveAction>> watched_;
    // The last move handled, so that the same move bubbling up to a watched container is
    // not handled twice.
    QPointer<QWidget> lastMoveControl_;
    quint64 lastMoveTimestamp_ = 0;
    QPointF lastMoveGlobal_;
};

}  // namespace mainwindow
