// The outputs that write each audio channel to a mono file of its own.

#include "encode/commandline/AudioTestItem.h"

#include "platform/ShellWords.h"
#include "support/ScriptedDialogService.h"

#include <QRegularExpression>

using EncodeFunctions::SplitAudioChannelsCommandline;

namespace {

// The file names the outputs write, in order, without their folder.
QStringList fileNamesIn(const QString& fragment)
{
    QStringList names;
    const QRegularExpression path(QStringLiteral(R"( -vn -y (\S+))"));
    for (const auto& m : path.globalMatch(fragment)) {
        const QStringList words = ShellWords::split(m.captured(1)).words;
        names << (words.isEmpty() ? QString() : FileRef(words.first()).name());
    }
    return names;
}

} // namespace

class ChannelSplitTest : public AudioTest {
public:
    void SetUp() override
    {
        AudioTest::SetUp();
        item->EncodeAudioSplitChannels = true;
        addStream(QStringLiteral("AAC"));
    }

    QString split() { return SplitAudioChannelsCommandline(0, item->outputFile); }
    QString out(const char* name) const { return ShellWords::escape(folder + u'/' + QLatin1String(name)); }
};

TEST_F(ChannelSplitTest, StereoByMapChannel)
{
    Properties::hasMapChannelSupport = true;
    EXPECT_EQ(split(),
        " -map 0:1 -map_channel 0.1.0 -c:a aac -strict -2 -ac 1 -vn -y " + out("Talk_left.m4a")
            + " -map 0:1 -map_channel 0.1.1 -c:a aac -strict -2 -ac 1 -vn -y " + out("Talk_right.m4a"));
}

TEST_F(ChannelSplitTest, StereoByPanFilter)
{
    EXPECT_EQ(split(),
        " -map 0:1 -c:a aac -strict -2 -ac 1  -filter:a \"pan=1c|c0=c0\" -vn -y " + out("Talk_left.m4a")
            + " -map 0:1 -c:a aac -strict -2 -ac 1  -filter:a \"pan=1c|c0=c1\" -vn -y " + out("Talk_right.m4a"));
}

TEST_F(ChannelSplitTest, FileNamesOfEveryLayout)
{
    struct Case {
        const char* layout;
        QStringList mapChannelNames;
        QStringList panNames; // when they differ
    };
    const Case cases[] = {
        { "mono", { "mono" }, {} },
        { "stereo", { "left", "right" }, {} },
        { "2 channels", { "channel1", "channel2" }, {} },
        { "2.1", { "FL", "FR", "LFE" }, {} },
        { "4.1", { "FL", "FR", "FC", "LFE", "BC" }, { "FL", "FR", "FC", "LFE", "BC4" } },
        { "5.1", { "FL", "FR", "FC", "LFE", "BL", "BR" }, {} },
        { "5.1(side)", { "FL", "FR", "FC", "LFE", "SL", "SR" }, {} },
        { "7.1", { "FL", "FR", "FC", "LFE", "BL", "BR", "SL", "SR" }, {} },
        { "7.1(wide)", { "FL", "FR", "FC", "LFE", "BL", "BR", "FLC", "FRC" }, {} },
        { "7.1(wide-side)", { "FL", "FR", "FC", "LFE", "FLC", "FRC", "SL", "SR" }, {} },
        { "8 channels",
            { "channel1", "channel2", "channel3", "channel4", "channel5", "channel6", "channel7", "channel8" }, {} },
    };
    for (const Case& c : cases) {
        for (const bool mapChannel : { true, false }) {
            SCOPED_TRACE(std::string(c.layout) + (mapChannel ? " map_channel" : " pan"));
            Properties::hasMapChannelSupport = mapChannel;
            item->AudioStreams = QStringLiteral("Stream #0:2: Audio: ac3, 48000 Hz, %1, fltp, 384 kb/s\n")
                                     .arg(QLatin1String(c.layout));
            const QStringList& channels = mapChannel || c.panNames.isEmpty() ? c.mapChannelNames : c.panNames;
            QStringList expected;
            for (const QString& channel : channels)
                expected << QStringLiteral("Talk_") + channel + QStringLiteral(".m4a");
            const QString fragment = split();
            EXPECT_EQ(fileNamesIn(fragment), expected);
            // The last channel's number is one less than the count.
            const QString last = QString::number(channels.size() - 1);
            EXPECT_TRUE(fragment.contains(mapChannel ? " -map_channel 0.2." + last + " " : "c0=c" + last + "\""))
                << fragment.toStdString();
        }
    }
}

