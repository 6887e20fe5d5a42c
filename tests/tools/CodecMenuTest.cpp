// The container and preset menu: its entries, the user preset names it
// keeps, and what a choice does to an item imported from a real clip.

#include "codecsetup/CodecMenuRows.h"
#include "codecsetup/Functions_CodecMenu.h"
#include "codecsetup/setCodecWindows.h"
#include "core/Preferences.h"
#include "core/PreferencesFile.h"
#include "forms/kit/FormWindow.h"
#include "forms/main/MainWindowForm.h"
#include "forms/tools/WindowMerging.h"
#include "model/AdvancedObject.h"
#include "model/AudioObject.h"
#include "model/GeneralObject.h"
#include "model/Properties.h"
#include "model/VideoObject.h"
#include "platform/Paths.h"
#include "platform/RecentItems.h"
#include "presets/Functions_UserPresetsSave.h"
#include "support/ScriptedDialogService.h"
#include "support/TestSupport.h"
#include "tools/BatchListActions.h"
#include "tools/FileImport.h"
#include "tools/Functions_Import.h"
#include "tools/Functions_ShowCodecMenu.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace {

QStringList textsOf(const QList<PopupMenuEntry>& entries)
{
    QStringList texts;
    for (const PopupMenuEntry& entry : entries)
        texts << (entry.separator ? QStringLiteral("-") : entry.text);
    return texts;
}

void touch(const QString& path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
}

class CodecMenuTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Properties::resetToProgramStart();
        FormWindow::destroyAllInstances();
        m_folder = TestSupport::testFolder(QStringLiteral("codecmenu"));
        appData = m_folder + QStringLiteral("/appdata");
        QDir().mkpath(appData);
        Paths::setApplicationDataFolderOverride(appData);
        Paths::setTemporaryRootOverride(m_folder + QStringLiteral("/tmp"));
        Preferences::shared() = Preferences();
        setCodecWindows::install();
        Functions::installCodecMenuHooks();
    }
    void TearDown() override
    {
        TestSupport::waitFor([] { return !FileImport::shared().isRunning(); }, 60000);
        BatchListActions::Show_Codec_Menu = nullptr;
        FormWindow::destroyAllInstances();
        Properties::resetToProgramStart();
        Preferences::shared() = Preferences();
        Paths::setApplicationDataFolderOverride(QString());
        Paths::setTemporaryRootOverride(QString());
    }

    // An item imported from a one-second clip with video and audio, as the
    // add-files dialog makes it; it becomes the selected item.
    BatchItem importClip()
    {
        const QString ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
        if (ffmpeg.isEmpty())
            return {};
        if (m_clip.isEmpty()) {
            Properties::applyStartupValues(FileRef(m_folder + QStringLiteral("/out")));
            QDir().mkpath(m_folder + QStringLiteral("/out"));
            Properties::FFmpegPath = FileRef(ffmpeg);
            RecentItems::clear();
            m_clip = TestSupport::makeMedia(QStringLiteral("menu source.mp4"),
                { "-f", "lavfi", "-i", QStringLiteral("testsrc2=size=160x120:rate=25:duration=1"), "-f", "lavfi", "-i",
                    "sine=frequency=440:duration=1", "-c:v", "libx264", "-c:a", "aac", "-shortest" });
        }
        // New items take the current preset, which every choice changes:
        // each clip starts from the program's own.
        Properties::CurrentEncodeContainer = QStringLiteral("MOV");
        Properties::CurrentEncodepreset = QStringLiteral("MOV Container [.mov]");
        Properties::CurrentEncodepresetName = QStringLiteral("MOV Container [.mov]");
        Properties::currentEncodeLoadMethode = 1;
        Properties::selectedBatch = -1;
        Properties::DefaultBatchSettings.reset();
        Properties::bestanden = { FileRef(m_clip) };
        Functions::ProcesDroppedFiles();
        EXPECT_TRUE(TestSupport::waitFor([] { return !FileImport::shared().isRunning(); }, 120000));
        if (Properties::batchList.isEmpty())
            return {};
        // Choosing the row rebuilds the sidebar for it.
        Properties::selectedBatch = Properties::batchList.size() - 1;
        FormWindow::instance<MainWindowForm>().populateSettingsListbox();
        return Properties::batchList.last();
    }

    QString preferencesText() const
    {
        QFile file(PreferencesFile::filePath());
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    QString appData;
    ScriptedDialogService dialogs;

private:
    QString m_folder;
    QString m_clip;
};

} // namespace

