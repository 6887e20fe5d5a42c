// Every line the compilers write runs. Each advanced option family of the
// encoders the codec set-ups offer, at the values of a new settings object,
// at the shipped presets' values and at its extremes, and every filter kind at
// its start values and its page's extremes, is compiled for a tiny clip and run through the real
// ffmpeg to a real file: no refusal, no crash, and no warning that ffmpeg left
// an option of ours unused or ignored. The compiles run one after the other
// (they share the builder's state), the encodes side by side.

#include "core/ApplicationLog.h"
#include "core/FFmpegCapabilities.h"
#include "core/NewBatchItem.h"
#include "core/Preferences.h"
#include "encode/commandline/EncodeFunctions.h"
#include "encode/runner/FFmpegAnalysis.h"
#include "forms/main/FormFunctions.h"
#include "forms/kit/FormWindow.h"
#include "forms/settings/SettingsLoaders.h"
#include "model/FilterTables.h"
#include "model/Properties.h"
#include "platform/Paths.h"
#include "platform/ProcessRunner.h"
#include "platform/RecentItems.h"
#include "platform/ShellWords.h"
#include "presets/Functions_UserPresetsLoad.h"
#include "support/ScriptedDialogService.h"
#include "support/TestSupport.h"
#include "tools/ImportRunFixture.h"

#include <QDir>
#include <QHash>
#include <QFileInfo>
#include <QStandardPaths>
#include <QtConcurrent/QtConcurrentMap>

#include <gtest/gtest.h>

#include <functional>

namespace {

// One line to compile and run: a shipped preset, the video codec key put in
// its place (empty keeps the preset's), and fields of the advanced settings
// as "name=value".
struct LineCase {
    QString name;
    QString preset;
    QString codec;
    QStringList advanced;
    // Further changes to the item (filters), after the fields.
    std::function<void(batchObject&)> change;
    // The clip of 1920x1080: AVC-Intra takes only broadcast sizes, DNxHR
    // nothing under 256x120.
    bool broadcastClip = false;
    // A fault still open, with its reason: the case must still fail, so that
    // mending it without clearing the mark shows.
    QString knownFault = {};
    // The one-second stereo clip of 320x240 that the filter menu's entries
    // run on.
    bool menuClip = false;
};

struct CompiledCase {
    QString name;
    QString knownFault;
    QString line;
    QString output;
    QStringList messages;
    // The measuring passes the runner makes before the job.
    FFmpegAnalysis::Plan plan;
};

struct RunOutcome {
    QString name;
    QString line;
    QString problem; // empty when the line ran cleanly
};

constexpr const char* kMkv = "MATROSKA Container [.mkv]";
constexpr const char* kMov = "MOV Container [.mov]";
constexpr const char* kMp4 = "MP4 Container [.mp4]";

class CompiledLinesAcceptance : public ImportRunFixture {
protected:
    CompiledLinesAcceptance()
        : ImportRunFixture(QStringLiteral("acceptance"))
    {
    }
    void SetUp() override
    {
        ImportRunFixture::SetUp();
        if (IsSkipped())
            return;
        FFmpegCapabilities::forgetLearntOptions();
        FFmpegCapabilities::GetFFmpegInfo(true);
        ASSERT_TRUE(clips().made) << "the clips could not be made";
    }

    // Five frames of video and a fifth of a second of sound.
    static QString makeClip(const QString& name, const QString& size)
    {
        return TestSupport::makeMedia(name,
            { "-f", "lavfi", "-i", QStringLiteral("testsrc2=size=%1:rate=25:duration=0.2").arg(size), "-f", "lavfi",
                "-i", "sine=frequency=440:sample_rate=48000:duration=0.2", "-c:v", "libx264", "-c:a", "aac",
                "-shortest" });
    }

    struct Reading {
        NewBatchItem::SourceProbe source;
        MediaProbe::ProbeReading reading;
    };
    static Reading readClip(const QString& clip)
    {
        Reading r;
        r.source = NewBatchItem::probeSource(NewBatchItem::currentProbeSettings(), clip);
        r.reading = MediaProbe::readProbeReport(r.source.report, false);
        return r;
    }

