#include "core/FFmpegCapabilities.h"
#include "core/HardwareAcceleration.h"

#include "model/Properties.h"
#include "platform/Paths.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QObject>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

namespace {

using Flags = std::map<std::string, bool>;

bool flag(const char* name)
{
    for (const auto& variable : Properties::variables()) {
        if (qstrcmp(variable.name, name) == 0)
            return variable.value().toBool();
    }
    ADD_FAILURE() << "no variable " << name;
    return false;
}

void setFlag(const char* name, bool value)
{
    static const QMap<QString, bool*> flags {
        { "x26510bitsupport", &Properties::x26510bitsupport },
        { "x26512bitsupport", &Properties::x26512bitsupport },
        { "hasSTVParamsAvailable", &Properties::hasSTVParamsAvailable },
        { "LibXvidAvailable", &Properties::LibXvidAvailable },
        { "drawtextsupport", &Properties::drawtextsupport },
        { "hasMapChannelSupport", &Properties::hasMapChannelSupport },
        { "hash264videotoolboxSupport", &Properties::hash264videotoolboxSupport },
        { "setparamsChromaLocationSupport", &Properties::setparamsChromaLocationSupport },
        { "curvesInterpSupport", &Properties::curvesInterpSupport },
    };
    ASSERT_TRUE(flags.contains(QString::fromLatin1(name))) << name;
    *flags.value(QString::fromLatin1(name)) = value;
}

const char* const kAllFlags[] = { "hasSTVParamsAvailable", "x26510bitsupport", "x26512bitsupport", "LibXvidAvailable",
    "LibVorbisAvailable", "libopusAvailable", "LibVidStabAvailable", "hasAACAudioCoreSuppport",
    "hash264videotoolboxSupport", "hash265videotoolboxSupport", "Libsvtav1Support", "HardburnSupport", "zscalesupport",
    "drawtextsupport", "mcdeintsupport", "hasMapChannelSupport", "displayRotationSupport",
    "setparamsChromaLocationSupport", "curvesInterpSupport" };

// What a pretend ffmpeg answers to each probe call. The libx265 encodes
// answer that the picture is missing when it is.
struct FakeAnswers {
    QString codecs = QStringLiteral(
        "ffmpeg version 7.1 Copyright (c) 2000-2024 the FFmpeg developers\n"
        "  configuration: --enable-gpl --enable-libass --enable-libopus --enable-libvorbis --enable-libvidstab "
        "--enable-libxvid --enable-libx265 --enable-libzimg --enable-libsvtav1\n"
        "  libavutil      59. 39.100 / 59. 39.100\n"
        "Codecs:\n"
        " DEV.L. av1   Alliance for Open Media AV1 (encoders: libsvtav1 )\n"
        " DEV.LS hevc  H.265 / HEVC (encoders: libx265 hevc_videotoolbox )\n"
        " DEA.L. aac   AAC (Advanced Audio Coding) (encoders: aac aac_at )\n");
    QString svtav1 = QStringLiteral("ffmpeg version 7.1 Copyright (c) 2000-2024 the FFmpeg developers\n"
                                    "nil: No such file or directory\n");
    QString tenBit = QStringLiteral("frame=    1 fps=0.0 q=-0.0 Lsize=N/A\n");
    QString twelveBit = QStringLiteral("frame=    1 fps=0.0 q=-0.0 Lsize=N/A\n");
    QString filters = QStringLiteral(" ... drawtext          V->V       Draw text on top of video frames.\n"
                                     " ... mcdeint           V->V       Apply motion compensating deinterlacing.\n");
    QString mapChannel = QStringLiteral("Missing argument for option 'map_channel'.\n");
    QString rotation = QStringLiteral("[out#0/null] video:0KiB audio:0KiB\n");
    QString setparams = QStringLiteral("   colorspace <int> ..FV.......\n   chroma_location <int> ..FV.......\n");
    QString curves = QStringLiteral("   psfile <string> ..FV.......\n   interp <int> ..FV.....T.\n");
    QString encoders = QStringLiteral("Encoders:\n V..... = Video\n ------\n"
                                      " V....D libx264              libx264 H.264 / AVC (codec h264)\n"
                                      " V..... libsvtav1            SVT-AV1 encoder (codec av1)\n"
                                      " A..... aac                  AAC (Advanced Audio Coding)\n");
    QString hwaccels = QStringLiteral("Hardware acceleration methods:\nvdpau\ncuda\nvaapi\n\n");
};

QString heredoc(const QString& text) { return QStringLiteral("cat <<'END'\n%1\nEND\n").arg(text); }

QString writeFakeFFmpeg(const QString& path, const FakeAnswers& a)
{
    auto x265 = [](const QString& reply) {
        return QStringLiteral("if [ -e \"$2\" ]; then\n%1else echo \"$2: No such file or directory\"; fi\n")
            .arg(heredoc(reply));
    };
    return TestSupport::writeScript(path,
        QStringLiteral("case \"$*\" in\n"
                       "-version) echo 'ffmpeg version 7.1 (-version)' ;;\n"
                       "-codecs) %1 ;;\n"
                       "'-i nil -svtav1-params hierarchical-levels=4 nil') %2 ;;\n"
                       "*libx265*yuv420p10le*) %3 ;;\n"
                       "*libx265*yuv420p12le*) %4 ;;\n"
                       "-filters) %5 ;;\n"
                       "-map_channel) %6 ;;\n"
                       "*display_rotation*) %7 ;;\n"
                       "'-hide_banner -h filter=setparams') %8 ;;\n"
                       "'-hide_banner -h filter=curves') %9 ;;\n"
                       "'-hide_banner -encoders') %10 ;;\n"
                       "'-hide_banner -hwaccels') %11 ;;\n"
                       "*) echo \"unexpected call: $*\" >> \"$0.calls\" ;;\n"
                       "esac\n")
            .arg(heredoc(a.codecs), heredoc(a.svtav1), x265(a.tenBit), x265(a.twelveBit), heredoc(a.filters),
                heredoc(a.mapChannel), heredoc(a.rotation), heredoc(a.setparams), heredoc(a.curves),
                heredoc(a.encoders), heredoc(a.hwaccels)));
}

class FFmpegCapabilitiesTest : public ::testing::Test {
protected:
    void SetUp() override { Properties::resetToProgramStart(); }
    void TearDown() override
    {
        Properties::resetToProgramStart();
        Paths::setResourcesFolderOverride({});
    }
};

} // namespace

