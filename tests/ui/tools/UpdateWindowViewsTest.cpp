// The update and download windows in Qt, in both looks: the offer with its
// release notes from a local server, Escape that closes nothing, Return that
// starts the download, the download window's progress and Cancel, and the
// release-notes viewer that loads nothing the text names. Pictures go to the
// build folder.

#include "ui/tools/UpdateWindowViews.h"

#include "forms/kit/FormWindow.h"
#include "forms/tools/UpdateCheck.h"
#include "forms/tools/WindowSparkleDownloading.h"
#include "forms/tools/WindowSparkleShowUpdate.h"
#include "model/Properties.h"
#include "platform/Paths.h"
#include "platform/PropsandMethods.h"
#include "support/HttpStub.h"
#include "support/ScriptedDialogService.h"
#include "support/TestSupport.h"
#include "ui/kit/AppearancePalette.h"
#include "ui/kit/ViewTestReset.h"
#include "ui/kit/WindowViews.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class UpdateWindowViewsTest : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override
    {
        Properties::resetToProgramStart();
        FormWindow::destroyAllInstances();
        Paths::setTemporaryRootOverride(TestSupport::testFolder(QStringLiteral("updateviews")));
        QFile::remove(UpdateCheck::skipFilePath());
        Properties::AppearanceMode = GetParam();
        AppearancePalette::apply(GetParam() == 0);
        UpdateWindowViews::registerViews();
        WindowViews::install();
    }
    void TearDown() override
    {
        ViewTestReset::dropWindowsAndViews();
        AppearancePalette::apply(true);
        PropsandMethods::releaseurl.clear();
        PropsandMethods::updatefileurl.clear();
        PropsandMethods::updatefilecheck.clear();
        PropsandMethods::skipupdateMax = 1;
        PropsandMethods::skipupdateCounter = 0;
        Paths::setTemporaryRootOverride(QString());
        Properties::resetToProgramStart();
    }
    QString picture(const char* name) const
    {
        return QStringLiteral(KIVOSET_BINARY_DIR "/") + QLatin1String(name)
            + (GetParam() == 0 ? QStringLiteral("-light.png") : QStringLiteral("-dark.png"));
    }
    static void expectInside(QWidget* view)
    {
        const QRect inside(QPoint(0, 0), view->size());
        for (QWidget* child : view->findChildren<QWidget*>()) {
            if (!child->isVisibleTo(view) || child->parentWidget() != view)
                continue;
            EXPECT_TRUE(inside.contains(QRect(child->mapTo(view, QPoint(0, 0)), child->size())))
                << child->objectName().toStdString();
        }
    }
};