TEST_F(CodecMenuTest, TheMenuHoldsFiveGroupsThenTheUserPresetsAndEveryEntryHasARow)
{
    Properties::presetlijst = { QStringLiteral("Alpha"), QStringLiteral("Zeta") };
    const QList<PopupMenuEntry> entries = Functions::codecMenuEntries();
    EXPECT_EQ(textsOf(entries),
        (QStringList { "Containers/Format             ", "-", "Common Presets", "Devices", "Production", "Audio Only",
            "-", "User Presets" }));
    EXPECT_EQ(entries[0].text.size(), 30);
    struct Group {
        int index;
        int count;
        const char* first;
        const char* last;
    };
    const Group groups[] = {
        { 0, 19, "MP4 Container [.mp4]", "AVS Container [.cavs]" },
        { 2, 22, "H264 Baseline Profile [.mp4]", "Whatsapp [.mp4]" },
        { 3, 34, "Apple TV [.mp4]", "Nintendo Switch [.mp4]" },
        { 4, 21, "AVC Standard [.mov]", "XDCAM HD 422 [.mxf]" },
        { 5, 10, "MP3 [.mp3]", "CAF [.caf]" },
    };
    int fixed = 8; // six headers and two separators
    for (const Group& group : groups) {
        const QStringList texts = textsOf(entries[group.index].submenu);
        SCOPED_TRACE(entries[group.index].text.toStdString());
        EXPECT_EQ(texts.size(), group.count);
        EXPECT_EQ(texts.first(), group.first);
        EXPECT_EQ(texts.last(), group.last);
        fixed += int(texts.size());
        // Every entry is a row of its own: none falls through to the user presets.
        for (const QString& text : texts) {
            const CodecMenuRows::Row* row = CodecMenuRows::find(text);
            ASSERT_NE(row, nullptr) << text.toStdString();
            EXPECT_EQ(row->menuText, text);
        }
    }
    EXPECT_EQ(fixed, 114);
    EXPECT_EQ(textsOf(entries[7].submenu), (QStringList { "Alpha", "Zeta" }));
    // Some texts name their row in another way than the menu shows it.
    EXPECT_EQ(CodecMenuRows::find(QStringLiteral("MATROSKA Container [.mkv]"))->containerKey, "MKV");
    EXPECT_EQ(CodecMenuRows::find(QStringLiteral("Animated PNG [.apng]"))->presetName, "Animated PNG [.APNG]");
    EXPECT_EQ(CodecMenuRows::find(QStringLiteral("WMV2 [.wmv]"))->containerKey, "ASF");
    EXPECT_EQ(CodecMenuRows::find(QStringLiteral("dv pal [.MOV]"))->codecKey, "DVVideo");
    EXPECT_EQ(
        CodecMenuRows::find(QStringLiteral("iPhone3G iPod Touch [.m4v]"))->steps, CodecMenuRows::Steps::PresetFirst);
    EXPECT_EQ(CodecMenuRows::find(QStringLiteral("iPad")), nullptr);
}

