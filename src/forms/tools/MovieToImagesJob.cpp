#include "forms/tools/MovieToImagesJob.h"

#include "core/ApplicationLog.h"
#include "core/Preferences.h"
#include "core/TextRules.h"
#include "forms/tools/WindowMTI.h"
#include "model/Properties.h"
#include "model/batchObject.h"
#include "platform/Command.h"
#include "platform/Process.h"
#include "platform/ShellWords.h"

#include <QDir>
#include <QFileInfo>
#include <QThread>

#include <algorithm>
#include <climits>
#include <cmath>

namespace MTIEncodeFunctions {

namespace {

    // A plain decimal without trailing zeros: 0.5, 0.25, 0.333333, 2.
    QString decimalText(double value)
    {
        QString text = QString::number(value, 'f', 6);
        if (text.contains(QLatin1Char('.'))) {
            while (text.endsWith(QLatin1Char('0')))
                text.chop(1);
            if (text.endsWith(QLatin1Char('.')))
                text.chop(1);
        }
        return text;
    }

    QString quote() { return QStringLiteral("\""); }

    // The image format pieces, by the format row.
    QString formatPiece(int row)
    {
        switch (row) {
        case 1:
            return QStringLiteral(" -q:v 3 ");
        case 3:
            return QStringLiteral(" -pix_fmt rgb24 ");
        case 4:
            return QStringLiteral(" -pix_fmt rgb48 ");
        case 5:
            return QStringLiteral(" -compression_algo raw -pix_fmt rgb24 ");
        case 8:
            return QStringLiteral(" -pix_fmt bgr24  ");
        case 9:
            return QStringLiteral(" -pix_fmt bgra  ");
        case 10:
            return QStringLiteral(" -pix_fmt bgr24 -coder ") + quote() + QStringLiteral("raw") + quote();
        case 11:
            return QStringLiteral(" -pix_fmt bgra -coder ") + quote() + QStringLiteral("raw") + quote();
        default:
            return QString();
        }
    }

