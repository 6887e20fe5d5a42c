// The update check: versions compared part by part, the feed read from a
// local file, addresses that may be asked, and whole checks against local
// HTTP servers on 127.0.0.1: an offer whose download is checked and revealed,
// a download whose checksum does not match, and an up-to-date program.

#include "forms/tools/UpdateCheck.h"

#include "core/Functions.h"
#include "model/Properties.h"
#include "platform/Paths.h"
#include "platform/PropsandMethods.h"
#include "support/HttpStub.h"
#include "support/ScriptedDialogService.h"
#include "support/SystemActionsRecorder.h"
#include "support/TestSupport.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

TEST(UpdateCheck, VersionsComparePartByPart)
{
    struct Case {
        const char* running;
        const char* offered;
        bool offers;
    };
    const Case cases[] = {
        { "5.4.10", "5.4.11", true },
        { "5.4.10", "5.5.0", true }, // 550 against 550 by the old weight
        { "5.4.10", "6", true },
        { "5.4.10", "6.0", true },
        { "5.4.10", "5.4.10", false },
        { "5.4.10", "5.4.9", false },
        { "5.4.10", "5.4.10.1", true },
        { "5.4.10", "5.5.rc1", true },
        { "5.4.10", "garbage", false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.running) + " / " + c.offered);
        EXPECT_EQ(UpdateCheck::isNewer(QString::fromUtf8(c.running), QString::fromUtf8(c.offered)), c.offers);
    }
}

TEST(UpdateCheck, FeedFromALocalFileAndAddresses)
{
    const QString folder = TestSupport::testFolder(QStringLiteral("feed"));
    QFile file(folder + QStringLiteral("/Kivoset5.appcast"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<rss><item><Version>5.5.1</Version><releaseurl>https://example.org/notes</releaseurl>"
               "<file>https://example.org/Kivoset.tar.xz</file><Chck>0123abcd</Chck>"
               "<SkipupdateMax>2 times</SkipupdateMax><file>second</file></item></rss>");
    file.close();
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const UpdateCheck::Feed feed = UpdateCheck::parseFeed(QString::fromUtf8(file.readAll()));
    EXPECT_EQ(feed.version, "5.5.1");
    EXPECT_EQ(feed.releaseUrl, "https://example.org/notes");
    EXPECT_EQ(feed.fileUrl, "https://example.org/Kivoset.tar.xz");
    EXPECT_EQ(feed.checksum, "0123abcd");
    EXPECT_EQ(feed.skipMax, 2);
    // A tag without its closing tag runs to the next opening one or the end.
    EXPECT_EQ(UpdateCheck::parseFeed(QStringLiteral("<Version>6.0")).version, "6.0");
    EXPECT_EQ(UpdateCheck::parseFeed(QStringLiteral("<Chck>ab<Chck>cd</Chck>")).checksum, "ab");
    EXPECT_EQ(UpdateCheck::parseFeed(QStringLiteral("<html>Not found</html>")).version, "");

    EXPECT_TRUE(UpdateCheck::allowedAddress(QStringLiteral("https://example.org/feed")));
    EXPECT_TRUE(UpdateCheck::allowedAddress(QStringLiteral("http://127.0.0.1:8080/feed")));
    EXPECT_FALSE(UpdateCheck::allowedAddress(QStringLiteral("http://example.org/feed")));
    EXPECT_FALSE(UpdateCheck::allowedAddress(QStringLiteral("ftp://127.0.0.1/feed")));
    EXPECT_FALSE(UpdateCheck::allowedAddress(QStringLiteral("file:///etc/passwd")));
    EXPECT_FALSE(UpdateCheck::allowedAddress(QString()));
}

class UpdateCheckRun : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_folder = TestSupport::testFolder(QStringLiteral("updatecheck"));
        Paths::setTemporaryRootOverride(m_folder + QStringLiteral("/tmp"));
        UpdateCheck::install();
        QFile::remove(UpdateCheck::skipFilePath());
    }
    void TearDown() override
    {
        PropsandMethods::UpdateFeedAddress.clear();
        PropsandMethods::FeedReceiver = nullptr;
        Paths::setTemporaryRootOverride(QString());
    }
    QString m_folder;
};

