// The loudness filters as compiled, run by the runner: its measuring passes
// fill the placeholders of the chain, and the encode reaches the target.

#include "encode/commandline/EncodeFunctions.h"
#include "encode/runner/FFmpegEngine.h"
#include "encode/runner/RunnerFixture.h"
#include "model/FilterObject.h"
#include "model/GeneralObject.h"
#include "platform/ShellWords.h"

#include <QDeadlineTimer>
#include <QRegularExpression>
#include <QThread>

namespace {

using Outcome = FFmpegEngine::Outcome;

class AudioFilterLoudnessRun : public RunnerFixture {
protected:
    // Two seconds of a 1 kHz tone at about -31 LUFS.
    static QString quietTone()
    {
        return TestSupport::makeMedia(QStringLiteral("audio-filters-quiet-tone.wav"),
            { "-f", "lavfi", "-i", "sine=frequency=1000:sample_rate=48000:duration=2,volume=-10dB", "-c:a",
                "pcm_s16le" });
    }

    static double integratedLoudness(const QString& path)
    {
        const QString said = TestSupport::runProgram(
            QStringLiteral("ffmpeg"), { "-hide_banner", "-nostats", "-i", path, "-af", "ebur128", "-f", "null", "-" });
        const QRegularExpressionMatch m
            = QRegularExpression(QStringLiteral(R"(Summary:[\s\S]*?I:\s*(-?[0-9.]+))")).match(said);
        EXPECT_TRUE(m.hasMatch()) << said.toStdString();
        return m.captured(1).toDouble();
    }
};

TEST_F(AudioFilterLoudnessRun, CompiledLoudnessFiltersReachTheirTargets)
{
    const QString source = quietTone();
    ASSERT_FALSE(source.isEmpty());
    struct Case {
        const char* name;
        const char* type;
        Integer ebuRow; // EBU R128: the target's row
        Integer loudNormI; // loudnorm: the target in tenths below zero
        double target;
    };
    const Case cases[] = {
        { "EBU R128 at -16 LUFS", "EBU R128", 1, 0, -16 },
        { "EBU R128 at -23 LUFS", "EBU R128", 3, 0, -23 },
        { "loudnorm in two passes at -18 LUFS", "Loudness Normalization", 0, 180, -18 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Properties::batchList.clear();
        auto item = std::make_shared<batchObject>();
        item->EncodeGeneralObject.push_back(std::make_shared<GeneralObject>());
        item->sourcePath = FileRef(source);
        item->outputFile = FileRef(folder + QStringLiteral("/loud-%1.wav").arg(c.ebuRow * 1000 + c.loudNormI));
        item->PlayTime = QStringLiteral("00:00:02.00");
        item->EncodePresetName = QStringLiteral("Test");
        auto filter = std::make_shared<FilterObject>();
        filter->filterType = QString::fromLatin1(c.type);
        filter->EBUR128 = c.ebuRow;
        filter->LoudNormMode = 1;
        filter->LoudNormI = c.loudNormI;
        item->EncodeFilterObjects.push_back(filter);
        Properties::batchList.append(item);

        const QString chain = EncodeFunctions::compileAudioFilterOptions(0);
        ASSERT_TRUE(chain.contains(QStringLiteral("***"))) << chain.toStdString();
        item->encode_FFmpegCommandLine = QStringLiteral(" -i ") + ShellWords::escape(source) + chain
            + QStringLiteral(" -ar 48000 -c:a pcm_s16le -y ") + ShellWords::escape(item->outputFile.path());
        item->status = batchObject::kStatusQueued;

        FFmpegEngine engine;
        engine.batchNumber = 0;
        ASSERT_TRUE(engine.Run());
        QDeadlineTimer deadline(120000);
        while (engine.outcome() == Outcome::Running && !deadline.hasExpired())
            QThread::msleep(10);
        EXPECT_TRUE(engine.wait(10000));
        ASSERT_EQ(engine.outcome(), Outcome::Succeeded) << item->terminalOutput().toStdString();
        EXPECT_FALSE(item->encode_FFmpegCommandLine.contains(QStringLiteral("***")))
            << item->encode_FFmpegCommandLine.toStdString();
        EXPECT_NEAR(integratedLoudness(item->outputFile.path()), c.target, 1.0);
    }
}

} // namespace
