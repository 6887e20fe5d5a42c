// The production-codec and MPEG-TS pages on the main road: an item set up
// for its container and codec, the user's changes made on the page, the
// compiled line run by the real ffmpeg side by side, the output judged by
// ffprobe. ProRes profiles and options, DNxHR profiles and OP-Atom, FFV1,
// HAP, and a transport stream with its PIDs and service.

#include "codecsetup/setCodecWindows.h"
#include "core/FFmpegCapabilities.h"
#include "core/NewBatchItem.h"
#include "encode/support/EncodeTestFixture.h"
#include "forms/kit/CheckBox.h"
#include "forms/kit/PopupMenu.h"
#include "forms/kit/SliderHUD.h"
#include "forms/kit/TextField.h"
#include "forms/settings/SettingsLoaders.h"
#include "forms/settings/WindowAdvancedSettings.h"
#include "forms/settings/WindowVideoSettings.h"
#include "model/MetadataObject.h"
#include "platform/ProcessRunner.h"
#include "tools/PageRunFixture.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <QtConcurrent/QtConcurrentMap>

#include <functional>
#include <iostream>

namespace {

using Changes = std::function<void(WindowAdvancedSettings&, batchObject&)>;

// One encode: container and codec of the item, the user's changes, what
// the first video stream must show, text the line must hold, and a judge of
// the file itself.
struct RunCase {
    QString name;
    QString container;
    QString codec;
    Changes change;
    QList<std::pair<QString, QString>> expected;
    QStringList lineHolds = {};
    std::function<QString(const QString& output)> judgeFile = {};
    QStringList lineLacks = {};
};

struct Compiled {
    RunCase c;
    QString line;
    QString output;
};

QJsonObject probeJson(const QStringList& arguments)
{
    return QJsonDocument::fromJson(TestSupport::runProgram(QStringLiteral("ffprobe"), arguments).toUtf8()).object();
}

class ProductionPagesRunTest : public PageRunFixture {
protected:
    void SetUp() override
    {
        PageRunFixture::SetUp();
        if (IsSkipped())
            return;
        m_clip = TestSupport::makeMedia(QStringLiteral("production pages clip.mkv"),
            { "-f", "lavfi", "-i", "testsrc2=size=320x240:rate=25:duration=1", "-c:v", "ffv1" });
        ASSERT_FALSE(m_clip.isEmpty());
    }

    // The case's item, imported as the program imports a copy of the clip,
    // set up for its container and codec and changed as the user would.
    Compiled compile(const RunCase& c, int number)
    {
        FormWindow::destroyAllInstances();
        const BatchItem item = importCopy(m_clip, QStringLiteral("case %1").arg(number), c.container,
            c.container == u"MPEG TS" ? QStringLiteral(".ts") : QString());
        auto& video = FormWindow::instance<WindowVideoSettings>();
        EXPECT_TRUE(Functions::Load_WindowVideoOptions(0));
        video.Convert_VideoCodec.setString(c.codec);
        EXPECT_EQ(video.Convert_VideoCodec.text().toUpper(), c.codec.toUpper()) << c.name.toStdString();
        auto& advanced = FormWindow::instance<WindowAdvancedSettings>();
        EXPECT_TRUE(Functions::Load_WindowAdvancedOptions(0));
        if (c.change)
            c.change(advanced, *item);
        const BuiltLine built = buildLine(*item, c.name, c.lineHolds);
        const Compiled compiled { c, built.line, built.output };
        for (const QString& lacked : c.lineLacks)
            EXPECT_FALSE(compiled.line.contains(lacked)) << c.name.toStdString() << ": " << compiled.line.toStdString();
        return compiled;
    }

