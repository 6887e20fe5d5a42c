#include "forms/tools/VMAFThread.h"

#include "core/TextRules.h"
#include "core/TimeTexts.h"
#include "forms/tools/WindowVMAF.h"
#include "platform/Process.h"
#include "platform/ProcessRunner.h"
#include "platform/ShellWords.h"
#include "platform/WorkerThreads.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSaveFile>

#include <algorithm>

#include <cmath>
#include <limits>

namespace {

// How long ffmpeg has to end by itself after "q" before its group is ended.
constexpr int kQuitGraceMs = 1500;
constexpr int kPollMs = 200;

QString report(const QString& program, const QString& file)
{
    Command command;
    command.arguments = ShellWords::escape(program) + QStringLiteral(" -i ") + ShellWords::escape(file);
    return ProcessRunner::run(command).output;
}

// The value of `key:` in a statistics line ("psnr_y:41.23"), empty when
// the line has none.
QString statValue(const QString& line, const QString& key)
{
    const QString find = key + QLatin1Char(':');
    for (const QString& word : line.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (word.startsWith(find))
            return word.mid(find.size());
    }
    return {};
}

struct Pool {
    double min = std::numeric_limits<double>::infinity();
    double max = -std::numeric_limits<double>::infinity();
    double sum = 0;
    double inverseSum = 0;
    int count = 0;
    void add(double value)
    {
        if (!std::isfinite(value))
            return;
        min = std::min(min, value);
        max = std::max(max, value);
        sum += value;
        inverseSum += 1.0 / (value + 1.0);
        ++count;
    }
};

QString number(double value) { return std::isfinite(value) ? QString::number(value, 'f', 6) : QStringLiteral("inf"); }

} // namespace

VMAFThread::VMAFThread()
{
    WorkerThreads::track(this, [this] { requestStop(); });
}

VMAFThread::~VMAFThread()
{
    requestStop();
    wait();
}

VMAFThread::FileFacts VMAFThread::readFileFacts(const QString& report)
{
    FileFacts facts;
    facts.time = WindowVMAF::VMAFGetFFmpegFileTime(report);
    QString text = report;
    if (TextRules::contains(text, u"Stream #")) {
        const int video = TextRules::position(text, u"video: ");
        if (video > 0)
            text = TextRules::mid(text, video);
    }
    const QString codec = WindowVMAF::VMAFgetFFmpegVideoCodec(text);
    if (!codec.isEmpty())
        text = TextRules::replaceFirst(text, codec, u"");
    facts.size = WindowVMAF::VMAFgetFFmpegVideoResolution(text);
    facts.fps = TextRules::numberText(TextRules::numberValue(WindowVMAF::VMAFgetFFmpegVideoFPS(text)));
    return facts;
}

QString VMAFThread::filterGraphPath(const QString& path)
{
    // The option's own level: a backslash before the characters that end or
    // quote a value.
    QString option;
    for (const QChar c : path) {
        if (c == QLatin1Char('\\') || c == QLatin1Char('\'') || c == QLatin1Char(':'))
            option += QLatin1Char('\\');
        option += c;
    }
    // The graph's level: in single quotes, where only a quote needs care.
    QString graph = QStringLiteral("'");
    for (const QChar c : option) {
        if (c == QLatin1Char('\''))
            graph += QStringLiteral("'\\''");
        else
            graph += c;
    }
    graph += QLatin1Char('\'');
    // The command line's double quotes.
    QString line;
    for (const QChar c : graph) {
        if (c == QLatin1Char('\\') || c == QLatin1Char('"') || c == QLatin1Char('$') || c == QLatin1Char('`'))
            line += QLatin1Char('\\');
        line += c;
    }
    return line;
}

QString VMAFThread::psnrStatsPath() const { return QFileInfo(logPath).absolutePath() + QStringLiteral("/psnr.log"); }
QString VMAFThread::ssimStatsPath() const { return QFileInfo(logPath).absolutePath() + QStringLiteral("/ssim.log"); }

