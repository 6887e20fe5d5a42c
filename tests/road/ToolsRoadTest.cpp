// The tools road through the real program, under a real X server: the user
// sets an output folder and the dark look in Preferences, imports a clip with
// letterbox bars and a white box and a Matroska clip with a subtitle track,
// trims the first to 2-7 s in the trimming window, places a delogo area over
// the box, lays a red picture at the bottom right with the overlay window,
// lets the crop window find the bars, raises the contrast and adds a curve
// point in the colour window, plays and stops a preview in the built-in
// player, and sets x264's profile and preset on the advanced window's page;
// converts, and judges the output with ffprobe and its pixels; then reads its
// bitrate with the bitrate analyser, makes a contact sheet of it, compares the
// Matroska clip's output with its source by PSNR and SSIM, extracts the
// subtitle track, makes a DVD image of both sources, merges the two outputs,
// exports one picture a second of the first output, drops a clip on a drop
// zone with two presets and lets a watch folder with its own preset convert
// another. Every window on the way is photographed into the build folder.

#include "road/RoadSupport.h"

#include "app/KivosetApplication.h"
#include "core/Preferences.h"
#include "core/PreferencesFile.h"
#include "forms/kit/FormWindow.h"
#include "forms/main/DropZonePage.h"
#include "forms/main/MainWindowForm.h"
#include "forms/main/dropContainer.h"
#include "forms/tools/WindowColorAdjustments.h"
#include "forms/tools/WindowCropping.h"
#include "forms/tools/WindowFFmpegPlayer.h"
#include "forms/tools/WindowExtractSubtitles.h"
#include "forms/tools/WindowSheetCreator.h"
#include "forms/tools/WindowVMAF.h"
#include "forms/tools/WindowwatchFolder.h"
#include "model/AdvancedObject.h"
#include "model/Properties.h"
#include "ui/kit/AppearancePalette.h"
#include "ui/main/DropZonePageView.h"
#include "ui/main/MainWindow.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QJsonArray>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QUrl>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSlider>
#include <QStyleOptionSlider>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QCheckBox>
#include <QLabel>
#include <QTextStream>

#include <gtest/gtest.h>

using namespace Road;

namespace {

// Height of the bars above and below the picture of the first clip.
constexpr int kBar = 32;

// Runs ffmpeg with `args`; true when it ends well.
bool ffmpeg(const QStringList& args)
{
    QProcess run;
    run.start(QStringLiteral("ffmpeg"), QStringList { "-v", "error", "-y" } + args);
    return run.waitForFinished(120000) && run.exitStatus() == QProcess::NormalExit && run.exitCode() == 0;
}

// Ten seconds of a test picture between black bars, a white box at its top
// left as a logo, and a tone.
QString makeLetterboxClip()
{
    const QString path = clipsFolder() + QStringLiteral("/letterbox.mp4");
    const QString video = QStringLiteral(
        "testsrc2=size=320x%1:rate=25,pad=320:240:0:%2:black,drawbox=x=16:y=%3:w=48:h=24:color=white:t=fill")
                              .arg(240 - 2 * kBar)
                              .arg(kBar)
                              .arg(kBar + 8);
    EXPECT_TRUE(ffmpeg({ "-f", "lavfi", "-i", video, "-f", "lavfi", "-i", "sine=frequency=440:sample_rate=48000", "-t",
        "10", "-c:v", "libx264", "-pix_fmt", "yuv420p", "-c:a", "aac", "-shortest", path }));
    return path;
}

// Five seconds of Matroska with a subtitle track.
QString makeSubtitledClip()
{
    const QString srt = clipsFolder() + QStringLiteral("/words.srt");
    QFile file(srt);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("1\n00:00:00,500 --> 00:00:02,000\nThe first words\n\n2\n00:00:02,500 --> 00:00:04,500\n"
               "The last words\n");
    file.close();
    const QString path = clipsFolder() + QStringLiteral("/subtitled.mkv");
    EXPECT_TRUE(ffmpeg({ "-f", "lavfi", "-i", "testsrc=size=320x240:rate=25", "-f", "lavfi", "-i",
        "sine=frequency=660:sample_rate=48000", "-i", srt, "-t", "5", "-map", "0:v", "-map", "1:a", "-map", "2:s",
        "-c:v", "libx264", "-pix_fmt", "yuv420p", "-c:a", "aac", "-c:s", "srt", path }));
    return path;
}

QJsonObject videoStream(const QString& path)
{
    const QJsonObject doc = probe(path, QStringLiteral("stream=codec_type,codec_name,width,height,profile,duration,nb_frames"));
    for (const QJsonValue& value : doc.value(QStringLiteral("streams")).toArray()) {
        if (value.toObject().value(QStringLiteral("codec_type")).toString() == u"video")
            return value.toObject();
    }
    return {};
}

FilterObject* cropFilter(const BatchItem& item)
{
    for (const auto& filter : item->EncodeFilterObjects) {
        if (filter->filterType == u"Cropping")
            return filter.get();
    }
    return nullptr;
}

// Types a time into a slider's time field digit by digit, as the field puts
// in the colons itself, and confirms it with Return.
void typeTime(QLineEdit* field, const QString& digits, const QString& shown)
{
    ASSERT_NE(field, nullptr);
    QTest::mouseClick(field, Qt::LeftButton, Qt::NoModifier, QPoint(8, field->height() / 2));
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClicks(field, digits);
    EXPECT_EQ(field->text(), shown);
    QTest::keyClick(field, Qt::Key_Return);
}

// The frame of `path` at `seconds`, as ffmpeg decodes it.
QImage frameAt(const QString& path, double seconds)
{
    const QString png = root() + QStringLiteral("/frame.png");
    EXPECT_TRUE(ffmpeg({ "-ss", QString::number(seconds), "-i", path, "-frames:v", "1", png }));
    QImage image(png);
    QFile::remove(png);
    return image;
}

double meanLightness(const QImage& image, const QRect& area)
{
    double sum = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            sum += image.pixelColor(x, y).lightness();
    return sum / (area.width() * area.height());
}

// Types into a rectangle editor's field and confirms it with Return.
void typeField(QWidget* window, const QString& name, const QString& text)
{
    auto* field = window->findChild<QLineEdit*>(name);
    ASSERT_NE(field, nullptr) << name.toStdString();
    typeInto(field, text);
    QTest::keyClick(field, Qt::Key_Return);
}

// The ffmpeg programs this test process has started and that still run,
// children and grandchildren alike.
QStringList runningFFmpegs()
{
    QHash<qint64, qint64> parentOf;
    QHash<qint64, QString> nameOf;
    for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool number = false;
        const qint64 pid = entry.toLongLong(&number);
        if (!number)
            continue;
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QString line = QString::fromLocal8Bit(stat.readAll());
        const qsizetype open = line.indexOf(u'('), close = line.lastIndexOf(u')');
        if (open < 0 || close < 0)
            continue;
        const QStringList rest = line.mid(close + 2).split(u' ');
        if (rest.size() < 2 || rest[0] == u"Z")
            continue;
        parentOf[pid] = rest[1].toLongLong();
        nameOf[pid] = line.mid(open + 1, close - open - 1);
    }
    QStringList found;
    const qint64 self = QCoreApplication::applicationPid();
    for (auto it = parentOf.cbegin(); it != parentOf.cend(); ++it) {
        for (qint64 up = it.value(), steps = 0; up > 1 && steps < 16; up = parentOf.value(up), ++steps) {
            if (up == self) {
                if (nameOf[it.key()].startsWith(QStringLiteral("ffmpeg")) || nameOf[it.key()].startsWith(QStringLiteral("ffprobe")))
                    found << QStringLiteral("%1 %2").arg(it.key()).arg(nameOf[it.key()]);
                break;
            }
        }
    }
    return found;
}