    // Runs every line side by side; a problem per failed case.
    QStringList compileAndRun(const QList<RunCase>& cases)
    {
        QList<Compiled> compiled;
        int number = 0;
        for (const RunCase& c : cases)
            compiled << compile(c, ++number);
        const std::function<QString(const Compiled&)> run = [](const Compiled& one) -> QString {
            if (const QString problem = runLine(one.c.name, one.line); !problem.isEmpty())
                return problem;
            const QJsonObject stream = probeJson(
                { "-v", "error", "-print_format", "json", "-select_streams", "v:0", "-show_streams", one.output })
                                           .value(QStringLiteral("streams"))
                                           .toArray()
                                           .at(0)
                                           .toObject();
            QStringList wrong;
            for (const auto& [key, value] : one.c.expected) {
                const QJsonValue shown = stream.value(key);
                const QString text = shown.isDouble() ? QString::number(shown.toInt()) : shown.toString();
                if (text != value)
                    wrong << QStringLiteral("%1 is \"%2\", not \"%3\"").arg(key, text, value);
            }
            if (one.c.judgeFile) {
                if (const QString problem = one.c.judgeFile(one.output); !problem.isEmpty())
                    wrong << problem;
            }
            return wrong.isEmpty()
                ? QString()
                : one.c.name + QStringLiteral(": ") + wrong.join(QStringLiteral("; ")) + u'\n' + one.line;
        };
        QStringList problems;
        for (const QString& problem : QtConcurrent::blockingMapped(compiled, run)) {
            if (!problem.isEmpty())
                problems << problem;
        }
        return problems;
    }

    // Typing into a number field as the user does: focus in, type, leave.
    static void typeInto(WindowAdvancedSettings& window, const char* field, const char* text)
    {
        TextField& f = in<TextField>(window, field);
        f.focusReceived();
        EXPECT_TRUE(f.type(QString::fromLatin1(text))) << field;
        f.focusLost();
        EXPECT_EQ(f.text(), QString::fromLatin1(text)) << field;
    }

    QString m_clip;
};

Changes chooseOnly(const char* popup, const char* row)
{
    return [popup, row](WindowAdvancedSettings& w, batchObject&) {
        PopupMenu* menu = w.control<PopupMenu>(QString::fromLatin1(popup));
        ASSERT_TRUE(menu);
        menu->setString(QString::fromLatin1(row));
        EXPECT_EQ(menu->text(), QString::fromLatin1(row));
    };
}

// Whether the file holds `bytes` (a ProRes frame header's vendor).
std::function<QString(const QString&)> fileHolds(const QByteArray& bytes)
{
    return [bytes](const QString& output) -> QString {
        QFile file(output);
        if (!file.open(QIODevice::ReadOnly) || !file.readAll().contains(bytes))
            return QStringLiteral("the file lacks ") + QString::fromLatin1(bytes);
        return {};
    };
}

} // namespace

// Every ProRes profile, on the default encoder and (4444, 4444 XQ) the
// prores_ks encoder the profile takes, and the options of prores_ks.
TEST_F(ProductionPagesRunTest, ProresProfilesAndOptionsEncode)
{
    const auto prores = [](const QString& name, Changes change, QList<std::pair<QString, QString>> expected,
                            QStringList holds = {}, std::function<QString(const QString&)> judge = {}) {
        return RunCase { name, QStringLiteral("MOV"), QStringLiteral("PRORES"), change, expected, holds, judge };
    };
    const QList<RunCase> cases {
        prores("Proxy", chooseOnly("VideoProresProfile", "Proxy (acpo)"), { { "codec_tag_string", "apco" } },
            { " -profile:v 0" }),
        prores("Light", chooseOnly("VideoProresProfile", "Light (apcs)"), { { "codec_tag_string", "apcs" } }),
        prores("Standard", chooseOnly("VideoProresProfile", "Standard (apcn)"), { { "codec_tag_string", "apcn" } }),
        prores("High", chooseOnly("VideoProresProfile", "High (apch)"), { { "codec_tag_string", "apch" } }),
        prores("4444", chooseOnly("VideoProresProfile", "4444 (ap4h)"),
            { { "codec_tag_string", "ap4h" }, { "profile", "4444" } },
            { "prores_ks", " -alpha_bits 16", "yuv444p10le" }),
        prores("4444XQ", chooseOnly("VideoProresProfile", "4444XQ (ap4x)"), { { "codec_tag_string", "ap4x" } },
            { "prores_ks", " -profile:v 5" }),
        prores(
            "prores_ks with its options",
            [](WindowAdvancedSettings& w, batchObject&) {
                choose(w, "VideoProresProfile", "Standard (apcn)");
                choose(w, "VideoProresEncoder", "Prores_ks (iCodec Pro)");
                choose(w, "VideoProresQuantizer", "High (apch)");
                choose(w, "VideoProresSlice", "4");
                choose(w, "VideoProresBitsMacro", "1028");
                in<TextField>(w, "VideoProresVendor").setText(QStringLiteral("apl0"));
            },
            { { "codec_tag_string", "apcn" } },
            { "prores_ks", " -quant_mat hq", " -mbs_per_slice 4", " -bits_per_mb 1028", " -vendor apl0" },
            fileHolds("apl0")),
    };
    const QStringList problems = compileAndRun(cases);
    EXPECT_TRUE(problems.isEmpty()) << problems.join(QStringLiteral("\n\n")).toStdString();
}

