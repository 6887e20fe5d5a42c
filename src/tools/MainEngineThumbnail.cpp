#include "tools/MainEngineThumbnail.h"

#include "forms/main/ContainerDetails.h"
#include "forms/main/MainWindowForm.h"
#include "forms/tools/MediaInfoImport.h"
#include "model/Properties.h"
#include "tools/WindowWizzard.h"
#include "tools/getThumbnailThread.h"

#include <QImage>

MainEngineThumbnail::MainEngineThumbnail() = default;

MainEngineThumbnail::~MainEngineThumbnail()
{
    if (ffmpeg) {
        ffmpeg->requestInterruption();
        ffmpeg->wait();
    }
}

bool MainEngineThumbnail::request(const BatchItem& item)
{
    if (!item || !item->ThumbnailCreator.isAbsent())
        return false;
    if (!item->screenshot.value<QImage>().isNull())
        return false;
    auto* job = new MainEngineThumbnail();
    // The item holds its job before the job starts.
    item->ThumbnailCreator = ObjectRef::adopt(job);
    job->Initialize(item);
    return true;
}

bool MainEngineThumbnail::request(const batchObject& item)
{
    // Most paints find the job already there: no search for those.
    if (!item.ThumbnailCreator.isAbsent() || !item.screenshot.value<QImage>().isNull())
        return false;
    for (const BatchItem& listed : std::as_const(Properties::batchList))
        if (listed.get() == &item)
            return request(listed);
    return false;
}

void MainEngineThumbnail::Initialize(const BatchItem& item)
{
    m_item = item;
    mTimer.setPeriod(250);
    mTimer.setChangeHandler([this] { TimerAction(); });
    mTimer.setRunMode(TimerMode::Multiple);
    const QString program = Properties::FFmpegPath.isAbsent() ? QStringLiteral("ffmpeg") : Properties::FFmpegPath.path();
    ffmpeg = std::make_unique<getThumbnailThread>(program, item->sourcePath.path());
    ffmpeg->start(QThread::NormalPriority);
}

void MainEngineThumbnail::TimerAction()
{
    if (!ffmpeg || !ffmpeg->isFinished())
        return;
    if (const BatchItem item = m_item.lock()) {
        const QImage picture = ffmpeg->picture();
        item->screenshot = QVariant::fromValue(picture.isNull() ? MediaInfoImport::noimageX1() : picture);
    }
    if (FormWindow::hasInstance<WindowWizzard>() && FormWindow::instance<WindowWizzard>().shown()) {
        FormWindow::instance<WindowWizzard>().Canvas2.Invalidate();
    } else {
        FormWindow::instance<MainWindowForm>().updateCells();
        FormWindow::instance<ContainerDetails>().CanvasScrnsht.Invalidate();
    }
    mTimer.setRunMode(TimerMode::Off);
    mTimer.setChangeHandler(nullptr);
}
