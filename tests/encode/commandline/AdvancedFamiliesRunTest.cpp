// The later advanced families run through the real ffmpeg: one-second clips
// encoded with non-default settings, judged with ffprobe.

#include "encode/commandline/CompilerFixture.h"

#include "platform/ProcessRunner.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

class AdvancedFamiliesRunTest : public CompilerFixture {
protected:
    void SetUp() override
    {
        CompilerFixture::SetUp();
        if (!TestSupport::haveProgram(QStringLiteral("ffmpeg")) || !TestSupport::haveProgram(QStringLiteral("ffprobe")))
            GTEST_SKIP() << "ffmpeg and ffprobe are needed";
        source = TestSupport::makeMedia(QStringLiteral("advanced families source.mkv"),
            { QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                QStringLiteral("testsrc2=size=320x240:rate=25:duration=1"), QStringLiteral("-f"),
                QStringLiteral("lavfi"), QStringLiteral("-i"), QStringLiteral("sine=duration=1"),
                QStringLiteral("-c:v"), QStringLiteral("ffv1"), QStringLiteral("-c:a"), QStringLiteral("pcm_s16le") });
        ASSERT_FALSE(source.isEmpty());
    }

    batchObject& videoItem(const QString& codec, const QString& container)
    {
        batchObject& item = addItem(source);
        item.VideoFPS = QStringLiteral("25");
        item.EncodeContainer = container;
        auto video = std::make_shared<VideoObject>();
        video->codec = codec;
        video->fps = QStringLiteral("Original");
        item.EncodeVideoStreamsObjects.push_back(video);
        AdvancedObject& a = *item.EncodeAdvancedObject.front();
        // Values a real item gets from its preset: generic options that the
        // encoders accept.
        a.EncodeOption_KeepQuantizerBetween = 0.5;
        a.EncodeOption_PIQFactor = 80;
        a.EncodeOption_SCThreshold = -1;
        a.EncodeOption_Qmin = 2;
        a.EncodeOption_Qmax = 31;
        a.EncodeOption_VP8strength = 3;
        return item;
    }

    // Encodes with `videoPiece` and the compiled advanced section; returns
    // the output path, empty after a failure.
    QString encode(const QString& videoPiece, const QString& outputName)
    {
        clearModuleVariables();
        const QString advancedText = EncodeFunctions::compileAdvancedOptions(lastIndex());
        const QString output = folder + QStringLiteral("/out/") + outputName;
        return run(EncodeFunctions::preOptionSection + QStringLiteral(" -i ") + ShellWords::escape(source) + videoPiece
                + advancedText + QStringLiteral(" -y ") + ShellWords::escape(output),
            output);
    }

    QString run(const QString& arguments, const QString& output)
    {
        Command command;
        command.program = QStringLiteral("ffmpeg");
        command.arguments = QStringLiteral("-hide_banner -loglevel error ") + arguments;
        lastArguments = command.arguments;
        const ProcessRunner::RunResult result = ProcessRunner::run(command, 120000);
        EXPECT_EQ(result.exitCode, 0) << command.arguments.toStdString() << "\n" << result.output.toStdString();
        return QFile::exists(output) && result.exitCode == 0 ? output : QString();
    }

    static QJsonObject probe(const QString& file)
    {
        const QString json = TestSupport::runProgram(QStringLiteral("ffprobe"),
            { QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-print_format"), QStringLiteral("json"),
                QStringLiteral("-show_format"), QStringLiteral("-show_streams"), QStringLiteral("-show_programs"),
                file });
        return QJsonDocument::fromJson(json.toUtf8()).object();
    }
    static QJsonObject videoStream(const QString& file)
    {
        for (const QJsonValue& s : probe(file).value(QStringLiteral("streams")).toArray()) {
            if (s.toObject().value(QStringLiteral("codec_type")).toString() == u"video")
                return s.toObject();
        }
        return {};
    }

    QString source;
    QString lastArguments;
};

