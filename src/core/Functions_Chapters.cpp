#include "core/Functions.h"

#include "core/ChapterMetadata.h"
#include "model/Properties.h"
#include "platform/Paths.h"
#include "platform/ProcessRunner.h"

#include <QCoreApplication>
#include <QFile>
#include <QThread>

#include <optional>

namespace Functions {

namespace {

    // How long the export may take before it is given up.
    constexpr int kChapterExportTimeoutMs = 60000;

    const batchObject* itemAt(Integer index)
    {
        if (index < 0 || index >= Properties::batchList.size())
            return nullptr;
        const batchObject* item = Properties::batchList.at(index).get();
        return item && !item->sourcePath.isAbsent() ? item : nullptr;
    }

} // namespace

namespace {

    // The export's command for item `index`, or none when there is nothing
    // to export.
    std::optional<Command> exportCommand(Integer index)
    {
        const batchObject* item = itemAt(index);
        if (!item || Properties::FFmpegPath.isAbsent())
            return std::nullopt;
        const QString file = Paths::chapterMetadataFile(item->sourcePath.path());
        if (QFile::exists(file))
            return std::nullopt;
        Command command;
        command.program = Properties::FFmpegPath.path();
        command.arguments = ChapterMetadata::exportArguments(item->sourcePath.path(), file);
        return command;
    }

} // namespace

void exportChapterTempFile(Integer index)
{
    if (const std::optional<Command> command = exportCommand(index))
        ProcessRunner::run(*command, kChapterExportTimeoutMs);
}

void exportChapterTempFileInBackground(Integer index, std::function<void()> done)
{
    const std::optional<Command> command = exportCommand(index);
    QCoreApplication* application = QCoreApplication::instance();
    if (!command || !application) {
        if (command)
            ProcessRunner::run(*command, kChapterExportTimeoutMs);
        done();
        return;
    }
    QThread* worker = QThread::create([export_ = *command] { ProcessRunner::run(export_, kChapterExportTimeoutMs); });
    QObject::connect(worker, &QThread::finished, application, [worker, done = std::move(done)] {
        worker->deleteLater();
        done();
    });
    worker->start();
}

void removeChapterTempFile(Integer index)
{
    if (const batchObject* item = itemAt(index))
        QFile::remove(Paths::chapterMetadataFile(item->sourcePath.path()));
}

} // namespace Functions
