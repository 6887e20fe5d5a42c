#include "forms/main/BatchListCells.h"

#include "model/AudioObject.h"
#include "model/VideoObject.h"
#include "model/batchObject.h"
#include "platform/SystemActions.h"

#include <cmath>

namespace BatchListCells {

namespace {

    bool same(const QString& a, const char* b) { return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0; }

    QString withoutFirst(QString text, const QString& part)
    {
        const qsizetype at = text.indexOf(part, 0, Qt::CaseInsensitive);
        if (at >= 0)
            text.remove(at, part.size());
        return text;
    }

    QString withoutFirstBlank(const QString& text) { return withoutFirst(text, QStringLiteral(" ")); }

    // A number in its shortest decimal form: 28.5, 28, 28.25.
    QString shortestDecimal(double value)
    {
        QString text = QString::number(value, 'f', 6);
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(QLatin1Char('.')))
            text.chop(1);
        return text;
    }

    struct StripRange {
        StripTool tool;
        int clickFrom, clickTo;
        int hoverFrom, hoverTo; // 0, 0: no label
        const char* label;
        bool needsOutput;
    };

    const StripRange kStrip[] = {
        { StripTool::Analyse, 9, 40, 1, 35, "Analyse File", false },
        { StripTool::SourceInformation, 52, 80, 45, 80, "Show Source Detailed Information", false },
        { StripTool::SourceInFinder, 90, 121, 92, 124, "Show Source file in %1", false },
        { StripTool::QualityMetrics, 155, 186, 155, 186, "Video Quality Metrics", true },
        { StripTool::TargetInformation, 196, 226, 196, 226, "Show Target Detailed Information", true },
        { StripTool::TargetInFinder, 235, 264, 235, 264, "Show Target file in %1", true },
        { StripTool::Preview, 276, 306, 276, 306, "Preview", false },
        { StripTool::PassthruWizard, 315, 347, 315, 347, "Show Passthru Wizard", false },
        { StripTool::TerminalOutput, 357, 386, 357, 386, "Show Terminal FFmpeg Output", false },
        { StripTool::StartCancel, 395, 460, 0, 0, nullptr, false },
    };

} // namespace

QString outcomeStatusText(Outcome outcome, const QString& errorLine)
{
    switch (outcome) {
    case Outcome::None:
        break;
    case Outcome::Ready:
        return QStringLiteral("Ready");
    case Outcome::Cancelled:
        return QStringLiteral("Encoding cancelled by user.");
    case Outcome::Error:
        return errorLine.isEmpty() ? QStringLiteral("Error") : QStringLiteral("Error: ") + errorLine;
    }
    return {};
}

QString errorLineOf(const QString& terminalOutput, qsizetype errorPosition)
{
    QStringList lines;
    if (errorPosition >= 0 && errorPosition < terminalOutput.size())
        lines << terminalOutput.mid(errorPosition).section(QLatin1Char('\n'), 0, 0);
    else
        lines = terminalOutput.split(QLatin1Char('\n'));
    for (auto line = lines.crbegin(); line != lines.crend(); ++line) {
        const QString text = line->section(QLatin1Char('\r'), -1).trimmed();
        if (!text.isEmpty())
            return text;
    }
    return {};
}

Outcome outcomeOf(Integer status, bool isConverting, const QString& statusText)
{
    if (status != batchObject::kStatusIdle || isConverting || statusText.isEmpty())
        return Outcome::None;
    for (const Outcome outcome : { Outcome::Ready, Outcome::Cancelled }) {
        if (statusText == outcomeStatusText(outcome))
            return outcome;
    }
    if (statusText == outcomeStatusText(Outcome::Error) || statusText.startsWith(QLatin1String("Error: ")))
        return Outcome::Error;
    return Outcome::None;
}

Caption caption(Integer status, bool isConverted, bool idleWhilePreviewShown)
{
    if (status == batchObject::kStatusIdle || idleWhilePreviewShown)
        return isConverted ? Caption::Again : Caption::Start;
    return status == batchObject::kStatusQueued ? Caption::Queued : Caption::Cancel;
}

QString captionText(Caption caption)
{
    switch (caption) {
    case Caption::Again:
        return QStringLiteral("Again");
    case Caption::Queued:
        return QStringLiteral("Queued");
    case Caption::Cancel:
        return QStringLiteral("Cancel");
    case Caption::Start:
    default:
        return QStringLiteral("Start");
    }
}