TEST_P(UpdateWindowViewsTest, TheOfferShowsItsNotesAndReturnStartsTheDownload)
{
    TestSupport::HttpStub server(true);
    TestSupport::HttpStub silent(false); // the update file never comes: the window stays to be looked at
    server.serve(QStringLiteral("/notes.html"),
        "<html><body><h2>What's new in Kivoset 99.0</h2><ul><li>Faster <b>H.265</b> encoding</li>"
        "<li>A new <i>watch folder</i> log</li></ul><p>Fixed: crash when the batch list was empty.</p>"
        "<script>document.write('never')</script></body></html>",
        "text/html");
    PropsandMethods::skipupdateMax = 1;
    UpdateCheck::feedArrived("<Version>99.0</Version><releaseurl>" + server.url(QStringLiteral("/notes.html")).toUtf8()
            + "</releaseurl><file>" + silent.url(QStringLiteral("/Kivoset-99.tar.gz")).toUtf8()
            + "</file><Chck>0123456789abcdef0123456789abcdef</Chck><SkipupdateMax>1</SkipupdateMax>",
        QStringLiteral("5.4.10"));
    WindowSparkleShowUpdate& offer = FormWindow::instance<WindowSparkleShowUpdate>();
    ASSERT_TRUE(TestSupport::waitFor([&] { return !offer.loadingNotes(); }, 30000));
    QWidget* view = WindowViews::viewOf(offer);
    ASSERT_TRUE(view);
    ASSERT_TRUE(view->isVisible());
    EXPECT_EQ(view->windowTitle(), "Software Update");
    EXPECT_FALSE(view->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(view->size(), QSize(600, 370));
    auto* notes = view->findChild<UpdateWindowViews::ReleaseNotesBrowser*>();
    ASSERT_TRUE(notes);
    EXPECT_TRUE(notes->toPlainText().contains(QStringLiteral("Faster H.265 encoding")));
    EXPECT_FALSE(notes->toPlainText().contains(QStringLiteral("never")));
    auto* install = view->findChild<QPushButton*>(QStringLiteral("ButtonDownload"));
    auto* skip = view->findChild<QPushButton*>(QStringLiteral("ButtonSkipUpdate"));
    ASSERT_TRUE(install && skip);
    EXPECT_EQ(install->text(), "Install Update");
    EXPECT_EQ(skip->text(), "Skip");
    EXPECT_TRUE(install->isDefault());
    EXPECT_TRUE(skip->isVisible());
    expectInside(view);
    QApplication::processEvents();
    view->grab().toImage().save(picture("update-offer"));

    // Escape closes nothing; Return installs.
    QTest::keyClick(view, Qt::Key_Escape);
    EXPECT_TRUE(offer.shown());
    ScriptedDialogService dialogs;
    QTest::keyClick(view, Qt::Key_Return);
    EXPECT_FALSE(offer.shown());
    EXPECT_FALSE(view->isVisible());
    WindowSparkleDownloading& download = FormWindow::instance<WindowSparkleDownloading>();
    ASSERT_TRUE(download.downloading());
    QWidget* loader = WindowViews::viewOf(download);
    ASSERT_TRUE(loader);
    ASSERT_TRUE(loader->isVisible());
    EXPECT_EQ(loader->windowTitle(), "Software update Kivoset");
    EXPECT_EQ(loader->size(), QSize(416, 119));
    EXPECT_FALSE(loader->windowFlags() & Qt::WindowCloseButtonHint);
    // Half of a 10 MB file, as the transfer would tell it.
    download.FileDownloader_ReceivingProgressed(5242880, 10485760);
    auto* bar = loader->findChild<QProgressBar*>();
    auto* status = loader->findChild<QLabel*>(QStringLiteral("lblStatus"));
    ASSERT_TRUE(bar && status);
    EXPECT_EQ(bar->value(), 50);
    EXPECT_EQ(status->text(), "5.0 MB of 10.0 MB");
    expectInside(loader);
    QApplication::processEvents();
    loader->grab().toImage().save(picture("update-download"));

    QTest::keyClick(loader, Qt::Key_Escape);
    EXPECT_TRUE(download.shown());
    auto* cancel = loader->findChild<QPushButton*>(QStringLiteral("ButtonCancel"));
    ASSERT_TRUE(cancel);
    EXPECT_EQ(cancel->text(), "Cancel");
    cancel->click();
    EXPECT_FALSE(download.downloading());
    EXPECT_FALSE(loader->isVisible());
    EXPECT_TRUE(dialogs.messages().isEmpty());
    EXPECT_EQ(QDir(Paths::temporaryFolder()).entryList(QDir::Files), QStringList());
}

TEST_P(UpdateWindowViewsTest, TheNotesViewerLoadsNothingTheTextNames)
{
    // Should other code ever hand the viewer pictures, style sheets or pages,
    // local or remote, none is read.
    TestSupport::HttpStub server(true, "GIF89a");
    const QString folder = TestSupport::testFolder(QStringLiteral("notesviewer"));
    QFile secret(folder + QStringLiteral("/secret.html"));
    ASSERT_TRUE(secret.open(QIODevice::WriteOnly));
    secret.write("<p>secret text</p>");
    secret.close();
    UpdateWindowViews::ReleaseNotesBrowser viewer;
    viewer.resize(400, 300);
    viewer.setHtml("<html><head><link rel=\"stylesheet\" href=\"" + server.url(QStringLiteral("/s.css"))
        + "\"></head><body><img src=\"" + server.url(QStringLiteral("/pixel.gif")) + "\"><img src=\"file://"
        + folder + "/secret.html\"><table background=\"" + server.url(QStringLiteral("/back.png"))
        + "\"><tr><td>cell</td></tr></table></body></html>");
    viewer.show();
    QApplication::processEvents();
    viewer.grab();
    // Time for a request to reach the server, were one sent.
    TestSupport::waitFor([&] { return !server.requests.isEmpty(); }, 1000);
    EXPECT_GT(viewer.refused(), 0);
    EXPECT_TRUE(server.requests.isEmpty()) << server.requests.join(u',').toStdString();
    EXPECT_FALSE(viewer.toPlainText().contains(QStringLiteral("secret")));
    // A link is not followed.
    viewer.setSource(QUrl::fromLocalFile(folder + QStringLiteral("/secret.html")));
    EXPECT_FALSE(viewer.toPlainText().contains(QStringLiteral("secret")));
}

INSTANTIATE_TEST_SUITE_P(Looks, UpdateWindowViewsTest, ::testing::Values(0, 1));

} // namespace