    // The name without its extension (the text after the last point of the
    // file name): "Holiday.webm" gives "Holiday", "Clip.final.mov"
    // "Clip.final".
    QString withoutExtension(const QString& path)
    {
        const int slash = int(path.lastIndexOf(QLatin1Char('/')));
        const int dot = int(path.lastIndexOf(QLatin1Char('.')));
        return dot > slash + 1 ? path.left(dot) : path;
    }

} // namespace

ExportSettings settingsOf(const WindowMTI& window)
{
    ExportSettings s;
    s.resolutionRow = window.imageResolution.SelectedRowIndex();
    s.width = window.imagesWidth.text();
    s.height = window.imagesHeight.text();
    s.framesRow = window.imageFrames.SelectedRowIndex();
    s.framesText = window.imagesFramesSecs.text();
    s.formatRow = window.imageFormat.SelectedRowIndex();
    s.formatCaption = window.imageFormat.text();
    s.numbering = window.imageNumbering.text();
    s.exportToFolder = window.imagesExportToFolder.value();
    return s;
}

QString optionsText(const ExportSettings& s)
{
    QString text;
    if (s.resolutionRow > 0)
        text += QStringLiteral(" -s ") + s.width + QLatin1Char('x') + s.height;

    const QString& t = s.framesText;
    const double v = TextRules::numberValue(t);
    // The field takes at least 1 once the user leaves it; a field never
    // touched gives one image a second or frame rather than no rate at all.
    const double perImage = v >= 1 ? v : 1;
    switch (s.framesRow) {
    case 0:
        if (t.isEmpty())
            text += QStringLiteral(" -vsync 1");
        else
            text += QStringLiteral(" -vsync 0") + QStringLiteral(" -vf ") + quote()
                + QStringLiteral("select=not(mod(n\\,") + t + QStringLiteral("))") + quote();
        break;
    case 1:
        text += QStringLiteral(" -vsync 0 ") + QStringLiteral(" -r ") + decimalText(1.0 / perImage)
            + QStringLiteral(" -vframes ") + (t.isEmpty() ? QStringLiteral("1") : t) + QStringLiteral(" ");
        break;
    case 2:
        text += QStringLiteral(" -vsync 1") + QStringLiteral(" -r ") + decimalText(1.0 / perImage)
            + QStringLiteral(" ");
        break;
    case 3:
        text += QStringLiteral(" -vsync 0") + QStringLiteral(" -vf ") + quote()
            + QStringLiteral("select=eq(pict_type\\,I)") + quote();
        break;
    case 4: {
        const double threshold = t.isEmpty() ? 0.4 : v / 100.0;
        text += QStringLiteral(" -vf ") + quote() + QStringLiteral("select=gt(scene\\,") + decimalText(threshold)
            + QStringLiteral(")") + quote() + QStringLiteral(" -frames:v 1000 -vsync vfr ");
        break;
    }
    default:
        break;
    }
    text += formatPiece(s.formatRow);
    text += QStringLiteral(" -f image2 -y ");
    return text;
}

QString imageExtension(const QString& formatCaption)
{
    return QLatin1Char('.') + formatCaption.left(4).trimmed();
}

double TimeToMinutes(const QString& text)
{
    const int colon = int(text.indexOf(QLatin1Char(':')));
    if (colon < 0)
        return TextRules::numberValue(text);
    const double hours = TextRules::numberValue(text.left(colon));
    const double minutes = TextRules::numberValue(text.mid(colon + 1, 2));
    const double seconds = TextRules::numberValue(text.right(5));
    return hours * 3600 + minutes * 60 + seconds;
}

qint64 TimeToSeconds(const QString& text)
{
    const QStringList parts = text.trimmed().split(QLatin1Char(':'));
    if (parts.size() != 3)
        return TextRules::truncated(TextRules::numberValue(parts.value(0)));
    const double total = TextRules::numberValue(parts[0]) * 3600 + TextRules::numberValue(parts[1]) * 60
        + std::trunc(TextRules::numberValue(parts[2]));
    return TextRules::truncated(total);
}

qint64 progressMaximum(const QString& playTime, const QString& trimStart, const QString& trimLength)
{
    const qint64 start = TimeToSeconds(trimStart);
    const qint64 length = TimeToSeconds(trimLength);
    const qint64 duration = TimeToSeconds(playTime);
    if (length != 0)
        return length;
    if (start != 0)
        return duration - start;
    return duration;
}

std::optional<double> firstTime(const QString& chunk)
{
    const int at = int(chunk.indexOf(QLatin1String("time=")));
    if (at < 0)
        return std::nullopt;
    const int from = at + 5;
    int end = from;
    while (end < chunk.size() && !chunk.at(end).isSpace())
        ++end;
    return TimeToMinutes(chunk.mid(from, end - from));
}

FileRef createImageOutputFile(const batchObject& item, bool sameFolderAsSource)
{
    const QString sourceName = item.sourcePath.name();
    const QString sourceSuffix = QFileInfo(sourceName).suffix();
    QString base = sourceName;
    if (!sourceSuffix.isEmpty()) {
        const int at = int(base.indexOf(QLatin1Char('.') + sourceSuffix, 0, Qt::CaseInsensitive));
        if (at >= 0)
            base.remove(at, sourceSuffix.size() + 1);
    }
    const QString folder = sameFolderAsSource ? item.sourcePath.parentPath() : item.destinationPath.path();
    const QString extension = item.EncodeFileExtension;
    const QDir dir(folder);
    QString candidate = dir.filePath(base + extension);
    if (!QFileInfo::exists(candidate))
        return FileRef(candidate);
    for (int n = 0; n <= 100; ++n) {
        candidate = dir.filePath(base + QLatin1Char('_') + QString::number(n) + extension);
        if (!QFileInfo::exists(candidate))
            break;
    }
    return FileRef(candidate);
}

QString outputPattern(const QString& targetPath, const QString& numbering, const QString& extension)
{
    QString stem = withoutExtension(targetPath);
    stem.replace(QLatin1Char('%'), QStringLiteral("%%"));
    return ShellWords::escape(stem + QLatin1Char('-') + numbering + extension);
}

void MTIstartEncoding(qint64 index)
{
    if (index < 0 || index >= Properties::batchList.size())
        return;
    const BatchItem item = Properties::batchList.at(index);
    auto* engine = new MTIMainEngine;
    item->MTIEngine = ObjectRef::adopt(engine);
    engine->batchNumber = index;
    engine->Initialize(settingsOf(FormWindow::instance<WindowMTI>()));
}

} // namespace MTIEncodeFunctions

using namespace MTIEncodeFunctions;

MTIMainEngine::MTIMainEngine() = default;

MTIMainEngine::~MTIMainEngine()
{
    // Ends a job still running: its ffmpeg is stopped before the item lets
    // go of it.
    if (const BatchItem item = m_item.lock(); item && ffmpeg && item->currentStatus() == batchObject::kStatusEncoding)
        item->setStatus(batchObject::kStatusStopRequested);
    ffmpeg.reset();
}

