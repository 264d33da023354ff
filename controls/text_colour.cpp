#include "controls/text_colour.h"

#include <QLabel>
#include <QPalette>
#include <QWidget>

#include "controls/readable_text.h"

namespace controls {

void SetTextColour(QWidget* control, spincontrol::OleColour colour) {
    if (control == nullptr) {
        return;
    }
    if (auto* label = qobject_cast<QLabel*>(control)) {
        ReadableText::Install(*label);
    }
    const QColor wanted = spincontrol::ResolveOleColour(colour, control->palette());
    QPalette palette = control->palette();
    if (control->testAttribute(Qt::WA_SetPalette) &&
        palette.color(QPalette::Active, QPalette::WindowText) == wanted &&
        palette.color(QPalette::Active, QPalette::ButtonText) == wanted) {
        return;
    }
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::WindowText, wanted);
        palette.setColor(group, QPalette::ButtonText, wanted);
    }
    control->setPalette(palette);
}

}  // namespace controls