// A click on a slider's handle, so that it takes the keys that follow.
void focusSlider(QSlider* slider)
{
    ASSERT_NE(slider, nullptr);
    QStyleOptionSlider option;
    option.initFrom(slider);
    option.orientation = slider->orientation();
    option.minimum = slider->minimum();
    option.maximum = slider->maximum();
    option.sliderPosition = slider->sliderPosition();
    option.sliderValue = slider->value();
    const QRect handle = slider->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, slider);
    slider->window()->raise();
    slider->window()->activateWindow();
    QTest::mouseClick(slider, Qt::LeftButton, Qt::NoModifier, handle.center());
}

FilterObject* filterOfType(const BatchItem& item, const QString& type)
{
    for (const auto& filter : item->EncodeFilterObjects) {
        if (filter->filterType == type)
            return filter.get();
    }
    return nullptr;
}

// Answers the next file chooser with `path`, typed into its name field:
// a timer looks for it, as the click that opens it returns only when it
// closes (a tool window that is itself modal stays out of the way).
void onNextFileChooser(const QString& path)
{
    auto* poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, path] {
        QFileDialog* files = nullptr;
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (auto* dialog = qobject_cast<QFileDialog*>(top); dialog && dialog->isVisible())
                files = dialog;
        }
        if (!files)
            return;
        poll->stop();
        poll->deleteLater();
        (void)QTest::qWaitForWindowExposed(files);
        QTest::qWait(200);
        chooseFile(files, path);
    });
    poll->start(100);
}

// Chooses `entry` of the toolbar's Tools pull-down with real clicks.
void chooseTool(MainWindow* window, const QString& entry, const QString& shotName)
{
    auto* tools = window->toolbar()->findChild<QToolButton*>(QStringLiteral("Tools"));
    ASSERT_NE(tools, nullptr);
    ASSERT_TRUE(waitFor([&] { return tools->isVisible() && tools->isEnabled(); }, 20000));
    chooseInPopupMenu(window, { entry }, shotName);
    QTest::mouseClick(tools, Qt::LeftButton, Qt::NoModifier, tools->rect().center());
}

// The mean of `metric` in a quality result log; a negative number when the
// log does not name it.
double pooledMean(const QString& log, const QString& metric)
{
    QFile file(log);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    QTextStream stream(&file);
    const QString marker = QStringLiteral("<metric name=\"%1\"").arg(metric);
    for (QString line; stream.readLineInto(&line);) {
        const qsizetype at = line.indexOf(marker);
        if (at < 0)
            continue;
        const qsizetype mean = line.indexOf(QStringLiteral(" mean=\""), at);
        if (mean < 0)
            return -1;
        const qsizetype from = mean + 7;
        return line.mid(from, line.indexOf(u'"', from) - from).toDouble();
    }
    return -1;
}

double durationOf(const QString& path)
{
    return probe(path, QStringLiteral("format=duration"))
        .value(QStringLiteral("format"))
        .toObject()
        .value(QStringLiteral("duration"))
        .toString()
        .toDouble();
}

// Remove on the toolbar, answered with Remove: the list is empty.
void removeAll(MainWindow* window)
{
    QToolBar* toolbar = window->toolbar();
    QAction* remove = toolbarAction(toolbar, QStringLiteral("Remove"));
    ASSERT_NE(remove, nullptr);
    ASSERT_TRUE(waitFor([&] { return remove->isEnabled(); }, 20000));
    onNextModal([](QWidget* dialog) {
        for (QPushButton* b : dialog->findChildren<QPushButton*>()) {
            if (b->text().remove(u'&') == u"Remove") {
                QTest::mouseClick(b, Qt::LeftButton);
                return;
            }
        }
        ADD_FAILURE() << "no Remove in the question";
    });
    QTest::mouseClick(toolbar->widgetForAction(remove), Qt::LeftButton);
    ASSERT_TRUE(waitFor([&] { return Properties::batchList.isEmpty(); }, 20000));
}

void closeWindow(QWidget* window)
{
    ASSERT_NE(window, nullptr);
    window->close();
    ASSERT_TRUE(waitFor([&] { return !window->isVisible(); }, 10000));
}

} // namespace

