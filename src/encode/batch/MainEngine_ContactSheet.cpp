// A contact sheet of a finished output: a band of facts about the output on
// top of a grid of frames taken at even steps over its duration, each frame
// stamped with its time, written beside the output. The layout follows the
// contact-sheet settings of the preferences.
//
// Every frame is one short ffmpeg run that seeks, scales one frame to the
// tile width and writes it as a BMP picture to its standard output; the runs
// follow one another without blocking the main thread.

#include "encode/batch/MainEngine.h"

#include "core/Functions.h"
#include "core/Preferences.h"
#include "core/TextRules.h"
#include "encode/commandline/EncodeFunctions.h"
#include "model/Properties.h"
#include "platform/Fonts.h"
#include "platform/ProcessRunner.h"
#include "platform/ShellWords.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSaveFile>

#include <algorithm>

namespace {

// The time stamp on each frame.
constexpr int kStampFontSize = 11;
const QString kStampFont = QStringLiteral("Arial Unicode");
// The tile canvas is this many canvas heights tall; lower rows are cut off.
constexpr int kTileCanvasHeights = 5;
// Room for the header band, and the step between its baselines.
constexpr int kHeaderHeight = 120;
constexpr int kHeaderLineStep = 15;
constexpr int kHeaderLeft = 10;
const QColor kBackground(0, 0, 0);
const QColor kHeaderText(250, 250, 250);

// Rows of the "Image format" popup: file suffix and Qt's format name.
struct SheetFormat {
    const char* suffix;
    const char* format;
};
const SheetFormat kSheetFormats[] = { { "_sheet.jpg", "JPG" }, { "_sheet.png", "PNG" }, { "_sheet.bmp", "BMP" } };

// "Fit according Thumbnail Size" in the "Thumbnail mode" popup.
constexpr Integer kFitThumbnailSize = 1;

struct SheetLayout {
    int columns = 6;
    int rows = 6;
    int canvasWidth = 800;
    int canvasHeight = 600;
    int tileWidth = 133;
};

SheetLayout layoutFromPreferences()
{
    const Preferences& p = Preferences::shared();
    SheetLayout layout;
    layout.columns = int(std::max<Integer>(1, p.SliderColumns));
    layout.rows = int(std::max<Integer>(1, p.SliderRows));
    // "width x height"; a text without two positive numbers keeps 800x600.
    const QStringList size = p.ComboBoxCanvasSize.split(u'x');
    const qint64 width = size.size() >= 2 ? TextRules::integerValue(size.at(0)) : 0;
    const qint64 height = size.size() >= 2 ? TextRules::integerValue(size.at(1)) : 0;
    if (width > 0 && height > 0) {
        layout.canvasWidth = int(width);
        layout.canvasHeight = int(height);
    }
    layout.tileWidth = std::max(1, layout.canvasWidth / layout.columns);
    if (p.PopupMenuThumbnailMode == kFitThumbnailSize) {
        // The tile width is the window's thumbnail width; the columns follow.
        const qint64 thumbnailWidth = TextRules::integerValue(p.TextFieldThumbnailWidth);
        if (thumbnailWidth > 0) {
            layout.tileWidth = int(std::min<qint64>(thumbnailWidth, layout.canvasWidth));
            layout.columns = std::max(1, layout.canvasWidth / layout.tileWidth);
        }
    }
    return layout;
}

// The filter of one frame: scaled to the tile width, its time stamped at
// the top left when ffmpeg can draw text.
QString frameFilter(int tileWidth, double seconds)
{
    QString filter = QStringLiteral("scale=%1:-1").arg(tileWidth);
    if (!Properties::drawtextsupport)
        return filter;
    filter += QStringLiteral(",drawtext=");
    // A font path that would end the option is left out; drawtext then takes
    // fontconfig's default font.
    const QString font = Fonts::fontFileFor(kStampFont);
    if (!font.isEmpty() && MainEngine::isPlainFilterValue(font))
        filter += QStringLiteral("fontfile=") + font + u':';
    filter += QStringLiteral("fontsize=%1:fontcolor=0xFFFFFF@1:text='%2':x=5:y=5")
                  .arg(kStampFontSize)
                  .arg(MainEngine::SecondsToTime(seconds, true));
    return filter;
}

// Text can be drawn only where Qt has its fonts: in the running program, not
// in a program without a GUI application object.
bool canDrawText() { return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr; }

// One sheet in the making.
struct SheetJob {
    FileRef file;
    SheetLayout layout;
    double frameStepSeconds = 0;
    QImage tiles;
    int tileHeight = 0;
    int frame = 0;
    QStringList header;
    std::function<void(bool)> done;
};

void saveSheet(const SheetJob& job)
{
    const SheetLayout& layout = job.layout;
    QImage sheet(layout.canvasWidth, layout.rows * job.tileHeight + kHeaderHeight, QImage::Format_RGB32);
    sheet.fill(kBackground);
    QPainter painter(&sheet);
    int baseline = 0;
    const bool drawText = canDrawText();
    painter.setPen(kHeaderText);
    for (const QString& line : job.header) {
        baseline += kHeaderLineStep;
        if (drawText)
            painter.drawText(kHeaderLeft, baseline, line);
    }
    painter.drawImage(0, baseline + kHeaderLineStep, job.tiles);
    painter.end();

    const Integer row = Preferences::shared().PopupMenuImageFormat;
    if (row < 0 || row >= Integer(std::size(kSheetFormats)))
        return;
    const SheetFormat& format = kSheetFormats[row];
    const QDir folder(job.file.parentPath());
    QSaveFile out(folder.filePath(
        EncodeFunctions::nameWithoutExtension(job.file.name()) + QLatin1String(format.suffix)));
    if (out.open(QIODevice::WriteOnly) && sheet.save(&out, format.format))
        out.commit();
}

// Takes the job's next frame, row by row and left to right, one ffmpeg run
// after another; saves the sheet after the last. The runs belong to
// `context`: when it goes away, the sheet is dropped.
void takeFrames(QObject* context, const std::shared_ptr<SheetJob>& job)
{
    const SheetLayout& layout = job->layout;
    if (job->frame >= layout.columns * layout.rows) {
        saveSheet(*job);
        job->done(true);
        return;
    }
    const double seconds = job->frame * job->frameStepSeconds;
    Command command;
    command.program = Properties::FFmpegPath.path();
    command.arguments = ShellWords::join({ QStringLiteral("-v"), QStringLiteral("quiet"), QStringLiteral("-hide_banner"),
        QStringLiteral("-ss"), QString::number(seconds, 'f', 3), QStringLiteral("-i"), job->file.path(),
        QStringLiteral("-vf"), frameFilter(layout.tileWidth, seconds), QStringLiteral("-c:v"), QStringLiteral("bmp"),
        QStringLiteral("-vframes"), QStringLiteral("1"), QStringLiteral("-f"), QStringLiteral("image2pipe"),
        QStringLiteral("pipe:1") });
    ProcessRunner::runAsync(
        command, context,
        [context, job](const ProcessRunner::RunResult& result) {
            // A frame that does not come leaves its cell empty.
            const QImage frame = QImage::fromData(result.standardOutput, "BMP");
            if (!frame.isNull()) {
                if (job->tileHeight == 0)
                    job->tileHeight = frame.height();
                const int column = job->frame % job->layout.columns;
                const int row = job->frame / job->layout.columns;
                QPainter painter(&job->tiles);
                painter.drawImage(
                    QPointF(double(column) * job->layout.canvasWidth / job->layout.columns, row * job->tileHeight),
                    frame);
            }
            ++job->frame;
            takeFrames(context, job);
        },
        true);
}

} // namespace

