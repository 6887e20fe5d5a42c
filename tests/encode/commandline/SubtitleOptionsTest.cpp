#include "encode/commandline/CompilerFixture.h"

#include "encode/commandline/FilterEscape.h"
#include "model/SubtitleObject.h"
#include "support/ScriptedDialogService.h"

#include <QDir>
#include <QFileInfo>

namespace {

using EncodeFunctions::compileSubtitleOptions;

class SubtitleOptionsTest : public CompilerFixture {
protected:
    void SetUp() override
    {
        CompilerFixture::SetUp();
        EncodeFunctions::SubtitleHardBurningFilterText.clear();
        EncodeFunctions::OverlayHardburningSubtitles.clear();
        EncodeFunctions::ScreenSizeBuffer.clear();
        Properties::HardburnSupport = true;
        Properties::KivosetLog.clear();
    }

    void TearDown() override
    {
        EncodeFunctions::SubtitleHardBurningFilterText.clear();
        EncodeFunctions::OverlayHardburningSubtitles.clear();
        EncodeFunctions::ScreenSizeBuffer.clear();
        CompilerFixture::TearDown();
    }

    // An existing file in the test's folder.
    QString file(const QString& name)
    {
        const QString path = folder + QStringLiteral("/src/") + name;
        QDir().mkpath(QFileInfo(path).path());
        touch(path);
        return path;
    }

    static std::shared_ptr<SubtitleObject> soft(batchObject& item)
    {
        auto subtitle = std::make_shared<SubtitleObject>();
        subtitle->Type = QStringLiteral("Soft");
        item.EncodeSubtitleObjects.push_back(subtitle);
        return subtitle;
    }
    std::shared_ptr<SubtitleObject> softFile(batchObject& item, const QString& path)
    {
        auto subtitle = soft(item);
        subtitle->SoftUseExternalFile = true;
        subtitle->ExternalSoftSubtitleFile = FileRef(path);
        return subtitle;
    }
    static std::shared_ptr<SubtitleObject> softStream(batchObject& item, qint64 line)
    {
        auto subtitle = soft(item);
        subtitle->StreamCopy = line;
        return subtitle;
    }
    static std::shared_ptr<SubtitleObject> hard(batchObject& item)
    {
        auto subtitle = std::make_shared<SubtitleObject>();
        subtitle->Type = QStringLiteral("Hard");
        item.EncodeSubtitleObjects.push_back(subtitle);
        return subtitle;
    }
    std::shared_ptr<SubtitleObject> hardFile(batchObject& item, const QString& path)
    {
        auto subtitle = hard(item);
        subtitle->HardburningUseExternalFile = true;
        subtitle->ExternalHardburningSubtitleFile = FileRef(path);
        return subtitle;
    }

    // The subtitles filter as ffmpeg reads it (the assembly quotes the
    // chain it joins it with as one word).
    static QString burnFilterArgument() { return EncodeFunctions::SubtitleHardBurningFilterText; }

