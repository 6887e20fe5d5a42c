// The batch list with 10,000 items: building the list model, the progress
// tick's redraw request over every row, one full repaint of the rows in sight
// (thick and thin), and the memory an item and its row take. The goals: at
// most 50 KB per item, and a repaint of the visible rows well under one frame
// (16 ms). With pictures: at most 60 KB per listed item with its picture, and
// no stall of the main thread over 50 ms while the list scrolls, also while
// an import of 500 files runs and their pictures are made.

#include "forms/kit/FormWindow.h"
#include "forms/kit/ImagesArray.h"
#include "forms/kit/Kleuren.h"
#include "forms/main/MainWindowForm.h"
#include "model/AudioObject.h"
#include "model/Properties.h"
#include "model/VideoObject.h"
#include "platform/Paths.h"
#include "support/MediaClips.h"
#include "support/TestSupport.h"
#include "tools/FileImport.h"
#include "tools/Functions_Import.h"
#include "tools/MainEngineThumbnail.h"
#include "tools/getThumbnailThread.h"
#include "ui/main/BatchListModel.h"
#include "ui/main/BatchListView.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

namespace {

constexpr int kItems = 10000;

void ensureApplication()
{
    if (QCoreApplication::instance())
        return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "kivoset_ui_benchmarks";
    static char* argv[] = { name, nullptr };
    // Never destroyed: the input devices that a shown view brings are
    // destroyed at exit, and they need the application then.
    new QApplication(argc, argv);
    Kleuren::SetColors(true, 0);
    ImagesArray::InitialiseImages();
}

// Resident memory of the process in bytes.
qint64 residentBytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields.at(1).toLongLong() * 4096 : 0;
}

BatchItem makeItem(int n, const QString& folder)
{
    auto item = std::make_shared<batchObject>();
    item->sourcePath = FileRef(folder + QStringLiteral("/clip_%1.mp4").arg(n));
    item->destinationPath = FileRef(folder);
    item->Filesize = QStringLiteral("12.30 MB");
    item->PlayTime = QStringLiteral("00:01:30");
    item->VideoCodec = QStringLiteral("h264");
    item->VideoDisplayInfo = QStringLiteral("H264 1920x1080 25 fps 5000 kb/s");
    item->AudioCodec = QStringLiteral("aac");
    item->AudioDisplayInfo = QStringLiteral("AAC 48000 Hz stereo 128 kb/s");
    item->SubtitlesStreamsLanguages = QStringLiteral("N/A");
    item->EncodeContainer = QStringLiteral("MOV");
    item->EncodeFileExtension = QStringLiteral(".mov");
    item->EncodePresetName = QStringLiteral("MOV Container [.mov]");
    // Rows in sight have their thumbnails; a row without one would start a
    // thumbnail job at its first paint.
    static const QImage thumbnail = [] {
        QImage picture(300, 168, QImage::Format_RGB32);
        picture.fill(QColor(40, 90, 160));
        return picture;
    }();
    item->screenshot = QVariant::fromValue(thumbnail);
    auto video = std::make_shared<VideoObject>();
    video->codec = QStringLiteral("H264");
    video->resolution = QStringLiteral("Original");
    video->fps = QStringLiteral("Original");
    item->EncodeVideoStreamsObjects.push_back(video);
    auto audio = std::make_shared<AudioObject>();
    audio->codec = QStringLiteral("AAC");
    item->EncodeAudioStreamsObjects.push_back(audio);
    return item;
}

struct Fixture {
    QTemporaryDir folder;
    Fixture()
    {
        ensureApplication();
        Properties::resetToProgramStart();
        Properties::FFmpegPath = FileRef(QStringLiteral("/usr/bin/ffmpeg"));
        for (int n = 0; n < kItems; ++n)
            Properties::batchList << makeItem(n, folder.path());
        FormWindow::instance<MainWindowForm>().populateBatchListbox();
        // Every tenth row converts, so the tick has progress to show.
        for (int n = 0; n < kItems; n += 10) {
            Properties::batchList[n]->setConverting(true);
            Properties::batchList[n]->setStatus(batchObject::kStatusEncoding);
            Properties::batchList[n]->Encoding_Progress = 45.4;
        }
    }
};

