// The watch-folder window without a display: adding folders and its
// refusals, the switch, the settle rule of the hand-over (with a clock the
// test moves and a hand-over that records), a replaced file, a refused
// preset, and closing while watching.

#include "forms/tools/WindowwatchFolder.h"
#include "core/Preferences.h"
#include "platform/Paths.h"
#include "support/FakeTimerClock.h"
#include "support/ScriptedDialogService.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QThread>

#include <gtest/gtest.h>

namespace {

class WatchFolderWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_root = TestSupport::testFolder(QStringLiteral("watchwindow"));
        Paths::setApplicationDataFolderOverride(m_root + QStringLiteral("/appdata"));
        QDir().mkpath(inbox());
        Preferences::shared() = Preferences();
        WindowwatchFolder::now = [this] { return m_nowMs; };
        WindowwatchFolder::sendToApp = [this](const QString& path, const QString& preset, QString* refusal) {
            m_sent << path + u'|' + preset;
            if (preset == QStringLiteral("Nobody's preset")) {
                *refusal = QStringLiteral("no such preset");
                return WindowwatchFolder::SendResult::Refused;
            }
            return WindowwatchFolder::SendResult::Sent;
        };
    }
    void TearDown() override
    {
        FormWindow::destroyAllInstances();
        WindowwatchFolder::now = nullptr;
        WindowwatchFolder::sendToApp = nullptr;
        WindowwatchFolder::chooseMenuEntry = nullptr;
        Preferences::shared() = Preferences();
        Paths::setApplicationDataFolderOverride(QString());
    }

    QString inbox() const { return m_root + QStringLiteral("/Inbox"); }
    static WindowwatchFolder& window() { return FormWindow::instance<WindowwatchFolder>(); }

    static void write(const QString& path, const QByteArray& bytes, QIODevice::OpenMode mode = QIODevice::WriteOnly)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(mode));
        file.write(bytes);
    }

    // One look of the timer, `ms` after the last.
    void tick(qint64 ms = WindowwatchFolder::kTickMs)
    {
        m_nowMs += ms;
        m_clock.advance(int(ms));
    }

    FakeTimerClock m_clock;
    ScriptedDialogService m_dialogs;
    QString m_root;
    qint64 m_nowMs = 1000000;
    QStringList m_sent;
};

} // namespace

