#include "encode/MainEngine.h"

#include "model/Properties.h"

MainEngine::MainEngine() = default;

MainEngine::~MainEngine() = default;

void MainEngine::Initialize()
{
    if (batchNumber < 0 || batchNumber >= Properties::batchList.size())
        return;
    const BatchItem item = Properties::batchList.at(batchNumber);
    m_running = true;
    const bool isPreview = preview;
    item->withRunLock([isPreview](batchObject& it) {
        it.IsConverted = false;
        // A preview leaves the converting mark as it was.
        if (!isPreview)
            it.IsConverting = true;
    });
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
