#include "tools/Functions_Import.h"

#include "tools/AppCommands.h"

#include "core/Preferences.h"
#include "core/TextRules.h"
#include "forms/kit/DialogService.h"
#include "forms/tools/FFmpegInstaller.h"
#include "forms/main/MainWindowForm.h"
#include "model/Properties.h"
#include "tools/FileImport.h"
#include "tools/WindowSubtitlesWizard.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

namespace Functions {

namespace {

    MainWindowForm& mainWindow() { return FormWindow::instance<MainWindowForm>(); }

    QString extensionOf(const QString& name)
    {
        const qsizetype dot = name.lastIndexOf(u'.');
        return dot < 0 ? QString() : name.mid(dot + 1);
    }

    // Subtitle files by the last four characters of their name.
    bool isTextSubtitle(const QString& name)
    {
        return name.endsWith(QStringLiteral(".srt"), Qt::CaseInsensitive)
            || name.endsWith(QStringLiteral(".ass"), Qt::CaseInsensitive);
    }
    bool isImageSubtitle(const QString& name)
    {
        for (const char* ending : { ".sub", ".idx", ".mks" }) {
            if (name.endsWith(QLatin1String(ending), Qt::CaseInsensitive))
                return true;
        }
        return false;
    }

    QString charsetText()
    {
        return Preferences::subsCharsetEncodings().value(int(Preferences::shared().PrefSubsCharsetEncoding));
    }

