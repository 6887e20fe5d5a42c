// The preferences window: its controls bound to the stored preferences and
// the preferences file, what its buttons and popups do, the preset manager,
// the sidebar and the reset.

#include "core/KeyTextStore.h"
#include "core/MainWindowState.h"
#include "core/MediaProbe.h"
#include "core/Preferences.h"
#include "core/PreferencesFile.h"
#include "core/PreferencesHooks.h"
#include "forms/kit/ComboBox.h"
#include "forms/kit/FormWindow.h"
#include "forms/settings/PageTable.h"
#include "forms/kit/Kleuren.h"
#include "forms/main/MainWindowForm.h"
#include "forms/tools/WindowFFmpegManager.h"
#include "forms/tools/WindowIntroduction.h"
#include "forms/tools/WindowPreferences.h"
#include "forms/tools/WindowSheetCreator.h"
#include "model/Properties.h"
#include "platform/Paths.h"
#include "platform/SystemInformation.h"
#include "support/ScriptedDialogService.h"
#include "support/SystemActionsRecorder.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

QString readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

void touch(const QString& path)
{
    QFile file(path);
    file.open(QIODevice::WriteOnly);
}

// What a control shows, as a user reads it: a switch "1" or "0", a popup its
// row number, a text field or combo box its text.
QString shown(const Control* control)
{
    if (const auto* check = dynamic_cast<const CheckBox*>(control))
        return check->value() ? QStringLiteral("1") : QStringLiteral("0");
    if (const auto* combo = dynamic_cast<const ComboBox*>(control))
        return combo->text();
    if (const auto* popup = dynamic_cast<const PopupMenu*>(control))
        return QString::number(popup->SelectedRowIndex());
    if (const auto* field = dynamic_cast<const TextField*>(control))
        return field->text();
    return QStringLiteral("?");
}

// The user's change of a control.
void change(Control* control, const QString& value)
{
    if (auto* check = dynamic_cast<CheckBox*>(control))
        check->setValue(value == QLatin1String("1"));
    else if (auto* combo = dynamic_cast<ComboBox*>(control))
        combo->type(value);
    else if (auto* popup = dynamic_cast<PopupMenu*>(control))
        popup->setSelectedRowIndex(value.toInt());
    else if (auto* field = dynamic_cast<TextField*>(control))
        field->type(value);
}

class WindowPreferencesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Properties::resetToProgramStart();
        FormWindow::destroyAllInstances();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        m_base = TestSupport::scratchDir() + QStringLiteral("/prefswindow-") + QString::fromUtf8(info->name());
        QDir(m_base).removeRecursively();
        QDir().mkpath(m_base + QStringLiteral("/Kivoset"));
        Paths::setApplicationDataFolderOverride(m_base + QStringLiteral("/Kivoset"));
        Preferences::shared() = Preferences();
        MainWindowState::shared() = MainWindowState();
        Kleuren::resetToStartValues();
        SystemInformation::setProcessorCountOverride(4);
        FormWindow::instance<MainWindowForm>().quitProgram = [](int) {};
    }
    void TearDown() override
    {
        FormWindow::destroyAllInstances();
        SystemInformation::setProcessorCountOverride(-1);
        Paths::setApplicationDataFolderOverride(QString());
        Properties::resetToProgramStart();
        Preferences::shared() = Preferences();
        Kleuren::resetToStartValues();
    }

    static WindowPreferences& window() { return FormWindow::instance<WindowPreferences>(); }
    QString appData() const { return m_base + QStringLiteral("/Kivoset"); }

    // A new run: nothing in memory, the preferences loaded from the file.
    static void restart()
    {
        FormWindow::destroyAllInstances();
        Properties::resetToProgramStart();
        Preferences::shared() = Preferences();
        FormWindow::instance<MainWindowForm>().quitProgram = [](int) {};
        PreferencesFile::Preferences_Load();
    }

    QString m_base;
};

} // namespace