// Every DNxHR profile with the pixel format it takes, and an OP-Atom MXF.
TEST_F(ProductionPagesRunTest, DnxhrProfilesAndOpAtomEncode)
{
    const auto dnxhr = [](const QString& name, const char* row, QList<std::pair<QString, QString>> expected) {
        return RunCase { name, QStringLiteral("MOV"), QStringLiteral("DNxHR"), chooseOnly("VideoDNxHRProfile", row),
            expected };
    };
    const QList<RunCase> cases {
        dnxhr("LB", "DNxHR LB      Low bandwidth", { { "profile", "DNXHR LB" } }),
        dnxhr("SQ", "DNxHR SQ     Standard quality", { { "profile", "DNXHR SQ" } }),
        dnxhr("HQ", "DNxHR HQ     High quality", { { "profile", "DNXHR HQ" } }),
        dnxhr("HQX", "DNxHR HQX   High quality extended", { { "profile", "DNXHR HQX" }, { "pix_fmt", "yuv422p10le" } }),
        dnxhr("444", "DNxHR 444    4:4:4 Color space", { { "profile", "DNXHR 444" }, { "pix_fmt", "yuv444p10le" } }),
        RunCase { "OP-Atom", QStringLiteral("MXF"), QStringLiteral("DNxHR"),
            [](WindowAdvancedSettings& w, batchObject& item) {
                ASSERT_TRUE(item.EncodeAudioStreamsObjects.empty());
                choose(w, "VideoDNxHRProfile", "DNxHR SQ     Standard quality");
                in<CheckBox>(w, "VideoDNXHDopatom").setValue(true);
                EXPECT_TRUE(item.EncodeAdvancedObject.front()->EncodeOption_DNXHDOPAtom);
            },
            { { "profile", "DNXHR SQ" } }, { " -f mxf_opatom" },
            [](const QString& output) -> QString {
                // The operational pattern of OP-Atom.
                const QString pattern = probeJson({ "-v", "error", "-print_format", "json", "-show_format", output })
                                            .value(QStringLiteral("format"))
                                            .toObject()
                                            .value(QStringLiteral("tags"))
                                            .toObject()
                                            .value(QStringLiteral("operational_pattern_ul"))
                                            .toString();
                return pattern.endsWith(QStringLiteral("0d010201.10030000"))
                    ? QString()
                    : QStringLiteral("operational pattern ") + pattern;
            } },
    };
    const QStringList problems = compileAndRun(cases);
    EXPECT_TRUE(problems.isEmpty()) << problems.join(QStringLiteral("\n\n")).toStdString();
}

// FFV1 with the page's coder, context and version, and HAP in its three
// formats with chunks and without a compressor.
TEST_F(ProductionPagesRunTest, Ffv1AndHapEncode)
{
    QList<RunCase> cases {
        RunCase { "FFV1 version 3, range coder, large context", QStringLiteral("MKV"), QStringLiteral("FFV1"),
            [](WindowAdvancedSettings& w, batchObject&) {
                choose(w, "VideoFFVCoder", "Range Coder (with custom state transition table)");
                choose(w, "VideoFFVContext", "Large");
                choose(w, "VideoFFVVersion", "Version 3");
            },
            { { "codec_name", "ffv1" } }, { " -coder 2 -context 1", " -level 3" } },
        RunCase { "FFV1 as new", QStringLiteral("MKV"), QStringLiteral("FFV1"), {}, { { "codec_name", "ffv1" } },
            { " -coder 0 -context 0", " -level 1" } },
    };
    if (TestSupport::haveEncoder(QStringLiteral("hap"))) {
        const auto hap = [](const QString& name, const char* format, const char* tag, QStringList holds) {
            return RunCase { name, QStringLiteral("MOV"), QStringLiteral("HAP"),
                [format](WindowAdvancedSettings& w, batchObject&) {
                    choose(w, "VideoHAPQuality", format);
                    in<SliderHUD>(w, "VideoHAPChunks").setValue(8);
                    choose(w, "VideoHAPCompressor", "None");
                },
                { { "codec_name", "hap" }, { "codec_tag_string", tag } }, holds };
        };
        cases << hap("HAP", "HAP", "Hap1", { " -format hap", " -chunks 8", " -compressor none" })
              << hap("HAP alpha", "HAP_Alpha", "Hap5", { " -format hap_alpha" })
              << hap("HAP Q", "HAP_Q", "HapY", { " -format hap_q" });
    } else {
        std::cout << "[ SKIPPED HAP ] this ffmpeg has no hap encoder\n";
    }
    const QStringList problems = compileAndRun(cases);
    EXPECT_TRUE(problems.isEmpty()) << problems.join(QStringLiteral("\n\n")).toStdString();
}

