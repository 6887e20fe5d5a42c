// The update check: versions compared part by part, the feed read from a
// local file, addresses that may be asked, release notes as limited rich
// text, and whole checks against local HTTP servers on 127.0.0.1: the offer
// window with its release notes, the download window with its progress to
// a kept and revealed file (or a refused one), the failures, Cancel, the
// skips and an up-to-date program.

#include "forms/tools/UpdateCheck.h"

#include "core/Functions.h"
#include "core/Preferences.h"
#include "forms/kit/FormWindow.h"
#include "forms/tools/WindowSparkleDownloading.h"
#include "forms/tools/WindowSparkleShowUpdate.h"
#include "platform/Paths.h"
#include "platform/PropsandMethods.h"
#include "support/HttpStub.h"
#include "support/ScriptedDialogService.h"
#include "support/SystemActionsRecorder.h"
#include "support/TestSupport.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTcpServer>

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

TEST(UpdateCheck, ReleaseNotesAreLimitedRichText)
{
    struct Case {
        const char* name;
        const char* content;
        const char* type;
        const char* shown;
    };
    const Case cases[] = {
        { "formatting kept, attributes dropped", "<h2 class=\"t\">New</h2><p style=\"color:red\">Faster <b>x264</b></p>",
            "text/html; charset=utf-8", "<h2>New</h2><p>Faster <b>x264</b></p>" },
        { "scripts and styles dropped with their text",
            "<p>A</p><script type=\"text/javascript\">document.write('<p>B</p>')</script><STYLE>p{}</STYLE>"
            "<p>C</p>",
            "text/html", "<p>A</p><p>C</p>" },
        { "pictures, links, frames and forms dropped, their text kept",
            "<img src=\"file:///etc/passwd\"><a href=\"https://x.org\" onclick=\"run()\">notes</a>"
            "<iframe src=\"https://x.org\">inside</iframe><form action=\"/\"><input value=\"v\">done</form>",
            "text/html", "notesdone" },
        { "a quoted '>' does not end a tag", "<p title=\"a>b\">text</p>", "text/html", "<p>text</p>" },
        { "head, comments and doctype dropped",
            "<!DOCTYPE html><html><head><title>T</title><link rel=\"stylesheet\" href=\"s.css\"></head>"
            "<body><!-- <script>x</script> --><ul><li>one</li></ul></body></html>",
            "text/html", "<ul><li>one</li></ul>" },
        { "a lone '<' is text", "<p>1 < 2</p>", "text/html", "<p>1 &lt; 2</p>" },
        { "an unclosed script hides the rest", "<p>A</p><script>evil()", "text/html", "<p>A</p>" },
        { "plain text escaped", "Fixed <crash>\nNew & better", "text/plain",
            "<p>Fixed &lt;crash&gt;<br>New &amp; better</p>" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(UpdateCheck::releaseNotesHtml(QByteArray(c.content), QString::fromLatin1(c.type)),
            QString::fromUtf8(c.shown));
    }
}

TEST(UpdateCheck, DownloadProgressAndFileNames)
{
    // A megabyte is 1024 × 1024 bytes here; the bar is the share in hundredths.
    struct Progress {
        qint64 received;
        qint64 total;
        const char* text;
        int maximum;
        int value;
    };
    const Progress progress[] = {
        { 1000000, 10000000, "1.0 MB of 9.5 MB", 100, 10 },
        { 5242880, 10485760, "5.0 MB of 10.0 MB", 100, 50 },
        { 10485760, 10485760, "10.0 MB of 10.0 MB", 100, 100 },
        { 524288, -1, "0.5 MB", 0, 0 }, // no total: the bar shows work without an amount
    };
    FormWindow::destroyAllInstances();
    WindowSparkleDownloading& window = FormWindow::instance<WindowSparkleDownloading>();
    for (const Progress& p : progress) {
        SCOPED_TRACE(p.text);
        window.FileDownloader_ReceivingProgressed(p.received, p.total);
        EXPECT_EQ(window.lblStatus.text(), QLatin1String(p.text));
        EXPECT_EQ(window.DownloadProgress.Maximum(), p.maximum);
        EXPECT_EQ(window.DownloadProgress.Value(), p.value);
    }
    FormWindow::destroyAllInstances();

    // Whatever follows the last slash, never a way out of the temporary folder.
    struct Name {
        const char* address;
        const char* name;
    };
    const Name names[] = {
        { "https://example.org/dl/update-5.dmg", "update-5.dmg" },
        { "https://example.org/dl/Kivoset.tar.xz?channel=beta", "Kivoset.tar.xz?channel=beta" },
        { "https://example.org/dl/a%2F..%2F..%2Fbashrc", "a%2F..%2F..%2Fbashrc" },
        { "https://example.org/dl/", "KivosetUpdate" },
        { "https://example.org/dl/..", "KivosetUpdate" },
        { "https://example.org/.profile", "KivosetUpdate" },
    };
    for (const Name& n : names) {
        SCOPED_TRACE(n.address);
        EXPECT_EQ(WindowSparkleDownloading::fileNameFor(QLatin1String(n.address)), QLatin1String(n.name));
    }
    EXPECT_EQ(QFileInfo(QStringLiteral("/tmp/x/") + WindowSparkleDownloading::fileNameFor(QStringLiteral(
                  "https://example.org/dl/a%2F..%2F..%2Fbashrc")))
                  .path(),
        QStringLiteral("/tmp/x"));
}

class UpdateCheckRun : public ::testing::Test {
protected:
    void SetUp() override
    {
        FormWindow::destroyAllInstances();
        m_folder = TestSupport::testFolder(QStringLiteral("updatecheck"));
        Paths::setTemporaryRootOverride(m_folder + QStringLiteral("/tmp"));
        m_version = QCoreApplication::applicationVersion();
        QCoreApplication::setApplicationVersion(QStringLiteral("5.4.10"));
        UpdateCheck::install();
        QFile::remove(UpdateCheck::skipFilePath());
    }
    void TearDown() override
    {
        FormWindow::destroyAllInstances();
        Preferences::shared().PrefUpdateFeedAddress.clear();
        PropsandMethods::FeedReceiver = nullptr;
        PropsandMethods::SilentCheck = false;
        PropsandMethods::releaseurl.clear();
        PropsandMethods::updatefileurl.clear();
        PropsandMethods::updatefilecheck.clear();
        PropsandMethods::skipupdateMax = 1;
        PropsandMethods::skipupdateCounter = 0;
        QCoreApplication::setApplicationVersion(m_version);
        Paths::setTemporaryRootOverride(QString());
    }

    static WindowSparkleShowUpdate& offer() { return FormWindow::instance<WindowSparkleShowUpdate>(); }
    static WindowSparkleDownloading& download() { return FormWindow::instance<WindowSparkleDownloading>(); }

    static QByteArray feed(const QString& notes, const QString& file, const QByteArray& checksum, int skipMax = 1)
    {
        return "<rss><Version>99.0</Version><releaseurl>" + notes.toUtf8() + "</releaseurl><file>" + file.toUtf8()
            + "</file><Chck>" + checksum + "</Chck><SkipupdateMax>" + QByteArray::number(skipMax)
            + "</SkipupdateMax></rss>";
    }
    static void writeSkipFile(const QByteArray& count)
    {
        QFile file(UpdateCheck::skipFilePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(count);
    }
    static QByteArray skipFile()
    {
        QFile file(UpdateCheck::skipFilePath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
    }
    // A local address where nothing listens.
    static QString closedAddress(const QString& path)
    {
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost);
        const quint16 port = probe.serverPort();
        probe.close();
        return QStringLiteral("http://127.0.0.1:%1%2").arg(port).arg(path);
    }
    // Waits until the offer window shows the release notes (or has closed).
    static bool offerReady()
    {
        return TestSupport::waitFor(
            [] { return FormWindow::hasInstance<WindowSparkleShowUpdate>() && !offer().loadingNotes(); }, 30000);
    }

    QString m_folder;
    QString m_version;
};

TEST_F(UpdateCheckRun, AnOfferLeadsThroughTheDownloadWindowToARevealedFileNeverRun)
{
    // A script that must never run, grown to 3 MB so that progress is told
    // on the way.
    const QByteArray update = "#!/bin/sh\necho this must never run\n" + QByteArray(3 * 1024 * 1024, '#');
    const QByteArray digest = QCryptographicHash::hash(update, QCryptographicHash::Md5).toHex();
    QByteArray oneDigitOff = digest;
    oneDigitOff[5] = oneDigitOff[5] == 'a' ? 'b' : 'a';
    struct Case {
        const char* name;
        QByteArray checksum;
        QByteArray skipFileBefore;
        bool skipShown;
        bool kept;
    };
    const Case cases[] = {
        { "matching checksum in capitals", digest.toUpper(), "1", true, true },
        { "checksum one digit off", oneDigitOff, "2", false, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestSupport::HttpStub server(true);
        server.serve(QStringLiteral("/notes.html"),
            "<html><body><h1>Kivoset 99</h1><p>Faster.</p><script>steal()</script>"
            "<img src=\"/pixel.png\"></body></html>",
            "text/html");
        server.serve(QStringLiteral("/dl/Kivoset-99.tar.gz"), update, "application/gzip");
        server.serve(QStringLiteral("/Kivoset5.appcast"),
            feed(server.url(QStringLiteral("/notes.html")), server.url(QStringLiteral("/dl/Kivoset-99.tar.gz")),
                c.checksum));
        Preferences::shared().PrefUpdateFeedAddress = server.url(QStringLiteral("/Kivoset5.appcast"));
        writeSkipFile(c.skipFileBefore);
        // An earlier download of the same name goes before the new one starts.
        const QString target = Paths::temporaryFolder() + QStringLiteral("/Kivoset-99.tar.gz");
        {
            QFile stale(target);
            ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
            stale.write("stale");
        }
        ScriptedDialogService dialogs;
        SystemActionsRecorder system;

        Functions::CheckUpdate(false);
        ASSERT_TRUE(offerReady());
        WindowSparkleShowUpdate& window = offer();
        ASSERT_TRUE(window.shown());
        EXPECT_EQ(window.title(), "Software Update");
        EXPECT_EQ(window.LabelStatus.text(), "A new version of Kivoset is available!");
        EXPECT_EQ(window.LabelStatus1.text(),
            "Kivoset 99.0 is now available--you have version 5.4.10. Would you like to download it now?");
        EXPECT_EQ(window.HTMLViewerUpdateInfo.text(), "<h1>Kivoset 99</h1><p>Faster.</p>");
        EXPECT_EQ(window.ButtonSkipUpdate.visible(), c.skipShown);
        EXPECT_FALSE(server.requests.contains(QStringLiteral("GET /pixel.png")));

        QStringList statuses;
        WindowSparkleDownloading& loader = download();
        loader.lblStatus.addObserver([&](ControlChange) { statuses << loader.lblStatus.text(); });
        window.ButtonDownload.press();
        EXPECT_FALSE(window.shown());
        EXPECT_TRUE(loader.shown());
        EXPECT_EQ(loader.title(), "Software update Kivoset");
        EXPECT_EQ(loader.Label2.text(), "Downloading update...");
        EXPECT_FALSE(QFileInfo::exists(target));
        ASSERT_TRUE(TestSupport::waitFor([&] { return !loader.downloading(); }, 60000));

        EXPECT_FALSE(loader.shown());
        EXPECT_FALSE(window.shown());
        EXPECT_EQ(loader.DownloadProgress.Value(), 100);
        ASSERT_FALSE(statuses.isEmpty());
        EXPECT_EQ(statuses.last(), "3.0 MB of 3.0 MB");
        if (c.kept) {
            EXPECT_EQ(dialogs.messages(),
                QStringList({ "The update was downloaded and its checksum is correct.\n\n" + target }));
            EXPECT_EQ(system.calls, QStringList({ "reveal " + target }));
            QFile file(target);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            EXPECT_EQ(file.readAll(), update);
            // Readable and writable by its owner only.
            EXPECT_EQ(QFileInfo(target).permissions()
                    & ~(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser),
                QFile::Permissions());
            EXPECT_FALSE(QFileInfo(target).isExecutable());
            EXPECT_EQ(skipFile(), "(none)");
        } else {
            EXPECT_EQ(dialogs.messages(),
                QStringList({ "An error occurred\n\nAn error occurred while extracting the update. The calculated "
                              "signature and the expected signature differ." }));
            EXPECT_TRUE(system.calls.isEmpty());
            EXPECT_FALSE(QFileInfo::exists(target));
            EXPECT_EQ(skipFile(), c.skipFileBefore);
        }
        // Nothing half-written stays behind.
        EXPECT_EQ(QDir(Paths::temporaryFolder()).entryList(QDir::Files),
            c.kept ? QStringList({ "Kivoset-99.tar.gz" }) : QStringList({ "KivosetSparkle.txt" }));
        QFile::remove(target);
        FormWindow::destroyAllInstances();
    }
}

TEST_F(UpdateCheckRun, FailuresAndCancelCloseTheWindowsAndKeepNothing)
{
    TestSupport::HttpStub server(true);
    TestSupport::HttpStub silent(false);
    server.serve(QStringLiteral("/notes.html"), "<p>Notes</p>", "text/html");
    server.serve(QStringLiteral("/missing.tar.gz"), "<html>Not Found</html>", "text/html", "404 Not Found");
    const QString notes = server.url(QStringLiteral("/notes.html"));
    const QString installing = QStringLiteral("An error occurred\n\nAn error occurred while installing the update.");
    const QString differ = QStringLiteral("An error occurred\n\nAn error occurred while extracting the update. The "
                                          "calculated signature and the expected signature differ.");
    struct Case {
        const char* name;
        QString notes;
        QString file;
        bool cancel; // Cancel while the file is on its way
        QStringList messages;
        QStringList system;
    };
    const Case cases[] = {
        { "release notes without an answer", closedAddress(QStringLiteral("/notes.html")),
            server.url(QStringLiteral("/x.tar.gz")), false, { "Could not connect with the update server." }, {} },
        { "release notes on a plain web address", QStringLiteral("http://example.org/notes.html"),
            server.url(QStringLiteral("/x.tar.gz")), false, { "Could not connect with the update server." }, {} },
        { "update file without an answer", notes, closedAddress(QStringLiteral("/x.tar.gz")), false, { installing },
            {} },
        { "update file answered with an error page", notes, server.url(QStringLiteral("/missing.tar.gz")), false,
            { differ }, {} },
        { "update file on a plain web address", notes, QStringLiteral("http://example.org/x.tar.gz"), false,
            { "The update cannot be downloaded safely.\n\nIts address must use HTTPS and the feed must give its "
              "checksum." },
            { "open " + notes } },
        { "Cancel before any byte arrived", notes, silent.url(QStringLiteral("/x.tar.gz")), true, {}, {} },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeSkipFile("1");
        ScriptedDialogService dialogs;
        SystemActionsRecorder system;
        UpdateCheck::feedArrived(feed(c.notes, c.file, QByteArray(32, 'a')), QStringLiteral("5.4.10"));
        ASSERT_TRUE(offerReady());
        if (offer().shown()) {
            offer().ButtonDownload.press();
            if (c.cancel) {
                ASSERT_TRUE(TestSupport::waitFor(
                    [&] { return silent.requests.contains(QStringLiteral("GET /x.tar.gz")); }, 30000));
                EXPECT_TRUE(download().downloading());
                download().ButtonCancel.press();
            }
            ASSERT_TRUE(TestSupport::waitFor([&] { return !download().downloading(); }, 60000));
        }
        EXPECT_EQ(dialogs.messages(), c.messages);
        EXPECT_EQ(system.calls, c.system);
        EXPECT_FALSE(offer().shown());
        EXPECT_FALSE(FormWindow::hasInstance<WindowSparkleDownloading>() && download().shown());
        // Nothing kept; the update is offered again next time.
        EXPECT_EQ(QDir(Paths::temporaryFolder()).entryList(QDir::Files), QStringList({ "KivosetSparkle.txt" }));
        EXPECT_EQ(skipFile(), "1");
        FormWindow::destroyAllInstances();
    }
}

TEST_F(UpdateCheckRun, SkipsAreCountedAndAnUpToDateProgramIsToldOnlyWhenAsked)
{
    // Two skips allowed: the first two offers show Skip, the third does not.
    TestSupport::HttpStub server(true);
    server.serve(QStringLiteral("/notes.html"), "<p>Notes</p>", "text/html");
    server.serve(QStringLiteral("/Kivoset5.appcast"),
        feed(server.url(QStringLiteral("/notes.html")), server.url(QStringLiteral("/x.tar.gz")), "ab", 2));
    Preferences::shared().PrefUpdateFeedAddress = server.url(QStringLiteral("/Kivoset5.appcast"));
    {
        ScriptedDialogService dialogs;
        for (const bool skipShown : { true, true, false }) {
            SCOPED_TRACE(skipFile().toStdString());
            Functions::CheckUpdate(false);
            ASSERT_TRUE(TestSupport::waitFor([] {
                return FormWindow::hasInstance<WindowSparkleShowUpdate>() && offer().shown()
                    && !offer().HTMLViewerUpdateInfo.text().isEmpty();
            }, 30000));
            EXPECT_EQ(offer().ButtonSkipUpdate.visible(), skipShown);
            if (skipShown) {
                offer().ButtonSkipUpdate.press();
                EXPECT_FALSE(offer().shown());
            }
            FormWindow::destroyAllInstances();
        }
        EXPECT_EQ(skipFile(), "3");
        EXPECT_TRUE(dialogs.messages().isEmpty());
    }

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
    EXPECT_FALSE(FormWindow::hasInstance<WindowSparkleShowUpdate>());
}

} // namespace
