// The batch list with 10,000 items: building the list model, the progress
// tick's redraw request over every row, one full repaint of the rows in sight
// (thick and thin), and the memory an item and its row take. The goals: at
// most 50 KB per item, and a repaint of the visible rows well under one frame
// (16 ms).

#include "forms/kit/FormWindow.h"
#include "forms/kit/ImagesArray.h"
#include "forms/kit/Kleuren.h"
#include "forms/main/MainWindowForm.h"
#include "model/AudioObject.h"
#include "model/Properties.h"
#include "model/VideoObject.h"
#include "ui/main/BatchListModel.h"
#include "ui/main/BatchListView.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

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
    static QApplication app(argc, argv);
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
    for (auto _ : state) {
        state.PauseTiming();
        const QList<BatchItem> kept = Properties::batchList;
        Properties::batchList.clear();
        QTemporaryDir folder;
        QList<BatchItem> items;
        items.reserve(kItems);
        for (int n = 0; n < kItems; ++n)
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
    state.counters["items"] = kItems;
}
BENCHMARK(BM_BatchListInsertOneByOne)->Unit(benchmark::kMillisecond)->Iterations(1);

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

} // namespace
