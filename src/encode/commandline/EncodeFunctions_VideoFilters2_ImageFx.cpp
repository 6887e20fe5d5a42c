// The colour-adjustment chain: the branch of the second half of the video
// filter chain that turns the "ImageFX" filter of the colour adjustment window
// into up to seventeen ffmpeg filters, in a fixed order:
//
//   colour space, LUT, eq, unsharp, noise, exposure, vibrance,
//   colortemperature, vignette, shadows curve, black level, white level,
//   colour balance, the curves editor's text, rotate with the scale back.
//
// Every step but the equaliser stays out while its fields hold the values a
// new filter starts with, so an untouched filter gives "eq=contrast=1".
#include "encode/commandline/EncodeFunctions_VideoFilterSteps.h"
#include "encode/commandline/FilterEscape.h"

#include "core/ApplicationLog.h"
#include "core/TextRules.h"
#include "model/FilterTables.h"
#include "model/Properties.h"
#include "model/Rows.h"
#include "platform/Paths.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace EncodeFunctions {

namespace {

    constexpr double kPi = 3.141592653589793;
    // ffmpeg's colortemperature accepts 1000 K to 40000 K.
    constexpr Integer kLowestTemperature = 1000;
    constexpr Integer kHighestTemperature = 40000;

    QString fraction(Integer value, double divisor) { return realText(double(value) / divisor); }

    // The conversion runs only when both popups name a colour space.
    void addColourSpace(const FilterObject& filter, FilterChainText& result)
    {
        const QLatin1String in(Rows::literal(FilterTables::kImageFxColourSpaces, filter.ImageFXColorSpaceIn));
        const QLatin1String out(Rows::literal(FilterTables::kImageFxColourSpaces, filter.ImageFXColorSpaceOut));
        if (in.isEmpty() || out.isEmpty())
            return;
        result.add(QStringLiteral("scale=sws_flags=bilinear:sws_dither=none"));
        result.add(QStringLiteral("colorspace=iall=") + in + QStringLiteral(":all=") + out);
    }

    // The built-in LUT of that name. The name is used as stored: a LUT we do
    // not ship makes ffmpeg say which file it cannot open.
    void addLookupTable(const FilterObject& filter, FilterChainText& result)
    {
        if (filter.ImageFXColorLUT == QLatin1String(FilterTables::kImageFxNoLut))
            return;
        result.add(QStringLiteral("lut3d=file=") + FilterEscape::filePath(imageFxLutFile(filter.ImageFXColorLUT)));
    }

    void addEqualiser(const FilterObject& filter, FilterChainText& result)
    {
        // Moving the slider up lowers the contrast ffmpeg is given.
        QString text = QStringLiteral("eq=contrast=") + realText(1 - (filter.ImageFXContrast - 100) / 100);
        if (filter.ImageFXSaturation != 100)
            text += QStringLiteral(":saturation=") + fraction(filter.ImageFXSaturation, 100);
        if (filter.ImageFXGamma != 100)
            text += QStringLiteral(":gamma=") + fraction(filter.ImageFXGamma, 100);
        result.add(text);
    }

    void addSharpenToTemperature(const FilterObject& filter, FilterChainText& result)
    {
        if (filter.ImageFXUnsharp != 150)
            result.add(QStringLiteral("unsharp=la=") + fraction(filter.ImageFXUnsharp - 150, 100));
        if (filter.ImageFXNoise != 0)
            result.add(QStringLiteral("noise=c0s=") + integerText(filter.ImageFXNoise) + QStringLiteral(":allf=t"));
        if (filter.ImageFXBrightness != 100)
            result.add(QStringLiteral("exposure=") + realText(double(filter.ImageFXBrightness - 100) / 100 * 3));
        if (filter.ImageFXVibrance != 200)
            result.add(QStringLiteral("vibrance=") + fraction(filter.ImageFXVibrance - 200, 100));
        if (filter.ImageFXTemperatur != 6500) {
            // The slider runs the other way from ffmpeg's scale. Its top end
            // would ask for less than ffmpeg's lowest temperature, which stops
            // the encode: those positions give the warmest picture ffmpeg makes.
            const Integer kelvin
                = std::clamp(13000 - filter.ImageFXTemperatur, kLowestTemperature, kHighestTemperature);
            result.add(QStringLiteral("colortemperature=temperature=") + integerText(kelvin));
        }
    }