// The system's ffmpeg (Debian's 5.1): every library flag that build has is
// set, the macOS-only encoders are not, and -display_rotation is refused.
TEST_F(FFmpegCapabilitiesTest, DebianFFmpegIsProbedThoroughly)
{
    const QString ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
    if (ffmpeg.isEmpty())
        GTEST_SKIP() << "no ffmpeg on PATH";
    const QString version = TestSupport::runProgram(ffmpeg, { QStringLiteral("-version") });
    if (!version.contains(QStringLiteral("ffmpeg version 5.1")) || !version.contains(QStringLiteral("deb")))
        GTEST_SKIP() << "not Debian's ffmpeg 5.1";

    Properties::FFmpegPath = FileRef(ffmpeg);
    Properties::hash264videotoolboxSupport = true; // a probe on macOS left it set
    const QString info = FFmpegCapabilities::GetFFmpegInfo(true);

    for (const char* name : { "x26510bitsupport", "x26512bitsupport", "zscalesupport", "drawtextsupport",
             "HardburnSupport", "hasMapChannelSupport", "hasSTVParamsAvailable", "libopusAvailable", "Libsvtav1Support",
             "LibVidStabAvailable", "LibVorbisAvailable", "LibXvidAvailable" }) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(flag(name));
    }
    for (const char* name : { "hasAACAudioCoreSuppport", "hash264videotoolboxSupport", "hash265videotoolboxSupport",
             "displayRotationSupport", "setparamsChromaLocationSupport", "curvesInterpSupport" }) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(flag(name));
    }
    // The first banner with the codec listing, up to the second call's banner.
    EXPECT_TRUE(info.startsWith(QStringLiteral("ffmpeg version 5.1"))) << info.left(80).toStdString();
    EXPECT_TRUE(info.contains(QStringLiteral("encoders: libx265")));
    // Debian's build has no DXV or H.266 encoder.
    EXPECT_TRUE(FFmpegCapabilities::canEncodeVideo(QStringLiteral("H264")));
    EXPECT_TRUE(FFmpegCapabilities::canEncodeAudio(QStringLiteral("OGG")));
    EXPECT_FALSE(FFmpegCapabilities::canEncodeVideo(QStringLiteral("DXV")));
    EXPECT_FALSE(FFmpegCapabilities::canEncodeVideo(QStringLiteral("H266")));
    EXPECT_EQ(info.count(QStringLiteral("ffmpeg version")), 1);
    EXPECT_FALSE(info.contains(QStringLiteral("nil:")));
    // Its hardware methods, and the machine's devices as they are.
    for (const char* method : { "vaapi", "vdpau", "cuda", "qsv" })
        EXPECT_TRUE(Properties::ffmpegHwaccels.contains(QLatin1String(method))) << method;
    EXPECT_EQ(Properties::hardwareRenderNode, HardwareAcceleration::renderNodeIn());

    EXPECT_EQ(FFmpegCapabilities::GetFFmpegInfo(false), version);

    // Its encoders: the codec boxes offer what it has, not DXV (ffmpeg 7).
    EXPECT_TRUE(FFmpegCapabilities::canEncode(QStringLiteral("libx264")));
    EXPECT_TRUE(FFmpegCapabilities::canEncode(QStringLiteral("libaom-av1 -strict -2 -b:v 0")));
    EXPECT_TRUE(FFmpegCapabilities::canEncode(QStringLiteral("pcm_s16le")));
    EXPECT_FALSE(FFmpegCapabilities::canEncode(QStringLiteral("dxv")));
    EXPECT_FALSE(FFmpegCapabilities::canEncode(QStringLiteral("hevc_videotoolbox")));
    FFmpegCapabilities::setEncoders({});
}