    static bool fontsConfExists()
    {
        return QFileInfo::exists(EncodeFunctions::fontConfigFolder() + QStringLiteral("/fonts.conf"));
    }
};

// ---- Soft subtitles from files ----

TEST_F(SubtitleOptionsTest, SoftFileExamplesInMatroskaAndMov)
{
    {
        SCOPED_TRACE("MKV, movie.en.srt");
        batchObject& item = addItem();
        item.EncodeContainer = QStringLiteral("MKV");
        const QString srt = file(QStringLiteral("my films/movie.en.srt"));
        auto subtitle = softFile(item, srt);
        subtitle->StreamLangauge = QStringLiteral("English [eng]");
        subtitle->StreamName = QStringLiteral("English");
        subtitle->setasdefault = true;

        const QString section = compileSubtitleOptions(lastIndex());
        EXPECT_EQ(section,
            QStringLiteral(" -c:s srt -metadata:s:s:0 language=eng -metadata:s:s:0 title=\"English\""
                           " -disposition:s:0 default"));
        EXPECT_EQ(EncodeFunctions::ExtraInputFiles, QStringLiteral(" -i ") + ShellWords::escape(srt));
        EXPECT_EQ(words(EncodeFunctions::ExtraInputFiles), QStringList({ QStringLiteral("-i"), srt }));
        EXPECT_EQ(EncodeFunctions::compileMapping(lastIndex()), QStringLiteral(" -map 1:0"));
    }
    {
        SCOPED_TRACE("MOV, subs.ass as the second stream");
        clearModuleVariables();
        batchObject& item = addItem();
        item.EncodeContainer = QStringLiteral("MOV");
        softFile(item, file(QStringLiteral("first.srt")));
        const QString ass = file(QStringLiteral("subs.ass"));
        auto second = softFile(item, ass);
        second->ExternalSubtitleCharEncoding = QStringLiteral("ISO-8859-1");
        second->SubtitleOffset = QStringLiteral("2.5");
        second->StreamLangauge = QStringLiteral("Default");

        EXPECT_EQ(compileSubtitleOptions(lastIndex()),
            QStringLiteral(" -c:s mov_text -disposition:s:0 0 -tag:s:0 tx3g"
                           " -c:s:1 mov_text -disposition:s:1 0 -tag:s:1 tx3g"));
        EXPECT_TRUE(EncodeFunctions::ExtraInputFiles.endsWith(
            QStringLiteral(" -sub_charenc ISO-8859-1 -itsoffset 2.5 -i ") + ShellWords::escape(ass)));
    }
}

TEST_F(SubtitleOptionsTest, LanguageTitleAndDispositionForms)
{
    struct Case {
        const char* name;
        QString language;
        QString title;
        bool isDefault;
        bool isForced;
        int objects; // subtitle objects of the item
        QStringList expectedWords; // after " -c:s srt"
    };
    const Case cases[] = {
        { "code in brackets", QStringLiteral("Chinese (Simplified) [chs]"), QString(), false, false, 1,
            { QStringLiteral("-metadata:s:s:0"), QStringLiteral("language=chs") } },
        { "no brackets", QStringLiteral("English"), QString(), false, false, 1,
            { QStringLiteral("-metadata:s:s:0"), QStringLiteral("language=Eng") } },
        { "default in capitals", QStringLiteral("DEFAULT"), QString(), false, false, 1, {} },
        { "title with shell characters", QString(), QStringLiteral("Dad's \"cut\" $HOME `x` \\"), false, false, 1,
            { QStringLiteral("-metadata:s:s:0"), QStringLiteral("title=Dad's \"cut\" $HOME `x` \\") } },
        { "forced", QString(), QString(), false, true, 1,
            { QStringLiteral("-disposition:s:0"), QStringLiteral("forced") } },
        { "both marks", QString(), QString(), true, true, 1,
            { QStringLiteral("-disposition:s:0"), QStringLiteral("default+forced") } },
        { "unmarked beside another object", QString(), QString(), false, false, 2,
            { QStringLiteral("-disposition:s:0"), QStringLiteral("0") } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Properties::batchList.clear();
        clearModuleVariables();
        batchObject& item = addItem();
        item.EncodeContainer = QStringLiteral("MKV");
        auto subtitle = softFile(item, file(QStringLiteral("a.srt")));
        subtitle->StreamLangauge = c.language;
        subtitle->StreamName = c.title;
        subtitle->setasdefault = c.isDefault;
        subtitle->setasforced = c.isForced;
        if (c.objects == 2)
            item.EncodeSubtitleObjects.push_back(std::make_shared<SubtitleObject>()); // of no type
        const QStringList expected = QStringList { QStringLiteral("-c:s"), QStringLiteral("srt") } + c.expectedWords;
        EXPECT_EQ(words(compileSubtitleOptions(lastIndex())), expected);
    }
}

// The codec a soft stream from a file gets, or none: the stream is then
// left out, with a log entry, and neither its input nor its selection is
// written.
TEST_F(SubtitleOptionsTest, FileCodecByContainerAndKindOfFile)
{
    struct Case {
        const char* container;
        const char* fileName;
        const char* codec; // empty: left out
    };
    const Case cases[] = {
        { "MKV", "a.srt", "srt" }, { "MKV", "a.ass", "ass" }, { "MOV", "a.ass", "mov_text" },
        { "MP4", "a.srt", "mov_text" }, { "WEBM", "a.ass", "webvtt" }, { "MKV", "a.idx", "dvd_subtitle" },
        { "MP4", "A.SUB", "dvd_subtitle" }, { "VOB", "a.sub", "dvd_subtitle" }, { "MKV", "a.mks", "dvd_subtitle" },
        { "MKV", "movie.subtitles.srt", "dvd_subtitle" }, { "AVI", "a.srt", "" }, { "MPEG TS", "a.srt", "" },
        { "VOB", "a.srt", "" }, { "WEBM", "a.idx", "" }, // picture subtitles never become WebVTT text
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.container) + " " + c.fileName);
        Properties::batchList.clear();
        Properties::KivosetLog.clear();
        clearModuleVariables();
        batchObject& item = addItem();
        item.EncodeContainer = QString::fromLatin1(c.container);
        const QString path = file(QString::fromLatin1(c.fileName));
        softFile(item, path);
        const QString section = compileSubtitleOptions(lastIndex());
        const QString mapping = EncodeFunctions::compileMapping(lastIndex());
        if (*c.codec) {
            EXPECT_EQ(section,
                QStringLiteral(" -c:s ") + QLatin1String(c.codec)
                    + (item.EncodeContainer == u"MOV" ? QStringLiteral(" -tag:s:0 tx3g") : QString()));
            EXPECT_EQ(mapping, QStringLiteral(" -map 1:0"));
            EXPECT_TRUE(Properties::KivosetLog.isEmpty());
        } else {
            EXPECT_EQ(section, QString());
            EXPECT_EQ(EncodeFunctions::ExtraInputFiles, QString());
            EXPECT_EQ(mapping, QString());
            EXPECT_TRUE(Properties::KivosetLog.contains(
                QStringLiteral("Soft subtitle left out: the subtitle file ") + path + QStringLiteral(" (a ")))
                << Properties::KivosetLog.toStdString();
        }
    }
}

