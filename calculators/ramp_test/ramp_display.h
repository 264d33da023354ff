#pragma once

// The ramp test's target display (pic_frame): five slots, each showing the picture of the
// character the model puts there stretched to the slot, the small ones at half height
// from the slot's top. The pictures are the digits 0.gif to 9.gif and point.gif of the
// font folder.

#include <QPixmap>
#include <QStringList>
#include <QWidget>
#include <array>

#include "calculators/ramp_test/ramp_model.h"

namespace calculators::ramp_test {

class RampDisplay : public QWidget {
    Q_OBJECT

public:
    explicit RampDisplay(QWidget* parent = nullptr);

    // Loads the eleven pictures; returns the warning of each that cannot be loaded (its
    // slots then show nothing).
    QStringList LoadDigitPictures(const QString& fontFolder);
    void Show(const std::array<TargetSlot, kTargetSlots>& targetSlots, char decimalSeparator);
    // Where slot i is drawn at full height, in the display's own pixels.
    QRect SlotRect(int slot) const;
    const QPixmap& Picture(char glyph) const;

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    std::array<QPixmap, 10> digits_;
    QPixmap point_;
    QPixmap empty_;
    std::array<TargetSlot, kTargetSlots> slots_{};
    char decimalSeparator_ = '.';
};

}  // namespace calculators::ramp_test
