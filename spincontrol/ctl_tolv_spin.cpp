#include "spincontrol/ctl_tolv_spin.h"

#include <QApplication>
#include <QCursor>
#include <QDrag>
#include <QDragEnterEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <algorithm>
#include <limits>

#include "spincontrol/property_bag.h"
#include "spincontrol/spin_drag_data.h"

namespace spincontrol {

namespace {

qint16 ButtonMask(Qt::MouseButtons buttons) {
    qint16 mask = 0;
    if (buttons & Qt::LeftButton) {
        mask |= ctlTolv_spin::LeftButton;
    }
    if (buttons & Qt::RightButton) {
        mask |= ctlTolv_spin::RightButton;
    }
    if (buttons & Qt::MiddleButton) {
        mask |= ctlTolv_spin::MiddleButton;
    }
    return mask;
}

qint16 ShiftState(Qt::KeyboardModifiers modifiers) {
    qint16 mask = 0;
    if (modifiers & Qt::ShiftModifier) {
        mask |= ctlTolv_spin::ShiftMask;
    }
    if (modifiers & Qt::ControlModifier) {
        mask |= ctlTolv_spin::CtrlMask;
    }
    if (modifiers & Qt::AltModifier) {
        mask |= ctlTolv_spin::AltMask;
    }
    return mask;
}

bool IsPointerValue(int value) {
    return (value >= 0 && value <= 15) || value == ctlTolv_spin::kCustomPointer;
}

// The standard pointer shapes 1 to 15. "Icon" (4) has no counterpart and shows the arrow.
Qt::CursorShape ShapeOfPointer(int value) {
    static constexpr Qt::CursorShape kShapes[] = {
        Qt::ArrowCursor,     Qt::ArrowCursor,     Qt::CrossCursor,     Qt::IBeamCursor,
        Qt::ArrowCursor,     Qt::SizeAllCursor,   Qt::SizeBDiagCursor, Qt::SizeVerCursor,
        Qt::SizeFDiagCursor, Qt::SizeHorCursor,   Qt::UpArrowCursor,   Qt::WaitCursor,
        Qt::ForbiddenCursor, Qt::BusyCursor,      Qt::WhatsThisCursor, Qt::SizeAllCursor,
    };
    return kShapes[value];
}

SpinHalf OtherHalf(SpinHalf half) {
    return half == SpinHalf::Up ? SpinHalf::Down : SpinHalf::Up;
}

// Values read back from a property store, which may hold anything: a value of the wrong
// kind or out of range reads as the default.
std::int16_t ReadShort(const PropertyBag& bag, const QString& name, std::int16_t fallback) {
    bool ok = false;
    const qlonglong value = bag.ReadProperty(name, fallback).toLongLong(&ok);
    if (!ok || value < std::numeric_limits<std::int16_t>::min() ||
        value > std::numeric_limits<std::int16_t>::max()) {
        return fallback;
    }
    return static_cast<std::int16_t>(value);
}

OleColour ReadColour(const PropertyBag& bag, const QString& name, OleColour fallback) {
    bool ok = false;
    const qlonglong value =
        bag.ReadProperty(name, QVariant::fromValue<quint32>(fallback)).toLongLong(&ok);
    if (!ok || value < std::numeric_limits<std::int32_t>::min() ||
        value > std::numeric_limits<std::uint32_t>::max()) {
        return fallback;
    }
    return static_cast<OleColour>(value);
}

bool ReadBool(const PropertyBag& bag, const QString& name, bool fallback) {
    const QVariant value = bag.ReadProperty(name, fallback);
    return value.canConvert<bool>() ? value.toBool() : fallback;
}

QPixmap ReadPicture(const PropertyBag& bag, const QString& name) {
    const QVariant value = bag.ReadProperty(name, QVariant());
    return value.canConvert<QPixmap>() ? value.value<QPixmap>() : QPixmap();
}

// Picks the single action a drop carries from the effects the host allows.
bool AcceptEffect(QDropEvent* event, qint32 effect) {
    const Qt::DropActions chosen = Qt::DropActions(effect) & event->possibleActions();
    if (!chosen) {
        return false;
    }
    Qt::DropAction action = event->proposedAction();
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

ctlTolv_spin::ctlTolv_spin(QWidget* parent) : QWidget(parent) {
    // Moves without a button still choose the pointer and raise MouseMove.
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    Timer1.setObjectName(QStringLiteral("Timer1"));
    connect(&Timer1, &QTimer::timeout, this, &ctlTolv_spin::Timer1_Timer);
}

ctlTolv_spin::~ctlTolv_spin() = default;

// ---- properties --------------------------------------------------------------------------

void ctlTolv_spin::setBackColor(uint colour) {
    backColor = colour;
    DrawSpinControl();
    Changed("BackColor");
}

void ctlTolv_spin::setEnabledProperty(bool enabled) {
    setEnabled(enabled);
    Changed("Enabled");
}

void ctlTolv_spin::setMousePointer(int pointer) {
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
    setAcceptDrops(oleDropMode == 1);
    Changed("OLEDropMode");
}

void ctlTolv_spin::setBorderStyle(int style) {
    if (style != 0 && style != 1) {
        Beep();
        return;
    }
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
    arrowFlashColor = colour;
    Changed("ArrowFlashColor");
}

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
    stopped = true;
    DisableTimer1();
    timer1IntervalMs = 0;
    DrawSpinControl();
    firstTick = true;
    SetWindowPointerPicture(mouseIcon);
}

void ctlTolv_spin::SetupMouseIcons(const QPixmap& NormalCur, const QPixmap& UpCur,
                                   const QPixmap& DownCur) {
    mouseIcon = NormalCur;
    mouseIconUP = UpCur;
    mouseIconDOWN = DownCur;
}

void ctlTolv_spin::OLEDrag() {
    auto* data = new SpinDragData;
    QPointer<ctlTolv_spin> alive(this);
    data->setRequestHandler([alive](SpinDragData& requested, const QString& mimeType) {
        if (alive) {
            qint16 format = SpinDragData::FormatNumber(mimeType);
            emit alive->OLESetData(&requested, format);
        }
    });
    qint32 allowedEffects = 0;
    emit OLEStartDrag(data, allowedEffects);
    if (!alive) {
        delete data;
        return;
    }
    const Qt::DropActions allowed =
        Qt::DropActions(allowedEffects) & (Qt::CopyAction | Qt::MoveAction | Qt::LinkAction);
    if (!allowed || data->formats().isEmpty()) {
        // Nothing to drag: the drag ends before it starts.
        delete data;
        qint32 effect = 0;
        emit OLECompleteDrag(effect);
        return;
    }
    auto* drag = new QDrag(this);
    drag->setMimeData(data);
    connect(drag, &QDrag::actionChanged, this, [this](Qt::DropAction action) {
        qint32 effect = action == Qt::IgnoreAction ? 0 : static_cast<qint32>(action);
        bool defaultCursors = true;
        emit OLEGiveFeedback(effect, defaultCursors);
    });
    const Qt::DropAction result = drag->exec(allowed);
    if (!alive) {
        return;
    }
    qint32 effect = result == Qt::IgnoreAction ? 0 : static_cast<qint32>(result);
    emit OLECompleteDrag(effect);
}

// ---- persistence -------------------------------------------------------------------------

void ctlTolv_spin::WriteProperties(PropertyBag& bag) const {
    auto colour = [](OleColour value) { return QVariant::fromValue<quint32>(value); };
    auto integer16 = [](std::int16_t value) { return QVariant::fromValue<qint16>(value); };
    auto picture = [](const QPixmap& value) {
        return value.isNull() ? QVariant() : QVariant::fromValue(value);
    };
    bag.WriteProperty("BackColor", colour(backColor), colour(kDefaultBackColor));
    bag.WriteProperty("Enabled", Enabled(), true);
    bag.WriteProperty("MouseIcon", picture(mouseIcon), QVariant());
    bag.WriteProperty("MousePointer", integer16(mousePointer), integer16(0));
    bag.WriteProperty("OLEDropMode", integer16(oleDropMode), integer16(0));
    bag.WriteProperty("SpinOrientation", QVariant::fromValue<qint32>(spinOrientation),
                      QVariant::fromValue<qint32>(Vert));
    bag.WriteProperty("LightColor", colour(lightColor), colour(kDefaultLightColor));
    bag.WriteProperty("ShadeColor", colour(shadeColor), colour(kDefaultShadeColor));
    bag.WriteProperty("ArrowColor", colour(arrowColor), colour(kDefaultArrowColor));
    bag.WriteProperty("ArrowFlashColor", colour(arrowFlashColor),
                      colour(kDefaultArrowFlashColor));
    bag.WriteProperty("MouseIconUP", picture(mouseIconUP), QVariant());
    bag.WriteProperty("MouseIconDOWN", picture(mouseIconDOWN), QVariant());
    bag.WriteProperty("BorderStyle", integer16(borderStyle), integer16(0));
    bag.WriteProperty("TDThickness", integer16(tdThickness), integer16(kDefaultTDThickness));
    bag.WriteProperty("Delay", integer16(delay), integer16(kDefaultDelay));
}

void ctlTolv_spin::ReadProperties(const PropertyBag& bag) {
    // Loading sets the fields without drawing: the show or resize that follows redraws.
    backColor = ReadColour(bag, "BackColor", kDefaultBackColor);
    setEnabled(ReadBool(bag, "Enabled", true));  // the window's own setter: no report
    mouseIcon = ReadPicture(bag, "MouseIcon");
    const std::int16_t pointer = ReadShort(bag, "MousePointer", 0);
    mousePointer = IsPointerValue(pointer) ? pointer : 0;
    const std::int16_t dropMode = ReadShort(bag, "OLEDropMode", 0);
    oleDropMode = (dropMode == 0 || dropMode == 1) ? dropMode : 0;
    const std::int16_t orientation = ReadShort(bag, "SpinOrientation", Vert);
    spinOrientation = orientation == Horiz ? Horiz : Vert;
    lightColor = ReadColour(bag, "LightColor", kDefaultLightColor);
    shadeColor = ReadColour(bag, "ShadeColor", kDefaultShadeColor);
    arrowColor = ReadColour(bag, "ArrowColor", kDefaultArrowColor);
    arrowFlashColor = ReadColour(bag, "ArrowFlashColor", kDefaultArrowFlashColor);
    mouseIconUP = ReadPicture(bag, "MouseIconUP");
    mouseIconDOWN = ReadPicture(bag, "MouseIconDOWN");
    const std::int16_t border = ReadShort(bag, "BorderStyle", 0);
    borderStyle = (border == 0 || border == 1) ? border : 0;
    tdThickness = ReadShort(bag, "TDThickness", kDefaultTDThickness);
    delay = ReadShort(bag, "Delay", kDefaultDelay);
    setAcceptDrops(oleDropMode == 1);
    ApplyPointer();
}

// ---- drawing -----------------------------------------------------------------------------

int ctlTolv_spin::clientWidth() const {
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
    RasterizePolygon(polygon, surface.width(), surface.height(),
                     [&](int y, int xFirst, int xLast) {
                         auto* line = reinterpret_cast<QRgb*>(surface.scanLine(y));
                         std::fill(line + xFirst, line + xLast + 1, rgb);
                     });
}

void ctlTolv_spin::DrawHalf(QImage& surface, SpinHalf half, OleColour arrow,
                            OleColour ground) const {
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
    persistentImage = QImage(W, H, QImage::Format_RGB32);
    if (!persistentImage.isNull()) {
        persistentImage.fill(ResolveOleColour(backColor, palette()));
        const int T = tdThickness;
        if (T > 0) {
            FillPolygon(persistentImage, ShadeBand(W, H, T),
                        ResolveOleColour(shadeColor, palette()));
            FillPolygon(persistentImage, LightBand(W, H, T),
                        ResolveOleColour(lightColor, palette()));
        }
        const SpinHalf first = FirstDrawnHalf(layout());
        DrawHalf(persistentImage, first, arrowColor, backColor);
        DrawHalf(persistentImage, OtherHalf(first), arrowColor, backColor);
    }
    screenImage = persistentImage;
    update();
}

void ctlTolv_spin::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const int border = borderWidth();
    if (border > 0) {
        painter.setPen(ResolveOleColour(kWindowFrame, palette()));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    const QRect client(border, border, clientWidth(), clientHeight());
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
        const bool up = HalfAt(layout(), x, y, clientWidth(), clientHeight()) == SpinHalf::Up;
        SetWindowPointerPicture(up ? mouseIconUP : mouseIconDOWN);
    } else {
        SetWindowPointerPicture(mouseIcon);
    }
}

void ctlTolv_spin::SetWindowPointerPicture(const QPixmap& picture) {
    const bool same = picture.isNull() ? windowPointerPicture.isNull()
                                       : picture.cacheKey() == windowPointerPicture.cacheKey();
    windowPointerPicture = picture;
    if (!same) {
        ApplyPointer();
    }
}

void ctlTolv_spin::ApplyPointer() {
    if (mousePointer == 0) {
        unsetCursor();
    } else if (mousePointer == kCustomPointer) {
        setCursor(windowPointerPicture.isNull() ? QCursor(Qt::ArrowCursor)
                                                : QCursor(windowPointerPicture));
    } else {
        setCursor(ShapeOfPointer(mousePointer));
    }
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
    const QPointF p = toClient(event->position());
    Press(ButtonMask(event->buttons()), ShiftState(event->modifiers()), static_cast<float>(p.x()),
          static_cast<float>(p.y()));
}

void ctlTolv_spin::mouseReleaseEvent(QMouseEvent* event) {
    const QPointF p = toClient(event->position());
    Release(ButtonMask(event->button()), ShiftState(event->modifiers()),
            static_cast<float>(p.x()), static_cast<float>(p.y()));
}

void ctlTolv_spin::mouseMoveEvent(QMouseEvent* event) {
    const QPointF p = toClient(event->position());
    const qint16 button = ButtonMask(event->buttons());
    const qint16 shift = ShiftState(event->modifiers());
    const float x = static_cast<float>(p.x());
    const float y = static_cast<float>(p.y());
    QPointer<ctlTolv_spin> alive(this);

    lastX = x;
    lastY = y;
    if (!IsInside(x, y, clientWidth(), clientHeight())) {
        Release(button, shift, x, y);
        if (alive) {
            wasOutside = true;
        }
        return;
    }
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
    DisableTimer1();
    stopped = false;
    lastX = x;
    lastY = y;
    SetPointerIcon(button, x, y);
    if (button == LeftButton) {
        StartSpinning();
        if (!alive) {
            return;
        }
    }
    emit MouseDown(button, shift, x, y);
}

void ctlTolv_spin::StartSpinning() {
    if (stopped) {
        return;
    }
    QPointer<ctlTolv_spin> alive(this);
    firstTick = true;
    Timer1_Timer();
    if (alive) {
        // Switched on whatever the tick did, even when it found the pointer outside.
        EnableTimer1(delay);
    }
}

void ctlTolv_spin::Timer1_Timer() {
    const QPoint screen = CursorScreenPosition();
    const QPointF client = toClient(mapFromGlobal(QPointF(screen)));
    if (!IsInside(client.x(), client.y(), clientWidth(), clientHeight())) {
        // The synthesized release reports screen pixels.
        Release(LeftButton, 0, static_cast<float>(screen.x()), static_cast<float>(screen.y()));
        return;
    }
    if (stopped) {
        return;
    }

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
        DrawHalf(screenImage, OtherHalf(pressed), arrowColor, backColor);
        update();
    }

