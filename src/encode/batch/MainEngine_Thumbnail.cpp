// A thumbnail picture of a finished output, written beside it.

#include "encode/batch/MainEngine.h"

#include "core/Preferences.h"
#include "core/TextRules.h"
#include "encode/commandline/EncodeFunctions.h"
#include "model/Properties.h"
#include "platform/ProcessRunner.h"
#include "platform/ShellWords.h"

#include <QDir>
#include <QRegularExpression>

namespace {

const QString kFallbackWidth = QStringLiteral("320");
const QString kFallbackHeight = QStringLiteral("180");

// A size text of the preferences goes into the scale filter as it is typed
// when it reads as a positive number and cannot add filters or options of
// its own.
bool usableSizeText(const QString& text)
{
    return TextRules::numberValue(text) > 0 && MainEngine::isPlainFilterValue(text);
}

} // namespace

bool MainEngine::isPlainFilterValue(const QString& text)
{
    static const QRegularExpression filterSyntax(QStringLiteral("[,;:=\\[\\]'\\\\]"));
    return !text.contains(filterSyntax);
}

BatchItem MainEngine::ownItem() const
{
    if (m_item)
        return m_item;
    return batchNumber >= 0 && batchNumber < Properties::batchList.size() ? Properties::batchList.at(batchNumber)
                                                                           : BatchItem();
}

FileRef MainEngine::thumbnailFile(const FileRef& output, const FileRef& source)
{
    const QDir folder(output.parentPath());
    const QString base = EncodeFunctions::nameWithoutExtension(output.name());
    const QString plain = folder.filePath(base + QStringLiteral(".png"));
    // Compared as the file system would: the same file under the same name.
    auto sameFile = [&plain](const FileRef& file) {
        return !file.isAbsent() && QDir::cleanPath(file.path()) == QDir::cleanPath(plain);
    };
    if (sameFile(output) || sameFile(source))
        return FileRef(folder.filePath(base + QStringLiteral("_thumbnail.png")));
    return FileRef(plain);
}

void MainEngine::CreateThumbnail(const FileRef& output, std::function<void(bool)> done)
{
    const BatchItem item = ownItem();
    if (item)
        item->setStatusText(QStringLiteral("Creating Thumbnail.."));

    const Preferences& preferences = Preferences::shared();
    QString width = kFallbackWidth;
    QString height = kFallbackHeight;
    if (usableSizeText(preferences.PrefCreateThumbnailWidth) && usableSizeText(preferences.PrefCreateThumbnailHeight)) {
        width = preferences.PrefCreateThumbnailWidth;
        height = preferences.PrefCreateThumbnailHeight;
    }

    const FileRef picture = thumbnailFile(output, item ? item->sourcePath : FileRef());
    Command command;
    command.program = Properties::FFmpegPath.path();
    command.arguments = ShellWords::join({ QStringLiteral("-i"), output.path(), QStringLiteral("-vf"),
        QStringLiteral("thumbnail,scale=") + width + u':' + height, QStringLiteral("-frames:v"), QStringLiteral("1"),
        QStringLiteral("-y"), picture.path() });
    // ffmpeg's own verdict is not needed: without a picture there is simply
    // no thumbnail.
    ProcessRunner::runAsync(command, this, [done = std::move(done)](const ProcessRunner::RunResult&) { done(true); });
}
