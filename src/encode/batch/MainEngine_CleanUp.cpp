// Clean-up of a run's files: the pass logs of a multi-pass run and the
// output of a run that did not succeed.

#include "encode/batch/MainEngine.h"

#include "encode/commandline/EncodeFunctions.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

void MainEngine::removeTempFiles(const FileRef& outputFile)
{
    if (outputFile.isAbsent())
        return;
    // ffmpeg names the pass logs "<prefix>-<stream>.log", x264 adds
    // ".mbtree" beside it, and both leave ".temp" files when a pass is
    // stopped. Only this output's own names match: another output whose
    // name code starts with this one keeps its logs.
    const QString prefix = EncodeFunctions::passLogFileNamePrefix(outputFile);
    const QRegularExpression ownName(
        QStringLiteral("^%1-\\d+\\.log(\\.mbtree)?(\\.temp)?$").arg(QRegularExpression::escape(prefix)));
    const QDir folder(outputFile.parentPath());
    const QStringList names = folder.entryList({ prefix + QLatin1Char('*') }, QDir::Files | QDir::Hidden);
    for (const QString& name : names) {
        if (ownName.match(name).hasMatch())
            QFile::remove(folder.filePath(name));
    }
}

bool MainEngine::DeleteDestination(const FileRef& file)
{
    if (!file.isAbsent())
        QFile::remove(file.path());
    return true;
}

MainEngine::FileState MainEngine::fileState(const FileRef& file)
{
    const QFileInfo info(file.path());
    if (file.isAbsent() || !info.exists())
        return {};
    return { true, info.size(), info.lastModified() };
}

bool MainEngine::outputIsThisRuns() const
{
    if (!m_outputBefore.exists)
        return true;
    const FileState now = fileState(m_item->outputFile);
    return now.exists && (now.sizeBytes != m_outputBefore.sizeBytes || now.modified != m_outputBefore.modified);
}