TEST_F(FFmpegCapabilitiesTest, EncoderListingNamesWhatCanBeEncoded)
{
    const QString listing = QStringLiteral("Encoders:\n V..... = Video\n ------\n V....D libx264              libx264 "
                                           "H.264\n A....D aac                  AAC (Advanced Audio Coding)\n");
    EXPECT_EQ(FFmpegCapabilities::encoderNames(listing), QStringList({ "libx264", "aac" }));
    // Nothing known yet: every encoder may be offered.
    FFmpegCapabilities::setEncoders({});
    EXPECT_TRUE(FFmpegCapabilities::canEncode(QStringLiteral("dxv")));
    FFmpegCapabilities::setEncoders(FFmpegCapabilities::encoderNames(listing));
    EXPECT_TRUE(FFmpegCapabilities::canEncode(QStringLiteral("copy")));
    EXPECT_TRUE(FFmpegCapabilities::canEncode(QStringLiteral("aac")));
    EXPECT_FALSE(FFmpegCapabilities::canEncode(QStringLiteral("dxv")));
    FFmpegCapabilities::setEncoders({});
}

TEST_F(FFmpegCapabilitiesTest, WithoutAProgramNothingRuns)
{
    const QString marker = TestSupport::scratchDir() + QStringLiteral("/caps-absent/ran");
    const QString script = TestSupport::writeScript(TestSupport::scratchDir() + QStringLiteral("/caps-absent/ffmpeg"),
        QStringLiteral("touch '%1'; echo ffmpeg version").arg(marker));
    Properties::x26510bitsupport = true;
    Properties::drawtextsupport = true;

    for (const FileRef& program : { FileRef(), FileRef(script + QStringLiteral("-deleted")) }) {
        SCOPED_TRACE(program.path().toStdString());
        Properties::FFmpegPath = program;
        EXPECT_EQ(FFmpegCapabilities::GetFFmpegInfo(true), QString());
        EXPECT_EQ(FFmpegCapabilities::GetFFmpegInfo(false), QString());
    }
    EXPECT_FALSE(QFile::exists(marker));
    EXPECT_TRUE(Properties::x26510bitsupport);
    EXPECT_TRUE(Properties::drawtextsupport);
    EXPECT_FALSE(Properties::hasSTVParamsAvailable);
}