Fixture& fixture()
{
    static Fixture made;
    return made;
}

void BM_BatchListModelBuild(benchmark::State& state)
{
    fixture();
    for (auto _ : state) {
        BatchListModel model;
        benchmark::DoNotOptimize(model.rowCount());
    }
    state.counters["items"] = kItems;
}
BENCHMARK(BM_BatchListModelBuild)->Unit(benchmark::kMillisecond);

void BM_BatchListProgressTick(benchmark::State& state)
{
    fixture();
    BatchListModel model;
    MainWindowForm& window = FormWindow::instance<MainWindowForm>();
    for (auto _ : state)
        window.updateCells();
}
BENCHMARK(BM_BatchListProgressTick)->Unit(benchmark::kMillisecond);

// One paint of every row in sight, the table scrolled into the middle.
void repaintVisibleRows(benchmark::State& state, BatchListActions::Table which)
{
    fixture();
    BatchListModel model;
    BatchListView view(which, &model);
    view.resize(1070, 650);
    view.show();
    view.scrollTo(model.index(kItems / 2, 0), QAbstractItemView::PositionAtTop);
    QImage image(view.viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        image.fill(Qt::white);
        view.viewport()->render(&image);
    }
    state.counters["rows"]
        = double(view.viewport()->height()) / (which == BatchListActions::Table::Thick ? 170.0 : 31.0);
}

void BM_BatchListRepaintThick(benchmark::State& state) { repaintVisibleRows(state, BatchListActions::Table::Thick); }
BENCHMARK(BM_BatchListRepaintThick)->Unit(benchmark::kMillisecond);

void BM_BatchListRepaintThin(benchmark::State& state) { repaintVisibleRows(state, BatchListActions::Table::Thin); }
BENCHMARK(BM_BatchListRepaintThin)->Unit(benchmark::kMillisecond);

// 10,000 items listed as an import adds them: one at a time, the tables
// filled after each, with the model and both views following. The goal:
// under 2 s for all of them (linear, not quadratic).
void BM_BatchListInsertOneByOne(benchmark::State& state)
{
    ensureApplication();
    const int count = int(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        const QList<BatchItem> kept = Properties::batchList;
        Properties::batchList.clear();
        QTemporaryDir folder;
        QList<BatchItem> items;
        items.reserve(count);
        for (int n = 0; n < count; ++n)
            items << makeItem(n, folder.path());
        MainWindowForm& window = FormWindow::instance<MainWindowForm>();
        window.populateBatchListbox();
        BatchListModel model;
        BatchListView thick(BatchListActions::Table::Thick, &model);
        BatchListView thin(BatchListActions::Table::Thin, &model);
        thick.resize(1070, 650);
        thin.resize(1070, 650);
        thick.show();
        thin.show();
        state.ResumeTiming();
        for (const BatchItem& item : items) {
            Properties::batchList << item;
            window.populateBatchListbox();
        }
        QCoreApplication::processEvents();
        state.PauseTiming();
        benchmark::DoNotOptimize(model.rowCount());
        Properties::batchList = kept;
        window.populateBatchListbox();
        state.ResumeTiming();
    }
    state.counters["items"] = count;
}
// Twice the items take about twice the time.
BENCHMARK(BM_BatchListInsertOneByOne)->Unit(benchmark::kMillisecond)->Iterations(1)->Arg(kItems)->Arg(2 * kItems);

