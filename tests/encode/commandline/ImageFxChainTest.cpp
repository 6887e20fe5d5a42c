// The colour-adjustment chain ("ImageFX") as exact text: each step at and
// off its neutral value, the full chain, the rotation's size factors, the
// LUT path inside the graph and the stored curves text.

#include "encode/commandline/CompilerFixture.h"
#include "encode/commandline/EncodeFunctions_VideoFilterSteps.h"
#include "model/FilterObject.h"

#include <QRegularExpression>

#include <functional>

namespace {

using namespace EncodeFunctions;

class ImageFxChainTest : public CompilerFixture {
protected:
    void SetUp() override
    {
        CompilerFixture::SetUp();
        Properties::KivosetLog.clear();
        Properties::curvesInterpSupport = true;
    }
    void TearDown() override
    {
        Paths::setResourcesFolderOverride({});
        CompilerFixture::TearDown();
    }

    // The chain of an item whose only filter is an ImageFX filter as `set`
    // leaves it.
    static QString chain(
        const std::function<void(FilterObject&)>& set, const QString& size = QStringLiteral("1920x1080"))
    {
        batchObject& item = addItem();
        item.VideoResolution = size;
        auto filter = std::make_shared<FilterObject>();
        filter->filterType = QStringLiteral("ImageFX");
        filter->filterKind = QStringLiteral("Video");
        filter->filterEnabled = true;
        if (set)
            set(*filter);
        item.EncodeFilterObjects.push_back(filter);
        return compileVideoFilterOptions2(lastIndex(), 0);
    }

