#include "core/PreferencesFile.h"

#include "core/ApplicationLog.h"
#include "core/KeyTextStore.h"
#include "core/MainWindowState.h"
#include "core/Preferences.h"
#include "core/PreferencesHooks.h"
#include "model/Properties.h"
#include "platform/Paths.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

QByteArray readBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeBytes(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// An entry line "<key>" text "</key><false/>" and a carriage return.
QString entry(const QString& keyAndValue)
{
    return QStringLiteral("<key>") + keyAndValue + QStringLiteral("</key><false/>\r");
}

QString document(const QStringList& lines)
{
    return KeyTextStore::header() + lines.join(QString()) + KeyTextStore::footer();
}

// Every test gets its own application-data folder in the scratch folder, the
// program-start state and a PATH without ffmpeg.
class PreferencesFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        m_base = TestSupport::scratchDir() + QStringLiteral("/prefs-") + QString::fromUtf8(info->name());
        QDir(m_base).removeRecursively();
        QDir().mkpath(m_base + QStringLiteral("/bin"));
        Paths::setApplicationDataFolderOverride(m_base + QStringLiteral("/Kivoset"));
        m_savedPath = qgetenv("PATH");
        qputenv("PATH", (m_base + QStringLiteral("/bin")).toUtf8());

        Properties::resetToProgramStart();
        Properties::applyStartupValues(FileRef(QStringLiteral("/srv/My Movies")));
        Preferences::shared() = Preferences();
        MainWindowState::shared() = MainWindowState();
        PreferencesHooks::shared() = PreferencesHooks();
        PreferencesHooks::shared().mainScreenSize = [] { return QSize(1920, 1080); };
    }

    void TearDown() override
    {
        qputenv("PATH", m_savedPath);
        Paths::setApplicationDataFolderOverride(QString());
        Properties::resetToProgramStart();
    }

    QString appData() const { return m_base + QStringLiteral("/Kivoset"); }
    QString prefsPath() const { return PreferencesFile::filePath(); }

    // A stand-in ffmpeg program (the load only checks that the file exists).
    QString program(const QString& relative) const
    {
        const QString path = m_base + QLatin1Char('/') + relative;
        writeBytes(path, "#!/bin/sh\n");
        QFile::setPermissions(path, QFile::permissions(path) | QFile::ExeOwner);
        return path;
    }

    void load(const QString& text)
    {
        writeBytes(prefsPath(), text.toUtf8());
        PreferencesFile::Preferences_Load();
    }

    QString m_base;
    QByteArray m_savedPath;
};

} // namespace

