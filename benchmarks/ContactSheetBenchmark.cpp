// A 6x6 contact sheet of an hour of 1080p H.264: the grabs seek before their
// input and run side by side, so the sheet is made within ten seconds.

#include "forms/tools/ContactSheet.h"
#include "support/TestSupport.h"

#include <QFileInfo>
#include <QStandardPaths>

#include <benchmark/benchmark.h>

namespace {

// An hour of 1080p at 25 fps with a key frame every ten seconds: one minute
// encoded, then repeated by stream copy.
QString hourOf1080p()
{
    static const QString made = [] {
        const QString folder = TestSupport::scratchDir();
        const QString minute = folder + QStringLiteral("/sheet-minute.mp4");
        const QString hour = folder + QStringLiteral("/sheet-hour.mp4");
        int exit = -1;
        TestSupport::runProgram(QStringLiteral("ffmpeg"),
            { "-v", "error", "-y", "-f", "lavfi", "-i", "testsrc2=size=1920x1080:rate=25:duration=60", "-c:v",
                "libx264", "-preset", "ultrafast", "-b:v", "500k", "-g", "250", minute },
            &exit);
        if (exit != 0)
            return QString();
        TestSupport::runProgram(
            QStringLiteral("ffmpeg"), { "-v", "error", "-y", "-stream_loop", "59", "-i", minute, "-c", "copy", hour },
            &exit);
        return exit == 0 ? hour : QString();
    }();
    return made;
}

void BM_ContactSheetOfAnHourOf1080p(benchmark::State& state)
{
    const QString source = hourOf1080p();
    if (source.isEmpty()) {
        state.SkipWithError("ffmpeg could not make the hour of video");
        return;
    }
    ContactSheet::Job job;
    job.source = source;
    job.ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
    job.ffprobe = QStandardPaths::findExecutable(QStringLiteral("ffprobe"));
    job.drawText = false;
    for (auto _ : state) {
        LongRun run;
        LongRun::Work work(run);
        ContactSheet::Result result;
        const QString problem = ContactSheet::makeSheet(job, work, result);
        if (!problem.isEmpty() || result.cellsDrawn != 36) {
            state.SkipWithError("the sheet was not made");
            return;
        }
        QFile::remove(result.path);
    }
}
BENCHMARK(BM_ContactSheetOfAnHourOf1080p)->Unit(benchmark::kSecond)->Iterations(3);

} // namespace
