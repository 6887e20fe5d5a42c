#include "encode/commandline/EncodeFunctions.h"
#include "encode/commandline/EncodeFunctions_VideoSteps.h"

#include "core/ApplicationLog.h"
#include "core/TextRules.h"
#include "model/ModelTables.h"
#include "model/Properties.h"
#include "platform/ShellWords.h"

#include <algorithm>
#include <cmath>

// The picture of one output video stream: frame rate, frame size and display
// aspect ratio. Where the source's size or frame rate would be needed and the
// probe found none, no option is written and ffmpeg keeps the source's own.

namespace EncodeFunctions {

namespace {

    // A width and height in pixels (or the two sides of a ratio); valid when
    // both are positive numbers.
    struct Dimensions {
        double width = 0;
        double height = 0;

        bool valid() const { return width > 0 && height > 0 && std::isfinite(width) && std::isfinite(height); }
        QString joined(QChar separator) const
        {
            return TextRules::numberText(width) + separator + TextRules::numberText(height);
        }
    };

    // The numbers before and after the first "x" (either case) of a size
    // text such as "1920x1080".
    Dimensions sourceSize(const batchObject& item)
    {
        const QString& size = item.VideoResolution;
        const int x = TextRules::position(size, u"x");
        if (x == 0)
            return {};
        return { TextRules::numberValue(TextRules::left(size, x - 1)),
            TextRules::numberValue(TextRules::mid(size, x + 1)) };
    }

    // Half of v rounded to the nearest whole number (halves away from zero), times two.
    double even(double v) { return std::round(v / 2) * 2; }

    // The size the stream's choice asks for; invalid when it asks for none
    // or rests on a source size the probe did not find.
    Dimensions chosenSize(const VideoStream& s)
    {
        const VideoObject& v = s.stream;
        const Dimensions source = sourceSize(s.item);
        const double x = TextRules::numberValue(v.resolutionX);
        const double y = TextRules::numberValue(v.resolutionY);
        if (TextRules::equals(v.resolution, u"Custom")) {
            if (x == 0 && y != 0) {
                if (!source.valid())
                    return {};
                const double height = even(y);
                return { even(height * source.width / source.height), height };
            }
            if (x != 0 && y == 0) {
                if (!source.valid())
                    return {};
                const double width = even(x);
                return { width, even(width * source.height / source.width) };
            }
            return { even(x), even(y) };
        }
        if (!(x > 0))
            return source;
        const Dimensions preset { even(x), even(y) };
        if (v.DoNotScaleUpResolution && source.valid() && preset.width > source.width)
            return source;
        return preset;
    }

    // The size aligned to what the encoder of the first stream's codec needs.
    void alignForCodec(Dimensions& size, const QString& codecKey)
    {
        const auto align = [](double& side, qint64 multiple, double step) {
            if (TextRules::truncated(side) % multiple != 0)
                side += step;
        };
        if (TextRules::equals(codecKey, u"H264") || TextRules::equals(codecKey, u"H265")) {
            align(size.width, 2, 1);
            align(size.height, 2, 1);
        } else if (TextRules::equals(codecKey, u"HAP") || TextRules::equals(codecKey, u"DXV")) {
            align(size.width, 4, 2);
            align(size.height, 4, 2);
        }
    }

    // The two sides of a ratio text "A:B".
    Dimensions ratioSides(const QString& ratio)
    {
        const int colon = TextRules::position(ratio, u":");
        if (colon == 0)
            return {};
        return { TextRules::numberValue(TextRules::left(ratio, colon - 1)),
            TextRules::numberValue(TextRules::mid(ratio, colon + 1)) };
    }

    // The ratio of "Auto": the width and height fields when both hold a size,
    // else the source's frame size (the shape a one-sided size keeps).
    QString outputShape(const VideoStream& s)
    {
        const Dimensions fields { TextRules::numberValue(s.first.resolutionX),
            TextRules::numberValue(s.first.resolutionY) };
        if (!s.first.resolutionX.isEmpty() && fields.valid())
            return fields.joined(u':');
        const Dimensions source = sourceSize(s.item);
        return source.valid() ? source.joined(u':') : QString();
    }