    // Below 100 darkens the edges, above 100 lightens them (backward mode);
    // the further from 100, the wider the angle (a divisor of 0 is the widest
    // ffmpeg allows). Flickering adds up to PI/50 per frame to the same angle.
    void addVignette(const FilterObject& filter, FilterChainText& result)
    {
        const Integer value = filter.ImageFXVignette;
        if (value == 100)
            return;
        const bool backward = value > 100;
        const QString divisor = fraction(backward ? 200 - value : value, 5);
        const QLatin1String mode(backward ? ":mode=backward" : "");
        if (filter.ImageFXVignetteFlicker)
            result.add(
                QStringLiteral("vignette='PI/") + divisor + QStringLiteral("+random(1)*PI/50':eval=frame") + mode);
        else
            result.add(QStringLiteral("vignette=PI/") + divisor + mode);
    }

    // Below 100 the point at output 0.25 moves right (darker shadows), above
    // 100 the point at input 0.25 moves up.
    void addShadows(const FilterObject& filter, FilterChainText& result)
    {
        const Integer value = filter.ImageFXShadows;
        if (value == 100)
            return;
        const double shift = double(value - 100) / 500;
        if (value < 100)
            result.add(QStringLiteral("curves=master='0/0 ") + realText(0.25 - shift)
                + QStringLiteral("/0.25 0.5/0.5 0.610/0.610 0.73/0.73 0.868/0.868 1/1'"));
        else
            result.add(QStringLiteral("curves=master='0/0 0.25/") + realText(0.25 - (0 - shift))
                + QStringLiteral(" 0.5/0.5 0.73/0.73 0.868/0.868 1/1'"));
    }

    QString threeComponents(const char* red, const char* green, const char* blue, const QString& value)
    {
        return QLatin1String(red) + value + QLatin1String(green) + value + QLatin1String(blue) + value;
    }

    void addLevels(const FilterObject& filter, FilterChainText& result)
    {
        const Integer black = filter.ImageFXBlack;
        if (black < 100)
            result.add(
                threeComponents("colorlevels=rimin=", ":gimin=", ":bimin=", realText(0.0 - (black - 100) / 200.0)));
        else if (black > 100)
            result.add(threeComponents("colorlevels=romin=", ":gomin=", ":bomin=", realText((black - 100) / 200.0)));

        const Integer white = filter.ImageFXWhite;
        if (white < 100)
            result.add(
                threeComponents("colorlevels=romax=", ":gomax=", ":bomax=", realText((white - 100) / 200.0 + 1.0)));
        else if (white > 100)
            result.add(
                threeComponents("colorlevels=rimax=", ":gimax=", ":bimax=", realText(1.0 - (white - 100) / 200.0)));
    }

    // One value per channel for shadows, midtones and highlights alike.
    void addColourBalance(const FilterObject& filter, FilterChainText& result)
    {
        if (filter.ImageFXColorLevelR == 100 && filter.ImageFXColorLevelG == 100 && filter.ImageFXColorLevelB == 100)
            return;
        const QString r = fraction(filter.ImageFXColorLevelR - 100, 100);
        const QString g = fraction(filter.ImageFXColorLevelG - 100, 100);
        const QString b = fraction(filter.ImageFXColorLevelB - 100, 100);
        result.add(QStringLiteral("colorbalance=rs=%1:gs=%2:bs=%3:rm=%1:gm=%2:bm=%3:rh=%1:gh=%2:bh=%3").arg(r, g, b));
    }

