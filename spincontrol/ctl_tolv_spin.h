#pragma once

#include <QImage>
#include <QPixmap>
#include <QTimer>
#include <QWidget>
#include <cstdint>

#include "spincontrol/container_input.h"
#include "spincontrol/ole_colour.h"
#include "spincontrol/ole_drag_forwarder.h"
#include "spincontrol/spin_geometry.h"
#include "spincontrol/tolvspin_export.h"

class QMimeData;

// A pair of arrow buttons that draws itself and raises step events while a half is held.
//
// The control holds no value: a left press on a half steps at once (SpinUP + UpClick or
// SpinDOWN + DownClick), Timer1 repeats the step every Delay milliseconds while the button
// stays down, and the pressed half flashes between a lit and a plain look. Leaving the
// client area stops the stepping (with a MouseUp); coming back with the left button held
// resumes it. The plain picture is kept in a persistent image that the widget paints
// from; a step's flash is drawn over it on the visible surface only, so every stop, show,
// resize and redrawing setter puts the plain picture back.
//
// Properties keep the container's names. Colours are 32-bit colour values (see
// ole_colour.h); the 16-bit integers are exposed as int so that form designers can edit
// and store them, and values outside the 16-bit range are refused.

namespace spincontrol {

class PropertyBag;

class TOLVSPIN_EXPORT ctlTolv_spin : public QWidget {
    Q_OBJECT
    Q_PROPERTY(uint BackColor READ BackColor WRITE setBackColor)
    Q_PROPERTY(bool Enabled READ Enabled WRITE setEnabledProperty)
    Q_PROPERTY(int MousePointer READ MousePointer WRITE setMousePointer)
    Q_PROPERTY(int OLEDropMode READ OLEDropMode WRITE setOLEDropMode)
    Q_PROPERTY(int BorderStyle READ BorderStyle WRITE setBorderStyle)
    Q_PROPERTY(
        SpinOrientationConstants SpinOrientation READ SpinOrientation WRITE setSpinOrientation)
    Q_PROPERTY(uint LightColor READ LightColor WRITE setLightColor)
    Q_PROPERTY(uint ShadeColor READ ShadeColor WRITE setShadeColor)
    Q_PROPERTY(uint ArrowColor READ ArrowColor WRITE setArrowColor)
    Q_PROPERTY(uint ArrowFlashColor READ ArrowFlashColor WRITE setArrowFlashColor)
    Q_PROPERTY(QPixmap MouseIconUP READ MouseIconUP WRITE setMouseIconUP)
    Q_PROPERTY(QPixmap MouseIconDOWN READ MouseIconDOWN WRITE setMouseIconDOWN)
    Q_PROPERTY(QPixmap MouseIcon READ MouseIcon WRITE setMouseIcon)
    Q_PROPERTY(int TDThickness READ TDThickness WRITE setTDThickness)
    Q_PROPERTY(int Delay READ Delay WRITE setDelay)

public:
    enum SpinOrientationConstants : int { Vert = 0, Horiz = 1 };
    Q_ENUM(SpinOrientationConstants)

    // Mouse button and shift masks of the mouse events.
    enum : std::int16_t {
        LeftButton = kLeftButtonMask,
        RightButton = kRightButtonMask,
        MiddleButton = kMiddleButtonMask
    };
    enum : std::int16_t {
        ShiftMask = kShiftKeyMask,
        CtrlMask = kCtrlKeyMask,
        AltMask = kAltKeyMask
    };
    // State of OLEDragOver.
    enum : std::int16_t {
        DragEnter = kDragEnterState,
        DragLeave = kDragLeaveState,
        DragOver = kDragOverState
    };

    static constexpr OleColour kDefaultBackColor = kButtonFace;
    static constexpr OleColour kDefaultLightColor = k3DHighlight;
    static constexpr OleColour kDefaultShadeColor = kButtonShadow;
    static constexpr OleColour kDefaultArrowColor = kWindowFrame;
    static constexpr OleColour kDefaultArrowFlashColor = k3DHighlight;
    static constexpr std::int16_t kDefaultTDThickness = 1;
    static constexpr std::int16_t kDefaultDelay = 200;
    static constexpr std::int16_t kCustomPointer = kCustomPointerValue;

    explicit ctlTolv_spin(QWidget* parent = nullptr);
    ~ctlTolv_spin() override;

    OleColour BackColor() const { return backColor; }
    // The control's own enabled setting, whatever its container's.
    bool Enabled() const { return !testAttribute(Qt::WA_ForceDisabled); }
    // Sets the window's enabled state and reports it, like every other setter, even when
    // the state shown does not change (the same value, or a disabled container).
    void setEnabledProperty(bool enabled);
    void setBackColor(uint colour);
    std::int16_t MousePointer() const { return mousePointer; }
    void setMousePointer(int pointer);
    std::int16_t OLEDropMode() const { return oleDropMode; }
    void setOLEDropMode(int mode);
    std::int16_t BorderStyle() const { return borderStyle; }
    void setBorderStyle(int style);
    SpinOrientationConstants SpinOrientation() const { return spinOrientation; }
    void setSpinOrientation(SpinOrientationConstants orientation);
    OleColour LightColor() const { return lightColor; }
    void setLightColor(uint colour);
    OleColour ShadeColor() const { return shadeColor; }
    void setShadeColor(uint colour);
    OleColour ArrowColor() const { return arrowColor; }
    void setArrowColor(uint colour);
    OleColour ArrowFlashColor() const { return arrowFlashColor; }
    void setArrowFlashColor(uint colour);
    QPixmap MouseIconUP() const { return mouseIconUP; }
    void setMouseIconUP(const QPixmap& picture);
    QPixmap MouseIconDOWN() const { return mouseIconDOWN; }
    void setMouseIconDOWN(const QPixmap& picture);
    QPixmap MouseIcon() const { return mouseIcon; }
    void setMouseIcon(const QPixmap& picture);
    std::int16_t TDThickness() const { return tdThickness; }
    void setTDThickness(int thickness);
    std::int16_t Delay() const { return delay; }
    void setDelay(int delayMs);

