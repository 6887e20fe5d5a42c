// Draw text: builders of the video filter chain.
#include "encode/commandline/EncodeFunctions_VideoFilterSteps.h"
#include "encode/commandline/FilterEscape.h"

#include "core/ApplicationLog.h"

#include "core/TextRules.h"
#include "forms/kit/DialogService.h"
#include "model/FilterTables.h"
#include "model/Properties.h"
#include "model/Rows.h"
#include "platform/Fonts.h"

#include <QDate>
#include <QLocale>

#include <array>

namespace EncodeFunctions {

namespace {

    constexpr std::array kPositionX { "", ":x=20", ":x=main_w/2-tw/2", ":x=main_w-30" };
    // The centre row centres the text's box, not its top edge.
    constexpr std::array kPositionY { "", ":y=20", ":y=(main_h-text_h)/2", ":y=main_h-30" };

    // The font of one of the program's font names; a name it does not offer
    // draws with the first.
    QString fontName(const QString& name)
    {
        for (const char* offered : FilterTables::kDrawTextFonts) {
            if (TextRules::equals(name, QString::fromLatin1(offered)))
                return QLatin1String(offered);
        }
        return QLatin1String(FilterTables::kDrawTextFonts[0]);
    }

    QString valueOf(const QString& text) { return FilterEscape::filterValue(text); }

} // namespace

QString drawTextLiteral(const QString& text)
{
    // drawtext reads "\" and "%" itself: a typed one is written with "\" before it.
    QString literal;
    for (const QChar c : text) {
        if (c == u'\\' || c == u'%')
            literal += u'\\';
        literal += c;
    }
    return FilterEscape::filterValue(literal);
}

BuilderOutcome buildDrawText(VideoFilterRun& run, FilterObject& filter)
{
    if (!Properties::drawtextsupport) {
        DialogService::message(QStringLiteral("The selected FFmpeg version does not support the DrawText video "
                                              "filter.\n\nDraw Text is now disabled."));
        return BuilderOutcome::Abandoned;
    }
    // drawtext refuses to start without a text to draw.
    const Integer source = filter.DrawTextsetText;
    if ((source == 0 && filter.DrawTextText.isEmpty()) || source < 0 || source > 5) {
        ApplicationLog::addEntry(QStringLiteral("Draw Text left out of the command line: it has no text to draw"));
        return BuilderOutcome::Done;
    }
    const QString opacity = realText(double(filter.DrawTextAlpha) / 100);
    QString d = QStringLiteral("drawtext=");
    const QString fontFile = Fonts::fontFileFor(fontName(filter.DrawTextFont));
    if (!fontFile.isEmpty())
        d += QStringLiteral("fontfile=") + FilterEscape::filePath(fontFile) + u':';
    // Without a size drawtext keeps its own.
    if (!filter.DrawTextSize.isEmpty())
        d += QStringLiteral("fontsize=") + valueOf(filter.DrawTextSize) + u':';
    d += QStringLiteral("fontcolor=0x") + colourHex(filter.DrawTextColor) + u'@' + opacity;

    switch (filter.DrawTextsetText) {
    case 0:
        d += QStringLiteral(":text=") + drawTextLiteral(filter.DrawTextText);
        break;
    case 1:
        d += QStringLiteral(":text=") + drawTextLiteral(run.item.outputFile.name());
        break;
    case 2:
        d += QStringLiteral(":text=") + drawTextLiteral(QLocale().toString(QDate::currentDate(), QLocale::LongFormat));
        break;
    case 3:
        d += QStringLiteral(":text=%{n}");
        break;
    case 4:
        d += QStringLiteral(":text=%{pts}");
        break;
    case 5:
        d += QStringLiteral(":text=") + valueOf(QStringLiteral("%{pts:hms}"));
        break;
    default:
        break;
    }

    if (filter.DrawTextScrolling) {
        // Right to left across the width in speed/10 seconds, or up by
        // speed/3 pixels a second.
        if (filter.DrawTextScrollingDirection == 0)
            d += QStringLiteral(":x=")
                + valueOf(QStringLiteral("w-t*w/") + realText(double(filter.DrawTextScrollSpeed) / 10));
        if (filter.DrawTextScrollingDirection == 1)
            d += QStringLiteral(":y=")
                + valueOf(
                    QStringLiteral("h-") + realText(double(filter.DrawTextScrollSpeed) / 3) + QStringLiteral("*t"));
    } else {
        d += filter.DrawTextPosXSet == 0 ? QStringLiteral(":x=") + valueOf(filter.DrawTextPosX)
                                         : QLatin1String(Rows::literal(kPositionX, filter.DrawTextPosXSet));
        d += filter.DrawTextPosYSet == 0 ? QStringLiteral(":y=") + valueOf(filter.DrawTextPosY)
                                         : QLatin1String(Rows::literal(kPositionY, filter.DrawTextPosYSet));
    }

    d += QStringLiteral(":shadowx=") + integerText(filter.DrawTextShadowX) + QStringLiteral(":shadowy=")
        + integerText(filter.DrawTextShadowY) + QStringLiteral(":shadowcolor=") + colourHex(filter.DrawTextShadowColor)
        + u'@' + opacity;
    if (filter.DrawTextBox)
        d += QStringLiteral(":box=1:boxcolor=") + colourHex(filter.DrawTextBoxColor) + u'@' + opacity
            + QStringLiteral(":borderw=") + integerText(filter.DrawTextBoxBorderW);
    // Shown for the first ShowTime seconds of every Delay seconds; without
    // both there is no cycle, and the text stays.
    const bool cycle = !filter.DrawTextDelay.trimmed().isEmpty() && !filter.DrawTextShowTime.trimmed().isEmpty();
    if (filter.DrawTextTimed && !cycle)
        ApplicationLog::addEntry(
            QStringLiteral("Draw Text is shown throughout: its timing needs both a cycle and a showing time"));
    if (filter.DrawTextTimed && cycle)
        d += QStringLiteral(":enable=")
            + valueOf(QStringLiteral("lt(mod(t,") + filter.DrawTextDelay + QStringLiteral("),")
                + filter.DrawTextShowTime + u')');
    run.chain.add(d);
    return BuilderOutcome::Done;
}

} // namespace EncodeFunctions
