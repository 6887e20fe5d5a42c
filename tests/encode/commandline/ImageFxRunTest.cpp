// The colour-adjustment chain and its built-in lookup tables through the real
// ffmpeg, on one-second lavfi clips.

#include "encode/commandline/CompilerFixture.h"
#include "encode/commandline/EncodeFunctions_VideoFilterSteps.h"
#include "encode/commandline/FilterEscape.h"
#include "forms/tools/editors/CurvesEditor.h"
#include "model/FilterObject.h"
#include "model/FilterTables.h"

#include <QFile>

#include <cstdlib>
#include <functional>

namespace {

using namespace EncodeFunctions;

class ImageFxRealRun : public CompilerFixture {
protected:
    void SetUp() override
    {
        CompilerFixture::SetUp();
        if (!TestSupport::haveProgram(QStringLiteral("ffmpeg")) || !TestSupport::haveProgram(QStringLiteral("ffprobe")))
            GTEST_SKIP() << "ffmpeg and ffprobe are needed";
        // The flag as the probe finds it for this ffmpeg.
        Properties::curvesInterpSupport = TestSupport::runProgram(QStringLiteral("ffmpeg"),
            { QStringLiteral("-hide_banner"), QStringLiteral("-h"), QStringLiteral("filter=curves") })
                                              .contains(QStringLiteral("interp"));
    }
    void TearDown() override
    {
        Paths::setResourcesFolderOverride({});
        CompilerFixture::TearDown();
    }

    static QString ffprobe(const QString& file, const QString& entries)
    {
        return TestSupport::runProgram(QStringLiteral("ffprobe"),
            { QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-select_streams"), QStringLiteral("v:0"),
                QStringLiteral("-count_frames"), QStringLiteral("-show_entries"), entries, QStringLiteral("-of"),
                QStringLiteral("csv=p=0:s=x"), file })
            .trimmed();
    }
};

TEST_F(ImageFxRealRun, FfmpegRunsTheChainWithEveryStepOn)
{
    // The LUT from a resource folder whose path means something to the graph
    // and to a shell.
    const QString resources = folder + QStringLiteral("/Joe's kit: v2, [x] $(y)");
    ASSERT_TRUE(QDir().mkpath(resources + QStringLiteral("/luts")));
    const QString lut = QStringLiteral("Kodak-Ektar-100-LOG-FC");
    ASSERT_TRUE(QFile::copy(Paths::lutsFolder() + QLatin1Char('/') + lut + QStringLiteral(".cube"),
        resources + QStringLiteral("/luts/") + lut + QStringLiteral(".cube")));
    Paths::setResourcesFolderOverride(resources);

    struct Case {
        const char* name;
        std::function<void(FilterObject&)> set;
    };
    const Case cases[] = {
        { "every step, lower sides",
            [&lut](FilterObject& f) {
                f.ImageFXColorSpaceIn = 5;
                f.ImageFXColorSpaceOut = 8;
                f.ImageFXColorLUT = lut;
                f.ImageFXContrast = 150;
                f.ImageFXSaturation = 50;
                f.ImageFXGamma = 80;
                f.ImageFXUnsharp = 100;
                f.ImageFXNoise = 20;
                f.ImageFXBrightness = 90;
                f.ImageFXVibrance = 150;
                f.ImageFXTemperatur = 5000;
                f.ImageFXVignette = 50;
                f.ImageFXVignetteFlicker = true;
                f.ImageFXShadows = 50;
                f.ImageFXBlack = 60;
                f.ImageFXWhite = 50;
                f.ImageFXColorLevelR = 150;
                f.ImageFXColorLevelG = 80;
                f.ImageFXColorLevelB = 50;
                f.ImageFXCurves = QStringLiteral("0,0;51,102;255,255");
                f.ImageFXCurvesCmds = QStringLiteral(",curves=interp=pchip:m='0/0 0.5/0.6 1/1':all='0/0 0.2/0.4 1/1'");
                f.ImageFXRotate = 50;
            } },
        { "every step, upper sides and slider ends",
            [&lut](FilterObject& f) {
                f.ImageFXColorSpaceIn = 8;
                f.ImageFXColorSpaceOut = 1;
                f.ImageFXColorLUT = lut;
                f.ImageFXContrast = 0;
                f.ImageFXSaturation = 200;
                f.ImageFXGamma = 200;
                f.ImageFXUnsharp = 300;
                f.ImageFXNoise = 100;
                f.ImageFXBrightness = 200;
                f.ImageFXVibrance = 400;
                f.ImageFXTemperatur = 13000;
                f.ImageFXVignette = 200;
                f.ImageFXShadows = 200;
                f.ImageFXBlack = 200;
                f.ImageFXWhite = 200;
                f.ImageFXColorLevelR = 0;
                f.ImageFXColorLevelG = 200;
                f.ImageFXColorLevelB = 101;
                f.ImageFXCurves = QStringLiteral("x");
                f.ImageFXCurvesCmds = QStringLiteral(",curves=interp=pchip:r='0/0 0.3/0.1 1/1'");
                f.ImageFXRotate = 200;
            } },
        { "flickering vignette above the middle, slider ends below",
            [](FilterObject& f) {
                f.ImageFXTemperatur = 1000;
                f.ImageFXVignette = 120;
                f.ImageFXVignetteFlicker = true;
                f.ImageFXVibrance = 0;
                f.ImageFXBrightness = 0;
                f.ImageFXUnsharp = 0;
                f.ImageFXShadows = 0;
                f.ImageFXBlack = 0;
                f.ImageFXWhite = 0;
                f.ImageFXRotate = 0;
            } },
    };
    int number = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        batchObject& item = addItem();
        item.VideoResolution = QStringLiteral("64x48");
        item.EncodeVideoStreamsObjects.push_back(std::make_shared<VideoObject>());
        auto filter = std::make_shared<FilterObject>();
        filter->filterType = QStringLiteral("ImageFX");
        filter->filterKind = QStringLiteral("Video");
        filter->filterEnabled = true;
        c.set(*filter);
        item.EncodeFilterObjects.push_back(filter);

        const QString section = compileVideoFilterOptions(lastIndex());
        const QString output = folder + QStringLiteral("/out/imagefx%1.mkv").arg(++number);
        const QString line
            = QStringLiteral("-hide_banner -loglevel error -f lavfi -i testsrc2=size=64x48:rate=10:duration=1")
            + section + QStringLiteral(" -c:v ffv1 -y ") + ShellWords::escape(output);
        const auto split = ShellWords::split(line);
        ASSERT_TRUE(split.ok()) << line.toStdString();
        int code = -1;
        const QString said = TestSupport::runProgram(QStringLiteral("ffmpeg"), split.words, &code);
        EXPECT_EQ(code, 0) << line.toStdString() << "\n" << said.toStdString();
        // Rotated and scaled back to the source's size, every frame there.
        EXPECT_EQ(ffprobe(output, QStringLiteral("stream=width,height,nb_read_frames")), QStringLiteral("64x48x10"))
            << line.toStdString();
    }
}