int thinCaptionX(Caption caption, int width)
{
    switch (caption) {
    case Caption::Again:
        return width - 68;
    case Caption::Queued:
        return width - 75;
    case Caption::Cancel:
        return width - 73;
    case Caption::Start:
    default:
        return width - 66;
    }
}

int thickCaptionX(Caption caption, int width)
{
    switch (caption) {
    case Caption::Queued:
        return width - 78;
    case Caption::Cancel:
        return width - 74;
    default:
        return width - 69;
    }
}

QString thinPercentText(Double progress)
{
    if (std::isinf(progress))
        return QStringLiteral("inf");
    if (std::isnan(progress))
        return QStringLiteral("nan");
    return QString::number(qint64(std::llround(progress)));
}

QString thickPercentText(Double progress)
{
    if (!std::isfinite(progress))
        return QStringLiteral("??");
    return QString::number(qint64(std::llround(progress)));
}

int progressBarWidth(Double progress)
{
    if (!std::isfinite(progress))
        progress = 99;
    return int(std::trunc(340.0 * progress / 100.0));
}

QString BuildVideoDisplayString(const batchObject& item)
{
    if (item.EncodeVideoStreamsObjects.empty() || !item.EncodeVideoStreamsObjects.front())
        return QString();
    const VideoObject& video = *item.EncodeVideoStreamsObjects.front();
    if (same(video.codec, "PassThru"))
        return video.codec;
    QString text = video.codec + QLatin1Char(' ');
    if (same(video.resolution, "Original") || same(video.resolution, "Ignore"))
        text += item.VideoResolution;
    else
        text += video.resolutionX + QLatin1Char('x') + video.resolutionY;
    text += QLatin1Char(' ') + (same(video.fps, "Original") ? item.VideoFPS : video.fps);
    if (video.videomode == 1) {
        text += QStringLiteral(" Q ") + QString::number(video.videoquality);
    } else if (video.videomode == 2) {
        text += QStringLiteral(" CRF ")
            + (same(video.codec, "H265") ? shortestDecimal(double(video.CRFx265) / 100.0) : QString::number(video.CRF));
    } else if (!same(video.codec, "PRORES") && !same(video.codec, "HAP") && !same(video.codec, "CINEFORM HD")) {
        text += QLatin1Char(' ') + video.bitrateManual + QStringLiteral("Kb/s");
    }
    return text;
}

QString BuildAudioDisplayString(const batchObject& item)
{
    if (item.EncodeAudioStreamsObjects.empty() || !item.EncodeAudioStreamsObjects.front())
        return QString();
    const AudioObject& audio = *item.EncodeAudioStreamsObjects.front();
    if (same(audio.codec, "PassThru"))
        return audio.codec;
    QString text = audio.codec + QLatin1Char(' ') + (same(audio.channels, "Original") ? item.AudioChannels : audio.channels);
    text += QLatin1Char(' ')
        + withoutFirstBlank(same(audio.sampelrate, "Original") ? item.AudioSampleRate : audio.sampelrate);
    if (same(audio.bitrate, "Original"))
        text += QLatin1Char(' ') + withoutFirst(withoutFirstBlank(item.AudioBitrate), QStringLiteral("(DEFAULT)"));
    else
        text += QLatin1Char(' ') + withoutFirstBlank(audio.bitrate);
    return text;
}

std::optional<StripTool> stripToolAt(int x)
{
    for (const StripRange& range : kStrip) {
        if (x >= range.clickFrom && x <= range.clickTo)
            return range.tool;
    }
    return std::nullopt;
}

std::optional<QString> stripLabelAt(int x, bool hasOutputFile)
{
    for (const StripRange& range : kStrip) {
        if (range.label && x >= range.hoverFrom && x <= range.hoverTo && (!range.needsOutput || hasOutputFile))
            return QString::fromLatin1(range.label).replace(QLatin1String("%1"), SystemActions::revealPlace());
    }
    return std::nullopt;
}

bool stripMoveCancelsLabel(int x, bool hasOutputFile)
{
    if (x >= 347 && x <= 412)
        return true;
    // Every hover range but the first cancels the label before its own.
    const std::optional<QString> label = stripLabelAt(x, hasOutputFile);
    return label && *label != QLatin1String("Analyse File");
}

bool DoublePress::WasDoubleClick(qint64 nowTicks)
{
    if (nowTicks - m_lastClickTicks <= 30)
        return true;
    m_lastClickTicks = nowTicks;
    return false;
}

} // namespace BatchListCells