TEST_F(WindowPreferencesTest, EveryPreferenceOfTheWindowIsARowBoundToItsField)
{
    WindowPreferences& w = window();
    EXPECT_EQ(PageTables::problems(w, w.pageTables()), QStringList());
    QStringList bound;
    for (const PageTable& table : w.pageTables()) {
        for (const PageRow& row : table.rows) {
            if (row.field.section == Section::Preferences)
                bound << QLatin1String(row.field.name);
        }
    }
    // Every preference of the window's own; the ffmpeg manager's checksum and
    // the watch-folder switch belong to their windows.
    for (const auto& field : Preferences::fields()) {
        const QString name = QLatin1String(field.info.name);
        if (!name.startsWith(QLatin1String("Pref")) && !name.startsWith(QLatin1String("RadioButtonAppearance")))
            continue;
        if (name == QLatin1String("PrefSHACheck") || name == QLatin1String("PrefEnableWatchFolder"))
            continue;
        EXPECT_TRUE(bound.contains(name)) << name.toStdString() << " has no row";
    }
}

TEST_F(WindowPreferencesTest, EveryControlRoundTripsThroughThePreferencesFile)
{
    // Each value control of the three pages: what a first start shows, the
    // user's change, and the entry the preferences file then holds.
    struct Row {
        const char* control;
        const char* firstStart;
        const char* changed;
        const char* entry;
    };
    const Row rows[] = {
        { "PrefBatchColorSet", "0", "3", "PrefBatchColorSet 3" },
        { "PrefMaxBatchThreads", "0", "7", "PrefMaxBatchThreads 7" },
        { "PrefCoreSelecting", "0", "3", "PrefCoreSelecting 3" },
        { "PrefNotifications", "0", "2", "PrefNotifications 2" },
        { "PrefUpdateFrequency", "1", "2", "PrefUpdateFrequency 2" },
        { "PrefShowDockIconProgress", "1", "0", "PrefShowDockIconProgress 0" },
        { "PrefSCloseSettingsWindowWhenConverting", "1", "0", "PrefSCloseSettingsWindowWhenConverting 0" },
        { "PrefStartEncodingAfterAddingFiles", "0", "1", "PrefStartEncodingAfterAddingFiles 1" },
        { "PrefStartEncodingSystemsleeps", "1", "0", "PrefStartEncodingSystemsleeps 0" },
        { "PrefOpenOptionWindow", "1", "0", "PrefOpenOptionWindow 0" },
        { "PrefShowPassthruWizard", "0", "1", "PrefShowPassthruWizard 1" },
        { "PrefEditMessageMetadataRotate", "1", "0", "PrefEditMessageMetadataRotate 0" },
        { "PrefHideScreenshot", "0", "1", "PrefHideScreenshot 1" },
        { "PrefSwitchtoBatchView", "1", "0", "PrefSwitchtoBatchView 0" },
        { "PrefShowExtendendInfo", "0", "1", "PrefShowExtendendInfo 1" },
        { "PrefClearLogAfterQuitting", "0", "1", "PrefClearLogAfterQuitting 1" },
        // Stored one higher from row 2 on: the code 2 never occurs.
        { "PrefPreviewPlayer", "0", "4", "PrefPreviewPlayer 5" },
        { "Prefffplaysettings", "1", "0", "Prefffplaysettings 0" },
        { "PrefSwitchShowPreviewBorder", "1", "0", "PrefSwitchShowPreviewBorder 0" },
        { "PrefAskForFileName", "0", "1", "PrefAskForFileName 1" },
        { "PrefOutputFolderSameAsSource", "0", "1", "PrefOutputFolderSameAsSource 1" },
        { "PrefOverwriteFiles", "0", "1", "PrefOverwriteFiles 1" },
        { "PrefUseSubFolder", "0", "1", "PrefUseSubFolder 1" },
        { "PrefSubFolderName", "Converted", "Done", "PrefSubFolderName Done" },
        { "PrefDeleteTargetFile", "1", "0", "PrefDeleteTargetFile 0" },
        { "PrefDeleteTargetFileafterError", "1", "0", "PrefDeleteTargetFileafterError 0" },
        { "PrefKeepDate", "0", "1", "PrefKeepDate 1" },
        { "PrefPrefixText", "", "<preset name>", "PrefPrefixText <preset name>" },
        { "PrefPrefix", "0", "1", "PrefPrefix 1" },
        { "PrefSuffixText", "", "v2", "PrefSuffixText v2" },
        { "PrefSuffix", "0", "1", "PrefSuffix 1" },
        { "PrefEditCommandLine", "0", "1", "PrefEditCommandLine 1" },
        { "PrefAutoShowFFmpegLog", "0", "1", "PrefAutoShowFFmpegLog 1" },
        { "PrefProbeSize", "50", "0", "PrefProbeSize 0" },
        { "PrefAnalyzeduration", "100", "25", "PrefAnalyzeduration 25" },
        { "PrefDVDRegion", "0", "2", "PrefDVDRegion 2" },
        { "PrefSubsCharsetEncoding", "1", "0", "PrefSubsCharsetEncoding 0" },
        { "PrefSubsAutoAdding", "1", "3", "PrefSubsAutoAdding 3" },
        { "PrefAfterFinished", "2", "6", "PrefAfterFinished 6" },
        { "PrefAddToiTunes", "0", "1", "PrefAddToiTunes 1" },
        // Kept under the name without its prefix.
        { "PrefPlayNotification", "0", "1", "PlayNotification 1" },
        { "PrefSendtoTrash", "0", "1", "PrefSendtoTrash 1" },
        { "PrefCreateThumbnailWidth", "200", "300", "PrefCreateThumbnailWidth 300" },
        { "PrefCreateThumbnailHeight", "120", "150", "PrefCreateThumbnailHeight 150" },
        { "PrefCreateThumbnail", "0", "1", "PrefCreateThumbnail 1" },
        { "PrefCreateThumbnailSheet", "0", "1", "PrefCreateThumbnailSheet 1" },
    };

    // The first start writes its file; then the user opens the window.
    PreferencesFile::Preferences_Save();
    WindowPreferences& w = window();
    w.show();
    for (const Row& r : rows) {
        SCOPED_TRACE(r.control);
        Control* control = w.control(QString::fromLatin1(r.control));
        ASSERT_TRUE(control);
        EXPECT_EQ(shown(control), QString::fromLatin1(r.firstStart));
        change(control, QString::fromLatin1(r.changed));
        EXPECT_EQ(shown(control), QString::fromLatin1(r.changed));
    }
    w.close();
    EXPECT_FALSE(w.shown());

    const QString file = readAll(PreferencesFile::filePath());
    for (const Row& r : rows) {
        SCOPED_TRACE(r.control);
        // The entry as the store writes it: its value escaped.
        const QString entry = QLatin1String(r.entry);
        const qsizetype blank = entry.indexOf(QLatin1Char(' '));
        const QString stored = blank < 0 ? entry : entry.left(blank + 1) + KeyTextStore::escapeValue(entry.mid(blank + 1));
        EXPECT_TRUE(file.contains(QStringLiteral("<key>%1</key>").arg(stored)));
    }

    restart();
    WindowPreferences& again = window();
    again.show();
    for (const Row& r : rows) {
        SCOPED_TRACE(r.control);
        EXPECT_EQ(shown(again.control(QString::fromLatin1(r.control))), QString::fromLatin1(r.changed));
    }
}

