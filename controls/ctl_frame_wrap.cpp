#include "controls/ctl_frame_wrap.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <memory>
#include <optional>
#include <utility>

#include "controls/readable_text.h"
#include "spincontrol/property_bag.h"

namespace controls {

namespace {

using spincontrol::ButtonMask;
using spincontrol::IsPointerValue;
using spincontrol::OleColour;
using spincontrol::PropertyBag;
using spincontrol::ResolveOleColour;
using spincontrol::ShiftState;

// One etched line: from its start point up to, not including, its end point.
struct FrameLine {
    OleColour colour;
    int fromX, fromY, toX, toY;
};

// The pixels of one etched line, horizontal or vertical: from its start point up to, not
// including, its end point. Empty for a line of no length and for a slanted one.
QRect LinePixels(const FrameLine& line) {
    if (line.fromX != line.toX && line.fromY != line.toY) {
        return {};
    }
    const auto span = [](int from, int to) {
        return to >= from ? std::pair{from, to - 1} : std::pair{to + 1, from};
    };
    if (line.fromY == line.toY) {
        const auto [left, right] = span(line.fromX, line.toX);
        return QRect(QPoint(left, line.fromY), QPoint(right, line.fromY));
    }
    const auto [top, bottom] = span(line.fromY, line.toY);
    return QRect(QPoint(line.fromX, top), QPoint(line.fromX, bottom));
}

// A stored font is a font object, or the text of QFont::toString() from a store that keeps
// only text. Anything else, or nothing, is no font.
std::optional<QFont> ReadFont(const PropertyBag& bag, const QString& name) {
    const QVariant value = bag.ReadProperty(name, QVariant());
    if (value.metaType().id() == QMetaType::QFont) {
        return value.value<QFont>();
    }
    if (value.metaType().id() == QMetaType::QString) {
        QFont font;
        if (font.fromString(value.toString())) {
            return font;
        }
    }
    return std::nullopt;
}

}  // namespace

ctlFrameWrap::ctlFrameWrap(QWidget* parent)
    : QWidget(parent), oleDrag(spincontrol::OleDragSignalsOf(*this)) {
    // Moves without a button raise MouseMove, as over any window.
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);

    label1 = new QLabel(kDefaultCaption, this);
    label1->setObjectName(QStringLiteral("Label1"));
    label1->setTextFormat(Qt::PlainText);  // a caption is shown as typed, never as markup
    label1->setAutoFillBackground(true);
    label1->setMouseTracking(true);
    label1->installEventFilter(this);
    ReadableText::Install(*label1);
    KeepContentColours();
    ApplyLabelColours();
    FitLabelToText();
    PlaceCaption();
}

ctlFrameWrap::~ctlFrameWrap() {
    // The label dies with the frame; it must not reach the filter of a half-destroyed frame.
    label1->removeEventFilter(this);
}

// ---- properties --------------------------------------------------------------------------

void ctlFrameWrap::setBackColor(uint colour) {
    backColor = colour;
    ApplyLabelColours();
    DrawFrame();
    Changed("BackColor");
}

void ctlFrameWrap::setForeColor(uint colour) {
    foreColor = colour;
    ApplyLabelColours();
    Changed("ForeColor");
}

void ctlFrameWrap::setEnabledProperty(bool enabled) {
    setEnabled(enabled);
    label1->setEnabled(enabled);
    Changed("Enabled");
}

QFont ctlFrameWrap::Font() const {
    return label1->font();
}

void ctlFrameWrap::setFontProperty(const QFont& font) {
    // The label grows or shrinks with its text; it is re-centred at the next resize or
    // caption change.
    label1->setFont(font);
    FitLabelToText();
    Changed("Font");
}

QString ctlFrameWrap::Caption() const {
    return label1->text();
}

void ctlFrameWrap::setCaption(const QString& caption) {
    label1->setText(caption);
    FitLabelToText();
    PlaceCaption();
    Changed("Caption");
}

void ctlFrameWrap::setMouseIcon(const QPixmap& picture) {
    mouseIcon = picture;
    ApplyPointer();
    Changed("MouseIcon");
}

void ctlFrameWrap::setMousePointer(int pointer) {
    if (!IsPointerValue(pointer)) {
        Beep();
        return;
    }
    mousePointer = static_cast<std::int16_t>(pointer);
    ApplyPointer();
    Changed("MousePointer");
}

void ctlFrameWrap::setOLEDropMode(int mode) {
    if (mode != 0 && mode != 1) {
        Beep();
        return;
    }
    oleDropMode = static_cast<std::int16_t>(mode);
    setAcceptDrops(oleDropMode == 1);
    Changed("OLEDropMode");
}

