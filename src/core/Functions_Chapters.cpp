#include "core/Functions.h"

#include "core/ChapterMetadata.h"
#include "model/Properties.h"
#include "platform/Paths.h"
#include "platform/ProcessRunner.h"

#include <QFile>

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

void exportChapterTempFile(Integer index)
{
    const batchObject* item = itemAt(index);
    if (!item || Properties::FFmpegPath.isAbsent())
        return;
    const QString file = Paths::chapterMetadataFile(item->sourcePath.path());
    if (QFile::exists(file))
        return;
    Command command;
    command.program = Properties::FFmpegPath.path();
    command.arguments = ChapterMetadata::exportArguments(item->sourcePath.path(), file);
    ProcessRunner::run(command, kChapterExportTimeoutMs);
}

void removeChapterTempFile(Integer index)
{
    if (const batchObject* item = itemAt(index))
        QFile::remove(Paths::chapterMetadataFile(item->sourcePath.path()));
}

} // namespace Functions
