#include "encode/batch/PreviewHooks.h"

#include "encode/batch/MainEngine.h"
#include "encode/batch/Starters.h"
#include "encode/commandline/EncodeFunctions.h"
#include "encode/runner/FFmpegEngine.h"
#include "forms/tools/WindowFFmpegPlayer.h"
#include "forms/tools/WindowPreview.h"
#include "model/Properties.h"
#include "platform/DockTile.h"

#include <QFile>

namespace PreviewHooks {

namespace {

    // The runner in its preparation mode; going away ends it and its ffmpeg.
    class RunnerPreparation : public PreviewPreparation {
    public:
        explicit RunnerPreparation(Integer itemIndex)
        {
            m_runner.batchNumber = itemIndex;
            m_runner.preview = true;
            m_runner.PipePreviewPreparation = true;
        }
        ~RunnerPreparation() override { m_runner.Kill(); }

        void start() override { m_started = m_runner.Run(); }
        State state() const override
        {
            if (m_runner.PipePreviewPrepared())
                return State::Prepared;
            if (!m_started || m_runner.outcome() != FFmpegEngine::Outcome::Running)
                return State::Failed;
            return State::Running;
        }
        QString preparedCommand() const override { return m_runner.PreparedPipePreviewCommand(); }
        QString failureText() const override
        {
            if (!m_runner.item)
                return {};
            return m_runner.item->withRunLock([](const batchObject& b) { return QString(b.StatusText); });
        }

    private:
        FFmpegEngine m_runner;
        bool m_started = false;
    };

    MainEngine* previewEngine(const BatchItem& item) { return item ? item->Engine.as<MainEngine>() : nullptr; }

} // namespace

void install()
{
    WindowFFmpegPlayer::setPreparationMaker(
        [](Integer itemIndex) { return std::make_unique<RunnerPreparation>(itemIndex); });
    WindowPreview::EncodeHooks hooks;
    hooks.startEncodingPreview = [](Integer itemIndex) { EncodeFunctions::startEncodingPreview(itemIndex); };
    hooks.hasEngine = [](const BatchItem& item) {
        const MainEngine* engine = previewEngine(item);
        return engine && engine->runner();
    };
    hooks.stop = [](const BatchItem& item, bool release) {
        MainEngine* engine = previewEngine(item);
        FFmpegEngine* runner = engine ? engine->runner() : nullptr;
        if (!runner)
            return;
        // The runner ends the player it started, by its process group.
        runner->Kill();
        item->withRunLock([](batchObject& b) {
            b.status = batchObject::kStatusIdle;
            b.IsConverting = false;
        });
        DockTile::resetProgress();
        runner->setPreviewIsStopped(true);
        if (!item->outputPreviewFile.isAbsent())
            QFile::remove(item->outputPreviewFile.path());
        if (release)
            engine->releaseItem();
    };
    WindowPreview::setEncodeHooks(std::move(hooks));
}

} // namespace PreviewHooks