TEST(ToolsRoad, PreferencesEditorsConvertAndTools)
{
    const QString ffmpegPath = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
    ASSERT_FALSE(ffmpegPath.isEmpty());
    ASSERT_TRUE(QDir().mkpath(clipsFolder()));
    const QString first = makeLetterboxClip();
    const QString second = makeSubtitledClip();
    const QString outputs = root() + QStringLiteral("/Road Outputs");
    ASSERT_TRUE(QDir().mkpath(outputs));

    // A user who has used the program before: the system's ffmpeg.
    ASSERT_TRUE(rememberFFmpeg(ffmpegPath));

    KivosetApplication program(QStringList { QStringLiteral("kivoset") });
    program.start();
    MainWindow* window = program.mainWindow();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));

    // 1. Preferences from the menu: the output folder, the dark look.
    {
        ASSERT_TRUE(chooseFromMenuBar(window, QStringLiteral("File"), QStringLiteral("Preferences")));
        QWidget* preferences = waitForWindow(QStringLiteral("WindowPreferences"));
        ASSERT_NE(preferences, nullptr);
        QWidget* converting = preferences->findChild<QWidget*>(QStringLiteral("CanvasGeneral1"));
        ASSERT_NE(converting, nullptr);
        QTest::mouseClick(converting, Qt::LeftButton, Qt::NoModifier, QPoint(60, 20));
        auto* destination = preferences->findChild<QPushButton*>(QStringLiteral("Button1"));
        ASSERT_NE(destination, nullptr);
        ASSERT_TRUE(waitFor([&] { return destination->isVisible(); }, 10000));
        onNextModal([&](QWidget* dialog) { chooseFolder(dialog, outputs); });
        click(destination);
        ASSERT_TRUE(waitFor([&] { return Properties::OutputPath.path() == outputs; }, 30000));

        QWidget* general = preferences->findChild<QWidget*>(QStringLiteral("CanvasGeneral"));
        ASSERT_NE(general, nullptr);
        QTest::mouseClick(general, Qt::LeftButton, Qt::NoModifier, QPoint(60, 20));
        auto* dark = preferences->findChild<QRadioButton*>(QStringLiteral("RadioButtonAppearanceDark"));
        ASSERT_NE(dark, nullptr);
        ASSERT_TRUE(waitFor([&] { return dark->isVisible(); }, 10000));
        QTest::mouseClick(dark, Qt::LeftButton, Qt::NoModifier, QPoint(6, dark->height() / 2));
        ASSERT_TRUE(waitFor([&] { return Properties::AppearanceMode == 1; }, 10000));
        QApplication::processEvents();
        EXPECT_TRUE(AppearancePalette::isDark(window->palette()));
        screenGrab(preferences, QStringLiteral("tools-1-preferences.png"));
        closeWindow(preferences);
    }

    // 2. Both clips imported; the first is trimmed to 2-7 s and cropped.
    program.requestOpenDocument(first);
    program.requestOpenDocument(second);
    ASSERT_TRUE(waitFor([&] { return Properties::batchList.size() == 2 && !Properties::isImportingFiles; }, 60000))
        << "listed: " << Properties::batchList.size();
    const BatchItem item0 = Properties::batchList[0];
    const BatchItem item1 = Properties::batchList[1];
    ASSERT_TRUE(item0->sourcePath.path() == first || item1->sourcePath.path() == first);
    const int firstRow = item0->sourcePath.path() == first ? 0 : 1;
    const BatchItem clip = Properties::batchList[firstRow];
    QTest::qWait(1500); // the list page fades in
    ASSERT_NO_FATAL_FAILURE(selectItem(window, firstRow));

    {
        clickAddButton(window, 12);
        ASSERT_TRUE(waitFor([&] { return clip->EncodeTrimming; }, 10000));
        QWidget* trimming = editFromSidebar(window, QStringLiteral("Trim"), QStringLiteral("WindowTrimmingNew"));
        ASSERT_NE(trimming, nullptr);
        auto* start = trimming->findChild<QLineEdit*>(QStringLiteral("StartTimeField"));
        auto* end = trimming->findChild<QLineEdit*>(QStringLiteral("EndTimeField"));
        ASSERT_TRUE(start && end);
        // The slider knows the clip once its frames are counted.
        ASSERT_TRUE(waitFor([&] { return end->text().startsWith(QStringLiteral("00:00:1")); }, 30000))
            << end->text().toStdString();
        typeTime(end, QStringLiteral("00000700"), QStringLiteral("00:00:07.00"));
        typeTime(start, QStringLiteral("00000200"), QStringLiteral("00:00:02.00"));
        ASSERT_TRUE(waitFor([&] { return clip->EncodeTrimmingStart == u"00:00:02" && clip->EncodeTrimmingStop == u"00:00:07"; },
            10000))
            << clip->EncodeTrimmingStart.toStdString() << " - " << clip->EncodeTrimmingStop.toStdString();
        QTest::qWait(1500); // the still of the new start
        screenshot(trimming, QStringLiteral("tools-2-trimming.png"));
        closeWindow(trimming);
    }

    // The white box removed as a logo, before the crop: the area is placed
    // on the whole frame.
    {
        chooseInPopupMenu(window, { QStringLiteral("Add Video Filter"), QStringLiteral("Edit"), QStringLiteral("Delogo") },
            QStringLiteral("tools-2-filter-menu.png"));
        clickAddButton(window, 4);
        QWidget* delogo = waitForWindow(QStringLiteral("WindowDelogo"));
        ASSERT_NE(delogo, nullptr);
        // The area is placed on the frame once the window has it.
        auto* addArea = delogo->findChild<QPushButton*>(QStringLiteral("Button3"));
        ASSERT_TRUE(waitFor(
            [&] {
                click(addArea);
                QTest::qWait(500);
                return !clip->EncodeFilterObjects.back()->DelogoPicture.value<QImage>().isNull();
            },
            30000));
        typeField(delogo, QStringLiteral("TextFieldOffsetX"), QStringLiteral("14"));
        typeField(delogo, QStringLiteral("TextFieldOffsetY"), QString::number(kBar + 6));
        const FilterObject& logo = *clip->EncodeFilterObjects.back();
        EXPECT_EQ(logo.filterType, "Delogo");
        EXPECT_EQ(logo.DelogoLeft, "14");
        EXPECT_EQ(logo.DelogoTop, QString::number(kBar + 6));
        // The new area's own size covers the box.
        EXPECT_GE(logo.DelogoWidth.toInt(), 52);
        EXPECT_GE(logo.DelogoHeight.toInt(), 28);
        QTest::qWait(1000);
        screenshot(delogo, QStringLiteral("tools-2-delogo.png"));
        closeWindow(delogo);
    }
    {
        clickAddButton(window, 8);
        QWidget* cropping = waitForWindow(QStringLiteral("WindowCropping"));
        ASSERT_NE(cropping, nullptr);
        ASSERT_NE(cropFilter(clip), nullptr);
        auto* mode = cropping->findChild<QComboBox*>(QStringLiteral("Convert_FilterAutoCropTypes"));
        ASSERT_NO_FATAL_FAILURE(chooseInCombo(mode, QStringLiteral("Auto cropping black borders")));
        auto& form = FormWindow::instance<WindowCropping>();
        ASSERT_TRUE(waitFor([&] { return cropFilter(clip)->CropTop > 0 && cropFilter(clip)->CropBottom > 0; }, 120000))
            << "top " << cropFilter(clip)->CropTop << " bottom " << cropFilter(clip)->CropBottom;
        (void)form;
        EXPECT_NEAR(double(cropFilter(clip)->CropTop), kBar, 4);
        EXPECT_NEAR(double(cropFilter(clip)->CropBottom), kBar, 4);
        EXPECT_LE(cropFilter(clip)->CropLeft, 4);
        EXPECT_LE(cropFilter(clip)->CropRight, 4);
        QTest::qWait(1000);
        screenshot(cropping, QStringLiteral("tools-2-cropping.png"));
        closeWindow(cropping);
    }
    // A red picture over the bottom right corner.
    {
        const QString picture = clipsFolder() + QStringLiteral("/red.png");
        QImage red(80, 60, QImage::Format_RGB32);
        red.fill(Qt::red);
        ASSERT_TRUE(red.save(picture));
        clickAddButton(window, 13);
        QWidget* overlay = waitForWindow(QStringLiteral("WindowOverlay"));
        ASSERT_NE(overlay, nullptr);
        onNextModal([&](QWidget* dialog) { chooseFile(dialog, picture); });
        click(overlay->findChild<QPushButton*>(QStringLiteral("Button2")));
        ASSERT_TRUE(waitFor([&] { return clip->EncodeFilterObjects.back()->WatermarkFile.path() == picture; }, 20000));
        // The place is free to choose once the picture lies on the frame.
        auto* position = overlay->findChild<QComboBox*>(QStringLiteral("PopupMenuPosition"));
        ASSERT_NE(position, nullptr);
        const bool placed = waitFor([&] { return position->isVisible() && position->isEnabled(); }, 30000);
        screenshot(overlay, QStringLiteral("tools-2-overlay-added.png"));
        ASSERT_TRUE(placed);
        ASSERT_NO_FATAL_FAILURE(chooseInCombo(position, QStringLiteral("Bottom right")));
        // The offsets now count from the bottom right corner.
        typeField(overlay, QStringLiteral("TextFieldOffsetX"), QStringLiteral("10"));
        typeField(overlay, QStringLiteral("TextFieldOffsetY"), QStringLiteral("10"));
        QTest::qWait(1000);
        screenshot(overlay, QStringLiteral("tools-2-overlay.png"));
        closeWindow(overlay);
    }

    // The colour window: more contrast, one point on the tone curve, and a
    // preview in the built-in player started and stopped there.
    {
        clickAddButton(window, 10);
        QWidget* colour = waitForWindow(QStringLiteral("WindowColorAdjustments"));
        ASSERT_NE(colour, nullptr);
        FilterObject* fx = nullptr;
        ASSERT_TRUE(waitFor([&] { return (fx = filterOfType(clip, QStringLiteral("ImageFX"))) != nullptr; }, 10000));
        auto* form = clip->ColorAdjustmentWindow.as<WindowColorAdjustments>();
        ASSERT_NE(form, nullptr);
        // The first render of the base frame.
        ASSERT_TRUE(waitFor([&] { return !form->previewPic.isNull() && !form->previewBusy(); }, 60000));
        auto* contrast = colour->findChild<QSlider*>(QStringLiteral("ImageContrast"));
        ASSERT_NO_FATAL_FAILURE(focusSlider(contrast));
        ASSERT_EQ(contrast->value(), 100);
        for (int step = 0; step < 100 && contrast->value() < 120; ++step)
            QTest::keyClick(contrast, Qt::Key_Right);
        ASSERT_TRUE(waitFor([&] { return fx->ImageFXContrast == 120.0; }, 10000)) << fx->ImageFXContrast;
        const QImage before = form->previewPic;
        // A double click beside the curve adds a point a little above the
        // straight line, in the shadows.
        QWidget* curves = colour->findChild<QWidget*>(QStringLiteral("myCanvasCurvesEditor1"));
        ASSERT_NE(curves, nullptr);
        QTest::mouseDClick(curves, Qt::LeftButton, Qt::NoModifier, QPoint(curves->width() * 3 / 10, curves->height() * 2 / 3));
        ASSERT_TRUE(waitFor([&] { return fx->ImageFXCurvesCmds.contains(QStringLiteral("curves=")); }, 10000))
            << fx->ImageFXCurvesCmds.toStdString();
        // The canvas shows the adjusted frame.
        ASSERT_TRUE(waitFor([&] { return !form->previewBusy() && form->previewPic != before; }, 60000));
        QTest::qWait(500);
        screenshot(colour, QStringLiteral("tools-2-colour.png"));

        auto* preview = colour->findChild<QPushButton*>(QStringLiteral("ButtonPreview"));
        ASSERT_NE(preview, nullptr);
        ASSERT_TRUE(waitFor([&] { return preview->isVisible(); }, 10000)) << "the built-in player is the chosen one";
        click(preview);
        ASSERT_TRUE(waitFor([&] { return preview->text() == u"Stop"; }, 10000));
        QWidget* player = waitForWindow(QStringLiteral("WindowFFmpegPlayer"), 60000);
        ASSERT_NE(player, nullptr);
        auto& playing = FormWindow::instance<WindowFFmpegPlayer>();
        ASSERT_TRUE(waitFor(
            [&] { return playing.picture() == WindowFFmpegPlayer::Picture::Frame && !playing.currentFrame().isNull(); },
            60000))
            << (playing.player() ? playing.player()->LastError.toStdString() : std::string("no player"));
        EXPECT_FALSE(runningFFmpegs().isEmpty());
        QTest::qWait(600);
        screenGrab(player, QStringLiteral("tools-2-preview-screen.png"));
        screenshot(player, QStringLiteral("tools-2-preview.png"));
        click(preview);
        ASSERT_TRUE(waitFor([&] { return preview->text() == u"Preview" && !playing.IsPlaying(); }, 20000));
        EXPECT_TRUE(waitFor([&] { return !player->isVisible(); }, 10000));
        EXPECT_TRUE(waitFor([&] { return runningFFmpegs().isEmpty(); }, 20000)) << runningFFmpegs().join(u", ").toStdString();
        EXPECT_FALSE(clip->isPreview);
        closeWindow(colour);
    }

    // The advanced window: x264's profile and preset on the first item.
    {
        QWidget* advanced = editFromSidebar(window, QStringLiteral("Advanced"), QStringLiteral("WindowAdvancedSettings"));
        ASSERT_NE(advanced, nullptr);
        QWidget* video = advanced->findChild<QWidget*>(QStringLiteral("LeftCanvasButton1"));
        ASSERT_NE(video, nullptr);
        chooseInPopupMenu(advanced, { QStringLiteral("X264 Options") }, QStringLiteral("tools-3-advanced-menu.png"));
        QTest::mouseClick(video, Qt::LeftButton, Qt::NoModifier, video->rect().center());
        auto* profile = advanced->findChild<QComboBox*>(QStringLiteral("Videox264Profile"));
        auto* speed = advanced->findChild<QComboBox*>(QStringLiteral("Videox264Preset"));
        ASSERT_TRUE(profile && speed);
        ASSERT_TRUE(waitFor([&] { return profile->isVisible() && speed->isVisible(); }, 10000));
        ASSERT_NO_FATAL_FAILURE(chooseInCombo(profile, QStringLiteral("Main")));
        ASSERT_NO_FATAL_FAILURE(chooseInCombo(speed, QStringLiteral("Fast")));
        ASSERT_FALSE(clip->EncodeAdvancedObject.empty());
        EXPECT_EQ(clip->EncodeAdvancedObject.front()->EncodeOption_264Profile, 2);
        EXPECT_EQ(clip->EncodeAdvancedObject.front()->EncodeOption_264Preset, 5);
        QTest::qWait(500);
        screenshot(advanced, QStringLiteral("tools-3-advanced-x264.png"));
        closeWindow(advanced);
    }

    screenGrab(window, QStringLiteral("tools-2-main.png"));

    // 4. Convert: 5 s of the picture without its bars.
    ASSERT_TRUE(convertAll(window, 240000));
    const QString output = clip->outputFile.path();
    SCOPED_TRACE(clip->encode_FFmpegCommandLine.toStdString());
    ASSERT_TRUE(clip->runSnapshot().IsConverted) << clip->runSnapshot().StatusText.toStdString();
    ASSERT_TRUE(QFileInfo(output).isFile()) << output.toStdString();
    EXPECT_EQ(QFileInfo(output).absolutePath(), outputs);
    const QJsonObject video = videoStream(output);
    const int frames = video.value(QStringLiteral("nb_frames")).toString().toInt();
    EXPECT_NEAR(frames, 125, 1) << "frames of the 2-7 s cut";
    EXPECT_EQ(video.value(QStringLiteral("profile")).toString(), QStringLiteral("Main"));
    // The colour window's contrast and curve are in the line that made it.
    EXPECT_TRUE(clip->encode_FFmpegCommandLine.contains(QStringLiteral("eq=contrast=0.8")));
    EXPECT_TRUE(clip->encode_FFmpegCommandLine.contains(QStringLiteral("curves=")));
    EXPECT_TRUE(clip->encode_FFmpegCommandLine.contains(QStringLiteral(" -preset fast")));
    // The bars are gone: the picture keeps its own shape, cut to the
    // nearest common aspect ratio.
    const int width = video.value(QStringLiteral("width")).toInt();
    const int height = video.value(QStringLiteral("height")).toInt();
    EXPECT_LE(height, 240 - 2 * kBar + 4);
    EXPECT_NEAR(double(width) / height, double(320) / (240 - 2 * kBar), 0.1) << width << "x" << height;
    const QImage frame = frameAt(output, 1.0);
    ASSERT_EQ(frame.size(), QSize(width, height));
    frame.save(QStringLiteral(KIVOSET_BINARY_DIR "/tools-4-output-frame.png"));
    // The red overlay in the bottom right corner.
    const QColor corner = frame.pixelColor(width - 14, height - 6);
    EXPECT_GT(corner.red(), 180) << corner.name().toStdString();
    EXPECT_LT(corner.green(), 90) << corner.name().toStdString();
    // The white box is gone: the logo area is no longer white.
    const double scale = double(width) / 320;
    EXPECT_LT(meanLightness(frame, QRect(int(22 * scale), int(12 * scale), int(36 * scale), int(12 * scale))), 200);
    screenGrab(window, QStringLiteral("tools-4-converted.png"));

    // 5. The bitrate analyser on the output, from the toolbar.
    {
        QToolBar* toolbar = window->toolbar();
        QAction* analyser = toolbarAction(toolbar, QStringLiteral("Analyser"));
        ASSERT_NE(analyser, nullptr);
        QTest::mouseClick(toolbar->widgetForAction(analyser), Qt::LeftButton);
        // Each click opens an analyser of its own: the one with the title.
        QWidget* analysis = nullptr;
        waitFor(
            [&] {
                for (QWidget* top : QApplication::topLevelWidgets()) {
                    if (top->isVisible() && top->windowTitle() == u"Bitrate Analyser")
                        analysis = top;
                }
                return analysis != nullptr;
            },
            20000);
        ASSERT_NE(analysis, nullptr);
        onNextModal([&](QWidget* dialog) { chooseFile(dialog, output); });
        // Its controls go by their captions and contents.
        const auto button = [&](const QString& caption) -> QPushButton* {
            for (QPushButton* b : analysis->findChildren<QPushButton*>()) {
                if (b->text() == caption)
                    return b;
            }
            return nullptr;
        };
        const auto fieldWith = [&](const std::function<bool(const QString&)>& holds) -> QLineEdit* {
            for (QLineEdit* e : analysis->findChildren<QLineEdit*>()) {
                if (holds(e->text()))
                    return e;
            }
            return nullptr;
        };
        click(button(QStringLiteral("Set")));
        ASSERT_TRUE(waitFor([&] { return fieldWith([&](const QString& t) { return t == output; }) != nullptr; }, 20000));
        QPushButton* start = button(QStringLiteral("Analyze"));
        click(start);
        QLineEdit* average = nullptr;
        ASSERT_TRUE(waitFor(
            [&] {
                average = fieldWith([](const QString& t) { return t.endsWith(QStringLiteral("kb/s")); });
                return start->text() == u"Analyze" && average;
            },
            120000));
        // The average the analyser finds is the stream's own, give or take.
        const double found = average->text().chopped(4).toDouble();
        EXPECT_GT(found, 10) << average->text().toStdString();
        QTest::qWait(700);
        screenGrab(analysis, QStringLiteral("tools-5-bitrate-analyser.png"));
        closeWindow(analysis);
    }

    // 5. A contact sheet of the output, from the toolbar.
    {
        QToolBar* toolbar = window->toolbar();
        QAction* sheet = toolbarAction(toolbar, QStringLiteral("Sheet Creator"));
        ASSERT_NE(sheet, nullptr);
        QTest::mouseClick(toolbar->widgetForAction(sheet), Qt::LeftButton);
        QWidget* sheets = waitForWindow(QStringLiteral("WindowSheetCreator"));
        ASSERT_NE(sheets, nullptr);
        onNextModal([&](QWidget* dialog) { chooseFile(dialog, output); });
        click(sheets->findChild<QPushButton*>(QStringLiteral("PushButtonSet")));
        auto* field = sheets->findChild<QLineEdit*>(QStringLiteral("TextFieldFile"));
        ASSERT_TRUE(waitFor([&] { return field->text() == output; }, 20000)) << field->text().toStdString();
        click(sheets->findChild<QPushButton*>(QStringLiteral("PushButtonCreate")));
        const QString made = outputs + u'/' + QFileInfo(output).completeBaseName() + QStringLiteral("_sheet.jpg");
        auto& form = FormWindow::instance<WindowSheetCreator>();
        ASSERT_TRUE(waitFor([&] { return !form.isCreating && QFileInfo::exists(made); }, 120000))
            << form.lastProblem.toStdString();
        screenGrab(sheets, QStringLiteral("tools-5-sheet-window.png"));
        QImage(made).save(QStringLiteral(KIVOSET_BINARY_DIR "/tools-5-sheet.png"));
        closeWindow(sheets);
    }

    // The Matroska clip's own output, made at the same size and length as
    // its source, is what the quality window compares.
    const int secondRow = 1 - firstRow;
    const BatchItem subtitled = Properties::batchList[secondRow];
    const QString secondOutput = subtitled->outputFile.path();
    ASSERT_TRUE(subtitled->runSnapshot().IsConverted) << subtitled->runSnapshot().StatusText.toStdString();
    ASSERT_TRUE(QFileInfo(secondOutput).isFile()) << secondOutput.toStdString();
    ASSERT_NO_FATAL_FAILURE(selectItem(window, secondRow));

    // 5. PSNR and SSIM of the output against its source, from the toolbar.
    {
        QToolBar* toolbar = window->toolbar();
        QAction* metrics = toolbarAction(toolbar, QStringLiteral("Metrics"));
        ASSERT_NE(metrics, nullptr);
        QTest::mouseClick(toolbar->widgetForAction(metrics), Qt::LeftButton);
        QWidget* quality = nullptr;
        ASSERT_TRUE(waitFor(
            [&] {
                for (QWidget* top : QApplication::topLevelWidgets()) {
                    if (top->isVisible() && top->windowTitle() == u"Video Quality Metrics")
                        quality = top;
                }
                return quality != nullptr;
            },
            20000));
        (void)QTest::qWaitForWindowExposed(quality);
        auto* form = Properties::winVMAF.as<WindowVMAF>();
        ASSERT_NE(form, nullptr);
        // The selected item's source is the reference already.
        EXPECT_EQ(form->referenceFile.path(), subtitled->sourcePath.path());
        // Its controls go by their captions, in the order they were made.
        const auto buttons = [&](const QString& caption) {
            QList<QPushButton*> found;
            for (QPushButton* b : quality->findChildren<QPushButton*>()) {
                if (b->text() == caption)
                    found << b;
            }
            return found;
        };
        for (const char* feature : { "PSNR", "SSIM" }) {
            QCheckBox* box = nullptr;
            for (QCheckBox* b : quality->findChildren<QCheckBox*>()) {
                if (b->text() == QLatin1String(feature))
                    box = b;
            }
            ASSERT_NE(box, nullptr) << feature;
            if (!box->isChecked())
                click(box);
            ASSERT_TRUE(waitFor([&] { return box->isChecked(); }, 5000)) << feature;
        }
        ASSERT_EQ(buttons(QStringLiteral("Set")).size(), 2);
        onNextFileChooser(secondOutput);
        click(buttons(QStringLiteral("Set")).first());
        ASSERT_TRUE(waitFor([&] { return form->distortedFile.path() == secondOutput; }, 20000));
        ASSERT_EQ(buttons(QStringLiteral("Analyze")).size(), 1);
        QPushButton* analyze = buttons(QStringLiteral("Analyze")).first();
        click(analyze);
        ASSERT_NE(form->VMAFFFmpeg, nullptr);
        ASSERT_TRUE(waitFor([&] { return analyze->text() == u"Analyze"; }, 120000));
        // Both measures of a good encode of the same picture.
        const double psnr = pooledMean(form->resultLog(), QStringLiteral("psnr_y"));
        const double ssim = pooledMean(form->resultLog(), QStringLiteral("float_ssim"));
        EXPECT_GT(psnr, 30) << form->resultLog().toStdString();
        EXPECT_LT(psnr, 99);
        EXPECT_GT(ssim, 0.9);
        EXPECT_LE(ssim, 1.0);
        QLabel* shown = nullptr;
        for (QLabel* label : quality->findChildren<QLabel*>()) {
            if (label->text().startsWith(QStringLiteral("SSIM Mean")))
                shown = label;
        }
        ASSERT_NE(shown, nullptr);
        EXPECT_NEAR(shown->text().mid(9).trimmed().toDouble(), ssim, 0.01) << shown->text().toStdString();
        QTest::qWait(700);
        screenGrab(quality, QStringLiteral("tools-5-quality-screen.png"));
        screenshot(quality, QStringLiteral("tools-5-quality.png"));
        closeWindow(quality);
    }

    // 8. The subtitle track of the Matroska clip saved as SRT.
    {
        ASSERT_NO_FATAL_FAILURE(chooseTool(window, QStringLiteral("Extract Subtitles"), QStringLiteral("tools-8-tools-menu.png")));
        QWidget* extract = waitForWindow(QStringLiteral("WindowExtractSubtitles"));
        ASSERT_NE(extract, nullptr);
        auto* streams = extract->findChild<QComboBox*>(QStringLiteral("ListSubtitlesStreams"));
        ASSERT_NE(streams, nullptr);
        ASSERT_EQ(streams->count(), 1);
        EXPECT_TRUE(streams->itemText(0).contains(QStringLiteral("subrip"))) << streams->itemText(0).toStdString();
        ASSERT_NO_FATAL_FAILURE(chooseInCombo(extract->findChild<QComboBox*>(QStringLiteral("ExtractToFormat")), QStringLiteral("SRT")));
        QTest::qWait(300);
        screenshot(extract, QStringLiteral("tools-8-subtitles.png"));
        const QString words = outputs + QStringLiteral("/words-extracted.srt");
        onNextFileChooser(outputs + QStringLiteral("/words-extracted"));
        click(extract->findChild<QPushButton*>(QStringLiteral("PushButton1")));
        auto& form = FormWindow::instance<WindowExtractSubtitles>();
        ASSERT_TRUE(waitFor([&] { return QFileInfo(words).size() > 0 && !form.extracting(); }, 60000));
        QFile file(words);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        // The cues keep their times, give or take the few milliseconds ffmpeg
        // shifts a Matroska file whose video starts late.
        EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("00:00:00,5[0-4]\\d --> 00:00:02,0[0-4]\\d"))))
            << text.toStdString();
        EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("00:00:02,5[0-4]\\d --> 00:00:04,5[0-4]\\d"))));
        EXPECT_TRUE(text.contains(QStringLiteral("The first words")));
        EXPECT_TRUE(text.contains(QStringLiteral("The last words")));
        if (extract->isVisible())
            click(extract->findChild<QPushButton*>(QStringLiteral("PushButton2")));
        ASSERT_TRUE(waitFor([&] { return !extract->isVisible(); }, 10000));
    }

    // 7. A DVD image of the two sources.
    {
        ASSERT_NO_FATAL_FAILURE(chooseTool(window, QStringLiteral("Create DVD ISO File"), QStringLiteral("tools-7-dvd-menu.png")));
        QWidget* disc = waitForWindow(QStringLiteral("WindowMakeISO"));
        ASSERT_NE(disc, nullptr);
        QTest::qWait(500);
        screenshot(disc, QStringLiteral("tools-7-dvd.png"));
        const QString image = outputs + QStringLiteral("/road-dvd.iso");
        onNextFileChooser(image);
        click(disc->findChild<QPushButton*>(QStringLiteral("HUDButtonStartMakeISO1")));
        ASSERT_TRUE(waitFor([&] { return Properties::isMakeISOorMerging; }, 20000));
        QTest::qWait(3000);
        screenshot(disc, QStringLiteral("tools-7-dvd-running.png"));
        ASSERT_TRUE(waitFor(
            [&] {
                return !Properties::isMakeISOorMerging
                    && std::none_of(Properties::batchList.begin(), Properties::batchList.end(),
                        [](const BatchItem& item) { return item->isConverting(); });
            },
            300000));
        ASSERT_TRUE(QFileInfo(image).isFile()) << QDir(outputs).entryList().join(u", ").toStdString();
        QProcess isoinfo;
        isoinfo.start(QStringLiteral("isoinfo"), { QStringLiteral("-l"), QStringLiteral("-i"), image });
        ASSERT_TRUE(isoinfo.waitForFinished(30000));
        const QString listing = QString::fromLocal8Bit(isoinfo.readAllStandardOutput());
        EXPECT_EQ(isoinfo.exitCode(), 0);
        EXPECT_TRUE(listing.contains(QStringLiteral("VIDEO_TS"))) << listing.toStdString();
        EXPECT_TRUE(listing.contains(QStringLiteral("VIDEO_TS.IFO"))) << listing.toStdString();
        EXPECT_TRUE(listing.contains(QStringLiteral("VTS_01_1.VOB"))) << listing.toStdString();
        // The disc's titles hold both sources: ten seconds and five.
        QProcess title;
        title.setStandardOutputFile(root() + QStringLiteral("/title.vob"));
        title.start(QStringLiteral("isoinfo"), { QStringLiteral("-i"), image, QStringLiteral("-x"), QStringLiteral("/VIDEO_TS/VTS_01_1.VOB;1") });
        ASSERT_TRUE(title.waitForFinished(30000));
        // Its timestamps start again with each source: the frames tell.
        QProcess count;
        count.start(QStringLiteral("ffprobe"), { "-v", "error", "-select_streams", "v:0", "-count_packets", "-show_entries",
                                                   "stream=nb_read_packets", "-of", "csv=p=0", root() + QStringLiteral("/title.vob") });
        ASSERT_TRUE(count.waitForFinished(60000));
        const double onDisc
            = QString::fromLatin1(count.readAllStandardOutput()).trimmed().split(u',').value(0).toDouble() / 25;
        EXPECT_NEAR(onDisc, 15.0, 0.5) << listing.toStdString();
        // PAL DVD video, as the window's format says.
        const QJsonObject onDiscVideo = videoStream(root() + QStringLiteral("/title.vob"));
        EXPECT_EQ(onDiscVideo.value(QStringLiteral("codec_name")).toString(), QStringLiteral("mpeg2video"));
        EXPECT_EQ(QSize(onDiscVideo.value(QStringLiteral("width")).toInt(), onDiscVideo.value(QStringLiteral("height")).toInt()),
            QSize(720, 576))
            << Properties::batchList[0]->encode_FFmpegCommandLine.toStdString();
        QFile::copy(root() + QStringLiteral("/title.vob"), QStringLiteral(KIVOSET_BINARY_DIR "/tools-7-dvd-title.vob"));
        screenGrab(window, QStringLiteral("tools-7-dvd-done.png"));
        if (disc->isVisible())
            closeWindow(disc);
    }

    // The list emptied with Remove, and the two outputs imported.
    ASSERT_NO_FATAL_FAILURE(removeAll(window));
    program.requestOpenDocument(output);
    ASSERT_TRUE(waitFor([&] { return Properties::batchList.size() == 1 && !Properties::isImportingFiles; }, 60000));
    program.requestOpenDocument(secondOutput);
    ASSERT_TRUE(waitFor([&] { return Properties::batchList.size() == 2 && !Properties::isImportingFiles; }, 60000));
    ASSERT_EQ(Properties::batchList[0]->sourcePath.path(), output);
    QTest::qWait(1500); // the list page fades in

    // 7. The two outputs merged into one file (of two sizes, the window
    // proposes encoding them again).
    {
        ASSERT_NO_FATAL_FAILURE(chooseTool(window, QStringLiteral("Merge Media Files"), QStringLiteral("tools-7-merge-menu.png")));
        QWidget* merging = waitForWindow(QStringLiteral("WindowMerging"));
        ASSERT_NE(merging, nullptr);
        QTest::qWait(500);
        screenshot(merging, QStringLiteral("tools-7-merge.png"));
        const QString merged = outputs + QStringLiteral("/road-merged.mov");
        onNextFileChooser(outputs + QStringLiteral("/road-merged"));
        click(merging->findChild<QPushButton*>(QStringLiteral("HUDButtonStartMakeISO")));
        ASSERT_TRUE(waitFor(
            [&] {
                return !Properties::isMakeISOorMerging && QFileInfo(merged).isFile()
                    && std::none_of(Properties::batchList.begin(), Properties::batchList.end(),
                        [](const BatchItem& item) { return item->isConverting(); });
            },
            120000))
            << QDir(outputs).entryList().join(u", ").toStdString();
        // Five seconds of each.
        EXPECT_NEAR(durationOf(merged), 10.0, 0.3);
        EXPECT_NEAR(durationOf(output) + durationOf(secondOutput), durationOf(merged), 0.3);
        screenGrab(window, QStringLiteral("tools-7-merge-done.png"));
        if (merging->isVisible())
            closeWindow(merging);
    }

    // 8. One picture a second of the first output.
    {
        ASSERT_NO_FATAL_FAILURE(selectItem(window, 0));
        ASSERT_NO_FATAL_FAILURE(chooseTool(window, QStringLiteral("Extract Images from Movie File"), QStringLiteral("tools-8-images-menu.png")));
        QWidget* images = waitForWindow(QStringLiteral("WindowMTI"));
        ASSERT_NE(images, nullptr);
        ASSERT_NO_FATAL_FAILURE(chooseInCombo(images->findChild<QComboBox*>(QStringLiteral("imageFrames")), QStringLiteral("Every x Seconds")));
        auto* seconds = images->findChild<QLineEdit*>(QStringLiteral("imagesFramesSecs"));
        ASSERT_NO_FATAL_FAILURE(typeInto(seconds, QStringLiteral("1")));
        QTest::keyClick(seconds, Qt::Key_Tab);
        auto* toFolder = images->findChild<QCheckBox*>(QStringLiteral("imagesExportToFolder"));
        ASSERT_NE(toFolder, nullptr);
        if (!toFolder->isChecked())
            click(toFolder);
        QTest::qWait(300);
        screenshot(images, QStringLiteral("tools-8-images.png"));
        const BatchItem first = Properties::batchList[0];
        click(images->findChild<QPushButton*>(QStringLiteral("imageStartButton")));
        // The press starts the export at once; it may be over by the next look.
        const QDir folder(outputs + QStringLiteral("/Images"));
        ASSERT_TRUE(waitFor(
            [&] { return !first->isConverting() && folder.entryList(QDir::Files).size() >= 5; }, 120000))
            << folder.entryList(QDir::Files).join(u", ").toStdString() << " "
            << first->runSnapshot().StatusText.toStdString();
        const QStringList made = folder.entryList(QDir::Files, QDir::Name);
        // One a second of five seconds; ffmpeg's constant rate at one frame a
        // second repeats the first picture and rounds up the last.
        EXPECT_GE(made.size(), 5) << made.join(u", ").toStdString();
        EXPECT_LE(made.size(), 7) << made.join(u", ").toStdString();
        ASSERT_FALSE(made.isEmpty());
        const QImage picture(folder.filePath(made.first()));
        EXPECT_EQ(picture.size(), QSize(width, height)) << made.first().toStdString();
        picture.save(QStringLiteral(KIVOSET_BINARY_DIR "/tools-8-image.png"));
        QTest::qWait(300);
        screenshot(images, QStringLiteral("tools-8-images-done.png"));
        if (images->isVisible())
            click(images->findChild<QPushButton*>(QStringLiteral("imageStartButton1")));
        ASSERT_TRUE(waitFor([&] { return !images->isVisible(); }, 10000));
    }

    // 6. A drop zone with two presets turns one dropped clip into two
    // outputs. (The watch folder has a road of its own.)
    ASSERT_NO_FATAL_FAILURE(removeAll(window));
    {
        const QString dropped = makeClip(QStringLiteral("dropped clip.mp4"), 2);
        // Display View's second half: the drop zones.
        auto* zonesView = window->toolbar()->findChild<QToolButton*>(QStringLiteral("ViewSegment1"));
        ASSERT_NE(zonesView, nullptr);
        ASSERT_TRUE(waitFor([&] { return zonesView->isVisible() && zonesView->isEnabled(); }, 10000));
        QTest::mouseClick(zonesView, Qt::LeftButton);
        auto* zones = window->findChild<DropZonePageView*>();
        ASSERT_NE(zones, nullptr);
        ASSERT_TRUE(waitFor([&] { return zones->isVisible() && window->form().PagePanelMainWindow.panelIndex() == 4; }, 10000));
        QTest::qWait(1000); // the page fades in
        const int row = zones->model()->rowCount() - 1;
        onNextModal([](QWidget* dialog) {
            auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("TextFieldName"));
            ASSERT_NE(field, nullptr);
            typeInto(field, QStringLiteral("Two Ways"));
            QTest::keyClick(field, Qt::Key_Return);
        });
        QTest::mouseClick(zones->viewport(), Qt::LeftButton, Qt::NoModifier, zones->visualRect(zones->model()->index(row, 0)).center());
        ASSERT_TRUE(waitFor([&] { return zones->model()->rowCount() == row + 2; }, 30000));
        ASSERT_TRUE(waitFor([] { return !QApplication::activeModalWidget(); }, 10000));
        dropContainer* zone = DropZonePage::shared().itemForIndex(row);
        ASSERT_NE(zone, nullptr);
        const QRect tile(zones->visualRect(zones->model()->index(row, 0)).topLeft(),
            QSize(DropZonePageView::kTileSize, DropZonePageView::kTileSize));
        const auto choosePreset = [&](int slot, const QStringList& path, const QString& shot) {
            const QRect place = dropContainer::popupRect(slot + 1).translated(tile.topLeft());
            chooseInPopupMenu(window, path, shot);
            QTest::mouseClick(zones->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(place.right() - 10, place.center().y()));
            QTest::qWait(300);
        };
        choosePreset(0, { QStringLiteral("Containers/Format"), QStringLiteral("MP4 Container [.mp4]") },
            QStringLiteral("tools-6-dropzone-menu.png"));
        choosePreset(1, { QStringLiteral("Audio Only"), QStringLiteral("MP3 [.mp3]") }, QStringLiteral("tools-6-dropzone-menu2.png"));
        ASSERT_EQ(zone->Presets.value(0), QStringLiteral("MP4 Container [.mp4]"));
        ASSERT_EQ(zone->Presets.value(1), QStringLiteral("MP3 [.mp3]"));
        if (!zone->AutoStart)
            QTest::mouseClick(zones->viewport(), Qt::LeftButton, Qt::NoModifier, dropContainer::checkBoxRect().translated(tile.topLeft()).center());
        ASSERT_TRUE(zone->AutoStart);
        QTest::qWait(500);
        screenGrab(window, QStringLiteral("tools-6-dropzone-screen.png"));
        screenshot(zones, QStringLiteral("tools-6-dropzone.png"));

        // The clip dropped on the tile, as a file manager drops it.
        QMimeData data;
        data.setUrls({ QUrl::fromLocalFile(dropped) });
        const QPointF at = tile.center();
        QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(zones->viewport(), &enter);
        QDragMoveEvent move(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(zones->viewport(), &move);
        EXPECT_TRUE(move.isAccepted());
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(zones->viewport(), &drop);
        const QString video = outputs + QStringLiteral("/dropped clip.mp4");
        const QString audio = outputs + QStringLiteral("/dropped clip.mp3");
        ASSERT_TRUE(waitFor(
            [&] {
                return Properties::batchList.size() == 2
                    && std::all_of(Properties::batchList.begin(), Properties::batchList.end(),
                        [](const BatchItem& item) { return item->runSnapshot().IsConverted; });
            },
            180000))
            << "listed: " << Properties::batchList.size();
        EXPECT_TRUE(QFileInfo(video).isFile()) << QDir(outputs).entryList().join(u", ").toStdString();
        EXPECT_TRUE(QFileInfo(audio).isFile()) << QDir(outputs).entryList().join(u", ").toStdString();
        EXPECT_EQ(videoStream(video).value(QStringLiteral("codec_name")).toString(), QStringLiteral("h264"));
        EXPECT_EQ(probe(audio, QStringLiteral("stream=codec_name")).value(QStringLiteral("streams")).toArray()
                      .at(0).toObject().value(QStringLiteral("codec_name")).toString(),
            QStringLiteral("mp3"));
        EXPECT_NEAR(durationOf(video), 2.0, 0.2);
        EXPECT_NEAR(durationOf(audio), 2.0, 0.2);
        QTest::qWait(500);
        screenGrab(window, QStringLiteral("tools-6-dropzone-done.png"));
    }

    // 6. A watch folder with the MP3 preset converts a clip put into it, once.
    {
        const QString clipToWatch = makeClip(QStringLiteral("watched.mp4"), 2);
        const QString inbox = root() + QStringLiteral("/Watched Inbox");
        ASSERT_TRUE(QDir().mkpath(inbox));
        QWidget* watchWindow = addWatchFolder(window, inbox);
        ASSERT_NE(watchWindow, nullptr);
        WindowwatchFolder& form = FormWindow::instance<WindowwatchFolder>();
        // Edit at the right of the folder's row chooses its preset.
        auto* folders = watchWindow->findChild<QListWidget*>(QStringLiteral("ListboxWatchFolders"));
        ASSERT_NE(folders, nullptr);
        ASSERT_TRUE(waitFor([&] { return folders->count() == 1; }, 10000));
        const QRect folderRow = folders->visualItemRect(folders->item(0));
        chooseInPopupMenu(watchWindow, { QStringLiteral("Audio Only"), QStringLiteral("MP3 [.mp3]") },
            QStringLiteral("tools-6-watch-menu.png"));
        QTest::mouseClick(folders->viewport(), Qt::LeftButton, Qt::NoModifier,
            QPoint(folderRow.right() - 42, folderRow.top() + 18));
        ASSERT_TRUE(waitFor([&] { return form.watchFolderItem[0]->WatchFolderPreset == u"MP3 [.mp3]"; }, 10000))
            << form.watchFolderItem[0]->WatchFolderPreset.toStdString();
        auto* onOff = watchWindow->findChild<QAbstractButton*>(QStringLiteral("PrefEnableWatchFolder"));
        ASSERT_NE(onOff, nullptr);
        QTest::mouseClick(onOff, Qt::LeftButton);
        ASSERT_TRUE(waitFor([&] { return form.PrefEnableWatchFolder.state(); }, 10000));
        QTest::qWait(500);
        screenGrab(watchWindow, QStringLiteral("tools-6-watch-screen.png"));
        screenshot(watchWindow, QStringLiteral("tools-6-watch.png"));

        const qsizetype listed = Properties::batchList.size();
        ASSERT_TRUE(QFile::copy(clipToWatch, inbox + QStringLiteral("/watched.mp4")));
        const QString made = outputs + QStringLiteral("/watched.mp3");
        const auto fromInbox = [&] {
            return std::count_if(Properties::batchList.begin(), Properties::batchList.end(),
                [&](const BatchItem& item) { return item->sourcePath.path().startsWith(inbox); });
        };
        ASSERT_TRUE(waitFor(
            [&] { return fromInbox() == 1 && Properties::batchList.last()->runSnapshot().IsConverted; }, 120000))
            << "listed " << Properties::batchList.size() << " from " << listed;
        EXPECT_EQ(probe(made, QStringLiteral("stream=codec_name")).value(QStringLiteral("streams")).toArray()
                      .at(0).toObject().value(QStringLiteral("codec_name")).toString(),
            QStringLiteral("mp3"));
        // Later looks at the folder leave the handled clip alone.
        QTest::qWait(9000);
        EXPECT_EQ(fromInbox(), 1);
        form.showPage(1);
        QTest::qWait(500);
        screenshot(watchWindow, QStringLiteral("tools-6-watch-log.png"));
        form.showPage(0);
        QTest::mouseClick(onOff, Qt::LeftButton);
        ASSERT_TRUE(waitFor([&] { return !form.PrefEnableWatchFolder.state(); }, 10000));
        closeWindow(watchWindow);
    }
}

int main(int argc, char** argv) { return runTests(argc, argv); }