void ctlFrameWrap::Changed(const char* propertyName) {
    emit PropertyChanged(QString::fromLatin1(propertyName));
}

void ctlFrameWrap::Beep() {
    QApplication::beep();
}

void ctlFrameWrap::ApplyPointer() {
    spincontrol::ShowPointer(*this, mousePointer, mouseIcon);
}

void ctlFrameWrap::ApplyLabelColours() {
    // Only the roles set here are the label's own; the rest come from the frame. The
    // frame's disabled colours are its normal ones (KeepContentColours), so the greyed
    // caption takes the desktop's greyed text, dark enough to be read on the background.
    const QColor back = ResolveOleColour(backColor, palette());
    const QColor fore = ResolveOleColour(foreColor, palette());
    const QColor greyed = ReadableOn(
        QApplication::palette(label1).color(QPalette::Disabled, QPalette::WindowText), back);
    QPalette colours;
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        colours.setColor(group, QPalette::Window, back);
    }
    colours.setColor(QPalette::Active, QPalette::WindowText, fore);
    colours.setColor(QPalette::Inactive, QPalette::WindowText, fore);
    colours.setColor(QPalette::Disabled, QPalette::WindowText, greyed);
    label1->setPalette(colours);
    ApplyContentBackgrounds();
}

// A label inside the frame that fills its own background (a figure that changes at every
// calculation) fills it in the frame's colour, whatever its state: it looks as before, and
// a new text repaints the label alone, not the frame beneath it.
void ctlFrameWrap::ApplyContentBackgrounds() {
    const QColor back = ResolveOleColour(backColor, palette());
    for (QLabel* label : findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (label != label1 && label->autoFillBackground()) {
            ApplyContentBackground(*label, back);
        }
    }
}

void ctlFrameWrap::ApplyContentBackground(QLabel& label, const QColor& back) {
    QPalette colours = label.palette();
    bool changed = false;
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        if (colours.color(group, QPalette::Window) != back) {
            colours.setColor(group, QPalette::Window, back);
            changed = true;
        }
    }
    if (changed) {
        label.setPalette(colours);
    }
}

void ctlFrameWrap::childEvent(QChildEvent* event) {
    QWidget::childEvent(event);
    if (event->type() == QEvent::ChildPolished) {
        auto* label = qobject_cast<QLabel*>(event->child());
        if (label != nullptr && label != label1 && label->autoFillBackground()) {
            ApplyContentBackground(*label, ResolveOleColour(backColor, palette()));
        }
    }
}

// A disabled frame passes its state to what it holds, so its boxes take no input, but as
// on classic desktops they keep their colours: the figures in them stay plain to read.
void ctlFrameWrap::KeepContentColours() {
    QPalette colours = palette();
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
        const auto colourRole = static_cast<QPalette::ColorRole>(role);
        colours.setBrush(QPalette::Disabled, colourRole,
                         colours.brush(QPalette::Active, colourRole));
    }
    setPalette(colours);
}

// ---- methods -----------------------------------------------------------------------------

void ctlFrameWrap::OLEDrag() {
    oleDrag.StartDrag(*this);
}

// ---- persistence -------------------------------------------------------------------------

void ctlFrameWrap::WriteProperties(PropertyBag& bag) const {
    bag.WriteColour("BackColor", backColor, kDefaultBackColor);
    bag.WriteColour("ForeColor", foreColor, kDefaultForeColor);
    bag.WriteProperty("Enabled", Enabled(), true);
    // The font the caption would inherit is the default, so only a font of its own is kept.
    bag.WriteProperty("Font", Font(), font());
    bag.WriteProperty("Caption", Caption(), kDefaultCaption);
    bag.WritePicture("MouseIcon", mouseIcon);
    bag.WriteShort("MousePointer", mousePointer, 0);
    bag.WriteShort("OLEDropMode", oleDropMode, 0);
}

void ctlFrameWrap::ReadProperties(const PropertyBag& bag) {
    // Loading sets the values without reporting them as changes.
    backColor = bag.ReadColour("BackColor", kDefaultBackColor);
    setEnabled(bag.ReadBool("Enabled", true));
    foreColor = bag.ReadColour("ForeColor", kDefaultForeColor);
    // An empty font resets the caption to the inherited one.
    label1->setFont(ReadFont(bag, "Font").value_or(QFont()));
    label1->setText(bag.ReadText("Caption", kDefaultCaption));
    mouseIcon = bag.ReadPicture("MouseIcon");
    const std::int16_t pointer = bag.ReadShort("MousePointer", 0);
    mousePointer = IsPointerValue(pointer) ? pointer : 0;
    const std::int16_t dropMode = bag.ReadShort("OLEDropMode", 0);
    oleDropMode = (dropMode == 0 || dropMode == 1) ? dropMode : 0;

    // The caption keeps the frame's background colour, loaded or set.
    ApplyLabelColours();
    setAcceptDrops(oleDropMode == 1);
    ApplyPointer();
    FitLabelToText();
    DrawFrame();
    PlaceCaption();
}