// Programs that answer differently from the system's ffmpeg, each probed
// after flags were left behind by an earlier probe.
TEST_F(FFmpegCapabilitiesTest, AnswersDecideTheFlags)
{
    struct Case {
        const char* name;
        std::function<void(FakeAnswers&)> change;
        Flags before;
        Flags expected; // flags not named must be as a full-featured program gives them
        bool pictureMissing = false;
        QString info = QStringLiteral("<codecs>");
    };
    const Flags fullFeatured {
        { "mcdeintsupport", true },
        { "hasSTVParamsAvailable", true },
        { "x26510bitsupport", true },
        { "x26512bitsupport", true },
        { "LibXvidAvailable", true },
        { "LibVorbisAvailable", true },
        { "libopusAvailable", true },
        { "LibVidStabAvailable", true },
        { "hasAACAudioCoreSuppport", false },
        { "hash264videotoolboxSupport", false },
        { "hash265videotoolboxSupport", false },
        { "Libsvtav1Support", true },
        { "HardburnSupport", true },
        { "zscalesupport", true },
        { "drawtextsupport", true },
        { "hasMapChannelSupport", true },
        { "displayRotationSupport", true },
        { "setparamsChromaLocationSupport", true },
        { "curvesInterpSupport", true },
    };
    const Case cases[] = {
        { "full featured", {}, {}, {} },
        { "not ffmpeg",
            [](FakeAnswers& a) {
                a.codecs = QStringLiteral("usage: something else");
                a.svtav1 = QStringLiteral("no such option -svtav1-params");
            },
            { { "x26510bitsupport", true }, { "x26512bitsupport", false } },
            { { "hasSTVParamsAvailable", true }, { "x26510bitsupport", true }, { "x26512bitsupport", false },
                { "LibXvidAvailable", false }, { "LibVorbisAvailable", false }, { "libopusAvailable", false },
                { "LibVidStabAvailable", false }, { "Libsvtav1Support", false }, { "HardburnSupport", false },
                { "zscalesupport", false }, { "displayRotationSupport", false } },
            false, QString() },
        { "no libx265 after one with 10-bit libx265",
            [](FakeAnswers& a) {
                a.codecs.replace(QStringLiteral("libx265"), QStringLiteral("libkvazaar"));
                a.tenBit = a.twelveBit = QStringLiteral("auto-selecting format");
            },
            { { "x26510bitsupport", true }, { "x26512bitsupport", false } },
            { { "x26510bitsupport", true }, { "x26512bitsupport", false } } },
        { "libx265 without 12 bit",
            [](FakeAnswers& a) {
                a.twelveBit = QStringLiteral("Incompatible pixel format 'yuv420p12le' for codec 'libx265', "
                                             "Auto-selecting format 'yuv420p10le'");
            },
            {}, { { "x26512bitsupport", false } } },
        { "picture missing", {}, { { "x26510bitsupport", true }, { "x26512bitsupport", true } },
            { { "x26510bitsupport", false }, { "x26512bitsupport", false } }, true },
        { "old program: no -svtav1-params, -map_channel or drawtext",
            [](FakeAnswers& a) {
                a.svtav1 = QStringLiteral("ffmpeg version 4.1\nUnrecognized option 'svtav1-params'.");
                a.filters = QStringLiteral(" ... scale  V->V  Scale the input video size.");
                a.mapChannel = QStringLiteral("Unrecognized option 'map_channel'.");
                a.rotation = QStringLiteral("Unrecognized option 'display_rotation'.\n"
                                            "Error splitting the argument list: Option not found");
                a.setparams = QStringLiteral("   colorspace <int> ..FV.......\n");
                a.curves = QStringLiteral("   psfile <string> ..FV.......\n");
            },
            { { "drawtextsupport", true }, { "setparamsChromaLocationSupport", true },
                { "curvesInterpSupport", true } },
            { { "hasSTVParamsAvailable", false }, { "drawtextsupport", false }, { "mcdeintsupport", false },
                { "hasMapChannelSupport", false }, { "displayRotationSupport", false },
                { "setparamsChromaLocationSupport", false }, { "curvesInterpSupport", false } } },
        { "configuration in capitals",
            [](FakeAnswers& a) {
                a.codecs.replace(QStringLiteral("--enable-libass"), QStringLiteral("--enable-LIBASS"));
            },
            {}, {} },
        { "one banner only", [](FakeAnswers& a) { a.svtav1 = QStringLiteral("nil: No such file or directory"); }, {},
            {}, false, QString() },
    };

    const QString emptyResources = TestSupport::scratchDir() + QStringLiteral("/caps-no-resources");
    QDir().mkpath(emptyResources);
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Properties::resetToProgramStart();
        FakeAnswers answers;
        if (c.change)
            c.change(answers);
        const QString program = writeFakeFFmpeg(
            TestSupport::scratchDir() + QStringLiteral("/caps-fake-%1/ff mpeg's").arg(index++), answers);
        for (const auto& [name, value] : c.before)
            setFlag(name.c_str(), value);
        Paths::setResourcesFolderOverride(c.pictureMissing ? emptyResources : QString());
        Properties::FFmpegPath = FileRef(program);

        const QString info = FFmpegCapabilities::GetFFmpegInfo(true);

        for (const char* name : kAllFlags) {
            SCOPED_TRACE(name);
            const auto found = c.expected.find(name);
            const bool expected = found != c.expected.end() ? found->second : fullFeatured.at(name);
            EXPECT_EQ(flag(name), expected);
        }
        EXPECT_EQ(info, c.info == QStringLiteral("<codecs>") ? answers.codecs + QLatin1Char('\n') : c.info);
        EXPECT_FALSE(QFile::exists(program + QStringLiteral(".calls")))
            << TestSupport::runProgram(QStringLiteral("cat"), { program + QStringLiteral(".calls") }).toStdString();
        // The names of the encoder listing, after its legend.
        if (index == 1) {
            EXPECT_EQ(Properties::ffmpegEncoders, (QStringList { "libx264", "libsvtav1", "aac" }));
            EXPECT_EQ(Properties::ffmpegHwaccels, (QStringList { "vdpau", "cuda", "vaapi" }));
        }
    }
}

