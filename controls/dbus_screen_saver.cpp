/*
 * Holds off the session's screen saver with one inhibition at a time. Inhibit keeps the cookie the
 * service returns; Release sends it back with UnInhibit and forgets it; the destructor releases.
 */
#include "controls/dbus_screen_saver.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>

namespace controls {

namespace {

const QString kService = QStringLiteral("org.freedesktop.ScreenSaver");
const QString kPath = QStringLiteral("/org/freedesktop/ScreenSaver");
const QString kInterface = QStringLiteral("org.freedesktop.ScreenSaver");
// A desktop that has no screen saver service must not hold a window up.
constexpr int kCallTimeoutMs = 2000;

// False when the bus is down, has no interface, or the registration query fails.
bool HasService(const QDBusConnection& bus) {
    return bus.isConnected() && bus.interface() != nullptr &&
           bus.interface()->isServiceRegistered(kService).value();
}

}  // namespace

void DBusScreenSaver::Inhibit() {
    // A cookie already held means an inhibition is in force, so repeated calls make only one.
    if (cookie_) {
        return;
    }
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!HasService(bus)) {
        return;
    }
    QDBusMessage call =
        QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("Inhibit"));
    // The service's Inhibit takes the application name, then the reason.
    call << QStringLiteral("vantrx") << QStringLiteral("Ramp test running");
    const QDBusReply<uint> reply = bus.call(call, QDBus::Block, kCallTimeoutMs);
    // On an error or a timeout no cookie is kept, so a later Release does nothing.
    if (reply.isValid()) {
        cookie_ = reply.value();
    }
}

void DBusScreenSaver::Release() {
    if (!cookie_) {
        return;
    }
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (bus.isConnected()) {
        QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kInterface,
                                                           QStringLiteral("UnInhibit"));
        call << *cookie_;
        bus.call(call, QDBus::Block, kCallTimeoutMs);
    }
    // The cookie is dropped even when the bus is gone or the call fails, so the next Inhibit asks
    // afresh.
    cookie_.reset();
}

}  // namespace controls