QString VMAFThread::commandLine() const
{
    const QString scale
        = TextRules::equals(distortedSize, referenceSize) ? QString() : QStringLiteral(",scale=") + referenceSize;
    const QString rate = referenceFPS.isEmpty() || TextRules::numberValue(referenceFPS) <= 0
        ? QString()
        : QStringLiteral(" -r ") + referenceFPS;
    QString line = ShellWords::escape(ffmpegProgram) + rate + QStringLiteral(" -i ")
        + ShellWords::escape(SourceDistorted.path()) + rate + QStringLiteral(" -i ")
        + ShellWords::escape(SourceReference.path()) + QStringLiteral(" -an -filter_complex \"")
        + QStringLiteral("[0:v]settb=AVTB,setpts=PTS-STARTPTS") + scale
        + QStringLiteral("[main];[1:v]settb=AVTB,setpts=PTS-STARTPTS[ref];");
    if (libvmafAvailable) {
        QStringList features;
        if (CheckBoxPSNR)
            features << QStringLiteral("name=psnr");
        if (CheckBoxSSIM)
            features << QStringLiteral("name=float_ssim");
        if (CheckBoxHVS)
            features << QStringLiteral("name=psnr_hvs");
        if (CheckBoxCIEDE2000)
            features << QStringLiteral("name=ciede");
        if (CheckBoxCAMBI)
            features << QStringLiteral("name=cambi");
        line += QStringLiteral("[main][ref]libvmaf=eof_action=endall:log_path=") + filterGraphPath(logPath)
            + QLatin1Char(':');
        if (!features.isEmpty())
            line += QStringLiteral("feature=") + features.join(QLatin1Char('|')) + QLatin1Char(':');
        line += QStringLiteral("n_threads=") + ThreadsToUse + QStringLiteral(":n_subsample=") + subsamples
            + QStringLiteral(":model=version=") + model;
    } else {
        const QString psnr = QStringLiteral("psnr=eof_action=endall:stats_file=") + filterGraphPath(psnrStatsPath());
        const QString ssim = QStringLiteral("ssim=eof_action=endall:stats_file=") + filterGraphPath(ssimStatsPath());
        if (measuresPSNR() && measuresSSIM())
            line += QStringLiteral("[main]split[main1][main2];[ref]split[ref1][ref2];[main1][ref1]") + psnr
                + QStringLiteral(";[main2][ref2]") + ssim;
        else
            line += QStringLiteral("[main][ref]") + (measuresPSNR() ? psnr : ssim);
    }
    line += QStringLiteral("\" -f null -");
    return line;
}

qint64 VMAFThread::firstTimeSeconds(const QString& output)
{
    const int at = TextRules::position(output, u"time=");
    if (at == 0)
        return -1;
    QString time = TextRules::mid(output, at + 5);
    const qsizetype end = time.indexOf(QRegularExpression(QStringLiteral("\\s")));
    if (end >= 0)
        time.truncate(end);
    return TextRules::truncated(TimeTexts::TimeToMinutes(time));
}