// Objects that add no stream take no number: the inputs, the selections and
// the stream numbers of the options stay in step.
TEST_F(SubtitleOptionsTest, ObjectsLeftOutTakeNoNumber)
{
    ScriptedDialogService dialogs;
    batchObject& item = addItem();
    item.EncodeContainer = QStringLiteral("MKV");
    item.SubtitlesStreams = QStringLiteral("    Stream #0:2(eng): Subtitle: subrip\n");
    const QString missing = folder + QStringLiteral("/src/gone.srt");
    softFile(item, missing);
    softFile(item, QString()); // no file chosen
    softStream(item, 0); // no source stream chosen
    hard(item)->StreamHardBurnStreamID = 0; // burn-in objects take no number either
    const QString kept = file(QStringLiteral("kept.srt"));
    softFile(item, kept)->StreamLangauge = QStringLiteral("German [ger]");
    softStream(item, 1);

    EXPECT_EQ(EncodeFunctions::compileMapping(lastIndex()), QStringLiteral(" -map 1:0 -map 0:2"));
    EXPECT_EQ(EncodeFunctions::inputCounter, 2);
    EXPECT_EQ(compileSubtitleOptions(lastIndex()),
        QStringLiteral(" -c:s srt -metadata:s:s:0 language=ger -disposition:s:0 0"
                       " -map_metadata 0 -c:s:1 srt"));
    EXPECT_EQ(EncodeFunctions::ExtraInputFiles, QStringLiteral(" -i ") + ShellWords::escape(kept));
    EXPECT_EQ(dialogs.messages(),
        QStringList({ QStringLiteral("The subtitle file \"") + missing
                + QStringLiteral("\" cannot be found.\n\nThe conversion continues without it."),
            QStringLiteral("No Subtitle file selected.") }));
    EXPECT_TRUE(Properties::KivosetLog.contains(QStringLiteral("Soft subtitle left out: a subtitle stream of ")));
}

// A DVD subtitle file in MOV ends the item's soft subtitles: the section,
// the inputs added so far and every subtitle selection go, and the objects
// after it are not looked at.
TEST_F(SubtitleOptionsTest, DvdSubtitleFileInMovEndsTheSection)
{
    ScriptedDialogService dialogs;
    batchObject& item = addItem();
    item.EncodeContainer = QStringLiteral("MOV");
    item.SubtitlesStreams = QStringLiteral("Stream #0:2: Subtitle: mov_text\n");
    EncodeFunctions::ExtraInputFiles = QStringLiteral(" -i dub.ac3"); // an audio input before the subtitles
    softFile(item, file(QStringLiteral("first.srt")));
    softStream(item, 1);
    softFile(item, file(QStringLiteral("disc.idx")))->ForcedSubsOnly = true;
    hardFile(item, file(QStringLiteral("burn.srt")));

    EXPECT_EQ(EncodeFunctions::compileMapping(lastIndex()), QString());
    EXPECT_EQ(compileSubtitleOptions(lastIndex()), QString());
    EXPECT_EQ(EncodeFunctions::ExtraInputFiles, QStringLiteral(" -i dub.ac3"));
    EXPECT_EQ(EncodeFunctions::preOptionSection, QStringLiteral(" -forced_subs_only 1"));
    EXPECT_EQ(EncodeFunctions::SubtitleHardBurningFilterText, QString());
    EXPECT_EQ(dialogs.messages(),
        QStringList({ QStringLiteral("The selected subtitle file cannot be used in MOV containers.\n\n"
                                     "Try using a MP4 container instead\nSubtitles are now ignored.") }));
}

// ---- Soft subtitles from the source ----