    // The clips every case encodes, made and read once for the program.
    struct Clips {
        bool made = false;
        QString clip;
        QString broadcastClip;
        // A second view for Frame Pack, of another frame rate.
        QString secondView;
        QString menuClip;
        Reading reading;
        Reading broadcastReading;
        Reading menuReading;
    };
    static const Clips& clips()
    {
        static const Clips shared = [] {
            Clips c;
            c.clip = makeClip(QStringLiteral("tiny.mp4"), QStringLiteral("64x64"));
            c.broadcastClip = makeClip(QStringLiteral("broadcast.mp4"), QStringLiteral("1920x1080"));
            c.secondView = TestSupport::makeMedia(QStringLiteral("second view.mp4"),
                { "-f", "lavfi", "-i", "testsrc2=size=64x64:rate=30:duration=0.2", "-c:v", "libx264" });
            // Stereo sound: the channel mapping starts by taking the first two
            // channels of the source.
            c.menuClip = TestSupport::makeMedia(QStringLiteral("one second.mp4"),
                { "-f", "lavfi", "-i", "testsrc2=size=320x240:rate=25:duration=1", "-f", "lavfi", "-i",
                    "sine=frequency=440:sample_rate=48000:duration=1", "-ac", "2", "-c:v", "libx264", "-c:a", "aac",
                    "-shortest" });
            c.made = !c.clip.isEmpty() && !c.broadcastClip.isEmpty() && !c.secondView.isEmpty()
                && !c.menuClip.isEmpty();
            if (c.made) {
                c.reading = readClip(c.clip);
                c.broadcastReading = readClip(c.broadcastClip);
                c.menuReading = readClip(c.menuClip);
            }
            return c;
        }();
        return shared;
    }

public:
    // Sets one field of a settings object by name; a name that is no field
    // fails the case.
    template <class T> static void setField(T& object, const QString& assignment)
    {
        const QString name = assignment.section(u'=', 0, 0);
        const QString value = assignment.section(u'=', 1);
        const FieldAccess<T>* field = Fields::find<T>(name);
        ASSERT_NE(field, nullptr) << name.toStdString();
        if (field->info.type == FieldType::Boolean)
            field->set(object, QVariant(value == u"1" || value == u"true"));
        else if (field->info.type == FieldType::Integer)
            field->set(object, QVariant(value.toLongLong()));
        else if (field->info.type == FieldType::Double)
            field->set(object, QVariant(value.toDouble()));
        else
            field->set(object, QVariant(value));
    }

protected:
    // Compiles the case's line on this thread; the output goes to a folder
    // of the case's own.
    CompiledCase compile(const LineCase& c, int number)
    {
        CompiledCase compiled;
        compiled.name = c.name;
        compiled.knownFault = c.knownFault;
        const QString destination = folder + QStringLiteral("/out/%1").arg(number);
        QDir().mkpath(destination);
        const Clips& shared = clips();
        const Reading& r = c.menuClip ? shared.menuReading
            : c.broadcastClip         ? shared.broadcastReading
                                      : shared.reading;
        const QString& clip = c.menuClip ? shared.menuClip : c.broadcastClip ? shared.broadcastClip : shared.clip;
        NewBatchItem::PresetSelection selection;
        selection.presetName = c.preset;
        selection.loadMethod = 1;
        const BatchItem item = NewBatchItem::makeItem(FileRef(clip),
            r.reading, r.source.sizeBytes, r.source.mediaInfoLines, selection, FileRef(destination));
        Properties::batchList.append(item);
        Properties::selectedBatch = Properties::batchList.size() - 1;
        ScriptedDialogService dialogs;
        if (!Functions::UserPresets_Load(item->EncodePresetName, item->EncodePresetLoadMethode)) {
            compiled.messages << QStringLiteral("the preset did not load");
            return compiled;
        }
        if (!c.codec.isEmpty() && !item->EncodeVideoStreamsObjects.empty())
            item->EncodeVideoStreamsObjects[0]->codec = c.codec;
        AdvancedObject& advanced = *item->EncodeAdvancedObject[0];
        for (const QString& assignment : c.advanced)
            setField(advanced, assignment);
        if (c.change)
            c.change(*item);
        if (EncodeFunctions::createCommandLine(Properties::batchList.indexOf(item), QString())) {
            compiled.line = item->encode_FFmpegCommandLine;
            compiled.output = item->outputFile.path();
            compiled.plan = FFmpegAnalysis::planFor(*item);
        }
        compiled.messages << dialogs.messages();
        return compiled;
    }

    static ProcessRunner::RunResult runFFmpeg(const QString& arguments)
    {
        Command command;
        command.program = QStringLiteral("ffmpeg");
        command.arguments = QStringLiteral("-hide_banner -nostdin ") + arguments;
        return ProcessRunner::run(command, 300000);
    }

    // The measuring passes of the runner that the line waits for: the
    // motion file of the stabilisation and the loudness that takes the
    // place of its placeholder. Empty when they went well.
    static QString measure(const CompiledCase& c, QString& line)
    {
        const FFmpegAnalysis::Plan& plan = c.plan;
        if (plan.vidStabDetect) {
            runFFmpeg(FFmpegAnalysis::vidStabDetectArguments(plan.source, *plan.vidStabDetect));
            if (QFileInfo(plan.stabilisationFile).size() <= 0)
                return QStringLiteral("the stabilisation pass wrote no motion file");
        }
        const QString lufs = QString::fromLatin1(FilterTables::kLufsPlaceholder);
        if (plan.ebuR128Row && line.contains(lufs)) {
            const ProcessRunner::RunResult run = runFFmpeg(FFmpegAnalysis::ebuR128Arguments(plan.source));
            FFmpegAnalysis::EbuR128Reader reader;
            for (const QString& text : run.output.split(u'\n'))
                reader.readLine(text);
            if (!reader.integrated())
                return QStringLiteral("the loudness pass measured nothing");
            const double gain = double(FFmpegAnalysis::ebuR128TargetLufs(*plan.ebuR128Row)) - *reader.integrated();
            line.replace(lufs, QStringLiteral("volume=") + FFmpegAnalysis::numberText(gain) + QStringLiteral("dB"));
        }
        return {};
    }

    // What went wrong with a run; empty when nothing did.
    static QString judge(const CompiledCase& c)
    {
        if (c.line.isEmpty())
            return QStringLiteral("no line: ") + c.messages.join(u' ');
        QString line = c.line;
        if (const QString failed = measure(c, line); !failed.isEmpty())
            return failed;
        Command command;
        command.program = QStringLiteral("ffmpeg");
        command.arguments = QStringLiteral("-hide_banner -nostdin -loglevel warning") + line;
        const ProcessRunner::RunResult run = ProcessRunner::run(command, 300000);
        if (run.crashed || run.timedOut)
            return QStringLiteral("ffmpeg crashed or hung\n") + run.output.right(1500);
        if (!run.succeeded())
            return QStringLiteral("ffmpeg refused the line\n") + run.output.right(1500);
        if (QFileInfo(c.output).size() <= 0)
            return QStringLiteral("no output file ") + c.output;
        for (const QString& line : run.output.split(u'\n')) {
            if (line.contains(QStringLiteral("has not been used"))
                || line.contains(QStringLiteral("ignored"), Qt::CaseInsensitive)
                || line.contains(QStringLiteral("unused"), Qt::CaseInsensitive))
                return QStringLiteral("ffmpeg left an option out: ") + line;
        }
        return {};
    }