TEST_F(WindowPreferencesTest, ConvertingDefaultsReachTheProbeAndTheFinishingSteps)
{
    WindowPreferences& w = window();
    const Preferences& prefs = Preferences::shared();
    const QString source = QStringLiteral("/clips/a b.mov");

    // "50" gives 50 million bytes to read; 0 leaves the option out.
    EXPECT_EQ(w.PrefProbeSize.text(), "50");
    EXPECT_TRUE(MediaProbe::probeArguments(prefs.PrefProbeSize, prefs.PrefAnalyzeduration, source)
                    .startsWith(QStringLiteral("-probesize 50M -analyzeduration 100M ")));
    ASSERT_TRUE(w.PrefProbeSize.type(QStringLiteral("0")));
    EXPECT_FALSE(MediaProbe::probeArguments(prefs.PrefProbeSize, prefs.PrefAnalyzeduration, source)
                     .contains(QStringLiteral("-probesize")));
    // Digits only, seven at most.
    EXPECT_FALSE(w.PrefProbeSize.type(QStringLiteral("12a")));
    EXPECT_FALSE(w.PrefProbeSize.type(QStringLiteral("12345678")));
    EXPECT_EQ(prefs.PrefProbeSize, "0");

    auto* charset = w.control<PopupMenu>(QStringLiteral("PrefSubsCharsetEncoding"));
    ASSERT_TRUE(charset);
    EXPECT_EQ(charset->rowCount(), 98);
    EXPECT_EQ(charset->text(), "UTF-8");
    auto* related = w.control<PopupMenu>(QStringLiteral("PrefSubsAutoAdding"));
    EXPECT_EQ(related->text(), "Ask to add as Soft or Hard burning Subtitles");
    auto* finished = w.control<PopupMenu>(QStringLiteral("PrefAfterFinished"));
    EXPECT_EQ(finished->text(), "Show All Converted Files");
    EXPECT_EQ(w.control<TextField>(QStringLiteral("PrefCreateThumbnailWidth"))->text(), "200");
    EXPECT_EQ(w.control<TextField>(QStringLiteral("PrefCreateThumbnailHeight"))->text(), "120");
    auto* prefix = w.control<ComboBox>(QStringLiteral("PrefPrefixText"));
    EXPECT_EQ(prefix->rows(), QStringList({ "<video codec>", "<encoding date>", "<preset name>" }));
    EXPECT_EQ(prefix->SelectedRowIndex(), -1);
    EXPECT_TRUE(w.PrefOutputFolder.readOnly());
}

