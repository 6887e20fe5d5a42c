#include "forms/tools/ContactSheet.h"

#include "core/FilterEscape.h"
#include "core/Functions.h"
#include "platform/Command.h"
#include "platform/ProcessRunner.h"
#include "platform/ShellWords.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QSaveFile>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <mutex>
#include <thread>

namespace ContactSheet {

namespace {

    // Numbers beyond any picture's side, kept clear of overflow.
    constexpr qint64 kHuge = 1000000;
    // The auto height of the preview: nine sixteenths of the width.
    constexpr double kAutoHeight = 9 * 0.0625;

    QString trimmedLine(const QString& text) { return text.trimmed(); }

    // One horizontal and one vertical pass of a box blur of the radius over
    // the grey values: soft edges that reach the radius beyond the core.
    void boxBlur(std::vector<int>& values, int width, int height, int radius)
    {
        if (radius <= 0)
            return;
        std::vector<int> line;
        auto pass = [&](bool across) {
            const int length = across ? width : height;
            const int lines = across ? height : width;
            line.resize(length);
            for (int l = 0; l < lines; ++l) {
                auto at = [&](int i) -> int& { return across ? values[l * width + i] : values[i * width + l]; };
                for (int i = 0; i < length; ++i)
                    line[i] = at(i);
                long sum = 0;
                // Outside the picture the edge pixels repeat.
                for (int k = -radius; k <= radius; ++k)
                    sum += line[std::clamp(k, 0, length - 1)];
                for (int i = 0; i < length; ++i) {
                    at(i) = int(sum / (2 * radius + 1));
                    sum += line[std::clamp(i + radius + 1, 0, length - 1)] - line[std::clamp(i - radius, 0, length - 1)];
                }
            }
        };
        pass(true);
        pass(false);
    }

    QString placement(int corner)
    {
        switch (corner) {
        case 0:
            return QStringLiteral(":x=5:y=5");
        case 1:
            return QStringLiteral(":x=w-tw-5:y=5");
        case 2:
            return QStringLiteral(":x=5:y=h-th-5");
        case 3:
            return QStringLiteral(":x=w-tw-5:y=h-th-5");
        default:
            return QString();
        }
    }

    QString twoDigits(qint64 value) { return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0')); }

} // namespace

namespace {

