#include "forms/tools/BitrateFrameList.h"

#include "core/TextRules.h"

#include <QFileInfo>

namespace BitrateFrameList {

void Reader::addData(const QByteArray& piece)
{
    if (m_failed)
        return;
    m_xml.addData(piece);
    while (!m_xml.atEnd()) {
        const QXmlStreamReader::TokenType token = m_xml.readNext();
        if (token == QXmlStreamReader::StartElement && m_xml.name() == QLatin1String("frame")) {
            const QXmlStreamAttributes attributes = m_xml.attributes();
            m_frames.VBSframePTS.append(
                TextRules::numberValue(attributes.value(QLatin1String("best_effort_timestamp_time"))));
            // The three picture types share one text each instead of a new one per frame.
            static const QString kTypes[] { QStringLiteral("I"), QStringLiteral("P"), QStringLiteral("B") };
            const QStringView type = attributes.value(QLatin1String("pict_type"));
            const QString* shared = nullptr;
            for (const QString& known : kTypes)
                if (type == known)
                    shared = &known;
            m_frames.VBSframeType.append(shared ? *shared : type.toString());
            m_frames.VBSframeSize.append(
                TextRules::truncated(TextRules::numberValue(attributes.value(QLatin1String("pkt_size")))));
        }
    }
    // The list ends where the probe has got to: more text continues it.
    if (m_xml.hasError() && m_xml.error() != QXmlStreamReader::PrematureEndOfDocumentError)
        m_failed = true;
}

Frames read(const QByteArray& text)
{
    Reader reader;
    reader.addData(text);
    return reader.frames();
}

Summary summarise(const Frames& frames, qint64 mode)
{
    Summary summary;
    const qsizetype count = frames.VBSframePTS.size();
    double total = 0;
    if (mode == 0) {
        qint64 threshold = 1;
        double sum = 0;
        for (qsizetype i = 0; i < count; ++i) {
            const double t = frames.VBSframePTS.at(i);
            const double n = double(frames.VBSframeSize.at(i));
            if (t < double(threshold)) {
                sum += n;
            } else {
                summary.VBSsecondsSize.append(sum);
                summary.VBSmaximumbitrate = std::max(summary.VBSmaximumbitrate, sum);
                sum = 0;
                ++threshold;
            }
            total += n;
        }
    } else {
        summary.VBSsecondsSize.reserve(count);
        summary.VBSframeI.reserve(count);
        summary.VBSframeP.reserve(count);
        summary.VBSframeB.reserve(count);
        for (qsizetype i = 0; i < count; ++i) {
            const QString& type = frames.VBSframeType.at(i);
            const double n = double(frames.VBSframeSize.at(i));
            const bool p = TextRules::equals(type, u"P");
            const bool b = TextRules::equals(type, u"B");
            const bool iFrame = TextRules::equals(type, u"I");
            summary.VBSframeP.append(p ? n : 0);
            summary.VBSframeB.append(b ? n : 0);
            summary.VBSframeI.append(iFrame ? n : 0);
            summary.VBSsecondsSize.append(n);
            summary.VBSmaximumbitrate = std::max(summary.VBSmaximumbitrate, n);
            total += n;
        }
    }
    if (count > 0) {
        summary.VBSaveragebitrate = total / frames.VBSframePTS.last() * 8.0 / 1000.0;
        summary.VBSmaximumbitrate = summary.VBSmaximumbitrate * 8.0 / 1000.0;
    }
    return summary;
}

QString logFileName(const QString& mediaFile)
{
    return QString::fromLatin1(QFileInfo(mediaFile).completeBaseName().toUtf8().toHex().toUpper())
        + QStringLiteral("log.txt");
}

} // namespace BitrateFrameList
