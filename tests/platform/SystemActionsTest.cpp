#include "platform/SystemActions.h"
#include "platform/Notifications.h"

#include <QVariantMap>
#include <gtest/gtest.h>

namespace {

// The calls are built as they would be sent; none is sent here.
TEST(SystemActions, LogindCallsSuspendAndPowerOffWithoutPrompt)
{
    for (const char* method : { "Suspend", "PowerOff" }) {
        SCOPED_TRACE(method);
        const QDBusMessage message = SystemActions::logindMessage(QString::fromLatin1(method));
        EXPECT_EQ(message.type(), QDBusMessage::MethodCallMessage);
        EXPECT_EQ(message.service(), QStringLiteral("org.freedesktop.login1"));
        EXPECT_EQ(message.path(), QStringLiteral("/org/freedesktop/login1"));
        EXPECT_EQ(message.interface(), QStringLiteral("org.freedesktop.login1.Manager"));
        EXPECT_EQ(message.member(), QString::fromLatin1(method));
        ASSERT_EQ(message.arguments().size(), 1);
        EXPECT_EQ(message.arguments().at(0).metaType(), QMetaType::fromType<bool>());
        EXPECT_FALSE(message.arguments().at(0).toBool());
    }
}

TEST(SystemActions, FileManagerIsAskedForTheFileAsAnEncodedUri)
{
    struct Case {
        QString path;
        QString uri;
    };
    const Case cases[] = {
        { QStringLiteral("/home/me/Movies/clip.mp4"), QStringLiteral("file:///home/me/Movies/clip.mp4") },
        { QStringLiteral("/home/me/My Movies/100% #1?.mov"),
            QStringLiteral("file:///home/me/My%20Movies/100%25%20%231%3F.mov") },
        { QStringLiteral("/tmp/\u00e9t\u00e9.mkv"), QStringLiteral("file:///tmp/%C3%A9t%C3%A9.mkv") },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        const QDBusMessage message = SystemActions::showItemsMessage(c.path);
        EXPECT_EQ(message.service(), QStringLiteral("org.freedesktop.FileManager1"));
        EXPECT_EQ(message.path(), QStringLiteral("/org/freedesktop/FileManager1"));
        EXPECT_EQ(message.interface(), QStringLiteral("org.freedesktop.FileManager1"));
        EXPECT_EQ(message.member(), QStringLiteral("ShowItems"));
        ASSERT_EQ(message.arguments().size(), 2);
        EXPECT_EQ(message.arguments().at(0).toStringList(), QStringList { c.uri });
        EXPECT_EQ(message.arguments().at(1).toString(), QString());
    }
}

TEST(SystemActions, NotificationOfAFileHasAShowButton)
{
    const QDBusMessage withFile
        = Notifications::notifyMessage(QStringLiteral("Conversion done"), QStringLiteral("clip.mov"), true);
    EXPECT_EQ(withFile.service(), QStringLiteral("org.freedesktop.Notifications"));
    EXPECT_EQ(withFile.path(), QStringLiteral("/org/freedesktop/Notifications"));
    EXPECT_EQ(withFile.member(), QStringLiteral("Notify"));
    const QList<QVariant> args = withFile.arguments();
    ASSERT_EQ(args.size(), 8);
    EXPECT_EQ(args.at(1).metaType(), QMetaType::fromType<uint>());
    EXPECT_EQ(args.at(3).toString(), QStringLiteral("Conversion done"));
    EXPECT_EQ(args.at(4).toString(), QStringLiteral("clip.mov"));
    EXPECT_EQ(args.at(5).toStringList(), QStringList({ "show", "Show" }));
    EXPECT_EQ(args.at(6).metaType(), QMetaType::fromType<QVariantMap>());
    EXPECT_EQ(args.at(7).toInt(), -1);

    const QDBusMessage plain = Notifications::notifyMessage(QStringLiteral("Error"), QStringLiteral("clip.mov"), false);
    EXPECT_TRUE(plain.arguments().at(5).toStringList().isEmpty());
}

} // namespace