// The probe's runs are asked at once, not one after another, and a program
// file is probed once as long as it stays the same: the same path with other
// contents is probed anew.
TEST_F(FFmpegCapabilitiesTest, RunsOverlapAndEachProgramFileIsProbedOnce)
{
    const QString folder = TestSupport::scratchDir() + QStringLiteral("/caps-overlap");
    QDir(folder).removeRecursively();
    QDir().mkpath(folder + QStringLiteral("/started"));
    // Each run notes its start and waits (ten seconds at most) until three
    // runs have started; one that waited in vain says so.
    const auto writeProgram = [&](const QString& extra) {
        return TestSupport::writeScript(folder + QStringLiteral("/ffmpeg"),
            QStringLiteral("started='%1/started'\n"
                           "touch \"$started/$$\"\n"
                           "n=0\n"
                           "while [ \"$(ls \"$started\" | wc -l)\" -lt 3 ] && [ $n -lt 100 ]; do sleep 0.1; n=$((n+1)); done\n"
                           "[ $n -ge 100 ] && echo \"$*\" >> '%1/alone'\n"
                           "echo \"$*\" >> '%1/calls'\n"
                           "echo 'ffmpeg version 7.1 %2'\n")
                .arg(folder, extra));
    };
    const auto calls = [&] {
        QFile file(folder + QStringLiteral("/calls"));
        return file.open(QIODevice::ReadOnly) ? file.readAll().count('\n') : 0;
    };
    Properties::FFmpegPath = FileRef(writeProgram(QStringLiteral("first")));

    FFmpegCapabilities::GetFFmpegInfo(true);
    const qsizetype firstProbe = calls();
    EXPECT_GE(firstProbe, 9);
    EXPECT_FALSE(QFile::exists(folder + QStringLiteral("/alone")))
        << TestSupport::runProgram(QStringLiteral("cat"), { folder + QStringLiteral("/alone") }).toStdString();

    FFmpegCapabilities::GetFFmpegInfo(true);
    EXPECT_TRUE(FFmpegCapabilities::cachedProbe(Properties::FFmpegPath.path()).has_value());
    EXPECT_EQ(calls(), firstProbe) << "the same program file was probed again";

    // Replaced in place by a program of another size.
    writeProgram(QStringLiteral("second, rebuilt"));
    EXPECT_FALSE(FFmpegCapabilities::cachedProbe(Properties::FFmpegPath.path()).has_value());
    FFmpegCapabilities::GetFFmpegInfo(true);
    EXPECT_EQ(calls(), 2 * firstProbe);
}

