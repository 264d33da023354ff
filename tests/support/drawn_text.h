#pragma once

// Text as its window draws it, read back from the pixels: how many pixels of the label
// take the colour its text is painted in, and the colour most common right around them
// (the background, or a backing laid under the text).

#include <QColor>
#include <QImage>
#include <QLabel>
#include <QPalette>
#include <QStyleOption>
#include <QWidget>
#include <map>

#include "controls/contrast.h"

namespace testsupport {

struct DrawnText {
    QColor text;  // the colour the label paints its text in, as it stands
    int textPixels = 0;
    QColor around;  // most common within two pixels of the text, the text's own colour aside

    double Contrast() const {
        return controls::ContrastRatio({text.red(), text.green(), text.blue()},
                                       {around.red(), around.green(), around.blue()});
    }
};

// The colour QLabel paints its text with: its foreground in the colour group of its state.
inline QColor PaintedTextColour(const QLabel& label) {
    QStyleOption option;
    option.initFrom(&label);
    return option.palette.color(option.palette.currentColorGroup(), label.foregroundRole());
}

// The label as its window shows it.
inline QImage RenderedInWindow(const QWidget& widget) {
    QWidget* window = widget.window();
    return window->grab(QRect(widget.mapTo(window, QPoint(0, 0)), widget.size())).toImage();
}

inline DrawnText ReadDrawnText(const QImage& image, const QColor& text) {
    DrawnText drawn{text, 0, QColor()};
    const QRgb textRgb = text.rgb() & 0xFFFFFF;
    auto isText = [&](int x, int y) { return (image.pixel(x, y) & 0xFFFFFF) == textRgb; };
    std::map<QRgb, int> neighbours;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (!isText(x, y)) {
                continue;
            }
            ++drawn.textPixels;
            for (int dy = -2; dy <= 2; ++dy) {
                for (int dx = -2; dx <= 2; ++dx) {
                    const int nx = x + dx;
                    const int ny = y + dy;
                    if (nx >= 0 && ny >= 0 && nx < image.width() && ny < image.height() &&
                        !isText(nx, ny)) {
                        ++neighbours[image.pixel(nx, ny) & 0xFFFFFF];
                    }
                }
            }
        }
    }
    int most = 0;
    for (const auto& [rgb, count] : neighbours) {
        if (count > most) {
            most = count;
            drawn.around = QColor::fromRgb(rgb);
        }
    }
    return drawn;
}

inline DrawnText DrawnTextOf(const QLabel& label) {
    return ReadDrawnText(RenderedInWindow(label), PaintedTextColour(label));
}

}  // namespace testsupport
