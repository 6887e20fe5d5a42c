// Padding, cropping, scaling and rotation: builders of the video filter chain.

#include "encode/commandline/EncodeFunctions.h"
#include "encode/commandline/EncodeFunctions_VideoFilterSteps.h"

#include "core/TextRules.h"
#include "model/FilterTables.h"

namespace EncodeFunctions {

namespace {

    // The scale that follows a crop or a custom pad: to the output size the
    // video settings ask for, else (when `orSource`) back to the source's
    // size. Empty when neither applies.
    QString rescale(const batchObject& item, bool orSource)
    {
        const QString output = outputSizeForScale(item);
        if (!output.isEmpty())
            return QStringLiteral("scale=") + output;
        return orSource ? QStringLiteral("scale=") + sourceSizeForScale(item) : QString();
    }

    // Joins a scale directly behind the description before it; with nothing
    // before it in the chain the scale starts the chain.
    void addBehind(VideoFilterRun& run, bool wroteDescription, const QString& scale)
    {
        if (scale.isEmpty())
            return;
        if (wroteDescription)
            run.chain.addDirect(QLatin1Char(',') + scale);
        else
            run.chain.add(scale);
    }

} // namespace

BuilderOutcome buildPadding(VideoFilterRun& run, FilterObject& filter)
{
    // Black is ffmpeg's own default colour.
    const QString hex = colourHex(filter.PadBorderColor);
    const QString colour = hex == u"000000" ? QString() : QStringLiteral(":color=0x") + hex;

    if (filter.PadAutoto196) {
        run.chain.add(QLatin1String(FilterTables::kSquarePixelsScale) + QLatin1String(FilterTables::kPadTo16By9)
            + colour);
        addLaterText += QLatin1String(FilterTables::kAspect16By9);
    }
    if (filter.PadAutoto43) {
        run.chain.add(
            QLatin1String(FilterTables::kSquarePixelsScale) + QLatin1String(FilterTables::kPadTo4By3) + colour);
        addLaterText += QLatin1String(FilterTables::kAspect4By3);
    }
    if (filter.PadCustom) {
        run.chain.add(QStringLiteral("pad=in_w+") + integerText(filter.PadLeft + filter.PadRight)
            + QStringLiteral(":in_h+") + integerText(filter.PadTop + filter.PadBottom) + QLatin1Char(':')
            + integerText(filter.PadLeft) + QLatin1Char(':') + integerText(filter.PadTop) + colour);
        if (filter.PadRescaleResolution)
            addBehind(run, true, rescale(run.item, !filter.PadKeepAspectRatio));
        sizeAndAspectCleanup(run.item);
    }
    preOptionSection = TextRules::replaceFirst(preOptionSection, u"-noautorotate", u"");
    return BuilderOutcome::Done;
}

BuilderOutcome buildCropping(VideoFilterRun& run, FilterObject& filter)
{
    batchObject& item = run.item;
    const QString squarePixels
        = filter.CropSquareType == 0 ? QString::fromLatin1(FilterTables::kSquarePixelsScale) : QString();
    bool wrote = true;
    switch (filter.CropMode) {
    case int(FilterTables::CropMode::To4By3):
        run.chain.add(squarePixels + QLatin1String(FilterTables::kCropTo4By3));
        sizeAndAspectCleanup(item);
        addLaterText += QLatin1String(FilterTables::kAspect4By3);
        break;
    case int(FilterTables::CropMode::To16By9):
        run.chain.add(squarePixels + QLatin1String(FilterTables::kCropTo16By9));
        sizeAndAspectCleanup(item);
        addLaterText += QLatin1String(FilterTables::kAspect16By9);
        break;
    case int(FilterTables::CropMode::Manual):
        run.chain.add(squarePixels + QStringLiteral("crop=in_w-")
            + realText(double(filter.CropLeft) + double(filter.CropRight)) + QStringLiteral(":in_h-")
            + realText(double(filter.CropTop) + double(filter.CropBottom)) + QLatin1Char(':')
            + integerText(filter.CropLeft) + QLatin1Char(':') + integerText(filter.CropTop));
        sizeAndAspectCleanup(item);
        break;
    case int(FilterTables::CropMode::AutoBlackBorders):
    case int(FilterTables::CropMode::AutoOpticalCentre):
        // The runner's detection pass puts the crop it finds in place of the
        // placeholder, with these settings.
        run.chain.add(QString::fromLatin1(FilterTables::kDetectedCropPlaceholder));
        item.checkCropDetectSize = true;
        item.checkSquareType = filter.CropSquareType;
        item.checkMode = filter.CropMode;
        item.checkCropAutoType = filter.CropMode == int(FilterTables::CropMode::AutoOpticalCentre) ? 1 : 0;
        item.checkCropModulus = filter.CropModulus;
        item.checkCropThreshold = filter.CropModeThreshold;
        item.checkCropReset = filter.CropModeReset;
        sizeAndAspectCleanup(item);
        break;
    default:
        wrote = false;
        break;
    }
    // The crop takes the place of the size option: a size the video
    // settings chose still applies after it; the rescale switch brings a
    // crop back to the source's size where none is chosen.
    if (wrote || filter.CropRescaleResolution)
        addBehind(run, wrote, rescale(item, filter.CropRescaleResolution));
    return BuilderOutcome::Done;
}

BuilderOutcome buildScale(VideoFilterRun& run, FilterObject& filter)
{
    using namespace FilterTables;
    QString text = QStringLiteral("scale=w=") + integerText(filter.ScaleWidth) + QStringLiteral(":h=")
        + integerText(filter.ScaleHeight);
    text += QLatin1String(Rows::literal(kScaleInterlacing, filter.ScaleInterlacingMode));
    // Row 0 of the matrix and range popups is "automatic": no option.
    const auto named = [](const char* option, const char* value) {
        return *value ? QLatin1Char(':') + QLatin1String(option) + QLatin1Char('=') + QLatin1String(value)
                      : QString();
    };
    text += named("in_color_matrix", Rows::literal(kScaleColorMatrix, filter.ScaleInColorMatrix));
    text += named("out_color_matrix", Rows::literal(kScaleColorMatrix, filter.ScaleOutColorMatrix));
    text += named("in_range", Rows::literal(kScaleRange, filter.ScaleInRange));
    text += named("out_range", Rows::literal(kScaleRange, filter.ScaleOutRange));
    text += QLatin1String(Rows::literal(kScaleForceAspect, filter.ScaleforceOriginalAspectRatio));
    text += QLatin1String(Rows::literal(kScaleDither, filter.ScaleDither));
    run.chain.add(text);
    sizeAndAspectCleanup(run.item);
    return BuilderOutcome::Done;
}

BuilderOutcome buildRotate(VideoFilterRun& run, FilterObject& filter)
{
    if (filter.RotateFlipHorizontal)
        run.chain.add(QStringLiteral("hflip"));
    if (filter.RotateFlipVertical)
        run.chain.add(QStringLiteral("vflip"));
    if (filter.RotateAngle >= 1) {
        // ffmpeg turns the degrees into radians; ":0" switches bilinear
        // interpolation off.
        run.chain.add(QStringLiteral("rotate=") + integerText(filter.RotateAngle) + QStringLiteral("*PI/180")
            + (filter.RotateBilinearInterpolation ? QString() : QStringLiteral(":0")));
    }
    if (filter.RotateTurn >= 1) {
        const QString turn = QString::fromLatin1(Rows::literal(FilterTables::kRotateTurn, filter.RotateTurn));
        if (!turn.isEmpty()) {
            run.chain.add(turn);
            sizeAndAspectCleanup(run.item);
        }
    }
    return BuilderOutcome::Done;
}

} // namespace EncodeFunctions
