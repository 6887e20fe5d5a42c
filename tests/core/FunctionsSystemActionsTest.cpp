#include "core/Functions.h"
#include "core/NotificationCenterDelegate.h"
#include "core/Preferences.h"

#include "platform/OutsidePlayers.h"
#include "platform/PropsandMethods.h"

#include "support/HttpStub.h"
#include "support/SystemActionsRecorder.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

QString makeFile(const QString& name)
{
    const QString path = TestSupport::scratchDir() + QStringLiteral("/actions/") + name;
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write("x");
    return path;
}

TEST(FunctionsSystemActions, SleepAndShutDownGoThroughTheSystemActions)
{
    SystemActionsRecorder recorder;
    Functions::Go_To_Sleep();
    Functions::Go_Shut_Down();
    EXPECT_EQ(recorder.calls, QStringList({ "suspend", "powerOff" }));
}

TEST(FunctionsSystemActions, RevealShowsOnlyWhatExists)
{
    const QString file = makeFile(QStringLiteral("clip one.mp4"));
    const QString folder = QFileInfo(file).absolutePath();
    const QString gone = makeFile(QStringLiteral("gone.mp4"));
    QFile::remove(gone);

    struct Case {
        const char* name;
        FileRef target;
        QStringList calls;
    };
    const Case cases[] = {
        { "file", FileRef(file), { "reveal " + file } },
        { "folder", FileRef(folder), { "reveal " + folder } },
        { "absent reference", FileRef(), {} },
        { "deleted file", FileRef(gone), {} },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SystemActionsRecorder recorder;
        Functions::RevealInFinder(c.target);
        EXPECT_EQ(recorder.calls, c.calls);
    }
}

TEST(FunctionsSystemActions, OnlyTheShowButtonOfANotificationRevealsItsFile)
{
    const QString file = makeFile(QStringLiteral("done.mov"));
    const QString moved = makeFile(QStringLiteral("moved.mov"));
    QFile::remove(moved);
    NotificationCenterDelegate::install();
    NotificationCenterDelegate::install(); // a second install adds no second answer

    Notifications& notifications = Notifications::instance();
    notifications.notificationShown(41, file);
    notifications.notificationShown(42, moved);

    struct Case {
        const char* name;
        uint id;
        const char* action;
        QStringList calls;
    };
    const Case cases[] = {
        { "show button", 41, "show", { "reveal " + file } },
        { "body click", 41, "default", {} },
        { "file moved away", 42, "show", {} },
        { "another program's notification", 7, "show", {} },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SystemActionsRecorder recorder;
        notifications.actionInvoked(c.id, QString::fromLatin1(c.action));
        EXPECT_EQ(recorder.calls, c.calls);
    }

    SystemActionsRecorder recorder;
    notifications.notificationClosed(41, 2);
    notifications.actionInvoked(41, QStringLiteral("show"));
    EXPECT_TRUE(recorder.calls.isEmpty());
}

TEST(FunctionsSystemActions, QuittingThePlayerAsksOnlyTheFirstRunningOne)
{
    EXPECT_TRUE(Functions::Quit_QTPlayer()); // none running: nothing asked, still true

    auto startPlayer = [] {
        auto player = std::make_shared<Process>();
        EXPECT_TRUE(player->start(Command { QStringLiteral("sleep"), QStringLiteral("30") }));
        return player;
    };
    auto ended = std::make_shared<Process>();
    ASSERT_TRUE(ended->start(Command { QStringLiteral("true"), QString() }));
    ASSERT_TRUE(ended->waitForFinished(5000));
    auto first = startPlayer();
    auto second = startPlayer();
    OutsidePlayers::add(ended);
    OutsidePlayers::add(first);
    OutsidePlayers::add(second);

    EXPECT_TRUE(Functions::Quit_QTPlayer());
    EXPECT_TRUE(first->waitForFinished(5000));
    EXPECT_TRUE(first->crashed()); // ended by the quit request
    EXPECT_TRUE(second->isRunning());

    EXPECT_TRUE(Functions::Quit_QTPlayer());
    EXPECT_TRUE(second->waitForFinished(5000));
    EXPECT_FALSE(OutsidePlayers::quitFirst());
}

TEST(FunctionsSystemActions, EachUpdateCheckIsItsOwnAndSetsTheMode)
{
    TestSupport::HttpStub server(true, "<rss/>");
    Preferences::shared().PrefUpdateFeedAddress = server.url(QStringLiteral("/feed.xml"));

    Functions::CheckUpdate(true);
    EXPECT_TRUE(PropsandMethods::SilentCheck);
    Functions::CheckUpdate(true);
    EXPECT_TRUE(TestSupport::waitFor([&] { return server.requests.count(QStringLiteral("GET /feed.xml")) == 2; }));
    EXPECT_EQ(server.requests.count(QStringLiteral("HEAD /")), 2);

    Functions::CheckUpdate(false);
    EXPECT_FALSE(PropsandMethods::SilentCheck);
    EXPECT_TRUE(TestSupport::waitFor([&] { return server.requests.count(QStringLiteral("GET /feed.xml")) == 3; }));

    Preferences::shared().PrefUpdateFeedAddress.clear();
}

} // namespace