void MTIMainEngine::Initialize(const ExportSettings& settings)
{
    if (batchNumber < 0 || batchNumber >= Properties::batchList.size())
        return;
    const BatchItem item = Properties::batchList.at(batchNumber);
    m_item = item;
    const QString options = optionsText(settings);
    const QString extension = imageExtension(settings.formatCaption);
    item->outputFile = createImageOutputFile(*item, Preferences::shared().PrefOutputFolderSameAsSource);

    mTimer = std::make_unique<Timer>(nullptr, QStringLiteral("mTimer"), 500, TimerMode::Off);
    mTimer->setChangeHandler([this] { TimerAction(); });
    mTimer->setRunMode(TimerMode::Multiple);

    // What the worker needs, taken here on the main thread.
    const QString ffmpegPath = Properties::FFmpegPath.path();
    const QString source = item->sourcePath.path();
    const QString output = item->outputFile.path();
    const bool toFolder = settings.exportToFolder;
    const QString numbering = settings.numbering;
    const qint64 maximum
        = progressMaximum(item->PlayTime, item->EncodeTrimmingStart, item->EncodeTrimmingLength);
    const std::weak_ptr<batchObject> weakItem = item;

    ffmpeg = std::make_unique<LongRun>();
    item->setConverting(true);
    ffmpeg->start(
        [=](LongRun::Work& work) -> QString {
            const BatchItem job = weakItem.lock();
            if (!job)
                return QStringLiteral("the item is gone");
            Properties::MTIprogressmax = maximum;

            QString target = output;
            if (toFolder) {
                const QString folder = QFileInfo(output).absolutePath() + QStringLiteral("/Images");
                if (!QDir().mkpath(folder))
                    return QStringLiteral("the folder ") + folder + QStringLiteral(" cannot be made");
                target = folder + QLatin1Char('/') + QFileInfo(output).fileName();
            }
            const QString arguments = QStringLiteral(" -i ") + ShellWords::escape(source) + options
                + outputPattern(target, numbering, extension);
            job->withRunLock([&](batchObject& b) {
                b.encode_FFmpegCommandLine = arguments;
                b.status = batchObject::kStatusEncoding;
                b.Encoding_Progress = 0;
            });

            Command command;
            command.program = ffmpegPath;
            command.arguments = arguments;
            Process process;
            if (ffmpegPath.isEmpty() || !process.start(command, Process::Output::Merged, Process::Input::None))
                return QStringLiteral("ffmpeg could not start: ") + process.errorText();

            quint64 stored = 0;
            bool stopped = false;
            QString last;
            while (process.isRunning()) {
                const QString chunk = process.readOutput();
                if (!chunk.isEmpty())
                    last = (last + chunk).right(2000);
                if (const auto time = firstTime(chunk)) {
                    const quint64 seconds = *time > 0 ? quint64(*time) : 0;
                    if (stored <= seconds && qint64(stored) < maximum) {
                        stored = seconds;
                        job->withRunLock([&](batchObject& b) { b.Encoding_Progress = double(seconds); });
                        if (maximum > 0)
                            work.report(double(seconds) / double(maximum));
                    }
                }
                if (job->currentStatus() == batchObject::kStatusStopRequested || work.stopRequested()) {
                    process.stop();
                    stopped = true;
                    break;
                }
                QThread::msleep(20);
            }
            if (!stopped && process.exitCode() != 0) {
                last += process.readOutput();
                const QStringList lines = last.trimmed().split(QLatin1Char('\n'));
                return QStringLiteral("ffmpeg ended with an error: ") + lines.value(lines.size() - 1).trimmed();
            }
            return QString();
        },
        [source](LongRun::Outcome outcome, const QString& message) {
            if (outcome == LongRun::Outcome::Failed)
                ApplicationLog::addEntry(
                    QStringLiteral("Movie to images: the export of ") + source + QStringLiteral(" failed"), message);
        });

    auto& window = FormWindow::instance<WindowMTI>();
    window.MTIProgressBar.setVisible(true);
    window.imageStartButton1.setVisible(false);
    window.imageStartButton.setCaption(QStringLiteral("Cancel"));
}

void MTIMainEngine::TimerAction()
{
    const BatchItem item = m_item.lock();
    auto& window = FormWindow::instance<WindowMTI>();
    window.MTIProgressBar.setMaximum(int(std::clamp<qint64>(Properties::MTIprogressmax, 0, INT_MAX)));
    if (item)
        window.MTIProgressBar.setValue(int(item->runSnapshot().Encoding_Progress));

    const bool finished = !item || (ffmpeg && !ffmpeg->running() && ffmpeg->outcome() != LongRun::Outcome::None
                                        && ffmpeg->outcome() != LongRun::Outcome::Stopped
                                        && item->currentStatus() != batchObject::kStatusStopRequested);
    const bool cancelled = item && item->currentStatus() == batchObject::kStatusStopRequested;
    if (!finished && !cancelled)
        return;

    // The worker has seen the stop (or ended) before its item goes idle.
    if (ffmpeg) {
        ffmpeg->stop();
        ffmpeg.reset();
    }
    // The timer is only turned off: this runs inside its own tick.
    if (mTimer)
        mTimer->setRunMode(TimerMode::Off);
    window.MTIProgressBar.setVisible(false);
    if (cancelled)
        window.MTIProgressBar.setValue(0);
    if (item) {
        item->setStatus(batchObject::kStatusIdle);
        item->setConverting(false);
    }
    window.imageStartButton1.setVisible(true);
    window.imageStartButton.setCaption(QStringLiteral("Extract"));
    window.hide();
}
