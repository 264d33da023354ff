#pragma once

#include <QColor>
#include <QObject>
#include <QRect>
#include <optional>

class QLabel;

// Text in a colour of the program's own (the mode colour, the hover red) over whatever the
// desktop draws behind it. A label whose text does not stand out from its background by
// itself (below kReadableContrast) is drawn on a rounded backing of the opposite
// lightness: yellow over a light window gets a dark one. The label keeps its colours; the
// backing comes and goes with them, at every paint.

namespace controls {

class ReadableText : public QObject {
    Q_OBJECT

public:
    // Room beside the text, on either side, that the backing reaches into.
    static constexpr int kPaddingPx = 3;
    static constexpr qreal kCornerRadiusPx = 3.0;

    // Draws the label this way from now on, once however often asked. The label gets the
    // room beside its text; one of fixed width grows by it, so its text keeps its space.
    static void Install(QLabel& label);
    static bool IsInstalled(const QLabel& label);

    // The colour the label draws its text in as it stands (enabled or not, active or
    // not), and the colour its own background has.
    static QColor TextColourOf(const QLabel& label);
    static QColor BackgroundOf(const QLabel& label);
    // The backing behind the text; none while the text stands out by itself.
    static std::optional<QColor> BackingOf(const QLabel& label);
    // Around the text, in the label's own pixels; empty without text.
    static QRect BackingRect(const QLabel& label);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit ReadableText(QLabel& label);
};

// The colour, darkened (lightened over a dark background) just enough to be read there.
QColor ReadableOn(const QColor& colour, const QColor& background);

}  // namespace controls
