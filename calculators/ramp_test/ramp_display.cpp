/*
 * Draws the ramp test's target as pictures. Show takes the slot contents and the decimal separator
 * from the model and repaints only when they change. paintEvent maps each slot's glyph to a digit
 * or point picture through Picture and places it with SlotRect. Until LoadDigitPictures succeeds,
 * every picture is null and its slots are skipped.
 */
#include "calculators/ramp_test/ramp_display.h"

#include <QDir>
#include <QImageReader>
#include <QMouseEvent>
#include <QPainter>

namespace calculators::ramp_test {

namespace {

// 120 twips: the margin around the slots.
constexpr int kMarginPx = 8;

}  // namespace

RampDisplay::RampDisplay(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("pic_frame"));
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
}

QStringList RampDisplay::LoadDigitPictures(const QString& fontFolder) {
    QStringList warnings;
    const auto load = [&fontFolder, &warnings](const QString& name, QPixmap& picture) {
        QImageReader reader(QDir(fontFolder).filePath(name));
        const QImage image = reader.read();
        // A failed read leaves a null picture, which paintEvent skips, and adds "file: reason" to
        // the warnings.
        if (image.isNull()) {
            warnings << QStringLiteral("%1: %2").arg(reader.fileName(), reader.errorString());
            picture = QPixmap();
            return;
        }
        picture = QPixmap::fromImage(image);
    };
    for (int digit = 0; digit < 10; ++digit) {
        load(QStringLiteral("%1.gif").arg(digit), digits_[static_cast<std::size_t>(digit)]);
    }
    load(QStringLiteral("point.gif"), point_);
    update();
    return warnings;
}

void RampDisplay::Show(const std::array<TargetSlot, kTargetSlots>& targetSlots,
                       char decimalSeparator) {
    // Skipping equal input avoids a repaint on every timer tick that leaves the target unchanged.
    if (targetSlots != slots_ || decimalSeparator != decimalSeparator_) {
        slots_ = targetSlots;
        decimalSeparator_ = decimalSeparator;
        update();
    }
}

QRect RampDisplay::SlotRect(int slot) const {
    const QRect inner = contentsRect();
    // For a contents area of 200 by 100, width is (200 - 16) / 5 = 36, slot 2 starts at 8 + 72 =
    // 80, and the height is 100 - 16 = 84.
    const int width = (inner.width() - 2 * kMarginPx) / kTargetSlots;
    const int fullHeight = inner.height() - kMarginPx;
    return {inner.left() + kMarginPx + slot * width, inner.top() + kMarginPx, width,
            fullHeight - kMarginPx};
}

const QPixmap& RampDisplay::Picture(char glyph) const {
    if (glyph >= '0' && glyph <= '9') {
        return digits_[static_cast<std::size_t>(glyph - '0')];
    }
    // The '\0' check keeps a blank slot from matching when the separator itself is '\0'.
    if (glyph != '\0' && glyph == decimalSeparator_) {
        return point_;
    }
    return empty_;
}

void RampDisplay::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    for (int i = 0; i < kTargetSlots; ++i) {
        const TargetSlot& slot = slots_[static_cast<std::size_t>(i)];
        const QPixmap& picture = Picture(slot.glyph);
        if (picture.isNull()) {
            continue;
        }
        QRect place = SlotRect(i);
        if (slot.height == SlotHeight::Half) {
            const int fullBottom = place.bottom();
            // Half height is half the contents height, measured from the slot's top; with a
            // contents height of 100 it is 50.
            place.setHeight(contentsRect().height() / 2);
            // The point sits on the digits' baseline, where it reads as a point; at the
            // top of the slot, like the tenths, it would read as a dash.
            if (&picture == &point_) {
                place.moveBottom(fullBottom);
            }
        }
        painter.drawPixmap(place, picture);
    }
}

void RampDisplay::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        emit clicked();
    }
    QWidget::mousePressEvent(event);
}

}  // namespace calculators::ramp_test