TEST_F(WatchFolderWindow, AddingAFolderRefusesWhatCannotBeWatched)
{
    WindowwatchFolder& w = window();
    // Not empty: two entries, a hidden one among them; one entry is fine.
    const QString full = m_root + QStringLiteral("/Full");
    QDir().mkpath(full);
    write(full + QStringLiteral("/.hidden"), "x");
    write(full + QStringLiteral("/clip.mov"), "x");
    EXPECT_FALSE(w.addFolder(full));
    EXPECT_EQ(m_dialogs.messages().last(), "This folder is not empty.\n\nFirst remove all files from the folder.");
    QFile::remove(full + QStringLiteral("/clip.mov"));
    EXPECT_TRUE(w.addFolder(full));
    // Already watched, whatever the letter case.
    EXPECT_TRUE(w.addFolder(inbox()));
    const QString sameInCaps = m_root + QStringLiteral("/INBOX");
    QDir().mkpath(sameInCaps);
    EXPECT_FALSE(w.addFolder(sameInCaps));
    EXPECT_EQ(m_dialogs.messages().last(), sameInCaps + QStringLiteral(" already added as a Watchfolder"));

    ASSERT_EQ(w.watchFolderItem.size(), 2);
    EXPECT_EQ(w.watchFolderItem[1]->WatchFolderPreset, "MOV Container [.mov]");
    EXPECT_TRUE(w.watchFolderItem[1]->WatchFolderisRunning());
    EXPECT_EQ(w.ListboxWatchFolders.cellText(1, 1), "Encode to MOV Container [.mov]");
    EXPECT_TRUE(WatchFolderList::insideWatchedFolder(inbox() + QStringLiteral("/out.mp4")));

    // The eye switches watching off and on; "Edit" takes the menu's entry.
    const int width = 534;
    w.ListboxWatchFolders_CellClick(1, 23, width);
    EXPECT_TRUE(w.watchFolderItem[1]->WatchFolderisEnable);
    w.ListboxWatchFolders_CellClick(1, 22, width);
    EXPECT_FALSE(w.watchFolderItem[1]->WatchFolderisEnable);
    EXPECT_FALSE(w.watchFolderItem[1]->WatchFolderisRunning());
    w.ListboxWatchFolders_CellClick(1, 1, width);
    EXPECT_TRUE(w.watchFolderItem[1]->WatchFolderisRunning());
    int offered = 0;
    WindowwatchFolder::chooseMenuEntry = [&offered]() -> std::optional<QString> {
        ++offered;
        return QStringLiteral("H264 High Profile [.mp4]");
    };
    w.ListboxWatchFolders_CellClick(1, width - 65, width);
    EXPECT_EQ(offered, 0);
    w.ListboxWatchFolders_CellClick(1, width - 64, width);
    EXPECT_EQ(offered, 1);
    EXPECT_EQ(w.watchFolderItem[1]->WatchFolderPreset, "H264 High Profile [.mp4]");

    // Saved when the window closes, and read by the next one.
    w.close();
    FormWindow::destroyAllInstances();
    WindowwatchFolder& again = window();
    ASSERT_EQ(again.watchFolderItem.size(), 2);
    EXPECT_EQ(again.watchFolderItem[1]->volumetoWatch, inbox());
    EXPECT_EQ(again.watchFolderItem[1]->WatchFolderPreset, "H264 High Profile [.mp4]");
    EXPECT_TRUE(again.watchFolderItem[1]->WatchFolderisRunning());
}

TEST_F(WatchFolderWindow, TheSwitchNeedsAFolderAndChangesNoOtherPreference)
{
    WindowwatchFolder& w = window();
    Preferences::shared().PrefOutputFolderSameAsSource = true;
    Preferences::shared().PrefEditCommandLine = true;
    w.PrefEnableWatchFolder.setState(true);
    EXPECT_FALSE(w.PrefEnableWatchFolder.state());
    EXPECT_FALSE(m_clock.isArmed(w.TimerWatchFolder));
    EXPECT_EQ(m_dialogs.messages().last(), "There are no watch folders.\n\nPlease add at least one folder to watch.");

    ASSERT_TRUE(w.addFolder(inbox()));
    w.PrefEnableWatchFolder.setState(true);
    EXPECT_EQ(m_clock.dueInMs(w.TimerWatchFolder), WindowwatchFolder::kTickMs);
    EXPECT_TRUE(Preferences::shared().PrefEnableWatchFolder);
    EXPECT_TRUE(Preferences::shared().PrefOutputFolderSameAsSource);
    EXPECT_TRUE(Preferences::shared().PrefEditCommandLine);
    EXPECT_FALSE(Preferences::shared().PrefStartEncodingAfterAddingFiles);

    // Closing while watching asks; "Do not close" keeps it watching.
    m_dialogs.answer(DialogButton::Alternate);
    w.show();
    w.close();
    EXPECT_TRUE(w.shown());
    EXPECT_TRUE(m_clock.isArmed(w.TimerWatchFolder));
    m_dialogs.answer(DialogButton::Action);
    w.close();
    EXPECT_FALSE(w.shown());
    EXPECT_FALSE(w.PrefEnableWatchFolder.state());
    EXPECT_FALSE(m_clock.isArmed(w.TimerWatchFolder));
    EXPECT_TRUE(QFile::exists(WatchFolderList::listFilePath()));
}