// A program that is picked is probed on a worker: the caller goes on at once,
// and answers that come in after another program has taken its place are
// dropped, so a slow first program cannot undo the flags of the second.
TEST_F(FFmpegCapabilitiesTest, PickedProgramIsProbedOnAWorkerAndOnlyTheProgramInUseCounts)
{
    const QString folder = TestSupport::scratchDir() + QStringLiteral("/caps-background");
    QDir(folder).removeRecursively();
    const QString go = folder + QStringLiteral("/go");
    // The first program answers only once the test lets it.
    const QString slow = writeFakeFFmpeg(folder + QStringLiteral("/slow/ffmpeg"), FakeAnswers());
    {
        QFile file(slow);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        QByteArray script = file.readAll();
        script.insert(script.indexOf('\n') + 1,
            QStringLiteral("n=0; while [ ! -e '%1' ] && [ $n -lt 600 ]; do sleep 0.05; n=$((n+1)); done\n")
                .arg(go)
                .toUtf8());
        file.resize(0);
        file.write(script);
    }
    FakeAnswers plain;
    plain.codecs.replace(QStringLiteral("--enable-libass "), QString());
    const QString fast = writeFakeFFmpeg(folder + QStringLiteral("/fast/ffmpeg"), plain);

    QObject context;
    Properties::FFmpegPath = FileRef(slow);
    FFmpegCapabilities::applyWhenProbed(slow, &context);
    EXPECT_FALSE(FFmpegCapabilities::cachedProbe(slow).has_value()) << "the caller waited for the probe";

    Properties::FFmpegPath = FileRef(fast);
    bool fastApplied = false;
    FFmpegCapabilities::applyWhenProbed(fast, &context, [&](const FFmpegCapabilities::Capabilities& answers) {
        fastApplied = true;
        EXPECT_FALSE(answers.HardburnSupport);
    });
    ASSERT_TRUE(TestSupport::waitFor([&] { return fastApplied; }, 60000));
    EXPECT_TRUE(flag("LibXvidAvailable"));
    EXPECT_FALSE(flag("HardburnSupport"));

    // The first program's answers come last and change nothing.
    QFile(go).open(QIODevice::WriteOnly);
    ASSERT_TRUE(TestSupport::waitFor([&] { return context.children().isEmpty(); }, 60000));
    ASSERT_TRUE(FFmpegCapabilities::cachedProbe(slow).has_value());
    EXPECT_TRUE(FFmpegCapabilities::cachedProbe(slow)->HardburnSupport);
    EXPECT_FALSE(flag("HardburnSupport"));
}
