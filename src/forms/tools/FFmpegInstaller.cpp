#include "forms/tools/FFmpegInstaller.h"

#include "core/FFmpegCapabilities.h"
#include "core/FFmpegInstall.h"
#include "core/Functions.h"
#include "core/Preferences.h"
#include "core/PreferencesFile.h"
#include "core/TextRules.h"
#include "forms/kit/DialogService.h"
#include "forms/main/MainWindowForm.h"
#include "forms/tools/WindowAddFFmpeg.h"
#include "forms/tools/WindowFFmpegManager.h"
#include "forms/tools/WindowIntroduction.h"
#include "model/Properties.h"
#include "platform/Paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace FFmpegInstaller {

namespace {

    const QString kChooseText = QStringLiteral("Choose a working Static FFmpeg file.");
    const QString kBusyText = QStringLiteral("FFmpeg cannot be changed while files are converting.\n\n"
                                             "Stop or finish the conversions, then add the FFmpeg file again.");

    QString nativePath(const QString& path) { return QFileInfo(path).absoluteFilePath(); }

    // The second check; a refusal is shown and ends the installation.
    bool runsHere(const FileRef& file)
    {
        const FFmpegInstall::RunCheck check = FFmpegInstall::verifyFFmpegBinaryFile2(file);
        if (!check.ok)
            DialogService::message(check.refusal);
        return check.ok;
    }

    // Another program empties the batch list, which a running or queued job
    // must not lose (its ffmpeg would run on unseen): the install is refused
    // until they have ended.
    bool nothingConverts()
    {
        if (!Functions::checkIfEncodingANDCue())
            return true;
        DialogService::message(kBusyText);
        return false;
    }

    // Another program empties the batch list; the user may keep the list (and
    // the program in use) instead. Asked again after every question before
    // it, as a queued job may have started meanwhile.
    bool batchListMayGo()
    {
        if (!nothingConverts())
            return false;
        if (Properties::batchList.isEmpty())
            return true;
        return DialogService::question(QStringLiteral("Do you want to remove all entries from the Batchlist?"),
            QStringLiteral("Installing another FFmpeg file removes every item from the Batchlist."),
            QStringLiteral("Remove"), QStringLiteral("Cancel"));
    }

    // Adds a row for the program to the manager's list and selects it.
    void addProgramRow(const QString& name, const QString& path)
    {
        FFmpegProgramList& list = Preferences::shared().FFmpegVersionList;
        list.rows.append({ name, path });
        list.SelectedRowIndex = list.rows.size() - 1;
    }

    bool listHoldsPath(const QString& path)
    {
        for (const FFmpegProgramRow& row : Preferences::shared().FFmpegVersionList.rows) {
            if (TextRules::equals(row.path, path))
                return true;
        }
        return false;
    }

    void batchReset(bool toolbarStep)
    {
        for (qsizetype i = Properties::batchList.size() - 1; i >= 0; --i)
            Properties::batchList.removeAt(i);
        MainWindowForm& main = FormWindow::instance<MainWindowForm>();
        main.populateBatchListbox();
        if (main.NSTableViewThick.rowCount() == 0) {
            main.FadeAndChangePanel(1);
            if (toolbarStep)
                main.ToolbarFadeIn(1, false);
            main.ClickedRow = -1;
            Properties::selectedBatch = -1;
        }
        main.populateSettingsListbox();
        main.updateStatusDisplay();
        main.NSTableViewThickScrollPosition = 0;
    }

    // The new program's answers follow on a worker; the window goes on.
    void probeProgramInUse()
    {
        FFmpegCapabilities::applyWhenProbed(Properties::FFmpegPath.path(), QCoreApplication::instance());
    }

    void closingSteps()
    {
        FormWindow::instance<MainWindowForm>().show();
        if (FormWindow::hasInstance<WindowAddFFmpeg>())
            FormWindow::instance<WindowAddFFmpeg>().close();
        if (FormWindow::hasInstance<WindowFFmpegManager>() && FormWindow::instance<WindowFFmpegManager>().shown())
            WindowFFmpegManager::showForProgramInUse();
        else
            DialogService::message(
                QStringLiteral("\"%1\" is successfully installed.").arg(Properties::FFmpegPath.name()));
        if (FormWindow::hasInstance<WindowIntroduction>() && FormWindow::instance<WindowIntroduction>().shown())
            FormWindow::instance<WindowIntroduction>().close();
    }