// Every name the colour adjustment window offers has its file, ffmpeg's lut3d
// loads each one, and each one changes the picture. One ffmpeg run splits a
// one-second clip into the untouched picture and one branch per table.
TEST_F(ImageFxRealRun, EveryBuiltInLutLoadsAndChangesThePicture)
{
    const QString luts = Paths::lutsFolder();
    QStringList names;
    for (const char* name : FilterTables::kImageFxLuts) {
        names << QString::fromLatin1(name);
        EXPECT_TRUE(QFile::exists(luts + QLatin1Char('/') + names.last() + QStringLiteral(".cube")))
            << name << " in " << luts.toStdString();
    }
    ASSERT_EQ(names.size(), 80);

    const int width = 32;
    const int height = 18;
    const int frames = 5;
    QString graph = QStringLiteral("[0:v]split=%1[ref]").arg(names.size() + 1);
    for (int i = 0; i < names.size(); ++i)
        graph += QStringLiteral("[s%1]").arg(i);
    graph += QStringLiteral(";[ref]format=rgb24[out_ref]");
    for (int i = 0; i < names.size(); ++i) {
        graph += QStringLiteral(";[s%1]lut3d=file=%2,format=rgb24[out%1]")
                     .arg(i)
                     .arg(FilterEscape::filePath(luts + QLatin1Char('/') + names[i] + QStringLiteral(".cube")));
    }
    QStringList args { QStringLiteral("-hide_banner"), QStringLiteral("-loglevel"), QStringLiteral("error"),
        QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
        QStringLiteral("testsrc2=size=%1x%2:rate=%3:duration=1").arg(width).arg(height).arg(frames),
        QStringLiteral("-filter_complex"), graph };
    auto rawOutput = [&args, this](const QString& label, const QString& file) {
        args << QStringLiteral("-map") << QStringLiteral("[%1]").arg(label) << QStringLiteral("-f")
             << QStringLiteral("rawvideo") << QStringLiteral("-y") << folder + QStringLiteral("/out/") + file;
    };
    rawOutput(QStringLiteral("out_ref"), QStringLiteral("ref.rgb"));
    for (int i = 0; i < names.size(); ++i)
        rawOutput(QStringLiteral("out%1").arg(i), QStringLiteral("lut%1.rgb").arg(i));
    int code = -1;
    const QString said = TestSupport::runProgram(QStringLiteral("ffmpeg"), args, &code);
    ASSERT_EQ(code, 0) << said.toStdString();

    auto read = [this](const QString& file) {
        QFile f(folder + QStringLiteral("/out/") + file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const QByteArray reference = read(QStringLiteral("ref.rgb"));
    ASSERT_EQ(reference.size(), width * height * 3 * frames);
    for (int i = 0; i < names.size(); ++i) {
        SCOPED_TRACE(names[i].toStdString());
        const QByteArray picture = read(QStringLiteral("lut%1.rgb").arg(i));
        ASSERT_EQ(picture.size(), reference.size());
        // The mean change per component, in steps of 255.
        qint64 sum = 0;
        for (qsizetype k = 0; k < picture.size(); ++k)
            sum += std::abs(int(quint8(picture[k])) - int(quint8(reference[k])));
        EXPECT_GT(double(sum) / double(picture.size()), 3.0);
    }
}

// An S-curve shaped on the curves editor's canvas reaches ffmpeg through the
// item's line: ffmpeg takes it, and a dark grey comes out darker while a
// light grey comes out lighter.
TEST_F(ImageFxRealRun, AnSCurveFromTheEditorDarkensTheShadows)
{
    myCanvasCurvesEditor editor;
    editor.setBounds(0, 0, 205, 205);
    editor.selectedChannel = myCanvasCurvesEditor::RGB;
    // Lower the shadows and lift the highlights with two added points; the
    // second lands last in the list, as a double-click leaves it.
    editor.Event_DoubleClick(51, 164); // about (63, 51)
    editor.Event_DoubleClick(154, 41); // about (191, 204)
    ASSERT_EQ(editor.RGBPoints.size(), 5);

    auto meanLuma = [this](const QString& grey, const QString& curves, const QString& cmds, int number) {
        batchObject& item = addItem();
        item.VideoResolution = QStringLiteral("64x48");
        item.EncodeVideoStreamsObjects.push_back(std::make_shared<VideoObject>());
        auto filter = std::make_shared<FilterObject>();
        filter->filterType = QStringLiteral("ImageFX");
        filter->filterKind = QStringLiteral("Video");
        filter->filterEnabled = true;
        filter->ImageFXCurves = curves;
        filter->ImageFXCurvesCmds = cmds;
        item.EncodeFilterObjects.push_back(filter);
        const QString output = folder + QStringLiteral("/out/curve%1.gray").arg(number);
        const QString line = QStringLiteral("-hide_banner -loglevel error -f lavfi -i color=c=") + grey
            + QStringLiteral(":size=64x48:rate=10:duration=1") + compileVideoFilterOptions(lastIndex())
            + QStringLiteral(" -frames:v 1 -pix_fmt gray -f rawvideo -y ") + ShellWords::escape(output);
        const auto split = ShellWords::split(line);
        EXPECT_TRUE(split.ok()) << line.toStdString();
        int code = -1;
        const QString said = TestSupport::runProgram(QStringLiteral("ffmpeg"), split.words, &code);
        EXPECT_EQ(code, 0) << line.toStdString() << "\n" << said.toStdString();
        QFile f(output);
        if (!f.open(QIODevice::ReadOnly) || f.size() == 0)
            return -1.0;
        const QByteArray bytes = f.readAll();
        double sum = 0;
        for (char b : bytes)
            sum += quint8(b);
        return sum / double(bytes.size());
    };
    editor.saveCurves();
    const QString curves = editor.SavedCurveString;
    const QString cmds = editor.CreateFFmpegCurveFilterCommand();
    ASSERT_TRUE(cmds.startsWith(QStringLiteral(",curves=interp=pchip:all='"))) << cmds.toStdString();

    const double darkBefore = meanLuma(QStringLiteral("0x404040"), QString(), QString(), 1);
    const double darkAfter = meanLuma(QStringLiteral("0x404040"), curves, cmds, 2);
    const double lightBefore = meanLuma(QStringLiteral("0xC0C0C0"), QString(), QString(), 3);
    const double lightAfter = meanLuma(QStringLiteral("0xC0C0C0"), curves, cmds, 4);
    ASSERT_GT(darkBefore, 0);
    EXPECT_LT(darkAfter, darkBefore - 8) << cmds.toStdString();
    EXPECT_GT(lightAfter, lightBefore + 8) << cmds.toStdString();
}

} // namespace