TEST_F(SubtitleOptionsTest, SourceStreamCodecByContainerAndKindOfStream)
{
    const QString text = QStringLiteral("  Stream #0:2(eng): Subtitle: subrip");
    const QString movText = QStringLiteral("  Stream #0:2(eng): Subtitle: mov_text (tx3g / 0x67337874)");
    const QString dvd = QStringLiteral("  Stream #0:2[0x20]: Subtitle: dvd_subtitle");
    const QString dvb = QStringLiteral("  Stream #0:2[0x1100]: Subtitle: dvb_subtitle ([6][0][0][0] / 0x0006)");
    const QString pgs = QStringLiteral("  Stream #0:2: Subtitle: hdmv_pgs_subtitle, 1920x1080");
    struct Case {
        const char* container;
        QString line;
        const char* codec; // empty: left out
    };
    const Case cases[] = {
        { "MKV", text, "srt" }, { "MOV", text, "mov_text" }, { "MP4", text, "mov_text" }, { "WEBM", text, "webvtt" },
        { "MPEG TS", text, "" }, { "AVI", text, "" }, { "3GP", movText, "copy" }, { "3GP", text, "" },
        { "MKV", dvd, "dvd_subtitle" }, { "MPEG TS", dvd, "dvb_subtitle" }, { "MPEG TS", dvb, "dvb_subtitle" },
        { "AVI", dvb, "dvd_subtitle" }, { "MKV", pgs, "copy" }, { "MPEG TS", pgs, "dvd_subtitle" },
        { "MP4", pgs, "dvd_subtitle" }, { "WEBM", pgs, "" }, // WebM holds WebVTT text only
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.container) + " " + c.line.toStdString());
        Properties::batchList.clear();
        Properties::KivosetLog.clear();
        clearModuleVariables();
        batchObject& item = addItem();
        item.EncodeContainer = QString::fromLatin1(c.container);
        item.SubtitlesStreams = c.line + u'\n';
        softStream(item, 1);
        const QString section = compileSubtitleOptions(lastIndex());
        const QString mapping = EncodeFunctions::compileMapping(lastIndex());
        if (*c.codec) {
            EXPECT_TRUE(section.startsWith(QStringLiteral(" -map_metadata 0 -c:s ") + QLatin1String(c.codec)))
                << section.toStdString();
            EXPECT_EQ(mapping, QStringLiteral(" -map 0:2"));
        } else {
            EXPECT_EQ(section, QString());
            EXPECT_EQ(mapping, QString());
            EXPECT_TRUE(Properties::KivosetLog.contains(QStringLiteral("the subtitle stream \"") + c.line.trimmed()))
                << Properties::KivosetLog.toStdString();
        }
    }
}

TEST_F(SubtitleOptionsTest, SourceStreamsInFirstAndLaterForms)
{
    batchObject& item = addItem(f("F/src/film.VOB"));
    touch(f("F/src/film.IFO"));
    item.EncodeContainer = QStringLiteral("MKV");
    item.SubtitlesStreams
        = QStringLiteral("Stream #0:3(eng): Subtitle: subrip\r\nStream #0:4(fre): Subtitle: dvd_subtitle\r\n");
    auto first = softStream(item, 1);
    first->StreamName = QStringLiteral("English");
    first->StreamLangauge = QStringLiteral("English [eng]");
    first->setasdefault = true;
    auto second = softStream(item, 2);
    second->StreamName = QStringLiteral("French");
    second->StreamLangauge = QStringLiteral("French [fre]");
    second->setasforced = true; // the later form writes no disposition

    EXPECT_EQ(compileSubtitleOptions(lastIndex()),
        QStringLiteral(" -map_metadata 0 -c:s srt -metadata:s:s:0 title=\"English\" -metadata:s:s:0 language=eng"
                       " -disposition:s:0 default"
                       " -map_metadata 0 -c:s:1 dvd_subtitle -metadata:s:s:1 title=\"French\""
                       " -metadata:s:s:1 language=fre"));
    // The palette of a DVD source, once: only the first stream adds it.
    EXPECT_EQ(
        EncodeFunctions::preOptionSection, QStringLiteral(" -ifo_palette ") + ShellWords::escape(f("F/src/film.IFO")));
    EXPECT_EQ(EncodeFunctions::compileMapping(lastIndex()), QStringLiteral(" -map 0:3 -map 0:4"));

    // In MOV the tag follows the codec; a stream after a file takes the later form.
    Properties::batchList.clear();
    clearModuleVariables();
    batchObject& movie = addItem();
    movie.EncodeContainer = QStringLiteral("MOV");
    movie.SubtitlesStreams = QStringLiteral("Stream #0:2: Subtitle: mov_text\n");
    softFile(movie, file(QStringLiteral("a.srt")));
    softStream(movie, 1)->setasdefault = true;
    EXPECT_EQ(compileSubtitleOptions(lastIndex()),
        QStringLiteral(
            " -c:s mov_text -disposition:s:0 0 -tag:s:0 tx3g -map_metadata 0 -c:s:1 mov_text -tag:s:1 tx3g"));
    EXPECT_EQ(EncodeFunctions::preOptionSection, QString());
}

// ---- The frame ----

