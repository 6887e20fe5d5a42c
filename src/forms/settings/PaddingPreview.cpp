#include "forms/settings/PaddingPreview.h"

#include "core/TextRules.h"
#include "model/FilterTables.h"
#include "model/Properties.h"
#include "model/VideoObject.h"
#include "model/batchObject.h"
#include "platform/Paths.h"
#include "platform/ProcessRunner.h"
#include "platform/ShellWords.h"

namespace {

QString number(qint64 value) { return QString::number(value); }

// The size that custom padding scales back to: the first output video
// stream's size when it has one, else the source's; empty when neither is
// known.
QString rescaleSize(const batchObject& item, bool keepAspectRatio)
{
    QString width;
    QString height;
    if (!item.EncodeVideoStreamsObjects.empty()) {
        const VideoObject& stream = *item.EncodeVideoStreamsObjects.front();
        if (TextRules::integerValue(stream.resolutionX) > 0 && TextRules::integerValue(stream.resolutionY) > 0) {
            width = number(TextRules::integerValue(stream.resolutionX));
            height = number(TextRules::integerValue(stream.resolutionY));
        }
    }
    if (width.isEmpty()) {
        const QStringList parts = item.VideoResolution.split(QLatin1Char('x'));
        if (parts.size() != 2 || TextRules::integerValue(parts[0]) <= 0 || TextRules::integerValue(parts[1]) <= 0)
            return {};
        width = number(TextRules::integerValue(parts[0]));
        height = number(TextRules::integerValue(parts[1]));
    }
    return keepAspectRatio ? width + QStringLiteral(":-2") : width + QLatin1Char(':') + height;
}

} // namespace

PaddingPreview::PaddingPreview()
{
    m_delay.setChangeHandler([this] { start(); });
}

PaddingPreview::~PaddingPreview() = default;

QString PaddingPreview::arguments(const batchObject& item, const Settings& settings)
{
    if (item.sourcePath.isAbsent())
        return {};
    QStringList chain;
    if (settings.autoTo16By9)
        chain << QLatin1String(FilterTables::kSquarePixelsScale) + QLatin1String(FilterTables::kPadTo16By9);
    if (settings.autoTo4By3)
        chain << QLatin1String(FilterTables::kSquarePixelsScale) + QLatin1String(FilterTables::kPadTo4By3);
    if (settings.custom) {
        chain << QStringLiteral("pad=in_w+%1:in_h+%2:%3:%4")
                     .arg(number(settings.left + settings.right), number(settings.top + settings.bottom),
                         number(settings.left), number(settings.top));
        const QString size = settings.rescale ? rescaleSize(item, settings.keepAspectRatio) : QString();
        if (!size.isEmpty())
            chain << QStringLiteral("scale=") + size;
    }
    chain << QStringLiteral("scale=%1:-1").arg(kWidth);
    return QStringLiteral("-hide_banner -loglevel error -i ") + ShellWords::escape(item.sourcePath.path())
        + QStringLiteral(" -vf ") + ShellWords::escape(chain.join(QLatin1Char(',')))
        + QStringLiteral(" -an -frames:v 1 -f image2pipe -vcodec png -");
}

void PaddingPreview::request()
{
    m_delay.setRunMode(TimerMode::Single);
}

void PaddingPreview::start()
{
    if (m_running) {
        m_again = true;
        return;
    }
    const QString args = m_source ? m_source() : QString();
    if (args.isEmpty() || Properties::FFmpegPath.isAbsent())
        return;
    Command command;
    command.program = Properties::FFmpegPath.path();
    command.arguments = args;
    command.workingDirectory = Paths::temporaryFolder();
    m_running = true;
    ++m_runs;
    ProcessRunner::runAsync(
        command, &m_context,
        [this](const ProcessRunner::RunResult& result) {
            QImage picture;
            if (result.succeeded())
                picture.loadFromData(result.standardOutput, "PNG");
            finished(picture);
        },
        true);
}

void PaddingPreview::finished(const QImage& picture)
{
    m_running = false;
    if (!picture.isNull() && m_onPicture)
        m_onPicture(picture);
    if (m_again) {
        m_again = false;
        start();
    }
}