TEST_F(WindowPreferencesTest, GeneralPopupsAndTheirEffects)
{
    WindowPreferences& w = window();
    MainWindowForm& main = FormWindow::instance<MainWindowForm>();

    // Two design rows, then one per processor; "Use 1 Cores" keeps its plural.
    EXPECT_EQ(w.PrefCoreSelecting.rowCount(), 6);
    EXPECT_EQ(w.PrefCoreSelecting.rowText(2), "Use 1 Cores");
    EXPECT_EQ(w.PrefCoreSelecting.rowText(5), "Use 4 Cores");

    const struct {
        int row;
        int periodMs;
    } frequencies[] = { { 0, 1000 }, { 2, 250 }, { 1, 500 } };
    for (const auto& f : frequencies) {
        w.PrefUpdateFrequency.setSelectedRowIndex(f.row);
        EXPECT_EQ(main.ProgressUpdateTimer.Period(), f.periodMs) << f.row;
    }

    w.PrefBatchColorSet.setSelectedRowIndex(5);
    EXPECT_EQ(MainWindowState::shared().NSTableViewThickRowHeight, 166);
    w.PrefBatchColorSet.setSelectedRowIndex(2);
    EXPECT_EQ(MainWindowState::shared().NSTableViewThickRowHeight, 170);
    EXPECT_EQ(MainWindowState::shared().NSTableViewThickIntercellSpacing, 0);
    EXPECT_EQ(Preferences::shared().PrefBatchColorSet, 2);

    // "Original" disables the width, which no one can type into.
    EXPECT_TRUE(w.PrefffPlayWidth.readOnly());
    EXPECT_EQ(w.PrefffPlayWidth.text(), "800");
    w.Prefffplaysettings.setSelectedRowIndex(0);
    EXPECT_FALSE(w.PrefffPlayWidth.enabled());
    w.Prefffplaysettings.setSelectedRowIndex(1);
    EXPECT_TRUE(w.PrefffPlayWidth.enabled());

    // The log switch is mirrored at once.
    w.PrefClearLogAfterQuitting.setState(true);
    EXPECT_TRUE(Properties::PrefClearLogAfterQuittingCache);
    w.PrefClearLogAfterQuitting.setState(false);
    EXPECT_FALSE(Properties::PrefClearLogAfterQuittingCache);
}

