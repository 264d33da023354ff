/*
 * Draws a sex symbol into a pixmap and shows it on the label. The label's pixel size is turned
 * into twips for SexSymbolFor, and the painter is then scaled by 1/kTwipsPerPixel, so the twip
 * geometry lands on pixels. The pen colour is chosen by sex and kept on the box for later
 * drawings. The box emits clicked on a left release inside itself.
 */
#include "calculators/common/sex_picture_box.h"

#include <QCursor>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

#include "calculators/common/sex_symbol.h"
#include "storage/form_placement.h"

namespace calculators::common {

SexPictureBox::SexPictureBox(QWidget* parent) : QLabel(parent) {}

void SexPictureBox::SetHandPointer(const QPixmap& hand) {
    if (!hand.isNull()) {
        setCursor(QCursor(hand));
    }
}

void SexPictureBox::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    // A release counts only for the left button and only inside the box, so pressing and moving
    // off before release gives no click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        emit clicked();
    }
}

void drawSexPicture(std::string_view sex, SexPictureBox& picture) {
    const QSize size = picture.size();
    const SexSymbol symbol =
        SexSymbolFor(sex, static_cast<double>(storage::TwipsFromPixels(size.width())),
                     static_cast<double>(storage::TwipsFromPixels(size.height())));
    // With Kept no colour is set, so text that is neither sex redraws with the colour of the
    // previous symbol, black at first.
    switch (symbol.pen) {
        case SymbolPen::Blue:
            picture.SetPenColour(QColor(0, 0, 255));
            break;
        case SymbolPen::Red:
            picture.SetPenColour(QColor(255, 0, 0));
            break;
        case SymbolPen::Kept:
            break;
    }
    const QColor face = picture.palette().color(QPalette::Button);
    QPixmap drawing(size);
    drawing.fill(face);
    QPainter painter(&drawing);
    QPen pen(picture.PenColour());
    // A cosmetic pen keeps its one-pixel width under the scale below; otherwise the width would
    // shrink with the twip-to-pixel scale.
    pen.setCosmetic(true);
    pen.setWidth(1);
    painter.setPen(pen);
    painter.setBrush(face);
    painter.scale(1.0 / storage::kTwipsPerPixel, 1.0 / storage::kTwipsPerPixel);
    painter.drawEllipse(QPointF(symbol.centre.x, symbol.centre.y), symbol.radius, symbol.radius);
    for (const TwipLine& line : symbol.lines) {
        painter.drawLine(QPointF(line.from.x, line.from.y), QPointF(line.to.x, line.to.y));
    }
    painter.end();
    picture.setPixmap(drawing);
    // The picture is made visible here even if it was hidden before.
    picture.setVisible(true);
}

}  // namespace calculators::common
