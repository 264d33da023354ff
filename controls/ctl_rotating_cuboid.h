#pragma once

// The rotating cuboid on the screen: paints the picture of its model (controls/
// rotating_cuboid.h) and runs the model's timer on a QTimer, which runs exactly while the
// control is enabled. A host may keep the model itself (so that its own logic sets the
// size and the colours without a display) and attach it; otherwise the control keeps one.
// Mouse and key input is passed on to the host as the control's events.

#include <QFont>
#include <QPixmap>
#include <QWidget>
#include <cstdint>

#include "controls/rotating_cuboid.h"

class QTimer;

namespace spincontrol {
class PropertyBag;
}

namespace controls {

class ctlRotatingCuboid : public QWidget {
    Q_OBJECT

public:
    explicit ctlRotatingCuboid(QWidget* parent = nullptr);
    ~ctlRotatingCuboid() override;

    // Shows and drives the host's model from now on; it must outlive the control.
    void Attach(RotatingCuboid& model);
    RotatingCuboid& Model() { return *model_; }
    const RotatingCuboid& Model() const { return *model_; }

    void SetCubeSize(std::int16_t iCubeHeight, std::int16_t iCubeWidth);
    // Enables the control at run time: the timer runs with it.
    void setCuboidEnabled(bool enabled);
    void setInterval(std::int32_t intervalMs);
    // The timer, the enabled state and the picture follow the model after the host has
    // changed it.
    void Sync();
    bool isTimerActive() const;
    // Repaints the drawing surface; Cls clears it.
    void Refresh() { update(); }
    void Cls();

    std::int16_t MousePointer() const { return model_->Properties().MousePointer; }
    void setMousePointer(std::int16_t pointer);
    QPixmap MouseIcon() const { return mouseIcon_; }
    void setMouseIcon(const QPixmap& picture);

    // Save and load through the container's property store; defaults are not written.
    // Loading enables or disables the control as stored but starts no timer.
    void WriteProperties(spincontrol::PropertyBag& bag) const;
    void ReadProperties(const spincontrol::PropertyBag& bag);

signals:
    void Click();
    void DblClick();
    void KeyDown(qint16 KeyCode, qint16 Shift);
    void KeyPress(qint16 KeyAscii);
    void KeyUp(qint16 KeyCode, qint16 Shift);
    void MouseDown(qint16 Button, qint16 Shift, float X, float Y);
    void MouseMove(qint16 Button, qint16 Shift, float X, float Y);
    void MouseUp(qint16 Button, qint16 Shift, float X, float Y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    void Timer1_Timer();
    void ShowPointer();

    RotatingCuboid ownModel_;
    RotatingCuboid* model_ = &ownModel_;
    QTimer* Timer1 = nullptr;
    QPixmap mouseIcon_;
    bool pressed_ = false;
};

}  // namespace controls