TEST_F(CodecMenuTest, UserPresetNamesComeFromTheFolderAndAreRescannedOnlyWhenItsCountChanges)
{
    for (const char* name : { "Travel.PRF", "preset Zeta.prf", "Alpha.prf.prf", "notes.txt", "x.prf.bak" })
        touch(appData + QLatin1Char('/') + QLatin1String(name));
    QDir(appData).mkdir(QStringLiteral("Old.prf"));
    Functions::refreshUserPresetNames();
    EXPECT_EQ(Properties::presetlijst, (QStringList { "Alpha.prf", "Old", "Travel", "Zeta" }));
    EXPECT_EQ(Properties::presetmenuCache, 6);

    // A rename keeps the count: the old name stays until the count is reset.
    QFile::rename(appData + QStringLiteral("/Travel.PRF"), appData + QStringLiteral("/Beach.prf"));
    Functions::refreshUserPresetNames();
    EXPECT_TRUE(Properties::presetlijst.contains(QStringLiteral("Travel")));
    Properties::presetmenuCache = 0;
    Functions::refreshUserPresetNames();
    EXPECT_EQ(Properties::presetlijst, (QStringList { "Alpha.prf", "Beach", "Old", "Zeta" }));

    // A folder down to one entry keeps the list it had.
    for (const char* name : { "Beach.prf", "preset Zeta.prf", "Alpha.prf.prf", "notes.txt", "x.prf.bak" })
        QFile::remove(appData + QLatin1Char('/') + QLatin1String(name));
    Functions::refreshUserPresetNames();
    EXPECT_EQ(Properties::presetmenuCache, 1);
    EXPECT_EQ(Properties::presetlijst.size(), 4);
}

TEST_F(CodecMenuTest, TheMenuOpensAtThePointAndGivesNoEntryForAHeaderOrADismissal)
{
    MainWindowForm& main = FormWindow::instance<MainWindowForm>();
    main.contentScreenOrigin = [] { return QPoint(300, 40); };
    EXPECT_EQ(Functions::codecMenuPosition(1, 20, 500), QPoint(320, 500));
    EXPECT_EQ(Functions::codecMenuPosition(0, 20, 500), QPoint(20, 500));

    touch(appData + QStringLiteral("/Devices.prf"));
    touch(appData + QStringLiteral("/Audio Only.prf"));
    dialogs.answerMenu({});
    dialogs.answerMenu({ QStringLiteral("User Presets"), QStringLiteral("devices") });
    dialogs.answerMenu({ QStringLiteral("User Presets"), QStringLiteral("Audio Only") });
    dialogs.answerMenu({ QStringLiteral("Audio Only"), QStringLiteral("MP3 [.mp3]") });
    EXPECT_EQ(Functions::Show_Base_Codec_Menu(1, 20, 500), std::nullopt);
    EXPECT_EQ(Functions::Show_Base_Codec_Menu(1, 20, 500), std::nullopt);
    EXPECT_EQ(Functions::Show_Base_Codec_Menu(1, 20, 500), QStringLiteral("Audio Only"));
    EXPECT_EQ(Functions::Show_Base_Codec_Menu(1, 20, 500), QStringLiteral("MP3 [.mp3]"));
    EXPECT_EQ(Properties::presetlijst, (QStringList { "Audio Only", "Devices" }));

    // With no user presets the header is an entry of its own, and gives none.
    Properties::presetlijst.clear();
    EXPECT_TRUE(Functions::codecMenuEntries().last().submenu.isEmpty());
}