TEST_F(WindowPreferencesTest, PreviewPlayerRowsFollowWhatIsOnPath)
{
    // A PATH with an mpv but no VLC.
    const QString bin = m_base + QStringLiteral("/bin");
    QDir().mkpath(bin);
    touch(bin + QStringLiteral("/mpv"));
    QFile::setPermissions(bin + QStringLiteral("/mpv"), QFile::ReadOwner | QFile::ExeOwner);
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", bin.toUtf8());
    WindowPreferences& w = window();
    qputenv("PATH", path);

    PopupMenu& players = w.PrefPreviewPlayer;
    EXPECT_EQ(players.rows(),
        QStringList({ "FFmpeg-Pipe", "QT Player", "VLC Player", "IINA Player", "MPV Player" }));
    EXPECT_TRUE(players.rowVisible(WindowPreferences::kPlayerPipe));
    EXPECT_FALSE(players.rowVisible(WindowPreferences::kPlayerQuickTime));
    EXPECT_FALSE(players.rowVisible(WindowPreferences::kPlayerIINA));
    EXPECT_FALSE(players.rowEnabled(WindowPreferences::kPlayerVLC));
    EXPECT_TRUE(players.rowEnabled(WindowPreferences::kPlayerMPV));
    EXPECT_EQ(Properties::MPVFolder.path(), bin + QStringLiteral("/mpv"));
    EXPECT_TRUE(Properties::vlcFolder.isAbsent());
}