// ---- drawing and placing -----------------------------------------------------------------

// The lines are painted afresh at every paint, clipped to what is being painted, so that no
// frame keeps a picture of its whole size.
void ctlFrameWrap::DrawFrame() {
    drawnLabelSize = label1->size();
    update();
}

void ctlFrameWrap::PaintFrame(QPainter& painter) const {
    const int W = width();
    const int H = height();
    const int h = label1->height() / 2;
    const FrameLine lines[] = {
        {spincontrol::kButtonShadow, 1, h, W - 1, h},              // top, outer
        {spincontrol::kButtonShadow, 1, h, 1, H - 1},              // left, outer
        {spincontrol::k3DHighlight, 2, h + 1, W - 2, h + 1},       // top, inner
        {spincontrol::k3DHighlight, W - 2, h + 1, W - 2, H - 1},   // right, outer
        {spincontrol::k3DHighlight, 2, h + 1, 2, H - 1},           // left, inner
        {spincontrol::k3DHighlight, 2, H - 1, W - 1, H - 1},       // bottom, outer
        {spincontrol::kButtonShadow, 2, H - 2, W - 2, H - 2},      // bottom, inner
        {spincontrol::kButtonShadow, W - 3, h + 2, W - 3, H - 1},  // right, inner
    };
    painter.fillRect(rect(), ResolveOleColour(backColor, palette()));
    for (const FrameLine& line : lines) {
        painter.fillRect(LinePixels(line), ResolveOleColour(line.colour, palette()));
    }
}

QImage ctlFrameWrap::persistentImage() const {
    QImage picture(size(), QImage::Format_RGB32);
    if (!picture.isNull()) {
        QPainter painter(&picture);
        PaintFrame(painter);
    }
    return picture;
}

void ctlFrameWrap::PlaceCaption() {
    if (label1->text().isEmpty()) {
        label1->hide();
    } else {
        label1->move(width() / 2 - label1->width() / 2, 0);
        label1->show();
    }
    label1->setEnabled(Enabled());
}

// The caption's size is fixed to its text: the caption stands outside the frame's layout,
// and a label of fixed size asks for no new layout when its text changes, so a caption that
// follows the figures (a speed) costs no layout of the window.
void ctlFrameWrap::FitLabelToText() {
    if (label1->text().isEmpty()) {
        // An empty caption still keeps a line's height, so the frame does not jump up.
        label1->setFixedSize(0, label1->fontMetrics().height());
    } else {
        label1->setFixedSize(NaturalCaptionSize());
    }
    FollowLabelSize();
}

// A label's size hint never falls below its minimum size, so a fixed caption would never
// shrink: the caption's own size is measured on a twin without a minimum, which stands in
// no window and so lays out nothing.
// The sizes measured are kept by text, as long as the font and margins stay, so that a
// caption that comes back (the speed stepping up and down) is not measured again.
QSize ctlFrameWrap::NaturalCaptionSize() {
    if (measure == nullptr) {
        measure = std::make_unique<QLabel>();
        measure->setTextFormat(Qt::PlainText);
    }
    if (measure->font() != label1->font() ||
        measure->contentsMargins() != label1->contentsMargins() ||
        measure->alignment() != label1->alignment()) {
        measure->setFont(label1->font());
        measure->setContentsMargins(label1->contentsMargins());
        measure->setAlignment(label1->alignment());
        measuredSizes.clear();
    }
    const QString text = label1->text();
    if (const auto known = measuredSizes.constFind(text); known != measuredSizes.cend()) {
        return *known;
    }
    if (measuredSizes.size() >= kMeasuredSizesKept) {
        measuredSizes.clear();
    }
    measure->setText(text);
    return *measuredSizes.insert(text, measure->sizeHint());
}

// The top lines sit at half the caption's height and a layout starts below the caption, so
// both follow every change of the label's size.
void ctlFrameWrap::FollowLabelSize() {
    setContentsMargins(kInnerMargin, label1->height() + kGapBelowCaption, kInnerMargin,
                       kInnerMargin);
    if (label1->size() != drawnLabelSize) {
        DrawFrame();
    }
}

void ctlFrameWrap::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    PaintFrame(painter);
}

void ctlFrameWrap::resizeEvent(QResizeEvent*) {
    DrawFrame();
    PlaceCaption();
}