TEST_F(SubtitleOptionsTest, FrameDispatchesByTypeAndLeavesSoftStreamsOutOfAPreview)
{
    ScriptedDialogService dialogs;
    batchObject& item = addItem();
    item.EncodeContainer = QStringLiteral("MKV");

    // Nothing to compile: nothing changes and no font configuration is written.
    EncodeFunctions::preOptionSection = QStringLiteral(" -before");
    EXPECT_EQ(compileSubtitleOptions(lastIndex()), QString());
    EXPECT_EQ(EncodeFunctions::preOptionSection, QStringLiteral(" -before"));
    EXPECT_FALSE(fontsConfExists());

    auto skipped = std::make_shared<SubtitleObject>();
    skipped->Type = QStringLiteral("burn");
    item.EncodeSubtitleObjects.push_back(skipped);
    item.EncodeSubtitleObjects.push_back(std::make_shared<SubtitleObject>()); // no type
    auto first = softFile(item, file(QStringLiteral("a.srt")));
    first->ForcedSubsOnly = true;
    hard(item); // its stream, from a source without subtitles, is burnt in as text
    auto second = softFile(item, file(QStringLiteral("b.srt")));
    second->ForcedSubsOnly = true;

    item.isPreview = true;
    EncodeFunctions::preOptionSection.clear();
    EXPECT_EQ(compileSubtitleOptions(lastIndex()), QString());
    EXPECT_EQ(EncodeFunctions::preOptionSection, QStringLiteral(" -forced_subs_only 1 -forced_subs_only 1"));
    EXPECT_EQ(EncodeFunctions::ExtraInputFiles, QString());
    EXPECT_EQ(burnFilterArgument(),
        QStringLiteral("subtitles=") + FilterEscape::filePath(item.sourcePath.path()) + QStringLiteral(":si=0"));
    EXPECT_TRUE(fontsConfExists());

    item.isPreview = false;
    clearModuleVariables();
    EXPECT_EQ(words(compileSubtitleOptions(lastIndex())),
        QStringList({ QStringLiteral("-c:s"), QStringLiteral("srt"), QStringLiteral("-disposition:s:0"),
            QStringLiteral("0"), QStringLiteral("-c:s:1"), QStringLiteral("srt"), QStringLiteral("-disposition:s:1"),
            QStringLiteral("0") }));
    EXPECT_TRUE(dialogs.messages().isEmpty());
}

// ---- Burn-in ----

TEST_F(SubtitleOptionsTest, BurntInFileIsOneArgumentWhateverItsName)
{
    batchObject& item = addItem();
    const QString path = file(QStringLiteral("my films/Joe's clip: part 1, [final].srt"));
    hardFile(item, path)->CharsetEncoding = QStringLiteral("UTF-8");
    compileSubtitleOptions(lastIndex());
    EXPECT_EQ(burnFilterArgument(),
        QStringLiteral("subtitles=") + folder
            + QStringLiteral("/src/my films/Joe\\\\\\'s clip\\\\: part 1\\, \\[final\\].srt:charenc=utf-8"));
    EXPECT_TRUE(fontsConfExists());

    // Joined with the item's own chain, before or after it, the whole
    // chain reaches ffmpeg as one argument.
    const QString subtitles = EncodeFunctions::SubtitleHardBurningFilterText;
    EncodeFunctions::sectionCompilers().videoFilter = [](qint64) {
        EncodeFunctions::videoFilterChain = QStringLiteral("drawtext=text='it\\'s',scale=320:-2");
        return QStringLiteral(" -vf ") + FilterEscape::argument(EncodeFunctions::videoFilterChain);
    };
    item.destinationPath = FileRef(folder + QStringLiteral("/out"));
    item.EncodeContainer = QStringLiteral("MP4");
    item.EncodeFileExtension = QStringLiteral(".mp4");
    for (const qint64 position : { 0, 1 }) {
        SCOPED_TRACE(position);
        item.EncodeGeneralObject[0]->HardburnChainPosition = position;
        item.outputFile = FileRef();
        ASSERT_TRUE(EncodeFunctions::createCommandLine(lastIndex(), QString()));
        const QStringList line = words(item.encode_FFmpegCommandLine);
        const qsizetype vf = line.indexOf(QStringLiteral("-vf"));
        ASSERT_GE(vf, 0);
        EXPECT_EQ(line.at(vf + 1),
            position == 0 ? subtitles + QStringLiteral(",") + EncodeFunctions::videoFilterChain
                          : EncodeFunctions::videoFilterChain + QStringLiteral(",") + subtitles);
        EXPECT_EQ(line.at(vf + 2), QStringLiteral("-sn"));
    }
}