    // Stops stepping at once and puts the plain picture back.
    void StopSpinning();
    // Stores the three pointer pictures (shared, not copied) without changing the
    // pointer shown now and without reporting a change.
    void SetupMouseIcons(const QPixmap& NormalCur, const QPixmap& UpCur, const QPixmap& DownCur);
    // Starts a drag from the control; OLEStartDrag asks the host for the data.
    void OLEDrag();

    // Save and load through the container's property store.
    void WriteProperties(PropertyBag& bag) const;
    void ReadProperties(const PropertyBag& bag);

    // The picture the window shows as its pointer when MousePointer is 99.
    QPixmap pointerPicture() const { return windowPointerPicture; }
    // Whether the repeat timer is switched on; an interval of 0 or less never fires.
    bool isTimer1Enabled() const { return timer1Enabled; }
    int timer1Interval() const { return timer1IntervalMs; }

    QSize sizeHint() const override { return {15, 19}; }

signals:
    void MouseDown(qint16 Button, qint16 Shift, float x, float Y);
    void MouseMove(qint16 Button, qint16 Shift, float x, float Y);
    void MouseUp(qint16 Button, qint16 Shift, float x, float Y);
    void OLECompleteDrag(qint32& Effect);
    void OLEDragDrop(const QMimeData* Data, qint32& Effect, qint16& Button, qint16& Shift, float& x,
                     float& Y);
    void OLEDragOver(const QMimeData* Data, qint32& Effect, qint16& Button, qint16& Shift, float& x,
                     float& Y, qint16& State);
    void OLEGiveFeedback(qint32& Effect, bool& DefaultCursors);
    void OLESetData(QMimeData* Data, qint16& DataFormat);
    void OLEStartDrag(QMimeData* Data, qint32& AllowedEffects);
    void Resize();
    void SpinUP();
    void UpClick();
    void SpinDOWN();
    void DownClick();

    // Tells the container that a property changed, so that a designer marks the form.
    void PropertyChanged(const QString& PropertyName);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

    // The handler of Timer1, also run once at the start of every press.
    void Timer1_Timer();
    // The system beep that signals a refused value.
    virtual void Beep();
    // The pointer's position on the screen, read by every tick.
    virtual QPoint CursorScreenPosition() const;

private:
    void DrawSpinControl();
    void DrawHalf(QImage& surface, SpinHalf half, OleColour arrow, OleColour ground) const;
    void FillPolygon(QImage& surface, const PixelPolygon& polygon, const QColor& colour) const;

    void Press(qint16 button, qint16 shift, float x, float y);
    void StartSpinning();
    void Release(qint16 button, qint16 shift, float x, float y);
    void SetPointerIcon(qint16 button, float x, float y);
    void SetWindowPointerPicture(const QPixmap& picture);
    void ApplyPointer();

    void EnableTimer1(int intervalMs);
    void DisableTimer1();

    int clientWidth() const;
    int clientHeight() const;
    int borderWidth() const { return borderStyle == 1 ? 1 : 0; }
    QPointF toClient(const QPointF& widgetPosition) const;
    SpinLayout layout() const;
    bool acceptsShort(int value);
    void Changed(const char* propertyName);

    OleColour backColor = kDefaultBackColor;
    std::int16_t mousePointer = 0;
    std::int16_t oleDropMode = 0;
    std::int16_t borderStyle = 0;
    SpinOrientationConstants spinOrientation = Vert;
    OleColour lightColor = kDefaultLightColor;
    OleColour shadeColor = kDefaultShadeColor;
    OleColour arrowColor = kDefaultArrowColor;
    OleColour arrowFlashColor = kDefaultArrowFlashColor;
    QPixmap mouseIconUP;
    QPixmap mouseIconDOWN;
    QPixmap mouseIcon;
    std::int16_t tdThickness = kDefaultTDThickness;
    std::int16_t delay = kDefaultDelay;

    float lastX = 0;
    float lastY = 0;
    bool firstTick = true;
    bool stopped = false;
    bool flashPhase = false;
    bool wasOutside = false;
    QTimer Timer1{this};  // a child, so hosts and tests can find it by name
    bool timer1Enabled = false;
    int timer1IntervalMs = 0;

    QPixmap windowPointerPicture;
    QImage persistentImage;  // the plain picture, repainted from by the window
    QImage screenImage;      // what is visible: the plain picture plus any flash
    OleDragForwarder oleDrag;
};

}  // namespace spincontrol
