#include "app/KivosetApplication.h"

#include "codecsetup/setCodecWindows.h"
#include "app/SingleInstance.h"

#include "core/NotificationCenterDelegate.h"
#include "core/OutputsBeingWritten.h"
#include "core/Preferences.h"
#include "core/UnattendedRun.h"
#include "encode/batch/MainEngine.h"
#include "encode/batch/Starters.h"
#include "encode/commandline/EncodeFunctions.h"
#include "forms/main/MainWindowForm.h"
#include "forms/tools/WindowCatalogue.h"
#include "forms/tools/WindowIntroduction.h"
#include "forms/tools/WindowPreferences.h"
#include "ui/kit/WindowViews.h"
#include "tools/DetailsActions.h"
#include "tools/Functions_Disc.h"
#include "tools/Functions_Import.h"
#include "tools/Functions_ShowCodecMenu.h"
#include "tools/OpenDocuments.h"
#include "tools/TerminationQuit.h"
#include "platform/RecentItems.h"
#include "platform/WorkerThreads.h"
#include "tools/FileImport.h"
#include "forms/kit/MHMouseTip.h"
#include "forms/main/OptionSearch.h"
#include "ui/kit/MHMouseTipView.h"
#include "ui/main/MainMenuBarView.h"
#include "ui/main/OptionSearchView.h"
#include "ui/kit/TextPrinting.h"
#include "ui/tools/EditorWindowViews.h"
#include "encode/batch/PreviewHooks.h"
#include "ui/tools/WindowLogView.h"
#include "ui/settings/SettingsWindowView.h"
#include "ui/main/MainWindow.h"
#include "ui/kit/ModalDialogService.h"
#include "ui/tools/QualityWindowViews.h"
#include "ui/tools/ToolWindowViews.h"
#include "ui/tools/WindowDropletCreatorView.h"
#include "ui/tools/WindowAskDropZoneNameView.h"
#include "ui/tools/WindowwatchFolderView.h"
#include "tools/UnattendedSending.h"
#include "forms/tools/WindowwatchFolder.h"
#include "ui/tools/WindowAboutView.h"
#include "ui/tools/WindowAddFFmpegView.h"
#include "ui/tools/WindowWizzardView.h"
#include "forms/tools/UpdateCheck.h"
#include "ui/tools/WindowFFmpegManagerView.h"
#include "ui/tools/UpdateWindowViews.h"
#include "ui/tools/WindowIntroductionView.h"
#include "ui/tools/WindowPreferencesView.h"
#include "forms/kit/DialogService.h"

#include <QApplication>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QThreadPool>

#include <csignal>
#include <cstdio>
#include <sys/socket.h>
#include <unistd.h>

namespace {

KivosetApplication* theApplication = nullptr;

// A signal handler may only write to a descriptor; the event loop reads the
// other end and ends the program: its jobs stopped and cleaned up as a cancel
// does, without the window's question (tools/TerminationQuit.h).
int quitSignalSockets[2] = { -1, -1 };
volatile std::sig_atomic_t quitSignal = 0;

void quitSignalHandler(int signal)
{
    // A start still waiting for the running program has no event loop yet.
    quitSignal = signal;
    SingleInstance::interruptWaiting();
    const char byte = 1;
    [[maybe_unused]] const auto written = ::write(quitSignalSockets[0], &byte, 1);
}

void quitOnTerminationSignals(QCoreApplication& app)
{
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, quitSignalSockets) != 0)
        return;
    auto* notifier = new QSocketNotifier(quitSignalSockets[1], QSocketNotifier::Read, &app);
    QObject::connect(notifier, &QSocketNotifier::activated, &app, [] {
        char byte = 0;
        [[maybe_unused]] const auto read = ::read(quitSignalSockets[1], &byte, 1);
        // A later signal while the jobs end makes it quick.
        TerminationQuit::begin([] { QCoreApplication::exit(0); });
    });
    struct sigaction action = {};
    action.sa_handler = quitSignalHandler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

} // namespace

KivosetApplication::KivosetApplication(const QStringList& arguments)
{
    theApplication = this;
    for (const QString& argument : arguments.mid(1))
        requestOpenDocument(argument);
}

KivosetApplication::~KivosetApplication()
{
    // The watch folders and their log are kept when the program ends.
    if (FormWindow::hasInstance<WindowwatchFolder>()) {
        FormWindow::instance<WindowwatchFolder>().saveWatchFolder();
        FormWindow::instance<WindowwatchFolder>().stopWatching();
    }
    stopWorkers();
    m_mainWindow.reset();
    if (m_dialogs)
        DialogService::install(m_previousDialogs);
    if (theApplication == this)
        theApplication = nullptr;
}

KivosetApplication* KivosetApplication::instance() { return theApplication; }

