// Advanced sections run through the real ffmpeg: one-second clips encoded
// with non-default settings of each encoder family, judged with ffprobe.

#include "encode/commandline/CompilerFixture.h"

#include "platform/ProcessRunner.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

class AdvancedRunTest : public CompilerFixture {
protected:
    void SetUp() override
    {
        CompilerFixture::SetUp();
        if (!TestSupport::haveProgram(QStringLiteral("ffmpeg")) || !TestSupport::haveProgram(QStringLiteral("ffprobe")))
            GTEST_SKIP() << "ffmpeg and ffprobe are needed";
        source = TestSupport::makeMedia(QStringLiteral("advanced source.mkv"),
            { QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                QStringLiteral("testsrc2=size=640x360:rate=25:duration=1"), QStringLiteral("-c:v"),
                QStringLiteral("ffv1") });
        ASSERT_FALSE(source.isEmpty());
    }

    // An item of the source whose first output video stream has `codec`.
    batchObject& videoItem(const QString& codec)
    {
        batchObject& item = addItem(source);
        item.VideoFPS = QStringLiteral("25");
        item.EncodeContainer = QStringLiteral("MOV");
        auto video = std::make_shared<VideoObject>();
        video->codec = codec;
        video->fps = QStringLiteral("Original");
        item.EncodeVideoStreamsObjects.push_back(video);
        return item;
    }

    // Encodes the item's source with `videoPiece` (the encoder, as the video
    // compiler would write it) and the compiled advanced section into
    // `outputName`; returns the output path, empty after a failure.
    QString encode(const QString& videoPiece, const QString& outputName)
    {
        clearModuleVariables();
        const QString advancedText = EncodeFunctions::compileAdvancedOptions(lastIndex());
        const QString output = folder + QStringLiteral("/out/") + outputName;
        Command command;
        command.program = QStringLiteral("ffmpeg");
        command.arguments = QStringLiteral("-hide_banner -loglevel error") + EncodeFunctions::preOptionSection
            + QStringLiteral(" -i ") + ShellWords::escape(source) + videoPiece + advancedText + QStringLiteral(" -y ")
            + ShellWords::escape(output);
        lastArguments = command.arguments;
        const ProcessRunner::RunResult result = ProcessRunner::run(command, 120000);
        EXPECT_EQ(result.exitCode, 0) << command.arguments.toStdString() << "\n" << result.output.toStdString();
        return QFile::exists(output) && result.exitCode == 0 ? output : QString();
    }

    static QJsonObject videoStream(const QString& file)
    {
        const QString json = TestSupport::runProgram(QStringLiteral("ffprobe"),
            { QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-select_streams"), QStringLiteral("v:0"),
                QStringLiteral("-print_format"), QStringLiteral("json"), QStringLiteral("-show_streams"), file });
        return QJsonDocument::fromJson(json.toUtf8())
            .object()
            .value(QStringLiteral("streams"))
            .toArray()
            .at(0)
            .toObject();
    }

    // The side data of the first video frame, by type.
    static QJsonObject firstFrameSideData(const QString& file, const QString& type)
    {
        const QString json = TestSupport::runProgram(QStringLiteral("ffprobe"),
            { QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-select_streams"), QStringLiteral("v:0"),
                QStringLiteral("-read_intervals"), QStringLiteral("%+#1"), QStringLiteral("-print_format"),
                QStringLiteral("json"), QStringLiteral("-show_frames"), file });
        const QJsonArray frames
            = QJsonDocument::fromJson(json.toUtf8()).object().value(QStringLiteral("frames")).toArray();
        for (const QJsonValue& data : frames.at(0).toObject().value(QStringLiteral("side_data_list")).toArray()) {
            if (data.toObject().value(QStringLiteral("side_data_type")).toString() == type)
                return data.toObject();
        }
        return {};
    }