    // The number a text starts with; 0 without one or past 10^15.
    double leadingValue(const QString& text)
    {
        const QString t = text.trimmed();
        int end = 0;
        if (end < t.size() && (t[end] == u'-' || t[end] == u'+'))
            ++end;
        while (end < t.size() && (t[end].isDigit() || t[end] == u'.'))
            ++end;
        bool ok = false;
        const double value = t.left(end).toDouble(&ok);
        if (!ok || !std::isfinite(value) || std::fabs(value) > 1e15)
            return 0;
        return value;
    }

} // namespace

qint64 leadingNumber(const QString& text) { return qint64(leadingValue(text)); }

Grid gridFor(const Settings& s)
{
    Grid g;
    g.gap = s.gapSlider - 1;
    g.rows = s.rows;
    const QStringList size = s.canvasSize.split(u'x');
    if (size.size() < 2)
        g.problem = QStringLiteral("The image size must be a width and a height joined by \"x\", as in 800x600.");
    g.canvasWidth = int(std::clamp<qint64>(leadingNumber(size.value(0)), -1, kHuge));
    g.canvasHeight = int(std::clamp<qint64>(leadingNumber(size.value(1)), -1, kHuge));
    if (s.mode == 1) {
        g.thumbWidth = int(std::clamp<qint64>(leadingNumber(s.thumbnailWidth), -1, kHuge));
        g.thumbHeight = s.thumbnailHeight.trimmed().isEmpty()
            ? -1
            : int(std::clamp<qint64>(leadingNumber(s.thumbnailHeight), -1, kHuge));
        g.columns = g.thumbWidth > 0 ? int(double(g.canvasWidth) / g.thumbWidth) : 0;
    } else {
        g.columns = s.columns;
        g.thumbWidth = g.columns > 0 ? int(double(g.canvasWidth) / g.columns) : 0;
    }
    g.cellWidth = g.columns > 0 ? double(g.canvasWidth) / g.columns : 0;
    g.count = std::max(0, g.columns) * std::max(0, g.rows);
    g.gridWidth = int(std::clamp<qint64>(qint64(g.canvasWidth) + qint64(g.columns - 1) * g.gap, -1, kHuge));
    g.gridHeight = int(std::min<qint64>(5LL * g.canvasHeight, kHuge));
    if (!g.problem.isEmpty())
        return g;
    if (g.canvasWidth < 1 || g.canvasHeight < 1)
        g.problem = QStringLiteral("The image size must be at least 1x1 pixels.");
    else if (s.mode == 1 && g.thumbWidth < 1)
        g.problem = QStringLiteral("The thumbnail width must be a number of pixels above 0.");
    else if (s.mode == 1 && g.thumbHeight == 0)
        g.problem = QStringLiteral("The thumbnail height must be a number of pixels above 0, or empty for Auto.");
    else if (g.columns < 1)
        g.problem = QStringLiteral("No thumbnail fits across the image size: make the thumbnails narrower or the "
                                   "image wider.");
    else if (g.rows < 1)
        g.problem = QStringLiteral("The sheet needs at least one row.");
    else if (g.thumbWidth < 1)
        g.problem = QStringLiteral("The thumbnails would be less than a pixel wide: choose fewer columns or a wider "
                                   "image.");
    else if (g.gridWidth < 1 || g.gridWidth > kLargestSide || g.gridHeight < 1 || g.gridHeight > kLargestSide)
        g.problem = QStringLiteral("A sheet of this image size would be larger than %1 pixels on a side.")
                        .arg(kLargestSide);
    else if (g.thumbHeight > 0 && sheetHeight(g.rows, g.thumbHeight, g.gap) > kLargestSide)
        g.problem = QStringLiteral("A sheet of %1 rows of this height would be higher than %2 pixels.")
                        .arg(g.rows)
                        .arg(kLargestSide);
    return g;
}

qint64 sheetHeight(int rows, int rowHeight, int gap)
{
    return qint64(rows) * rowHeight + qint64(rows - 1) * gap + kHeaderBand;
}

QString SecondsToTime(double seconds, bool escaped)
{
    const qint64 hours = qint64(seconds / 3600);
    const double rest = seconds - double(hours) * 3600;
    const qint64 minutes = qint64(rest / 60);
    const qint64 secs = qint64(rest - double(minutes) * 60);
    const QString separator = escaped ? QStringLiteral("\\:") : QStringLiteral(":");
    return twoDigits(hours) + separator + twoDigits(minutes) + separator + twoDigits(secs);
}

qint64 durationSeconds(const QString& text)
{
    // Rounded up, so that a fraction of a second counts and a whole number
    // of seconds stays as it is; nothing known counts as one second.
    return std::max<qint64>(1, qint64(std::ceil(leadingValue(text))));
}

QString durationText(qint64 d)
{
    const qint64 hours = d / 3600;
    const qint64 minutes = (d - hours * 3600) / 60;
    const qint64 seconds = d - hours * 3600 - minutes * 60;
    return twoDigits(hours) + u':' + twoDigits(minutes) + u':' + twoDigits(seconds);
}

QString stampFilter(double seconds, bool showTime, int corner, const QString& fontFile)
{
    const QString where = placement(corner);
    if (!showTime || where.isEmpty())
        return QString();
    QString filter = QStringLiteral(",drawtext=");
    // Without a font file drawtext asks fontconfig for its default.
    if (!fontFile.isEmpty())
        filter += QStringLiteral("fontfile=") + FilterEscape::filterValue(fontFile) + u':';
    filter += QStringLiteral("fontsize=%1:fontcolor=0xFFFFFF@1:borderw=1:bordercolor=0x111111:text=")
                  .arg(kStampFontSize)
        + FilterEscape::filterValue(SecondsToTime(seconds, false)) + where;
    return filter;
}

QStringList grabArguments(const QString& source, double seconds, int thumbWidth, int thumbHeight, const QString& stamp)
{
    return { QStringLiteral("-v"), QStringLiteral("quiet"), QStringLiteral("-hide_banner"), QStringLiteral("-ss"),
        QString::number(seconds, 'f', 6), QStringLiteral("-i"), source, QStringLiteral("-vf"),
        QStringLiteral("scale=%1:%2").arg(thumbWidth).arg(thumbHeight) + stamp, QStringLiteral("-c:v"),
        QStringLiteral("bmp"), QStringLiteral("-vframes"), QStringLiteral("1"), QStringLiteral("-f"),
        QStringLiteral("image2pipe"), QStringLiteral("pipe:1") };
}

QStringList probeArguments(int probe)
{
    const QStringList plain = { QStringLiteral("-of"), QStringLiteral("default=noprint_wrappers=1:nokey=1") };
    switch (probe) {
    case 0:
        return QStringList { QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-show_entries"),
                   QStringLiteral("format=duration") }
            + plain;
    case 1:
        return QStringList { QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-select_streams"),
                   QStringLiteral("v:0"), QStringLiteral("-show_entries"), QStringLiteral("stream=codec_name") }
            + plain;
    case 2:
        return { QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-select_streams"), QStringLiteral("v:0"),
            QStringLiteral("-show_entries"), QStringLiteral("stream=width,height"), QStringLiteral("-of"),
            QStringLiteral("csv=p=0") };
    case 3:
        return QStringList { QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-select_streams"),
                   QStringLiteral("a:0"), QStringLiteral("-show_entries"), QStringLiteral("stream=codec_name") }
            + plain;
    case 4:
        return QStringList { QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-select_streams"),
                   QStringLiteral("a:0"), QStringLiteral("-show_entries"), QStringLiteral("stream=channel_layout") }
            + plain;
    default:
        return {};
    }
}

QStringList headerLines(const Settings& s, const Facts& f)
{
    QStringList lines;
    if (s.fileName)
        lines << QStringLiteral("File : ") + f.fileName;
    if (s.fileSize)
        lines << QStringLiteral("Size : ") + Functions::ConvertToMBMain(quint64(std::max<qint64>(0, f.size)));
    if (s.duration)
        lines << QStringLiteral("Duration : ") + durationText(durationSeconds(f.duration));
    if (s.resolution)
        lines << QStringLiteral("Resolution : ") + trimmedLine(f.resolution);
    if (s.videoCodec)
        lines << QStringLiteral("Video Codec : ") + trimmedLine(f.videoCodec);
    if (s.audioCodec && !trimmedLine(f.audioCodec).isEmpty()) {
        lines << QStringLiteral("Audio Codec : ") + trimmedLine(f.audioCodec);
        lines << QStringLiteral("Audio Channels : ") + trimmedLine(f.channelLayout);
    }
    return lines;
}

QString sheetPath(const QString& source, int imageFormat)
{
    static const char* const suffixes[] = { "_sheet.jpg", "_sheet.png", "_sheet.bmp" };
    if (imageFormat < 0 || imageFormat > 2)
        return QString();
    const QFileInfo info(source);
    return info.dir().filePath(info.completeBaseName() + QLatin1String(suffixes[imageFormat]));
}

const char* formatName(int imageFormat)
{
    static const char* const names[] = { "JPG", "PNG", "BMP" };
    return imageFormat >= 0 && imageFormat <= 2 ? names[imageFormat] : "";
}

QImage shadowPicture(int width, int height, int radius, const QColor& background, const QColor& shadow)
{
    radius = std::max(0, radius);
    const int w = std::max(0, width) + 2 * radius;
    const int h = std::max(0, height) + 2 * radius;
    if (w < 1 || h < 1)
        return QImage();
    // The mask: white, with the thumbnail's rectangle in the background
    // colour; its grey value after the blur is the shadow's transparency.
    std::vector<int> mask(size_t(w) * size_t(h), 255);
    const int inside = qGray(background.rgb());
    for (int y = radius; y < radius + height; ++y)
        for (int x = radius; x < radius + width; ++x)
            mask[size_t(y) * w + x] = inside;
    boxBlur(mask, w, h, radius);
    QImage picture(w, h, QImage::Format_ARGB32);
    for (int y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < w; ++x)
            line[x] = qRgba(shadow.red(), shadow.green(), shadow.blue(), 255 - mask[size_t(y) * w + x]);
    }
    return picture;
}

QImage ShadowPictures::of(int width, int height)
{
    const QSize size(width, height);
    for (const auto& [made, picture] : m_made) {
        if (made == size)
            return picture;
    }
    m_made.emplace_back(size, shadowPicture(width, height, m_radius, m_background, m_shadow));
    return m_made.back().second;
}

QImage composeSheet(const QImage& grid, int rows, int rowHeight, int gap, const QStringList& header,
    const QColor& background, const QColor& text, bool drawText)
{
    const qint64 height = sheetHeight(rows, rowHeight, gap);
    if (grid.isNull() || height < 1 || height > kLargestSide)
        return QImage();
    QImage sheet(grid.width(), int(height), QImage::Format_RGB32);
    sheet.fill(background);
    QPainter painter(&sheet);
    painter.setPen(text);
    int y = 0;
    for (const QString& line : header) {
        y += kHeaderStep;
        if (drawText)
            painter.drawText(kHeaderLeft, y, line);
    }
    painter.drawImage(0, y + kHeaderStep, grid);
    painter.end();
    return sheet;
}

Preview previewFor(const Settings& s)
{
    Preview p;
    p.gap = s.gapSlider - 1;
    int baseline = 0;
    auto add = [&](bool on, const char* text) {
        if (!on)
            return;
        baseline += kHeaderStep;
        p.header.push_back({ QString::fromUtf8(text), baseline });
    };
    add(s.fileName, "File : <pathtofile>");
    add(s.fileSize, "Size : <size>");
    add(s.duration, "Duration : <duration>");
    add(s.resolution, "Resolution : <resolution>");
    add(s.videoCodec, "Video Codec : <videocodec>");
    add(s.audioCodec, "Audio Codec : <audiocodec>");
    add(s.audioCodec, "Audio Channels : <channels>");
    p.gridTop = baseline + 10;

    const double sheetWidth = double(leadingNumber(s.canvasSize.section(u'x', 0, 0)));
    int columns = 0;
    double w = 0;
    double h = 0;
    if (s.mode == 1) {
        const qint64 typed = leadingNumber(s.thumbnailWidth);
        // A width of 0 or less gives no column: only the header shows.
        columns = typed > 0 ? int(sheetWidth / double(typed)) : 0;
        w = columns > 0 ? sheetWidth / columns : 0;
        h = s.thumbnailHeight.isEmpty() ? w * kAutoHeight : double(leadingNumber(s.thumbnailHeight));
    } else {
        columns = s.columns;
        w = columns > 0 ? sheetWidth / columns : 0;
        h = w * kAutoHeight;
    }
    for (int i = 0; i < s.rows; ++i) {
        for (int j = 0; j < columns; ++j) {
            const double x = (p.gap + w) * j;
            const double y = (p.gap + h) * i + p.gridTop;
            p.thumbnails.emplace_back(x, y, w, h);
            if (!s.showTime)
                continue;
            if (s.mode == 1) {
                p.stamps.emplace_back(x + 4, y + 13);
                continue;
            }
            switch (s.timeCorner) {
            case 0:
                p.stamps.emplace_back(x + 4, y + 13);
                break;
            case 1:
                p.stamps.emplace_back(x + w - 56, y + 13);
                break;
            case 2:
                p.stamps.emplace_back(x + 4, y + h - 6);
                break;
            case 3:
                p.stamps.emplace_back(x + w - 56, y + h - 6);
                break;
            default:
                break;
            }
        }
    }
    return p;
}

namespace {

