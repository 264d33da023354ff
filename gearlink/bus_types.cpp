/*
 * Registers D-Bus message and error metatypes with Qt's type registry.
 */
#include "gearlink/bus_types.h"

#include <QDBusError>
#include <QDBusMessage>
#include <QMetaType>

namespace gearlink {

void RegisterBusTypes() {
    qRegisterMetaType<QDBusMessage>();
    qRegisterMetaType<QDBusError>();
}

}  // namespace gearlink
