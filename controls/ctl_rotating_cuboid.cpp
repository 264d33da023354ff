/*
 * Draws the model's faces and background on the widget, keeps the model told of the widget's
 * current size, and turns each QTimer tick into one model timer step followed by a repaint.
 * Setters change the model first and then call Sync or ShowPointer, so that the timer, the enabled
 * state, the cursor and the picture catch up. Loading reads every value against a fresh
 * CuboidProperties of defaults, checks the few that can be malformed, and hands the whole set to
 * the model at once. Mouse and key events become the host's signals, with button and shift masks
 * from the container helpers.
 */
#include "controls/ctl_rotating_cuboid.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>
#include <QTimer>

#include "spincontrol/container_input.h"
#include "spincontrol/ole_colour.h"
#include "spincontrol/property_bag.h"

namespace controls {

namespace {

// Unpacks a colour whose low byte is red, the next green and the next blue, ignoring the top byte:
// 0x00FF8000 gives red 0, green 128, blue 255.
QColor FromBgr(std::uint32_t colour) {
    return {static_cast<int>(colour & 0xFFu), static_cast<int>((colour >> 8) & 0xFFu),
            static_cast<int>((colour >> 16) & 0xFFu)};
}

// Values 1 to 5 pick the dashed, dotted, dash-dot, dash-dot-dot and invisible pens; 0 and every
// other value draw a solid line.
Qt::PenStyle PenStyleOf(std::int16_t drawStyle) {
    switch (drawStyle) {
        case 1:
            return Qt::DashLine;
        case 2:
            return Qt::DotLine;
        case 3:
            return Qt::DashDotLine;
        case 4:
            return Qt::DashDotDotLine;
        case 5:
            return Qt::NoPen;
        default:
            return Qt::SolidLine;
    }
}

}  // namespace

// Timer1 is a child of the widget, so it is deleted along with it.
ctlRotatingCuboid::ctlRotatingCuboid(QWidget* parent) : QWidget(parent), Timer1(new QTimer(this)) {
    // A precise timer keeps the ticks close to the requested interval.
    Timer1->setTimerType(Qt::PreciseTimer);
    connect(Timer1, &QTimer::timeout, this, &ctlRotatingCuboid::Timer1_Timer);
    // A new control is disabled until its host enables it.
    QWidget::setEnabled(false);
    // At this point model_ still points at ownModel_, which is constructed before it, so the
    // control's own model learns the starting size.
    model_->SetSurfaceSize(width(), height());
}

ctlRotatingCuboid::~ctlRotatingCuboid() = default;

void ctlRotatingCuboid::Attach(RotatingCuboid& model) {
    // Only the address is kept. The size is passed on before Sync, so the first repaint draws the
    // attached model at this widget's size.
    model_ = &model;
    model_->SetSurfaceSize(width(), height());
    Sync();
}

// The surface is measured at each drawing: a hidden control learns of a new size only once
// it is shown.
void ctlRotatingCuboid::SetCubeSize(std::int16_t iCubeHeight, std::int16_t iCubeWidth) {
    // The size is passed on first, so the model applies the new cube size to the widget as it is
    // now.
    model_->SetSurfaceSize(width(), height());
    model_->SetCubeSize(iCubeHeight, iCubeWidth);
    update();
}

void ctlRotatingCuboid::setCuboidEnabled(bool enabled) {
    model_->SetEnabled(enabled);
    Sync();
}

void ctlRotatingCuboid::setInterval(std::int32_t intervalMs) {
    model_->SetInterval(intervalMs);
    Sync();
}

void ctlRotatingCuboid::Sync() {
    QWidget::setEnabled(model_->Enabled());
    const int interval = model_->Properties().Interval;
    // The timer runs only while the model reports it running and the interval is above zero; an
    // interval of 0 stops it.
    if (model_->isTimerRunning() && interval > 0) {
        // Calling start() restarts the countdown, so it is called only when the timer is idle or
        // its interval has changed; a Sync that changes nothing leaves the next tick where it was.
        if (!Timer1->isActive() || Timer1->interval() != interval) {
            Timer1->start(interval);
        }
    } else {
        Timer1->stop();
    }
    ShowPointer();
    update();
}

bool ctlRotatingCuboid::isTimerActive() const {
    return Timer1->isActive();
}

void ctlRotatingCuboid::Cls() {
    model_->Cls();
    update();
}

void ctlRotatingCuboid::Timer1_Timer() {
    // Each tick passes on the size before the model steps, then repaints with the new picture.
    model_->SetSurfaceSize(width(), height());
    model_->Timer1_Timer();
    update();
}

void ctlRotatingCuboid::setMousePointer(std::int16_t pointer) {
    // A value that IsPointerValue rejects is stored as 0.
    model_->SetMousePointer(spincontrol::IsPointerValue(pointer) ? pointer : std::int16_t{0});
    ShowPointer();
}

void ctlRotatingCuboid::setMouseIcon(const QPixmap& picture) {
    mouseIcon_ = picture;
    ShowPointer();
}

void ctlRotatingCuboid::ShowPointer() {
    spincontrol::ShowPointer(*this, model_->Properties().MousePointer, mouseIcon_);
}

// ---- persistence -------------------------------------------------------------------------

void ctlRotatingCuboid::WriteProperties(spincontrol::PropertyBag& bag) const {
    const CuboidProperties& now = model_->Properties();
    // Each value is written with its default from a fresh CuboidProperties, so the bag can compare
    // the two.
    const CuboidProperties defaults;
    bag.WriteColour("BackColor", now.BackColor, defaults.BackColor);
    bag.WriteColour("ForeColor", now.ForeColor, defaults.ForeColor);
    // The font the control would inherit is the default, so only a font of its own is kept.
    if (testAttribute(Qt::WA_SetFont)) {
        bag.WriteProperty("Font", font(), QVariant());
    }
    bag.WriteShort("BackStyle", now.BackStyle, defaults.BackStyle);
    bag.WriteShort("BorderStyle", now.BorderStyle, defaults.BorderStyle);
    bag.WriteColour("FillColor", now.FillColor, defaults.FillColor);
    bag.WriteShort("FillStyle", now.FillStyle, defaults.FillStyle);
    bag.WriteShort("DrawStyle", now.DrawStyle, defaults.DrawStyle);
    bag.WriteShort("DrawWidth", now.DrawWidth, defaults.DrawWidth);
    // Interval and CubeColour go through the generic WriteProperty, so they come back as variants
    // and are checked as numbers when loaded.
    bag.WriteProperty("Interval", now.Interval, defaults.Interval);
    bag.WriteShort("CubeStartAngle", now.CubeStartAngle, defaults.CubeStartAngle);
    bag.WriteProperty("CubeColour", now.CubeColour, defaults.CubeColour);
    bag.WriteProperty("Enabled", now.Enabled, defaults.Enabled);
    bag.WriteShort("MousePointer", now.MousePointer, defaults.MousePointer);
    // The icon is always written; there is no default to compare it with.
    bag.WritePicture("MouseIcon", mouseIcon_);
}

void ctlRotatingCuboid::ReadProperties(const spincontrol::PropertyBag& bag) {
    const CuboidProperties defaults;
    CuboidProperties stored;
    stored.BackColor = bag.ReadColour("BackColor", defaults.BackColor);
    stored.ForeColor = bag.ReadColour("ForeColor", defaults.ForeColor);
    stored.BackStyle = bag.ReadShort("BackStyle", defaults.BackStyle);
    stored.BorderStyle = bag.ReadShort("BorderStyle", defaults.BorderStyle);
    stored.FillColor = bag.ReadColour("FillColor", defaults.FillColor);
    stored.FillStyle = bag.ReadShort("FillStyle", defaults.FillStyle);
    stored.DrawStyle = bag.ReadShort("DrawStyle", defaults.DrawStyle);
    stored.DrawWidth = bag.ReadShort("DrawWidth", defaults.DrawWidth);
    bool isNumber = false;
    const int interval = bag.ReadProperty("Interval", defaults.Interval).toInt(&isNumber);
    // A stored interval that is not a number, or is negative, falls back to the default; 0 is
    // kept.
    stored.Interval = isNumber && interval >= 0 ? interval : defaults.Interval;
    stored.CubeStartAngle = bag.ReadShort("CubeStartAngle", defaults.CubeStartAngle);
    // This second toInt sets isNumber afresh. Any integer scheme is accepted; only a value that is
    // not a number falls back.
    const int scheme = bag.ReadProperty("CubeColour", defaults.CubeColour).toInt(&isNumber);
    stored.CubeColour = isNumber ? scheme : defaults.CubeColour;
    stored.Enabled = bag.ReadBool("Enabled", defaults.Enabled);
    const std::int16_t pointer = bag.ReadShort("MousePointer", defaults.MousePointer);
    // An unknown pointer value falls back to the default.
    stored.MousePointer = spincontrol::IsPointerValue(pointer) ? pointer : defaults.MousePointer;
    const QVariant storedFont = bag.ReadProperty("Font", QVariant());
    // Only a stored, convertible font replaces the current one; when none is stored, the control
    // keeps the font it inherits.
    if (storedFont.canConvert<QFont>() && storedFont.isValid()) {
        setFont(storedFont.value<QFont>());
    }
    // The icon is replaced with whatever the bag returns, even when nothing is stored.
    mouseIcon_ = bag.ReadPicture("MouseIcon");
    // The model takes all the values at once; the widget then copies Enabled directly rather than
    // going through Sync.
    model_->RestoreProperties(stored);
    QWidget::setEnabled(stored.Enabled);
    ShowPointer();
    update();
}

// ---- drawing -----------------------------------------------------------------------------

void ctlRotatingCuboid::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    const CuboidProperties& properties = model_->Properties();
    // Only BackStyle 1 fills the background; for any other value nothing is filled here.
    if (properties.BackStyle == 1) {
        painter.fillRect(rect(), spincontrol::ResolveOleColour(properties.BackColor, palette()));
    }
    QPen outline(spincontrol::ResolveOleColour(properties.ForeColor, palette()));
    // A DrawWidth of 0 or less still draws a 1-pixel outline.
    outline.setWidth(std::max<int>(1, properties.DrawWidth));
    outline.setStyle(PenStyleOf(properties.DrawStyle));
    painter.setPen(outline);
    // Faces are painted in the model's order, so a later face covers an earlier one where they
    // overlap.
    for (const DrawnFace& face : model_->Picture()) {
        QPolygon polygon;
        for (const ScreenPoint& corner : face.corners) {
            polygon << QPoint(corner.x, corner.y);
        }
        // Each face carries its own fill colour, in the byte order that FromBgr reads.
        painter.setBrush(FromBgr(face.fillColour));
        painter.drawPolygon(polygon, Qt::OddEvenFill);
    }
    if (properties.BorderStyle == 1) {
        // With no brush, the border does not paint over the faces.
        painter.setBrush(Qt::NoBrush);
        painter.setPen(Qt::black);
        // A 1-pixel outline reaches one pixel past the rectangle's size, so shrinking the
        // rectangle by one keeps the line inside: a 100 by 50 control gets a border from 0,0 to
        // 99,49.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void ctlRotatingCuboid::resizeEvent(QResizeEvent* event) {
    model_->SetSurfaceSize(width(), height());
    QWidget::resizeEvent(event);
}

// ---- input passed on to the host ---------------------------------------------------------

void ctlRotatingCuboid::mousePressEvent(QMouseEvent* event) {
    // A press of any button arms Click, not only the left one.
    pressed_ = true;
    const QPointF at = event->position();
    // button() names only the button that caused this press, while MouseMove reports every button
    // held, through buttons().
    emit MouseDown(spincontrol::ButtonMask(event->button()),
                   spincontrol::ShiftState(event->modifiers()), static_cast<float>(at.x()),
                   static_cast<float>(at.y()));
}

void ctlRotatingCuboid::mouseDoubleClickEvent(QMouseEvent* /*event*/) {
    emit DblClick();
}

void ctlRotatingCuboid::mouseMoveEvent(QMouseEvent* event) {
    const QPointF at = event->position();
    emit MouseMove(spincontrol::ButtonMask(event->buttons()),
                   spincontrol::ShiftState(event->modifiers()), static_cast<float>(at.x()),
                   static_cast<float>(at.y()));
}

void ctlRotatingCuboid::mouseReleaseEvent(QMouseEvent* event) {
    const QPointF at = event->position();
    emit MouseUp(spincontrol::ButtonMask(event->button()),
                 spincontrol::ShiftState(event->modifiers()), static_cast<float>(at.x()),
                 static_cast<float>(at.y()));
    // Click comes after MouseUp, and only when the press began on the control and the release
    // lands inside it; pressed_ is cleared on every release.
    if (pressed_ && rect().contains(event->position().toPoint())) {
        emit Click();
    }
    pressed_ = false;
}

void ctlRotatingCuboid::keyPressEvent(QKeyEvent* event) {
    // Only the low 16 bits of the key code fit the qint16 argument: Qt::Key_A, 0x41, stays 65.
    emit KeyDown(static_cast<qint16>(event->key() & 0xFFFF),
                 spincontrol::ShiftState(event->modifiers()));
    // KeyPress follows only keys that produce text, and carries the first UTF-16 unit of that
    // text; keys that produce no text raise KeyDown alone.
    if (!event->text().isEmpty()) {
        emit KeyPress(static_cast<qint16>(event->text().at(0).unicode()));
    }
}

void ctlRotatingCuboid::keyReleaseEvent(QKeyEvent* event) {
    emit KeyUp(static_cast<qint16>(event->key() & 0xFFFF),
               spincontrol::ShiftState(event->modifiers()));
}

}  // namespace controls