TEST_F(AdvancedFamiliesRunTest, Vp8AndVp9)
{
    for (const char* codec : { "VP8", "VP9" }) {
        SCOPED_TRACE(codec);
        const bool vp9 = QLatin1String(codec) == u"VP9";
        if (!TestSupport::haveEncoder(vp9 ? "libvpx-vp9" : "libvpx"))
            GTEST_SKIP() << "this ffmpeg has no " << (vp9 ? "libvpx-vp9" : "libvpx") << " encoder";
        batchObject& item = videoItem(QString::fromLatin1(codec), QStringLiteral("WEBM"));
        AdvancedObject& a = *item.EncodeAdvancedObject.front();
        a.EncodeOption_VP8CpuUsed = 8;
        a.EncodeOption_VP8DeadLine = 3;
        a.EncodeOption_VP8autoaltref = true;
        a.EncodeOption_VP8LagFrames = 10;
        a.EncodeOption_VP8Profile = vp9 ? 0 : 1;
        a.EncodeOption_VP8UseALTREF = !vp9;
        const QString output = encode(
            vp9 ? QStringLiteral(" -c:v libvpx-vp9 -b:v 300k -an") : QStringLiteral(" -c:v libvpx -b:v 300k -an"),
            QLatin1String(codec) + QStringLiteral(".webm"));
        ASSERT_FALSE(output.isEmpty());
        const QJsonObject stream = videoStream(output);
        EXPECT_EQ(stream.value(QStringLiteral("codec_name")).toString(), QString::fromLatin1(codec).toLower());
        if (!vp9)
            EXPECT_EQ(stream.value(QStringLiteral("profile")).toString(), QStringLiteral("1"));
    }
}

class AdvancedAv1RunTest : public AdvancedFamiliesRunTest, public ::testing::WithParamInterface<Integer> { };

// The encoder setting chooses between libaom (0) and SVT-AV1 (1).
TEST_P(AdvancedAv1RunTest, EncodesWithTheChosenEncoder)
{
    const Integer encoder = GetParam();
    const char* name = encoder == 0 ? "libaom-av1" : "libsvtav1";
    if (!TestSupport::haveEncoder(name))
        GTEST_SKIP() << "this ffmpeg has no " << name << " encoder";
    {
        batchObject& item = videoItem(QStringLiteral("AV1"), QStringLiteral("MKV"));
        AdvancedObject& a = *item.EncodeAdvancedObject.front();
        a.EncodeOption_AV1Encoder = encoder;
        a.EncodeOptionAV1cpuused = 8;
        a.EncodeOption_AV1Usage = 1;
        a.EncodeOptionAV1RowBasedMultiThreading = true;
        a.EncodeOptionAV1Preset = 12;
        a.EncodeOptionAV1TileColumns = 1;
        a.EncodeOption_ColorPrimaries = 1;
        a.EncodeOption_ColorTransfert = 1;
        a.EncodeOption_ColorSpace = 2;
        Properties::hasSTVParamsAvailable = true;
        const QString output = encode(encoder == 0 ? QStringLiteral(" -c:v libaom-av1 -b:v 200k -an")
                                                   : QStringLiteral(" -c:v libsvtav1 -crf 50 -an"),
            encoder == 0 ? QStringLiteral("aom.mkv") : QStringLiteral("svt.mkv"));
        ASSERT_FALSE(output.isEmpty());
        const QJsonObject stream = videoStream(output);
        EXPECT_EQ(stream.value(QStringLiteral("codec_name")).toString(), QStringLiteral("av1"));
        EXPECT_EQ(stream.value(QStringLiteral("color_primaries")).toString(), QStringLiteral("bt709"));
        EXPECT_EQ(stream.value(QStringLiteral("color_transfer")).toString(), QStringLiteral("bt709"));
        EXPECT_EQ(stream.value(QStringLiteral("color_space")).toString(), QStringLiteral("bt709"));
        if (encoder == 1) {
            EXPECT_TRUE(lastArguments.contains(QStringLiteral(" -svtav1-params hierarchical-levels=4:preset=12:")))
                << lastArguments.toStdString();
        } else {
            EXPECT_TRUE(lastArguments.contains(QStringLiteral(" -row-mt 1 -usage 1"))) << lastArguments.toStdString();
        }
    }
}
INSTANTIATE_TEST_SUITE_P(Encoders, AdvancedAv1RunTest, ::testing::Values(Integer(0), Integer(1)),
    [](const ::testing::TestParamInfo<Integer>& info) { return info.param == 0 ? "libaom" : "SvtAv1"; });

TEST_F(AdvancedFamiliesRunTest, Webp)
{
    if (!TestSupport::haveEncoder("libwebp"))
        GTEST_SKIP() << "this ffmpeg has no libwebp encoder";
    batchObject& item = videoItem(QStringLiteral("WEBP"), QStringLiteral("WEBP"));
    AdvancedObject& a = *item.EncodeAdvancedObject.front();
    a.EncodeOptionWebpLossless = true;
    a.EncodeOptionWebpCompressionLevel = 2;
    a.EncodeOptionWebpPreset = 3;
    const QString output = encode(QStringLiteral(" -c:v libwebp -an -frames:v 1"), QStringLiteral("still.webp"));
    ASSERT_FALSE(output.isEmpty());
    EXPECT_TRUE(lastArguments.contains(QStringLiteral(" -lossless 1 -loop 1 -compression_level 2 -preset 2")))
        << lastArguments.toStdString();
    const QJsonObject stream = videoStream(output);
    EXPECT_EQ(stream.value(QStringLiteral("codec_name")).toString(), QStringLiteral("webp"));
    EXPECT_EQ(stream.value(QStringLiteral("width")).toInt(), 320);
}

