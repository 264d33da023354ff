/*
 * Paints a rounded backing behind a label's text when the text colour lacks kReadableContrast
 * against the label's background. Install makes one ReadableText a direct child and event filter
 * of the label and widens its margins by the padding. On each paint event the filter asks
 * BackingOf for a colour and BackingRect for the area, and it draws before the label paints
 * itself. ReadableOn applies the same contrast target to a single colour.
 */
#include "controls/readable_text.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

#include "controls/contrast.h"

namespace controls {

namespace {

// These are the two backings BackingOf chooses between, one dark and one light.
const QColor kDarkBacking(40, 40, 40);
const QColor kLightBacking(250, 250, 250);

Rgb RgbOf(const QColor& colour) {
    return {colour.red(), colour.green(), colour.blue()};
}

double Contrast(const QColor& first, const QColor& second) {
    return ContrastRatio(RgbOf(first), RgbOf(second));
}

// The palette the label paints with, in the colour group of its present state.
QPalette PaletteAsPainted(const QLabel& label) {
    // initFrom sets the palette's current colour group from the label's state, and TextColourOf
    // and BackgroundOf then read colours through currentColorGroup.
    QStyleOption option;
    option.initFrom(&label);
    return option.palette;
}

// Where QLabel lays out a plain text: its contents less its margin and indent.
QRect TextArea(const QLabel& label) {
    const int margin = label.margin();
    QRect area = label.contentsRect().adjusted(margin, margin, -margin, -margin);
    int indent = label.indent();
    // A negative indent with a frame takes half the width of an 'x' less the margin: an 'x' 8
    // pixels wide with margin 2 gives 2. A negative indent without a frame stays negative and
    // counts as no indent.
    if (indent < 0 && label.frameWidth() > 0) {
        indent = label.fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 - margin;
    }
    // The indent is taken only from the sides the text is aligned to; visualAlignment swaps left
    // and right for right-to-left layouts.
    if (indent > 0) {
        const Qt::Alignment align =
            QStyle::visualAlignment(label.layoutDirection(), label.alignment());
        if (align & Qt::AlignLeft) {
            area.setLeft(area.left() + indent);
        }
        if (align & Qt::AlignRight) {
            area.setRight(area.right() - indent);
        }
        if (align & Qt::AlignTop) {
            area.setTop(area.top() + indent);
        }
        if (align & Qt::AlignBottom) {
            area.setBottom(area.bottom() - indent);
        }
    }
    return area;
}

}  // namespace

ReadableText::ReadableText(QLabel& label) : QObject(&label) {
    label.installEventFilter(this);
}

bool ReadableText::IsInstalled(const QLabel& label) {
    // Only a direct child counts, so a ReadableText on a label nested inside this one is not
    // mistaken for this label's own.
    return label.findChild<ReadableText*>(QString(), Qt::FindDirectChildrenOnly) != nullptr;
}

void ReadableText::Install(QLabel& label) {
    if (IsInstalled(label)) {
        return;
    }
    // The filter is parented to the label and goes with it. Because of the early return above, the
    // margins grow only on the first install.
    new ReadableText(label);
    const QMargins margins = label.contentsMargins();
    label.setContentsMargins(margins.left() + kPaddingPx, margins.top(),
                             margins.right() + kPaddingPx, margins.bottom());
    // A fixed-width label, whose minimum equals its maximum, is widened by both paddings: 100
    // becomes 106, so the text keeps its 100 pixels.
    if (label.minimumWidth() == label.maximumWidth()) {
        label.setFixedWidth(label.maximumWidth() + 2 * kPaddingPx);
    }
}

QColor ReadableText::TextColourOf(const QLabel& label) {
    const QPalette palette = PaletteAsPainted(label);
    return palette.color(palette.currentColorGroup(), label.foregroundRole());
}

QColor ReadableText::BackgroundOf(const QLabel& label) {
    const QPalette palette = PaletteAsPainted(label);
    return palette.color(palette.currentColorGroup(), label.backgroundRole());
}

std::optional<QColor> ReadableText::BackingOf(const QLabel& label) {
    const QColor text = TextColourOf(label);
    // There is no backing while the text already contrasts enough with the background. Otherwise
    // the backing that contrasts more with the text wins, and a tie goes to the dark one.
    if (Contrast(text, BackgroundOf(label)) >= kReadableContrast) {
        return std::nullopt;
    }
    return Contrast(text, kDarkBacking) >= Contrast(text, kLightBacking) ? kDarkBacking
                                                                         : kLightBacking;
}

QRect ReadableText::BackingRect(const QLabel& label) {
    if (label.text().isEmpty()) {
        return {};
    }
    // The style places the text inside TextArea, so the backing follows the label's alignment,
    // margin and indent.
    const QRect text = label.style()->itemTextRect(label.fontMetrics(), TextArea(label),
                                                   static_cast<int>(label.alignment()),
                                                   label.isEnabled(), label.text());
    // The backing widens only to the left and right, and clipping to the label's rectangle keeps
    // it inside the label.
    return text.adjusted(-kPaddingPx, 0, kPaddingPx, 0).intersected(label.rect());
}

bool ReadableText::eventFilter(QObject* watched, QEvent* event) {
    // The backing goes down before the label paints, so the text lands on it.
    if (event->type() == QEvent::Paint) {
        // The filter is installed only on the QLabel given to the constructor, which is what this
        // cast relies on.
        const auto& label = static_cast<const QLabel&>(*watched);
        const std::optional<QColor> backing = BackingOf(label);
        const QRect area = BackingRect(label);
        if (backing && !area.isEmpty()) {
            // The painter ends with this block, before the event reaches the label's own paint.
            QPainter painter(static_cast<QLabel*>(watched));
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(Qt::NoPen);
            painter.setBrush(*backing);
            painter.drawRoundedRect(QRectF(area), kCornerRadiusPx, kCornerRadiusPx);
        }
    }
    // Passing the event on lets the label paint its text over the backing.
    return QObject::eventFilter(watched, event);
}

// This converts to and from Rgb so that the controls' contrast routine, aiming at
// kReadableContrast, does the work.
QColor ReadableOn(const QColor& colour, const QColor& background) {
    const Rgb readable = controls::ReadableOn(RgbOf(colour), RgbOf(background), kReadableContrast);
    return QColor(readable.red, readable.green, readable.blue);
}

}  // namespace controls