TEST_F(SubtitleOptionsTest, ForcedStyleText)
{
    struct Case {
        const char* name;
        bool fromFile;
        bool background;
        qint64 transparency;
        quint32 textColour;
        qint64 alignment;
        QString style;
    };
    const Case cases[] = {
        { "box of transparency 150, file", true, true, 150, 0x000000, 0,
            QStringLiteral("FontName=Arial Unicode,Fontsize=20,PrimaryColour=&H00FFFFFF,BorderStyle=4,"
                           "BackColour=&H96000000") },
        { "pure red, middle right, file", true, false, 150, 0xFF0000, 9,
            QStringLiteral("FontName=Arial Unicode,Fontsize=20,PrimaryColour=&H000000FF,Alignment=11") },
        { "pure red, stream", false, false, 150, 0xFF0000, 0,
            QStringLiteral("FontName=Arial Unicode,Fontsize=16,PrimaryColour=&H0000FF") },
        { "opaque box", true, true, 0, 0x0000FF, 1,
            QStringLiteral("FontName=Arial Unicode,Fontsize=20,PrimaryColour=&H00FF0000,BorderStyle=4,"
                           "BackColour=&H0000000,Alignment=1") },
        { "transparency 15", false, true, 15, 0x102030, 4,
            QStringLiteral("FontName=Arial Unicode,Fontsize=16,PrimaryColour=&H302010,BorderStyle=4,"
                           "BackColour=&HF000000,Alignment=5") },
        { "transparency 16", false, true, 16, 0xFFFFFF, 8,
            QStringLiteral("FontName=Arial Unicode,Fontsize=16,PrimaryColour=&HFFFFFF,BorderStyle=4,"
                           "BackColour=&H10000000,Alignment=10") },
        { "transparency 255", true, true, 255, 0xFFFFFF, 10,
            QStringLiteral("FontName=Arial Unicode,Fontsize=20,PrimaryColour=&H00FFFFFF,BorderStyle=4,"
                           "BackColour=&HFF000000") },
        { "alignment out of range", true, false, 0, 0xFFFFFF, -1,
            QStringLiteral("FontName=Arial Unicode,Fontsize=20,PrimaryColour=&H00FFFFFF") },
    };
    const int rows[] = { 1, 2, 3, 5, 6, 7, 9, 10, 11 };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Properties::batchList.clear();
        clearModuleVariables();
        EncodeFunctions::SubtitleHardBurningFilterText.clear();
        batchObject& item = addItem();
        item.SubtitlesStreams = QStringLiteral("Stream #0:2: Subtitle: ass\n");
        const QString path = file(QStringLiteral("a.srt"));
        auto subtitle = c.fromFile ? hardFile(item, path) : hard(item);
        subtitle->HardburnForceStyle = true;
        subtitle->HardburnForceFont.clear();
        subtitle->HardburnForceSize.clear();
        subtitle->HardburnForceColor = Colour { c.textColour };
        subtitle->HardburningForceBackground = c.background;
        subtitle->HardburnForceTransparency = c.transparency;
        subtitle->HardburnForceOutlineColor = Colour { 0x000000 };
        subtitle->HardburnForceAlignment = c.alignment;
        compileSubtitleOptions(lastIndex());
        const QString target = c.fromFile ? path : item.sourcePath.path();
        EXPECT_EQ(burnFilterArgument(),
            QStringLiteral("subtitles=") + FilterEscape::filePath(target) + (c.fromFile ? "" : ":si=0")
                + QStringLiteral(":force_style=") + FilterEscape::filterValue(c.style));
        // The defaults stay in the object.
        EXPECT_EQ(subtitle->HardburnForceFont, QStringLiteral("Arial Unicode"));
        EXPECT_EQ(subtitle->HardburnForceSize, c.fromFile ? QStringLiteral("20") : QStringLiteral("16"));
        EXPECT_NE(subtitle->HardburnForceColor, Colour { 0 });
    }
    // Each row of the position menu.
    for (int row = 1; row <= 9; ++row) {
        Properties::batchList.clear();
        batchObject& item = addItem();
        auto subtitle = hardFile(item, file(QStringLiteral("a.srt")));
        subtitle->HardburnForceStyle = true;
        subtitle->HardburnForceAlignment = row;
        compileSubtitleOptions(lastIndex());
        EXPECT_TRUE(burnFilterArgument().endsWith(QStringLiteral("\\,Alignment=") + QString::number(rows[row - 1])))
            << row;
    }
}

TEST_F(SubtitleOptionsTest, FontNamesAndCharsetsStayInsideTheirValue)
{
    batchObject& item = addItem();
    auto subtitle = hardFile(item, file(QStringLiteral("a.srt")));
    subtitle->HardburnForceStyle = true;
    subtitle->HardburnForceFont = QStringLiteral("Evil' $(rm -rf ~) \"`x`\":y=1");
    subtitle->HardburnForceSize = QStringLiteral("24;drawbox");
    subtitle->CharsetEncoding = QStringLiteral("AUTO");
    compileSubtitleOptions(lastIndex());
    const QString argument = burnFilterArgument();
    EXPECT_EQ(argument,
        QStringLiteral("subtitles=") + FilterEscape::filePath(subtitle->ExternalHardburningSubtitleFile.path())
            + QStringLiteral(":force_style=")
            + FilterEscape::filterValue(QStringLiteral("FontName=Evil' $(rm -rf ~) \"`x`\":y=1,Fontsize=24;drawbox,"
                                                       "PrimaryColour=&H00FFFFFF")));
    // The style left alone when it is off, however unset its values are.
    subtitle->HardburnForceStyle = false;
    subtitle->HardburnForceFont.clear();
    subtitle->HardburnForceColor = Colour { 0 };
    subtitle->CharsetEncoding = QStringLiteral("ISO-8859-1");
    compileSubtitleOptions(lastIndex());
    EXPECT_TRUE(burnFilterArgument().endsWith(QStringLiteral(".srt:charenc=iso-8859-1")));
    EXPECT_TRUE(subtitle->HardburnForceFont.isEmpty());
    EXPECT_EQ(subtitle->HardburnForceColor, Colour { 0 });
}

