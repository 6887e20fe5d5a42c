// The soft and burnt-in subtitle pages of the item settings window and the
// subtitle menu that adds their streams, driven as a user drives them.

#include "core/Preferences.h"
#include "forms/kit/FormWindow.h"
#include "forms/main/FormFunctions.h"
#include "forms/main/MainWindowForm.h"
#include "forms/settings/SettingsLoaders.h"
#include "forms/settings/WindowSettings.h"
#include "model/GeneralObject.h"
#include "model/Properties.h"
#include "model/SubtitleObject.h"
#include "model/VideoObject.h"
#include "support/ScriptedDialogService.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

const QString kStreams = QStringLiteral(
    "  Stream #0:2(eng): Subtitle: subrip  \nStream #0:3(ger): Subtitle: ass\nStream #0:4: Subtitle: subrip\n");

class WindowSettingsSubtitlesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Properties::resetToProgramStart();
        FormWindow::destroyAllInstances();
        Preferences::shared() = Preferences();
        item = std::make_shared<batchObject>();
        item->sourcePath = FileRef(QStringLiteral("/media/clip.mkv"));
        item->EncodeContainer = QStringLiteral("MKV");
        item->SubtitlesStreams = kStreams;
        item->SubtitlesStreamsLanguages = QStringLiteral("(eng) (ger) (und)");
        item->EncodeGeneralObject.push_back(std::make_shared<GeneralObject>());
        auto video = std::make_shared<VideoObject>();
        video->codec = QStringLiteral("H264");
        item->EncodeVideoStreamsObjects.push_back(video);
        Properties::batchList = { item };
        Properties::selectedBatch = 0;
    }
    void TearDown() override
    {
        FormWindow::destroyAllInstances();
        Preferences::shared() = Preferences();
        Properties::resetToProgramStart();
    }

    // A subtitle stream of the kind, opened on its page.
    SubtitleObject& addSubtitle(const QString& type)
    {
        auto subtitle = std::make_shared<SubtitleObject>();
        subtitle->Type = type;
        item->EncodeSubtitleObjects.push_back(subtitle);
        const Integer index = Integer(item->EncodeSubtitleObjects.size()) - 1;
        if (type == u"Hard")
            Functions::Load_WindowHardSubtitleOptions(0, index);
        else
            Functions::Load_WindowSoftSubtitleOptions(0, index);
        return *subtitle;
    }

    static WindowSettings& window() { return FormWindow::instance<WindowSettings>(); }

    BatchItem item;
};

} // namespace