    // The ratio of "Original": the source's display aspect, else its frame size.
    QString sourceAspect(const VideoStream& s)
    {
        const QString dar = GetVideoAspectRatio(s.item.VideoSARDAR);
        if (ratioSides(dar).valid())
            return ShellWords::escape(dar);
        const Dimensions source = sourceSize(s.item);
        return source.valid() ? source.joined(u':') : QString();
    }

} // namespace

void writeFrameRate(VideoStream& s)
{
    const VideoObject& v = s.stream;
    if (v.FPSMode == 0) {
        const double chosen = TextRules::numberValue(v.fps);
        const double fps = chosen == 0 ? TextRules::numberValue(s.item.VideoFPS) : chosen;
        // A negative choice keeps the source's rate, and so does a source
        // whose rate the probe did not find.
        if (chosen >= 0 && fps > 0 && std::isfinite(fps))
            s.options += QStringLiteral(" -r ") + ModelTables::frameRateValue(fps);
    }
    if (v.ForceFrameRate)
        s.options += QStringLiteral(" -force_fps");
}

void writeFrameSize(VideoStream& s)
{
    if (s.advanced.EncodeOption_CreateDash || TextRules::equals(s.stream.resolution, u"Ignore"))
        return;
    Dimensions size = chosenSize(s);
    alignForCodec(size, s.first.codec);
    // AVC-Intra 50 is coded at 1440x1080 or 960x720 only: the frame takes
    // the one nearer its height.
    if (s.advanced.EncodeOption_264EncodeOption_avcintraclass == 1 && TextRules::equals(s.first.codec, u"H264")) {
        const double height = size.valid() ? size.height : sourceSize(s.item).height;
        if (height > 0)
            size = height > 900 ? Dimensions { 1440, 1080 } : Dimensions { 960, 720 };
    }
    if (!size.valid())
        return;
    // ffmpeg's DNxHR encoder takes no frame below 256x120: a smaller one
    // grows, in its own shape, to the least it takes.
    if (TextRules::equals(s.first.codec, u"DNxHR") && (size.width < 256 || size.height < 120)) {
        const double scale = std::max(256 / size.width, 120 / size.height);
        const Dimensions grown { std::max(256.0, even(std::ceil(size.width * scale))),
            std::max(120.0, even(std::ceil(size.height * scale))) };
        ApplicationLog::addEntry(QStringLiteral("DNxHR: a frame of %1 grows to %2, the least its encoder takes")
                                     .arg(size.joined(u'x'), grown.joined(u'x')));
        size = grown;
    }
    ScreenSizeBuffer = QStringLiteral(" -s ") + size.joined(u'x');
    s.options += ScreenSizeBuffer;
}

void writeAspectRatio(VideoStream& s)
{
    Properties::VOBAspectratio.clear();
    ScreenAspectRatioBuffer.clear();
    const VideoObject& first = s.first;
    const Integer row = first.aspectratio;
    QString ratio;
    if (row == 0 || row == 1) {
        ratio = row == 0 ? outputShape(s) : sourceAspect(s);
        if (ratio.isEmpty())
            return;
        Properties::VOBAspectratio = ratio;
        if (first.arinvert)
            ratio = ModelTables::invertedRatio(ratio);
    } else if (row > 1 && row < Integer(std::size(ModelTables::kAspectRows))) {
        const ModelTables::AspectRow& choice = ModelTables::kAspectRows[row];
        ratio = QLatin1String(first.arinvert ? choice.inverted : choice.value);
    } else {
        return;
    }
    ScreenAspectRatioBuffer = QStringLiteral(" -aspect ") + ratio;
    s.options += ScreenAspectRatioBuffer;
}

} // namespace EncodeFunctions
