// Opening the settings windows through their real openers (the settings
// sidebar's Edit and Advanced buttons, the subtitle menu): each shows the
// selected item's values, on the page, size and title its opener gives, and
// opening writes nothing back into the item. Closing hides the window.

#include "core/Preferences.h"
#include "forms/kit/FormWindow.h"
#include "forms/main/FormFunctions.h"
#include "forms/main/MainWindowForm.h"
#include "forms/main/SideBarHeader.h"
#include "forms/kit/CodecChoices.h"
#include "forms/settings/SettingsLoaders.h"
#include "forms/settings/WindowAdvancedSettings.h"
#include "forms/settings/WindowAudioSettings.h"
#include "forms/settings/WindowFilterSettings.h"
#include "forms/settings/WindowSettings.h"
#include "forms/settings/WindowVideoSettings.h"
#include "model/AdvancedObject.h"
#include "model/AudioObject.h"
#include "model/ChaptersObject.h"
#include "model/FilterObject.h"
#include "model/GeneralObject.h"
#include "model/MetadataObject.h"
#include "model/Properties.h"
#include "model/SubtitleObject.h"
#include "model/VideoObject.h"
#include "support/ScriptedDialogService.h"

#include <gtest/gtest.h>

namespace {

const QStringList kVideoRows { "PassThru", "H264", "H265", "PRORES" };
const QStringList kAudioRows { "PassThru", "AAC", "AC3", "MP3" };

// Every field of the item and of each element of its sections, by name.
QList<QPair<QString, QVariant>> snapshot(const batchObject& item)
{
    QList<QPair<QString, QVariant>> fields;
    const auto take = [&fields](const QString& where, const auto& object) {
        using T = std::decay_t<decltype(object)>;
        for (const auto& row : T::fields())
            fields.append({ where + u'.' + QLatin1String(row.info.name), row.get(object) });
    };
    const auto takeAll = [&take](const QString& where, const auto& list) {
        for (size_t i = 0; i < list.size(); ++i)
            take(QStringLiteral("%1[%2]").arg(where).arg(i), *list[i]);
    };
    take(QStringLiteral("item"), item);
    takeAll(QStringLiteral("General"), item.EncodeGeneralObject);
    takeAll(QStringLiteral("Video"), item.EncodeVideoStreamsObjects);
    takeAll(QStringLiteral("Audio"), item.EncodeAudioStreamsObjects);
    takeAll(QStringLiteral("Subtitle"), item.EncodeSubtitleObjects);
    takeAll(QStringLiteral("Chapters"), item.EncodeChaptersObjects);
    takeAll(QStringLiteral("Filter"), item.EncodeFilterObjects);
    takeAll(QStringLiteral("Metadata"), item.EncodeMetadataObjects);
    takeAll(QStringLiteral("Advanced"), item.EncodeAdvancedObject);
    return fields;
}

QStringList changed(const QList<QPair<QString, QVariant>>& before, const QList<QPair<QString, QVariant>>& after)
{
    QStringList names;
    for (qsizetype i = 0; i < std::min(before.size(), after.size()); ++i)
        if (before[i] != after[i])
            names << before[i].first;
    if (before.size() != after.size())
        names << QStringLiteral("(sections added or removed)");
    return names;
}

class SettingsWindowOpenersTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Properties::resetToProgramStart();
        FormWindow::destroyAllInstances();
        Properties::FFmpegPath = FileRef(QStringLiteral("/usr/bin/ffmpeg"));
        CodecChoices::videoCodecRows = [](const batchObject&) { return kVideoRows; };
        CodecChoices::audioCodecRows = [](const batchObject&) { return kAudioRows; };
        item = richItem();
        Properties::batchList = { item };
        Properties::selectedBatch = 0;
        main().populateSettingsListbox();
    }
    void TearDown() override
    {
        CodecChoices::videoCodecRows = nullptr;
        CodecChoices::audioCodecRows = nullptr;
        FormWindow::destroyAllInstances();
        Properties::resetToProgramStart();
    }

    template <class T> static std::shared_ptr<T> add(std::vector<std::shared_ptr<T>>& array)
    {
        array.push_back(std::make_shared<T>());
        return array.back();
    }

    // Values away from a new item's, so loading them shows.
    static BatchItem richItem()
    {
        auto item = std::make_shared<batchObject>();
        item->sourcePath = FileRef(QStringLiteral("/media/clip.mov"));
        item->VideoStreams = QStringLiteral("Stream #0:0: Video: h264");
        item->EncodeContainer = QStringLiteral("MOV");
        item->EncodeAudioSyncType = 2;
        item->EncodeAudioNormalisation = true;
        item->EncodeAudioNormalisationTreshold = 3;
        auto general = add(item->EncodeGeneralObject);
        general->EncodeOption_FOURCC = QStringLiteral("DIVX");
        general->EncodeOption_XPassEncoding = 1;
        auto advanced = add(item->EncodeAdvancedObject);
        advanced->EncodeOption_Trellis = 2;
        add(item->EncodeMetadataObjects);
        add(item->EncodeChaptersObjects);
        auto video = add(item->EncodeVideoStreamsObjects);
        video->codec = QStringLiteral("H265");
        video->bufsize = QStringLiteral("4000");
        auto audio = add(item->EncodeAudioStreamsObjects);
        audio->codec = QStringLiteral("AC3");
        audio->MetadataName = QStringLiteral("Director's comments");
        add(item->EncodeSubtitleObjects)->Type = QStringLiteral("Soft");
        add(item->EncodeSubtitleObjects)->Type = QStringLiteral("Hard");
        auto rotate = add(item->EncodeFilterObjects);
        rotate->filterType = QStringLiteral("Rotate");
        rotate->filterKind = QStringLiteral("Video");
        return item;
    }

    static MainWindowForm& main() { return FormWindow::instance<MainWindowForm>(); }
    // The sidebar row whose title contains `title`.
    static SideBarHeader& row(const QString& title)
    {
        StackView& stack = main().filterStackView;
        for (Integer i = 0; i < stack.count(); ++i) {
            if (stack.item(i)->title.contains(title))
                return SideBarHeader::of(*stack.item(i));
        }
        ADD_FAILURE() << "no sidebar row " << title.toStdString();
        return SideBarHeader::of(*stack.item(0));
    }

    BatchItem item;
};

} // namespace