// The memory of 10,000 more items with their rows (the thumbnail, which the
// thumbnail worker adds, not counted).
void BM_BatchListMemoryPerItem(benchmark::State& state)
{
    fixture();
    for (auto _ : state) {
        state.PauseTiming();
        const qint64 before = residentBytes();
        QList<BatchItem> extra;
        extra.reserve(kItems);
        QTemporaryDir folder;
        for (int n = 0; n < kItems; ++n)
            extra << makeItem(n, folder.path());
        const QList<BatchItem> kept = Properties::batchList;
        Properties::batchList += extra;
        state.ResumeTiming();
        {
            BatchListModel model;
            benchmark::DoNotOptimize(model.rowCount());
            state.counters["bytes_per_item"] = double(residentBytes() - before) / kItems;
        }
        state.PauseTiming();
        Properties::batchList = kept;
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BatchListMemoryPerItem)->Unit(benchmark::kMillisecond)->Iterations(1);

// The longest wait of the main thread's event loop: the largest gap between
// two ticks of a 1 ms timer, less the millisecond.
class StallMeter {
public:
    StallMeter()
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(1);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            const qint64 now = m_clock.nsecsElapsed();
            m_longestNs = std::max(m_longestNs, now - m_lastNs - 1000000);
            m_lastNs = now;
        });
        m_clock.start();
        m_timer.start();
    }
    double longestMs() const { return double(m_longestNs) / 1e6; }

private:
    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_lastNs = 0;
    qint64 m_longestNs = 0;
};

// Scrolls the view from its top to its end, one page every `periodMs`, the
// event loop running between the steps.
void scrollThrough(QAbstractItemView& view, int periodMs)
{
    QScrollBar* bar = view.verticalScrollBar();
    bar->setValue(0);
    QEventLoop loop;
    QTimer step;
    step.setInterval(periodMs);
    QObject::connect(&step, &QTimer::timeout, [&] {
        if (bar->value() >= bar->maximum())
            loop.quit();
        else
            bar->setValue(bar->value() + view.viewport()->height());
    });
    step.start();
    loop.exec();
}

// Pictures as the thumbnail worker makes them of real one-second clips, as
// the JPEG bytes an item keeps.
const QList<QByteArray>& realPictures()
{
    static const QList<QByteArray> made = [] {
        QList<QByteArray> pictures;
        const QString ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
        for (int i = 0; i < 8 && !ffmpeg.isEmpty(); ++i) {
            getThumbnailThread worker(ffmpeg, MediaClips::numberedClip(i));
            worker.start();
            worker.wait();
            if (worker.encodedPicture().isEmpty())
                return QList<QByteArray>();
            pictures << worker.encodedPicture();
        }
        return pictures;
    }();
    return made;
}