    QPointer<ctlTolv_spin> alive(this);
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
    StopSpinning();
    emit MouseUp(button, shift, x, y);
    if (alive) {
        SetWindowPointerPicture(mouseIcon);
    }
}

// ---- drag and drop -----------------------------------------------------------------------

void ctlTolv_spin::ForwardDragOver(QDropEvent* event, qint16 state) {
    dragData = event->mimeData();
    qint32 effect = static_cast<qint32>(event->possibleActions());
    qint16 button = ButtonMask(event->buttons());
    qint16 shift = ShiftState(event->modifiers());
    dragPosition = toClient(event->position());
    float x = static_cast<float>(dragPosition.x());
    float y = static_cast<float>(dragPosition.y());
    emit OLEDragOver(dragData, effect, button, shift, x, y, state);
    if (AcceptEffect(event, effect)) {
        event->accept();
    } else if (state == DragEnter) {
        // Keep receiving the over events: the host may accept at another spot.
        event->setDropAction(Qt::IgnoreAction);
        event->accept();
    } else {
        event->ignore();
    }
}

void ctlTolv_spin::dragEnterEvent(QDragEnterEvent* event) {
    ForwardDragOver(event, DragEnter);
}

void ctlTolv_spin::dragMoveEvent(QDragMoveEvent* event) {
    ForwardDragOver(event, DragOver);
}

void ctlTolv_spin::dragLeaveEvent(QDragLeaveEvent*) {
    qint32 effect = 0;
    qint16 button = 0;
    qint16 shift = 0;
    float x = static_cast<float>(dragPosition.x());
    float y = static_cast<float>(dragPosition.y());
    qint16 state = DragLeave;
    const QMimeData* data = dragData;
    dragData = nullptr;
    emit OLEDragOver(data, effect, button, shift, x, y, state);
}

void ctlTolv_spin::dropEvent(QDropEvent* event) {
    dragData = nullptr;
    qint32 effect = static_cast<qint32>(event->possibleActions());
    qint16 button = ButtonMask(event->buttons());
    qint16 shift = ShiftState(event->modifiers());
    const QPointF p = toClient(event->position());
    float x = static_cast<float>(p.x());
    float y = static_cast<float>(p.y());
    emit OLEDragDrop(event->mimeData(), effect, button, shift, x, y);
    if (AcceptEffect(event, effect)) {
        event->accept();
    } else {
        event->ignore();
    }
}

}  // namespace spincontrol