    // The rotate piece's factors, which must be equal.
    static double rotationFactor(const QString& text, QString* angle = nullptr, QString* scale = nullptr)
    {
        const QRegularExpression form(
            QStringLiteral(R"(,rotate=(.+)\*PI/180:ow=iw\*([0-9.]+):oh=ih\*([0-9.]+),scale=(.+)$)"));
        const auto match = form.match(text);
        if (!match.hasMatch()) {
            ADD_FAILURE() << text.toStdString();
            return 0;
        }
        EXPECT_EQ(match.captured(2), match.captured(3));
        // At least eight digits after the point.
        EXPECT_GE(match.captured(2).size(), 10) << match.captured(2).toStdString();
        if (angle)
            *angle = match.captured(1);
        if (scale)
            *scale = match.captured(4);
        return match.captured(2).toDouble();
    }
};

TEST_F(ImageFxChainTest, EachStepOfTheFirstHalf)
{
    struct Case {
        const char* name;
        std::function<void(FilterObject&)> set;
        const char* expected;
    };
    const Case cases[] = {
        { "untouched", nullptr, "eq=contrast=1" },
        { "input space alone", [](FilterObject& f) { f.ImageFXColorSpaceIn = 5; }, "eq=contrast=1" },
        { "output space alone", [](FilterObject& f) { f.ImageFXColorSpaceOut = 8; }, "eq=contrast=1" },
        { "space outside the popup",
            [](FilterObject& f) {
                f.ImageFXColorSpaceIn = 9;
                f.ImageFXColorSpaceOut = 8;
            },
            "eq=contrast=1" },
        { "BT.709 to BT.2020",
            [](FilterObject& f) {
                f.ImageFXColorSpaceIn = 5;
                f.ImageFXColorSpaceOut = 8;
            },
            "scale=sws_flags=bilinear:sws_dither=none,colorspace=iall=bt709:all=bt2020,eq=contrast=1" },
        { "BT.470M to SMPTE-240M",
            [](FilterObject& f) {
                f.ImageFXColorSpaceIn = 1;
                f.ImageFXColorSpaceOut = 7;
            },
            "scale=sws_flags=bilinear:sws_dither=none,colorspace=iall=bt470m:all=smpte240m,eq=contrast=1" },
        { "contrast up", [](FilterObject& f) { f.ImageFXContrast = 150; }, "eq=contrast=0.5" },
        { "contrast down", [](FilterObject& f) { f.ImageFXContrast = 50; }, "eq=contrast=1.5" },
        { "saturation and gamma",
            [](FilterObject& f) {
                f.ImageFXSaturation = 150;
                f.ImageFXGamma = 50;
            },
            "eq=contrast=1:saturation=1.5:gamma=0.5" },
        { "no saturation", [](FilterObject& f) { f.ImageFXSaturation = 0; }, "eq=contrast=1:saturation=0" },
        { "sharper", [](FilterObject& f) { f.ImageFXUnsharp = 200; }, "eq=contrast=1,unsharp=la=0.5" },
        { "softest", [](FilterObject& f) { f.ImageFXUnsharp = 0; }, "eq=contrast=1,unsharp=la=-1.5" },
        { "grain", [](FilterObject& f) { f.ImageFXNoise = 20; }, "eq=contrast=1,noise=c0s=20:allf=t" },
        { "brighter", [](FilterObject& f) { f.ImageFXBrightness = 150; }, "eq=contrast=1,exposure=1.5" },
        { "darker", [](FilterObject& f) { f.ImageFXBrightness = 50; }, "eq=contrast=1,exposure=-1.5" },
        // 0.1 * 3 is one rounding step away from 0.3 in double precision.
        { "a little brighter", [](FilterObject& f) { f.ImageFXBrightness = 110; }, "eq=contrast=1,exposure=0.3" },
        { "more vibrance", [](FilterObject& f) { f.ImageFXVibrance = 250; }, "eq=contrast=1,vibrance=0.5" },
        { "no vibrance", [](FilterObject& f) { f.ImageFXVibrance = 0; }, "eq=contrast=1,vibrance=-2" },
        { "temperature 5000", [](FilterObject& f) { f.ImageFXTemperatur = 5000; },
            "eq=contrast=1,colortemperature=temperature=8000" },
        { "temperature 1000", [](FilterObject& f) { f.ImageFXTemperatur = 1000; },
            "eq=contrast=1,colortemperature=temperature=12000" },
        // ffmpeg refuses less than 1000 K: the slider's top end stays there.
        { "temperature 12500", [](FilterObject& f) { f.ImageFXTemperatur = 12500; },
            "eq=contrast=1,colortemperature=temperature=1000" },
        { "temperature 13000", [](FilterObject& f) { f.ImageFXTemperatur = 13000; },
            "eq=contrast=1,colortemperature=temperature=1000" },
        { "vignette 50", [](FilterObject& f) { f.ImageFXVignette = 50; }, "eq=contrast=1,vignette=PI/10" },
        { "vignette 150", [](FilterObject& f) { f.ImageFXVignette = 150; },
            "eq=contrast=1,vignette=PI/10:mode=backward" },
        { "vignette 0", [](FilterObject& f) { f.ImageFXVignette = 0; }, "eq=contrast=1,vignette=PI/0" },
        { "vignette 200", [](FilterObject& f) { f.ImageFXVignette = 200; },
            "eq=contrast=1,vignette=PI/0:mode=backward" },
        { "vignette 50 flickering",
            [](FilterObject& f) {
                f.ImageFXVignette = 50;
                f.ImageFXVignetteFlicker = true;
            },
            "eq=contrast=1,vignette='PI/10+random(1)*PI/50':eval=frame" },
        // The same angle as without flickering: (200 - 120) / 5.
        { "vignette 120 flickering",
            [](FilterObject& f) {
                f.ImageFXVignette = 120;
                f.ImageFXVignetteFlicker = true;
            },
            "eq=contrast=1,vignette='PI/16+random(1)*PI/50':eval=frame:mode=backward" },
        { "flickering alone", [](FilterObject& f) { f.ImageFXVignetteFlicker = true; }, "eq=contrast=1" },
        { "darker shadows", [](FilterObject& f) { f.ImageFXShadows = 50; },
            "eq=contrast=1,curves=master='0/0 0.35/0.25 0.5/0.5 0.610/0.610 0.73/0.73 0.868/0.868 1/1'" },
        { "lighter shadows", [](FilterObject& f) { f.ImageFXShadows = 150; },
            "eq=contrast=1,curves=master='0/0 0.25/0.35 0.5/0.5 0.73/0.73 0.868/0.868 1/1'" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(chain(c.set), QString::fromUtf8(c.expected));
    }
}

TEST_F(ImageFxChainTest, TheFullFirstHalf)
{
    const QString text = chain([](FilterObject& f) {
        f.ImageFXColorSpaceIn = 5;
        f.ImageFXColorSpaceOut = 8;
        f.ImageFXContrast = 150;
        f.ImageFXSaturation = 150;
        f.ImageFXUnsharp = 200;
        f.ImageFXNoise = 20;
        f.ImageFXBrightness = 150;
        f.ImageFXVibrance = 250;
        f.ImageFXTemperatur = 5000;
        f.ImageFXVignette = 50;
        f.ImageFXShadows = 150;
    });
    EXPECT_EQ(text,
        QStringLiteral("scale=sws_flags=bilinear:sws_dither=none,colorspace=iall=bt709:all=bt2020,eq=contrast=0.5:"
                       "saturation=1.5,unsharp=la=0.5,noise=c0s=20:allf=t,exposure=1.5,vibrance=0.5,colortemperature="
                       "temperature=8000,vignette=PI/10,curves=master='0/0 0.25/0.35 0.5/0.5 0.73/0.73 0.868/0.868 "
                       "1/1'"));
}

TEST_F(ImageFxChainTest, TheLutIsTheBuiltInFileEscapedInsideTheGraph)
{
    // A resource folder whose path holds the characters the graph gives a
    // meaning to.
    Paths::setResourcesFolderOverride(QStringLiteral("/opt/Joe's kit: v2, [x]"));
    const QString text = chain([](FilterObject& f) { f.ImageFXColorLUT = QStringLiteral("HDR-to-SDR"); });
    EXPECT_EQ(text, QStringLiteral(R"(lut3d=file=/opt/Joe\\\'s kit\\: v2\, \[x\]/luts/HDR-to-SDR.cube,eq=contrast=1)"));
    EXPECT_EQ(imageFxLutFile(QStringLiteral("NightFromDay")),
        QStringLiteral("/opt/Joe's kit: v2, [x]/luts/NightFromDay.cube"));

    // After the colour space, never with a leading comma.
    Paths::setResourcesFolderOverride(QStringLiteral("/usr/share/kivoset"));
    EXPECT_EQ(chain([](FilterObject& f) {
        f.ImageFXColorLUT = QStringLiteral("NightFromDay");
        f.ImageFXColorSpaceIn = 2;
        f.ImageFXColorSpaceOut = 3;
    }),
        QStringLiteral("scale=sws_flags=bilinear:sws_dither=none,colorspace=iall=bt470bg:all=bt601-6-525,"
                       "lut3d=file=/usr/share/kivoset/luts/NightFromDay.cube,eq=contrast=1"));
}

TEST_F(ImageFxChainTest, LevelsBalanceAndCurves)
{
    struct Case {
        const char* name;
        std::function<void(FilterObject&)> set;
        const char* expected; // after "eq=contrast=1"
    };
    const Case cases[] = {
        { "black 60", [](FilterObject& f) { f.ImageFXBlack = 60; }, ",colorlevels=rimin=0.2:gimin=0.2:bimin=0.2" },
        { "black 130", [](FilterObject& f) { f.ImageFXBlack = 130; }, ",colorlevels=romin=0.15:gomin=0.15:bomin=0.15" },
        { "black 99", [](FilterObject& f) { f.ImageFXBlack = 99; },
            ",colorlevels=rimin=0.005:gimin=0.005:bimin=0.005" },
        { "black -100", [](FilterObject& f) { f.ImageFXBlack = -100; }, ",colorlevels=rimin=1:gimin=1:bimin=1" },
        { "white 140", [](FilterObject& f) { f.ImageFXWhite = 140; }, ",colorlevels=rimax=0.8:gimax=0.8:bimax=0.8" },
        { "white 50", [](FilterObject& f) { f.ImageFXWhite = 50; }, ",colorlevels=romax=0.75:gomax=0.75:bomax=0.75" },
        { "black 60 and white 140",
            [](FilterObject& f) {
                f.ImageFXBlack = 60;
                f.ImageFXWhite = 140;
            },
            ",colorlevels=rimin=0.2:gimin=0.2:bimin=0.2,colorlevels=rimax=0.8:gimax=0.8:bimax=0.8" },
        { "red up, blue down",
            [](FilterObject& f) {
                f.ImageFXColorLevelR = 150;
                f.ImageFXColorLevelB = 50;
            },
            ",colorbalance=rs=0.5:gs=0:bs=-0.5:rm=0.5:gm=0:bm=-0.5:rh=0.5:gh=0:bh=-0.5" },
        { "blue 101", [](FilterObject& f) { f.ImageFXColorLevelB = 101; },
            ",colorbalance=rs=0:gs=0:bs=0.01:rm=0:gm=0:bm=0.01:rh=0:gh=0:bh=0.01" },
        { "curves without text", [](FilterObject& f) { f.ImageFXCurves = QStringLiteral("0,0;51,102;255,255"); }, "" },
        { "text without curves",
            [](FilterObject& f) { f.ImageFXCurvesCmds = QStringLiteral(",curves=interp=pchip:all='0/0 0.2/0.4 1/1'"); },
            "" },
        { "the editor's curves",
            [](FilterObject& f) {
                f.ImageFXCurves = QStringLiteral("0,0;51,102;255,255");
                f.ImageFXCurvesCmds = QStringLiteral(",curves=interp=pchip:m='0/0 0.5/0.6 1/1':all='0/0 0.2/0.4 1/1'");
            },
            ",curves=interp=pchip:m='0/0 0.5/0.6 1/1':all='0/0 0.2/0.4 1/1'" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(chain(c.set), QStringLiteral("eq=contrast=1") + QString::fromUtf8(c.expected));
    }
    EXPECT_TRUE(Properties::KivosetLog.isEmpty());
}

TEST_F(ImageFxChainTest, OnlyTheCurvesEditorsOwnTextJoinsTheChain)
{
    // ffmpeg 5.1's curves filter has no interpolation choice.
    Properties::curvesInterpSupport = false;
    EXPECT_EQ(chain([](FilterObject& f) {
        f.ImageFXCurves = QStringLiteral("x");
        f.ImageFXCurvesCmds = QStringLiteral(",curves=interp=pchip:r='0/0 1/0.9'");
    }),
        QStringLiteral("eq=contrast=1,curves=r='0/0 1/0.9'"));

    // A stored text that would reach beyond the curves filter (a preset
    // from elsewhere) stays out, and the log says so.
    const char* const foreign[] = {
        ",curves=interp=pchip:all='0/0 1/1',movie=/etc/passwd",
        ",curves=interp=pchip:all='0/0 1/1';[in]null",
        ",curves=interp=pchip:all='0/0 1/1':psfile=/tmp/x.acv",
        "curves=interp=pchip:all='0/0 1/1'",
        ",hflip",
    };
    Properties::curvesInterpSupport = true;
    for (const char* text : foreign) {
        SCOPED_TRACE(text);
        Properties::KivosetLog.clear();
        EXPECT_EQ(chain([text](FilterObject& f) {
            f.ImageFXCurves = QStringLiteral("x");
            f.ImageFXCurvesCmds = QString::fromUtf8(text);
        }),
            QStringLiteral("eq=contrast=1"));
        EXPECT_TRUE(Properties::KivosetLog.contains(QStringLiteral("curves"))) << Properties::KivosetLog.toStdString();
    }
}

TEST_F(ImageFxChainTest, RotationFactors)
{
    struct Case {
        const char* name;
        Integer rotate;
        const char* size;
        const char* angle;
        double factor;
        const char* scale;
    };
    const Case cases[] = {
        { "150 on 16:9", 150, "1920x1080", "5", 0.84886176, "1920:1080" },
        { "50 on 16:9", 50, "1920x1080", "-5", 0.84886176, "1920:1080" },
        { "150 on portrait", 150, "1080x1920", "5", 0.84886176, "1080:1920" },
        { "200 on 16:9", 200, "1920x1080", "10", 0.70648438, "1920:1080" },
        { "0 on 16:9", 0, "1280x720", "-10", 0.70648438, "1280:720" },
        { "150 on square", 150, "1000x1000", "5", 0.91664956, "1000:1000" },
        { "101", 101, "1920x1080", "0.1", 0.99689872, "1920:1080" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString text = chain([&c](FilterObject& f) { f.ImageFXRotate = c.rotate; }, QString::fromLatin1(c.size));
        ASSERT_TRUE(text.startsWith(QStringLiteral("eq=contrast=1,rotate="))) << text.toStdString();
        QString angle;
        QString scale;
        EXPECT_NEAR(rotationFactor(text, &angle, &scale), c.factor, 5e-9);
        EXPECT_EQ(angle, QString::fromLatin1(c.angle));
        EXPECT_EQ(scale, QString::fromLatin1(c.scale));
    }
}

TEST_F(ImageFxChainTest, RotationWithoutAUsableFrameSizeIsLeftOutAndLogged)
{
    for (const char* size : { "", "1920", "x1080", "1920x0", "0x0", "abc", "20000x100" }) {
        SCOPED_TRACE(size);
        Properties::KivosetLog.clear();
        EXPECT_EQ(chain([](FilterObject& f) { f.ImageFXRotate = 150; }, QString::fromLatin1(size)),
            QStringLiteral("eq=contrast=1"));
        EXPECT_TRUE(Properties::KivosetLog.contains(QStringLiteral("straightening")))
            << Properties::KivosetLog.toStdString();
    }
    // The rest of the chain stays.
    EXPECT_EQ(chain(
                  [](FilterObject& f) {
                      f.ImageFXRotate = 120;
                      f.ImageFXWhite = 140;
                  },
                  QString()),
        QStringLiteral("eq=contrast=1,colorlevels=rimax=0.8:gimax=0.8:bimax=0.8"));
}

TEST_F(ImageFxChainTest, EveryStepInItsOrder)
{
    Paths::setResourcesFolderOverride(QStringLiteral("/usr/share/kivoset"));
    Properties::curvesInterpSupport = false;
    const QString text = chain([](FilterObject& f) {
        f.ImageFXColorSpaceIn = 5;
        f.ImageFXColorSpaceOut = 8;
        f.ImageFXColorLUT = QStringLiteral("SONY-S-LOG3-V1-LOG-to-709");
        f.ImageFXContrast = 150;
        f.ImageFXSaturation = 150;
        f.ImageFXGamma = 90;
        f.ImageFXUnsharp = 200;
        f.ImageFXNoise = 20;
        f.ImageFXBrightness = 150;
        f.ImageFXVibrance = 250;
        f.ImageFXTemperatur = 5000;
        f.ImageFXVignette = 50;
        f.ImageFXVignetteFlicker = true;
        f.ImageFXShadows = 50;
        f.ImageFXBlack = 60;
        f.ImageFXWhite = 140;
        f.ImageFXColorLevelR = 150;
        f.ImageFXColorLevelB = 50;
        f.ImageFXCurves = QStringLiteral("0,0;51,102;255,255");
        f.ImageFXCurvesCmds = QStringLiteral(",curves=interp=pchip:all='0/0 0.2/0.4 1/1'");
        f.ImageFXRotate = 150;
    });
    const double factor = rotationFactor(text);
    const QString f = realText(factor);
    EXPECT_EQ(text,
        QStringLiteral("scale=sws_flags=bilinear:sws_dither=none,colorspace=iall=bt709:all=bt2020,"
                       "lut3d=file=/usr/share/kivoset/luts/SONY-S-LOG3-V1-LOG-to-709.cube,"
                       "eq=contrast=0.5:saturation=1.5:gamma=0.9,unsharp=la=0.5,noise=c0s=20:allf=t,exposure=1.5,"
                       "vibrance=0.5,colortemperature=temperature=8000,vignette='PI/10+random(1)*PI/50':eval=frame,"
                       "curves=master='0/0 0.35/0.25 0.5/0.5 0.610/0.610 0.73/0.73 0.868/0.868 1/1',"
                       "colorlevels=rimin=0.2:gimin=0.2:bimin=0.2,colorlevels=rimax=0.8:gimax=0.8:bimax=0.8,"
                       "colorbalance=rs=0.5:gs=0:bs=-0.5:rm=0.5:gm=0:bm=-0.5:rh=0.5:gh=0:bh=-0.5,"
                       "curves=all='0/0 0.2/0.4 1/1',rotate=5*PI/180:ow=iw*")
            + f + QStringLiteral(":oh=ih*") + f + QStringLiteral(",scale=1920:1080"));
}

} // namespace