TEST_F(SubtitleOptionsTest, BurnInRefusalsKeepTheEarlierFilter)
{
    ScriptedDialogService dialogs;
    batchObject& item = addItem();
    item.SubtitlesStreams = QStringLiteral("Stream #0:2: Subtitle: subrip\nStream #0:3: Subtitle: hdmv_pgs_subtitle\n");
    const QString kept = file(QStringLiteral("kept.srt"));
    hardFile(item, kept);
    hardFile(item, QString());
    const QString missing = folder + QStringLiteral("/src/gone.srt");
    hardFile(item, missing);
    compileSubtitleOptions(lastIndex());
    EXPECT_EQ(burnFilterArgument(), QStringLiteral("subtitles=") + FilterEscape::filePath(kept));
    EXPECT_EQ(dialogs.messages(),
        QStringList({ QStringLiteral("No external subtitle file selected.\n\nHardburning subitles will be skipped."),
            QStringLiteral("The subtitle file \"") + missing
                + QStringLiteral("\" cannot be found.\n\nThe conversion continues without burning it in.") }));

    // Without subtitle rendering every burn-in object is refused, image
    // streams too; the font configuration is still written.
    dialogs.clear();
    Properties::HardburnSupport = false;
    EncodeFunctions::SubtitleHardBurningFilterText.clear();
    item.EncodeSubtitleObjects.clear();
    hardFile(item, kept);
    hard(item)->StreamHardBurnStreamID = 1;
    QDir(EncodeFunctions::fontConfigFolder()).removeRecursively();
    compileSubtitleOptions(lastIndex());
    const QString refusal = QStringLiteral(
        "The installed FFmpeg does not support hardburn subtitles.\n\nProcess will continue without subtitiles.");
    EXPECT_EQ(dialogs.messages(), QStringList({ refusal, refusal }));
    EXPECT_EQ(EncodeFunctions::SubtitleHardBurningFilterText, QString());
    EXPECT_EQ(EncodeFunctions::OverlayHardburningSubtitles, QString());
    EXPECT_TRUE(fontsConfExists());
}

TEST_F(SubtitleOptionsTest, BurntInSourceStreamsByKind)
{
    batchObject& item = addItem(f("F/src/my film's.mkv"));
    item.SubtitlesStreams = QStringLiteral("Stream #0:2: Subtitle: subrip\nStream #0:3: Subtitle: DVD_SUBTITLE\n"
                                           "Stream #0:4: Subtitle: hdmv_pgs_subtitle\n");
    auto subtitle = hard(item);
    struct Case {
        qint64 stream;
        bool image;
    };
    for (const Case c :
        { Case { 0, false }, Case { 1, true }, Case { 2, true }, Case { 5, false }, Case { -1, false } }) {
        SCOPED_TRACE(c.stream);
        EncodeFunctions::SubtitleHardBurningFilterText.clear();
        EncodeFunctions::OverlayHardburningSubtitles.clear();
        subtitle->StreamHardBurnStreamID = c.stream;
        compileSubtitleOptions(lastIndex());
        if (c.image) {
            EXPECT_EQ(EncodeFunctions::SubtitleHardBurningFilterText, QString());
            EXPECT_TRUE(EncodeFunctions::OverlayHardburningSubtitles.contains(
                QStringLiteral("[0:s:") + QString::number(c.stream) + QStringLiteral("]overlay")));
        } else {
            EXPECT_EQ(EncodeFunctions::OverlayHardburningSubtitles, QString());
            EXPECT_EQ(burnFilterArgument(),
                QStringLiteral("subtitles=") + FilterEscape::filePath(item.sourcePath.path()) + QStringLiteral(":si=")
                    + QString::number(c.stream));
        }
    }
}

