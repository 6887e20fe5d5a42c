// Helpers that the builders and branches of the video filter chain share.

#include "encode/commandline/EncodeFunctions.h"
#include "encode/commandline/EncodeFunctions_VideoFilterSteps.h"
#include "encode/commandline/FilterEscape.h"

#include "core/TextRules.h"
#include "forms/kit/DialogService.h"

#include <cmath>

namespace EncodeFunctions {

QString integerText(qint64 value)
{
    return QString::number(value);
}

QString realText(double value)
{
    return TextRules::numberText(value);
}

QString roundedText(double value)
{
    // std::round takes halves away from zero.
    return integerText(TextRules::truncated(std::round(value)));
}

QString colourHex(const Colour& colour)
{
    return QStringLiteral("%1%2%3")
        .arg(colour.red(), 2, 16, QLatin1Char('0'))
        .arg(colour.green(), 2, 16, QLatin1Char('0'))
        .arg(colour.blue(), 2, 16, QLatin1Char('0'))
        .toUpper();
}

const VideoObject& firstVideoStream(const batchObject& item)
{
    static const VideoObject kNewStream;
    if (item.EncodeVideoStreamsObjects.empty() || !item.EncodeVideoStreamsObjects.front())
        return kNewStream;
    return *item.EncodeVideoStreamsObjects.front();
}

void sizeAndAspectCleanup(const batchObject& item)
{
    if (ScreenSizeBuffer.size() >= 2)
        videoSection = TextRules::replaceFirst(videoSection, ScreenSizeBuffer, u"");
    // The "Original" row keeps the source's aspect, which a changed frame
    // no longer has.
    if (firstVideoStream(item).aspectratio == 1)
        videoSection = TextRules::replaceFirst(videoSection, ScreenAspectRatioBuffer, u"");
}

QString sourceSizeForScale(const batchObject& item)
{
    const QString& size = item.VideoResolution;
    const int x = TextRules::position(size, u"x");
    if (x == 0)
        return FilterEscape::filterValue(size);
    return FilterEscape::filterValue(TextRules::left(size, x - 1)) + QLatin1Char(':')
        + FilterEscape::filterValue(TextRules::mid(size, x + 1));
}

QString outputSizeForScale(const batchObject& item)
{
    const VideoObject& stream = firstVideoStream(item);
    if (TextRules::numberValue(stream.resolutionX) == 0)
        return {};
    return FilterEscape::filterValue(stream.resolutionX) + QLatin1Char(':')
        + FilterEscape::filterValue(stream.resolutionY);
}

void missingFeatureMessage(const QString& feature, const QString& filterName)
{
    DialogService::message(QStringLiteral("The installed FFmpeg does not support the ") + feature
        + QStringLiteral(" video filter.\n\nProcess will continue without using the ") + filterName
        + QStringLiteral(" video filter."));
}

int sourceRotationDegrees(const batchObject& item)
{
    // The probe keeps the text after the colon of a "rotate : 90" tag or a
    // "displaymatrix: rotation of -90.00 degrees" side data line.
    QString text = item.VideoRotateMetadata.trimmed();
    const int of = TextRules::position(text, u"rotation of");
    if (of > 0)
        text = TextRules::mid(text, of + 11).trimmed();
    if (text.isEmpty())
        return 0;
    const qint64 degrees = TextRules::truncated(std::round(TextRules::numberValue(text)));
    const qint64 normalised = ((degrees % 360) + 360) % 360;
    if (normalised == 90 || normalised == 180 || normalised == 270)
        return int(normalised);
    return 0;
}

} // namespace EncodeFunctions