TEST_F(AdvancedFamiliesRunTest, Ffv1AndColourTags)
{
    batchObject& item = videoItem(QStringLiteral("FFV1"), QStringLiteral("MKV"));
    AdvancedObject& a = *item.EncodeAdvancedObject.front();
    a.EncodeOption_FFVCoder = 1;
    a.EncodeOption_FFVContext = 1;
    a.EncodeOption_FFVVersion = 1;
    a.EncodeOption_ColorPrimaries = 7;
    a.EncodeOption_ColorTransfert = 14;
    a.EncodeOption_ColorSpace = 4;
    a.EncodeOption_ColorRange = 2;
    const QString output = encode(QStringLiteral(" -c:v ffv1 -an"), QStringLiteral("ffv1.mkv"));
    ASSERT_FALSE(output.isEmpty());
    const QJsonObject stream = videoStream(output);
    EXPECT_EQ(stream.value(QStringLiteral("codec_name")).toString(), QStringLiteral("ffv1"));
    EXPECT_EQ(stream.value(QStringLiteral("color_primaries")).toString(), QStringLiteral("bt2020"));
    EXPECT_EQ(stream.value(QStringLiteral("color_transfer")).toString(), QStringLiteral("smpte2084"));
    EXPECT_EQ(stream.value(QStringLiteral("color_space")).toString(), QStringLiteral("bt2020nc"));
    EXPECT_EQ(stream.value(QStringLiteral("color_range")).toString(), QStringLiteral("pc"));
    EXPECT_TRUE(lastArguments.contains(QStringLiteral(" -coder 1 -context 1 -level 3"))) << lastArguments.toStdString();
}

TEST_F(AdvancedFamiliesRunTest, MpegTsWithPidsAndMuxrate)
{
    batchObject& item = videoItem(QStringLiteral("MPEG2VIDEO"), QStringLiteral("MPEG TS"));
    AdvancedObject& a = *item.EncodeAdvancedObject.front();
    a.EncodeOption_MpegTSPMTStart = QStringLiteral("1100");
    a.EncodeOption_MpegTSStart_pid = QStringLiteral("1200");
    a.EncodeOption_MpegTSMuxrate = QStringLiteral("4000");
    a.EncodeOption_MPEG2SeqDispExt = 2;
    const QString output
        = encode(QStringLiteral(" -c:v mpeg2video -b:v 1000k -c:a mp2"), QStringLiteral("transport.ts"));
    ASSERT_FALSE(output.isEmpty());
    const QJsonObject report = probe(output);
    EXPECT_EQ(report.value(QStringLiteral("format")).toObject().value(QStringLiteral("format_name")).toString(),
        QStringLiteral("mpegts"));
    QStringList ids;
    for (const QJsonValue& s : report.value(QStringLiteral("streams")).toArray())
        ids << s.toObject().value(QStringLiteral("id")).toString();
    // The typed PIDs are decimal numbers: 1200 is 0x4b0.
    EXPECT_EQ(ids, QStringList({ QStringLiteral("0x4b0"), QStringLiteral("0x4b1") }));
    const QJsonArray programs = report.value(QStringLiteral("programs")).toArray();
    ASSERT_EQ(programs.size(), 1);
    EXPECT_EQ(programs.at(0).toObject().value(QStringLiteral("pmt_pid")).toInt(), 1100);
    // A constant mux rate pads the file to 4000 kbit/s.
    EXPECT_NEAR(
        report.value(QStringLiteral("format")).toObject().value(QStringLiteral("bit_rate")).toString().toDouble(),
        4000000, 400000);
}