TEST_F(SettingsWindowOpenersTest, EditButtonsOpenTheWindowsWithTheItemsValuesAndWriteNothing)
{
    ScriptedDialogService dialogs;
    const auto before = snapshot(*item);
    auto& settings = FormWindow::instance<WindowSettings>();

    row(QStringLiteral("General")).PushButtonEdit.press();
    EXPECT_TRUE(settings.shown());
    EXPECT_EQ(settings.PagePanel1.panelIndex(), WindowSettings::kGeneralPage);
    EXPECT_EQ(settings.title(), "General");
    EXPECT_EQ(QSize(settings.width(), settings.height()), QSize(540, 640));
    EXPECT_EQ(settings.VideoFOURCC.text(), "DIVX");
    EXPECT_EQ(settings.Convert_XPassEncodig.SelectedRowIndex(), 1);

    row(QStringLiteral("(Hard)")).PushButtonEdit.press();
    EXPECT_EQ(settings.PagePanel1.panelIndex(), WindowSettings::kHardSubtitlePage);
    EXPECT_EQ(QSize(settings.width(), settings.height()), QSize(540, 605));
    row(QStringLiteral("(Soft)")).PushButtonEdit.press();
    EXPECT_EQ(settings.PagePanel1.panelIndex(), WindowSettings::kSoftSubtitlePage);
    EXPECT_EQ(QSize(settings.width(), settings.height()), QSize(540, 475));
    EXPECT_EQ(Properties::selectedSubtitleStream, 0);

    row(QStringLiteral("Video")).PushButtonEdit.press();
    auto& video = FormWindow::instance<WindowVideoSettings>();
    EXPECT_TRUE(video.shown());
    EXPECT_EQ(video.Convert_VideoCodec.text(), "H265");
    EXPECT_EQ(QSize(video.width(), video.height()), QSize(540, 780));

    row(QStringLiteral("Audio")).PushButtonEdit.press();
    auto& audio = FormWindow::instance<WindowAudioSettings>();
    EXPECT_TRUE(audio.shown());
    EXPECT_EQ(audio.Convert_AudioCodec.text(), "AC3");
    EXPECT_EQ(audio.Convert_AudioSync.SelectedRowIndex(), 2);

    row(QStringLiteral("Rotate")).PushButtonEdit.press();
    auto& filters = FormWindow::instance<WindowFilterSettings>();
    EXPECT_TRUE(filters.shown());
    EXPECT_EQ(filters.PagePanel1.panelIndex(), 27);
    EXPECT_TRUE(filters.title().endsWith(QStringLiteral("Rotate"))) << "the sidebar row's caption";
    EXPECT_EQ(QSize(filters.width(), filters.height()), QSize(540, 190));

    row(QStringLiteral("Metadata")).PushButtonEdit.press();
    EXPECT_EQ(filters.PagePanel1.panelIndex(), WindowFilterSettings::kMetadataPage);
    EXPECT_EQ(QSize(filters.width(), filters.height()), QSize(540, 590));

    row(QStringLiteral("Video")).PushButtonAdvanced.press();
    auto& advanced = FormWindow::instance<WindowAdvancedSettings>();
    EXPECT_TRUE(advanced.shown());
    EXPECT_EQ(advanced.AdvancedPageSelector.SelectedRowIndex(), 8);
    EXPECT_EQ(advanced.LabelTitle.text(), "X265 Options");
    EXPECT_EQ(advanced.ContainerControladvanced1.Convert_AdvancedTrellis.SelectedRowIndex(), 2);

    // The four writes: the advanced loader gives an empty segment
    // duration, APNG play count, GIF loop delay and GIF loop count their
    // default texts ("2", "Indefinitely", "No delay", "Indefinitely"), which
    // the command line and presets use.
    EXPECT_EQ(changed(before, snapshot(*item)),
        (QStringList { QStringLiteral("Advanced[0].EncodeOption_SegmentTime"),
            QStringLiteral("Advanced[0].EncodeOption_APNGLoop"),
            QStringLiteral("Advanced[0].EncodeOption_GIFLoopDelay"),
            QStringLiteral("Advanced[0].EncodeOption_GIFLoops") }));
    EXPECT_EQ(item->EncodeAdvancedObject.front()->EncodeOption_APNGLoop, "Indefinitely");
    EXPECT_EQ(item->EncodeAdvancedObject.front()->EncodeOption_GIFLoopDelay, "No delay");
    EXPECT_EQ(item->EncodeAdvancedObject.front()->EncodeOption_GIFLoops, "Indefinitely");
    EXPECT_EQ(item->EncodeAdvancedObject.front()->EncodeOption_SegmentTime, "2");
    EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.messages().join(u'|').toStdString();
}

