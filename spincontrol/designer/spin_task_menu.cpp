/*
 * Gives a spin control's Designer context menu a single action. That action is both the preferred
 * edit action and the only task action, and it opens a modal SpinPropertiesDialog for the
 * selection.
 */
#include "spin_task_menu.h"

#include <QAction>
#include <QtDesigner/QDesignerFormWindowCursorInterface>
#include <QtDesigner/QDesignerFormWindowInterface>

#include "spin_properties_dialog.h"
#include "spincontrol/ctl_tolv_spin.h"

namespace spincontrol {

SpinTaskMenu::SpinTaskMenu(ctlTolv_spin* spin, QObject* parent)
    : QObject(parent), spin(spin), editAction(new QAction(tr("Spin Properties..."), this)) {
    connect(editAction, &QAction::triggered, this, &SpinTaskMenu::OpenProperties);
}

QAction* SpinTaskMenu::preferredEditAction() const {
    return editAction;
}

QList<QAction*> SpinTaskMenu::taskActions() const {
    return {editAction};
}

void SpinTaskMenu::OpenProperties() {
    // The control the menu belongs to comes first; the page edits only the first.
    QList<QObject*> selection{spin};
    // Other selected spin controls on the same form are added after it. The control itself is
    // skipped so it is not listed twice. Off a form, only the control is edited.
    if (QDesignerFormWindowInterface* form = QDesignerFormWindowInterface::findFormWindow(spin)) {
        QDesignerFormWindowCursorInterface* cursor = form->cursor();
        for (int i = 0; i < cursor->selectedWidgetCount(); ++i) {
            QWidget* selected = cursor->selectedWidget(i);
            if (selected != spin && qobject_cast<ctlTolv_spin*>(selected)) {
                selection << selected;
            }
        }
    }
    // The dialog is parented to the control's top-level window and runs modally.
    SpinPropertiesDialog dialog(selection, spin->window());
    dialog.exec();
}

}  // namespace spincontrol
