/*
 * Sets a widget's text colour through its palette, resolving the colour value against the widget's
 * current palette first. Only the Active and Inactive groups are changed, so the Disabled group
 * keeps its greyed text.
 */
#include "controls/text_colour.h"

#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QWidget>

#include "controls/readable_text.h"

namespace controls {

void SetTextColour(QWidget* control, spincontrol::OleColour colour) {
    if (control == nullptr) {
        return;
    }
    // The label gets ReadableText before the early return below, so it is installed even when the
    // colour does not change.
    if (auto* label = qobject_cast<QLabel*>(control)) {
        ReadableText::Install(*label);
    }
    const QColor wanted = spincontrol::ResolveOleColour(colour, control->palette());
    QPalette palette = control->palette();
    // If a palette was already set on this widget and both caption roles already hold the colour,
    // setPalette is skipped.
    if (control->testAttribute(Qt::WA_SetPalette) &&
        palette.color(QPalette::Active, QPalette::WindowText) == wanted &&
        palette.color(QPalette::Active, QPalette::ButtonText) == wanted) {
        return;
    }
    // A text box draws its text in the Text role; captions use the other two.
    const bool isTextBox = qobject_cast<QLineEdit*>(control) != nullptr;
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::WindowText, wanted);
        palette.setColor(group, QPalette::ButtonText, wanted);
        if (isTextBox) {
            palette.setColor(group, QPalette::Text, wanted);
        }
    }
    control->setPalette(palette);
}

}  // namespace controls