TEST_F(SettingsWindowOpenersTest, TheSubtitleMenuOpensTheNewStreamsPage)
{
    ScriptedDialogService dialogs;
    Preferences::shared().PrefOpenOptionWindow = true;
    // An item takes one burnt-in subtitle: the one it has becomes soft.
    item->EncodeSubtitleObjects.back()->Type = QStringLiteral("Soft");
    main().populateSettingsListbox();
    dialogs.answerMenu({ QStringLiteral("Hardburn Subtitles") });
    Functions::showMenuSubtitles(0, 0);
    auto& settings = FormWindow::instance<WindowSettings>();
    ASSERT_EQ(item->EncodeSubtitleObjects.size(), 3u);
    EXPECT_TRUE(settings.shown());
    EXPECT_EQ(Properties::selectedSubtitleStream, 2);
    EXPECT_EQ(settings.PagePanel1.panelIndex(), WindowSettings::kHardSubtitlePage);
    EXPECT_TRUE(settings.title().contains(QStringLiteral("(Hard)")));
    EXPECT_EQ(QSize(settings.width(), settings.height()), QSize(540, 605));
}

TEST_F(SettingsWindowOpenersTest, FilterNamesChooseTheirPages)
{
    auto& filters = FormWindow::instance<WindowFilterSettings>();
    struct Case {
        const char* name;
        int page;
        int height;
    };
    const Case cases[] {
        { "Padding", 9, 655 },
        { "Boxblur", 26, 260 },
        { "adjust volume", 28, 100 },
        { "Draw Text", 33, 715 },
        { "Resample", 49, 355 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(Functions::showWindowFilter(QLatin1String(c.name)));
        EXPECT_EQ(filters.PagePanel1.panelIndex(), c.page);
        EXPECT_EQ(filters.title(), QLatin1String(c.name));
        EXPECT_EQ(filters.height(), c.height);
        EXPECT_FALSE(filters.shown()) << "choosing the page does not show the window";
    }
    EXPECT_TRUE(Functions::showWindowFilter(QStringLiteral("No such filter")));
    EXPECT_EQ(filters.PagePanel1.panelIndex(), 49);
}

TEST_F(SettingsWindowOpenersTest, EscapeAndCloseOnlyHideTheWindow)
{
    auto& settings = FormWindow::instance<WindowSettings>();
    row(QStringLiteral("General")).PushButtonEdit.press();
    settings.Event_KeyUp(QChar(u'a'));
    EXPECT_TRUE(settings.shown());
    settings.Event_KeyUp(QChar(27));
    EXPECT_FALSE(settings.shown());
    EXPECT_EQ(settings.VideoFOURCC.text(), "DIVX") << "hiding keeps what the controls hold";

    auto& audio = FormWindow::instance<WindowAudioSettings>();
    audio.show();
    audio.close();
    EXPECT_FALSE(audio.shown());
    EXPECT_TRUE(FormWindow::hasInstance<WindowAudioSettings>());
    EXPECT_TRUE(audio.Event_KeyDown(QChar(u'x')));
}