// 10,000 listed items, each with its own picture, and one scroll through all
// of them: the resident memory per item (the rows, the pictures and what the
// scroll decoded) and the longest stall of the main thread.
void BM_BatchListTenThousandWithPictures(benchmark::State& state)
{
    ensureApplication();
    const QList<QByteArray>& pictures = realPictures();
    if (pictures.isEmpty()) {
        state.SkipWithError("ffmpeg made no pictures");
        return;
    }
    MainWindowForm& window = FormWindow::instance<MainWindowForm>();
    for (auto _ : state) {
        state.PauseTiming();
        const QList<BatchItem> kept = Properties::batchList;
        Properties::batchList.clear();
        window.populateBatchListbox();
        QTemporaryDir folder;
        state.ResumeTiming();
        const qint64 before = residentBytes();
        for (int n = 0; n < kItems; ++n) {
            BatchItem item = makeItem(n, folder.path());
            // A copy of its own, as each item's worker makes one.
            const QByteArray& picture = pictures.at(n % pictures.size());
            item->screenshot = QVariant(QByteArray(picture.constData(), picture.size()));
            Properties::batchList << item;
        }
        window.populateBatchListbox();
        {
            BatchListModel model;
            BatchListView view(BatchListActions::Table::Thick, &model);
            view.resize(1070, 650);
            view.show();
            QCoreApplication::processEvents();
            StallMeter meter;
            scrollThrough(view, 2);
            state.counters["bytes_per_item"] = double(residentBytes() - before) / kItems;
            state.counters["longest_stall_ms"] = meter.longestMs();
            state.counters["pages"] = double(view.verticalScrollBar()->maximum()) / view.viewport()->height();
        }
        state.PauseTiming();
        Properties::batchList = kept;
        window.populateBatchListbox();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BatchListTenThousandWithPictures)->Unit(benchmark::kMillisecond)->Iterations(1);

// An import of 500 one-second clips into the list on screen, then a scroll
// through them while their pictures are made (two workers), until the last
// picture is in: the longest stall of the main thread in each part.
void BM_ImportFiveHundredAndScroll(benchmark::State& state)
{
    ensureApplication();
    constexpr int kFiles = 500;
    const QString ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
    QStringList clips;
    for (int i = 0; i < 10; ++i)
        clips << MediaClips::numberedClip(i);
    if (ffmpeg.isEmpty() || clips.contains(QString())) {
        state.SkipWithError("ffmpeg could not make the clips");
        return;
    }
    const QString folder = TestSupport::testFolder(QStringLiteral("importscroll"));
    QDir().mkpath(folder + QStringLiteral("/sources"));
    QList<FileRef> files;
    for (int i = 0; i < kFiles; ++i) {
        const QString file = folder + QStringLiteral("/sources/clip_%1.mp4").arg(i, 3, 10, QLatin1Char('0'));
        if (!QFile::exists(file))
            QFile::copy(clips.at(i % clips.size()), file);
        files << FileRef(file);
    }
    const QList<BatchItem> kept = Properties::batchList;
    Paths::setTemporaryRootOverride(folder);
    Paths::setApplicationDataFolderOverride(folder + QStringLiteral("/appdata"));
    Properties::resetToProgramStart();
    Properties::applyStartupValues(FileRef(folder));
    Properties::FFmpegPath = FileRef(ffmpeg);
    MainWindowForm& window = FormWindow::instance<MainWindowForm>();
    window.populateBatchListbox();

    for (auto _ : state) {
        BatchListPanel panel;
        panel.resize(1070, 650);
        panel.show();
        QCoreApplication::processEvents();

        Properties::bestanden = files;
        QElapsedTimer clock;
        clock.start();
        double importStall = 0;
        {
            StallMeter meter;
            QEventLoop wait;
            QObject::connect(&FileImport::shared(), &FileImport::runFinished, &wait, &QEventLoop::quit);
            Functions::ProcesDroppedFiles();
            wait.exec();
            importStall = meter.longestMs();
        }
        const double importSeconds = double(clock.nsecsElapsed()) / 1e9;

        StallMeter meter;
        scrollThrough(*panel.thickView(), 40);
        const double scrollStall = meter.longestMs();
        // The pictures of the last rows in sight are made.
        QEventLoop settle;
        QTimer poll;
        poll.setInterval(50);
        int waited = 0;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if ((MainEngineThumbnail::runningCount() == 0 && MainEngineThumbnail::queuedCount() == 0)
                || ++waited > 2400)
                settle.quit();
        });
        poll.start();
        settle.exec();
        int pictured = 0;
        for (const BatchItem& item : Properties::batchList)
            pictured += !MainEngineThumbnail::pictureOf(*item).isNull();

        state.counters["items"] = double(Properties::batchList.size());
        state.counters["import_s"] = importSeconds;
        state.counters["import_longest_stall_ms"] = importStall;
        state.counters["scroll_longest_stall_ms"] = scrollStall;
        state.counters["longest_stall_ms"] = std::max(importStall, meter.longestMs());
        state.counters["pictures"] = pictured;
        Properties::batchList.clear();
        window.populateBatchListbox();
    }
    Properties::resetToProgramStart();
    Properties::batchList = kept;
    window.populateBatchListbox();
    Paths::setTemporaryRootOverride(QString());
    Paths::setApplicationDataFolderOverride(QString());
}
BENCHMARK(BM_ImportFiveHundredAndScroll)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