void KivosetApplication::stopWorkers()
{
    // Nothing may run on a worker once the application object is gone: the
    // import's probes, the runners, thumbnail grabbers, checks and copies are
    // stopped and joined, and the objects released with deleteLater() after
    // the event loop ended go now.
    FileImport::shared().stopWorkers();
    WorkerThreads::stopAndJoinAll();
    QThreadPool::globalInstance()->waitForDone();
    OutputsBeingWritten::finishWriting();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void KivosetApplication::registerWindowViews()
{
    WindowDropletCreatorView::registerView();
    WindowwatchFolderView::registerView();
    WindowAskDropZoneNameView::registerView();
    WindowIntroductionView::registerView();
    WindowAboutView::registerView();
    WindowAddFFmpegView::registerView();
    WindowWizzardView::registerView();
    WindowFFmpegManagerView::registerView();
    UpdateWindowViews::registerViews();
    WindowPreferencesView::registerView();
    ToolWindowViews::install();
    QualityWindowViews::install();
    WindowLogView::registerView();
    EditorWindowViews::registerViews();
    SettingsWindowView::registerViews();
}

void KivosetApplication::start()
{
    if (!m_dialogs) {
        m_dialogs = std::make_unique<ModalDialogService>();
        m_previousDialogs = DialogService::install(m_dialogs.get());
    }
    NotificationCenterDelegate::install();
    registerWindowViews();
    UpdateCheck::install();
    MHMouseTipView::install();
    TextPrinting::install();
    WindowViews::install();
    MainEngine::installBatchScheduler();
    setCodecWindows::install();
    EncodeFunctions::installSettingNotes();
    WindowCatalogue::install();
    PreviewHooks::install();
    if (!m_mainWindow)
        m_mainWindow = std::make_unique<MainWindow>();
    RecentItems::keepIn(RecentItems::defaultFilePath());
    MainMenuBarView::install(*m_mainWindow);
    m_mainWindow->setSlotWidget(MainWindow::Slot::OptionSearch, new OptionSearchView(OptionSearch::shared()));
    m_mainWindow->form().ToolTipMethode = [](const QString& text) { MHMouseTip::instance().Show(text, 0); };
    // The window's start-up shows it, and the first-run wizard over it when
    // no ffmpeg program is set or the preferences are new.
    const bool resumeWatching = UnattendedSending::watchingWasOnAtLastRun();
    m_mainWindow->form().StartUp();
    // A wizard without a view of its own cannot be closed by the user: the
    // start-up then goes on at once.
    if (FormWindow::hasInstance<WindowIntroduction>()) {
        WindowIntroduction& wizard = FormWindow::instance<WindowIntroduction>();
        if (wizard.shown() && !WindowViews::viewOf(wizard))
            wizard.hide();
    }
    // Outputs that encodes were writing when the last run was killed are
    // incomplete: removed, or kept as the preferences keep what a failed
    // encode wrote.
    OutputsBeingWritten::cleanUpAfterUnexpectedEnd(Preferences::shared().PrefDeleteTargetFileafterError);
    // The main window's start-up is done (preferences included): the
    // documents the program was started with go to the import.
    OpenDocuments::install();
    Functions::installMainWindowHooks();
    DetailsActions::install();
    Functions::installCodecMenuHooks();
    Functions::installJoinStarters();
    UnattendedSending::installHooks();
    if (resumeWatching)
        UnattendedSending::resumeWatching();
    Event_Open();
    m_started = true;
    for (const QString& path : takePendingOpenDocuments())
        OpenDocuments::Event_OpenDocument(path);
}

void KivosetApplication::Event_Open()
{
    // Hiding the bundle's parts and the disk-image warning have nothing to do
    // here: the program is installed by the system's packages. The program
    // ends when its main window closes (or a hidden droplet's work is done),
    // never because a message or another window was the last one to close.
    QApplication::setQuitOnLastWindowClosed(false);
}

void KivosetApplication::requestOpenDocument(const QString& path)
{
    if (path.isEmpty())
        return;
    const QString absolute = QFileInfo(path).absoluteFilePath();
    if (m_started)
        OpenDocuments::Event_OpenDocument(absolute);
    else
        m_pendingOpenDocuments << absolute;
}

QStringList KivosetApplication::takePendingOpenDocuments() { return std::exchange(m_pendingOpenDocuments, {}); }

int KivosetApplication::run(int argc, char** argv)
{
    QApplication qtApp(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kivoset"));
    QApplication::setApplicationVersion(QString::fromLatin1(kVersion));
    // No organisation name: it would add a folder level to the standard
    // locations, and the program keeps its data straight in ~/.local/share/Kivoset.
    QApplication::setDesktopFileName(QStringLiteral("kivoset"));
    quitOnTerminationSignals(qtApp);

    KivosetApplication app(QApplication::arguments());
    // A later start hands its documents to the running program and ends.
    QString message;
    const SingleInstance::Start start = SingleInstance::becomeRunningProgram(
        &qtApp, app.pendingOpenDocuments(),
        [](const QStringList& documents) {
            if (KivosetApplication* program = KivosetApplication::instance()) {
                for (const QString& path : documents)
                    program->requestOpenDocument(path);
            }
        },
        &message);
    switch (start) {
    case SingleInstance::Start::Running:
        break;
    case SingleInstance::Start::HandedOver:
        return 0;
    case SingleInstance::Start::GaveUp:
        std::fprintf(stderr, "%s\n", qPrintable(message));
        return 1;
    case SingleInstance::Start::Interrupted:
        return 128 + int(quitSignal);
    }
    app.start();
    const int status = QApplication::exec();
    // What the user changed is kept, unless the settings were reset.
    WindowPreferences::saveAtQuit();
    // An unattended run that had failures ends the program with a failure.
    return status != 0 ? status : UnattendedRun::exitStatus();
}