TEST_F(ChannelSplitTest, CodecsAndExtensions)
{
    struct Case {
        QString key;
        QString encoder;
        QString extension;
    };
    const Case cases[] = {
        { "AC3", "ac3", ".ac3" },
        { "EAC3", "eac3", ".ac3" },
        { "DTS", "dca -strict -2", ".wav" },
        { "FLAC", "flac", ".flac" },
        { "ALAC", "alac", ".m4a" },
        { "PCM_S16LE", "pcm_s16le", ".wav" },
        // Keys without a row of their own take the stream's encoder.
        { "MP3", "libmp3lame", ".mp3" },
        { "OPUS", "opus -strict -2", ".mka" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key.toStdString());
        item->EncodeAudioStreamsObjects.front()->codec = c.key;
        const QString fragment = split();
        EXPECT_TRUE(fragment.startsWith(" -map 0:1 -c:a " + c.encoder + " -ac 1 ")) << fragment.toStdString();
        EXPECT_TRUE(fragment.endsWith(out("Talk_right") + c.extension)) << fragment.toStdString();
    }
}

TEST_F(ChannelSplitTest, StreamOfTheFirstOutputStream)
{
    // The first output stream takes source stream 1, whose line has a tag
    // and a language; the layout comes from that line.
    item->EncodeAudioStreamsObjects.front()->streamID = 1;
    Properties::hasMapChannelSupport = true;
    const QString fragment = split();
    EXPECT_TRUE(fragment.startsWith(QStringLiteral(" -map 0:2 -map_channel 0.2.0 "))) << fragment.toStdString();
    EXPECT_EQ(fileNamesIn(fragment).size(), 6);
}

TEST_F(ChannelSplitTest, LayoutFromTheItemWhenTheLineNamesNone)
{
    item->AudioStreams = QStringLiteral("Stream #0:1: Audio: aac, 48000 Hz, fltp\n");
    item->AudioChannels = QStringLiteral("Stereo");
    EXPECT_EQ(fileNamesIn(split()), (QStringList { "Talk_left.m4a", "Talk_right.m4a" }));
}

TEST_F(ChannelSplitTest, NeverOverwritesAFile)
{
    touch(folder + QStringLiteral("/Talk_left.m4a"));
    EXPECT_EQ(fileNamesIn(split()), (QStringList { "Talk_left_0.m4a", "Talk_right.m4a" }));
}

TEST_F(ChannelSplitTest, NothingWhenSwitchedOff)
{
    item->EncodeAudioSplitChannels = false;
    EXPECT_EQ(split(), QString());
    EXPECT_FALSE(EncodeFunctions::buildRefused);
}

TEST_F(ChannelSplitTest, RefusesWhatFfmpegCannotSplit)
{
    struct Case {
        const char* name;
        std::function<void(ChannelSplitTest&)> prepare;
        QString reason;
    };
    const Case cases[] = {
        { "copied audio",
            [](ChannelSplitTest& t) { t.item->EncodeAudioStreamsObjects.front()->codec = QStringLiteral("PassThru"); },
            "Copied audio cannot be split: please choose an audio codec for the first audio stream, or turn off "
            "\"Split audio channels into separate files\"." },
        { "no such source stream", [](ChannelSplitTest& t) { t.item->EncodeAudioStreamsObjects.front()->streamID = 4; },
            "The source has no audio stream for the first audio stream's choice." },
        { "a layout without channel names",
            [](ChannelSplitTest& t) {
                t.item->AudioStreams = QStringLiteral("Stream #0:1: Audio: aac, 48000 Hz, 6.1, fltp\n");
                t.item->AudioChannels = QStringLiteral("6.1");
            },
            "Kivoset does not know the channels of the layout \"6.1\"." },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        ScriptedDialogService dialogs;
        c.prepare(*this);
        EXPECT_EQ(split(), QString());
        EXPECT_TRUE(EncodeFunctions::buildRefused);
        EXPECT_EQ(dialogs.messages(),
            QStringList { "The audio channels of \"Talk.mov\" cannot be split into separate files.\n\n" + c.reason });
    }
}