TEST_F(SubtitleOptionsTest, ImageSubtitleGraphInItsThreeForms)
{
    ScriptedDialogService dialogs;
    batchObject& item = addItem();
    item.SubtitlesStreams = QStringLiteral("S0: subrip\nS1: subrip\nStream #0:5: Subtitle: hdmv_pgs_subtitle\n");
    auto a0 = std::make_shared<AudioObject>();
    auto a1 = std::make_shared<AudioObject>();
    a1->streamID = 1;
    item.EncodeAudioStreamsObjects = { a0, a1 };
    auto subtitle = hard(item);
    subtitle->StreamHardBurnStreamID = 2;
    EncodeFunctions::ScreenSizeBuffer = QStringLiteral(" -s 1280x720");
    QString filters;
    EncodeFunctions::sectionCompilers().videoFilter = [&filters](qint64) {
        EncodeFunctions::preOptionSection += QStringLiteral(" -from-filters");
        return filters;
    };

    struct Case {
        const char* name;
        QString videoFilters;
        bool scaled;
        QString graph;
    };
    const Case cases[] = {
        { "plain", QString(), false, QStringLiteral("[0:v][0:s:2]overlay[out]") },
        { "after the item's filters", QStringLiteral(" -vf yadif"), false,
            QStringLiteral("[0:v] yadif[b];[b][0:s:2]overlay[out]") },
        { "after a quoted chain", QStringLiteral(" -vf 'scale=320:-2,drawtext=text=a\\,b'"), false,
            QStringLiteral("[0:v] scale=320:-2,drawtext=text=a\\,b[b];[b][0:s:2]overlay[out]") },
        { "scaled", QStringLiteral(" -vf yadif"), true,
            QStringLiteral("[0:v]scale=1280:720[video];[0:s:2]scale=1280:720[sub];[video][sub]overlay[out]") },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EncodeFunctions::preOptionSection.clear();
        filters = c.videoFilters;
        subtitle->HardburningScaler = c.scaled;
        compileSubtitleOptions(lastIndex());
        EXPECT_EQ(EncodeFunctions::OverlayHardburningSubtitles,
            QStringLiteral(" -filter_complex ") + FilterEscape::argument(c.graph)
                + QStringLiteral(" -map [out]  -map 0:a:0 -map 0:a:1"));
        EXPECT_EQ(words(EncodeFunctions::OverlayHardburningSubtitles),
            QStringList({ QStringLiteral("-filter_complex"), c.graph, QStringLiteral("-map"), QStringLiteral("[out]"),
                QStringLiteral("-map"), QStringLiteral("0:a:0"), QStringLiteral("-map"), QStringLiteral("0:a:1") }));
        // The filter compiler's effects happen in every form.
        EXPECT_EQ(EncodeFunctions::preOptionSection, QStringLiteral(" -from-filters"));
    }

    // A stream of an external file comes from its input; one written to a
    // file of its own keeps its selection there.
    auto external = std::make_shared<AudioObject>();
    external->ExternalFile = FileRef("/media/dub.ac3");
    external->ExternalaudioStreams = QStringLiteral("Stream #0:0: Audio: ac3\nStream #0:1: Audio: aac\n");
    external->streamID = 1;
    auto separate = std::make_shared<AudioObject>(*a1);
    separate->EncodeAudioSaveSeperate = true;
    item.EncodeAudioStreamsObjects = { a0, separate, external };
    filters.clear();
    subtitle->HardburningScaler = false;
    compileSubtitleOptions(lastIndex());
    EXPECT_TRUE(
        EncodeFunctions::OverlayHardburningSubtitles.endsWith(QStringLiteral(" -map [out]  -map 0:a:0 -map 1:1")))
        << EncodeFunctions::OverlayHardburningSubtitles.toStdString();

    // A graph of the filters' own cannot take the overlay: the subtitles are
    // left out, and so are the filter compiler's effects, which its own
    // call makes again.
    EncodeFunctions::OverlayHardburningSubtitles.clear();
    EncodeFunctions::preOptionSection = QStringLiteral(" -kept");
    filters = QStringLiteral(" -filter_complex '[0:v]split[a][b];[a][b]hstack'");
    EXPECT_TRUE(dialogs.messages().isEmpty());
    compileSubtitleOptions(lastIndex());
    EXPECT_EQ(EncodeFunctions::OverlayHardburningSubtitles, QString());
    EXPECT_EQ(EncodeFunctions::preOptionSection, QStringLiteral(" -kept"));
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_TRUE(dialogs.messages().at(0).startsWith(QStringLiteral("The video filters of this item build")));
}

TEST_F(SubtitleOptionsTest, PaletteOfADvdSource)
{
    struct Case {
        const char* source;
        const char* palette; // made beside it; empty for none
        bool expected;
    };
    const Case cases[] = {
        { "film.vob", "film.IFO", true },
        { "VTS 01.VOB", "VTS 01.IFO", true },
        { "film.vob", "", false },
        { "film.mpg", "film.IFO", false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        QDir(folder + QStringLiteral("/src")).removeRecursively();
        QDir().mkpath(folder + QStringLiteral("/src"));
        const QString source = file(QString::fromLatin1(c.source));
        QString palette;
        if (*c.palette)
            palette = file(QString::fromLatin1(c.palette));
        Properties::batchList.clear();
        batchObject& item = addItem(source);
        item.SubtitlesStreams = QStringLiteral("Stream #0:1[0x20]: Subtitle: dvd_subtitle\n");
        hard(item);
        EncodeFunctions::preOptionSection.clear();
        compileSubtitleOptions(lastIndex());
        EXPECT_EQ(EncodeFunctions::preOptionSection,
            c.expected ? QStringLiteral(" -ifo_palette ") + ShellWords::escape(palette) : QString());
    }
}

} // namespace
