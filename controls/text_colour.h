#pragma once

#include "spincontrol/ole_colour.h"

class QWidget;

namespace controls {

// Gives a label or a button its text colour, a colour value of the program's own (the mode
// colour, the hover red) or a system colour. A disabled control keeps the desktop's greyed
// text. A label is drawn readable whatever the colour (see ReadableText).
void SetTextColour(QWidget* control, spincontrol::OleColour colour);

}  // namespace controls
