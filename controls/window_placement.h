#pragma once

// A window's place on the screen as its settings keep it: top and left in twips.

#include "storage/form_placement.h"

class QWidget;

namespace controls {

// Moves the window to a stored place.
void PlaceWindow(QWidget& window, const storage::FormPlacement& placement);
// Where the window stands now, to be stored.
storage::FormPlacement PlacementOf(const QWidget& window);

}  // namespace controls
