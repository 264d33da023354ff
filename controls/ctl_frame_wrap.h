#pragma once

#include <QFont>
#include <QHash>
#include <QImage>
#include <QPixmap>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <memory>

#include "spincontrol/container_input.h"
#include "spincontrol/ole_colour.h"
#include "spincontrol/ole_drag_forwarder.h"

class QLabel;
class QMimeData;

namespace spincontrol {
class PropertyBag;
}

// A group frame: an etched rectangle with its caption centred on the top edge, which,
// unlike a plain group box, raises mouse and click events for its host.
//
// The etched lines are drawn once per size into a persistent image that the widget paints
// from. The caption is the child label Label1: opaque in the frame's background colour, as
// large as its text, so it covers the top lines behind the text, and drawn readable in any
// colour (see ReadableText). Children that a layout places inside the frame start below the
// caption and inside the lines. A disabled frame greys its caption only: what it holds takes
// no input but keeps its colours.
//
// Properties keep the container's names. Colours are 32-bit colour values (see
// spincontrol/ole_colour.h); the 16-bit integers are exposed as int so that form designers
// can edit and store them.

namespace controls {

class ctlFrameWrap : public QWidget {
    Q_OBJECT
    Q_PROPERTY(uint BackColor READ BackColor WRITE setBackColor)
    Q_PROPERTY(uint ForeColor READ ForeColor WRITE setForeColor)
    Q_PROPERTY(bool Enabled READ Enabled WRITE setEnabledProperty)
    Q_PROPERTY(QFont Font READ Font WRITE setFontProperty)
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption)
    Q_PROPERTY(QPixmap MouseIcon READ MouseIcon WRITE setMouseIcon)
    Q_PROPERTY(int MousePointer READ MousePointer WRITE setMousePointer)
    Q_PROPERTY(int OLEDropMode READ OLEDropMode WRITE setOLEDropMode)

public:
    using OleColour = spincontrol::OleColour;

    // Mouse button and shift masks of the mouse events.
    enum : std::int16_t {
        LeftButton = spincontrol::kLeftButtonMask,
        RightButton = spincontrol::kRightButtonMask,
        MiddleButton = spincontrol::kMiddleButtonMask
    };
    enum : std::int16_t {
        ShiftMask = spincontrol::kShiftKeyMask,
        CtrlMask = spincontrol::kCtrlKeyMask,
        AltMask = spincontrol::kAltKeyMask
    };
    // State of OLEDragOver.
    enum : std::int16_t {
        DragEnter = spincontrol::kDragEnterState,
        DragLeave = spincontrol::kDragLeaveState,
        DragOver = spincontrol::kDragOverState
    };

    static constexpr OleColour kDefaultBackColor = spincontrol::kButtonFace;
    static constexpr OleColour kDefaultForeColor = 0x80000012u;  // button text
    static constexpr std::int16_t kCustomPointer = spincontrol::kCustomPointerValue;
    static inline const QString kDefaultCaption = QStringLiteral("Label1");

    // Space kept free between the lines and children placed by a layout.
    static constexpr int kInnerMargin = 4;
    static constexpr int kGapBelowCaption = 2;

    explicit ctlFrameWrap(QWidget* parent = nullptr);
    ~ctlFrameWrap() override;

    OleColour BackColor() const { return backColor; }
    void setBackColor(uint colour);
    OleColour ForeColor() const { return foreColor; }
    void setForeColor(uint colour);
    // The control's own enabled setting, whatever its container's.
    bool Enabled() const { return !testAttribute(Qt::WA_ForceDisabled); }
    // Enables or disables the frame and its caption together.
    void setEnabledProperty(bool enabled);
    // The caption's font; by default the one the frame inherits from its container.
    QFont Font() const;
    void setFontProperty(const QFont& font);
    QString Caption() const;
    void setCaption(const QString& caption);
    QPixmap MouseIcon() const { return mouseIcon; }
    void setMouseIcon(const QPixmap& picture);
    std::int16_t MousePointer() const { return mousePointer; }
    void setMousePointer(int pointer);
    std::int16_t OLEDropMode() const { return oleDropMode; }
    void setOLEDropMode(int mode);

    QLabel* Label1() const { return label1; }

    // Starts a drag from the frame; OLEStartDrag asks the host for the data.
    void OLEDrag();

    // Save and load through the container's property store.
    void WriteProperties(spincontrol::PropertyBag& bag) const;
    void ReadProperties(const spincontrol::PropertyBag& bag);

    // The frame as the widget paints it, without its caption and contents.
    QImage persistentImage() const;

signals:
    void OLECompleteDrag(qint32& Effect);
    void OLEDragDrop(const QMimeData* Data, qint32& Effect, qint16& Button, qint16& Shift, float& x,
                     float& Y);
    void OLEDragOver(const QMimeData* Data, qint32& Effect, qint16& Button, qint16& Shift, float& x,
                     float& Y, qint16& State);
    void OLEGiveFeedback(qint32& Effect, bool& DefaultCursors);
    void OLESetData(QMimeData* Data, qint16& DataFormat);
    void OLEStartDrag(QMimeData* Data, qint32& AllowedEffects);
    void Click();
    void DblClick();
    void MouseDown(qint16 Button, qint16 Shift, float x, float Y);
    void MouseMove(qint16 Button, qint16 Shift, float x, float Y);
    void MouseUp(qint16 Button, qint16 Shift, float x, float Y);

    // Tells the container that a property changed, so that a designer marks the form.
    void PropertyChanged(const QString& PropertyName);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void childEvent(QChildEvent* event) override;

    // The system beep that signals a refused value.
    virtual void Beep();

private:
    void DrawFrame();
    void PaintFrame(QPainter& painter) const;
    void PlaceCaption();
    void FitLabelToText();
    QSize NaturalCaptionSize();
    void FollowLabelSize();
    void ApplyLabelColours();
    void ApplyContentBackgrounds();
    static void ApplyContentBackground(QLabel& label, const QColor& back);
    void KeepContentColours();
    void ApplyPointer();
    bool isOverChild(const QPointF& position) const;
    bool FilterLabelMouse(QEvent* event);
    void Changed(const char* propertyName);

    QLabel* label1 = nullptr;
    std::unique_ptr<QLabel> measure;  // measures the caption's text, see NaturalCaptionSize
    QHash<QString, QSize> measuredSizes;
    static constexpr qsizetype kMeasuredSizesKept = 64;
    OleColour backColor = kDefaultBackColor;
    OleColour foreColor = kDefaultForeColor;
    QPixmap mouseIcon;
    std::int16_t mousePointer = 0;
    std::int16_t oleDropMode = 0;

    QSize drawnLabelSize;
    // A left press on the frame or on the caption that a release there turns into Click.
    bool framePressed = false;
    bool frameClickPending = false;
    bool labelClickPending = false;
    spincontrol::OleDragForwarder oleDrag;
};

}  // namespace controls
