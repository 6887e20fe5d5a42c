#include "encode/MainEngine.h"

#include "encode/FFmpegEngine.h"
#include "model/Properties.h"

MainEngine::MainEngine() = default;

MainEngine::~MainEngine() = default;

void MainEngine::Initialize()
{
    if (m_running || batchNumber < 0 || batchNumber >= Properties::batchList.size())
        return;
    const BatchItem item = Properties::batchList.at(batchNumber);
    m_running = true;

    m_runner = std::make_unique<FFmpegEngine>();
    FFmpegEngine& runner = *m_runner;
    runner.batchNumber = batchNumber;
    runner.item = item;
    runner.preview = preview;
    runner.previewPlayer = previewPlayer;
    runner.Merging = Merging;
    runner.makeISO = makeISO;
    runner.makeBLURAY = makeBLURAY;
    runner.ITM = ITM;
    runner.dvdisoFileName = dvdisoFileName;
    runner.DVDPALNTSC = DVDPALNTSC;
    runner.DVDSARForce = DVDSARForce;
    runner.DVDCHAPTERS = DVDChapters;
    runner.AllSourceFiles = AllSourceFiles;

    const bool isPreview = preview;
    item->withRunLock([isPreview](batchObject& it) {
        it.IsConverted = false;
        // A preview leaves the converting mark as it was.
        if (!isPreview)
            it.IsConverting = true;
    });
    runner.Run();
}

bool MainEngine::hasRunningEngine(const batchObject& item)
{
    const auto* engine = item.Engine.as<MainEngine>();
    return engine && engine->isRunning();
}

bool MainEngine::waitsForScheduler(const batchObject& item)
{
    return item.currentStatus() == batchObject::kStatusQueued && !hasRunningEngine(item);
}