bool VMAFThread::writeLogFromStats(const QString& logPath, const QString& psnrStats, const QString& ssimStats)
{
    // Frame number → its values, in the order the frames come.
    QList<int> order;
    QHash<int, QList<std::pair<QString, QString>>> frames;
    QHash<QString, Pool> pools;
    QStringList poolOrder;
    const auto add = [&](int frame, const QString& name, const QString& value) {
        if (!frames.contains(frame))
            order.append(frame);
        frames[frame].append({ name, value });
        if (!pools.contains(name))
            poolOrder << name;
        pools[name].add(
            TextRules::equals(value, u"inf") ? std::numeric_limits<double>::infinity() : TextRules::numberValue(value));
    };
    const auto lines = [](const QString& text) {
        return text.split(QRegularExpression(QStringLiteral("[\r\n]+")), Qt::SkipEmptyParts);
    };
    for (const QString& line : lines(psnrStats)) {
        const QString n = statValue(line, QStringLiteral("n"));
        if (n.isEmpty())
            continue;
        const int frame = int(TextRules::integerValue(n)) - 1;
        add(frame, QStringLiteral("psnr_y"), statValue(line, QStringLiteral("psnr_y")));
        add(frame, QStringLiteral("psnr_cb"), statValue(line, QStringLiteral("psnr_u")));
        add(frame, QStringLiteral("psnr_cr"), statValue(line, QStringLiteral("psnr_v")));
    }
    for (const QString& line : lines(ssimStats)) {
        const QString n = statValue(line, QStringLiteral("n"));
        if (n.isEmpty())
            continue;
        add(int(TextRules::integerValue(n)) - 1, QStringLiteral("float_ssim"), statValue(line, QStringLiteral("Y")));
    }
    std::sort(order.begin(), order.end());

    QString xml = QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<VMAF version=\"ffmpeg psnr ssim\">\n"
                                 "  <frames>\n");
    for (const int frame : std::as_const(order)) {
        xml += QStringLiteral("    <frame frameNum=\"%1\"").arg(frame);
        for (const auto& [name, value] : std::as_const(frames[frame]))
            xml += QStringLiteral(" %1=\"%2\"").arg(name, value);
        xml += QStringLiteral(" />\n");
    }
    xml += QStringLiteral("  </frames>\n  <pooled_metrics>\n");
    for (const QString& name : std::as_const(poolOrder)) {
        const Pool& pool = pools[name];
        if (pool.count == 0) {
            xml += QStringLiteral(
                "    <metric name=\"%1\" min=\"inf\" max=\"inf\" mean=\"inf\" harmonic_mean=\"inf\" />\n")
                       .arg(name);
            continue;
        }
        xml += QStringLiteral("    <metric name=\"%1\" min=\"%2\" max=\"%3\" mean=\"%4\" harmonic_mean=\"%5\" />\n")
                   .arg(name, number(pool.min), number(pool.max), number(pool.sum / pool.count),
                       number(pool.count / pool.inverseSum - 1.0));
    }
    xml += QStringLiteral("  </pooled_metrics>\n</VMAF>\n");
    QSaveFile file(logPath);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(xml.toUtf8());
    return file.commit();
}

void VMAFThread::run()
{
    QFile::remove(logPath);
    const FileFacts distorted = readFileFacts(report(ffmpegProgram, SourceDistorted.path()));
    const FileFacts reference = readFileFacts(report(ffmpegProgram, SourceReference.path()));
    distortedTime = distorted.time;
    distortedSize = distorted.size;
    referenceTime = reference.time;
    referenceSize = reference.size;
    referenceFPS = reference.fps;
    const double d = TimeTexts::TimeToMinutes(distortedTime);
    const double r = TimeTexts::TimeToMinutes(referenceTime);
    progressmax = TextRules::truncated(r >= d ? d : r);

    if (!m_stop) {
        QFile::remove(psnrStatsPath());
        QFile::remove(ssimStatsPath());
        Command command;
        command.arguments = commandLine();
        Process process;
        if (process.start(command, Process::Output::Merged, Process::Input::Pipe)) {
            bool quitSent = false;
            QElapsedTimer sinceQuit;
            while (process.isRunning()) {
                if (m_stop) {
                    if (!quitSent) {
                        process.askToQuit();
                        quitSent = true;
                        sinceQuit.start();
                    } else if (sinceQuit.elapsed() >= kQuitGraceMs) {
                        process.stop();
                        break;
                    }
                }
                const qint64 seconds = firstTimeSeconds(process.readOutput());
                if (seconds >= 1 && seconds >= progressvalue)
                    progressvalue = seconds;
                if (!process.isRunning())
                    break;
                QThread::msleep(m_stop ? 50 : kPollMs);
            }
            process.waitForFinished(-1);
            process.readOutput();
        }
        if (!libvmafAvailable) {
            const auto readAll = [](const QString& path) {
                QFile file(path);
                return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
            };
            const QString psnr = measuresPSNR() ? readAll(psnrStatsPath()) : QString();
            const QString ssim = measuresSSIM() ? readAll(ssimStatsPath()) : QString();
            if (!psnr.isEmpty() || !ssim.isEmpty())
                writeLogFromStats(logPath, psnr, ssim);
        }
    }
    isReady = true;
}