    void copyInstall(const FileRef& chosen)
    {
        if (!runsHere(chosen))
            return;
        const QString copy = FFmpegInstall::copyPathFor(chosen);
        if (QFileInfo::exists(copy)) {
            MessageDialogRequest overwrite;
            overwrite.icon = DialogIcon::Caution;
            overwrite.message = chosen.name() + QStringLiteral(" already exists");
            overwrite.explanation = QStringLiteral("Do you want to overwrite?");
            overwrite.actionCaption = QStringLiteral("Overwrite");
            overwrite.cancelVisible = true;
            if (DialogService::current().showDialog(overwrite) != DialogButton::Action)
                return;
        }
        if (!batchListMayGo())
            return;
        // A copy that failed must not become the program in use.
        const QString failure = FFmpegInstall::copyIntoFFmpegTools(chosen);
        if (!failure.isEmpty()) {
            DialogService::message(QStringLiteral("The FFmpeg file could not be copied to %1.\n\n%2")
                                       .arg(Paths::ffmpegToolsFolder(), failure));
            return;
        }

        MainWindowForm& main = FormWindow::instance<MainWindowForm>();
        main.PushButtonInstallFFmpeg.setEnabled(false);
        main.PushButtonInstallFFmpeg.setVisible(false);
        main.LabelInstallFFmpeg.setEnabled(false);
        main.LabelInstallFFmpeg.setVisible(false);
        main.PagePanelMainWindow.setPanelIndex(1);

        const QString copyPath = nativePath(copy);
        if (!listHoldsPath(copyPath))
            addProgramRow(chosen.name(), copyPath);
        Properties::FFmpegPath = FileRef(copyPath);
        probeProgramInUse();
        PreferencesFile::Preferences_Save();

        if (!Properties::batchList.isEmpty()) {
            batchReset(true);
            if (Preferences::shared().FFmpegVersionList.rows.size() == 1) {
                DialogService::message(
                    QStringLiteral("FFmpeg has been installed.\n\n"
                                   "Kivoset will now auto Quit. Please restart Kivoset to proceed."));
                main.Close();
                return;
            }
        }
        closingSteps();
    }

    void inPlaceInstall(const FileRef& chosen)
    {
        if (!runsHere(chosen) || !batchListMayGo())
            return;
        const QString path = nativePath(chosen.path());
        addProgramRow(chosen.name(), path);
        Properties::FFmpegPath = FileRef(path);
        FFmpegInstall::makeRunnable(path);
        FormWindow::instance<MainWindowForm>().PagePanelMainWindow.setPanelIndex(1);
        probeProgramInUse();
        batchReset(false);
        PreferencesFile::Preferences_Save();
        closingSteps();
    }

} // namespace

void AddFFmpegBinary()
{
    FileChooserRequest request;
    request.kind = FileChooserKind::OpenFile;
    request.title = kChooseText;
    request.message = kChooseText;
    // The chooser offers the system's ffmpeg where there is one; else it
    // starts on the Desktop, or at home where there is no Desktop.
    const QString system = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
    if (!system.isEmpty()) {
        const QFileInfo found(system);
        request.initialFolder = found.absolutePath();
        request.proposedName = found.fileName();
    } else {
        request.initialFolder = QFileInfo(Paths::desktopFolder()).isDir() ? Paths::desktopFolder() : QDir::homePath();
    }
    const QString chosen = DialogService::chooseFile(request);
    if (!chosen.isEmpty())
        AddFFmpegFile(FileRef(chosen));
}

void AddFFmpegFile(const FileRef& file)
{
    if (!nothingConverts())
        return;
    const FFmpegInstall::ChecksumCheck checksum
        = FFmpegInstall::verifyFFmpegBinaryFile(file, Preferences::shared().PrefSHACheck);
    if (checksum.text.isEmpty()) {
        DialogService::message(checksum.refusal);
        return;
    }
    // A program of the system's packages stays where the package manager
    // keeps it up to date with its libraries.
    if (checksum.text == FFmpegInstall::kSystemProgramText) {
        inPlaceInstall(file);
        return;
    }

    MessageDialogRequest question;
    question.icon = DialogIcon::Caution;
    question.message = QStringLiteral("This is a binary file") + checksum.text
        + QStringLiteral("\nBe sure to verify this checksum value before proceeding!");
    question.explanation = QStringLiteral(
        "It is highly recommended to copy the file to the folder Application Support/FFmpegTools (Use and Copy)\n"
        "Or click on 'Use' to use the file at its present location (Experts only and not recommended).");
    question.actionCaption = QStringLiteral("Use and Copy to Application Support/FFmpegTools folder");
    question.alternateVisible = true;
    question.alternateCaption = QStringLiteral("Use");
    question.cancelVisible = true;
    switch (DialogService::current().showDialog(question)) {
    case DialogButton::Action:
        copyInstall(file);
        break;
    case DialogButton::Alternate:
        inPlaceInstall(file);
        break;
    case DialogButton::Cancel:
        break;
    }
}

} // namespace FFmpegInstaller
