// The screen saver held off over a session bus of the test's own: nothing happens where no
// screen saver service runs; where one does, the window's hold is asked for once and given
// back with the cookie the service handed out.

#include <gtest/gtest.h>

#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <vector>

#include "controls/dbus_screen_saver.h"

namespace controls {
namespace {

class FakeScreenSaverService : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ScreenSaver")

public:
    std::vector<QString> inhibitedBy;
    std::vector<uint> released;

public slots:
    uint Inhibit(const QString& application, const QString& /*reason*/) {
        inhibitedBy.push_back(application);
        return 4711;
    }
    void UnInhibit(uint cookie) { released.push_back(cookie); }
};

TEST(DBusScreenSaver, DoesNothingWhereNoScreenSaverServiceRuns) {
    DBusScreenSaver screenSaver;
    screenSaver.Inhibit();
    screenSaver.Release();
    SUCCEED();
}

TEST(DBusScreenSaver, HoldsTheScreenSaverOffOnceAndGivesItBackWithItsCookie) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    ASSERT_TRUE(bus.isConnected());
    FakeScreenSaverService service;
    ASSERT_TRUE(bus.registerObject(QStringLiteral("/org/freedesktop/ScreenSaver"), &service,
                                   QDBusConnection::ExportAllSlots));
    ASSERT_TRUE(bus.registerService(QStringLiteral("org.freedesktop.ScreenSaver")));
    {
        DBusScreenSaver screenSaver;
        screenSaver.Inhibit();
        screenSaver.Inhibit();
        EXPECT_EQ(service.inhibitedBy, (std::vector<QString>{QStringLiteral("vantrx")}));
        screenSaver.Release();
        EXPECT_EQ(service.released, (std::vector<uint>{4711}));
        screenSaver.Release();
        EXPECT_EQ(service.released.size(), 1U);
        // A hold still on when the program lets go of it is given back.
        screenSaver.Inhibit();
    }
    EXPECT_EQ(service.released, (std::vector<uint>{4711, 4711}));
    bus.unregisterService(QStringLiteral("org.freedesktop.ScreenSaver"));
    bus.unregisterObject(QStringLiteral("/org/freedesktop/ScreenSaver"));
}

}  // namespace
}  // namespace controls

#include "screen_saver_bus_test.moc"
