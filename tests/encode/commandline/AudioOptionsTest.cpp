// The audio section of the command line, as exact text for fixture items.

#include "encode/commandline/AudioTestItem.h"

#include "model/VideoObject.h"
#include "platform/ShellWords.h"

#include <QRegularExpression>

#include <functional>

using EncodeFunctions::AudioSeperateFileText;
using EncodeFunctions::ExtraInputFiles;

namespace {

const QString kStrict = QStringLiteral(" -strict -2");

// The first option of `name` in a section with its value, or empty.
QString optionIn(const QString& section, const char* pattern)
{
    const QRegularExpressionMatch m = QRegularExpression(QString::fromLatin1(pattern)).match(section);
    return m.hasMatch() ? m.captured(0) : QString();
}

} // namespace

TEST_F(AudioTest, NoAudioInTheOutput)
{
    struct Case {
        const char* name;
        std::function<void(AudioTest&)> prepare;
        QString expected;
        QString extraInputs;
    };
    const Case cases[] = {
        { "no output audio stream", [](AudioTest&) {}, " -an", "" },
        { "channels split into an MKV with video",
            [](AudioTest& t) {
                t.addStream(QStringLiteral("PCM_S16LE"));
                t.item->EncodeAudioSplitChannels = true;
                t.item->VideoStreams = QStringLiteral("Stream #0:0: Video: h264\n");
                t.item->EncodeVideoStreamsObjects.push_back(std::make_shared<VideoObject>());
            },
            " -an", "" },
        { "channels split into an MKV without video: the main output keeps the audio",
            [](AudioTest& t) {
                t.addStream(QStringLiteral("PCM_S16LE"));
                t.item->EncodeAudioSplitChannels = true;
            },
            " -c:a pcm_s16le", "" },
        { "channels split, the main output a WAV file",
            [](AudioTest& t) {
                t.addStream(QStringLiteral("PCM_S16LE"));
                t.item->EncodeAudioSplitChannels = true;
                t.item->EncodeContainer = QStringLiteral("wav");
            },
            " -c:a pcm_s16le -rf64 auto", "" },
        { "a source without audio",
            [](AudioTest& t) {
                t.addStream(QStringLiteral("AAC"));
                t.item->AudioStreams.clear();
            },
            " -an", "" },
        { "a source without audio keeps the external input of an earlier stream",
            [](AudioTest& t) {
                t.addStream(QStringLiteral("AAC")).ExternalFile = FileRef("/media/dub.ac3");
                t.addStream(QStringLiteral("AAC"));
                t.item->AudioStreams.clear();
            },
            " -an", " -i /media/dub.ac3" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        c.prepare(*this);
        EXPECT_EQ(compile(), c.expected);
        EXPECT_EQ(ExtraInputFiles, c.extraInputs);
        EXPECT_EQ(AudioSeperateFileText, QString());
    }
}

TEST_F(AudioTest, EncoderOfEveryCodecKey)
{
    struct Case {
        const char* name;
        QString key;
        std::function<void(AudioTest&)> prepare;
        QString expected;
    };
    const auto none = [](AudioTest&) {};
    const QString b = QStringLiteral(" -b:a 128k");
    const QString mp3 = kMp3DefaultOptions;
    const Case cases[] = {
        { "MP3", "MP3", none, " -c:a libmp3lame" + b + mp3 },
        { "mp3 in other letter case", "Mp3", none, " -c:a libmp3lame" + b + mp3 },
        // ffmpeg's DTS encoder takes no less than 308 kb/s for stereo.
        { "DTS is experimental", "DTS", none, " -c:a dca -b:a 308k" + kStrict },
        { "SMPTE 302M", "SMPTE 302M", none, " -c:a s302m" + b + kStrict },
        { "WMA2", "WMA2", none, " -c:a wmav2" + b },
        { "TrueHD carries its strict option and takes no bitrate", "TRUEHD", none,
            " -c:a truehd -strict -2" + kStrict },
        { "FLAC takes no bitrate", "FLAC", none, " -c:a flac" + kFlacDefaultOptions },
        { "ALAC takes no bitrate", "ALAC", none, " -c:a alac" },
        { "AC3 passes as it is", "AC3", none, " -c:a ac3" + b },
        { "Opus through libopus", "OPUS", [](AudioTest&) { Properties::libopusAvailable = true; },
            " -c:a libopus -strict -2" + b },
        { "Opus without libopus falls back to the native encoder", "OPUS", none,
            " -c:a opus -strict -2" + b + kStrict },
        { "Vorbis through libvorbis", "OGG",
            [](AudioTest& t) {
                Properties::LibVorbisAvailable = true;
                t.advanced().EncodeOption_AudioVorbisEncoder = 1;
            },
            " -c:a libvorbis" + b },
        { "native Vorbis", "OGG", none, " -c:a vorbis -strict -2" + b + kStrict },
        { "Vorbis choice 2 asks for libvorbis whatever the program offers", "OGG",
            [](AudioTest& t) { t.advanced().EncodeOption_AudioVorbisEncoder = 2; },
            " -c:a libvorbis" + b + kStrict },
        { "AAC outside MP4 is strict", "AAC", none, " -c:a aac" + b + kStrict },
        { "AAC in MP4", "aac", [](AudioTest& t) { t.item->EncodeFileExtension = QStringLiteral(".mp4"); },
            " -c:a aac" + b },
        { "AAC with the cut-off", "AAC", [](AudioTest& t) { t.advanced().EncodeOption_AudioAACCutoff = true; },
            " -c:a aac -cutoff 15000" + b + kStrict },
        { "libfdk_aac with the ANMR coder", "AAC",
            [](AudioTest& t) {
                t.advanced().EncodeOption_AudioAACEncoder = 3;
                t.advanced().EncodeOption_AudioAACEncoderMethod = 1;
            },
            " -c:a libfdk_aac -aac_coder anmr" + b + kStrict },
        { "an AAC encoder choice outside the list keeps the key", "AAC",
            [](AudioTest& t) { t.advanced().EncodeOption_AudioAACEncoder = 7; }, " -c:a aac" + b + kStrict },
        { "AudioToolbox AAC where the program offers it", "AAC",
            [](AudioTest& t) {
                Properties::hasAACAudioCoreSuppport = true;
                t.advanced().EncodeOption_HWCoreAudio = true;
                t.advanced().EncodeOption_HWAACMode = 4;
            },
            " -c:a aac_at -aac_at_mode vbr -aac_at_quality 2" + b + kStrict },
        { "the AudioToolbox switch alone gives the native encoder", "AAC",
            [](AudioTest& t) { t.advanced().EncodeOption_HWCoreAudio = true; }, " -c:a aac" + b + kStrict },
        { "PCM for AVCHD", "PCM_S24LE", [](AudioTest& t) { t.item->EncodeContainer = QStringLiteral("AVCHD"); },
            " -c:a pcm_bluray" },
        { "big-endian PCM is never changed", "PCM_S16BE",
            [](AudioTest& t) { t.item->EncodeContainer = QStringLiteral("AVCHD"); }, " -c:a pcm_s16be" },
        { "PassThru copies", "PassThru", none, " -c:a copy" },
        { "MXF takes no bitrate", "AAC", [](AudioTest& t) { t.item->EncodeContainer = QStringLiteral("MXF"); },
            " -c:a aac" + kStrict },
        // A key of no table row names the encoder: one word, whatever it holds.
        { "a key that carries options stays one word", "aac -f matroska -y /home/me/letter.txt", none,
            " -c:a aac\\ -f\\ matroska\\ -y\\ /home/me/letter.txt" + b },
        { "no key writes no encoder", "", none, b },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        addStream(c.key);
        c.prepare(*this);
        EXPECT_EQ(compile(), c.expected);
    }

    // As the runner splits the line: the whole key is the one word after -c:a.
    SetUp();
    const QString crafted = QStringLiteral("aac -f matroska -y /home/me/letter.txt");
    addStream(crafted);
    const QStringList words = ShellWords::split(compile()).words;
    const qsizetype codec = words.indexOf(QStringLiteral("-c:a"));
    ASSERT_GE(codec, 0);
    EXPECT_EQ(words.value(codec + 1), crafted);
    EXPECT_FALSE(words.contains(QStringLiteral("-y")));
}

TEST_F(AudioTest, BitrateRules)
{
    struct Case {
        const char* name;
        QString key;
        QString bitrate;
        QString sourceLine; // the probe line of source stream 0
        std::function<void(AudioTest&, AudioObject&)> prepare;
        QString expected; // the bitrate option, or empty for none
    };
    const auto none = [](AudioTest&, AudioObject&) {};
    const auto line = [](const char* bitrate) {
        return QStringLiteral("Stream #0:1: Audio: dts (DTS), 48000 Hz, 7.1, fltp, %1\n").arg(QLatin1String(bitrate));
    };
    const auto layout = [](const char* text) {
        return [text](AudioTest& t, AudioObject&) { t.item->AudioChannels = QLatin1String(text); };
    };
    const auto audioToolbox = [](AudioTest& t) {
        Properties::hasAACAudioCoreSuppport = true;
        t.advanced().EncodeOption_HWCoreAudio = true;
    };
    const Case cases[] = {
        { "the user's bitrate", "MP3", "192", line("128 kb/s"), none, " -b:a 192k" },
        { "a bitrate with its unit", "MP3", "192k", line("128 kb/s"), none, " -b:a 192k" },
        { "the source's bitrate", "MP3", "Original", line("128 kb/s"), none, " -b:a 128k" },
        // A text that is no bitrate counts as none chosen, not as the number
        // it begins with.
        { "a text that is no bitrate", "MP3", "69abc", line("128 kb/s"), none, " -b:a 128k" },
        { "a row with its unit", "MP3", "160kbit/s", line("128 kb/s"), none, " -b:a 160k" },
        { "a source line without a bitrate", "MP3", "Original", line("s32"), none, "" },
        { "no such source stream", "MP3", "Original", line("128 kb/s"),
            [](AudioTest&, AudioObject& s) { s.streamID = 5; }, " -b:a 128k" },
        { "DTS from stereo", "DTS", "Original", line("1536 kb/s"), layout("stereo"), " -b:a 308k" },
        { "DTS from 5.1(side)", "DTS", "Original", line("1536 kb/s"), layout("5.1(side)"), " -b:a 768k" },
        // The 320 that a low 7.1 source's rule gives is less than ffmpeg's
        // DTS encoder takes for the six channels it mixes 7.1 to, and less
        // than 308 for stereo is too.
        { "DTS from a low 7.1 source", "DTS", "", line("192 kb/s"), layout("7.1"), " -b:a 768k" },
        { "DTS from a high 7.1 source", "DTS", "", line("1509 kb/s"), layout("7.1"), " -b:a 1509k" },
        { "DTS at the user's bitrate", "DTS", "192", line("1536 kb/s"), layout("stereo"), " -b:a 308k" },
        { "DTS at a user's bitrate it takes", "DTS", "448", line("1536 kb/s"), layout("stereo"), " -b:a 448k" },
        { "AAC from a very high source", "AAC", "0", line("640 kb/s"), none, " -b:a 320k" },
        { "AAC keeps a stereo source's bitrate", "AAC", "0", line("384 kb/s"), none, " -b:a 384k" },
        { "AAC mixed to mono", "AAC", "0", line("384 kb/s"),
            [](AudioTest&, AudioObject& s) { s.channels = QStringLiteral("Mono"); }, " -b:a 128k" },
        { "AAC of one picked channel", "AAC", "0", line("384 kb/s"),
            [](AudioTest&, AudioObject& s) { s.ChannelMapping = 1; }, " -b:a 128k" },
        { "AAC of a one-channel source", "AAC", "0", line("384 kb/s"), layout("1 channels"), " -b:a 128k" },
        { "HE-AAC source", "MP3", "Original", line("48 kb/s"),
            [](AudioTest& t, AudioObject&) { t.item->AudioCodec = QStringLiteral("AAC (HE-AAC)"); }, " -b:a 96k" },
        { "HE-AAC source to DTS", "DTS", "Original", line("48 kb/s"),
            [](AudioTest& t, AudioObject&) { t.item->AudioCodec = QStringLiteral("AAC (HE-AAC)"); }, " -b:a 308k" },
        { "FLAC takes none", "FLAC", "320", line("128 kb/s"), none, "" },
        { "PCM takes none", "PCM_S16LE", "320", line("128 kb/s"), none, "" },
        { "AudioToolbox AAC on a 5.1 source", "AAC", "128", line("128 kb/s"),
            [&](AudioTest& t, AudioObject&) {
                audioToolbox(t);
                t.item->AudioChannels = QStringLiteral("5.1");
            },
            " -b:a 256k" },
        { "AudioToolbox AAC from a low stereo source", "AAC", "Original", line("64 kb/s"),
            [&](AudioTest& t, AudioObject& s) {
                audioToolbox(t);
                s.channels = QStringLiteral("Stereo");
            },
            " -b:a 96k" },
        { "AudioToolbox switch, unknown source stream, 5.1 stream", "MP3", "Original", line("64 kb/s"),
            [&](AudioTest& t, AudioObject& s) {
                audioToolbox(t);
                s.streamID = 5;
                s.channels = QStringLiteral("5.1");
            },
            " -b:a 161k" },
        { "the AudioToolbox switch does nothing without the encoder", "AAC", "128", line("128 kb/s"),
            [](AudioTest& t, AudioObject&) {
                t.advanced().EncodeOption_HWCoreAudio = true;
                t.item->AudioChannels = QStringLiteral("5.1");
            },
            " -b:a 128k" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        item->AudioStreams = c.sourceLine;
        AudioObject& stream = addStream(c.key, c.bitrate);
        c.prepare(*this, stream);
        EXPECT_EQ(optionIn(compile(), R"( -b:a(:a:\d+)? \S+)"), c.expected);
    }
}

TEST_F(AudioTest, SampleRateAndChannels)
{
    struct Case {
        const char* name;
        QString sampelrate;
        QString sourceRate;
        QString channels;
        std::function<void(AudioTest&)> prepare;
        QString expected; // the options between the bitrate and the private options
    };
    const auto none = [](AudioTest&) {};
    const auto aacChoice1 = [](AudioTest& t) { t.advanced().EncodeOption_AudioAACEncoder = 1; };
    const Case cases[] = {
        { "a chosen rate", "44100Hz", "96000", "Original", none, " -ar 44100" },
        { "the original rate", "Original", "96000", "Original", none, "" },
        { "a high source rate comes down", "", "96000", "Original", none, " -ar 48000" },
        { "not with another AAC encoder chosen", "", "96000", "Original", aacChoice1, "" },
        { "48000 stays", "", "48000", "Original", none, "" },
        { "11025 stays", "", "11025", "Original", none, "" },
        { "a low source rate goes up", "", "8000", "Original", none, " -ar 11025" },
        { "no source rate known", "", "", "Original", aacChoice1, " -ar 11025" },
        { "mono", "Original", "48000", "Mono", none, " -ac 1" },
        { "Dolby Surround", "Original", "48000", "Dolby Surround", none, " -ac 2 -matrix_encoding dolby" },
        { "Dolby Pro Logic II", "Original", "48000", "Dolby Pro Logic II", none, " -ac 2 -matrix_encoding dplii" },
        { "5.1", "Original", "48000", "5.1", none, " -ac 6" },
        { "7", "Original", "48000", "7", none, " -ac 7" },
        { "7.1", "Original", "48000", "7.1", none, " -ac 8" },
        { "a channel text outside the list", "Original", "48000", "Quadraphonic", none, "" },
        { "rate and channels together", "22050Hz", "48000", "Stereo", none, " -ar 22050 -ac 2" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        AudioObject& stream = addStream(QStringLiteral("MP3"));
        stream.sampelrate = c.sampelrate;
        stream.channels = c.channels;
        item->AudioSampleRate = c.sourceRate;
        c.prepare(*this);
        EXPECT_EQ(compile(), " -c:a libmp3lame -b:a 128k" + c.expected + kMp3DefaultOptions);
    }
}

TEST_F(AudioTest, AacMixesSevenOneDownToSixChannels)
{
    for (const char* layout : { "7.1", "7.1(wide)", "6.1" }) {
        SCOPED_TRACE(layout);
        SetUp();
        addStream(QStringLiteral("AAC"));
        item->AudioChannels = QLatin1String(layout);
        const QString downmix = QLatin1String(layout) == u"7.1" ? QStringLiteral(" -ac 6") : QString();
        EXPECT_EQ(compile(), " -c:a aac -b:a 128k" + downmix + kStrict);
    }
}

TEST_F(AudioTest, CopiedStreamGetsNoEncodingOptions)
{
    AudioObject& stream = addStream(QStringLiteral("PassThru"));
    stream.sampelrate = QStringLiteral("44100Hz");
    stream.channels = QStringLiteral("Stereo");
    stream.language = QStringLiteral("English [eng]");
    stream.MetadataName = QStringLiteral("Main");
    item->EncodeAudioSyncType = 1;
    // The title comes before the language for a copied stream, and no sync
    // option follows a copied last stream.
    EXPECT_EQ(compile(), " -c:a copy -metadata:s:a:0 title=\"Main\" -metadata:s:a:0 language=eng");
}

TEST_F(AudioTest, LanguageAndTitle)
{
    struct Case {
        const char* name;
        QString language;
        QString title;
        QString expected;
    };
    const Case cases[] = {
        { "a language of the list", "English [eng]", "", " -metadata:s:a:0 language=eng" },
        { "no language", "Default", "", "" },
        { "no language in other letter case", "default", "", "" },
        { "an empty language", "", "", "" },
        { "nothing between the brackets", "Unknown []", "", " -metadata:s:a:0 language=" },
        { "a code that is not a plain word", "Klingon [t-h]", "", " -metadata:s:a:0 language=\"t-h\"" },
        { "no brackets at all", "Esperanto", "", " -metadata:s:a:0 language=" },
        { "a title with blanks", "Default", "Director's cut", " -metadata:s:a:0 title=\"Director's cut\"" },
        { "a title with shell characters", "Default", "Say \"$HOME\" `now` \\",
            R"( -metadata:s:a:0 title="Say \"\$HOME\" \`now\` \\")" },
        { "language before title for an encoded stream", "German [ger]", "Dub",
            " -metadata:s:a:0 language=ger -metadata:s:a:0 title=\"Dub\"" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        AudioObject& stream = addStream(QStringLiteral("AC3"));
        stream.language = c.language;
        stream.MetadataName = c.title;
        EXPECT_EQ(compile(), " -c:a ac3 -b:a 128k" + c.expected);
    }
}

TEST_F(AudioTest, TitleReachesFfmpegAsTyped)
{
    const QString title = QStringLiteral("Say \"$HOME\" `now` \\ it's");
    addStream(QStringLiteral("AC3")).MetadataName = title;
    const ShellWords::SplitResult words = ShellWords::split(compile());
    ASSERT_TRUE(words.ok()) << words.error.toStdString();
    EXPECT_TRUE(words.words.contains(QStringLiteral("title=") + title)) << words.words.join(u'|').toStdString();
}

TEST_F(AudioTest, SeveralStreams)
{
    Properties::libopusAvailable = true;
    AudioObject& main = addStream(QStringLiteral("AAC"), QStringLiteral("160"));
    main.sampelrate = QStringLiteral("48000Hz");
    main.channels = QStringLiteral("Stereo");
    main.language = QStringLiteral("English [eng]");
    main.MetadataName = QStringLiteral("Main");
    AudioObject& dub = addStream(QStringLiteral("OPUS"), QStringLiteral("Original"));
    dub.channels = QStringLiteral("5.1");
    dub.language = QStringLiteral("German [ger]");
    AudioObject& commentary = addStream(QStringLiteral("PassThru"));
    commentary.language = QString();
    commentary.MetadataName = QStringLiteral("Comments");

    EXPECT_EQ(compile(),
        " -c:a:0 aac -b:a:0 160k -ar:a:0 48000 -ac:a:0 2 -metadata:s:a:0 language=eng -metadata:s:a:0 "
        "title=\"Main\" -disposition:a:0 default"
        " -c:a:1 libopus -strict -2 -b:a:1 384k -ac:a:1 6 -metadata:s:a:1 language=ger -disposition:a:1 0"
        " -c:a:2 copy -metadata:s:a:2 title=\"Comments\" -metadata:s:a:2 language= -disposition:a:2 0"
            + kStrict);
    EXPECT_EQ(item->StatusAudioText, QStringLiteral("aac, libopus, copy"));
}

TEST_F(AudioTest, SeveralStreamsRatesAndStrictFlag)
{
    // Without a chosen rate every stream of several gets 48000 Hz while the
    // built-in AAC encoder is chosen.
    addStream(QStringLiteral("DTS"));
    addStream(QStringLiteral("AAC"));
    item->AudioSampleRate = QStringLiteral("22050");
    item->EncodeFileExtension = QStringLiteral(".mp4");
    for (const auto& stream : item->EncodeAudioStreamsObjects)
        stream->sampelrate.clear();
    // The last AAC stream of an MP4 clears the flag that DTS set.
    EXPECT_EQ(compile(),
        " -c:a:0 dca -b:a:0 308k -ar:a:0 48000 -disposition:a:0 default"
        " -c:a:1 aac -b:a:1 128k -ar:a:1 48000 -disposition:a:1 0");

    std::swap(item->EncodeAudioStreamsObjects[0], item->EncodeAudioStreamsObjects[1]);
    EXPECT_TRUE(compile().endsWith(kStrict));
}

TEST_F(AudioTest, DefaultDisposition)
{
    struct Case {
        const char* name;
        int streams;
        std::vector<int> marked;
        bool forceQuickTime;
        QString expected; // the disposition options in order
    };
    const Case cases[] = {
        { "one unmarked stream", 1, {}, false, "" },
        { "one marked stream", 1, { 0 }, false, " -disposition:a:0 default" },
        { "QuickTime compatible", 1, { 0 }, true, "" },
        { "three unmarked streams", 3, {}, false, " -disposition:a:0 default -disposition:a:1 0 -disposition:a:2 0" },
        { "the first marked stream wins", 3, { 1, 2 }, false,
            " -disposition:a:0 0 -disposition:a:1 default -disposition:a:2 0" },
        { "three streams, QuickTime compatible", 3, { 1 }, true, "" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        for (int i = 0; i < c.streams; ++i)
            addStream(QStringLiteral("PassThru"));
        for (int i : c.marked)
            item->EncodeAudioStreamsObjects[size_t(i)]->EncodeAudioSetAsDefault = true;
        general().EncodeOption_ForceQTCompatible = c.forceQuickTime;
        QString dispositions;
        const QRegularExpression option(QStringLiteral(R"( -disposition:a:\d+ \S+)"));
        for (const auto& m : option.globalMatch(compile()))
            dispositions += m.captured(0);
        EXPECT_EQ(dispositions, c.expected);
    }
}

TEST_F(AudioTest, AdtsConversionOfCopiedAac)
{
    struct Case {
        const char* name;
        QString container;
        QString external; // the external file's probe lines, or empty for the source
        QString expected;
    };
    const Case cases[] = {
        { "MP4", "MP4", "", " -c:a copy -bsf:a aac_adtstoasc" },
        { "MOV", "MOV", "", " -c:a copy" },
        { "an external MP3", "MP4", "Stream #0:0: Audio: mp3, 44100 Hz, stereo, fltp, 128 kb/s\n", " -c:a copy" },
        { "an external AAC", "MP4", "Stream #0:0: Audio: aac (LC), 44100 Hz, stereo, fltp\n",
            " -c:a copy -bsf:a aac_adtstoasc" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        item->EncodeContainer = c.container;
        AudioObject& stream = addStream(QStringLiteral("PassThru"));
        if (!c.external.isEmpty()) {
            stream.ExternalFile = FileRef("/media/other.m4a");
            stream.ExternalaudioStreams = c.external;
        }
        EXPECT_EQ(compile(), c.expected);
    }
}

TEST_F(AudioTest, AdtsFilterNamesItsStreamAmongSeveral)
{
    // The filter takes only AAC: applied to every audio stream it would stop
    // ffmpeg at the MP3 stream.
    item->EncodeContainer = QStringLiteral("MP4");
    item->EncodeFileExtension = QStringLiteral(".mp4");
    addStream(QStringLiteral("PassThru"));
    addStream(QStringLiteral("MP3"));
    EXPECT_EQ(compile(),
        " -c:a:0 copy -bsf:a:0 aac_adtstoasc -disposition:a:0 default -c:a:1 libmp3lame -b:a:1 128k "
        "-disposition:a:1 0"
            + kMp3DefaultOptions);
}

TEST_F(AudioTest, EncoderPrivateOptions)
{
    AdvancedObject& a = advanced();
    a.EncodeOption_AudioAACProfile = 2;
    a.EncodeOption_AudioDTSProfile = 4;
    a.EncodeOption_AudioWAVWriteBEXTChunk = true;
    a.EncodeOption_AudioAACForceMS = true;
    a.EncodeOption_AudioAACIntensityStereo = false;
    a.EncodeOption_AudioAACPerceptualNoise = false;
    a.EncodeOption_AudioAACTemporalNoise = false;
    a.EncodeOption_AudioAACMainPrediction = true;
    a.EncodeOption_AudioAC3ChannelCoupling = false;
    a.EncodeOption_AudioAC3cplStartBand = 3;
    a.EncodeOption_AudioFLACCompLvl = 8;
    a.EncodeOption_AudioFLACBits = 1;
    a.EncodeOption_AudioMP3ABR = true;
    item->EncodeContainer = QStringLiteral("WAV");
    addStream(QStringLiteral("AAC"));
    EXPECT_EQ(compile(),
        " -c:a aac -b:a 128k -profile:a aac_low -profile:a dts_hd_ma -write_bext 1 -rf64 auto -aac_ms 1 -aac_is 0 "
        "-aac_pns 0 -aac_tns 0 -aac_pred 1 -channel_coupling 0 -cpl_start_band 3 "
        "-bits_per_raw_sample 24"
            + kStrict);

    // The switches of the built-in encoder stay away from an encoder with options of its own.
    a.EncodeOption_AudioAACEncoderMethod = 1;
    EXPECT_FALSE(compile().contains(QStringLiteral("-aac_ms")));

    // HE-AAC with the improved quality switch.
    a.EncodeOption_AudioAACProfile = 5;
    a.EncodeOption_AudioAACImprovedEH = true;
    EXPECT_TRUE(compile().contains(QStringLiteral(" -profile:a aac_he -afterburner 1")));
}

// FLAC writes 24 bits only of samples it is given in 32; other encoders
// are not told a sample format.
TEST_F(AudioTest, FlacOfTwentyFourBitsTakesThirtyTwoBitSamples)
{
    advanced().EncodeOption_AudioFLACBits = 1;
    item->EncodeContainer = QStringLiteral("FLAC");
    item->EncodeFileExtension = QStringLiteral(".flac");
    addStream(QStringLiteral("FLAC"));
    EXPECT_TRUE(compile().contains(QStringLiteral(" -c:a flac")));
    EXPECT_TRUE(compile().contains(QStringLiteral(" -sample_fmt s32 -bits_per_raw_sample 24")))
        << compile().toStdString();
    advanced().EncodeOption_AudioFLACBits = 0;
    EXPECT_FALSE(compile().contains(QStringLiteral("-sample_fmt")));
    EXPECT_FALSE(compile().contains(QStringLiteral("-bits_per_raw_sample")));
}

TEST_F(AudioTest, CopiedStreamPrivateOptions)
{
    addStream(QStringLiteral("PassThru"));
    advanced().EncodeOption_AudioAACProfile = 2;
    EXPECT_EQ(compile(), QStringLiteral(" -c:a copy"));
    advanced().EncodeOption_AudioWAVWriteBEXTChunk = true;
    item->AudioStreams += QStringLiteral("Stream #0:3: Audio: truehd, 48000 Hz, 7.1, s32 (24 bit)\n");
    EXPECT_EQ(compile(), QStringLiteral(" -c:a copy -write_bext 1 -strict -2"));
}

TEST_F(AudioTest, ExternalInputs)
{
    addStream(QStringLiteral("AAC"));
    const QString dub = folder + QStringLiteral("/dub track's.ac3");
    const QString music = folder + QStringLiteral("/music.flac");
    const QString effects = folder + QStringLiteral("/effects.wav");
    const QString voice = folder + QStringLiteral("/voice.wav");
    struct External {
        QString path;
        QString offset;
    };
    for (const External& e : { External { dub, "1500" }, External { music, "-250" }, External { effects, "abc" },
             External { voice, "0" } }) {
        AudioObject& stream = addStream(QStringLiteral("AAC"));
        stream.ExternalFile = FileRef(e.path);
        stream.AudioItOffset = e.offset;
    }
    compile();
    EXPECT_EQ(ExtraInputFiles,
        " -itsoffset 1.5 -i " + ShellWords::escape(dub) + " -itsoffset -0.25 -i " + ShellWords::escape(music)
            + " -itsoffset 0 -i " + ShellWords::escape(effects) + " -i " + ShellWords::escape(voice));
}

TEST_F(AudioTest, SeparateFiles)
{
    // Streams 0 and 2 go to files of their own; stream 1 stays, as the
    // main output's first audio stream. Talk0.m4a exists already.
    touch(folder + QStringLiteral("/Talk0.m4a"));
    AudioObject& first = addStream(QStringLiteral("AAC"));
    first.EncodeAudioSaveSeperate = true;
    first.EncodeAudioSaveSeperateMapping = QStringLiteral(" -map 0:1");
    first.language = QStringLiteral("English [eng]");
    addStream(QStringLiteral("MP3"));
    AudioObject& third = addStream(QStringLiteral("AC3"));
    third.EncodeAudioSaveSeperate = true;
    third.EncodeAudioSaveSeperateMapping = QStringLiteral(" -map 0:2");

    EXPECT_EQ(compile(), " -c:a:0 libmp3lame -b:a:0 128k -disposition:a:0 0" + kMp3DefaultOptions + kStrict);
    EXPECT_EQ(AudioSeperateFileText,
        " -map 0:1 -c:a aac -b:a 128k -metadata:s:a:0 language=eng" + kStrict + " -vn -y "
            + ShellWords::escape(folder + QStringLiteral("/Talk0_0.m4a")) + " -map 0:2 -c:a ac3 -b:a 128k"
            + kStrict + " -vn -y "
            + ShellWords::escape(folder + QStringLiteral("/Talk2.ac3")));
    EXPECT_TRUE(EncodeFunctions::useMapping);
}

TEST_F(AudioTest, EveryStreamSeparate)
{
    AudioObject& only = addStream(QStringLiteral("AC3"));
    only.EncodeAudioSaveSeperate = true;
    only.EncodeAudioSetAsDefault = true;
    item->EncodeAudioSyncType = 1;
    EXPECT_EQ(compile(), QStringLiteral(" -an -async 1"));
    EXPECT_EQ(AudioSeperateFileText,
        " -c:a ac3 -b:a 128k -disposition:a:0 default -vn -y "
            + ShellWords::escape(folder + QStringLiteral("/Talk0.ac3")));
}

TEST_F(AudioTest, SeparateFileExtensions)
{
    struct Case {
        QString key;
        QString sourceCodec;
        QString extension;
    };
    const Case cases[] = {
        { "AC3", "", ".ac3" },
        { "EAC3", "", ".ac3" },
        { "DTS", "", ".wav" },
        { "AAC", "", ".m4a" },
        { "FLAC", "", ".flac" },
        { "ALAC", "", ".m4a" },
        { "PCM_S24LE", "", ".wav" },
        { "MP3", "", ".mp3" },
        { "OGG", "", ".ogg" },
        // Codecs without a file type of their own go to Matroska audio.
        { "OPUS", "", ".mka" },
        { "MP2", "", ".mka" },
        { "PassThru", "EAC3", ".ac3" },
        { "PassThru", "AAC (LC)", ".m4a" },
        { "PassThru", "PCM_S24LE", ".wav" },
        { "PassThru", "ALAC", ".alac" },
        { "PassThru", "OPUS", ".mka" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.key + u' ' + c.sourceCodec).toStdString());
        SetUp();
        item->AudioCodec = c.sourceCodec;
        addStream(c.key).EncodeAudioSaveSeperate = true;
        compile();
        EXPECT_TRUE(AudioSeperateFileText.endsWith(ShellWords::escape(folder + "/Talk0" + c.extension)))
            << AudioSeperateFileText.toStdString();
    }
}

TEST_F(AudioTest, ClosingOptions)
{
    struct Case {
        const char* name;
        std::function<void(AudioTest&)> prepare;
        QString expected; // what follows the streams' options
        QString rate = QString(); // the stream's own rate option
    };
    const auto syncType = [](qint64 type) { return [type](AudioTest& t) { t.item->EncodeAudioSyncType = type; }; };
    const Case cases[] = {
        { "no sync", syncType(0), "" },
        { "sync on start", syncType(1), " -async 1" },
        { "sync on the first timestamp", syncType(2), " -async 0" },
        { "every timestamp at the first stream's rate",
            [](AudioTest& t) {
                t.item->EncodeAudioSyncType = 3;
                t.item->EncodeAudioStreamsObjects[0]->sampelrate = QStringLiteral("48000Hz");
            },
            " -async 48000", " -ar 48000" },
        { "every timestamp at the source's rate",
            [](AudioTest& t) {
                t.item->EncodeAudioSyncType = 3;
                t.item->AudioSampleRate = QStringLiteral("44100");
            },
            " -async 44100" },
        { "every timestamp without any rate",
            [](AudioTest& t) {
                t.item->EncodeAudioSyncType = 3;
                t.item->AudioSampleRate.clear();
            },
            "" },
        { "normalisation placeholder",
            [](AudioTest& t) {
                t.item->EncodeAudioSyncType = 1;
                t.item->EncodeAudioNormalisation = true;
            },
            " -async 1 ***detectedaudionormalisation***" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        addStream(QStringLiteral("AC3"));
        c.prepare(*this);
        EXPECT_EQ(compile(), " -c:a ac3 -b:a 128k" + c.rate + c.expected);
    }
}

TEST_F(AudioTest, SyncFollowsTheLastStreamOnly)
{
    item->EncodeAudioSyncType = 1;
    addStream(QStringLiteral("AC3"));
    addStream(QStringLiteral("PassThru"));
    EXPECT_FALSE(compile().contains(QStringLiteral("-async")));
    std::swap(item->EncodeAudioStreamsObjects[0], item->EncodeAudioStreamsObjects[1]);
    EXPECT_TRUE(compile().endsWith(QStringLiteral(" -async 1")));
}

TEST_F(AudioTest, ExcludedAudioOptions)
{
    addStream(QStringLiteral("AC3")).ExternalFile = FileRef("/media/dub.ac3");
    item->EncodeAudioNormalisation = true;
    general().EncodeOption_ExcludeOptions = 3;
    EXPECT_EQ(compile(), QString());
    EXPECT_EQ(ExtraInputFiles, QStringLiteral(" -i /media/dub.ac3")); // the input stays
    general().EncodeOption_ExcludeOptions = 1;
    EXPECT_EQ(compile(), QStringLiteral(" -c:a ac3 -b:a 128k ***detectedaudionormalisation***"));
}

TEST_F(AudioTest, SourceBitrateOfAStream)
{
    item->AudioStreams
        = QStringLiteral("Stream #0:1(eng): Audio: aac (LC), 48000 Hz, stereo, fltp, 128 kb/s (default)\n"
                         "Stream #0:2: Audio: pcm_s16le, 48000 Hz, stereo, s16\n"
                         "Stream #0:3: Video: h264, 1920x1080, 5000 kb/s\n"
                         "Stream #0:4: Audio: ac3, 48000 Hz, 5.1(side), fltp, 448 kb/s\n");
    struct Case {
        qint64 stream;
        QString expected;
    };
    for (const Case& c :
        { Case { 0, "128" }, Case { 1, "0" }, Case { 2, "" }, Case { 3, "448" }, Case { 9, "" }, Case { -1, "" } }) {
        SCOPED_TRACE(c.stream);
        EXPECT_EQ(EncodeFunctions::getAudiobitrateFromSelectedStream(0, c.stream), c.expected);
    }
    EXPECT_EQ(EncodeFunctions::getAudiobitrateFromSelectedStream(7, 0), QString());
}