    // The curves editor's filter text, which brings its own leading comma.
    void addCurvesEditor(const batchObject& item, const FilterObject& filter, FilterChainText& result)
    {
        if (filter.ImageFXCurves.isEmpty() || filter.ImageFXCurvesCmds.isEmpty())
            return;
        QString text = filter.ImageFXCurvesCmds;
        if (!isCurvesEditorText(text)) {
            ApplicationLog::addEntry(QStringLiteral("Colour adjustments: the curves of ") + item.sourcePath.path()
                    + QStringLiteral(" are left out, their stored filter text is not the curves editor's"),
                text + QLatin1Char('\n'));
            return;
        }
        // ffmpeg 5.1 knows only its own interpolation.
        if (!Properties::curvesInterpSupport)
            text = TextRules::replaceFirst(text, u"interp=pchip:", u"");
        result.addDirect(text);
    }

    // Rotates by a tenth of a degree per step from 100 and enlarges the
    // rotated picture just enough that no corner of the frame stays empty,
    // then scales it back to the source's size.
    void addRotation(const batchObject& item, const FilterObject& filter, FilterChainText& result)
    {
        const Integer rotate = filter.ImageFXRotate;
        if (rotate == 100)
            return;
        const QString& size = item.VideoResolution;
        const int x = TextRules::position(size, u"x");
        const qint64 width = x > 0 ? TextRules::truncated(TextRules::numberValue(TextRules::left(size, x - 1))) : 0;
        const qint64 height = x > 0 ? TextRules::truncated(TextRules::numberValue(TextRules::mid(size, x + 1))) : 0;

        const double degrees = (rotate - 100) / 10.0;
        const double theta
            = rotate > 100 ? ((rotate - 100) / 10.0 * kPi) / 180.0 : (0.0 - (rotate - 100) / 10.0 * kPi) / 180.0;
        const double w = double(width);
        const double h = double(height);
        const double aspect = w / h;
        const double s = std::sin(theta);
        const double c = std::cos(theta);
        double sx = 0;
        double sy = 0;
        if (aspect >= 1) {
            sy = h / (aspect * s + c);
            sx = aspect * sy;
        } else {
            const double k = h / w;
            sx = w / (k * s + c);
            sy = k * sx;
        }
        const double widthFactor = 2.0 - w / sx;
        const double heightFactor = 2.0 - h / sy;

        // Without a known frame size (or for a frame so wide that no
        // enlargement fills it) there is nothing sound to write.
        if (width <= 0 || height <= 0 || !std::isfinite(widthFactor) || !std::isfinite(heightFactor) || widthFactor <= 0
            || heightFactor <= 0) {
            ApplicationLog::addEntry(QStringLiteral("Colour adjustments: the straightening of ")
                + item.sourcePath.path() + QStringLiteral(" is left out, the frame size \"") + size
                + QStringLiteral("\" allows none"));
            return;
        }
        result.add(QStringLiteral("rotate=") + realText(degrees) + QStringLiteral("*PI/180:ow=iw*")
            + realText(widthFactor) + QStringLiteral(":oh=ih*") + realText(heightFactor));
        result.add(QStringLiteral("scale=") + integerText(width) + QLatin1Char(':') + integerText(height));
    }

} // namespace

QString imageFxLutFile(const QString& name)
{
    return Paths::lutsFolder() + QLatin1Char('/') + name + QStringLiteral(".cube");
}

bool isCurvesEditorText(const QString& text)
{
    // ",curves=interp=pchip:" and terms such as all='0/0 0.2/0.4 1/1',
    // joined by ":"; nothing that could reach beyond the curves filter.
    static const QRegularExpression kForm(QStringLiteral(
        R"(^,curves=interp=pchip:(m|r|g|b|all)='[0-9.]+/[0-9.]+( [0-9.]+/[0-9.]+)*'(:(m|r|g|b|all)='[0-9.]+/[0-9.]+( [0-9.]+/[0-9.]+)*')*$)"));
    return kForm.match(text).hasMatch();
}

void branchImageFx(qint64 itemIndex, batchObject& item, FilterObject& filter, FilterChainText& result)
{
    Q_UNUSED(itemIndex);
    addColourSpace(filter, result);
    addLookupTable(filter, result);
    addEqualiser(filter, result);
    addSharpenToTemperature(filter, result);
    addVignette(filter, result);
    addShadows(filter, result);
    addLevels(filter, result);
    addColourBalance(filter, result);
    addCurvesEditor(item, filter, result);
    addRotation(item, filter, result);
}

} // namespace EncodeFunctions
