#include "model/DashRenditions.h"

#include <QRegularExpression>
#include <QStringList>

namespace DashRenditions {

QList<Rendition> defaults()
{
    return { { QStringLiteral("1280x720"), QStringLiteral("1500k") },
        { QStringLiteral("640x360"), QStringLiteral("750k") }, { QStringLiteral("320x180"), QStringLiteral("500k") },
        { QStringLiteral("160x90"), QStringLiteral("250k") } };
}

bool validSize(const QString& size)
{
    static const QRegularExpression pattern(QStringLiteral("^([1-9][0-9]{0,4})x([1-9][0-9]{0,4})$"));
    const QRegularExpressionMatch match = pattern.match(size);
    return match.hasMatch() && match.captured(1).toInt() % 2 == 0 && match.captured(2).toInt() % 2 == 0;
}

bool validBitrate(const QString& bitrate)
{
    static const QRegularExpression pattern(QStringLiteral("^[1-9][0-9]{0,8}[kM]?$"));
    return pattern.match(bitrate).hasMatch();
}

QList<Rendition> parse(const QString& stored)
{
    QList<Rendition> renditions;
    for (const QString& part : stored.split(u';', Qt::SkipEmptyParts)) {
        const qsizetype at = part.indexOf(u'@');
        if (at < 0)
            continue;
        Rendition rendition { part.left(at), part.mid(at + 1) };
        if (validSize(rendition.size) && validBitrate(rendition.bitrate))
            renditions.append(rendition);
    }
    return renditions;
}

QString format(const QList<Rendition>& renditions)
{
    QStringList parts;
    for (const Rendition& rendition : renditions)
        parts << rendition.size + u'@' + rendition.bitrate;
    return parts.join(u';');
}

QList<Rendition> forRun(const QString& stored)
{
    const QList<Rendition> own = parse(stored);
    return own.isEmpty() ? defaults() : own;
}

} // namespace DashRenditions
