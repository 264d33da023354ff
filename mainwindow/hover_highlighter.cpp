/*
 * Watches mouse moves and tooltip requests over the main window's named controls, and on a timer
 * colours red the panel or label under the pointer that a click would act on. The constructor tags
 * each watched control with a MoveAction taken from the name tables. eventFilter brings tooltips
 * up to date, drops a move that is only passed up from a child, and then drags the window, starts
 * the timer, or does both. Each tick first resets every mark to its normal colour; MarkRegion then
 * tries the regions in a fixed order and marks the first that holds the pointer, and the timer
 * stops when no mark is made. All geometry is in window coordinates, and a hidden control counts
 * as an empty rectangle.
 */
#include "mainwindow/hover_highlighter.h"

#include <QAbstractButton>
#include <QCursor>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPalette>
#include <QWidget>
#include <algorithm>
#include <string>

#include "controls/cls_form_manipulation.h"
#include "controls/colours.h"
#include "controls/ctl_frame_wrap.h"
#include "controls/text_colour.h"
#include "core/number_text.h"
#include "mainwindow/clickable_panels.h"
#include "mainwindow/main_window_model.h"
#include "spincontrol/container_input.h"
#include "spincontrol/ole_colour.h"

namespace mainwindow {

namespace {

using controls::SetTextColour;
using controls::colours::kBlue;
using controls::colours::kRed;

// Compares first, so a tick that finds a caption already in that colour does not set it again.
void SetCaptionColour(controls::ctlFrameWrap* panel, spincontrol::OleColour colour) {
    if (panel != nullptr && panel->ForeColor() != colour) {
        panel->setForeColor(colour);
    }
}

// Options and the check box go back to the text colour of the desktop's palette (black).
void SetNormalText(QWidget* control) {
    // Only a control that has had a palette set on it is reset; the others already show the
    // default colours.
    if (control != nullptr && control->testAttribute(Qt::WA_SetPalette)) {
        control->setPalette(QPalette());
    }
}

// Moves over these controls drag the window and start the hover timer.
constexpr const char* kDragAndHoverControls[] = {"fra_distance",
                                                 "fra_time",
                                                 "fra_atmospherics",
                                                 "fra_dynamo",
                                                 "fra_losses",
                                                 "fra_thrust",
                                                 "lbl_drag_watts",
                                                 "lbl_drag_horsepower",
                                                 "lbl_rolling_resistance_watt",
                                                 "lbl_rolling_resistance_hp",
                                                 "lbl_gravity_watts",
                                                 "lbl_gravity_hp",
                                                 "lbl_trans_watt",
                                                 "lbl_trans_hp",
                                                 "lbl_thrust_title",
                                                 "lbl_thrust_kg",
                                                 "lbl_thrust_lbs",
                                                 "lbl_rpm",
                                                 "lblPedalSpeedmetric",
                                                 "lblPedalSpeedImp",
                                                 "lbl_dist_miles",
                                                 "lbl_dist_km",
                                                 "lbl_kcal",
                                                 "lbl_kjoule"};
// Moves over these control arrays drag the window and start the hover timer.
constexpr const char* kDragAndHoverArrays[] = {"lblfra_lossesLabelArray", "lblFraDynamoLabelArray",
                                               "lblFraRoadSpeedAndTimeLabelArray"};
// Moves over these controls start the hover timer only.
constexpr const char* kHoverControls[] = {"fra_speed", "lblPedalSpeedTitle", "lblRPMPedals",
                                          "chk_dynamo"};
// Moves over these control arrays start the hover timer only.
constexpr const char* kHoverArrays[] = {"opt_calorie", "opt_method"};
// Moves over these controls drag the window only.
constexpr const char* kDragControls[] = {"fra_1",
                                         "fra_turbo",
                                         "fra_power",
                                         "fra_energy",
                                         "fra_gradient",
                                         "fraWindSpeed",
                                         "picWindVectors",
                                         "lbl_humid",
                                         "lbl_humid_unit",
                                         "lblBikeAirSpeed",
                                         "lblCorrectedWindSpeed",
                                         "lblFreeWheelingIndicator",
                                         "lbl_gradient",
                                         "lbl_turbo_watts",
                                         "lbl_turbo_hp",
                                         "lbl_r_wheel_watts",
                                         "lbl_r_wheel_hp",
                                         "lbl_pedals_watts",
                                         "lbl_pedals_hp",
                                         "lbl_kcal_per_min",
                                         "lbl_kj_per_min",
                                         "lbl_kcal_per_mile",
                                         "lbl_kj_per_km",
                                         "lbl_cal_efficiency",
                                         "lbl_cal_symbol"};
// Moves over these control arrays drag the window only.
constexpr const char* kDragArrays[] = {"lblFrameMiscLabelArray", "lblFrfra_atmosphericsLabelArray"};

// An empty side gives back the other side, so a hidden control adds nothing to the area; two empty
// sides give an empty rectangle.
QRect Union(const QRect& first, const QRect& second) {
    if (first.isEmpty() || second.isEmpty()) {
        return first.isEmpty() ? second : first;
    }
    return first.united(second);
}

}  // namespace

HoverHighlighter::HoverHighlighter(QWidget& window, const controls::NamedChildren& named,
                                   controls::clsFormManipulation& forms,
                                   const MainWindowModel& model)
    : QObject(&window), window_(window), forms_(forms), model_(model), named_(named) {
    timer_.setObjectName(QStringLiteral("flashTextTimer"));
    connect(&timer_, &QTimer::timeout, this, &HoverHighlighter::flashTextTimer_Timer);

    // Layout containers are part of the background or of the panel they lie in: a move
    // over one has to reach the panel or the window, which it does only through controls
    // that follow moves without a button.
    const QList<QWidget*> widgets = window_.findChildren<QWidget*>();
    for (QWidget* child : widgets) {
        // The exact-class test picks only plain QWidget containers of this window. Every subclass
        // keeps its own tracking setting, and so does every widget in another top-level window.
        if (child->metaObject() == &QWidget::staticMetaObject && child->window() == &window_) {
            child->setMouseTracking(true);
        }
    }
    // The window's background.
    Watch(window_.findChild<QWidget*>(QStringLiteral("centralwidget"), Qt::FindDirectChildrenOnly),
          MoveAction::Drag);

    for (const char* name : kDragAndHoverControls) {
        WatchNamed(name, MoveAction::DragAndHover);
    }
    for (const char* name : kDragAndHoverArrays) {
        WatchArray(widgets, name, MoveAction::DragAndHover);
    }
    for (const char* name : kHoverControls) {
        WatchNamed(name, MoveAction::Hover);
    }
    for (const char* name : kHoverArrays) {
        WatchArray(widgets, name, MoveAction::Hover);
    }
    for (const char* name : kDragControls) {
        WatchNamed(name, MoveAction::Drag);
    }
    for (const char* name : kDragArrays) {
        WatchArray(widgets, name, MoveAction::Drag);
    }
    // These three each have an action of their own, which decides their tooltip and whether a move
    // over them drags.
    WatchNamed("lbl_file", MoveAction::FileTip);
    WatchNamed("pic_slope", MoveAction::SlopeTip);
    WatchNamed("txt_windspeed_mph", MoveAction::WindTip);
}

// A control that has no name in the window arrives here as null and is skipped.
void HoverHighlighter::Watch(QWidget* widget, MoveAction action) {
    if (widget == nullptr) {
        return;
    }
    widget->setMouseTracking(true);
    widget->installEventFilter(this);
    // eventFilter looks up the first row for a control, so the action given first is the one used.
    watched_.emplace_back(widget, action);
    // A panel's caption is part of the panel.
    if (auto* panel = qobject_cast<controls::ctlFrameWrap*>(widget)) {
        Watch(panel->Label1(), action);
    }
}

void HoverHighlighter::WatchNamed(const char* name, MoveAction action) {
    Watch(Named(name), action);
}

void HoverHighlighter::WatchArray(const QList<QWidget*>& widgets, const char* prefix,
                                  MoveAction action) {
    // Members of an array are named prefix, underscore, index: "opt_method" matches "opt_method_0"
    // and "opt_method_1".
    const QString start = QLatin1String(prefix) + QLatin1Char('_');
    for (QWidget* widget : widgets) {
        if (widget->objectName().startsWith(start)) {
            Watch(widget, action);
        }
    }
}

template <class T>
T* HoverHighlighter::Named(std::string_view name) const {
    // Null when no control has that name; every caller checks for null, or passes the result on to
    // code that does.
    return named_.Find<T>(QLatin1String(name));
}

// ---- mouse moves ------------------------------------------------------------------------

bool HoverHighlighter::eventFilter(QObject* watched, QEvent* event) {
    // Only moves and tooltip requests are looked at. Every path returns false, so the control
    // still gets every event itself.
    const bool isMove = event->type() == QEvent::MouseMove;
    if (!isMove && event->type() != QEvent::ToolTip) {
        return false;
    }
    // Watch installs this filter only on widgets, so the cast holds. A control with no row here is
    // left alone.
    auto* control = static_cast<QWidget*>(watched);
    const auto entry = std::find_if(watched_.begin(), watched_.end(),
                                    [control](const auto& row) { return row.first == control; });
    if (entry == watched_.end()) {
        return false;
    }
    // The tooltips follow the window's state, even on the slope picture, which takes no
    // input, and they are brought up to date once more just before one shows.
    UpdateTooltip(*control, entry->second);
    // A disabled control takes no mouse input; the move belongs to what lies behind it.
    if (!isMove || !control->isEnabled()) {
        return false;
    }
    // Tooltip requests have returned above, so only a mouse move reaches this cast.
    const auto& move = static_cast<const QMouseEvent&>(*event);
    if (!IsRepeatOfLastMove(*control, move)) {
        MouseMoved(*control, entry->second, move);
    }
    return false;
}

// A move that a control leaves unhandled goes on to the controls that hold it, as the
// same event: same time, same place.
bool HoverHighlighter::IsRepeatOfLastMove(const QWidget& control, const QMouseEvent& event) const {
    // A move handled for a child reaches each ancestor with the same timestamp and global
    // position. Without this test, a move over a panel's caption would drag the window and start
    // the timer a second time for the panel.
    return lastMoveControl_ != nullptr && control.isAncestorOf(lastMoveControl_) &&
           event.timestamp() == lastMoveTimestamp_ && event.globalPosition() == lastMoveGlobal_;
}

void HoverHighlighter::MouseMoved(QWidget& control, MoveAction action, const QMouseEvent& event) {
    lastMoveControl_ = &control;
    lastMoveTimestamp_ = event.timestamp();
    lastMoveGlobal_ = event.globalPosition();
    const qint16 button = spincontrol::ButtonMask(event.buttons());
    switch (action) {
        case MoveAction::Drag:
        // The file label drags like the background; its tooltip is handled in UpdateTooltip.
        case MoveAction::FileTip:
            forms_.FormDrag(window_, button);
            break;
        case MoveAction::DragAndHover:
            forms_.FormDrag(window_, button);
            StartHoverTimer();
            break;
        case MoveAction::Hover:
            StartHoverTimer();
            break;
        case MoveAction::SlopeTip:
        // These only need their tooltip, which eventFilter has already brought up to date.
        case MoveAction::WindTip:
            break;
    }
}

void HoverHighlighter::UpdateTooltip(QWidget& control, MoveAction action) const {
    switch (action) {
        case MoveAction::FileTip:
            if (const auto* file = qobject_cast<QLabel*>(&control)) {
                control.setToolTip(file->text());
            }
            break;
        case MoveAction::SlopeTip: {
            const auto* gradient = Named<QLineEdit>("txt_gradient");
            const auto* rpm = Named<QLabel>("lbl_rpm");
            if (gradient != nullptr && rpm != nullptr) {
                // The gradient box's text is cleaned into a number and written out at single
                // precision with the model's decimal separator, then joined to the rpm label's
                // text after "% gradient @".
                const double percent = core::nfnCleanDecimalString(gradient->text().toStdString());
                const std::string shown =
                    core::NumberToText(percent, model_.DecimalSeparator(), core::Precision::Single);
                control.setToolTip(QString::fromStdString(shown) + QStringLiteral("% gradient @") +
                                   rpm->text());
            }
            break;
        }
        case MoveAction::WindTip:
            // The mph box shows whatever tooltip the km/h box carries at that moment.
            if (const auto* kmh = Named<QLineEdit>("txt_windspeed_kmh")) {
                control.setToolTip(kmh->toolTip());
            }
            break;
        case MoveAction::Drag:
        case MoveAction::DragAndHover:
        case MoveAction::Hover:
            break;
    }
}

// ---- the hover timer --------------------------------------------------------------------

void HoverHighlighter::StartHoverTimer() {
    // A running timer is left to tick, so that the mark follows a pointer that keeps moving.
    if (!timer_.isActive()) {
        timer_.start(kTickMs);
    }
}

QPoint HoverHighlighter::GetCursorInForm() const {
    return window_.mapFromGlobal(QCursor::pos());
}

bool HoverHighlighter::IsCursorOverRect(int top, int left, int width, int height) const {
    const QPoint at = GetCursorInForm();
    // The comparisons are strict, so the edges fall outside: a rectangle with top 10 and height 20
    // holds the pointer only for y from 11 to 29.
    return at.y() > top && at.y() < top + height && at.x() > left && at.x() < left + width;
}

void HoverHighlighter::flashTextTimer_Timer() {
    // Resetting comes first, so only the region under the pointer now is red, and the red of a
    // region the pointer has left goes at this tick.
    ResetColours();
    if (MarkRegion() == Keep::Stop) {
        // Nothing is marked after a stop, because ResetColours has already run.
        timer_.stop();
    }
}

void HoverHighlighter::ResetColours() {
    const spincontrol::OleColour modeColour = model_.ModeColour();
    for (const char* name : {"lblPedalSpeedTitle", "lblRPMPedals", "lblFraThrustLabelArray_4"}) {
        SetTextColour(Named(name), modeColour);
    }
    for (const char* name : {"fra_speed", "fra_distance", "fra_time"}) {
        SetCaptionColour(Named<controls::ctlFrameWrap>(name), modeColour);
    }
    for (const char* name : {"fra_atmospherics", "fra_dynamo", "fra_losses"}) {
        SetCaptionColour(Named<controls::ctlFrameWrap>(name), kBlue);
    }
    for (const char* name :
         {"opt_calorie_0", "opt_calorie_1", "opt_method_0", "opt_method_1", "chk_dynamo"}) {
        SetNormalText(Named(name));
    }
}

// The regions in order; the first that holds the pointer decides.
HoverHighlighter::Keep HoverHighlighter::MarkRegion() {
    // Both panels are joined into one region, since either may be the one shown there; the hidden
    // one gives an empty rectangle. This region is tried before any other.
    if (IsOver(Union(NamedRect("fra_thrust"), NamedRect("fra_losses")))) {
        return MarkThrustPlace();
    }
    for (const ClickablePanel& computed : kComputedPanels) {
        auto* panel = Named<controls::ctlFrameWrap>(computed.name);
        if (IsOver(RectOf(panel))) {
            // A disabled computed panel stops the timer with nothing marked, although it still
            // takes the click.
            return panel->isEnabled() ? MarkPanel(*panel, computed.inputs) : Keep::Stop;
        }
    }
    // The options and the check box keep the timer running too, so that their red goes
    // as soon as the pointer leaves them, wherever it goes.
    for (const char* name :
         {"opt_calorie_0", "opt_calorie_1", "opt_method_0", "opt_method_1", "chk_dynamo"}) {
        // A missing or hidden option gives an empty rectangle, which never holds the pointer.
        if (QWidget* option = Named(name); IsOver(RectOf(option))) {
            SetTextColour(option, kRed);
            return Keep::Running;
        }
    }
    for (const ClickablePanel& swapping : kSwappingPanels) {
        auto* panel = Named<controls::ctlFrameWrap>(swapping.name);
        if (IsOver(RectOf(panel))) {
            return MarkPanel(*panel, swapping.inputs);
        }
    }
    return Keep::Stop;
}

// The place that the losses and the thrust panels share.
HoverHighlighter::Keep HoverHighlighter::MarkThrustPlace() {
    // The losses panel lists no inputs, so while it is shown its whole place marks its caption.
    if (IsShown(Named("fra_losses"))) {
        SetCaptionColour(Named<controls::ctlFrameWrap>("fra_losses"), kRed);
        return Keep::Running;
    }
    // The pedal speed strip: the title and the cadence beside it, the title's height.
    const QRect title = NamedRect("lblPedalSpeedTitle");
    const QRect cadence = NamedRect("lblRPMPedals");
    // With the title spanning x 10 to 69 and the cadence's right edge at 120, the strip is 120 -
    // 10 + 1 = 111 wide, because QRect's right() is inclusive; its height is the title's.
    const QRect strip(title.left(), title.top(),
                      std::max(title.right(), cadence.right()) - title.left() + 1, title.height());
    // A hidden title gives an empty rectangle, and then the strip is not tried.
    if (!title.isEmpty() && IsOver(strip)) {
        SetTextColour(Named("lblPedalSpeedTitle"), kRed);
        SetTextColour(Named("lblRPMPedals"), kRed);
        return Keep::Running;
    }
    // Element 1 is the thrust panel; over any of its inputs nothing is marked.
    if (IsOverAny(kThrustPlacePanels[1].inputs)) {
        return Keep::Stop;
    }
    // Anywhere else on the thrust panel, the mark goes to this label rather than to a caption.
    SetTextColour(Named("lblFraThrustLabelArray_4"), kRed);
    return Keep::Running;
}

// A panel's own area, not its inputs.
HoverHighlighter::Keep HoverHighlighter::MarkPanel(controls::ctlFrameWrap& panel,
                                                   const PanelInputs& inputs) {
    if (IsOverAny(inputs)) {
        return Keep::Stop;
    }
    SetCaptionColour(&panel, kRed);
    return Keep::Running;
}

bool HoverHighlighter::IsOverAny(const PanelInputs& inputs) const {
    for (const InputArea& input : inputs) {
        // The unused rows of the seven-row array are default entries with empty names, and these
        // are skipped.
        if (!input.first.empty() && IsOver(PairOf(input.first, input.second))) {
            return true;
        }
    }
    return false;
}

// ---- geometry -----------------------------------------------------------------------------

bool HoverHighlighter::IsShown(const QWidget* control) const {
    // Visible relative to the window: true even while the window itself is hidden, false when any
    // parent up to the window is hidden.
    return control != nullptr && control->isVisibleTo(&window_);
}

QRect HoverHighlighter::RectOf(const QWidget* control) const {
    if (!IsShown(control)) {
        return {};
    }
    // The control's top-left corner mapped into window coordinates, with the control's own size.
    return QRect(control->mapTo(&window_, QPoint(0, 0)), control->size());
}

QRect HoverHighlighter::NamedRect(std::string_view name) const {
    return RectOf(Named(name));
}

QRect HoverHighlighter::PairOf(std::string_view first, std::string_view second) const {
    // A second name joins its rectangle to the first, so a spin control and its box form one area.
    return second.empty() ? NamedRect(first) : Union(NamedRect(first), NamedRect(second));
}

bool HoverHighlighter::IsOver(const QRect& rect) const {
    return !rect.isEmpty() &&
           IsCursorOverRect(rect.top(), rect.left(), rect.width(), rect.height());
}

}  // namespace mainwindow