// A transport stream with the PIDs typed on the page (decimal, as their
// ranges say), its mux rate and payload, and a service name and provider:
// the program shows them.
TEST_F(ProductionPagesRunTest, ATransportStreamCarriesItsPidsAndService)
{
    const QList<RunCase> cases {
        RunCase { "PIDs at the ends of their ranges", QStringLiteral("MPEG TS"), QStringLiteral("MPEG2VIDEO"),
            [](WindowAdvancedSettings& w, batchObject& item) {
                typeInto(w, "VideoMpegTSPMTStart", "7936");
                typeInto(w, "VideoMpegTSStart_pid", "3840");
                typeInto(w, "VideoMpegTSPayloadSize", "1500");
                typeInto(w, "Videompegtsmuxrate", "4000");
                in<CheckBox>(w, "VideoMpegTSReemitPATPMT").setValue(true);
                if (item.EncodeMetadataObjects.empty())
                    item.EncodeMetadataObjects.push_back(std::make_shared<MetadataObject>());
                item.EncodeMetadataObjects.front()->ServiceName = QStringLiteral("Kivoset One");
                item.EncodeMetadataObjects.front()->ServiceProvider = QStringLiteral("Kivoset Tests");
            },
            { { "codec_name", "mpeg2video" }, { "id", "0xf00" } },
            { " -mpegts_pmt_start_pid 7936", " -mpegts_start_pid 3840", " -muxrate 4000k" },
            [](const QString& output) -> QString {
                const QJsonObject program
                    = probeJson({ "-v", "error", "-print_format", "json", "-show_programs", output })
                          .value(QStringLiteral("programs"))
                          .toArray()
                          .at(0)
                          .toObject();
                const QJsonObject tags = program.value(QStringLiteral("tags")).toObject();
                QStringList wrong;
                if (program.value(QStringLiteral("pmt_pid")).toInt() != 7936)
                    wrong << QStringLiteral("PMT PID %1").arg(program.value(QStringLiteral("pmt_pid")).toInt());
                if (tags.value(QStringLiteral("service_name")).toString() != u"Kivoset One"
                    || tags.value(QStringLiteral("service_provider")).toString() != u"Kivoset Tests")
                    wrong << QStringLiteral("service %1 of %2")
                                 .arg(tags.value(QStringLiteral("service_name")).toString(),
                                     tags.value(QStringLiteral("service_provider")).toString());
                return wrong.join(QStringLiteral(", "));
            } },
        RunCase { "placeholders leave the options out", QStringLiteral("MPEG TS"), QStringLiteral("MPEG2VIDEO"),
            [](WindowAdvancedSettings& w, batchObject&) {
                for (const char* field : { "VideoMpegTSPMTStart", "VideoMpegTSStart_pid", "Videompegtsmuxrate" }) {
                    TextField& f = in<TextField>(w, field);
                    f.focusReceived();
                    f.focusLost();
                    EXPECT_EQ(f.text(), "-");
                }
                typeInto(w, "VideoMpegTSResendHeaders", "5");
            },
            { { "codec_name", "mpeg2video" }, { "id", "0x100" } }, { " -f mpegts" }, {},
            { "-mpegts_pmt_start_pid", "-mpegts_start_pid", "-muxrate", "-resend_headers" } },
    };
    const QStringList problems = compileAndRun(cases);
    EXPECT_TRUE(problems.isEmpty()) << problems.join(QStringLiteral("\n\n")).toStdString();
}