TEST_F(UpdateCheckRun, AnOfferedUpdateIsDownloadedCheckedAndRevealedNeverRun)
{
    const QByteArray update = "#!/bin/sh\necho this must never run\n";
    TestSupport::HttpStub files(true, update);
    const QByteArray digest = QCryptographicHash::hash(update, QCryptographicHash::Md5).toHex();
    struct Case {
        const char* name;
        QByteArray checksum;
        bool kept;
    };
    const Case cases[] = { { "matching checksum", digest, true }, { "wrong checksum", QByteArray(32, 'a'), false } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray feed = "<Version>99.0</Version><releaseurl>https://example.org/notes</releaseurl><file>"
            + files.url(QStringLiteral("/Kivoset-99.tar.gz")).toUtf8() + "</file><Chck>" + c.checksum
            + "</Chck><SkipupdateMax>1</SkipupdateMax>";
        TestSupport::HttpStub server(true, feed);
        PropsandMethods::UpdateFeedAddress = server.url(QStringLiteral("/Kivoset5.appcast"));
        ScriptedDialogService dialogs;
        SystemActionsRecorder system;
        dialogs.answer(DialogButton::Action); // "Install Update"
        Functions::CheckUpdate(false);
        // The offer, then what the download ends with.
        ASSERT_TRUE(TestSupport::waitFor([&] { return dialogs.messages().size() >= 2 && !system.calls.isEmpty(); }, 30000));
        const QStringList messages = dialogs.messages();
        EXPECT_EQ(messages.first(), "A new version of Kivoset is available!");
        const QString kept = Paths::temporaryFolder() + QStringLiteral("/Kivoset-99.tar.gz");
        if (c.kept) {
            ASSERT_EQ(system.calls.size(), 1);
            EXPECT_EQ(system.calls.first(), QStringLiteral("reveal ") + kept);
            QFile file(kept);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            EXPECT_EQ(file.readAll(), update);
            EXPECT_FALSE(QFileInfo(kept).isExecutable());
        } else {
            EXPECT_TRUE(messages.at(1).contains(QStringLiteral("checksum does not match")));
            EXPECT_FALSE(QFileInfo::exists(kept));
            // The release page is offered in its place.
            EXPECT_EQ(system.calls, QStringList({ "open https://example.org/notes" }));
        }
        QFile::remove(kept);
    }
}

TEST_F(UpdateCheckRun, SkipsAreCountedAndAnUpToDateProgramIsToldOnlyWhenAsked)
{
    TestSupport::HttpStub server(true, "<Version>99.0</Version><SkipupdateMax>1</SkipupdateMax>");
    PropsandMethods::UpdateFeedAddress = server.url(QStringLiteral("/Kivoset5.appcast"));
    {
        ScriptedDialogService dialogs;
        dialogs.answer(DialogButton::Alternate); // "Skip"
        Functions::CheckUpdate(false);
        ASSERT_TRUE(TestSupport::waitFor([&] { return !dialogs.messages().isEmpty(); }, 30000));
        EXPECT_EQ(dialogs.messages(), QStringList({ "A new version of Kivoset is available!" }));
    }
    EXPECT_EQ(UpdateCheck::skipCount(), 2);

    // This program's own version: told only to a check from the menu.
    ScriptedDialogService dialogs;
    UpdateCheck::feedArrived("<Version>5.4.10</Version>", QStringLiteral("5.4.10"));
    PropsandMethods::SilentCheck = true;
    dialogs.answer(DialogButton::Action); // "OK"
    UpdateCheck::feedArrived("<Version>5.4.10</Version>", QStringLiteral("5.4.10"));
    UpdateCheck::feedArrived("<html>error</html>", QStringLiteral("5.4.10"));
    PropsandMethods::SilentCheck = false;
    EXPECT_EQ(dialogs.messages(),
        QStringList({ "You're up-to-date!",
            "An error occurred\n\nAn error occurred while checking for updates.\nPlease contact the developer. Thank you." }));
}

} // namespace
