// The probe and mediainfo runs on clips made with lavfi.

#include "core/MediaProbe.h"

#include "core/Preferences.h"
#include "model/Properties.h"
#include "model/batchObject.h"
#include "platform/Paths.h"
#include "platform/ShellWords.h"
#include "support/MediaClips.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace MediaProbe;

namespace {

class MediaProbeRun : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!TestSupport::haveProgram(QStringLiteral("ffmpeg")))
            GTEST_SKIP() << "ffmpeg is not installed";
        Paths::setTemporaryRootOverride(TestSupport::scratchDir());
    }
    void TearDown() override { Paths::setTemporaryRootOverride(QString()); }

    static ProbeReading probe(const QString& path)
    {
        return readProbeReport(
            runProbe(QStringLiteral("ffmpeg"), QStringLiteral("50"), QStringLiteral("100"), path), false);
    }
};

} // namespace

TEST(MediaProbe, ProbeArguments)
{
    struct Case {
        const char* name;
        const char* probeSize;
        const char* analyzeDuration;
        const char* expected;
    };
    const Case cases[] = {
        { "defaults", "50", "100", "-probesize 50M -analyzeduration 100M -hide_banner -i /m/a.mp4" },
        { "probe size empty", "", "100", "-analyzeduration 100M -hide_banner -i /m/a.mp4" },
        { "probe size 0", "0", "100", "-analyzeduration 100M -hide_banner -i /m/a.mp4" },
        { "both 0", "0", "", "-hide_banner -i /m/a.mp4" },
        { "fraction cut toward zero", "2.9", "0.5", "-probesize 2M -hide_banner -i /m/a.mp4" },
        { "letters count as zero", "abc", "12abc", "-analyzeduration 12M -hide_banner -i /m/a.mp4" },
        { "negative", "-3", "100", "-probesize -3M -analyzeduration 100M -hide_banner -i /m/a.mp4" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(probeArguments(
                      QString::fromUtf8(c.probeSize), QString::fromUtf8(c.analyzeDuration), QStringLiteral("/m/a.mp4")),
            QString::fromUtf8(c.expected));
    }

    // A hostile file name reaches ffmpeg as one unchanged argument.
    const QString hostile = QStringLiteral("/m/it's a \"clip\" (1) & $HOME; `x`.mp4");
    const ShellWords::SplitResult words = ShellWords::split(probeArguments("50", "100", hostile));
    ASSERT_TRUE(words.ok()) << qPrintable(words.error);
    EXPECT_EQ(words.words.last(), hostile);
    EXPECT_EQ(words.words.size(), 7);
}

TEST_F(MediaProbeRun, VideoWithTwoLanguages)
{
    const QString clip = MediaClips::videoWithTwoAudioLanguages();
    ASSERT_FALSE(clip.isEmpty());
    const ProbeReading r = probe(clip);
    EXPECT_TRUE(r.videoSeen);
    EXPECT_EQ(r.firstVideoStreamId, "0:0");
    EXPECT_EQ(r.resolution, "320x240");
    EXPECT_EQ(r.frameRate, "25 fps");
    EXPECT_EQ(r.duration, "00:00:01.00");
    EXPECT_EQ(r.audioStreams.count(QLatin1Char('\n')), 2);
    EXPECT_TRUE(r.audioStreams.contains(QStringLiteral("(eng): Audio: aac")));
    EXPECT_TRUE(r.audioStreams.contains(QStringLiteral("(fre): Audio: aac")));
    EXPECT_EQ(r.sampleRate, "48000 HZ");
    EXPECT_EQ(r.channelLayout, "stereo");
    EXPECT_EQ(r.subtitleLanguages, "N/A");
    EXPECT_EQ(r.chapters, "No Chapters");

    batchObject item;
    storeSourceFacts(item, r);
    EXPECT_EQ(item.AudioChannels, "Stereo");
    EXPECT_EQ(item.AudioChannelCount, 2);
    EXPECT_EQ(item.VideoResolution, "320X240");
}

TEST_F(MediaProbeRun, MatroskaSubtitlesAndChapters)
{
    const QString clip = MediaClips::matroskaWithSubtitlesAndChapters();
    ASSERT_FALSE(clip.isEmpty());
    const ProbeReading r = probe(clip);
    EXPECT_TRUE(r.videoSeen);
    EXPECT_EQ(r.subtitleStreams.count(QLatin1Char('\n')), 2);
    EXPECT_EQ(r.subtitleLanguages, "(eng) (ger)");
    EXPECT_EQ(r.chapters.count(QLatin1Char('\n')), 2);
    EXPECT_TRUE(r.chapters.startsWith(QStringLiteral("Chapter #0:0: start 0.000000, end 0.500000\n")));
}

TEST_F(MediaProbeRun, DataStreamAudioOnlyAndRotation)
{
    const ProbeReading data = probe(MediaClips::movieWithTimecodeData());
    EXPECT_EQ(data.dataStreams, "0:1\n");

    const ProbeReading audio = probe(MediaClips::audioOnly());
    EXPECT_FALSE(audio.videoSeen);
    EXPECT_TRUE(audio.audioSeen);
    EXPECT_TRUE(audio.readable());
    EXPECT_EQ(audio.videoCodec, "");
    EXPECT_EQ(audio.audioCodec, "mp3");

    const ProbeReading rotated = probe(MediaClips::rotatedVideo());
    EXPECT_TRUE(rotated.rotation.contains(QStringLiteral("rotation of")));
    EXPECT_TRUE(rotated.rotation.contains(QStringLiteral("90")));
}

TEST_F(MediaProbeRun, UnreadableFiles)
{
    const QString garbage = MediaClips::notAMediaFile();
    const QString report = runProbe(QStringLiteral("ffmpeg"), "50", "100", garbage);
    EXPECT_TRUE(report.contains(QStringLiteral("Invalid data found")));
    EXPECT_FALSE(readProbeReport(report, false).readable());

    const QString missing = TestSupport::scratchDir() + QStringLiteral("/missing clip.mp4");
    const QString missingReport = runProbe(QStringLiteral("ffmpeg"), "50", "100", missing);
    EXPECT_TRUE(missingReport.contains(QStringLiteral("No such file or directory")));
    EXPECT_FALSE(readProbeReport(missingReport, false).readable());

    // No ffmpeg program: nothing runs, the file counts as unreadable.
    EXPECT_EQ(runProbe(QString(), "50", "100", garbage), "");
    const FileRef saved = Properties::FFmpegPath;
    Properties::FFmpegPath = FileRef();
    EXPECT_EQ(getFFmpegdata(FileRef(MediaClips::audioOnly())), "");
    Properties::FFmpegPath = saved;

    // A program that cannot be started gives a report without streams.
    const QString gone = runProbe(QStringLiteral("/nonexistent/ffmpeg"), "50", "100", garbage);
    EXPECT_FALSE(gone.isEmpty());
    EXPECT_FALSE(readProbeReport(gone, false).readable());
}

TEST_F(MediaProbeRun, OddFileNamesReachFFmpegUnchanged)
{
    const QString odd = TestSupport::scratchDir() + QStringLiteral("/it's a \"clip\" (1) & $HOME;ü.mp3");
    QFile::remove(odd);
    ASSERT_TRUE(QFile::copy(MediaClips::audioOnly(), odd));
    const FileRef saved = Properties::FFmpegPath;
    Properties::FFmpegPath = FileRef(QStringLiteral("ffmpeg"));
    const QString report = getFFmpegdata(FileRef(odd));
    Properties::FFmpegPath = saved;
    EXPECT_TRUE(readProbeReport(report, false).audioSeen) << qPrintable(report);
}

TEST_F(MediaProbeRun, PreferencesAreReadAtEveryProbe)
{
    // A stand-in program that prints the arguments it was given.
    const QString echo = TestSupport::scratchDir() + QStringLiteral("/print-arguments");
    QFile script(echo);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write("#!/bin/sh\nprintf '%s\\n' \"$@\"\n");
    script.close();
    script.setPermissions(script.permissions() | QFileDevice::ExeOwner);

    const FileRef savedProgram = Properties::FFmpegPath;
    Preferences& prefs = Preferences::shared();
    const Preferences saved = prefs;
    Properties::FFmpegPath = FileRef(echo);
    const FileRef source(QStringLiteral("/media/a b$(x).mp4"));
    EXPECT_EQ(getFFmpegdata(source), "-probesize\n50M\n-analyzeduration\n100M\n-hide_banner\n-i\n/media/a b$(x).mp4\n");
    prefs.PrefProbeSize = QStringLiteral("7");
    prefs.PrefAnalyzeduration = QString();
    EXPECT_EQ(getFFmpegdata(source), "-probesize\n7M\n-hide_banner\n-i\n/media/a b$(x).mp4\n");
    prefs = saved;
    Properties::FFmpegPath = savedProgram;
}

TEST(MediaInfo, FactsFromItsLines)
{
    const QStringList lines = {
        QStringLiteral("Scan type                                : Interlaced"),
        QStringLiteral("Scan type, store method                  : Separated fields"),
        QStringLiteral("Color range                              : Limited"),
        QStringLiteral("color primaries                          :  BT.709 "),
        QStringLiteral("Transfer characteristics                 : HLG"),
        QStringLiteral("Matrix coefficients"),
        QStringLiteral("Color"),
    };
    batchObject item;
    item.VideoMatrixCoefficients = QStringLiteral("kept?");
    storeMediaInfoFacts(item, lines);
    EXPECT_EQ(item.ScanType, "Separated fields");
    EXPECT_EQ(item.VideoColorRange, "Limited");
    EXPECT_EQ(item.VideoColorPrimaries, "BT.709");
    EXPECT_EQ(item.VideoTransferCharacteristics, "HLG");
    EXPECT_EQ(item.VideoMatrixCoefficients, "");

    batchObject untouched;
    untouched.ScanType = QStringLiteral("Progressive");
    storeMediaInfoFacts(untouched, { QStringLiteral("mediainfo: not found"), QString() });
    EXPECT_EQ(untouched.ScanType, "Progressive");
}

TEST_F(MediaProbeRun, MediaInfoOfAClip)
{
    if (mediaInfoToolPath().isEmpty())
        GTEST_SKIP() << "mediainfo is not installed";
    const QString clip = MediaClips::videoWithTwoAudioLanguages();
    const QStringList lines = getMediaInfo(clip);
    EXPECT_TRUE(lines.contains(QStringLiteral("Video")));
    batchObject item;
    storeMediaInfoFacts(item, lines);
    EXPECT_EQ(item.ScanType, "Progressive");

    // The report goes into the log in the private temporary folder; an old
    // log never stands in for a report that was not written.
    EXPECT_EQ(mediaInfoLogArguments(QStringLiteral("/m/a\\ b.mp4"), true),
        QStringLiteral("-f --logfile=") + ShellWords::escape(mediaInfoLogPath()) + QStringLiteral(" /m/a\\ b.mp4"));
    EXPECT_TRUE(mediaInfoLogPath().startsWith(Paths::temporaryFolder() + QLatin1Char('/')));
    ASSERT_TRUE(writeMediaInfoLog(ShellWords::escape(clip), false));
    QFile log(mediaInfoLogPath());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_TRUE(log.readAll().contains("Audio #2"));
    log.close();
    EXPECT_FALSE(writeMediaInfoLog(QStringLiteral("unbalanced\\ 'quote"), false));
    EXPECT_FALSE(QFile::exists(mediaInfoLogPath()));
}
