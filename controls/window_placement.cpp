/*
 * Converts between a widget's position in pixels and its stored placement in twips, using only the
 * top-left corner.
 */
#include "controls/window_placement.h"

#include <QWidget>

namespace controls {

void PlaceWindow(QWidget& window, const storage::FormPlacement& placement) {
    window.move(storage::PixelsFromTwips(placement.leftTwips),
                storage::PixelsFromTwips(placement.topTwips));
}

storage::FormPlacement PlacementOf(const QWidget& window) {
    const QPoint topLeft = window.pos();
    return {storage::TwipsFromPixels(topLeft.y()), storage::TwipsFromPixels(topLeft.x())};
}

}  // namespace controls
