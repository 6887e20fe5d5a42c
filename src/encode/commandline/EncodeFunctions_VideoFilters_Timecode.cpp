// Render timecode: builders of the video filter chain.
#include "encode/commandline/EncodeFunctions_VideoFilterSteps.h"
#include "encode/commandline/FilterEscape.h"

#include "core/TextRules.h"
#include "forms/kit/DialogService.h"
#include "model/FilterTables.h"
#include "model/Properties.h"
#include "platform/Fonts.h"

#include <QFileInfo>

#include <array>

namespace EncodeFunctions {

namespace {

    struct Placement {
        const char* first; // the stamp, or the counting timecode alone
        const char* second; // the counting timecode beside a stamp
    };
    // Rows of RenderTimecodePos, "Top Left" to "Bottom Right". A placement
    // that ends in "-" or "=" is followed by a distance made from the font
    // size S (the text after "|": "+20", "+10" or "*2").
    constexpr std::array<Placement, 7> kPlacements { {
        { "x=20: y=20", "x=20: y=|+20" },
        { "x=(main_w/2)-(text_w/2): y=20", "x=(main_w/2)-(text_w/2): y=|+20" },
        { "x=main_w-20-text_w: y=20", "x=main_w-20-text_w: y=|+20" },
        { "x=(main_w/2)-(text_w/2):y=(main_h/2)-(text_h/2)", "x=(main_w/2)-(text_w/2):y=(main_h/2)-(text_h/2)+20" },
        { "x=20: y=main_h-|+10", "x=20: y=main_h-10-|*2" },
        { "x=(main_w/2)-(tw/2): y=main_h-|+10", "x=(main_w/2)-(tw/2): y=main_h-10-|*2" },
        { "x=main_w-20-text_w: y=main_h-|+10", "x=main_w-20-text_w: y=main_h-10-|*2" },
    } };

    // Rows of RenderTimecodeType: the counting rate.
    constexpr std::array kTimecodeRates { "25", "30", "23.976", "24", "29.97", "29.97" };

    QString placementText(const char* pattern, double fontSize)
    {
        const QString text = QLatin1String(pattern);
        const qsizetype bar = text.indexOf(u'|');
        if (bar < 0)
            return text;
        const QStringView distance = QStringView(text).mid(bar + 1);
        const double value
            = distance.startsWith(u'*') ? fontSize * 2 : fontSize + TextRules::numberValue(distance.mid(1));
        return text.left(bar) + realText(value);
    }

    // The rate text of the stamp: the output's rate, or the source's for
    // "Original", without its unit and standard ("25fps PAL" gives 25).
    QString stampRate(const batchObject& item)
    {
        QString rate = firstVideoStream(item).fps;
        if (TextRules::equals(rate, u"Original"))
            rate = item.VideoFPS;
        for (const char16_t* word : { u"FPS", u"PAL", u"NTSC" })
            rate = TextRules::replaceFirst(rate, word, u"").trimmed();
        return rate;
    }

    QString timecodeFont()
    {
        const QString file = Fonts::fontFileFor(QString::fromLatin1(FilterTables::kTimecodeFont));
        return file.isEmpty() ? QString() : QStringLiteral("fontfile=") + FilterEscape::filePath(file) + u':';
    }

} // namespace

BuilderOutcome buildRenderTimecode(VideoFilterRun& run, FilterObject& filter)
{
    if (!Properties::drawtextsupport) {
        DialogService::message(QStringLiteral("The selected FFmpeg version does not support the DrawText video "
                                              "filter.\n\nRender Timecode is now disabled."));
        return BuilderOutcome::Abandoned;
    }
    const qint64 row = filter.RenderTimecodePos;
    const bool placed = row >= 0 && row < qint64(kPlacements.size());
    const double fontSize = TextRules::numberValue(filter.RenderTimecodeFontSize);
    // Without a size drawtext keeps its own.
    const QString head = QStringLiteral("drawtext=")
        + (filter.RenderTimecodeFontSize.isEmpty()
                ? QString()
                : QStringLiteral("fontsize=") + FilterEscape::filterValue(filter.RenderTimecodeFontSize) + u':')
        + timecodeFont();
    const QString look = QStringLiteral(":fontcolor=0x") + colourHex(filter.RenderTimecodeFontColor)
        + QStringLiteral(": box=1: boxcolor=0x00000000@") + realText(double(filter.RenderTimecodeOpacity) / 100);

    // The stamp: frame number, picture type and running time (an MXF
    // source's own timecode in its place).
    QStringList stamp;
    if (filter.RenderTimecodeFrameNumber)
        stamp << QStringLiteral("frame %{n}");
    if (filter.RenderTimecodeFrameType)
        stamp << QStringLiteral("%{pict_type}");
    if (filter.RenderTimecodeReal)
        stamp << (TextRules::equals(QFileInfo(run.item.sourcePath.path()).suffix(), u"mxf")
                ? QStringLiteral("%{metadata:timecode:hms}")
                : QStringLiteral("%{pts:hms}"));
    if (!stamp.isEmpty()) {
        // The expansions are drawtext's own syntax: only the option and graph
        // levels are escaped.
        // Without a known frame rate the stamp carries no rate: drawtext would
        // refuse an empty one.
        const QString rate = stampRate(run.item);
        run.chain.add(head + QStringLiteral(" text=") + FilterEscape::filterValue(stamp.join(u' '))
            + (rate.isEmpty() ? QStringLiteral(":")
                              : QStringLiteral(": r=") + FilterEscape::filterValue(rate) + QStringLiteral(" :"))
            + (placed ? placementText(kPlacements[std::size_t(row)].first, fontSize) : QString()) + look);
    }

    const qint64 rateRow = filter.RenderTimecodeType;
    if (filter.RenderTimecodeCustom && rateRow >= 0 && rateRow < qint64(kTimecodeRates.size())) {
        const char* pattern = !placed ? ""
            : stamp.isEmpty()         ? kPlacements[std::size_t(row)].first
                                      : kPlacements[std::size_t(row)].second;
        // "09:57:00;00": the ";" marks a drop-frame start.
        run.chain.add(head + QStringLiteral(" timecode=") + FilterEscape::filterValue(filter.RenderTimeCodeStart)
            + QStringLiteral(": r=") + QLatin1String(kTimecodeRates[std::size_t(rateRow)]) + QStringLiteral(": ")
            + placementText(pattern, fontSize) + look);
    }
    return BuilderOutcome::Done;
}

} // namespace EncodeFunctions