TEST_F(WindowSettingsSubtitlesTest, EachSoftControlWritesItsFieldAndNothingWhileALoaderFills)
{
    using Edit = std::function<void(WindowSettings&)>;
    using Read = std::function<QVariant(const SubtitleObject&)>;
    const struct {
        const char* name;
        Edit edit;
        Read read;
        QVariant expected;
    } cases[] = {
        { "offset", [](WindowSettings& w) { w.Convert_Subtitleitoffset.setText("-1.5"); },
            [](const SubtitleObject& s) { return QVariant(s.SubtitleOffset); }, "-1.5" },
        { "fix duration", [](WindowSettings& w) { w.Convert_SubtitleFixDuration.setValue(true); },
            [](const SubtitleObject& s) { return QVariant(s.FixDuration); }, true },
        { "charset", [](WindowSettings& w) { w.Convert_SubtitleExternalCharsetEncoding.setString("CP1252"); },
            [](const SubtitleObject& s) { return QVariant(s.ExternalSubtitleCharEncoding); }, "CP1252" },
        { "name", [](WindowSettings& w) { w.Convert_SubtitleMetaDataName.setText("Director's \"cut\""); },
            [](const SubtitleObject& s) { return QVariant(s.StreamName); }, "Director's \"cut\"" },
        { "language", [](WindowSettings& w) { w.Convert_SubtitleLanguage.setString("Dutch [nld]"); },
            [](const SubtitleObject& s) { return QVariant(s.StreamLangauge); }, "Dutch [nld]" },
        { "default", [](WindowSettings& w) { w.Convert_SubtitleSetAsDefault.setValue(true); },
            [](const SubtitleObject& s) { return QVariant(s.setasdefault); }, true },
        { "forced", [](WindowSettings& w) { w.Convert_SubtitleSetAsForced.setValue(true); },
            [](const SubtitleObject& s) { return QVariant(s.setasforced); }, true },
        { "forced only", [](WindowSettings& w) { w.Convert_SubtitleForcedOnly.setValue(true); },
            [](const SubtitleObject& s) { return QVariant(s.ForcedSubsOnly); }, true },
        { "copy radio", [](WindowSettings& w) { w.Convert_SubtitleCopyEmbendedSubtitleFile.setValue(true); },
            [](const SubtitleObject& s) { return QVariant(s.SoftCopyEmbededSubtitleStream && !s.SoftUseExternalFile); },
            true },
        { "source stream", [](WindowSettings& w) { w.Convert_SubtitleStreams.setSelectedRowIndex(2); },
            [](const SubtitleObject& s) { return QVariant(s.StreamCopy); }, 2 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        SubtitleObject& subtitle = addSubtitle(QStringLiteral("Soft"));
        const QVariant before = c.read(subtitle);
        {
            DontChangeGuard loading;
            c.edit(window());
        }
        EXPECT_EQ(c.read(subtitle), before) << "written while a loader fills";
        TearDown();
        SetUp();
        SubtitleObject& fresh = addSubtitle(QStringLiteral("Soft"));
        c.edit(window());
        EXPECT_EQ(c.read(fresh), c.expected);
    }
}

TEST_F(WindowSettingsSubtitlesTest, ChoosingASourceStreamTakesItsLanguageAndTheCopyChoice)
{
    const struct {
        const char* name;
        int row;
        QString languagesBefore;
        QString language; // stored afterwards
    } cases[] = {
        { "English stream", 1, "Default", "English [eng]" },
        { "German stream", 2, "Default", "German [ger]" },
        { "undefined language", 3, "Dutch [nld]", "Default" },
        { "None keeps the language", 0, "Dutch [nld]", "Dutch [nld]" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        SubtitleObject& subtitle = addSubtitle(QStringLiteral("Soft"));
        window().Convert_SubtitleLanguage.setString(c.languagesBefore);
        window().Convert_SubtitleStreams.setSelectedRowIndex(c.row == 0 ? 1 : 0);
        window().Convert_SubtitleLanguage.setString(c.languagesBefore);
        window().Convert_SubtitleStreams.setSelectedRowIndex(c.row);
        EXPECT_EQ(subtitle.StreamCopy, c.row);
        EXPECT_EQ(subtitle.StreamLangauge, c.language);
        EXPECT_TRUE(subtitle.SoftCopyEmbededSubtitleStream);
        EXPECT_FALSE(subtitle.SoftUseExternalFile);
        EXPECT_TRUE(window().Convert_SubtitleCopyEmbendedSubtitleFile.value());
    }
    // A source whose language list is shorter than its streams.
    SetUp();
    item->SubtitlesStreamsLanguages = QStringLiteral("(eng)");
    SubtitleObject& subtitle = addSubtitle(QStringLiteral("Soft"));
    window().Convert_SubtitleLanguage.setString("Dutch [nld]");
    window().Convert_SubtitleStreams.setSelectedRowIndex(3);
    EXPECT_EQ(subtitle.StreamLangauge, "Dutch [nld]");
    EXPECT_EQ(subtitle.StreamCopy, 3);
}

TEST_F(WindowSettingsSubtitlesTest, TheSoftFileButtonStoresAFileOrRefusesTextForDvds)
{
    const struct {
        const char* name;
        QString container;
        QString chosen; // empty: cancelled
        bool stored;
        QString message;
    } cases[] = {
        { "srt into MKV", "MKV", "/subs/my movie's [1].srt", true, "" },
        { "sub into a DVD, any letter case", "VOB", "/subs/movie.SUB", true, "" },
        { "srt into a DVD", "VOB", "/subs/movie.srt", false,
            "FFmpeg (and Kivoset) does not support adding text based soft subtitles for VOB containers.\n\n"
            "Please use hardburn subtitles instead." },
        { "cancelled", "MKV", "", false, "" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        item->EncodeContainer = c.container;
        SubtitleObject& subtitle = addSubtitle(QStringLiteral("Soft"));
        window().Convert_SubtitleCopyEmbendedSubtitleFile.setValue(true);
        ScriptedDialogService dialogs;
        dialogs.answerFile(c.chosen);
        window().PushButton1.press();
        ASSERT_FALSE(dialogs.records().empty());
        const FileChooserRequest& asked = dialogs.records().front().chooser;
        EXPECT_EQ(asked.title, "Select an .ass, .srt, .sub, .idx, .vtt or .mks file.");
        EXPECT_EQ(asked.extensions, QStringList({ "ass", "srt", "mks", "sub", "idx", "vtt" }));
        EXPECT_EQ(subtitle.ExternalSoftSubtitleFile.path(), c.stored ? c.chosen : QString());
        EXPECT_EQ(subtitle.SoftUseExternalFile, c.stored);
        EXPECT_EQ(window().Convert_SubtitleAddExternalSubtitleFile.value(), c.stored);
        EXPECT_EQ(window().Convert_SubtitleExternalFile.text(),
            c.stored && c.container == u"MKV" ? QStringLiteral("/subs/my\\ movie\\'s\\ \\[1\\].srt")
                                              : (c.stored ? c.chosen : QString()));
        EXPECT_EQ(dialogs.messages().join(u'|'), c.message);
    }
}

TEST_F(WindowSettingsSubtitlesTest, PagesShowTheirStreamAndEditsReachTheSameFields)
{
    // Soft: fields -> load -> controls -> edit -> the same field.
    SubtitleObject& soft = addSubtitle(QStringLiteral("Soft"));
    soft.StreamCopy = 2;
    soft.FixDuration = true;
    soft.StreamLangauge = QStringLiteral("german [GER]");
    soft.StreamName = QStringLiteral("Commentary");
    soft.ExternalSoftSubtitleFile = FileRef(QStringLiteral("/subs/a b.srt"));
    soft.SoftUseExternalFile = true;
    soft.ExternalSubtitleCharEncoding = QStringLiteral("ISO-8859-15");
    soft.SubtitleOffset = QStringLiteral("2.5");
    auto hard = std::make_shared<SubtitleObject>();
    hard->Type = QStringLiteral("Hard");
    hard->StreamHardBurnStreamID = 1;
    hard->HardburningUseEmbededStream = true;
    hard->CharsetEncoding = QStringLiteral("UTF-16");
    hard->HardburnForceStyle = false;
    hard->HardburnForceFont = QStringLiteral("Menlo");
    hard->HardburnForceSize = QStringLiteral("36");
    hard->HardburnForceColor = Colour { 0x112233 };
    hard->HardburnForceTransparency = 80;
    hard->HardburnForceAlignment = 8;
    item->EncodeSubtitleObjects.push_back(hard);
    item->EncodeGeneralObject.front()->HardburnChainPosition = 1;
    const auto before = *item->EncodeSubtitleObjects.front();

    ASSERT_TRUE(Functions::Load_WindowSoftSubtitleOptions(0, 0));
    WindowSettings& w = window();
    EXPECT_EQ(w.Convert_SubtitleStreams.rows(),
        QStringList({ "None", "Stream #0:2(eng): Subtitle: subrip", "Stream #0:3(ger): Subtitle: ass",
            "Stream #0:4: Subtitle: subrip" }));
    EXPECT_EQ(w.Convert_SubtitleStreams.SelectedRowIndex(), 2);
    EXPECT_TRUE(w.Convert_SubtitleFixDuration.value());
    EXPECT_EQ(w.Convert_SubtitleLanguage.text(), "German [ger]");
    EXPECT_EQ(w.Convert_SubtitleMetaDataName.text(), "Commentary");
    EXPECT_EQ(w.Convert_SubtitleExternalFile.text(), "/subs/a\\ b.srt");
    EXPECT_TRUE(w.Convert_SubtitleAddExternalSubtitleFile.value());
    EXPECT_EQ(w.Convert_SubtitleExternalCharsetEncoding.text(), "ISO-8859-15");
    EXPECT_EQ(w.Convert_Subtitleitoffset.text(), "2.5");
    EXPECT_EQ(item->EncodeSubtitleObjects.front()->StreamLangauge, before.StreamLangauge) << "loading writes nothing";
    w.Convert_SubtitleMetaDataName.setText("Commentary 2");
    EXPECT_EQ(soft.StreamName, "Commentary 2");

    ASSERT_TRUE(Functions::Load_WindowHardSubtitleOptions(0, 1));
    EXPECT_EQ(Properties::selectedSubtitleStream, 1);
    EXPECT_EQ(w.Convert_HardburningSubtitleStream.rowCount(), 3);
    EXPECT_EQ(w.Convert_HardburningSubtitleStream.SelectedRowIndex(), 1);
    EXPECT_TRUE(w.Convert_HardburningUseEmbedded.value());
    EXPECT_FALSE(w.Convert_HardburningUseExternalFile.value());
    EXPECT_EQ(w.Convert_SubtitleCharsetEncoding.text(), "UTF-16");
    EXPECT_FALSE(w.Convert_HardburningFont.enabled()) << "no forced style";
    EXPECT_EQ(w.Convert_HardburningFont.text(), "Menlo");
    EXPECT_EQ(w.Convert_HardburningFontSize.text(), "36");
    EXPECT_EQ(w.Convert_HardburningFontColor.FillColor(), Colour { 0x112233 });
    EXPECT_EQ(w.Convert_HardburningOutlineColor.FillColor(), Colour { 0 });
    EXPECT_EQ(w.Convert_HardburningTransparency.value(), 80);
    EXPECT_EQ(w.Convert_HardburningAlignment.text(), "Middle center");
    Functions::Load_WindowGeneralOptions(0);
    EXPECT_EQ(w.Convert_HardburningChainPosition.text(), "End of filter chain");

    w.Convert_HardburningForceStyle.setValue(true);
    EXPECT_TRUE(w.Convert_HardburningFont.enabled());
    EXPECT_TRUE(hard->HardburnForceStyle);
    w.Convert_HardburningFontSize.setString("40");
    w.Convert_HardburningAlignment.setString("Top left");
    w.Convert_HardburningTransparency.setValue(10);
    w.Convert_HardburningChainPosition.setSelectedRowIndex(0);
    EXPECT_EQ(hard->HardburnForceSize, "40");
    EXPECT_EQ(hard->HardburnForceAlignment, 4);
    EXPECT_EQ(hard->HardburnForceTransparency, 10);
    EXPECT_EQ(item->EncodeGeneralObject.front()->HardburnChainPosition, 0);
    EXPECT_EQ(soft.StreamName, "Commentary 2") << "the soft stream is not the one edited now";

    // A new burn-in stream: default style, font shown as the first row.
    SubtitleObject& fresh = addSubtitle(QStringLiteral("Hard"));
    EXPECT_EQ(w.Convert_HardburningFont.text(), "Arial Unicode");
    EXPECT_EQ(w.Convert_HardburningFontSize.text(), "20");
    EXPECT_EQ(w.Convert_HardburningTransparency.value(), 150);
    EXPECT_EQ(fresh.HardburnForceFont, QString()) << "the stored font stays until one is picked";
}

TEST_F(WindowSettingsSubtitlesTest, TheBurnInSourceFollowsTheStreamAndTheFile)
{
    ScriptedDialogService dialogs;
    SubtitleObject& hard = addSubtitle(QStringLiteral("Hard"));
    hard.HardburningUseExternalFile = true;
    Functions::Load_WindowHardSubtitleOptions(0, 0);

    window().Convert_HardburningSubtitleStream.setSelectedRowIndex(2);
    EXPECT_EQ(hard.StreamHardBurnStreamID, 2);
    EXPECT_TRUE(hard.HardburningUseEmbededStream);
    EXPECT_FALSE(hard.HardburningUseExternalFile);

    dialogs.answerFile(QString());
    window().PushButton2.press();
    EXPECT_TRUE(hard.HardburningUseEmbededStream) << "a cancelled chooser changes nothing";
    EXPECT_TRUE(hard.ExternalHardburningSubtitleFile.isAbsent());

    dialogs.answerFile(QStringLiteral("/subs/Joe's: part 1.ass"));
    window().PushButton2.press();
    EXPECT_EQ(dialogs.records().back().chooser.title, "Select an .ass or .srt file.");
    EXPECT_EQ(dialogs.records().back().chooser.extensions, QStringList({ "ass", "srt" }));
    EXPECT_EQ(hard.ExternalHardburningSubtitleFile.path(), "/subs/Joe's: part 1.ass");
    EXPECT_TRUE(hard.HardburningUseExternalFile);
    EXPECT_FALSE(hard.HardburningUseEmbededStream);
    EXPECT_EQ(window().Convert_HardburningSubtitleExternalFile.text(), "/subs/Joe\\'s:\\ part\\ 1.ass");

    // Switching back to the stream keeps the file for later.
    window().Convert_HardburningUseEmbedded.setValue(true);
    EXPECT_EQ(hard.ExternalHardburningSubtitleFile.path(), "/subs/Joe's: part 1.ass");
    EXPECT_EQ(hard.StreamHardBurnStreamID, 2);
}

TEST_F(WindowSettingsSubtitlesTest, ColourSwatchsAskAndStoreWhatTheyShow)
{
    ScriptedDialogService dialogs;
    SubtitleObject& hard = addSubtitle(QStringLiteral("Hard"));
    const struct {
        const char* name;
        ColourSwatch WindowSettings::*rectangle;
        Colour SubtitleObject::*field;
        QString prompt;
    } rectangles[] = {
        { "font", &WindowSettings::Convert_HardburningFontColor, &SubtitleObject::HardburnForceColor,
            "Choose a Font color" },
        { "background", &WindowSettings::Convert_HardburningOutlineColor, &SubtitleObject::HardburnForceOutlineColor,
            "Choose Outline color" },
    };
    for (const auto& r : rectangles) {
        SCOPED_TRACE(r.name);
        dialogs.clear();
        ColourSwatch& rectangle = window().*r.rectangle;
        const Colour shown = rectangle.FillColor();
        dialogs.answerColour(QColor(0xFF, 0x80, 0x00));
        rectangle.click();
        EXPECT_EQ(dialogs.records().back().message, r.prompt);
        EXPECT_EQ(dialogs.records().back().colour.rgb() & 0xFFFFFF, shown.rgb & 0xFFFFFF);
        EXPECT_EQ(hard.*r.field, Colour { 0xFF8000 });
        EXPECT_EQ(rectangle.FillColor(), Colour { 0xFF8000 });
        // Cancelled: the rectangle keeps its colour, which is stored.
        hard.*r.field = Colour { 0x123456 };
        dialogs.answerColour(std::nullopt);
        rectangle.click();
        EXPECT_EQ(hard.*r.field, Colour { 0xFF8000 });
        // The style switch leaves the rectangles usable.
        window().Convert_HardburningForceStyle.setValue(false);
        EXPECT_TRUE(rectangle.enabled());
    }
}

TEST_F(WindowSettingsSubtitlesTest, TheMenuRefusesWhatTheItemCannotTakeAndPreparesWhatItAdds)
{
    const QString noVideo = QStringLiteral(
        "There is no video stream available.\n\nSubtitles can only added when a video stream is present.");
    const QString passthru = QStringLiteral(
        "Video Passthru is enabled.\n\nYou cannot hard burn a subtitle when video passthru is enabled.");
    const QString second = QStringLiteral("There is already a hardburning subtitle.");
    const struct {
        const char* name;
        QString choice;
        bool video;
        QString codec;
        QStringList existing;
        QStringList messages;
        bool added;
    } cases[] = {
        { "soft without video", "Soft Subtitles", false, "", {}, { noVideo }, false },
        { "burnt in without video", "Hardburn Subtitles", false, "", { "Hard" }, { noVideo }, false },
        { "burnt in over passthru", "Hardburn Subtitles", true, "PassThru", {}, { passthru }, false },
        { "a second burnt in", "Hardburn Subtitles", true, "H264", { "Soft", "Hard", "Hard" }, { second }, false },
        { "passthru and a second", "Hardburn Subtitles", true, "PassThru", { "Hard" }, { passthru, second }, false },
        { "soft over passthru beside a burnt in", "Soft Subtitles", true, "PassThru", { "Hard" }, {}, true },
        { "burnt in", "Hardburn Subtitles", true, "H264", { "Soft" }, {}, true },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        Preferences::shared().PrefSubsCharsetEncoding = 2; // "UTF-16"
        Preferences::shared().PrefOpenOptionWindow = false;
        if (!c.video)
            item->EncodeVideoStreamsObjects.clear();
        else
            item->EncodeVideoStreamsObjects.front()->codec = c.codec;
        for (const QString& type : c.existing) {
            item->EncodeSubtitleObjects.push_back(std::make_shared<SubtitleObject>());
            item->EncodeSubtitleObjects.back()->Type = type;
        }
        ScriptedDialogService dialogs;
        dialogs.answerMenu({ c.choice });
        Functions::showMenuSubtitles(0, 0);
        EXPECT_EQ(dialogs.messages(), c.messages);
        ASSERT_EQ(item->EncodeSubtitleObjects.size(), size_t(c.existing.size() + (c.added ? 1 : 0)));
        if (!c.added)
            continue;
        const SubtitleObject& added = *item->EncodeSubtitleObjects.back();
        if (c.choice == u"Soft Subtitles") {
            EXPECT_EQ(added.Type, "Soft");
            EXPECT_EQ(added.ExternalSubtitleCharEncoding, "UTF-16");
            EXPECT_EQ(added.CharsetEncoding, QString());
            EXPECT_FALSE(added.HardburningUseExternalFile);
        } else {
            EXPECT_EQ(added.Type, "Hard");
            EXPECT_EQ(added.CharsetEncoding, "UTF-16");
            EXPECT_EQ(added.ExternalSubtitleCharEncoding, "Auto");
            EXPECT_TRUE(added.HardburningUseExternalFile);
        }
        EXPECT_FALSE(FormWindow::hasInstance<WindowSettings>() && window().shown());
    }
}

TEST_F(WindowSettingsSubtitlesTest, TheMenuOpensTheNewStreamsPageAndEscapeOnlyClosesIt)
{
    Preferences::shared().PrefOpenOptionWindow = true;
    Properties::FFmpegPath = FileRef(QStringLiteral("/usr/bin/ffmpeg")); // the sidebar lists sections only then
    ScriptedDialogService dialogs;
    dialogs.answerMenu({ "Soft Subtitles" });
    Functions::showMenuSubtitles(0, 0);
    dialogs.answerMenu({ "Hardburn Subtitles" });
    Functions::showMenuSubtitles(0, 0);
    EXPECT_TRUE(window().shown());
    EXPECT_EQ(window().PagePanel1.panelIndex(), WindowSettings::kHardSubtitlePage);
    EXPECT_EQ(Properties::selectedSubtitleStream, 1);
    EXPECT_TRUE(window().title().contains("(Hard)"));
    EXPECT_EQ(QSize(window().width(), window().height()), QSize(540, 605));
    EXPECT_TRUE(window().Convert_HardburningUseExternalFile.value());

    // Escape: the window goes, no file chooser comes.
    window().Event_KeyUp(QChar(27));
    EXPECT_FALSE(window().shown());
    EXPECT_EQ(dialogs.records().size(), 2u) << "the two menus only";
}