TEST_F(WatchFolderWindow, AFileIsHandedOverOnceItHasSettled)
{
    WindowwatchFolder& w = window();
    ASSERT_TRUE(w.addFolder(inbox()));
    w.PrefEnableWatchFolder.setState(true);
    const QString clip = inbox() + QStringLiteral("/clip.MOV");
    const QString empty = inbox() + QStringLiteral("/empty.mp4");
    write(clip, QByteArray(1000, 'a'));
    write(empty, QByteArray());
    write(inbox() + QStringLiteral("/notes.txt"), "not media");
    w.scanFolder(*w.watchFolderItem[0]);
    ASSERT_EQ(w.pending().size(), 2);
    EXPECT_EQ(w.pending()[0].path, empty); // one walk lists last to first
    EXPECT_EQ(w.pending()[1].preset, "MOV Container [.mov]");

    // Still growing at each look: never handed over.
    for (int look = 0; look < 3; ++look) {
        write(clip, QByteArray(1000, 'b'), QIODevice::Append);
        tick();
    }
    EXPECT_TRUE(m_sent.isEmpty());
    // Unchanged for one look: handed over, once.
    tick();
    ASSERT_EQ(m_sent.size(), 1);
    EXPECT_EQ(m_sent[0], clip + QStringLiteral("|MOV Container [.mov]"));
    EXPECT_TRUE(w.WatchFolderLogArea.text().contains(
        QStringLiteral("  -  ") + clip + QStringLiteral("\nSent to Kivoset for encoding to MOV Container [.mov]\n\n")));
    for (int look = 0; look < 3; ++look)
        tick();
    EXPECT_EQ(m_sent.size(), 1); // the empty file never goes
    // The same file listed again by a later walk is not sent again…
    w.scanFolder(*w.watchFolderItem[0]);
    tick();
    tick();
    EXPECT_EQ(m_sent.size(), 1);
    // …but a file made anew under its name is.
    QThread::msleep(20);
    QFile::remove(clip);
    write(clip, QByteArray(500, 'c'));
    w.scanFolder(*w.watchFolderItem[0]);
    tick();
    tick();
    EXPECT_EQ(m_sent.size(), 2);

    // Switched off, nothing is looked at; back on, it goes on.
    w.PrefEnableWatchFolder.setState(false);
    EXPECT_FALSE(m_clock.isArmed(w.TimerWatchFolder));
}

TEST_F(WatchFolderWindow, APresetThatCannotBeHadIsRefusedOnce)
{
    WindowwatchFolder& w = window();
    ASSERT_TRUE(w.addFolder(inbox()));
    w.watchFolderItem[0]->WatchFolderPreset = QStringLiteral("Nobody's preset");
    w.PrefEnableWatchFolder.setState(true);
    write(inbox() + QStringLiteral("/clip.mp4"), QByteArray(100, 'a'));
    w.scanFolder(*w.watchFolderItem[0]);
    for (int look = 0; look < 5; ++look)
        tick();
    EXPECT_EQ(m_sent.size(), 1);
    EXPECT_EQ(w.WatchFolderLogArea.text().count(QStringLiteral("Sent to Kivoset for encoding to")), 1);
    EXPECT_EQ(w.WatchFolderLogArea.text().count(QStringLiteral("Not sent: no such preset")), 1);
}

TEST_F(WatchFolderWindow, AFolderThatDisappearsIsReportedOnce)
{
    WindowwatchFolder& w = window();
    ASSERT_TRUE(w.addFolder(inbox()));
    ASSERT_TRUE(w.watchFolderItem[0]->WatchFolderisRunning());
    ASSERT_TRUE(QDir(inbox()).removeRecursively());
    EXPECT_TRUE(TestSupport::waitFor(
        [&w] { return w.WatchFolderLogArea.text().contains(QStringLiteral("is gone: it is skipped.")); }, 20000));
    TestSupport::waitFor([] { return false; }, 1500);
    EXPECT_EQ(w.WatchFolderLogArea.text().count(QStringLiteral("is gone")), 1);
}