    // Compiles every case, runs the lines side by side and reports each
    // problem with its case's name and line.
    void runAll(const QList<LineCase>& cases)
    {
        QList<CompiledCase> compiled;
        int number = 0;
        for (const LineCase& c : cases)
            compiled << compile(c, number++);
        const QList<QString> problems = QtConcurrent::blockingMapped(compiled, judge);
        for (qsizetype i = 0; i < compiled.size(); ++i) {
            if (!compiled[i].knownFault.isEmpty()) {
                EXPECT_FALSE(problems[i].isEmpty())
                    << compiled[i].name.toStdString() << " now runs; clear its known fault mark ("
                    << compiled[i].knownFault.toStdString() << ")";
                continue;
            }
            EXPECT_TRUE(problems[i].isEmpty()) << compiled[i].name.toStdString() << "\n"
                                               << compiled[i].line.toStdString() << "\n"
                                               << problems[i].toStdString();
        }
    }
};

// The fields of a new settings object: every value the model starts with.
QStringList newSettingsObject()
{
    QStringList fields;
    const AdvancedObject fresh;
    for (const FieldAccess<AdvancedObject>& field : AdvancedObject::fields()) {
        const QVariant value = field.get(fresh);
        if (field.info.type == FieldType::Integer || field.info.type == FieldType::Boolean
            || field.info.type == FieldType::Double || field.info.type == FieldType::Text)
            fields << QString::fromLatin1(field.info.name) + u'=' + value.toString();
    }
    return fields;
}

// One case per row value of a popup field, for one codec.
QList<LineCase> rowsOf(const QString& preset, const QString& codec, const QString& field, int first, int last,
    const QStringList& with = {})
{
    QList<LineCase> cases;
    for (int row = first; row <= last; ++row)
        cases << LineCase { QStringLiteral("%1 %2 row %3").arg(codec, field).arg(row), preset, codec,
            with + QStringList { field + u'=' + QString::number(row) } };
    return cases;
}

TEST_F(CompiledLinesAcceptance, EveryAdvancedFamilyOfEveryOfferedEncoderRuns)
{
    QList<LineCase> cases;
    // Each offered encoder with a new settings object and with its preset's
    // values.
    const QList<std::pair<const char*, const char*>> encoders = { { kMp4, "H264" }, { kMkv, "H265" }, { kMkv, "VP8" },
        { kMkv, "VP9" }, { kMkv, "AV1" }, { kMkv, "MPEG4" }, { kMkv, "MPEG2VIDEO" }, { kMov, "Prores" },
        { kMov, "HAP" }, { kMov, "CINEFORM HD" }, { kMkv, "FFV1" }, { kMkv, "THEORA" },
        { kMkv, "JPEG2000" }, { "Animated GIF [.gif]", "" }, { "Animated PNG [.APNG]", "" },
        { "WEBP Container [.webp]", "" }, { "AVI Container [.avi]", "" }, { "ASF Container [.asf]", "" },
        { "FLV Container [.flv]", "" }, { "MPEG TS Container [.ts]", "" }, { "VOB Container [.vob]", "" },
        { "MXF Container [.mxf]", "" }, { "OGG Container [.ogg]", "" }, { "RealMedia Container [.rm]", "" } };
    for (const auto& [preset, codec] : encoders) {
        cases << LineCase { QStringLiteral("%1 %2 as shipped").arg(preset, codec), preset, codec, {} };
        cases << LineCase { QStringLiteral("%1 %2 new settings").arg(preset, codec), preset, codec,
            newSettingsObject() };
    }
    cases << LineCase { "MOV DNxHR as shipped", kMov, "DNxHR", {}, {}, true };
    cases << LineCase { "MOV DNxHR new settings", kMov, "DNxHR", newSettingsObject(), {}, true };

    // x264: the lowest and highest of each option.
    cases << LineCase { "x264 low", kMp4, "H264",
        { "EncodeOption_264Profile=1", "EncodeOption_264Preset=1", "EncodeOption_264Tune=1",
            "EncodeOption_264Level=1.0", "EncodeOption_264WeightedP=1", "EncodeOption_264Partitions=None",
            "EncodeOption_264AQMode=1", "EncodeOption_264AQStrength=1", "EncodeOption_264DeblockAlpha=0",
            "EncodeOption_264DeblockBeta=1", "EncodeOption_264PyramidBframes=1", "EncodeOption_DirectPrediction=1",
            "EncodeOption_PsyStrength=1", "EncodeOption_RCLookAhead=1", "EncodeOption_264DeadzoneInter=1",
            "EncodeOption_264DeadzoneIntra=1", "EncodeOption_Chromaoffset=-12",
            "EncodeOption_264EncodeOption_framepacking=1", "EncodeOption_BFrames=2", "EncodeOption_Refs=2",
            "EncodeOption_MotionQuality=1", "EncodeOption_MERange=4", "EncodeOption_PIQFactor=1",
            "EncodeOption_PIQOffset=-100", "EncodeOption_Qmin=1", "EncodeOption_Qmax=1", "EncodeOption_QDiff=1",
            "EncodeOption_Qcompress=0.1", "EncodeOption_QBlur=0.1", "EncodeOption_SCThreshold=1",
            "EncodeOption_KeyintMin=1", "EncodeOption_GOPSize=1", "EncodeOption_Strategy=1" } };
    cases << LineCase { "x264 high", kMp4, "H264",
        { "EncodeOption_264Profile=6", "EncodeOption_264Preset=10", "EncodeOption_264Tune=7",
            "EncodeOption_264Level=5.1", "EncodeOption_264WeightedP=3", "EncodeOption_264Partitions=All",
            "EncodeOption_264AQMode=3", "EncodeOption_264AQStrength=200", "EncodeOption_264DeblockAlpha=12",
            "EncodeOption_264DeblockBeta=12", "EncodeOption_264PyramidBframes=2", "EncodeOption_MacroblockTree=1",
            "EncodeOption_264ForceBluray=1", "EncodeOption_264PsyVisOptimazation=1", "EncodeOption_264IntraRefresh=1",
            "EncodeOption_264SSim=1", "EncodeOption_264MixedRefs=1", "EncodeOption_264AcessUnitDelimiters=1",
            "EncodeOption_264a53cc=1", "EncodeOption_264WeightedBframes=1", "EncodeOption_264HighTransform=1",
            "EncodeOption_264FastPskip=1", "EncodeOption_DirectPrediction=3", "EncodeOption_PsyStrength=200",
            "EncodeOption_PsyTrellis=1", "EncodeOption_RCLookAhead=60", "EncodeOption_264ForceInterlaced=1",
            "EncodeOption_264ForceConstantFPS=1", "EncodeOption_264nodctdecimate=1", "EncodeOption_264DeadzoneInter=32",
            "EncodeOption_264DeadzoneIntra=32", "EncodeOption_Chromaoffset=12",
            "EncodeOption_264EncodeOption_framepacking=6", "EncodeOption_BFrames=18", "EncodeOption_Refs=17",
            "EncodeOption_MotionQuality=11", "EncodeOption_MERange=64", "EncodeOption_PIQFactor=200",
            "EncodeOption_PIQOffset=100", "EncodeOption_Qmin=0", "EncodeOption_Qmax=69", "EncodeOption_QDiff=10",
            "EncodeOption_Qcompress=1", "EncodeOption_QBlur=1", "EncodeOption_SCThreshold=100",
            "EncodeOption_KeyintMin=25", "EncodeOption_GOPSize=250", "EncodeOption_Strategy=3" } };
    cases << LineCase { "x264 AVC-Intra 50", kMp4, "H264", { "EncodeOption_264EncodeOption_avcintraclass=1" }, {},
        true };
    cases << LineCase { "x264 AVC-Intra 200", kMp4, "H264",
        { "EncodeOption_264EncodeOption_avcintraclass=3", "EncodeOption_264Profile=3" }, {}, true };
    cases << rowsOf(kMp4, "H264", "EncodeOption_MotionEstimation", 1, 10);
    cases << rowsOf(kMp4, "H264", "EncodeOption_CoderType", 1, 6);
    cases << rowsOf(kMp4, "H264", "EncodeOption_Trellis", 0, 2);
    cases << rowsOf(kMp4, "H264", "EncodeOption_264Profile", 1, 6);
    cases << rowsOf(kMp4, "H264", "EncodeOption_Scaler", 0, 15);

    // x265.
    cases << LineCase { "x265 low", kMkv, "H265",
        { "EncodeOption_265Profile=1", "EncodeOption_265Preset=1", "EncodeOption_265Tune=1", "EncodeOption_265Level=1",
            "EncodeOption_265AQMode=0", "EncodeOption_265AQStrength=1", "EncodeOption_265SUBME=1",
            "EncodeOption_265EMRange=1", "EncodeOption_SCThreshold=1", "EncodeOption_265maxmerge=1",
            "EncodeOption_265maxref=1", "EncodeOption_BFrames=1", "EncodeOption_265BframePlacement=0",
            "EncodeOption_265RDO=1", "EncodeOption_265psyrd=1", "EncodeOption_265DeblocktC=1",
            "EncodeOption_265DeblockBeta=0", "EncodeOption_265rdoqlevel=1", "EncodeOption_265ME=1",
            "EncodeOption_265LimitRefs=1", "EncodeOption_265CUSize=3", "EncodeOption_265MinCUSize=3",
            "EncodeOption_265MaxTUSize=3", "EncodeOption_Qcompress=0.1", "EncodeOption_KeyintMin=1",
            "EncodeOption_GOPSize=1" } };
    cases << LineCase { "x265 high", kMkv, "H265",
        { "EncodeOption_265Profile=1", "EncodeOption_265Preset=10", "EncodeOption_265Tune=6",
            "EncodeOption_265AQMode=4", "EncodeOption_265AQStrength=300", "EncodeOption_265SUBME=7",
            "EncodeOption_265EMRange=32768", "EncodeOption_SCThreshold=100", "EncodeOption_265maxmerge=4",
            "EncodeOption_265maxref=16", "EncodeOption_BFrames=18", "EncodeOption_265BframePlacement=2",
            "EncodeOption_265RDO=6", "EncodeOption_265psyrd=500", "EncodeOption_265DeblocktC=12",
            "EncodeOption_265DeblockBeta=12", "EncodeOption_265rdoqlevel=4", "EncodeOption_265ME=4",
            "EncodeOption_265LimitRefs=2", "EncodeOption_265cutree=1", "EncodeOption_265MotionPartitions=1",
            "EncodeOption_265AsymmetricMotionPartitions=1", "EncodeOption_265earlyskip=1", "EncodeOption_265pmode=1",
            "EncodeOption_265noweightp=1", "EncodeOption_265noweightb=1", "EncodeOption_265rdpenalty=2",
            "EncodeOption_265tskip=1", "EncodeOption_265tskipfast=1", "EncodeOption_265noconstrainedintra=1",
            "EncodeOption_265nostrongintrasmoothing=1", "EncodeOption_ClosedGOP=1", "EncodeOption_RCLookAhead=60",
            "EncodeOption_265bpyramid=1", "EncodeOption_265fastintra=1", "EncodeOption_265bintra=1",
            "EncodeOption_265psnr=1", "EncodeOption_265rdrefine=1", "EncodeOption_265NRIntra=2000",
            "EncodeOption_265NoTemporalMVP=1", "EncodeOption_265NoSignhide=1", "EncodeOption_265NoSao=1",
            "EncodeOption_265repeatheaders=1", "EncodeOption_Qcompress=1", "EncodeOption_265HEVCAQ=1",
            "EncodeOption_KeyintMin=25", "EncodeOption_GOPSize=250" } };
    cases << LineCase { "x265 HDR", kMkv, "H265",
        { "EncodeOption_265Profile=7", "EncodeOption_265ForceHDR=1", "EncodeOption_265MasterDisplay=1",
            "EncodeOption_265MaxCLL=1", "EncodeOption_265LumaHDR=1" },
        [](batchObject& item) { item.EncodeVideoStreamsObjects[0]->PixelFormat = QStringLiteral("YUV420p10le"); } };

    // libvpx, both encoders.
    for (const char* codec : { "VP8", "VP9" }) {
        cases << LineCase { QStringLiteral("%1 low").arg(codec), kMkv, codec,
            { "EncodeOption_VP8CpuUsed=2", "EncodeOption_VP8Quality=1", "EncodeOption_VP8Tune=1",
                "EncodeOption_VP8DeadLine=1", "EncodeOption_VP8Errorresilience2=1", "EncodeOption_VP8ARNR=1",
                "EncodeOption_VP8maxintrarate=1", "EncodeOption_VP8UndershootPCT=1", "EncodeOption_VP8OvershootPCT=1",
                "EncodeOption_VP8Scharpness=1", "EncodeOption_VP9mingfinterval=1", "EncodeOption_VP8LagFrames=1",
                "EncodeOption_VP8NoiseSensitivity=1", "EncodeOption_VP8strength=1",
                "EncodeOption_VP8ALTREFNRMaxFrames=1", "EncodeOption_vp9tilerows=1",
                "EncodeOption_vp9tilecolumns=1" } };
        cases << LineCase { QStringLiteral("%1 high").arg(codec), kMkv, codec,
            { "EncodeOption_VP8CpuUsed=9", "EncodeOption_VP8Quality=3", "EncodeOption_VP8Tune=2",
                "EncodeOption_VP8DeadLine=3", "EncodeOption_VP8ARNR=3", "EncodeOption_VP8maxintrarate=100",
                "EncodeOption_VP8UndershootPCT=100", "EncodeOption_VP8OvershootPCT=100", "EncodeOption_VP8autoaltref=1",
                "EncodeOption_VP8Scharpness=7", "EncodeOption_VP9enabletpl=0", "EncodeOption_VP9rowmt=0",
                "EncodeOption_VP9corpuscomplexity=10000", "EncodeOption_VP8Resilience=1", "EncodeOption_VP8UseALTREF=1",
                "EncodeOption_VP8LagFrames=25", "EncodeOption_VP8NoiseSensitivity=6", "EncodeOption_VP8strength=6",
                "EncodeOption_VP8ALTREFNRMaxFrames=15", "EncodeOption_VP9mingfinterval=4", "EncodeOption_vp9tilerows=2",
                "EncodeOption_vp9tilecolumns=6", "EncodeOption_VP8AlphaMode=1" } };
    }
    cases << rowsOf(kMkv, "VP9", "EncodeOption_VP8Profile", 1, 3);
    cases << LineCase { "VP9 lossless", kMkv, "VP9", { "EncodeOption_VP9lossless=1" } };

    // AV1: libaom and SVT-AV1.
    cases << LineCase { "libaom low", kMkv, "AV1",
        { "EncodeOption_AV1Encoder=0", "EncodeOption_AV1Usage=1", "EncodeOptionAV1DenoiseLevel=1",
            "EncodeOptionAV1DenoiseBlockSize=0", "EncodeOptionAV1cpuused=8", "EncodeOptionAV1Tune=1",
            "EncodeOptionAV1Datarateundershoot=1", "EncodeOptionAV1Datarateovershoot=1", "EncodeOptionAV1minsection=1",
            "EncodeOptionAV1maxsection=1" } };
    cases << LineCase { "libaom high", kMkv, "AV1",
        { "EncodeOption_AV1Encoder=0", "EncodeOptionAV1RowBasedMultiThreading=1", "EncodeOptionAV1CDEF=1",
            "EncodeOptionAV1Intrabc=1", "EncodeOptionAV1Globalmotion=1", "EncodeOptionAV1DenoiseLevel=99",
            "EncodeOptionAV1DenoiseBlockSize=7", "EncodeOptionAV1cpuused=8", "EncodeOptionAV1Tune=2",
            "EncodeOptionAV1Rectpartitions=1", "EncodeOptionAV11441partitions=1", "EncodeOptionAV1ABshapepartitions=1",
            "EncodeOptionAV1Angledelta=1", "EncodeOptionAV1Chromapredicted=1", "EncodeOptionAV1_Filterpredictor=1",
            "EncodeOptionAV1Edgefilter=1", "EncodeOptionAV1Smoothprediction=1", "EncodeOptionAV1Paethpredictor=1",
            "EncodeOptionAV1Paletteprediction=1", "EncodeOptionAV164pttransform=1",
            "EncodeOptionAV1Datarateundershoot=100", "EncodeOptionAV1Datarateovershoot=100",
            "EncodeOptionAV1minsection=100", "EncodeOptionAV1maxsection=5000", "EncodeOptionAV1Statithresh=1000",
            "EncodeOptionAV1Dropthreshold=100" } };
    cases << LineCase { "libaom still picture in real time", kMkv, "AV1",
        { "EncodeOption_AV1Encoder=0", "EncodeOption_AV1Usage=1", "EncodeOptionAV1Realtime=1",
            "EncodeOptionAV1StillPicture=1", "EncodeOptionAV1cpuused=8" } };
    cases << LineCase { "SVT-AV1 low", kMkv, "AV1",
        { "EncodeOption_AV1Encoder=1", "EncodeOptionAV1HieLevel=0", "EncodeOptionAV1Preset=12",
            "EncodeOptionAV1LADepth=0", "EncodeOptionAV1Tier=0" } };
    cases << LineCase { "SVT-AV1 high", kMkv, "AV1",
        { "EncodeOption_AV1Encoder=1", "EncodeOptionAV1HieLevel=2", "EncodeOptionAV1Preset=8",
            "EncodeOptionAV1TileColumns=1", "EncodeOptionAV1TileRows=1", "EncodeOptionAV1SCDetection=1",
            "EncodeOptionAV1LADepth=60", "EncodeOptionAV1SCDynamicGOP=1", "EncodeOptionAV1Tier=1" } };

    // ffmpeg's MPEG encoders: every flag, the MPEG switches, the motion
    // search and the comparison functions.
    const QStringList everyFlag = { "EncodeOption_BitExact=1", "EncodeOption_4Vector=1", "EncodeOption_PelMotion=1",
        "EncodeOption_Loop=1", "EncodeOption_Globalheader=1", "EncodeOption_GlobalMotionCompensation=1",
        "EncodeOption_ILDCT=1", "EncodeOption_IntraCoding=1", "EncodeOption_InterlacedMotion=1",
        "EncodeOption_ClosedGOP=1", "EncodeOption_AllowSpeedTricks=1", "EncodeOption_PlaceGlobalHeaders=1",
        "EncodeOption_EnforceGOP=1", "EncodeOption_AlwaysTryMB=1", "EncodeOption_NAQ=1", "EncodeOption_DataPart=1",
        "EncodeOption_Altscantable=1", "EncodeOption_UseMPEGQuantizer=1", "EncodeOption_Scanoffset=1",
        "EncodeOption_IntraVLC=1", "EncodeOption_NonLinearQuantizer=1", "EncodeOption_IntraDCprecision=1",
        "EncodeOption_LightMotionBlur=1", "EncodeOption_MBD=2", "EncodeOption_CMP=1", "EncodeOption_SubCMP=1",
        "EncodeOption_PreCMP=1", "EncodeOption_MBcmp=1", "EncodeOption_ILDCTcmp=1", "EncodeOption_BFrames=3",
        "EncodeOption_Strategy=2", "EncodeOption_DCTalgorithm=4", "EncodeOption_FieldDominance=1",
        "EncodeOption_MPEG2SeqDispExt=2" };
    for (const char* codec : { "MPEG4", "MPEG2VIDEO" }) {
        cases << LineCase { QStringLiteral("%1 every flag").arg(codec), kMkv, codec, everyFlag };
        cases << LineCase { QStringLiteral("%1 B-frames chosen by the encoder").arg(codec), kMkv, codec,
            { "EncodeOption_BFrames=1", "EncodeOption_ClosedGOP=1", "EncodeOption_SCThreshold=40" } };
        cases << rowsOf(kMkv, codec, "EncodeOption_MotionEstimation", 1, 10);
        cases << rowsOf(kMkv, codec, "EncodeOption_PredictionMethode", 1, 3);
    }

    // The production codecs: each profile.
    cases << rowsOf(kMov, "Prores", "EncodeOption_ProresProfile", 1, 6);
    cases << rowsOf(kMov, "Prores", "EncodeOption_ProresProfile", 1, 6, { "EncodeOption_ProresEncoder=1" });
    cases << LineCase { "ProRes every option", kMov, "Prores",
        { "EncodeOption_ProresEncoder=1", "EncodeOption_ProresProfile=5", "EncodeOption_ProresQuantizer=5",
            "EncodeOption_ProresSlice=8", "EncodeOption_ProresBitsMacro=14", "EncodeOption_ProresVendor=apl0",
            "EncodeOption_ProressAlphaBits=3" } };
    cases << LineCase { "ProRes options on the default encoder", kMov, "Prores",
        { "EncodeOption_ProresQuantizer=1", "EncodeOption_ProresSlice=4", "EncodeOption_ProresVendor=apl0" } };
    for (LineCase c : rowsOf(kMov, "DNxHR", "EncodeOption_DNXHRProfile", 0, 4, { "EncodeOption_ILDCT=1" })) {
        c.broadcastClip = true;
        cases << c;
    }
    cases << rowsOf(kMov, "HAP", "EncodeOption_HAPQuality", 0, 2, { "EncodeOption_HAPChunks=8" });
    cases << rowsOf(kMov, "CINEFORM HD", "EncodeOption_CineformQuality", 0, 11);
    cases << rowsOf(
        kMkv, "JPEG2000", "EncodeOption_JPEG2000ProgOrder", 1, 4, { "EncodeOption_JPEG2000Irreversible=1" });
    cases << rowsOf(
        kMkv, "FFV1", "EncodeOption_FFVVersion", 0, 1, { "EncodeOption_FFVCoder=1", "EncodeOption_FFVContext=1" });

    // Input, bitstream, muxer, timestamp, colour and thread options.
    cases << LineCase { "every input option", kMkv, "H264",
        { "EncodeOption_DecodeSeekToAny=1", "EncodeOption_DecodeErrorDetectionAgressivity=4",
            "EncodeOption_DecodeErrorConcealment=2", "EncodeOption_DecodeSkipLoopFilter=1",
            "EncodeOption_DecodeIDCTFilter=1", "EncodeOption_DecodeFrameFilter=1",
            "EncodeOption_DecodeRequestAudioChannels=2", "EncodeOption_DecodeIgnidx=1", "EncodeOption_DecodeGenPTS=1",
            "EncodeOption_DecodeDoNotFillVal=1", "EncodeOption_DecodeDisableAVParser=1",
            "EncodeOption_DecodeIgnoreDTS=1", "EncodeOption_Decodekeepside=1", "EncodeOption_Decodesortdts=1",
            "EncodeOption_Decodediscardcorrupt=1", "EncodeOption_InputTSScale=1" } };
    cases << rowsOf(kMkv, "H264", "EncodeOption_DecodeRequestAudioChannels", 1, 8);
    cases << LineCase { "every bitstream filter", kMp4, "H264",
        { "EncodeOption_AACADTSBitstream=1", "EncodeOption_EAC3CoreBitstream=1", "EncodeOption_imxdumpBitstream=1",
            "EncodeOptionMpeg4_unpack_bframesBitstream=1" } };
    cases << LineCase { "every transport stream option", "MPEG TS Container [.ts]", "",
        { "EncodeOption_MpegTSm2tsMode=1", "EncodeOption_MpegTSReemitPATPMT=1", "EncodeOption_MpegTSLATM=1",
            "EncodeOption_MpegTSDontoffset=1", "EncodeOption_MpegTSPMTStart=1000", "EncodeOption_MpegTSStart_pid=200",
            "EncodeOption_MpegTSPayloadSize=2000", "EncodeOption_MpegTSResendHeaders=10",
            "EncodeOption_MpegTSMuxrate=5000" } };
    cases << LineCase { "every timestamp option", kMov, "H264",
        { "EncodeOption_CopyTimestamp=1", "EncodeOption_StartAtZero=1", "EncodeOption_CopyTimeBase=2",
            "EncodeOption_Copynonkeyframes=1", "EncodeOption_Avoidnegativetimestamps=3", "EncodeOption_WriteTimeCode=1",
            "EncodeOption_TimeCodeStart=01:00:00:00", "EncodeOption_VideoTrackTimescale=90000",
            "EncodeOption_ThreadType=2", "EncodeOption_ThreadSlides=4" } };
    cases << LineCase { "MPEG-2 GOP timecode", kMkv, "MPEG2VIDEO",
        { "EncodeOption_WriteTimeCode=1", "EncodeOption_WriteGOPTimeCode=1", "EncodeOption_TimeCodeStart=01:00:00:00",
            "EncodeOption_GOPAutoSet=1", "EncodeOption_AutoGOPMultiplier=2" } };
    cases << LineCase { "every colour option", kMkv, "H264",
        { "EncodeOption_ColorPrimaries=1", "EncodeOption_ColorRange=1", "EncodeOption_ColorSpace=1",
            "EncodeOption_ColorTransfert=1", "EncodeOption_chromasamplelocation=1" } };

    runAll(cases);
}

// A case of one filter of the kind `type`, as a new filter object holds it,
// changed by `set` (which may change the item too).
LineCase filterCase(const QString& name, const QString& type, bool audio,
    const std::function<void(FilterObject&, batchObject&)>& set = {})
{
    return LineCase { name, kMkv, "H264", {}, [type, audio, set](batchObject& item) {
                         auto filter = std::make_shared<FilterObject>();
                         filter->filterType = type;
                         filter->filterKind = QLatin1String(audio ? FilterTables::kKindAudio : FilterTables::kKindVideo);
                         if (set)
                             set(*filter, item);
                         item.EncodeFilterObjects.push_back(filter);
                     } };
}

// A case of one filter of the kind `type` with fields of it as "name=value".
LineCase filterFields(const QString& name, const char* type, const QStringList& fields)
{
    const auto info = std::find_if(FilterTables::kFilterTypes.begin(), FilterTables::kFilterTypes.end(),
        [type](const FilterTables::FilterTypeInfo& i) { return qstrcmp(i.name, type) == 0; });
    EXPECT_NE(info, FilterTables::kFilterTypes.end()) << type;
    const bool audio = info != FilterTables::kFilterTypes.end() && info->kind == FilterTables::FilterKind::Audio;
    return filterCase(name, QString::fromLatin1(type), audio, [fields](FilterObject& filter, batchObject&) {
        for (const QString& assignment : fields)
            CompiledLinesAcceptance::setField(filter, assignment);
    });
}

// Filters at the ends of what their pages offer, and at values that name
// nothing: empty texts, rows outside a popup, a fade longer than the clip.
QList<LineCase> filterExtremes()
{
    QList<LineCase> cases;
    const struct {
        const char* name;
        const char* type;
        QStringList fields;
    } table[] = {
        { "bm3d lowest", "Block-Matching Denoiser",
            { "bm3dSigma=1", "bm3dBlock=0", "bm3dBstep=1", "bm3dGroup=1", "bm3dRange=1", "bm3dMstep=1", "bm3dThmse=0",
                "bm3dHdthr=0" } },
        { "bm3d highest", "Block-Matching Denoiser",
            { "bm3dSigma=999", "bm3dBlock=50", "bm3dBstep=64", "bm3dGroup=256", "bm3dRange=100", "bm3dMstep=64",
                "bm3dThmse=500", "bm3dHdthr=100" } },
        { "bm3d final estimate", "Block-Matching Denoiser", { "bm3dEstim=1" } },
        { "bm3d second stream", "Block-Matching Denoiser", { "bm3dRef=1" } },
        { "decimate lowest", "Decimate", { "decimatecycle=1", "decimatedupthresh=0", "decimatescthresh=0" } },
        { "decimate highest", "Decimate",
            { "decimatecycle=50", "decimatedupthresh=100", "decimatescthresh=100", "decimatechroma=1" } },
        { "photosensitivity lowest", "Photosensitivity",
            { "photosensitivityFrames=0", "photosensitivityTreshold=0", "photosensitivitySkip=1" } },
        { "photosensitivity highest", "Photosensitivity",
            { "photosensitivityFrames=100", "photosensitivityTreshold=100", "photosensitivitySkip=1024" } },
        { "exciter lowest", "Exciter",
            { "aExciterLevelin=0", "aExciterLevelOut=0", "aExciterAmount=0", "aExciterDrive=0", "aExciterBlend=0",
                "aExciterFreq=200", "aExciterCeil=999" } },
        { "exciter highest", "Exciter",
            { "aExciterLevelin=64", "aExciterLevelOut=64", "aExciterAmount=64", "aExciterDrive=100", "aExciterBlend=20",
                "aExciterFreq=1200", "aExciterCeil=2000" } },
        { "audio delay of eight digits", "Audio Delay", { "ADelayCh1=99999999", "ADelayCh2=99999999" } },
        { "audio delay for every channel", "Audio Delay", { "ADelayCh1=99999999", "ADelayAll=1" } },
        { "unsharp lowest", "(Un)Sharpen",
            { "Unsharpenlumamsizex=0", "Unsharpenlumamsizey=0", "UnsharpenLumaAmount=0", "UnsharpenChromamsizex=0",
                "UnsharpenChromamsizey=0", "UnsharpenChromaAmount=0" } },
        { "unsharp highest", "(Un)Sharpen",
            { "Unsharpenlumamsizex=23", "Unsharpenlumamsizey=23", "UnsharpenLumaAmount=100", "UnsharpenChromamsizex=23",
                "UnsharpenChromamsizey=23", "UnsharpenChromaAmount=100" } },
        { "unsharp even sizes", "(Un)Sharpen",
            { "Unsharpenlumamsizex=4", "Unsharpenlumamsizey=22", "UnsharpenLumaAmount=60" } },
        { "gradfun lowest", "Gradfun", { "GradfunStrength=0", "GradfunRadius=0" } },
        { "gradfun highest", "Gradfun", { "GradfunStrength=10000", "GradfunRadius=10000" } },
        { "stereo 3D last rows", "Convert Stereo 3D", { "Stereo3dInputFormat=13", "Stereo3dOutputFormat=31" } },
        { "stereo 3D rows outside the popups", "Convert Stereo 3D",
            { "Stereo3dInputFormat=14", "Stereo3dOutputFormat=-1" } },
        { "detelecine without a pattern", "Detelecine", { "DeTelecineStartFrame=100" } },
        { "detelecine highest", "Detelecine",
            { "DeTelecineFirstField=1", "DeTelecinePatern=23", "DeTelecineStartFrame=100" } },
        { "detelecine pattern of zeros", "Detelecine", { "DeTelecinePatern=00" } },
        { "deshake without a rectangle", "Deshake",
            { "DeShakeEdge=3", "DeShakeBlockSize=0", "DeShakeContrast=0", "DeShakeSearch=1" } },
        { "deshake highest", "Deshake",
            { "DeShakeLeft=8", "DeShakeTop=8", "DeShakeWidth=32", "DeShakeHeight=32", "DeShakeBlockSize=128",
                "DeShakeContrast=255", "DeShakeEdge=0" } },
        { "fps without a rate", "FPS", { "FPS=" } },
        { "audio fades longer than the clip", "Audio Fade-In Fade-Out", { "AudioFadeIn=10", "AudioFadeOut=10" } },
        { "boxblur luma only", "Boxblur", { "BoxBlurLumaRadius=20", "BoxBlurLumaPower=10" } },
        { "boxblur highest", "Boxblur",
            { "BoxBlurLumaRadius=20", "BoxBlurLumaPower=10", "BoxBlurChromaRadius=20", "BoxBlurChromaPower=10",
                "BoxBlurAlphaRadius=20", "BoxBlurAlphaPower=10" } },
        { "background blur to landscape", "Background Blur",
            { "BlurBackgroundOrientation=1", "BlurBackgroundBlurStrength=100" } },
        { "background blur to portrait", "Background Blur",
            { "BlurBackgroundOrientation=0", "BlurBackgroundBlurStrength=1" } },
        { "draw text without a size", "Draw Text", { "DrawTextText=kivoset", "DrawTextSize=" } },
        { "draw text timed without a cycle", "Draw Text",
            { "DrawTextText=kivoset", "DrawTextSize=100", "DrawTextTimed=1", "DrawTextDelay=", "DrawTextShowTime=" } },
    };
    for (const auto& c : table)
        cases << filterFields(QString::fromLatin1(c.name), c.type, c.fields);

    // Tone mapping needs a source that says it is HDR: Set Params tags the
    // clip as PQ in BT.2020 first.
    const auto tagged = filterFields(
        {}, "Set Params", { "SetParamsColorprimaries=8", "SetParamsColorTransfer=15", "SetParamsColorspace=9" })
                            .change;
    for (const auto& [name, fields] : {
             std::pair { "tonemap lowest",
                 QStringList { "TonemapType=1", "TonemapTune=0", "TonemapDesaturation=0", "TonemapPeak=0" } },
             std::pair { "tonemap highest",
                 QStringList { "TonemapType=6", "TonemapTune=1000", "TonemapDesaturation=1000", "TonemapPeak=1000" } },
         }) {
        LineCase c = filterFields(QString::fromLatin1(name), "Tonemap", fields);
        c.change = [tagged, tone = c.change](batchObject& item) {
            tagged(item);
            tone(item);
        };
        cases << c;
    }
    // Tone mapping on sources that say nothing of their colours, small and
    // HD, as the menu adds it and as the HDR-to-SDR preset writes it.
    for (const bool hd : { false, true }) {
        LineCase c
            = filterFields(QString::fromLatin1(hd ? "tonemap on an untagged HD clip" : "tonemap on an untagged clip"),
                "Tonemap", { "TonemapType=5", "TonemapTune=100", "TonemapDesaturation=200", "TonemapPeak=100" });
        c.broadcastClip = hd;
        cases << c;
    }
    cases << LineCase { "HDR to SDR preset on an untagged clip", "H265 HDR to SDR [.mp4]", "", {} };
    // HDMI frame packing takes views of 720 or 1080 lines.
    LineCase hdmi = filterFields("stereo 3D to HDMI", "Convert Stereo 3D", { "Stereo3dOutputFormat=32" });
    hdmi.broadcastClip = true;
    cases << hdmi;
    // Views of other sizes leave the output to ffmpeg's default.
    cases << filterFields("stereo 3D to HDMI from small views", "Convert Stereo 3D", { "Stereo3dOutputFormat=32" });
    cases << filterFields("stereo 3D to HDMI from above-below HD views", "Convert Stereo 3D",
        { "Stereo3dInputFormat=4", "Stereo3dOutputFormat=32" });
    cases.back().broadcastClip = true;
    return cases;
}

TEST_F(CompiledLinesAcceptance, EveryFilterKindRunsAtItsStartValuesAndExtremes)
{
    QList<LineCase> cases = filterExtremes();
    for (const FilterTables::FilterTypeInfo& info : FilterTables::kFilterTypes) {
        const QString type = QString::fromLatin1(info.name);
        cases << filterCase(QStringLiteral("filter %1").arg(type), type, info.kind == FilterTables::FilterKind::Audio);
    }
    // The values that made ffmpeg itself fail: the widest averaging window of
    // the temporal denoiser on a clip of five frames, a resampler without taps
    // that lowers the rate.
    cases << filterCase("atadenoise widest window", "Ad.Temp.Averaging Denoiser", false,
        [](FilterObject& filter, batchObject&) { filter.atadenoiseS = 129; });
    cases << filterCase("aresample without taps", "Resample", true, [](FilterObject& filter, batchObject& item) {
        filter.AResampleFilterScale = 0;
        item.EncodeAudioStreamsObjects[0]->sampelrate = QStringLiteral("22050");
    });
    // Frame Pack with a second view of another frame rate, in each packing.
    const QString secondView = clips().secondView;
    for (int format = 0; format <= 4; ++format) {
        cases << filterCase(QStringLiteral("frame pack %1").arg(format), "FramePack (3D)", false,
            [secondView, format](FilterObject& filter, batchObject&) {
                filter.FramePackExternalFile = secondView;
                filter.FramePackFormat = format;
            });
    }
    runAll(cases);
}

// Every entry of the filter menu, chosen for a new item of a one-second clip,
// runs with the values the menu gave it (stabilisation with the sharpening it
// offers). The motion-compensating deinterlacer, which this ffmpeg may lack,
// is refused at the menu instead.
TEST_F(CompiledLinesAcceptance, EveryFilterMenuEntryRunsAsTheMenuAddsIt)
{
    ASSERT_TRUE(clips().made);
    Properties::batchList.append(std::make_shared<batchObject>());
    Properties::selectedBatch = 0;
    QList<QStringList> paths;
    {
        ScriptedDialogService dialogs;
        dialogs.answerMenu({});
        Functions::showMenuFilters(0, 0);
        ASSERT_EQ(dialogs.records().size(), 1u);
        paths = ScriptedDialogService::menuPaths(dialogs.records().front().menu.entries);
    }
    Properties::batchList.clear();
    ASSERT_FALSE(paths.isEmpty());

    QList<LineCase> cases;
    for (const QStringList& path : paths) {
        cases << LineCase { path.join(u'>'), kMkv, "H264", {}, [path](batchObject& item) {
                               const bool missing
                                   = path.last() == u"Motion-compensation Deinterlacing" && !Properties::mcdeintsupport;
                               ScriptedDialogService dialogs;
                               dialogs.answerMenu(path);
                               if (path.last() == u"Video Stabilization")
                                   dialogs.answer(DialogButton::Action);
                               Functions::showMenuFilters(0, 0);
                               if (missing) {
                                   EXPECT_TRUE(item.EncodeFilterObjects.empty());
                                   EXPECT_TRUE(dialogs.messages().join(u' ').contains(u"mcdeint"))
                                       << dialogs.messages().join(u' ').toStdString();
                               } else {
                                   EXPECT_FALSE(item.EncodeFilterObjects.empty())
                                       << path.join(u'>').toStdString() << " added nothing: "
                                       << dialogs.messages().join(u' ').toStdString();
                               }
                           } };
        cases.back().menuClip = true;
    }
    runAll(cases);
}

} // namespace