TEST_F(CodecMenuTest, EachGroupsFirstAndLastRowAppliedToAnImportedItem)
{
    struct Case {
        const char* menuText;
        const char* container; // null: refused, the item keeps its target
        const char* extension;
        const char* videoCodec; // null: no video stream
        const char* audioCodec; // null: no audio stream
        bool installed = true; // false: the presets folder lacks the file
    };
    const Case cases[] = {
        { "MP4 Container [.mp4]", "MP4", ".mp4", "H264", "AAC" },
        { "AVS Container [.cavs]", "AVS", ".cavs", "AVS", nullptr },
        { "H264 High Profile [.mp4]", nullptr, nullptr, nullptr, nullptr, false },
        { "H264 Baseline Profile [.mp4]", "MP4", ".mp4", "H264", "AAC" },
        { "Whatsapp [.mp4]", "MP4", ".mp4", "H264", "AAC" },
        { "Apple TV [.mp4]", "MP4", ".mp4", "H264", "AAC" },
        { "Nintendo Switch [.mp4]", "MP4", ".mp4", "H264", "AAC" },
        { "AVC Standard [.mov]", "MOV", ".mov", "H264", "PCM_S16LE" },
        { "XDCAM HD 422 [.mxf]", "MXF", ".mxf", "MPEG2VIDEO", "PCM_S16LE" },
        { "MP3 [.mp3]", "MP3", ".mp3", nullptr, "MP3" },
        { "CAF [.caf]", "CAF", ".caf", nullptr, "PCM_S16LE" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.menuText);
        const BatchItem item = importClip();
        if (!item)
            GTEST_SKIP() << "ffmpeg is needed";
        const QString before = item->EncodePresetName;
        ASSERT_FALSE(before.isEmpty());
        const QString videoBefore = item->EncodeVideoStreamsObjects.at(0)->codec;
        QFile::remove(PreferencesFile::filePath());
        dialogs.clear();
        const QString log = Properties::KivosetLog;
        dialogs.answerMenu({ QStringLiteral("any group"), QString::fromLatin1(c.menuText) });
        if (!c.installed)
            Paths::setResourcesFolderOverride(appData + QStringLiteral("/no resources"));
        Functions::Show_Codec_Menu(1, 10, 10);
        Paths::setResourcesFolderOverride(QString());
        EXPECT_FALSE(Properties::dontChange);
        if (!c.container) {
            const QString refusal
                = QStringLiteral("The preset \"%1\" is not installed.").arg(QLatin1String(c.menuText));
            EXPECT_EQ(dialogs.messages(), QStringList { refusal });
            EXPECT_TRUE(Properties::KivosetLog.mid(log.size()).contains(refusal));
            EXPECT_EQ(item->EncodePresetName, before);
            EXPECT_EQ(item->EncodePreset, before);
            EXPECT_EQ(item->EncodeVideoStreamsObjects.size(), 1u);
            EXPECT_EQ(item->EncodeVideoStreamsObjects.at(0)->codec, videoBefore);
            EXPECT_TRUE(preferencesText().isEmpty());
            continue;
        }
        EXPECT_TRUE(dialogs.messages().isEmpty());
        EXPECT_EQ(item->EncodePreset, c.menuText);
        EXPECT_EQ(item->EncodePresetName, c.menuText);
        EXPECT_EQ(item->EncodePresetLoadMethode, 1);
        EXPECT_EQ(item->EncodeContainer, c.container);
        EXPECT_EQ(item->EncodeFileExtension, c.extension);
        if (c.videoCodec) {
            ASSERT_EQ(item->EncodeVideoStreamsObjects.size(), 1u);
            EXPECT_EQ(item->EncodeVideoStreamsObjects.at(0)->codec, c.videoCodec);
        } else {
            EXPECT_TRUE(item->EncodeVideoStreamsObjects.empty());
        }
        if (c.audioCodec) {
            ASSERT_EQ(item->EncodeAudioStreamsObjects.size(), 1u);
            EXPECT_EQ(item->EncodeAudioStreamsObjects.at(0)->codec, c.audioCodec);
        } else {
            EXPECT_TRUE(item->EncodeAudioStreamsObjects.empty());
        }
        EXPECT_EQ(Properties::CurrentEncodeContainer, c.container);
        EXPECT_EQ(Properties::currentEncodeLoadMethode, 1);
        // The sidebar shows the item as it now is, and the preferences keep
        // the choice.
        EXPECT_EQ(FormWindow::instance<MainWindowForm>().CanvasPresetText(), c.menuText);
        EXPECT_TRUE(preferencesText().contains(QStringLiteral("currentEncodepreset ") + c.menuText));
    }
}