    // Runs ffprobe with `arguments` and the source; its output, trimmed.
    // Ends ffprobe at once when the run is stopped.
    QString probe(const Job& job, const QStringList& arguments, LongRun::Work& work)
    {
        Command command;
        command.program = job.ffprobe;
        command.arguments = ShellWords::join(arguments + QStringList { job.source });
        const ProcessRunner::RunResult result
            = ProcessRunner::run(command, 120000, [&work] { return work.stopRequested(); });
        return result.started ? result.output.trimmed() : QString();
    }

    // One frame from ffmpeg as a BMP picture on its standard output; a null
    // picture when none came. Stops ffmpeg at once when the run is stopped.
    QImage grab(const Job& job, const QStringList& arguments, LongRun::Work& work)
    {
        Command command;
        command.program = job.ffmpeg;
        command.arguments = ShellWords::join(arguments);
        const ProcessRunner::RunResult ffmpeg = ProcessRunner::run(
            command, ProcessRunner::kNoTimeout, [&work] { return work.stopRequested(); }, true);
        if (!ffmpeg.started || ffmpeg.cancelled)
            return QImage();
        return QImage::fromData(ffmpeg.standardOutput, "BMP");
    }

} // namespace

QString makeSheet(const Job& job, LongRun::Work& work, Result& result)
{
    const Settings& s = job.settings;
    const Grid g = gridFor(s);
    if (!g.problem.isEmpty())
        return g.problem;
    if (job.ffmpeg.isEmpty())
        return QStringLiteral("No ffmpeg program is set.");
    if (!QFileInfo(job.source).isFile())
        return QStringLiteral("The file ") + job.source + QStringLiteral(" does not exist.");

    Facts facts;
    facts.fileName = QFileInfo(job.source).fileName();
    facts.size = QFileInfo(job.source).size();
    if (!job.ffprobe.isEmpty()) {
        QString* texts[] = { &facts.duration, &facts.videoCodec, &facts.resolution, &facts.audioCodec,
            &facts.channelLayout };
        for (int i = 0; i < 5; ++i) {
            if (work.stopRequested())
                return QString();
            *texts[i] = probe(job, probeArguments(i), work);
        }
        facts.resolution.replace(facts.resolution.indexOf(u','), 1, QStringLiteral("x"));
    }
    // The frames spread over the probed duration, so that every cell's time
    // lies inside the file; a duration that is not known spreads them over
    // the first second.
    const double probed = facts.duration.trimmed().toDouble();
    const double interval = (probed > 0 && std::isfinite(probed) ? probed : double(durationSeconds(facts.duration)))
        / g.count;

    // A sheet of frames in their own shape is checked against the largest
    // side before any grab.
    if (g.thumbHeight < 0) {
        const QStringList frame = facts.resolution.split(u'x');
        const qint64 fw = leadingNumber(frame.value(0));
        const qint64 fh = leadingNumber(frame.value(1));
        if (fw > 0 && fh > 0 && sheetHeight(g.rows, int(std::min<qint64>(g.thumbWidth * fh / fw, kLargestSide)), g.gap)
                > kLargestSide)
            return QStringLiteral("A sheet of %1 rows of these frames would be higher than %2 pixels.")
                .arg(g.rows)
                .arg(kLargestSide);
    }

    // The grabs, side by side.
    std::vector<QImage> frames(size_t(g.count));
    std::atomic_int next { 0 };
    std::atomic_int done { 0 };
    const int runs = std::clamp(job.parallelRuns > 0 ? job.parallelRuns : QThread::idealThreadCount(), 1, g.count);
    auto worker = [&] {
        for (;;) {
            const int cell = next++;
            if (cell >= g.count || work.stopRequested())
                return;
            const double at = cell * interval;
            const QString stamp = stampFilter(at, s.showTime, s.timeCorner, job.fontFile);
            frames[size_t(cell)] = grab(job, grabArguments(job.source, at, g.thumbWidth, g.thumbHeight, stamp), work);
            const int count = ++done;
            work.report(double(count) / g.count, QString::number(count));
        }
    };
    std::vector<std::thread> threads;
    for (int i = 1; i < runs; ++i)
        threads.emplace_back(worker);
    worker();
    for (std::thread& thread : threads)
        thread.join();
    if (work.stopRequested())
        return QString();

    // The grid: every row as high as the first frame that came.
    int rowHeight = 0;
    for (const QImage& frame : frames) {
        if (!frame.isNull()) {
            rowHeight = frame.height();
            break;
        }
    }
    result.rowHeight = rowHeight;
    const int gridHeight = int(std::clamp<qint64>(
        std::min<qint64>(g.gridHeight, sheetHeight(g.rows, rowHeight, g.gap) + s.blurRadius + s.shadowOffset), 1,
        kLargestSide));
    QImage grid(g.gridWidth, gridHeight, QImage::Format_ARGB32_Premultiplied);
    grid.fill(Qt::transparent);
    {
        QPainter painter(&grid);
        ShadowPictures shadows(s.blurRadius, s.background, s.shadow);
        for (int cell = 0; cell < g.count; ++cell) {
            const QImage& frame = frames[size_t(cell)];
            if (frame.isNull())
                continue;
            const int x = g.cellX(cell % g.columns);
            const int y = g.cellY(cell / g.columns, rowHeight);
            if (s.shadows) {
                const QImage shadow = shadows.of(frame.width(), frame.height());
                painter.drawImage(x + s.shadowOffset - s.blurRadius, y + s.shadowOffset - s.blurRadius, shadow);
            }
            painter.drawImage(x, y, frame);
            ++result.cellsDrawn;
        }
    }
    const QImage sheet = composeSheet(
        grid, g.rows, rowHeight, g.gap, headerLines(s, facts), s.background, s.text, job.drawText);
    if (sheet.isNull())
        return QStringLiteral("A sheet of %1 rows of these frames would be higher than %2 pixels.")
            .arg(g.rows)
            .arg(kLargestSide);
    result.size = sheet.size();

    const QString path = sheetPath(job.source, s.imageFormat);
    if (path.isEmpty())
        return QString();
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly) || !sheet.save(&out, formatName(s.imageFormat)) || !out.commit())
        return QStringLiteral("The sheet could not be written to ") + path + QStringLiteral(": ") + out.errorString();
    result.path = path;
    return QString();
}

} // namespace ContactSheet
