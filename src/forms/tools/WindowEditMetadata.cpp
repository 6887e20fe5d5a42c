#include "forms/tools/WindowEditMetadata.h"

#include "core/ChapterMetadata.h"
#include "core/Functions.h"
#include "forms/kit/DialogService.h"
#include "model/Properties.h"
#include "platform/Paths.h"
#include "platform/ProcessRunner.h"

#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTextStream>

#include <memory>

namespace {

// How long reading the chapters from a source may take.
constexpr int kExportTimeoutMs = 60000;

std::unique_ptr<WindowEditMetadata>& current()
{
    static std::unique_ptr<WindowEditMetadata> editor;
    return editor;
}

// The chapter file of item `index`, empty when the index names no item with
// a source.
QString chapterFileOf(Integer index)
{
    if (index < 0 || index >= Properties::batchList.size())
        return {};
    const BatchItem& item = Properties::batchList.at(index);
    if (!item || item->sourcePath.isAbsent())
        return {};
    return Paths::chapterMetadataFile(item->sourcePath.path());
}

// The lines of a text file read as UTF-8, each followed by a line end; what
// was read until an error.
QString readLines(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QTextStream in(&file);
    in.setEncoding(QStringConverter::Utf8);
    QString text;
    QString line;
    while (in.readLineInto(&line))
        text += line + QLatin1Char('\n');
    return text;
}

} // namespace

WindowEditMetadata::WindowEditMetadata()
    : FormWindow(QStringLiteral("WindowEditMetadata"))
{
    setTitle(QStringLiteral("Edit Chapters Metadata"));
    PushButtonSave.setCaption(QStringLiteral("Save"));
    PushButtonReset.setCaption(QStringLiteral("Reset from Source"));
    PushButtonSave.setChangeHandler([this] { PushButtonSavePressed(); });
    PushButtonReset.setChangeHandler([this] { PushButtonResetPressed(); });
    // Closed once it was shown: the next use makes a new editor.
    addObserver([this](FormWindowChange change) {
        if (change == FormWindowChange::Shown && !shown())
            m_closed = true;
    });
}

WindowEditMetadata& WindowEditMetadata::shared()
{
    // A closed editor is let go here, never inside its own handlers.
    if (!current() || current()->m_closed)
        current() = std::make_unique<WindowEditMetadata>();
    return *current();
}

bool WindowEditMetadata::exists() { return current() && !current()->m_closed; }

void WindowEditMetadata::EditChapters(Integer index)
{
    const QString file = chapterFileOf(index);
    if (file.isEmpty())
        return;
    Functions::exportChapterTempFile(index);
    WindowEditMetadata& editor = shared();
    editor.show();
    editor.TextArea1.appendText(readLines(file));
}

void WindowEditMetadata::PushButtonSavePressed()
{
    const QString file = chapterFileOf(Properties::selectedBatch);
    if (!file.isEmpty()) {
        QSaveFile out(file);
        // The text ends in one line end; a text that has one already gets no
        // second, so opening and saving again does not grow the file.
        QString text = TextArea1.text();
        if (!text.endsWith(QLatin1Char('\n')))
            text += QLatin1Char('\n');
        const QByteArray bytes = text.toUtf8();
        if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit()) {
            // The edit stays in the window rather than being lost.
            DialogService::message(QStringLiteral("The chapter metadata could not be saved to ") + file
                + QStringLiteral(": ") + out.errorString());
            return;
        }
    }
    close();
}

void WindowEditMetadata::PushButtonResetPressed()
{
    const Integer index = Properties::selectedBatch;
    if (chapterFileOf(index).isEmpty() || Properties::FFmpegPath.isAbsent())
        return;
    // Exported beside the chapter file, so that the file itself changes only
    // when the user saves.
    QTemporaryDir scratch(Paths::temporaryFolder() + QStringLiteral("/chapters-XXXXXX"));
    if (!scratch.isValid())
        return;
    const QString exported = scratch.filePath(QStringLiteral("source_chaptermetadata.txt"));
    Command command;
    command.program = Properties::FFmpegPath.path();
    command.arguments
        = ChapterMetadata::exportArguments(Properties::batchList.at(index)->sourcePath.path(), exported);
    ProcessRunner::run(command, kExportTimeoutMs);
    if (QFile::exists(exported))
        TextArea1.setText(readLines(exported));
}
