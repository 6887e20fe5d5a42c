#include "forms/tools/editors/ColourPreviewChain.h"

#include "core/FilterEscape.h"
#include "model/FilterTables.h"

#include <cmath>
#include <numbers>

namespace ColourPreviewChain {

QString number(double value)
{
    if (value == 0)
        return QStringLiteral("0");
    return QString::number(value, 'g', 15);
}

namespace {

    QString whole(qint64 value) { return QString::number(value); }
    qint64 even(qint64 value) { return value % 2 != 0 ? value + 1 : value; }

} // namespace

QString chain(const Values& v)
{
    QString text;
    const auto& spaces = FilterTables::kImageFxColourSpaces;
    const auto spaceName = [&spaces](qint64 row) {
        return row > 0 && row < qint64(spaces.size()) ? QString::fromLatin1(spaces[size_t(row)]) : QString();
    };
    if (v.colourSpaceIn > 0 && v.colourSpaceOut > 0 && !spaceName(v.colourSpaceIn).isEmpty()
        && !spaceName(v.colourSpaceOut).isEmpty()) {
        const qint64 width = v.previewSize.isEmpty() ? 0 : even(v.previewSize.width());
        const qint64 height = v.previewSize.isEmpty() ? 0 : even(v.previewSize.height());
        text += QStringLiteral("scale=") + whole(width) + u':' + whole(height)
            + QStringLiteral(":sws_flags=bilinear:sws_dither=none,colorspace=iall=") + spaceName(v.colourSpaceIn)
            + QStringLiteral(":all=") + spaceName(v.colourSpaceOut);
    }
    if (!v.lutFile.isEmpty()) {
        if (!text.isEmpty())
            text += u',';
        text += QStringLiteral("lut3d=file=") + FilterEscape::filePath(v.lutFile);
    }
    if (!text.isEmpty())
        text += u',';
    text += QStringLiteral("eq=contrast=") + number(1 - (v.contrast - 100) / 100.0);
    if (v.saturation != 100)
        text += QStringLiteral(":saturation=") + number(v.saturation / 100.0);
    if (v.gamma != 100)
        text += QStringLiteral(":gamma=") + number(v.gamma / 100.0);
    if (v.unsharp != 150)
        text += QStringLiteral(",unsharp=la=") + number((v.unsharp - 150) / 100.0);
    if (v.noise != 0)
        text += QStringLiteral(",noise=c0s=") + whole(v.noise) + QStringLiteral(":allf=t");
    text += QStringLiteral(",exposure=") + number((v.brightness - 100) / 100.0 * 3);
    if (v.vibrance != 200)
        text += QStringLiteral(",vibrance=") + number((v.vibrance - 200) / 100.0);
    if (v.temperature != 6500)
        text += QStringLiteral(",colortemperature=temperature=") + whole(13000 - v.temperature);
    if (v.vignette > 100)
        text += QStringLiteral(",vignette=PI/") + number((200 - v.vignette) / 5.0) + QStringLiteral(":mode=backward");
    else if (v.vignette < 100)
        text += QStringLiteral(",vignette=PI/") + number(v.vignette / 5.0);
    if (v.shadows < 100)
        text += QStringLiteral(",curves=master='0/0 ") + number(0.25 - (v.shadows - 100) / 500.0)
            + QStringLiteral("/0.25 0.5/0.5 0.610/0.610 0.73/0.73 0.868/0.868 1/1'");
    else if (v.shadows > 100)
        text += QStringLiteral(",curves=master='0/0 0.25/") + number(0.25 + (v.shadows - 100) / 500.0)
            + QStringLiteral(" 0.5/0.5 0.73/0.73 0.868/0.868 1/1'");
    if (v.black < 100) {
        const QString x = number((100 - v.black) / 200.0);
        text += QStringLiteral(",colorlevels=rimin=") + x + QStringLiteral(":gimin=") + x + QStringLiteral(":bimin=")
            + x;
    } else if (v.black > 100) {
        const QString x = number((v.black - 100) / 200.0);
        text += QStringLiteral(",colorlevels=romin=") + x + QStringLiteral(":gomin=") + x + QStringLiteral(":bomin=")
            + x;
    }
    if (v.white < 100) {
        const QString x = number(1 + (v.white - 100) / 200.0);
        text += QStringLiteral(",colorlevels=romax=") + x + QStringLiteral(":gomax=") + x + QStringLiteral(":bomax=")
            + x;
    } else if (v.white > 100) {
        const QString x = number(1 - (v.white - 100) / 200.0);
        text += QStringLiteral(",colorlevels=rimax=") + x + QStringLiteral(":gimax=") + x + QStringLiteral(":bimax=")
            + x;
    }
    const QString r = number((v.red - 100) / 100.0);
    const QString g = number((v.green - 100) / 100.0);
    const QString b = number((v.blue - 100) / 100.0);
    text += QStringLiteral(",colorbalance=rs=") + r + QStringLiteral(":gs=") + g + QStringLiteral(":bs=") + b
        + QStringLiteral(":rm=") + r + QStringLiteral(":gm=") + g + QStringLiteral(":bm=") + b + QStringLiteral(":rh=")
        + r + QStringLiteral(":gh=") + g + QStringLiteral(":bh=") + b;
    if (!v.savedCurves.isEmpty())
        text += v.curvesCommand;
    if (v.rotate != 100) {
        if (v.originalSize.isEmpty())
            return {};
        const double width = v.originalSize.width();
        const double height = v.originalSize.height();
        const double ratio = width / height;
        const double theta = std::abs(v.rotate - 100) / 10.0 * std::numbers::pi / 180.0;
        double w = 0;
        double h = 0;
        if (ratio < 1) {
            w = width / ((height / width) * std::sin(theta) + std::cos(theta));
            h = (height / width) * w;
        } else {
            h = height / (ratio * std::sin(theta) + std::cos(theta));
            w = ratio * h;
        }
        text += QStringLiteral(",rotate=") + number((v.rotate - 100) / 10.0) + QStringLiteral("*PI/180:ow=iw*")
            + number(2 - width / w) + QStringLiteral(":oh=ih*") + number(2 - height / h) + QStringLiteral(",scale=")
            + whole(v.originalSize.width()) + u':' + whole(v.originalSize.height());
    }
    return text;
}

} // namespace ColourPreviewChain