TEST_F(CodecMenuTest, AUserPresetSavedIsChosenFromTheMenu)
{
    const BatchItem first = importClip();
    if (!first)
        GTEST_SKIP() << "ffmpeg is needed";
    ASSERT_TRUE(Functions::applyCodecMenuChoice(QStringLiteral("MATROSKA Container [.mkv]")));
    ASSERT_EQ(first->EncodeContainer, "MKV");
    ASSERT_TRUE(Functions::UserPresets_Save(QStringLiteral("Travel"), Properties::selectedBatch));
    ASSERT_TRUE(Functions::UserPresets_Save(QStringLiteral("preset Beach"), Properties::selectedBatch));

    for (const char* name : { "Travel", "Beach" }) {
        SCOPED_TRACE(name);
        const BatchItem second = importClip();
        ASSERT_TRUE(second);
        ASSERT_NE(second->EncodeContainer, "MKV");
        dialogs.answerMenu({ QStringLiteral("User Presets"), QLatin1String(name) });
        Functions::Show_Codec_Menu(1, 0, 0);
        EXPECT_TRUE(Properties::presetlijst.contains(QLatin1String(name)));
        EXPECT_EQ(second->EncodeContainer, "MKV");
        EXPECT_EQ(second->EncodeFileExtension, ".mkv");
        EXPECT_EQ(second->EncodePresetLoadMethode, 0);
        EXPECT_EQ(Properties::currentEncodeLoadMethode, 0);
        EXPECT_EQ(second->EncodePresetName, name);
        EXPECT_FALSE(Properties::dontChange);
    }
}

TEST_F(CodecMenuTest, BeforeAMergeTheFirstItemTakesTheContainerOfItsSourceExtension)
{
    struct Case {
        const char* source;
        const char* containerBefore;
        bool ticked;
        const char* containerAfter;
        const char* extensionAfter;
        bool selectsFirst;
    };
    const Case cases[] = {
        { "clip.mkv", "MOV", false, "MOV", ".mov", false },
        { "clip.MP4", "MP4", true, "MP4", ".mov", false },
        { "clip.mkv", "MOV", true, "MKV", ".mkv", true },
        { "clip.m4v", "MP4", true, "MP4", ".mp4", true },
        { "clip.wmv", "MOV", true, "ASF", ".wmv", true },
        { "clip.ogg", "MOV", true, "MOV", ".mov", true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        Properties::batchList.clear();
        for (int i = 0; i < 2; ++i) {
            auto item = std::make_shared<batchObject>();
            item->sourcePath = FileRef(QStringLiteral("/media/") + QLatin1String(c.source));
            item->EncodeContainer = QLatin1String(c.containerBefore);
            item->EncodeFileExtension = QStringLiteral(".mov");
            item->EncodeGeneralObject.push_back(std::make_shared<GeneralObject>());
            item->EncodeAdvancedObject.push_back(std::make_shared<AdvancedObject>());
            item->EncodeVideoStreamsObjects.push_back(std::make_shared<VideoObject>());
            Properties::batchList << item;
        }
        Properties::selectedBatch = 1;
        WindowMerging& merging = FormWindow::instance<WindowMerging>();
        {
            // The box as the user left it, without its handler's check.
            const bool was = merging.MergingSameFormatAsSource.value();
            if (was != c.ticked)
                merging.MergingSameFormatAsSource.setValue(c.ticked);
        }
        Properties::batchList[0]->EncodeContainer = QLatin1String(c.containerBefore);
        Properties::batchList[0]->EncodeFileExtension = QStringLiteral(".mov");
        Properties::selectedBatch = 1;
        EXPECT_TRUE(Functions::checkContainerSettings());
        EXPECT_EQ(Properties::batchList[0]->EncodeContainer, c.containerAfter);
        EXPECT_EQ(Properties::batchList[0]->EncodeFileExtension, c.extensionAfter);
        EXPECT_EQ(Properties::selectedBatch, c.selectsFirst ? 0 : 1);
        EXPECT_EQ(Properties::batchList[1]->EncodeContainer, c.containerBefore);
        EXPECT_EQ(merging.HUDButtonStartMakeISO1111.enabled(), !c.ticked);
    }
}
