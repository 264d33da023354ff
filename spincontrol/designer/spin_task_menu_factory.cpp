/*
 * Supplies Designer with a task-menu extension for spin controls. createExtension answers only the
 * task-menu interface id, and only for objects that cast to ctlTolv_spin; every other request gets
 * null.
 */
#include "spin_task_menu_factory.h"

#include <QtDesigner/QDesignerTaskMenuExtension>

#include "spin_task_menu.h"
#include "spincontrol/ctl_tolv_spin.h"

namespace spincontrol {

SpinTaskMenuFactory::SpinTaskMenuFactory(QExtensionManager* parent) : QExtensionFactory(parent) {}

QObject* SpinTaskMenuFactory::createExtension(QObject* object, const QString& iid,
                                              QObject* parent) const {
    if (iid != Q_TYPEID(QDesignerTaskMenuExtension)) {
        return nullptr;
    }
    if (auto* spin = qobject_cast<ctlTolv_spin*>(object)) {
        return new SpinTaskMenu(spin, parent);
    }
    return nullptr;
}

}  // namespace spincontrol