    // The media files inside a dropped folder, at every depth, in name order,
    // each folder's files before its subfolders' files. No symbolic link to a
    // folder is followed and no folder is entered twice.
    void walkFolder(const QString& folder, QSet<QString>& visited, QList<FileRef>& found)
    {
        const QString canonical = QFileInfo(folder).canonicalFilePath();
        if (canonical.isEmpty() || visited.contains(canonical))
            return;
        visited.insert(canonical);
        const QFileInfoList entries = QDir(folder).entryInfoList(
            QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
        QList<QString> subfolders;
        for (const QFileInfo& entry : entries) {
            if (entry.isDir()) {
                if (!entry.isSymLink())
                    subfolders << entry.filePath();
                continue;
            }
            const QString extension = extensionOf(entry.fileName());
            if (!extension.isEmpty()
                && TextRules::contains(Properties::bestandextenties, u'.' + extension + u'.'))
                found << FileRef(entry.filePath());
        }
        for (const QString& sub : subfolders)
            walkFolder(sub, visited, found);
    }

    void subtitleDroppedOnRow(const FileRef& file, batchObject& item)
    {
        Properties::AddAsHardSubtitle = false;
        Properties::AddAsSoftSubtitle = false;
        const bool textSubtitle = isTextSubtitle(file.name());
        WindowSubtitlesWizard& dialog = FormWindow::instance<WindowSubtitlesWizard>();
        dialog.LabelDescription.setText(QStringLiteral("Subtitles file dropped on ") + item.sourcePath.name()
            + u'\n'
            + (textSubtitle ? QStringLiteral("Do you want to use this as Hardburning subtitles or Soft Subtitles?")
                            : QStringLiteral("Do you want to use this as Soft Subtitles?")));
        dialog.PushButtonAudioPassthru.setEnabled(textSubtitle);
        dialog.ShowModal();

        if (Properties::AddAsHardSubtitle) {
            const bool haveHard = std::any_of(item.EncodeSubtitleObjects.begin(), item.EncodeSubtitleObjects.end(),
                [](const auto& s) { return TextRules::equals(s->Type, u"Hard"); });
            if (haveHard) {
                DialogService::message(QStringLiteral("There is already a hardburning subtitle."));
            } else {
                addHardSubtitle(item, file);
                mainWindow().populateSettingsListbox();
            }
        } else if (Properties::AddAsSoftSubtitle) {
            if (TextRules::contains(item.EncodeContainer, u"VOB")
                && !file.name().endsWith(QStringLiteral(".sub"), Qt::CaseInsensitive)) {
                DialogService::message(QStringLiteral("FFmpeg (and Kivoset) does not support adding text based soft "
                                                      "subtitles for VOB containers.\n\nPlease use hardburn "
                                                      "subtitles instead."));
            } else {
                addSoftSubtitle(item, file);
                mainWindow().populateSettingsListbox();
            }
        }
    }

} // namespace

QList<FileRef> mediaFilesInFolder(const QString& folder)
{
    QList<FileRef> found;
    QSet<QString> visited;
    walkFolder(folder, visited, found);
    return found;
}

void ProcesDroppedFiles() { FileImport::shared().start(FileImport::requestFromProperties()); }

void ProccesDragItem(const QList<FileRef>& items)
{
    if (items.isEmpty())
        return;
    const FileRef first = items.first();
    if (first.name().endsWith(QStringLiteral(".app"), Qt::CaseInsensitive))
        return;
    MainWindowForm& main = mainWindow();
    main.filecountLabel.setText(QStringLiteral("Importing.."));

    const QFileInfo firstInfo(first.path());
    if (extensionOf(first.name()).isEmpty() && first.name().contains(QStringLiteral("ffmpeg"), Qt::CaseInsensitive)
        && !firstInfo.isDir()) {
        FFmpegInstaller::AddFFmpegFile(first);
        return;
    }

    const Integer row = Properties::mouserowDrag;
    if ((isTextSubtitle(first.name()) || isImageSubtitle(first.name())) && row >= 0
        && row < Properties::batchList.size()) {
        subtitleDroppedOnRow(first, *Properties::batchList.at(row));
        main.updateStatusDisplay();
        return;
    }

    QList<FileRef> files;
    QSet<QString> visited;
    for (const FileRef& item : items) {
        const QFileInfo info(item.path());
        if (info.isDir()) {
            walkFolder(item.path(), visited, files);
            continue;
        }
        const QString extension = extensionOf(item.name());
        if (extension.isEmpty()) {
            DialogService::message(item.name() + QStringLiteral(" has no extention.\n\nSkipping File."));
            continue;
        }
        if (TextRules::contains(Properties::bestandextenties, u'.' + extension))
            files << item;
    }
    FileImport::shared().addDroppedFiles(files);
}

void AddFiles()
{
    if (Properties::isImportingFiles || FileImport::shared().isRunning())
        return;
    Properties::bestanden.clear();
    FileChooserRequest request;
    request.kind = FileChooserKind::OpenFiles;
    request.initialFolder = Properties::defaultSourceFolder.path();
    for (const QString& extension : Properties::bestandextenties.split(u'.', Qt::SkipEmptyParts))
        request.extensions << extension;
    const QStringList chosen = DialogService::current().chooseFiles(request);
    for (const QString& path : chosen) {
        if (path.isEmpty())
            continue;
        Properties::bestanden.append(FileRef(path));
        Properties::defaultSourceFolder = FileRef(QFileInfo(path).absolutePath());
    }
    if (!Properties::bestanden.isEmpty())
        ProcesDroppedFiles();
}

void addHardSubtitle(batchObject& item, const FileRef& file)
{
    auto subtitle = std::make_shared<SubtitleObject>();
    subtitle->Type = QLatin1String(SubtitleObject::kTypeHard);
    subtitle->ExternalHardburningSubtitleFile = file;
    subtitle->HardburningUseExternalFile = true;
    subtitle->CharsetEncoding = charsetText();
    item.EncodeSubtitleObjects.push_back(subtitle);
}

void addSoftSubtitle(batchObject& item, const FileRef& file)
{
    auto subtitle = std::make_shared<SubtitleObject>();
    subtitle->Type = QLatin1String(SubtitleObject::kTypeSoft);
    subtitle->ExternalSoftSubtitleFile = file;
    subtitle->SoftUseExternalFile = true;
    subtitle->SoftCopyEmbededSubtitleStream = false;
    subtitle->ExternalSubtitleCharEncoding = charsetText();
    item.EncodeSubtitleObjects.push_back(subtitle);
}

void installMainWindowHooks()
{
    MainWindowForm& window = FormWindow::instance<MainWindowForm>();
    window.AddFiles = [] { AddFiles(); };
    // The menu's Add File and a double press on the empty list ask the same.
    AppCommands::addFiles = [] { AddFiles(); };
    window.ProccesDragItem = [](const QList<FileRef>& items) { ProccesDragItem(items); };
}

} // namespace Functions