TEST_F(PreferencesFileTest, SaveWritesAKnownStateByteForByte)
{
    Preferences& p = Preferences::shared();
    p.FFmpegVersionList.rows
        = { { "ffmpeg", "/usr/bin/ffmpeg" }, { "Copy", "/USR/BIN/FFMPEG" }, { "Own", "/opt/ff/FFmpeg" } };
    p.FFmpegVersionList.SelectedRowIndex = 2;

    ASSERT_TRUE(PreferencesFile::Preferences_Save());
    QString expected = QStringLiteral(R"(<key>currentEncodeContainer MOV</key><false/>
<key>currentEncodepreset MOV Container [.mov]</key><false/>
<key>currentEncodepresetName MOV Container [.mov]</key><false/>
<key>currentEncodeLoadMethode 1</key><false/>
<key>WatchFolderEncodeContainer MOV</key><false/>
<key>WatchFolderEncodepreset MOV Container [.mov]</key><false/>
<key>WatchFolderEncodepresetName MOV Container [.mov]</key><false/>
<key>WatchFolderEncodeLoadMethode 1</key><false/>
<key>FFmpegBinaryCount 3</key><false/>
<key>FFmpegBinaryName0 ffmpeg</key><false/>
<key>FFmpegBinaryPath0 /usr/bin/ffmpeg</key><false/>
<key>FFmpegBinaryDefault0 0</key><false/>
<key>FFmpegBinaryName2 Own</key><false/>
<key>FFmpegBinaryPath2 /opt/ff/FFmpeg</key><false/>
<key>FFmpegBinaryDefault2 1</key><false/>
<key>PrefEditCommandLine 0</key><false/>

<key>PrefAutoShowFFmpegLog 0</key><false/>

RadioButtonAppearance 0
<key>PrefMaxBatchThreads 0</key><false/>
<key>PrefCoreSelecting 0</key><false/>
<key>PrefNotifications 0</key><false/>
<key>PrefUpdateFrequency 1</key><false/>
<key>PrefPreviewPlayer 0</key><false/>
<key>PrefShowDockIconProgress 1</key><false/>
<key>PrefSCloseSettingsWindowWhenConverting 1</key><false/>
<key>PrefStartEncodingAfterAddingFiles 0</key><false/>
<key>PrefOutputFolderSameAsSource 0</key><false/>
<key>PrefOverwriteFiles 0</key><false/>
<key>PrefDeleteTargetFile 1</key><false/>
<key>PrefDeleteTargetFileafterError 1</key><false/>
<key>PrefKeepDate 0</key><false/>
<key>PrefAddToiTunes 0</key><false/>
<key>PrefAfterFinished 2</key><false/>
<key>outputPath /srv/My\ Movies</key><false/>
<key>PlayNotification 0</key><false/>
<key>PrefDVDRegion 0</key><false/>
<key>PrefSubsCharsetEncoding 1</key><false/>
<key>PrefEnableWatchFolder 0</key><false/>
<key>TestMode 0</key><false/>
<key>PrefSendtoTrash 0</key><false/>
<key>PrefCreateThumbnail 0</key><false/>
<key>PrefCreateThumbnailSheet 0</key><false/>
<key>PrefCreateThumbnailWidth 200</key><false/>
<key>PrefCreateThumbnailHeight 120</key><false/>
<key>SubsExtractToFormat 0</key><false/>
<key>PrefSubsAutoAdding 1</key><false/>
<key>PrefStartEncodingSystemsleeps 1</key><false/>
<key>PrefEditMessageMetadataRotate 1</key><false/>
<key>PrefOpenOptionWindow 1</key><false/>
<key>PrefShowPassthruWizard 0</key><false/>
<key>PrefPrefix 0</key><false/>
<key>PrefPrefixText </key><false/>
<key>PrefSuffix 0</key><false/>
<key>PrefSuffixText </key><false/>
<key>PrefAskForFileName 0</key><false/>
<key>PrefProbeSize 50</key><false/>
<key>PrefAnalyzeduration 100</key><false/>
<key>PrefHideScreenshot 0</key><false/>
<key>PrefUseSubFolder 0</key><false/>
<key>PrefSubFolderName Converted</key><false/>
<key>ViewPage 0</key><false/>
<key>PrefSwitchtoBatchView 1</key><false/>
<key>PrefClearLogAfterQuitting 0</key><false/>
<key>PrefShowExtendendInfo 0</key><false/>
<key>PrefSHACheck 1</key><false/>
<key>PrefBatchColorSet 0</key><false/>
<key>Prefffplaysettings 1</key><false/>
<key>PrefffPlayWidth 800</key><false/>
<key>PrefSwitchShowPreviewBorder 1</key><false/>
<key>PrefUpdateFeedAddress </key><false/>
<key>ThumbnailMode 0</key><false/>
<key>PopupMenuTimePostion 0</key><false/>
<key>ThumbnailCanvasSize 800x600</key><false/>
<key>SheetThumbnailWidth 200</key><false/>
<key>SheetThumbnailHeight </key><false/>
<key>ShowThumbnailTime 1</key><false/>
<key>CheckBoxFileName 1</key><false/>
<key>ShowThumbnailTime 1</key><false/>
<key>CheckBoxFileSize 1</key><false/>
<key>CheckBoxDuration 1</key><false/>
<key>CheckBoxResolution 1</key><false/>
<key>CheckBoxVideoCodec 1</key><false/>
<key>CheckBoxAudioCodec 1</key><false/>
<key>ThumbnailHeight </key><false/>
<key>ThumbnailSliderRows 6</key><false/>
<key>ThumbnailSliderColumns 6</key><false/>
<key>ThumbnailSliderGaps 0</key><false/>
<key>ThumbnailImageFormat 0</key><false/>
<key>ThumbsTextColorRed 255</key><false/>
<key>ThumbsTextColorGreen 255</key><false/>
<key>ThumbsTextColorBlue 255</key><false/>
<key>ThumbsBackgroundColorRed 0</key><false/>
<key>ThumbsBackgroundColorGreen 0</key><false/>
<key>ThumbsBackgroundColorBlue 0</key><false/>
<key>ThumbsBackShadowColorRed 102</key><false/>
<key>ThumbsBackShadowColorGreen 102</key><false/>
<key>ThumbsBackShadowColorBlue 102</key><false/>
<key>CheckBoxShadows 0</key><false/>
<key>showContainerDetails 0</key><false/>
<key>ThickOrThin 0</key><false/>
)");
    expected.replace(QLatin1Char('\n'), QLatin1Char('\r'));
    const QByteArray written = readBytes(prefsPath());
    EXPECT_EQ(QString::fromUtf8(written), KeyTextStore::header() + expected + KeyTextStore::footer());
    EXPECT_TRUE(written.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
    EXPECT_TRUE(written.endsWith("</dict>\r</plist>\r"));
    EXPECT_FALSE(written.contains('\n'));

    // Nothing changed: a second save writes the same file.
    ASSERT_TRUE(PreferencesFile::Preferences_Save());
    EXPECT_EQ(readBytes(prefsPath()), written);
    EXPECT_FALSE(Properties::isSaving);
    EXPECT_FALSE(Properties::dontChange);
}

TEST_F(PreferencesFileTest, EveryEntryRoundTrips)
{
    // A file exists, so the save keeps every switch as set below.
    ASSERT_TRUE(PreferencesFile::Preferences_Save());
    Preferences& p = Preferences::shared();
    // Values the load derives from others, or does not restore.
    const QStringList derived { "PrefOutputFolder", "RadioButtonAppearanceLight", "RadioButtonAppearanceDark",
        "PrefEnableWatchFolder" };
    quint32 colour = 0x102030;
    for (const auto& row : Preferences::fields()) {
        const QString name = QString::fromUtf8(row.info.name);
        if (derived.contains(name))
            continue;
        const QVariant current = row.get(p);
        switch (row.info.type) {
        case FieldType::Boolean:
            row.set(p, !current.toBool());
            break;
        case FieldType::Integer:
            row.set(p, current.toLongLong() + 3);
            break;
        case FieldType::Text:
            row.set(p,
                name.contains(QLatin1String("Thumbnail")) ? QStringLiteral("640px")
                                                          : QStringLiteral("text </b> of ") + name);
            break;
        case FieldType::Colour:
            row.set(p, QVariant::fromValue(Colour { colour += 0x010203 }));
            break;
        default:
            FAIL() << "no changed value for " << row.info.name;
        }
    }
    for (int i = 0; i < 12; ++i)
        p.FFmpegVersionList.rows.append(
            { QStringLiteral("Program %1").arg(i), program(QStringLiteral("programs/ff mpeg %1").arg(i)) });
    p.FFmpegVersionList.SelectedRowIndex = 11;

    QDir().mkpath(m_base + QStringLiteral("/Out put"));
    Properties::OutputPath = FileRef(m_base + QStringLiteral("/Out put"));
    Properties::CurrentEncodeContainer = QStringLiteral("MKV");
    Properties::CurrentEncodepreset = QStringLiteral("MKV Container [.mkv]");
    Properties::CurrentEncodepresetName = QStringLiteral("Name with </b and blanks");
    Properties::WatchFolderEncodeContainer = QStringLiteral("MP4");
    Properties::WatchFolderEncodepreset = QStringLiteral("MP4 preset");
    Properties::WatchFolderEncodepresetName = QStringLiteral("Watch name");
    Properties::WatchFolderEncodeLoadMethode = 0;
    Properties::AppearanceMode = 0;
    Properties::TestMode = true;
    Properties::subsExtractToFormat = 3;
    Properties::showContainerDetails = true;
    Properties::ThickOrThin = 1;
    MainWindowState::shared().PagePanelMainWindow = 4;

    const Preferences saved = p;
    ASSERT_TRUE(PreferencesFile::Preferences_Save());

    Properties::resetToProgramStart();
    Properties::applyStartupValues(FileRef(QStringLiteral("/srv/My Movies")));
    p = Preferences();
    MainWindowState::shared() = MainWindowState();
    ASSERT_TRUE(PreferencesFile::Preferences_Load());

    for (const auto& row : Preferences::fields()) {
        SCOPED_TRACE(row.info.name);
        if (!derived.contains(QString::fromUtf8(row.info.name)))
            EXPECT_EQ(row.get(p), row.get(saved));
    }
    EXPECT_EQ(p.FFmpegVersionList, saved.FFmpegVersionList);
    EXPECT_EQ(Properties::FFmpegPath.path(), saved.FFmpegVersionList.rows[11].path);
    EXPECT_EQ(Properties::OutputPath.path(), m_base + QStringLiteral("/Out put"));
    EXPECT_EQ(p.PrefOutputFolder, m_base + QStringLiteral("/Out put"));
    EXPECT_EQ(Properties::AppearanceMode, 0);
    EXPECT_TRUE(p.RadioButtonAppearanceLight);
    EXPECT_FALSE(p.RadioButtonAppearanceDark);
    EXPECT_EQ(Properties::CurrentEncodeContainer, QStringLiteral("MKV"));
    EXPECT_EQ(Properties::CurrentEncodepreset, QStringLiteral("MKV Container [.mkv]"));
    EXPECT_EQ(Properties::CurrentEncodepresetName, QStringLiteral("Name with </b and blanks"));
    EXPECT_EQ(Properties::currentEncodeLoadMethode, 1);
    EXPECT_EQ(Properties::WatchFolderEncodeContainer, QStringLiteral("MP4"));
    EXPECT_EQ(Properties::WatchFolderEncodepreset, QStringLiteral("MP4 preset"));
    EXPECT_EQ(Properties::WatchFolderEncodepresetName, QStringLiteral("Watch name"));
    EXPECT_EQ(Properties::WatchFolderEncodeLoadMethode, 0);
    EXPECT_TRUE(Properties::TestMode);
    EXPECT_EQ(Properties::subsExtractToFormat, 3);
    EXPECT_TRUE(Properties::showContainerDetails);
    EXPECT_EQ(Properties::ThickOrThin, 1);
    EXPECT_EQ(Properties::PrefClearLogAfterQuittingCache, saved.PrefClearLogAfterQuitting);
    const MainWindowState& mainWindow = MainWindowState::shared();
    EXPECT_EQ(mainWindow.PagePanelMainWindow, 4);
    EXPECT_EQ(mainWindow.DisplayViewSegment, 1);
    EXPECT_EQ(mainWindow.DetailsViewSegment, 1);
    EXPECT_EQ(mainWindow.BatchViewSegment, 1);
    EXPECT_EQ(mainWindow.splitterMoves(), QList<Integer> { 25 });
    EXPECT_FALSE(Properties::dontChange);

    // What was loaded saves back into the same file.
    const QByteArray first = readBytes(prefsPath());
    p.PrefEnableWatchFolder = saved.PrefEnableWatchFolder;
    ASSERT_TRUE(PreferencesFile::Preferences_Save());
    EXPECT_EQ(readBytes(prefsPath()), first);
}

TEST_F(PreferencesFileTest, AbsentEntriesTakeTheirAbsentValues)
{
    load(document({}));
    const Preferences& p = Preferences::shared();
    // Rows read as 0 even where the window starts elsewhere.
    EXPECT_EQ(p.PrefUpdateFrequency, 0);
    EXPECT_EQ(p.PrefAfterFinished, 0);
    EXPECT_EQ(p.PrefSubsCharsetEncoding, 0);
    EXPECT_EQ(p.PrefSubsAutoAdding, 0);
    EXPECT_EQ(p.PrefBatchColorSet, 0);
    EXPECT_EQ(p.Prefffplaysettings, 0);
    EXPECT_EQ(p.PrefSHACheck, 0);
    // Switches tested for "0" stay on; the others are off.
    EXPECT_TRUE(p.PrefShowDockIconProgress);
    EXPECT_TRUE(p.PrefSCloseSettingsWindowWhenConverting);
    EXPECT_TRUE(p.PrefDeleteTargetFile);
    EXPECT_TRUE(p.PrefDeleteTargetFileafterError);
    EXPECT_TRUE(p.PrefStartEncodingSystemsleeps);
    EXPECT_TRUE(p.PrefEditMessageMetadataRotate);
    EXPECT_FALSE(p.PrefOpenOptionWindow);
    EXPECT_FALSE(p.PrefSwitchtoBatchView);
    EXPECT_FALSE(p.PrefSwitchShowPreviewBorder);
    // Texts with their fall-backs.
    EXPECT_EQ(p.PrefCreateThumbnailWidth, QStringLiteral(" 320"));
    EXPECT_EQ(p.PrefCreateThumbnailHeight, QStringLiteral(" 180"));
    EXPECT_EQ(p.PrefProbeSize, QStringLiteral("50"));
    EXPECT_EQ(p.PrefAnalyzeduration, QStringLiteral("100"));
    EXPECT_EQ(p.PrefSubFolderName, QStringLiteral("Converted"));
    EXPECT_EQ(p.PrefffPlayWidth, QStringLiteral("800"));
    EXPECT_TRUE(p.PrefPrefixText.isEmpty());
    // No update feed: no update check asks the network.
    EXPECT_TRUE(p.PrefUpdateFeedAddress.isEmpty());
    // Without an appearance line the appearance is dark.
    EXPECT_EQ(Properties::AppearanceMode, 1);
    EXPECT_TRUE(p.RadioButtonAppearanceDark);
    // The selections fall back to the default preset; the output folder stays.
    EXPECT_EQ(Properties::CurrentEncodeContainer, QStringLiteral("MOV"));
    EXPECT_EQ(Properties::WatchFolderEncodepresetName, QStringLiteral("MOV Container [.mov]"));
    EXPECT_EQ(Properties::OutputPath.path(), QStringLiteral("/srv/My Movies"));
    // Without a sheet size the contact-sheet settings keep the window's.
    EXPECT_EQ(p.SliderRows, 6);
    EXPECT_EQ(p.ThumbsBackShadowColor.rgb, 0x666666u);
    // No ffmpeg program: details pane hidden.
    const MainWindowState& mainWindow = MainWindowState::shared();
    EXPECT_FALSE(mainWindow.ContainerDetails1Visible);
    EXPECT_FALSE(mainWindow.CanvasHorizontalSplitterVisible);
    EXPECT_EQ(mainWindow.splitterMoves(), QList<Integer> { 425 });
    EXPECT_EQ(mainWindow.NSTableViewThickRowHeight, 170);
    EXPECT_EQ(mainWindow.PagePanelMainWindow, 0);
    EXPECT_EQ(Properties::ThickOrThin, 0);
    // A normal load writes nothing.
    EXPECT_EQ(readBytes(prefsPath()), document({}).toUtf8());
    EXPECT_FALSE(Properties::dontChange);
}

TEST_F(PreferencesFileTest, SingleEntriesFollowTheirRules)
{
    struct Case {
        const char* name;
        QStringList lines;
        std::function<void(const Preferences&)> check;
    };
    const Case cases[] = {
        { "a longer name does not switch off the shorter one", { entry("PrefDeleteTargetFileafterError 0") },
            [](const Preferences& p) {
                EXPECT_TRUE(p.PrefDeleteTargetFile);
                EXPECT_FALSE(p.PrefDeleteTargetFileafterError);
            } },
        { "dock icon progress 1 is on as well", { entry("PrefShowDockIconProgress 1") },
            [](const Preferences& p) { EXPECT_TRUE(p.PrefShowDockIconProgress); } },
        { "sleep switch with value 2 is on", { entry("PrefStartEncodingSystemsleeps 2") },
            [](const Preferences& p) { EXPECT_TRUE(p.PrefStartEncodingSystemsleeps); } },
        { "sleep switch written 1 then 0 is off",
            { entry("PrefStartEncodingSystemsleeps 1"), entry("PrefStartEncodingSystemsleeps 0") },
            [](const Preferences& p) { EXPECT_FALSE(p.PrefStartEncodingSystemsleeps); } },
        { "keys in other letter case", { entry("prefprefix 1"), entry("THICKORTHIN 1") },
            [](const Preferences& p) {
                EXPECT_TRUE(p.PrefPrefix);
                EXPECT_EQ(Properties::ThickOrThin, 1);
            } },
        { "thumbnail width 4.9", { entry("PrefCreateThumbnailWidth 4.9") },
            [](const Preferences& p) { EXPECT_EQ(p.PrefCreateThumbnailWidth, QStringLiteral(" 320")); } },
        { "thumbnail width 5", { entry("PrefCreateThumbnailWidth 5") },
            [](const Preferences& p) { EXPECT_EQ(p.PrefCreateThumbnailWidth, QStringLiteral("5")); } },
        { "thumbnail sizes abc and -100",
            { entry("PrefCreateThumbnailWidth abc"), entry("PrefCreateThumbnailHeight -100") },
            [](const Preferences& p) {
                EXPECT_EQ(p.PrefCreateThumbnailWidth, QStringLiteral(" 320"));
                EXPECT_EQ(p.PrefCreateThumbnailHeight, QStringLiteral(" 180"));
            } },
        { "thumbnail width 640px and an earlier fall-back",
            { entry("PrefCreateThumbnailWidth 640px"), entry("PrefCreateThumbnailHeight  180") },
            [](const Preferences& p) {
                EXPECT_EQ(p.PrefCreateThumbnailWidth, QStringLiteral("640px"));
                EXPECT_EQ(p.PrefCreateThumbnailHeight, QStringLiteral(" 180"));
            } },
        { "probe size empty and one blank", { entry("PrefProbeSize "), entry("PrefAnalyzeduration  ") },
            [](const Preferences& p) {
                EXPECT_EQ(p.PrefProbeSize, QStringLiteral("50"));
                EXPECT_EQ(p.PrefAnalyzeduration, QStringLiteral(" "));
            } },
        { "preview player code 2 selects the pipe player", { entry("PrefPreviewPlayer 2") },
            [](const Preferences& p) { EXPECT_EQ(p.PrefPreviewPlayer, 0); } },
        { "preview player code 4 selects row 3", { entry("PrefPreviewPlayer 4") },
            [](const Preferences& p) { EXPECT_EQ(p.PrefPreviewPlayer, 3); } },
        { "prefix text cut at </ and texts with blanks whole",
            { entry("PrefPrefixText a</b"), entry("PrefSuffixText <video codec> x") },
            [](const Preferences& p) {
                EXPECT_EQ(p.PrefPrefixText, QStringLiteral("a"));
                EXPECT_EQ(p.PrefSuffixText, QStringLiteral("<video codec> x"));
            } },
        { "view page 1 changes nothing", { entry("ViewPage 1") },
            [](const Preferences&) {
                EXPECT_EQ(MainWindowState::shared().PagePanelMainWindow, 0);
                EXPECT_EQ(MainWindowState::shared().DisplayViewSegment, 0);
            } },
        { "colour set classic has lower rows", { entry("PrefBatchColorSet 5") },
            [](const Preferences&) { EXPECT_EQ(MainWindowState::shared().NSTableViewThickRowHeight, 166); } },
        { "keeping the log copies the switch", { entry("PrefClearLogAfterQuitting 1") },
            [](const Preferences& p) {
                EXPECT_TRUE(p.PrefClearLogAfterQuitting);
                EXPECT_TRUE(Properties::PrefClearLogAfterQuittingCache);
            } },
        { "appearance light in any letter case", { QStringLiteral("radiobuttonappearance 0\r") },
            [](const Preferences& p) {
                EXPECT_EQ(Properties::AppearanceMode, 0);
                EXPECT_TRUE(p.RadioButtonAppearanceLight);
            } },
        { "contact sheet part skipped without a sheet size",
            { entry("ThumbnailSliderRows 3"), entry("showContainerDetails 1") },
            [](const Preferences& p) {
                EXPECT_EQ(p.SliderRows, 6);
                EXPECT_TRUE(Properties::showContainerDetails);
                // No ffmpeg program in use: the pane stays hidden all the same.
                EXPECT_FALSE(MainWindowState::shared().ContainerDetails1Visible);
                EXPECT_EQ(MainWindowState::shared().DetailsViewSegment, 0);
            } },
        { "contact sheet part with missing entries",
            { entry("ThumbnailCanvasSize 1920x1080"), entry("SheetThumbnailWidth "), entry("ThumbnailSliderGaps 3.9") },
            [](const Preferences& p) {
                EXPECT_EQ(p.ComboBoxCanvasSize, QStringLiteral("1920x1080"));
                EXPECT_EQ(p.TextFieldThumbnailWidth, QStringLiteral("200"));
                EXPECT_TRUE(p.TextFieldThumbnailHeight.isEmpty());
                EXPECT_EQ(p.SliderGaps, 3);
                EXPECT_EQ(p.SliderRows, 0);
                EXPECT_EQ(p.ThumbsTextColor.rgb, 0u);
                EXPECT_FALSE(p.CheckBoxFileName);
            } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        load(document(c.lines));
        c.check(Preferences::shared());
    }
}

TEST_F(PreferencesFileTest, HandEditedAndReorderedFiles)
{
    QDir().mkpath(m_base + QStringLiteral("/Out"));
    // The appearance line is found before the cut; entries moved in front of
    // outputPath or in front of the cutting reads are no longer seen.
    load(document({ QStringLiteral("RadioButtonAppearance 0\r"), entry("PlayNotification 1"), entry("PrefKeepDate 1"),
        entry("currentEncodeContainer MKV"), entry("currentEncodepreset MKV Container [.mkv]"),
        entry("currentEncodepresetName MKV Container [.mkv]"), entry("currentEncodeLoadMethode 1"),
        entry("outputPath " + m_base + "/Out"), entry("PrefDVDRegion 2") }));
    const Preferences& p = Preferences::shared();
    EXPECT_EQ(Properties::AppearanceMode, 0);
    EXPECT_FALSE(p.PrefKeepDate);
    EXPECT_FALSE(p.PrefPlayNotification);
    EXPECT_EQ(p.PrefDVDRegion, 2);
    EXPECT_EQ(Properties::CurrentEncodeContainer, QStringLiteral("MKV"));
    EXPECT_EQ(Properties::OutputPath.path(), m_base + QStringLiteral("/Out"));

    // Without currentEncodepresetName nothing is cut there and the name keeps
    // its start-up value.
    SetUp();
    load(document({ entry("PrefKeepDate 1"), entry("currentEncodeContainer MKV"), entry("currentEncodepreset P"),
        entry("currentEncodeLoadMethode 1") }));
    EXPECT_TRUE(Preferences::shared().PrefKeepDate);
    EXPECT_EQ(Properties::CurrentEncodepresetName, QStringLiteral("MOV Container [.mov]"));
    EXPECT_EQ(Properties::CurrentEncodepreset, QStringLiteral("P"));
}

TEST_F(PreferencesFileTest, SelectionsFallBackToTheDefaultPreset)
{
    // A user preset whose file has gone; the watch folders keep theirs.
    load(document({ entry("currentEncodeContainer MKV"), entry("currentEncodepreset mine"),
        entry("currentEncodepresetName Gone"), entry("currentEncodeLoadMethode 0"),
        entry("WatchFolderEncodeContainer MKV"), entry("WatchFolderEncodepreset mine"),
        entry("WatchFolderEncodepresetName Gone"), entry("WatchFolderEncodeLoadMethode 0") }));
    EXPECT_EQ(Properties::CurrentEncodeContainer, QStringLiteral("MOV"));
    EXPECT_EQ(Properties::CurrentEncodepresetName, QStringLiteral("MOV Container [.mov]"));
    EXPECT_EQ(Properties::currentEncodeLoadMethode, 1);
    EXPECT_EQ(Properties::WatchFolderEncodepresetName, QStringLiteral("Gone"));

    // The user preset exists: kept.
    SetUp();
    writeBytes(appData() + QStringLiteral("/Mine.prf"), "x");
    load(document({ entry("currentEncodeContainer MKV"), entry("currentEncodepreset mine"),
        entry("currentEncodepresetName Mine"), entry("currentEncodeLoadMethode 0") }));
    EXPECT_EQ(Properties::CurrentEncodepresetName, QStringLiteral("Mine"));
    EXPECT_EQ(Properties::currentEncodeLoadMethode, 0);

    // An empty watch-folder container copies all four current values.
    SetUp();
    load(document({ entry("currentEncodeContainer MP4"), entry("currentEncodepreset P4"),
        entry("currentEncodepresetName N4"), entry("currentEncodeLoadMethode 1"), entry("WatchFolderEncodeContainer "),
        entry("WatchFolderEncodepreset other") }));
    EXPECT_EQ(Properties::WatchFolderEncodeContainer, QStringLiteral("MP4"));
    EXPECT_EQ(Properties::WatchFolderEncodepreset, QStringLiteral("P4"));
    EXPECT_EQ(Properties::WatchFolderEncodepresetName, QStringLiteral("N4"));
    EXPECT_EQ(Properties::WatchFolderEncodeLoadMethode, 1);
}

TEST_F(PreferencesFileTest, FFmpegProgramList)
{
    const QString a = program(QStringLiteral("a/ffmpeg"));
    const QString b = program(QStringLiteral("b/ffmpeg"));
    Preferences& p = Preferences::shared();

    // Neighbouring rows with one path (letter case aside) are written once;
    // the selected row's program is gone by the next start.
    p.FFmpegVersionList.rows
        = { { "A", a }, { "A again", a.toUpper() }, { "B", b }, { "Gone", m_base + "/gone/ffmpeg" } };
    p.FFmpegVersionList.SelectedRowIndex = 3;
    ASSERT_TRUE(PreferencesFile::Preferences_Save());
    const QString text = QString::fromUtf8(readBytes(prefsPath()));
    EXPECT_TRUE(text.contains(QStringLiteral("<key>FFmpegBinaryCount 4</key>")));
    EXPECT_FALSE(text.contains(QStringLiteral("FFmpegBinaryName1 ")));
    p = Preferences();
    PreferencesFile::Preferences_Load();
    EXPECT_EQ(p.FFmpegVersionList.rows, (QList<FFmpegProgramRow> { { "A", a }, { "B", b } }));
    EXPECT_EQ(p.FFmpegVersionList.SelectedRowIndex, 0);
    EXPECT_EQ(Properties::FFmpegPath.path(), a);

    // A count larger than the rows, a missing name, the last default wins.
    SetUp();
    program(QStringLiteral("a/ffmpeg"));
    program(QStringLiteral("b/ffmpeg"));
    load(document({ entry("FFmpegBinaryCount 9"), entry("FFmpegBinaryPath0 " + a), entry("FFmpegBinaryDefault0 1"),
        entry("FFmpegBinaryName1 Bee"), entry("FFmpegBinaryPath1 " + b), entry("FFmpegBinaryDefault1 1") }));
    EXPECT_EQ(p.FFmpegVersionList.rows, (QList<FFmpegProgramRow> { { "", a }, { "Bee", b } }));
    EXPECT_EQ(p.FFmpegVersionList.SelectedRowIndex, 1);
    EXPECT_EQ(Properties::FFmpegPath.path(), b);

    // No entries: index 0 only, then the program's own copy.
    SetUp();
    const QString own = program(QStringLiteral("Kivoset/FFmpegTools/FFmpeg"));
    load(document({}));
    EXPECT_EQ(p.FFmpegVersionList.rows, (QList<FFmpegProgramRow> { { "FFmpeg", own } }));
    EXPECT_EQ(Properties::FFmpegPath.path(), own);
    EXPECT_TRUE(MainWindowState::shared().ContainerDetails1Visible);

    // A huge count in a hand-edited file does not hold up the start.
    SetUp();
    program(QStringLiteral("a/ffmpeg"));
    load(document({ entry("FFmpegBinaryCount 999999999999"), entry("FFmpegBinaryPath0 " + a) }));
    EXPECT_EQ(p.FFmpegVersionList.rows.size(), 1);
}

TEST_F(PreferencesFileTest, OutputFolder)
{
    const QString folder = m_base + QStringLiteral("/My Movies & $HOME");
    QDir().mkpath(folder);
    Properties::OutputPath = FileRef(folder);
    ASSERT_TRUE(PreferencesFile::Preferences_Save());
    EXPECT_TRUE(QString::fromUtf8(readBytes(prefsPath())).contains(QStringLiteral("My\\ Movies\\ \\&\\ \\$HOME")));
    Properties::OutputPath = FileRef();
    PreferencesFile::Preferences_Load();
    EXPECT_EQ(Properties::OutputPath.path(), folder);
    EXPECT_EQ(Preferences::shared().PrefOutputFolder, folder);

    // A folder that has gone gives the Movies folder; later entries are found.
    SetUp();
    load(document({ entry("outputPath " + m_base + "/gone"), entry("PlayNotification 1") }));
    EXPECT_EQ(Properties::OutputPath.path(), Paths::moviesFolder());
    EXPECT_EQ(Preferences::shared().PrefOutputFolder, QDir::toNativeSeparators(Paths::moviesFolder()));
    EXPECT_TRUE(Preferences::shared().PrefPlayNotification);
    // The stand-in is not saved as the user's choice; a folder the user
    // picks then is.
    ASSERT_TRUE(PreferencesFile::Preferences_Save());
    EXPECT_TRUE(QString::fromUtf8(readBytes(prefsPath())).contains(QStringLiteral("outputPath ") + m_base + "/gone"));
    Properties::OutputPath = FileRef(folder);
    ASSERT_TRUE(PreferencesFile::Preferences_Save());
    EXPECT_TRUE(QString::fromUtf8(readBytes(prefsPath())).contains(QStringLiteral("My\\ Movies")));
}

TEST_F(PreferencesFileTest, LoadRunsTheEffectsOfChangedPopups)
{
    int frequency = 0, colours = 0, preview = 0;
    Integer frequencySeen = -1;
    PreferencesHooks& hooks = PreferencesHooks::shared();
    hooks.PrefUpdateFrequencyChanged = [&] {
        ++frequency;
        frequencySeen = Preferences::shared().PrefUpdateFrequency;
        EXPECT_TRUE(Properties::dontChange);
    };
    hooks.PrefBatchColorSetChanged = [&] { ++colours; };
    hooks.PrefffplaysettingsChanged = [&] { ++preview; };
    load(document({ entry("PrefUpdateFrequency 2"), entry("PrefBatchColorSet 3"), entry("Prefffplaysettings 1") }));
    EXPECT_EQ(frequency, 1);
    EXPECT_EQ(frequencySeen, 2);
    EXPECT_EQ(colours, 1);
    // Prefffplaysettings was on row 1 already: no change, no effect.
    EXPECT_EQ(preview, 0);

    frequency = colours = preview = 0;
    load(document({}));
    EXPECT_EQ(frequency, 1);
    EXPECT_EQ(colours, 1);
    EXPECT_EQ(preview, 1);
}

TEST_F(PreferencesFileTest, FirstRunWithoutAnyFFmpeg)
{
    Preferences::shared().PrefDeleteTargetFile = false;
    ASSERT_TRUE(PreferencesFile::Preferences_Load());
    const MainWindowState& mainWindow = MainWindowState::shared();
    EXPECT_EQ(mainWindow.Width, 1536);
    EXPECT_EQ(mainWindow.Height, 864);
    EXPECT_EQ(mainWindow.Left, 192);
    EXPECT_EQ(mainWindow.Top, 108);
    EXPECT_FALSE(mainWindow.ContainerDetails1Visible);
    EXPECT_FALSE(mainWindow.CanvasHorizontalSplitterVisible);
    EXPECT_EQ(mainWindow.splitterMoves(), QList<Integer> { 425 });
    EXPECT_TRUE(Preferences::shared().FFmpegVersionList.rows.isEmpty());
    EXPECT_TRUE(Properties::FFmpegPath.isAbsent());
    // The file is written, with the first-save defaults.
    EXPECT_TRUE(Preferences::shared().PrefDeleteTargetFile);
    EXPECT_TRUE(KeyTextStore::getKeyBoolean(QString::fromUtf8(readBytes(prefsPath())), "PrefDeleteTargetFile 1"));
    EXPECT_TRUE(QFileInfo(appData() + QStringLiteral("/FFmpegTools")).isDir());
    EXPECT_FALSE(Properties::dontChange);
    EXPECT_FALSE(Properties::isSaving);
}

TEST_F(PreferencesFileTest, FirstRunFindsAnFFmpegProgram)
{
    struct Case {
        const char* name;
        QStringList present; // relative to the test's base folder
        QString listedPath; // relative
        QString inUse; // relative
        QString rowName;
    };
    const Case cases[] = {
        { "own copy first", { "Kivoset/FFmpegTools/FFmpeg", "Orvanti6/FFmpeg", "bin/ffmpeg" },
            "Kivoset/FFmpegTools/FFmpeg", "Kivoset/FFmpegTools/FFmpeg", "FFmpeg" },
        { "earlier installation copied", { "Orvanti6/FFmpeg", "bin/ffmpeg" }, "Kivoset/FFmpegTools/FFmpeg",
            "Orvanti6/FFmpeg", "FFmpeg" },
        { "the system's ffmpeg on PATH", { "bin/ffmpeg" }, "bin/ffmpeg", "bin/ffmpeg", "ffmpeg" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        for (const QString& relative : c.present)
            program(relative);
        ASSERT_TRUE(PreferencesFile::Preferences_Load());
        const FFmpegProgramList& list = Preferences::shared().FFmpegVersionList;
        ASSERT_EQ(list.rows.size(), 1);
        EXPECT_EQ(list.rows[0].name, c.rowName);
        EXPECT_EQ(list.rows[0].path, m_base + QLatin1Char('/') + c.listedPath);
        EXPECT_EQ(list.SelectedRowIndex, 0);
        EXPECT_EQ(Properties::FFmpegPath.path(), m_base + QLatin1Char('/') + c.inUse);
        EXPECT_TRUE(QFileInfo(m_base + QLatin1Char('/') + c.listedPath).isFile());
        // The written file names the listed program as the default.
        const QString text = QString::fromUtf8(readBytes(prefsPath()));
        EXPECT_EQ(KeyTextStore::getKeyString(text, "FFmpegBinaryPath0 "), m_base + QLatin1Char('/') + c.listedPath);
        EXPECT_TRUE(KeyTextStore::getKeyBoolean(text, "FFmpegBinaryDefault0 1"));
    }
}

TEST_F(PreferencesFileTest, FirstRunWindowGeometry)
{
    struct Case {
        Integer screenWidth, screenHeight, width, height, left, top;
    };
    const Case cases[] = {
        { 1920, 1080, 1536, 864, 192, 108 },
        { 2000, 1333, 1600, 1066, 200, 133 },
        { 1440, 900, 1300, 760, 70, 70 },
        { 1625, 1000, 1300, 800, 162, 100 },
        { 1280, 800, 1300, 760, -10, 20 },
        { 1080, 1920, 1300, 760, -110, 580 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1x%2").arg(c.screenWidth).arg(c.screenHeight).toStdString());
        Integer w = 0, h = 0, l = 0, t = 0;
        MainWindowState::firstRunGeometry(c.screenWidth, c.screenHeight, &w, &h, &l, &t);
        EXPECT_EQ(w, c.width);
        EXPECT_EQ(h, c.height);
        EXPECT_EQ(l, c.left);
        EXPECT_EQ(t, c.top);
    }
}

TEST_F(PreferencesFileTest, DamagedFileGivesFirstRunDefaultsAndALogEntry)
{
    struct Case {
        const char* name;
        QByteArray bytes;
    };
    QByteArray junk;
    for (int i = 0; i < 512; ++i)
        junk.append(char((i * 37) & 0xFF));
    const QByteArray whole = document({ entry("PrefUpdateFrequency 2"), entry("PrefKeepDate 1") }).toUtf8();
    const Case cases[] = {
        // What a crash or a full disk leaves while the file is written.
        { "empty", QByteArray() },
        { "binary junk", junk },
        { "cut short", whole.left(whole.size() / 2) },
        { "not UTF-8", whole.left(whole.size() - 20) + "\xff\xfe" + whole.right(20) },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        writeBytes(prefsPath(), c.bytes);
        ASSERT_TRUE(PreferencesFile::Preferences_Load());
        const Preferences& p = Preferences::shared();
        EXPECT_EQ(p.PrefUpdateFrequency, 1);
        EXPECT_EQ(p.PrefAfterFinished, 2);
        EXPECT_FALSE(p.PrefKeepDate);
        EXPECT_TRUE(Properties::KivosetLog.contains(QStringLiteral("The preferences could not be read")));
        // The damaged file is kept aside and a good one written.
        EXPECT_EQ(readBytes(prefsPath() + QStringLiteral(".damaged")), c.bytes);
        EXPECT_TRUE(readBytes(prefsPath()).endsWith("</plist>\r"));
        EXPECT_EQ(MainWindowState::shared().Width, 1536);
        EXPECT_FALSE(Properties::dontChange);
        // As on a first start, the system's ffmpeg is found.
        EXPECT_EQ(Properties::FFmpegPath.path(), QStandardPaths::findExecutable(QStringLiteral("ffmpeg")));
    }
}

// A disk that fills up while a save writes (here a limit on the size of the
// files the program may write) keeps the old file whole and says so in the log.
TEST_F(PreferencesFileTest, AFullDiskKeepsTheOldFiles)
{
    if (!TestSupport::isChildRun()) {
        TestSupport::ChildSettings limited;
        limited.fileSizeLimitBytes = 4096;
        const TestSupport::ChildResult child = TestSupport::runThisTestInChild(limited);
        EXPECT_TRUE(child.passed) << child.output.toStdString();
        return;
    }
    const QByteArray oldPreferences = document({ entry("PrefKeepDate 1") }).toUtf8();
    writeBytes(prefsPath(), oldPreferences);
    Preferences::shared().PrefKeepDate = false;
    EXPECT_TRUE(PreferencesFile::Preferences_Save());
    EXPECT_EQ(readBytes(prefsPath()), oldPreferences);
    EXPECT_TRUE(Properties::KivosetLog.contains(QStringLiteral("The preferences could not be saved")))
        << Properties::KivosetLog.toStdString();
    EXPECT_FALSE(Properties::isSaving);
    EXPECT_FALSE(Properties::dontChange);

    writeBytes(ApplicationLog::filePath(), "old log\n");
    Properties::KivosetLog = QString(8000, QLatin1Char('x'));
    ApplicationLog::Log_Save();
    EXPECT_EQ(readBytes(ApplicationLog::filePath()), QByteArray("old log\n"));
    EXPECT_TRUE(Properties::KivosetLog.contains(QStringLiteral("The log could not be saved")));

    // The temporary files of the failed saves are gone.
    QStringList files = QDir(appData()).entryList(QDir::Files | QDir::Hidden);
    files.sort();
    EXPECT_EQ(files.join(u' '), QStringLiteral("Kivoset5Log.log com.quorvex.kivoset5.plist"));
}

TEST_F(PreferencesFileTest, SavesDoNotOverlapAndAbsorbWriteFailures)
{
    ASSERT_TRUE(PreferencesFile::Preferences_Save());
    const QByteArray before = readBytes(prefsPath());
    Preferences::shared().PrefKeepDate = true;
    Properties::isSaving = true;
    EXPECT_FALSE(PreferencesFile::Preferences_Save());
    EXPECT_EQ(readBytes(prefsPath()), before);
    EXPECT_TRUE(Properties::isSaving);
    Properties::isSaving = false;

    // An application-data folder that cannot be made or written.
    writeBytes(m_base + QStringLiteral("/plain-file"), "x");
    Paths::setApplicationDataFolderOverride(m_base + QStringLiteral("/plain-file/Kivoset"));
    EXPECT_TRUE(PreferencesFile::Preferences_Save());
    EXPECT_FALSE(Properties::isSaving);
    EXPECT_FALSE(Properties::dontChange);
    EXPECT_TRUE(PreferencesFile::Preferences_Load());
    EXPECT_FALSE(Properties::dontChange);
}

TEST_F(PreferencesFileTest, LogLoadAndSave)
{
    const QRegularExpression launch(QStringLiteral("^Date : \\S.* \\S.* --- Launched Kivoset\n\n$"));

    ApplicationLog::Log_Load();
    ASSERT_TRUE(Properties::KivosetLog.startsWith(QLatin1Char('\n')));
    EXPECT_TRUE(launch.match(Properties::KivosetLog.mid(1)).hasMatch()) << Properties::KivosetLog.toStdString();

    writeBytes(ApplicationLog::filePath(), "abc");
    Properties::KivosetLog.clear();
    ApplicationLog::Log_Load();
    ASSERT_TRUE(Properties::KivosetLog.startsWith(QStringLiteral("abc\n")));
    EXPECT_TRUE(launch.match(Properties::KivosetLog.mid(4)).hasMatch()) << Properties::KivosetLog.toStdString();
    EXPECT_FALSE(Properties::dontChange);

    // An entry made before the log was loaded follows the launch entry.
    Properties::KivosetLog.clear();
    ApplicationLog::addEntry(QStringLiteral("Early"), QStringLiteral("detail\n"));
    ApplicationLog::Log_Load();
    EXPECT_TRUE(Properties::KivosetLog.endsWith(QStringLiteral(" --- Early\ndetail\n")));
    EXPECT_TRUE(Properties::KivosetLog.contains(QStringLiteral("Launched Kivoset\n\nDate : ")));

    Properties::KivosetLog = QStringLiteral("saved ✓\n");
    ApplicationLog::Log_Save();
    EXPECT_EQ(readBytes(ApplicationLog::filePath()), QStringLiteral("saved ✓\n").toUtf8());
    EXPECT_FALSE(Properties::isSaving);

    // Refused while the preferences are being saved.
    Properties::isSaving = true;
    Properties::KivosetLog = QStringLiteral("other");
    ApplicationLog::Log_Save();
    EXPECT_EQ(readBytes(ApplicationLog::filePath()), QStringLiteral("saved ✓\n").toUtf8());
    Properties::isSaving = false;
}