TEST_F(WindowPreferencesTest, DestinationFolderIsTakenOnlyWhenWritable)
{
    SystemActionsRecorder actions;
    ScriptedDialogService dialogs;
    WindowPreferences& w = window();
    const QString writable = m_base + QStringLiteral("/Out put");
    const QString readOnly = m_base + QStringLiteral("/locked");
    QDir().mkpath(writable);
    QDir().mkpath(readOnly);
    QFile::setPermissions(readOnly, QFile::ReadOwner | QFile::ExeOwner);
    Properties::OutputPath = FileRef(m_base);

    // Cancelled: nothing changes.
    dialogs.answerFile(QString());
    w.Button1.press();
    EXPECT_EQ(Properties::OutputPath.path(), m_base);
    ASSERT_EQ(dialogs.records().size(), 1u);
    const FileChooserRequest& asked = dialogs.records().at(0).chooser;
    EXPECT_EQ(asked.kind, FileChooserKind::Folder);
    EXPECT_EQ(asked.title, "Destination Folder");
    EXPECT_EQ(asked.message, "Choose Destination Folder");
    EXPECT_EQ(asked.prompt, "Select");
    EXPECT_EQ(asked.initialFolder, Paths::moviesFolder());

    // Writable, with an empty batch list: taken without a word.
    dialogs.answerFile(writable);
    w.Button1.press();
    EXPECT_EQ(Properties::OutputPath.path(), writable);
    EXPECT_EQ(w.PrefOutputFolder.text(), writable);
    EXPECT_EQ(Preferences::shared().PrefOutputFolder, writable);
    EXPECT_EQ(dialogs.messages().size(), 0);

    // With items in the list, the notice that they keep theirs.
    Properties::batchList << std::make_shared<batchObject>();
    dialogs.answerFile(writable);
    w.Button1.press();
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_EQ(dialogs.messages().at(0), "The new destination folder will be used for newly added batch files.\n\n"
                                        "The current batch file(s) will use the previous destination folder.");

    // Not writable: the warning, the folder stays. (Root may write into any
    // folder of its own, but not into a process's folder.)
    const QString refused = TestSupport::runsAsRoot() ? QStringLiteral("/proc/1") : readOnly;
    ASSERT_FALSE(QFileInfo(refused).isWritable());
    dialogs.answerFile(refused);
    dialogs.answer(DialogButton::Action);
    w.Button1.press();
    EXPECT_EQ(Properties::OutputPath.path(), writable);
    ASSERT_EQ(dialogs.messages().size(), 2);
    EXPECT_EQ(dialogs.messages().at(1),
        refused + QStringLiteral("/\r\ryou do not have writting permission for this folder"));
    EXPECT_EQ(dialogs.records().back().dialog.icon, DialogIcon::Caution);
    QFile::setPermissions(readOnly, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    // The chosen folder is the one the file keeps.
    w.close();
    EXPECT_TRUE(readAll(PreferencesFile::filePath()).contains(QStringLiteral("outputPath ") + QString(writable).replace(u' ', QStringLiteral("\\ "))));
}

TEST_F(WindowPreferencesTest, PresetManagerListsRemovesAndOpensOnlyPresetFiles)
{
    SystemActionsRecorder actions;
    const QString folder = appData();
    for (const char* name : { "b.prf", "A.PRF", "notes.prf.txt", "readme" })
        touch(folder + u'/' + QLatin1String(name));
    const QString outside = m_base + QStringLiteral("/elsewhere.prf");
    touch(outside);
    WindowPreferences& w = window();

    // Pressing the entry shows the page and lists the presets.
    w.entryMouseDown(WindowPreferences::kPresetManagerPage);
    w.entryMouseUp(WindowPreferences::kPresetManagerPage);
    EXPECT_EQ(w.PagePanel1.panelIndex(), WindowPreferences::kPresetManagerPage);
    ASSERT_EQ(w.UserPresetList.rowCount(), 2);
    EXPECT_EQ(w.UserPresetList.cellText(0, 0), "A.PRF");
    EXPECT_EQ(w.UserPresetList.cellText(1, 0), "b.prf");
    EXPECT_EQ(w.UserPresetList.cellText(1, 1), folder + QStringLiteral("/b.prf"));

    // Nothing selected: nothing goes.
    w.PushButton4.press();
    EXPECT_EQ(w.UserPresetList.rowCount(), 2);

    Properties::presetmenuCache = 7;
    w.UserPresetList.setSelectedRowIndex(1);
    w.PushButton4.press();
    EXPECT_FALSE(QFileInfo::exists(folder + QStringLiteral("/b.prf")));
    EXPECT_EQ(w.UserPresetList.rowCount(), 1);
    EXPECT_EQ(Properties::presetmenuCache, 0);

    // Other keys leave it; Delete removes, and the key goes on to the list.
    w.UserPresetList.setSelectedRowIndex(0);
    EXPECT_FALSE(w.UserPresetList_KeyDown(QChar(u'a')));
    EXPECT_EQ(w.UserPresetList.rowCount(), 1);
    EXPECT_FALSE(w.UserPresetList_KeyDown(QChar(127)));
    EXPECT_FALSE(QFileInfo::exists(folder + QStringLiteral("/A.PRF")));
    EXPECT_EQ(w.UserPresetList.rowCount(), 0);

    // A row naming a file outside the preset folder loses its row only.
    w.UserPresetList.addRow({ QStringLiteral("elsewhere.prf"), outside });
    w.UserPresetList.setSelectedRowIndex(0);
    w.UserPresetList_KeyDown(QChar(8));
    EXPECT_EQ(w.UserPresetList.rowCount(), 0);
    EXPECT_TRUE(QFileInfo::exists(outside));

    // A folder with a single entry leaves the list as it is.
    QFile::remove(folder + QStringLiteral("/notes.prf.txt"));
    w.UserPresetList.addRow({ QStringLiteral("kept.prf"), QString() });
    w.LoadUserPresetsintoList();
    EXPECT_EQ(w.UserPresetList.rowCount(), 1);

    w.PushButton3.press();
    EXPECT_EQ(actions.calls, QStringList { QStringLiteral("openFolder ") + folder });
}

TEST_F(WindowPreferencesTest, SidebarHighlightsThePageShownAndOpensTheManager)
{
    WindowPreferences& w = window();
    const auto highlighted = [&w] {
        QList<int> entries;
        for (int i = 0; i < WindowPreferences::kEntryCount; ++i) {
            if (w.entryHighlighted(i))
                entries << i;
        }
        return entries;
    };
    EXPECT_EQ(w.PagePanel1.panelIndex(), 0);
    EXPECT_EQ(highlighted(), QList<int> { 0 });

    w.entryMouseDown(1);
    EXPECT_EQ(highlighted(), QList<int> { 0 });
    w.entryMouseUp(1);
    EXPECT_EQ(highlighted(), QList<int> { 1 });

    // FFmpeg Manager alone is highlighted while it is held; the page stays.
    // Without a program in use it leads to the install page.
    EXPECT_TRUE(w.entryMouseDown(WindowPreferences::kFFmpegManagerEntry));
    EXPECT_EQ(highlighted(), QList<int> { 3 });
    w.entryMouseUp(WindowPreferences::kFFmpegManagerEntry);
    EXPECT_EQ(highlighted(), QList<int> { 1 });
    EXPECT_EQ(w.PagePanel1.panelIndex(), 1);
    WindowIntroduction& intro = FormWindow::instance<WindowIntroduction>();
    EXPECT_TRUE(intro.shown());
    EXPECT_EQ(intro.PagePanelIntroduction.panelIndex(), WindowIntroduction::kInstallFFmpegPage);
    EXPECT_FALSE(FormWindow::hasInstance<WindowFFmpegManager>());

    // With one, the manager shows.
    intro.hide();
    Properties::FFmpegPath = FileRef(m_base + QStringLiteral("/gone/ffmpeg"));
    w.entryMouseDown(WindowPreferences::kFFmpegManagerEntry);
    w.entryMouseUp(WindowPreferences::kFFmpegManagerEntry);
    EXPECT_TRUE(FormWindow::instance<WindowFFmpegManager>().shown());
    EXPECT_FALSE(intro.shown());
    EXPECT_EQ(w.ActivePane, 0);
}

TEST_F(WindowPreferencesTest, DarkAppearanceIsAppliedAtOnceWithoutAQuestion)
{
    ScriptedDialogService dialogs;
    PreferencesFile::Preferences_Save();
    WindowPreferences& w = window();
    w.show();
    EXPECT_TRUE(w.RadioButtonAppearanceLight.value());

    w.RadioButtonAppearanceDark.setValue(true);
    EXPECT_EQ(Properties::AppearanceMode, 1);
    EXPECT_FALSE(w.RadioButtonAppearanceLight.value());
    EXPECT_EQ(Kleuren::colorGeneralText, QColor(Qt::white));
    EXPECT_TRUE(dialogs.records().empty());

    w.close();
    EXPECT_TRUE(readAll(PreferencesFile::filePath()).contains(QStringLiteral("RadioButtonAppearance 1")));
    restart();
    EXPECT_EQ(Properties::AppearanceMode, 1);
    EXPECT_TRUE(window().RadioButtonAppearanceDark.value());

    window().RadioButtonAppearanceLight.setValue(true);
    EXPECT_EQ(Properties::AppearanceMode, 0);
    EXPECT_EQ(Kleuren::colorGeneralText, QColor(Qt::black));
}

TEST_F(WindowPreferencesTest, ClosingSavesAndHidesTheSheetWindowToo)
{
    WindowPreferences& w = window();
    w.show();
    w.PushButton11.press();
    WindowSheetCreator& sheets = FormWindow::instance<WindowSheetCreator>();
    EXPECT_TRUE(sheets.shown());
    EXPECT_FALSE(sheets.PushButtonCreate.visible());
    EXPECT_FALSE(sheets.PushButtonSet.visible());
    EXPECT_FALSE(sheets.TextFieldFile.visible());
    EXPECT_FALSE(sheets.LabelCreateFile.visible());
    EXPECT_FALSE(sheets.ProgressBarCreator.visible());

    EXPECT_FALSE(QFileInfo::exists(PreferencesFile::filePath()));
    w.close();
    EXPECT_FALSE(w.shown());
    EXPECT_FALSE(sheets.shown());
    EXPECT_TRUE(QFileInfo::exists(PreferencesFile::filePath()));

    // Quitting closes it without a save of its own.
    QFile::remove(PreferencesFile::filePath());
    w.show();
    w.close(true);
    EXPECT_FALSE(QFileInfo::exists(PreferencesFile::filePath()));
}

TEST_F(WindowPreferencesTest, ResetDeletesTheFileAndNothingWritesItBackInThisRun)
{
    ScriptedDialogService dialogs;
    const QString other = appData() + QStringLiteral("/mine.prf");
    touch(other);
    PreferencesFile::Preferences_Save();
    WindowPreferences& w = window();
    w.show();
    change(w.control(QStringLiteral("PrefKeepDate")), QStringLiteral("1"));
    w.close();
    EXPECT_TRUE(readAll(PreferencesFile::filePath()).contains(QStringLiteral("<key>PrefKeepDate 1</key>")));

    w.show();
    w.PushButton10.press();
    EXPECT_FALSE(QFileInfo::exists(PreferencesFile::filePath()));
    EXPECT_TRUE(QFileInfo::exists(other));
    EXPECT_EQ(dialogs.messages(), QStringList { "All settings are now reset.\n\nPlease Quit Kivoset and restart." });
    EXPECT_FALSE(w.shown());
    EXPECT_FALSE(w.dontsave);
    // The values in memory stay; neither a later close nor the end of the run
    // writes them back.
    EXPECT_TRUE(Preferences::shared().PrefKeepDate);
    w.show();
    w.close();
    EXPECT_FALSE(WindowPreferences::saveAtQuit());
    EXPECT_FALSE(QFileInfo::exists(PreferencesFile::filePath()));

    // The next start is a first start, with the default values.
    restart();
    EXPECT_FALSE(Properties::preferencesReset);
    window().show();
    EXPECT_EQ(shown(window().control(QStringLiteral("PrefKeepDate"))), "0");
    EXPECT_TRUE(QFileInfo::exists(PreferencesFile::filePath()));

    // Without a reset, the end of the run saves.
    QFile::remove(PreferencesFile::filePath());
    EXPECT_TRUE(WindowPreferences::saveAtQuit());
    EXPECT_TRUE(QFileInfo::exists(PreferencesFile::filePath()));
}

TEST_F(WindowPreferencesTest, TheWindowShowsWhatOthersStoredMeanwhile)
{
    WindowPreferences& w = window();
    w.show();
    w.close();
    // The after-finish action "Shutdown System ones" sets its row back.
    Preferences::shared().PrefAfterFinished = 0;
    Preferences::shared().PrefEditCommandLine = true;
    w.show();
    EXPECT_EQ(shown(w.control(QStringLiteral("PrefAfterFinished"))), "0");
    EXPECT_EQ(shown(w.control(QStringLiteral("PrefEditCommandLine"))), "1");
    // Showing writes nothing back.
    EXPECT_EQ(Preferences::shared().PrefAfterFinished, 0);
}

TEST_F(WindowPreferencesTest, TheUpdateFeedAddressIsEmptyOrHttps)
{
    PreferencesFile::Preferences_Save();
    WindowPreferences& w = window();
    w.show();
    EXPECT_EQ(w.PrefUpdateFeedAddress.text(), "");
    const QString feed = QStringLiteral("https://updates.example.org/Kivoset5.appcast");
    // What the user types, what is stored afterwards, and whether leaving the
    // field refuses it (the field then shows the stored address again).
    struct Case {
        const char* typed;
        QString stored;
        bool refused;
    };
    const Case cases[] = {
        { "http://updates.example.org/Kivoset5.appcast", "", true },
        { "ftp://updates.example.org/Kivoset5.appcast", "", true },
        { "updates.example.org/Kivoset5.appcast", "", true },
        { "https://updates.example.org/Kivoset5.appcast", feed, false },
        { "file:///home/user/Kivoset5.appcast", feed, true },
        { "http://192.168.1.5/Kivoset5.appcast", feed, true },
        { "http://127.0.0.1:8080/Kivoset5.appcast", "http://127.0.0.1:8080/Kivoset5.appcast", false },
        { "", "", false },
        { "  https://updates.example.org/Kivoset5.appcast  ", feed, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        ScriptedDialogService dialogs;
        w.PrefUpdateFeedAddress.focusReceived();
        w.PrefUpdateFeedAddress.type(QString::fromLatin1(c.typed));
        w.PrefUpdateFeedAddress.focusLost();
        EXPECT_EQ(Preferences::shared().PrefUpdateFeedAddress, c.stored);
        EXPECT_EQ(dialogs.messages(),
            c.refused ? QStringList { WindowPreferences::kFeedAddressRefused } : QStringList());
        if (c.refused)
            EXPECT_EQ(w.PrefUpdateFeedAddress.text(), c.stored);
    }
    // The address outlives the run.
    w.close();
    EXPECT_TRUE(readAll(PreferencesFile::filePath())
                    .contains(QStringLiteral("<key>PrefUpdateFeedAddress %1</key>").arg(KeyTextStore::escapeValue(feed))));
    restart();
    EXPECT_EQ(Preferences::shared().PrefUpdateFeedAddress, feed);
    window().show();
    EXPECT_EQ(window().PrefUpdateFeedAddress.text(), feed);
}