// The source's timecode, taken from its data stream by its stream number, and
// a new timecode with the time scale of the video track.
TEST_F(AdvancedFamiliesRunTest, TimecodesAndTimeScale)
{
    source = TestSupport::makeMedia(QStringLiteral("advanced timecode source.mov"),
        { QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
            QStringLiteral("testsrc2=size=160x120:rate=25:duration=1"), QStringLiteral("-c:v"), QStringLiteral("mpeg4"),
            QStringLiteral("-timecode"), QStringLiteral("10:00:00:00") });
    ASSERT_FALSE(source.isEmpty());
    {
        SCOPED_TRACE("copied from the data stream");
        batchObject& item = videoItem(QStringLiteral("PassThru"), QStringLiteral("MKV"));
        item.DataStreams = QStringLiteral("0:1(eng)\n");
        item.EncodeAdvancedObject.front()->EncodeOption_CopyTimeCode = true;
        const QString output = encode(QStringLiteral(" -map 0:0 -c:v copy"), QStringLiteral("copied timecode.mkv"));
        ASSERT_FALSE(output.isEmpty());
        EXPECT_TRUE(lastArguments.contains(QStringLiteral(" -map_metadata 0:s:1"))) << lastArguments.toStdString();
        EXPECT_EQ(probe(output)
                      .value(QStringLiteral("format"))
                      .toObject()
                      .value(QStringLiteral("tags"))
                      .toObject()
                      .value(QStringLiteral("TIMECODE"))
                      .toString(),
            QStringLiteral("10:00:00:00"));
    }
    {
        SCOPED_TRACE("a new timecode");
        batchObject& item = videoItem(QStringLiteral("MPEG4"), QStringLiteral("MOV"));
        AdvancedObject& a = *item.EncodeAdvancedObject.front();
        a.EncodeOption_WriteTimeCode = true;
        a.EncodeOption_TimeCodeStart = QStringLiteral("01:02:03:04");
        a.EncodeOption_VideoTrackTimescale = QStringLiteral("90000");
        const QString output = encode(QStringLiteral(" -map 0:0 -c:v mpeg4"), QStringLiteral("new timecode.mov"));
        ASSERT_FALSE(output.isEmpty());
        const QJsonObject stream = videoStream(output);
        EXPECT_EQ(stream.value(QStringLiteral("tags")).toObject().value(QStringLiteral("timecode")).toString(),
            QStringLiteral("01:02:03:04"));
        EXPECT_EQ(stream.value(QStringLiteral("time_base")).toString(), QStringLiteral("1/90000"));
    }
}

// The loop count a GIF file carries in its NETSCAPE2.0 extension; -1 when
// the file has none.
int gifLoopCount(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray data = file.readAll();
    const qsizetype at = data.indexOf("NETSCAPE2.0\x03\x01");
    if (at < 0 || at + 15 > data.size())
        return -1;
    return quint8(data.at(at + 13)) | (quint8(data.at(at + 14)) << 8);
}

// The palette graph takes in the item's own video filter chain and stands in
// its place as one -filter_complex, beside the item's own mapping and video
// options.
TEST_F(AdvancedFamiliesRunTest, GifPaletteAbsorbsTheFilterChain)
{
    silenceCompilers();
    EncodeFunctions::SectionCompilers& compilers = EncodeFunctions::sectionCompilers();
    compilers.video = EncodeFunctions::compileVideoOptions;
    compilers.mapping = EncodeFunctions::compileMapping;
    compilers.advanced = EncodeFunctions::compileAdvancedOptions;
    compilers.videoFilter = EncodeFunctions::compileVideoFilterOptions;
    for (const bool chain : { false, true }) {
        SCOPED_TRACE(chain ? "with a filter chain" : "alone");
        batchObject& item = videoItem(QStringLiteral("GIF"), QStringLiteral("GIF"));
        item.destinationPath = FileRef(folder + QStringLiteral("/out"));
        item.EncodeFileExtension = chain ? QStringLiteral(".chain.gif") : QStringLiteral(".gif");
        item.VideoStreams = QStringLiteral("Stream #0:0: Video: ffv1, yuv420p, 320x240, 25 fps\n");
        if (chain)
            item.EncodeGeneralObject.front()->EncodeOption_CustomFilteroptions = QStringLiteral("scale=160:-2");
        AdvancedObject& a = *item.EncodeAdvancedObject.front();
        a.EncodeOption_GIFAlpha = true;
        a.EncodeOption_GIFLoops = QStringLiteral("3");
        ASSERT_TRUE(EncodeFunctions::createCommandLine(lastIndex(), QString()));
        const QString line = item.encode_FFmpegCommandLine;
        const QStringList args = words(line);
        EXPECT_EQ(args.count(QStringLiteral("-filter_complex")), 1) << line.toStdString();
        EXPECT_FALSE(args.contains(QStringLiteral("-vf"))) << line.toStdString();
        EXPECT_TRUE(line.contains(QStringLiteral(" -map 0:0"))) << line.toStdString();
        const QString output = run(line, item.outputFile.path());
        ASSERT_FALSE(output.isEmpty());
        const QJsonObject stream = videoStream(output);
        EXPECT_EQ(stream.value(QStringLiteral("codec_name")).toString(), QStringLiteral("gif"));
        EXPECT_EQ(stream.value(QStringLiteral("width")).toInt(), chain ? 160 : 320);
        EXPECT_EQ(gifLoopCount(output), 3);
    }
}

} // namespace