void ctlFrameWrap::changeEvent(QEvent* event) {
    if (event->type() == QEvent::PaletteChange) {
        // System colours come from the palette, so a new palette means new colours.
        KeepContentColours();
        ApplyLabelColours();
        DrawFrame();
    }
    QWidget::changeEvent(event);
}

// ---- mouse -------------------------------------------------------------------------------

// A press or move that a child inside the frame left unhandled reaches the frame too; it
// belongs to the child, not to the frame.
bool ctlFrameWrap::isOverChild(const QPointF& position) const {
    return childAt(position.toPoint()) != nullptr;
}

void ctlFrameWrap::mousePressEvent(QMouseEvent* event) {
    if (isOverChild(event->position())) {
        return;
    }
    framePressed = true;
    frameClickPending = event->button() == Qt::LeftButton;
    emit MouseDown(ButtonMask(event->buttons()), ShiftState(event->modifiers()),
                   static_cast<float>(event->position().x()),
                   static_cast<float>(event->position().y()));
}

void ctlFrameWrap::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        mousePressEvent(event);
        return;
    }
    if (isOverChild(event->position())) {
        return;
    }
    // The second press of a double click raises DblClick in place of MouseDown and Click.
    framePressed = true;
    frameClickPending = false;
    emit DblClick();
}

void ctlFrameWrap::mouseMoveEvent(QMouseEvent* event) {
    if (!framePressed && isOverChild(event->position())) {
        return;
    }
    emit MouseMove(ButtonMask(event->buttons()), ShiftState(event->modifiers()),
                   static_cast<float>(event->position().x()),
                   static_cast<float>(event->position().y()));
}

void ctlFrameWrap::mouseReleaseEvent(QMouseEvent* event) {
    if (!framePressed) {
        return;
    }
    const bool click = frameClickPending && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    framePressed = event->buttons() != Qt::NoButton;
    frameClickPending = frameClickPending && framePressed;
    QPointer<ctlFrameWrap> alive(this);
    emit MouseUp(ButtonMask(event->button()), ShiftState(event->modifiers()),
                 static_cast<float>(event->position().x()),
                 static_cast<float>(event->position().y()));
    if (alive && click) {
        emit Click();
    }
}

bool ctlFrameWrap::eventFilter(QObject* watched, QEvent* event) {
    if (watched != label1) {
        return QWidget::eventFilter(watched, event);
    }
    switch (event->type()) {
        case QEvent::Resize:
            FollowLabelSize();
            return false;
        case QEvent::FontChange:
            // Also a font inherited from the container: the label keeps fitting its text.
            FitLabelToText();
            return false;
        default:
            return FilterLabelMouse(event);
    }
}

// The caption raises Click, DblClick and MouseMove (in its own coordinates) for the frame,
// but never MouseDown or MouseUp. Its mouse events stop here, so that they do not reach the
// frame as presses of its own.
bool ctlFrameWrap::FilterLabelMouse(QEvent* event) {
    switch (event->type()) {
        case QEvent::MouseButtonPress: {
            const auto* press = static_cast<QMouseEvent*>(event);
            labelClickPending = press->button() == Qt::LeftButton;
            return true;
        }
        case QEvent::MouseButtonDblClick: {
            const auto* press = static_cast<QMouseEvent*>(event);
            labelClickPending = false;
            if (press->button() == Qt::LeftButton) {
                emit DblClick();
            }
            return true;
        }
        case QEvent::MouseButtonRelease: {
            const auto* release = static_cast<QMouseEvent*>(event);
            const bool click = labelClickPending && release->button() == Qt::LeftButton &&
                               label1->rect().contains(release->position().toPoint());
            labelClickPending = false;
            if (click) {
                emit Click();
            }
            return true;
        }
        case QEvent::MouseMove: {
            const auto* move = static_cast<QMouseEvent*>(event);
            emit MouseMove(ButtonMask(move->buttons()), ShiftState(move->modifiers()),
                           static_cast<float>(move->position().x()),
                           static_cast<float>(move->position().y()));
            return true;
        }
        default:
            return false;
    }
}

// ---- drag and drop -----------------------------------------------------------------------

void ctlFrameWrap::dragEnterEvent(QDragEnterEvent* event) {
    oleDrag.DragEnter(event, event->position());
}

void ctlFrameWrap::dragMoveEvent(QDragMoveEvent* event) {
    oleDrag.DragMove(event, event->position());
}

void ctlFrameWrap::dragLeaveEvent(QDragLeaveEvent*) {
    oleDrag.DragLeave();
}

void ctlFrameWrap::dropEvent(QDropEvent* event) {
    oleDrag.Drop(event, event->position());
}

}  // namespace controls
