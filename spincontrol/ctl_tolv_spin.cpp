/*
 * Implements a spin button that draws itself into an off-screen picture and steps while the left
 * button is held. Property setters check the value, store it, redraw when the look changes and
 * report the change by name; WriteProperties and ReadProperties move the same fields through a
 * PropertyBag. DrawSpinControl builds the picture, paintEvent shows it inside the border, and
 * Timer1_Timer repaints it half by half to flash the pressed arrow. A left press starts the
 * stepping, and leaving the client area or releasing the button stops it through Release. Handlers
 * that emit signals hold a QPointer, because a slot may delete the control.
 */
#include "spincontrol/ctl_tolv_spin.h"

#include <QApplication>
#include <QCursor>
#include <QDragEnterEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <algorithm>
#include <limits>

#include "spincontrol/property_bag.h"

namespace spincontrol {

namespace {

SpinHalf OtherHalf(SpinHalf half) {
    return half == SpinHalf::Up ? SpinHalf::Down : SpinHalf::Up;
}

}  // namespace

ctlTolv_spin::ctlTolv_spin(QWidget* parent) : QWidget(parent), oleDrag(OleDragSignalsOf(*this)) {
    // Moves without a button still choose the pointer and raise MouseMove.
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    Timer1.setObjectName(QStringLiteral("Timer1"));
    // The timeout runs the same Timer1_Timer that StartSpinning calls for the first tick.
    connect(&Timer1, &QTimer::timeout, this, &ctlTolv_spin::Timer1_Timer);
}

ctlTolv_spin::~ctlTolv_spin() = default;

// ---- properties --------------------------------------------------------------------------

void ctlTolv_spin::setBackColor(uint colour) {
    backColor = colour;
    // The redraw comes before the report, so a PropertyChanged handler already sees the new
    // picture.
    DrawSpinControl();
    Changed("BackColor");
}

void ctlTolv_spin::setEnabledProperty(bool enabled) {
    setEnabled(enabled);
    Changed("Enabled");
}

void ctlTolv_spin::setMousePointer(int pointer) {
    // An unknown value beeps and keeps the old pointer, with no change report.
    if (!IsPointerValue(pointer)) {
        Beep();
        return;
    }
    mousePointer = static_cast<std::int16_t>(pointer);
    ApplyPointer();
    Changed("MousePointer");
}

void ctlTolv_spin::setOLEDropMode(int mode) {
    if (mode != 0 && mode != 1) {
        Beep();
        return;
    }
    oleDropMode = static_cast<std::int16_t>(mode);
    // Mode 1 accepts drops and mode 0 refuses them.
    setAcceptDrops(oleDropMode == 1);
    Changed("OLEDropMode");
}

void ctlTolv_spin::setBorderStyle(int style) {
    if (style != 0 && style != 1) {
        Beep();
        return;
    }
    // Only a real change of style resizes and redraws, but setting the same style still reports a
    // change.
    const bool resized = style != borderStyle;
    borderStyle = static_cast<std::int16_t>(style);
    if (resized) {
        // The border takes a pixel on every side, so the client area changes size.
        emit Resize();
        DrawSpinControl();
    }
    Changed("BorderStyle");
}

void ctlTolv_spin::setSpinOrientation(SpinOrientationConstants orientation) {
    if (orientation != Vert && orientation != Horiz) {
        Beep();
        return;
    }
    spinOrientation = orientation;
    DrawSpinControl();
    Changed("SpinOrientation");
}

void ctlTolv_spin::setLightColor(uint colour) {
    lightColor = colour;
    DrawSpinControl();
    Changed("LightColor");
}

void ctlTolv_spin::setShadeColor(uint colour) {
    shadeColor = colour;
    DrawSpinControl();
    Changed("ShadeColor");
}

void ctlTolv_spin::setArrowColor(uint colour) {
    arrowColor = colour;
    DrawSpinControl();
    Changed("ArrowColor");
}

void ctlTolv_spin::setArrowFlashColor(uint colour) {
    // The flash colour is used only by ticks, so it needs no redraw here.
    arrowFlashColor = colour;
    Changed("ArrowFlashColor");
}

// The pointer pictures take effect the next time a picture is chosen, on a move, press, stop or
// release.
void ctlTolv_spin::setMouseIconUP(const QPixmap& picture) {
    mouseIconUP = picture;
    Changed("MouseIconUP");
}

void ctlTolv_spin::setMouseIconDOWN(const QPixmap& picture) {
    mouseIconDOWN = picture;
    Changed("MouseIconDOWN");
}

void ctlTolv_spin::setMouseIcon(const QPixmap& picture) {
    mouseIcon = picture;
    Changed("MouseIcon");
}

// Stored and reported but not redrawn; the next DrawSpinControl uses the new thickness.
void ctlTolv_spin::setTDThickness(int thickness) {
    if (!acceptsShort(thickness)) {
        return;
    }
    tdThickness = static_cast<std::int16_t>(thickness);
    Changed("TDThickness");
}

void ctlTolv_spin::setDelay(int delayMs) {
    if (!acceptsShort(delayMs)) {
        return;
    }
    delay = static_cast<std::int16_t>(delayMs);
    Changed("Delay");
}

// Accepts -32768 to 32767. Example: 40000 beeps and returns false, so the setter changes nothing.
bool ctlTolv_spin::acceptsShort(int value) {
    if (value < std::numeric_limits<std::int16_t>::min() ||
        value > std::numeric_limits<std::int16_t>::max()) {
        Beep();
        return false;
    }
    return true;
}

void ctlTolv_spin::Changed(const char* propertyName) {
    emit PropertyChanged(QString::fromLatin1(propertyName));
}

// ---- methods -----------------------------------------------------------------------------

void ctlTolv_spin::StopSpinning() {
    // Stops the timer and clears its interval, redraws the plain picture over any flashed half,
    // and sets firstTick so that the next start shows the flash colour at once.
    stopped = true;
    DisableTimer1();
    timer1IntervalMs = 0;
    DrawSpinControl();
    firstTick = true;
    SetWindowPointerPicture(mouseIcon);
}

void ctlTolv_spin::SetupMouseIcons(const QPixmap& NormalCur, const QPixmap& UpCur,
                                   const QPixmap& DownCur) {
    // Sets the three pictures with no change report and no pointer update.
    mouseIcon = NormalCur;
    mouseIconUP = UpCur;
    mouseIconDOWN = DownCur;
}

void ctlTolv_spin::OLEDrag() {
    oleDrag.StartDrag(*this);
}

// ---- persistence -------------------------------------------------------------------------

void ctlTolv_spin::WriteProperties(PropertyBag& bag) const {
    // Every value but the pictures is written with the same default that ReadProperties falls back
    // to.
    bag.WriteColour("BackColor", backColor, kDefaultBackColor);
    bag.WriteProperty("Enabled", Enabled(), true);
    bag.WritePicture("MouseIcon", mouseIcon);
    bag.WriteShort("MousePointer", mousePointer, 0);
    bag.WriteShort("OLEDropMode", oleDropMode, 0);
    bag.WriteProperty("SpinOrientation", QVariant::fromValue<qint32>(spinOrientation),
                      QVariant::fromValue<qint32>(Vert));
    bag.WriteColour("LightColor", lightColor, kDefaultLightColor);
    bag.WriteColour("ShadeColor", shadeColor, kDefaultShadeColor);
    bag.WriteColour("ArrowColor", arrowColor, kDefaultArrowColor);
    bag.WriteColour("ArrowFlashColor", arrowFlashColor, kDefaultArrowFlashColor);
    bag.WritePicture("MouseIconUP", mouseIconUP);
    bag.WritePicture("MouseIconDOWN", mouseIconDOWN);
    bag.WriteShort("BorderStyle", borderStyle, 0);
    bag.WriteShort("TDThickness", tdThickness, kDefaultTDThickness);
    bag.WriteShort("Delay", delay, kDefaultDelay);
}

void ctlTolv_spin::ReadProperties(const PropertyBag& bag) {
    // Loading sets the fields without drawing: the show or resize that follows redraws.
    backColor = bag.ReadColour("BackColor", kDefaultBackColor);
    setEnabled(bag.ReadBool("Enabled", true));  // the window's own setter: no report
    mouseIcon = bag.ReadPicture("MouseIcon");
    const std::int16_t pointer = bag.ReadShort("MousePointer", 0);
    // Stored values out of range fall back to their defaults instead of beeping as the setters do;
    // for example, a MousePointer of 50 reads as 0.
    mousePointer = IsPointerValue(pointer) ? pointer : 0;
    const std::int16_t dropMode = bag.ReadShort("OLEDropMode", 0);
    oleDropMode = (dropMode == 0 || dropMode == 1) ? dropMode : 0;
    const std::int16_t orientation = bag.ReadShort("SpinOrientation", Vert);
    // Any stored orientation other than Horiz reads as Vert.
    spinOrientation = orientation == Horiz ? Horiz : Vert;
    lightColor = bag.ReadColour("LightColor", kDefaultLightColor);
    shadeColor = bag.ReadColour("ShadeColor", kDefaultShadeColor);
    arrowColor = bag.ReadColour("ArrowColor", kDefaultArrowColor);
    arrowFlashColor = bag.ReadColour("ArrowFlashColor", kDefaultArrowFlashColor);
    mouseIconUP = bag.ReadPicture("MouseIconUP");
    mouseIconDOWN = bag.ReadPicture("MouseIconDOWN");
    const std::int16_t border = bag.ReadShort("BorderStyle", 0);
    borderStyle = (border == 0 || border == 1) ? border : 0;
    // TDThickness and Delay are taken as stored, with no check beyond the short's range.
    tdThickness = bag.ReadShort("TDThickness", kDefaultTDThickness);
    delay = bag.ReadShort("Delay", kDefaultDelay);
    // Applies the two settings whose effect lies outside the picture, since nothing is redrawn
    // here.
    setAcceptDrops(oleDropMode == 1);
    ApplyPointer();
}

// ---- drawing -----------------------------------------------------------------------------

int ctlTolv_spin::clientWidth() const {
    // Clamped at 0 so that a tiny widget gives an empty client area; for example, a width of 1
    // with a one-pixel border gives max(1 - 2, 0) = 0.
    return std::max(width() - 2 * borderWidth(), 0);
}

int ctlTolv_spin::clientHeight() const {
    return std::max(height() - 2 * borderWidth(), 0);
}

QPointF ctlTolv_spin::toClient(const QPointF& widgetPosition) const {
    return widgetPosition - QPointF(borderWidth(), borderWidth());
}

SpinLayout ctlTolv_spin::layout() const {
    return spinOrientation == Horiz ? SpinLayout::Horiz : SpinLayout::Vert;
}

void ctlTolv_spin::FillPolygon(QImage& surface, const PixelPolygon& polygon,
                               const QColor& colour) const {
    const QRgb rgb = colour.rgb();
    // Each covered span comes as a row and an inclusive x range, so the fill runs to xLast + 1.
    RasterizePolygon(polygon, surface.width(), surface.height(), [&](int y, int xFirst, int xLast) {
        auto* line = reinterpret_cast<QRgb*>(surface.scanLine(y));
        std::fill(line + xFirst, line + xLast + 1, rgb);
    });
}

void ctlTolv_spin::DrawHalf(QImage& surface, SpinHalf half, OleColour arrow,
                            OleColour ground) const {
    // The arrow polygon is filled before the two ground pieces.
    const HalfPolygons shapes =
        HalfShapes(layout(), half, clientWidth(), clientHeight(), tdThickness);
    const QColor arrowColour = ResolveOleColour(arrow, palette());
    const QColor groundColour = ResolveOleColour(ground, palette());
    FillPolygon(surface, shapes.arrow, arrowColour);
    FillPolygon(surface, shapes.groundFirst, groundColour);
    FillPolygon(surface, shapes.groundSecond, groundColour);
}

void ctlTolv_spin::DrawSpinControl() {
    const int W = clientWidth();
    const int H = clientHeight();
    // A zero width or height makes a null image, so nothing is filled and screenImage becomes null
    // too, which makes ticks skip their drawing.
    persistentImage = QImage(W, H, QImage::Format_RGB32);
    if (!persistentImage.isNull()) {
        persistentImage.fill(ResolveOleColour(backColor, palette()));
        const int T = tdThickness;
        // The bands are drawn only for a positive thickness, the shade first and the light after
        // it.
        if (T > 0) {
            FillPolygon(persistentImage, ShadeBand(W, H, T),
                        ResolveOleColour(shadeColor, palette()));
            FillPolygon(persistentImage, LightBand(W, H, T),
                        ResolveOleColour(lightColor, palette()));
        }
        // The halves are drawn in the order the layout gives, each with the arrow colour on the
        // back colour.
        const SpinHalf first = FirstDrawnHalf(layout());
        DrawHalf(persistentImage, first, arrowColor, backColor);
        DrawHalf(persistentImage, OtherHalf(first), arrowColor, backColor);
    }
    // Ticks flash on screenImage only, and each redraw replaces it with the plain picture.
    screenImage = persistentImage;
    update();
}

void ctlTolv_spin::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const int border = borderWidth();
    if (border > 0) {
        painter.setPen(ResolveOleColour(kWindowFrame, palette()));
        // Shrunk by one pixel, because a one-pixel pen's rectangle covers one more pixel than its
        // size.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    const QRect client(border, border, clientWidth(), clientHeight());
    // Until the picture matches the client area, as between a resize and its redraw, the area is
    // filled with the back colour.
    if (screenImage.size() == client.size()) {
        painter.drawImage(client.topLeft(), screenImage);
    } else {
        painter.fillRect(client, ResolveOleColour(backColor, palette()));
    }
}

void ctlTolv_spin::resizeEvent(QResizeEvent*) {
    emit Resize();
    DrawSpinControl();
}

void ctlTolv_spin::showEvent(QShowEvent*) {
    DrawSpinControl();
}

void ctlTolv_spin::changeEvent(QEvent* event) {
    if (event->type() == QEvent::PaletteChange) {
        // System colours come from the palette, so a new palette means a new picture.
        DrawSpinControl();
    }
    QWidget::changeEvent(event);
}

// ---- pointer -----------------------------------------------------------------------------

void ctlTolv_spin::SetPointerIcon(qint16 button, float x, float y) {
    if (mousePointer != kCustomPointer) {
        return;
    }
    if (button == LeftButton) {
        // Over the up half the up picture shows, and otherwise the down picture.
        const bool up = HalfAt(layout(), x, y, clientWidth(), clientHeight()) == SpinHalf::Up;
        SetWindowPointerPicture(up ? mouseIconUP : mouseIconDOWN);
    } else {
        SetWindowPointerPicture(mouseIcon);
    }
}

void ctlTolv_spin::SetWindowPointerPicture(const QPixmap& picture) {
    // Pictures compare by cache key, so setting the same picture again does not reset the cursor;
    // two null pictures count as the same.
    const bool same = picture.isNull() ? windowPointerPicture.isNull()
                                       : picture.cacheKey() == windowPointerPicture.cacheKey();
    windowPointerPicture = picture;
    if (!same) {
        ApplyPointer();
    }
}

void ctlTolv_spin::ApplyPointer() {
    ShowPointer(*this, mousePointer, windowPointerPicture);
}

// ---- stepping ----------------------------------------------------------------------------

void ctlTolv_spin::EnableTimer1(int intervalMs) {
    timer1Enabled = true;
    timer1IntervalMs = intervalMs;
    // An interval of 0 never fires; a negative one is treated alike.
    if (intervalMs > 0) {
        Timer1.start(intervalMs);
    } else {
        Timer1.stop();
    }
}

void ctlTolv_spin::DisableTimer1() {
    timer1Enabled = false;
    Timer1.stop();
}

QPoint ctlTolv_spin::CursorScreenPosition() const {
    return QCursor::pos();
}

void ctlTolv_spin::Beep() {
    QApplication::beep();
}

void ctlTolv_spin::mousePressEvent(QMouseEvent* event) {
    // Positions are converted to client coordinates, inside the border, before any handler sees
    // them.
    const QPointF p = toClient(event->position());
    Press(ButtonMask(event->buttons()), ShiftState(event->modifiers()), static_cast<float>(p.x()),
          static_cast<float>(p.y()));
}

void ctlTolv_spin::mouseReleaseEvent(QMouseEvent* event) {
    const QPointF p = toClient(event->position());
    // A release reports button(), the one released, while press and move report buttons(), all
    // those held.
    Release(ButtonMask(event->button()), ShiftState(event->modifiers()), static_cast<float>(p.x()),
            static_cast<float>(p.y()));
}

void ctlTolv_spin::mouseMoveEvent(QMouseEvent* event) {
    const QPointF p = toClient(event->position());
    const qint16 button = ButtonMask(event->buttons());
    const qint16 shift = ShiftState(event->modifiers());
    const float x = static_cast<float>(p.x());
    const float y = static_cast<float>(p.y());
    // Any Press, Release or signal may run a slot that deletes the control, so members are touched
    // only while alive still holds.
    QPointer<ctlTolv_spin> alive(this);

    lastX = x;
    lastY = y;
    // Leaving the client area counts as a release: stepping stops and MouseUp is raised for every
    // move made outside.
    if (!IsInside(x, y, clientWidth(), clientHeight())) {
        Release(button, shift, x, y);
        if (alive) {
            wasOutside = true;
        }
        return;
    }
    // Coming back in counts as a new press with whatever buttons are held.
    if (wasOutside) {
        Press(button, shift, x, y);
        if (!alive) {
            return;
        }
    }
    wasOutside = false;
    emit MouseMove(button, shift, x, y);
    if (!alive) {
        return;
    }
    SetPointerIcon(button, x, y);
    // Back inside with the left button held after a tick had stopped the stepping.
    if (!timer1Enabled && button == LeftButton) {
        stopped = false;
        StartSpinning();
    }
}

void ctlTolv_spin::Press(qint16 button, qint16 shift, float x, float y) {
    QPointer<ctlTolv_spin> alive(this);
    // A press restarts the stepping: the old timer stops and stopped is cleared before
    // StartSpinning checks it.
    DisableTimer1();
    stopped = false;
    lastX = x;
    lastY = y;
    SetPointerIcon(button, x, y);
    // Only the left button steps. For it, MouseDown follows the first tick, and the other buttons
    // raise only MouseDown.
    if (button == LeftButton) {
        StartSpinning();
        if (!alive) {
            return;
        }
    }
    emit MouseDown(button, shift, x, y);
}

void ctlTolv_spin::StartSpinning() {
    // Release sets stopped, including the release that a tick makes when the pointer is outside,
    // and it stays set until a press or a re-entry clears it.
    if (stopped) {
        return;
    }
    QPointer<ctlTolv_spin> alive(this);
    firstTick = true;
    // The first tick runs at once and the timer brings the rest every Delay milliseconds; with a
    // Delay of 0 or less only this one tick happens.
    Timer1_Timer();
    if (alive) {
        // Switched on whatever the tick did, even when it found the pointer outside.
        EnableTimer1(delay);
    }
}

void ctlTolv_spin::Timer1_Timer() {
    const QPoint screen = CursorScreenPosition();
    // The live pointer decides only whether to stop; a pointer one pixel above the client area,
    // for example, releases.
    const QPointF client = toClient(mapFromGlobal(QPointF(screen)));
    if (!IsInside(client.x(), client.y(), clientWidth(), clientHeight())) {
        // The synthesized release reports screen pixels.
        Release(LeftButton, 0, static_cast<float>(screen.x()), static_cast<float>(screen.y()));
        return;
    }
    if (stopped) {
        return;
    }

    // Phases alternate: one tick shows the pressed arrow in the flash colour on the arrow colour,
    // and the next shows the arrow colour on the back colour. The first tick of a press always
    // gives the arrow the flash colour.
    OleColour arrow = flashPhase ? arrowColor : arrowFlashColor;
    const OleColour ground = flashPhase ? backColor : arrowColor;
    flashPhase = !flashPhase;
    if (firstTick) {
        arrow = arrowFlashColor;
    }

    // The direction comes from the stored position, not from the live pointer.
    const SpinHalf pressed = HalfAt(layout(), lastX, lastY, clientWidth(), clientHeight());
    if (!screenImage.isNull()) {
        DrawHalf(screenImage, pressed, arrow, ground);
        // The other half is redrawn plain, so only the pressed half flashes.
        DrawHalf(screenImage, OtherHalf(pressed), arrowColor, backColor);
        update();
    }

    QPointer<ctlTolv_spin> alive(this);
    // Each direction raises two signals, and the second only if the control survived the first.
    if (pressed == SpinHalf::Up) {
        emit SpinUP();
        if (!alive) {
            return;
        }
        emit UpClick();
    } else {
        emit SpinDOWN();
        if (!alive) {
            return;
        }
        emit DownClick();
    }
    if (alive) {
        firstTick = false;
    }
}

void ctlTolv_spin::Release(qint16 button, qint16 shift, float x, float y) {
    QPointer<ctlTolv_spin> alive(this);
    // StopSpinning comes before MouseUp, so slots find the control already stopped and redrawn.
    StopSpinning();
    emit MouseUp(button, shift, x, y);
    if (alive) {
        SetWindowPointerPicture(mouseIcon);
    }
}

// ---- drag and drop -----------------------------------------------------------------------

void ctlTolv_spin::dragEnterEvent(QDragEnterEvent* event) {
    // Drag positions are given in client coordinates, like those of the mouse events.
    oleDrag.DragEnter(event, toClient(event->position()));
}

void ctlTolv_spin::dragMoveEvent(QDragMoveEvent* event) {
    oleDrag.DragMove(event, toClient(event->position()));
}

void ctlTolv_spin::dragLeaveEvent(QDragLeaveEvent*) {
    oleDrag.DragLeave();
}

void ctlTolv_spin::dropEvent(QDropEvent* event) {
    oleDrag.Drop(event, toClient(event->position()));
}

}  // namespace spincontrol
