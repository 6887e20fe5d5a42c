// Without a desktop session bus (as in CI), notifications and the launcher's
// progress fail quietly into the application log.

#include "core/ApplicationLog.h"
#include "core/NotificationCenterDelegate.h"
#include "model/Properties.h"
#include "platform/DockTile.h"
#include "platform/Notifications.h"
#include "platform/QuietFailures.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

TEST(QuietDesktopFailuresTest, ANotificationWithoutASessionBusIsLoggedNotFatal)
{
    if (!TestSupport::isChildRun()) {
        // A process of its own that can reach no session bus.
        TestSupport::ChildSettings settings;
        settings.environment << QStringLiteral("DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent/kivoset-bus");
        const TestSupport::ChildResult child = TestSupport::runThisTestInChild(settings);
        EXPECT_TRUE(child.passed) << child.output.toStdString();
        return;
    }
    Properties::KivosetLog.clear();
    NotificationCenterDelegate::install();
    Notifications::instance().post(QStringLiteral("Finished"), QStringLiteral("clip.mov"), QStringLiteral("/tmp/clip.mov"));
    EXPECT_TRUE(Properties::KivosetLog.contains(
        QLatin1String("Notification not shown, no desktop session bus: Finished clip.mov")))
        << Properties::KivosetLog.toStdString();

    // The launcher's progress, set on every tick, is reported once.
    DockTile::setProgress(0.5, 1);
    DockTile::setProgress(0.6, 1);
    DockTile::resetProgress();
    EXPECT_EQ(Properties::KivosetLog.count(QLatin1String("Launcher progress not shown")), 1);
    QuietFailures::setSink({});
}
