#include "tools/OpenDocuments.h"

#include "core/ApplicationLog.h"
#include "core/BuiltInPresets.h"
#include "core/DropletRequest.h"
#include "core/Functions.h"
#include "core/KeyTextStore.h"
#include "core/TextRules.h"
#include "forms/main/MainWindowForm.h"
#include "forms/settings/SettingsWindows.h"
#include "forms/tools/WindowIntroduction.h"
#include "model/Properties.h"
#include "platform/Paths.h"
#include "tools/FileImport.h"
#include "tools/Functions_Import.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace OpenDocuments {

namespace {

    MainWindowForm& mainWindow() { return FormWindow::instance<MainWindowForm>(); }

    bool g_quitWhenDone = false;
    bool g_watchInstalled = false;

    // A hidden-window droplet: once its run is over the program either quits
    // when nothing is left to convert, or shows its window again when the run
    // started nothing, so it never stays hidden and idle.
    Timer& quitWatch()
    {
        static Timer timer(nullptr, QStringLiteral("DropletQuitWatch"), 1000);
        return timer;
    }

    void watchHiddenRun()
    {
        if (g_watchInstalled)
            return;
        g_watchInstalled = true;
        quitWatch().setChangeHandler([] {
            if (!g_quitWhenDone || FileImport::shared().isRunning() || Functions::checkIfEncodingANDCue())
                return;
            quitWatch().setRunMode(TimerMode::Off);
            g_quitWhenDone = false;
            mainWindow().Close();
        });
        QObject::connect(&FileImport::shared(), &FileImport::runFinished, [] {
            if (!g_quitWhenDone || FileImport::shared().isRunning())
                return;
            bool working = false;
            for (const BatchItem& item : FileImport::shared().lastRunItems())
                working = working || item->currentStatus() != batchObject::kStatusIdle || item->isConverting();
            if (!working) {
                g_quitWhenDone = false;
                mainWindow().show();
                return;
            }
            quitWatch().setRunMode(TimerMode::Multiple);
        });
    }

    void forgetDropletState()
    {
        Properties::addFromDroplet = false;
        Properties::startEncodingAfterDroplet = false;
        Properties::DropletOutputPath = FileRef();
    }

} // namespace

bool quitsWhenDone() { return g_quitWhenDone; }

Timer& OpenDocumentTimer()
{
    static Timer timer(nullptr, QStringLiteral("OpenDocumentTimer"), 2500);
    return timer;
}

void install()
{
    OpenDocumentTimer().setChangeHandler([] { OpenDocumentTimer_Action(); });
    watchHiddenRun();
}

void Event_OpenDocument(const QString& path)
{
    Properties::defaultSourceFolder = FileRef(QDir::homePath());
    // The documents take no settings from the selected item; an open settings
    // window keeps editing its item all the same.
    if (!SettingsWindows::anyShown())
        Properties::selectedBatch = -1;
    if (path.isEmpty())
        return;
    Properties::globalArguments.clear();
    if (!DropletRequest::isDropletRequest(path)) {
        Properties::globalFolderItem.append(FileRef(path));
    } else {
        const DropletRequest::Request request = DropletRequest::parse(path);
        Properties::globalArguments = request.fields.preset;
        if (request.fields.hideWindow) {
            // The program quits when the work is done; the preference of
            // what to do after finishing stays as the user set it.
            mainWindow().hide();
            g_quitWhenDone = true;
        }
        Properties::startEncodingAfterDroplet = request.fields.autoStart;
        const QString folder = DropletRequest::outputFolderOf(request);
        if (!folder.isEmpty())
            Properties::DropletOutputPath = QFileInfo(folder).isDir() ? FileRef(folder) : FileRef();
        Properties::addFromDroplet = true;
        Properties::globalFolderItem.append(FileRef(request.sourcePath));
    }
    // Every request starts the wait anew.
    OpenDocumentTimer().setRunMode(TimerMode::Single);
}

void OpenDocumentTimer_Action()
{
    MainWindowForm& main = mainWindow();
    OpenDocumentTimer().setRunMode(TimerMode::Off);
    Properties::bestanden.clear();
    if (Properties::FFmpegPath.isAbsent()) {
        WindowIntroduction& intro = FormWindow::instance<WindowIntroduction>();
        intro.PagePanelIntroduction.setPanelIndex(1);
        intro.show();
        if (g_quitWhenDone) {
            g_quitWhenDone = false;
            main.show();
        }
        return;
    }
    Properties::bestanden = Properties::globalFolderItem;
    Properties::globalFolderItem.clear();

    const QString preset = Properties::globalArguments;
    if (!preset.isEmpty()) {
        const QString container = BuiltInPresets::containerOf(preset);
        if (!container.isEmpty()) {
            Properties::WatchFolderEncodeContainer = container;
            Properties::WatchFolderEncodepreset = preset;
            Properties::WatchFolderEncodepresetName = preset;
            Properties::WatchFolderEncodeLoadMethode = 1;
        } else {
            Properties::WatchFolderEncodeLoadMethode = 0;
            QFile file(Paths::applicationDataFolder() + u'/' + preset + QStringLiteral(".prf"));
            if (preset.contains(u'/') || !file.open(QIODevice::ReadOnly)) {
                ApplicationLog::addEntry(
                    QStringLiteral("Droplet preset not found, files not imported : ") + preset);
                Properties::bestanden.clear();
                forgetDropletState();
                if (g_quitWhenDone) {
                    g_quitWhenDone = false;
                    main.show();
                }
                return;
            }
            const QString text = QString::fromUtf8(file.readAll());
            Properties::WatchFolderEncodepreset = KeyTextStore::getKeyString(text, QStringLiteral("EncodePreset "));
            Properties::WatchFolderEncodepresetName
                = KeyTextStore::getKeyString(text, QStringLiteral("EncodePresetName "));
            Properties::WatchFolderEncodeContainer
                = KeyTextStore::getKeyString(text, QStringLiteral("EncodeContainer "));
        }
        Properties::CurrentEncodeContainer = Properties::WatchFolderEncodeContainer;
        Properties::CurrentEncodepreset = Properties::WatchFolderEncodepreset;
        Properties::CurrentEncodepresetName = Properties::WatchFolderEncodepresetName;
        Properties::currentEncodeLoadMethode = Properties::WatchFolderEncodeLoadMethode;
    }
    Functions::ProcesDroppedFiles();
}

} // namespace OpenDocuments