QStringList MainEngine::ContactSheetHeaderLines(const batchObject& item, const FileRef& file)
{
    const Preferences& p = Preferences::shared();
    auto isAny = [](const QString& value, std::initializer_list<const char*> keys) {
        return std::any_of(keys.begin(), keys.end(),
            [&value](const char* key) { return value.compare(QLatin1String(key), Qt::CaseInsensitive) == 0; });
    };
    QStringList lines;
    if (p.CheckBoxFileName)
        lines << QStringLiteral("File : ") + file.name();
    if (p.CheckBoxFileSize)
        lines << QStringLiteral("Size : ") + QString::number(QFileInfo(file.path()).size());
    if (p.CheckBoxDuration)
        lines << QStringLiteral("Duration : ") + (item.EncodeTrimming ? item.EncodeTrimmingLength : item.PlayTime);
    if (!item.EncodeVideoStreamsObjects.empty() && item.EncodeVideoStreamsObjects.front()) {
        const VideoObject& video = *item.EncodeVideoStreamsObjects.front();
        if (p.CheckBoxResolution)
            lines << QStringLiteral("Resolution : ")
                    + (isAny(video.resolution, { "Original", "Ignore" })
                            ? item.VideoResolution
                            : video.resolutionX + u'x' + video.resolutionY);
        if (p.CheckBoxVideoCodec)
            lines << QStringLiteral("Video Codec : ") + (isAny(video.codec, { "Passthru" }) ? item.VideoCodec : video.codec);
    }
    if (!item.EncodeAudioStreamsObjects.empty() && item.EncodeAudioStreamsObjects.front() && p.CheckBoxAudioCodec) {
        const AudioObject& audio = *item.EncodeAudioStreamsObjects.front();
        const bool copied = isAny(audio.codec, { "Passthru" });
        lines << QStringLiteral("Audio Codec : ") + (copied ? item.AudioCodec : audio.codec);
        lines << QStringLiteral("Audio Channels : ") + (copied ? item.AudioChannels : audio.channels);
    }
    return lines;
}

void MainEngine::CreateThumbnailSheet(const FileRef& output, std::function<void(bool)> done)
{
    const BatchItem item = ownItem();
    auto job = std::make_shared<SheetJob>();
    job->file = output;
    job->layout = layoutFromPreferences();
    job->done = std::move(done);
    if (item) {
        item->setStatusText(QStringLiteral("Creating Video Thumbnail Sheet.."));
        job->header = ContactSheetHeaderLines(*item, output);
        // One second more than the duration, so that the frames spread
        // over all of it.
        const double durationSeconds
            = double(Functions::TimeToSeconds(item->EncodeTrimming ? item->EncodeTrimmingLength : item->PlayTime)) + 1;
        job->frameStepSeconds = durationSeconds / (job->layout.columns * job->layout.rows);
    }
    job->tiles = QImage(job->layout.canvasWidth, kTileCanvasHeights * job->layout.canvasHeight,
        QImage::Format_ARGB32_Premultiplied);
    job->tiles.fill(Qt::transparent);

    // Frames are taken row by row, left to right, one run after another.
    takeFrames(this, job);
}