    static QByteArray contents(const QString& file)
    {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QString source;
    QString lastArguments;
};

TEST_F(AdvancedRunTest, X264ProfileLevelInterlacingAndSwitches)
{
    if (!TestSupport::haveEncoder("libx264"))
        GTEST_SKIP() << "no libx264";
    batchObject& item = videoItem(QStringLiteral("H264"));
    AdvancedObject& a = *item.EncodeAdvancedObject.front();
    a.EncodeOption_264Profile = 2; // main
    a.EncodeOption_264Preset = 3; // veryfast
    a.EncodeOption_264Level = QStringLiteral("3.1");
    a.EncodeOption_264AQStrength = 80;
    a.EncodeOption_264DeblockAlpha = 5;
    a.EncodeOption_264DeblockBeta = 6;
    a.EncodeOption_PsyStrength = 100;
    a.EncodeOption_264DeadzoneInter = 21;
    a.EncodeOption_264DeadzoneIntra = 8;
    a.EncodeOption_264Partitions = QStringLiteral("All");
    a.EncodeOption_264ForceInterlaced = true;
    a.EncodeOption_Chromaoffset = -2;
    a.EncodeOption_264FastPskip = true;
    a.EncodeOption_RCLookAhead = QStringLiteral("20");

    const QString output = encode(QStringLiteral(" -c:v libx264 -pix_fmt yuv420p"), QStringLiteral("x264.mp4"));
    ASSERT_FALSE(output.isEmpty());
    const QJsonObject stream = videoStream(output);
    EXPECT_EQ(stream.value(QStringLiteral("profile")).toString(), QStringLiteral("Main"));
    EXPECT_EQ(stream.value(QStringLiteral("level")).toInt(), 31);
    EXPECT_EQ(stream.value(QStringLiteral("field_order")).toString(), QStringLiteral("tt"));
    // The encoder records the settings it used in the stream; the unticked
    // weighted B-frames box leaves x264's own (on), the Main profile has no
    // 8x8 transform.
    const QByteArray data = contents(output);
    for (const char* setting : { "interlaced=tff", "deblock=1:-1:0", "aq=1:0.80", "chroma_qp_offset=-2", "8x8dct=0",
             "fast_pskip=1", "weightb=1", "rc_lookahead=20", "deadzone=21,8" })
        EXPECT_TRUE(data.contains(setting)) << setting << "\n" << lastArguments.toStdString();
}

TEST_F(AdvancedRunTest, X265EightAndTenBitWithHdrMetadata)
{
    if (!TestSupport::haveEncoder("libx265"))
        GTEST_SKIP() << "no libx265";
    for (const bool tenBit : { false, true }) {
        SCOPED_TRACE(tenBit ? "10 bit" : "8 bit");
        batchObject& item = videoItem(QStringLiteral("H265"));
        AdvancedObject& a = *item.EncodeAdvancedObject.front();
        a.EncodeOption_265Profile = tenBit ? 7 : 1;
        a.EncodeOption_265Preset = 1;
        a.EncodeOption_265Level = 5; // 3.1
        a.EncodeOption_Qcompress = 0.6;
        a.EncodeOption_265AQMode = 2;
        a.EncodeOption_265AQStrength = 100;
        a.EncodeOption_265SUBME = 2;
        a.EncodeOption_265EMRange = 57;
        a.EncodeOption_265LimitRefs = 3;
        a.EncodeOption_265psyrd = 200;
        a.EncodeOption_265DeblocktC = 6;
        a.EncodeOption_265DeblockBeta = 6;
        a.EncodeOption_265maxref = 2;
        a.EncodeOption_SCThreshold = 40;
        a.EncodeOption_GOPAutoSet = true;
        a.EncodeOption_AutoGOPMultiplier = 0;
        a.EncodeOption_265MasterDisplay = true;
        a.EncodeOption_265MaxCLL = true;
        a.EncodeOption_265ForceHDR = true;
        const QString pixelFormat = tenBit ? QStringLiteral("yuv420p10le") : QStringLiteral("yuv420p");
        const QString output = encode(QStringLiteral(" -c:v libx265 -pix_fmt ") + pixelFormat,
            tenBit ? QStringLiteral("x265-10.mkv") : QStringLiteral("x265-8.mkv"));
        ASSERT_FALSE(output.isEmpty());
        const QJsonObject stream = videoStream(output);
        EXPECT_EQ(stream.value(QStringLiteral("profile")).toString(),
            tenBit ? QStringLiteral("Main 10") : QStringLiteral("Main"));
        EXPECT_EQ(stream.value(QStringLiteral("pix_fmt")).toString(), pixelFormat);
        EXPECT_EQ(stream.value(QStringLiteral("level")).toInt(), 93); // 30 times 3.1
        const QJsonObject display = firstFrameSideData(output, QStringLiteral("Mastering display metadata"));
        EXPECT_EQ(display.value(QStringLiteral("green_x")).toString(), QStringLiteral("13250/50000"));
        EXPECT_EQ(display.value(QStringLiteral("white_point_x")).toString(), QStringLiteral("15635/50000"));
        EXPECT_EQ(display.value(QStringLiteral("max_luminance")).toString(), QStringLiteral("10000000/10000"));
        EXPECT_EQ(display.value(QStringLiteral("min_luminance")).toString(), QStringLiteral("1/10000"));
        const QJsonObject light = firstFrameSideData(output, QStringLiteral("Content light level metadata"));
        EXPECT_EQ(light.value(QStringLiteral("max_content")).toInt(), 1000);
        EXPECT_EQ(light.value(QStringLiteral("max_average")).toInt(), 400);
        const QByteArray data = contents(output);
        for (const char* setting : { "keyint=25", "min-keyint=25", "scenecut=40" })
            EXPECT_TRUE(data.contains(setting)) << setting << "\n" << lastArguments.toStdString();
    }
}

TEST_F(AdvancedRunTest, ProresProfileAlphaAndVendor)
{
    if (!TestSupport::haveEncoder("prores_ks"))
        GTEST_SKIP() << "no prores_ks";
    batchObject& item = videoItem(QStringLiteral("PRORES"));
    AdvancedObject& a = *item.EncodeAdvancedObject.front();
    a.EncodeOption_ProresProfile = 5; // 4444
    a.EncodeOption_ProresQuantizer = 4;
    a.EncodeOption_ProresSlice = 4;
    a.EncodeOption_ProresBitsMacro = 11;
    a.EncodeOption_ProresVendor = QStringLiteral("apl0");
    a.EncodeOption_ProressAlphaBits = 3;
    const QString output
        = encode(QStringLiteral(" -c:v prores_ks -pix_fmt yuva444p10le"), QStringLiteral("prores.mov"));
    ASSERT_FALSE(output.isEmpty());
    const QJsonObject stream = videoStream(output);
    EXPECT_EQ(stream.value(QStringLiteral("profile")).toString(), QStringLiteral("4444"));
    // The vendor stands in each frame's header, after its size and version.
    const QByteArray data = contents(output);
    const qsizetype frame = data.indexOf("icpf");
    ASSERT_GT(frame, 0);
    EXPECT_EQ(data.mid(frame + 8, 4), QByteArray("apl0")) << lastArguments.toStdString();
}

TEST_F(AdvancedRunTest, DnxhrHapAndJpeg2000)
{
    {
        SCOPED_TRACE("DNxHR");
        batchObject& item = videoItem(QStringLiteral("DNxHR"));
        item.EncodeAdvancedObject.front()->EncodeOption_DNXHRProfile = 2;
        const QString output = encode(QStringLiteral(" -c:v dnxhd -pix_fmt yuv422p"), QStringLiteral("dnxhr.mov"));
        ASSERT_FALSE(output.isEmpty());
        EXPECT_EQ(videoStream(output).value(QStringLiteral("profile")).toString(), QStringLiteral("DNXHR HQ"));
    }
    if (TestSupport::haveEncoder("hap")) {
        SCOPED_TRACE("HAP");
        batchObject& item = videoItem(QStringLiteral("HAP"));
        item.EncodeAdvancedObject.front()->EncodeOption_HAPQuality = 2;
        item.EncodeAdvancedObject.front()->EncodeOption_HAPCompressor = 1;
        const QString output = encode(QStringLiteral(" -c:v hap"), QStringLiteral("hap.mov"));
        ASSERT_FALSE(output.isEmpty());
        EXPECT_EQ(videoStream(output).value(QStringLiteral("codec_tag_string")).toString(), QStringLiteral("HapY"));
    }
    {
        SCOPED_TRACE("JPEG 2000");
        batchObject& item = videoItem(QStringLiteral("JPEG2000"));
        AdvancedObject& a = *item.EncodeAdvancedObject.front();
        a.EncodeOption_JPEG2000ProgOrder = 3; // pcrl
        a.EncodeOption_JPEG2000Irreversible = true;
        a.EncodeOption_JPEG2000Profile = 1;
        a.EncodeOption_JPEG2000FixedQuality = 50;
        const QString output = encode(QStringLiteral(" -c:v jpeg2000"), QStringLiteral("jpeg2000.mov"));
        ASSERT_FALSE(output.isEmpty());
        EXPECT_EQ(videoStream(output).value(QStringLiteral("codec_name")).toString(), QStringLiteral("jpeg2000"));
        // The coding style marker of the first code-stream: the progression
        // order five bytes after it, the wavelet (0 for 9/7) thirteen after.
        const QByteArray data = contents(output);
        const qsizetype cod = data.indexOf(QByteArray("\xff\x52", 2));
        ASSERT_GT(cod, 0);
        EXPECT_EQ(int(data.at(cod + 5)), 3);
        EXPECT_EQ(int(data.at(cod + 13)), 0);
    }
}

} // namespace
