#pragma once

// The program's application object: it brings the Qt application up, opens
// the main window and keeps the documents the program was asked to open
// until the file import takes them.

#include <QStringList>

#include <memory>

class MainWindow;
class QMenu;
class ModalDialogService;
class DialogService;

class KivosetApplication {
public:
    static constexpr const char* kVersion = "5.4.10";

    // `arguments` as the process received them: every argument after the
    // program's own path is a file to open (the program has no options).
    explicit KivosetApplication(const QStringList& arguments);
    ~KivosetApplication();
    KivosetApplication(const KivosetApplication&) = delete;
    KivosetApplication& operator=(const KivosetApplication&) = delete;

    // The one application object, null before it is made.
    static KivosetApplication* instance();

    // Start-up: installs the modal dialog service and the windows' views,
    // opens the main window (whose start-up shows the first-run wizard when
    // it must), then the open event and the documents that waited.
    void start();

    // The application's open event, once per launch after the main window's
    // start-up: the program quits when its last window closes. (Open Recent
    // comes with the menu bar.)
    void Event_Open();
    MainWindow* mainWindow() const { return m_mainWindow.get(); }

    // Open-document requests that wait for start() (it hands them to the
    // file import, OpenDocuments), oldest first, as absolute paths. Requests
    // made after start() go to the import at once.
    const QStringList& pendingOpenDocuments() const { return m_pendingOpenDocuments; }
    void requestOpenDocument(const QString& path);
    // Hands the waiting requests over and forgets them.
    QStringList takePendingOpenDocuments();

    // The process entry: the Qt application with the program's name and
    // version, start-up, the event loop. Returns the exit status. A SIGTERM
    // or SIGINT ends the event loop as quitting does.
    static int run(int argc, char** argv);

    // Registers the makers of every window's view (start() does it first).
    static void registerWindowViews();

    // Stops and joins every worker thread (the destructor does it first).
    static void stopWorkers();

private:
    QStringList m_pendingOpenDocuments;
    bool m_started = false;
    std::unique_ptr<ModalDialogService> m_dialogs;
    DialogService* m_previousDialogs = nullptr;
    std::unique_ptr<MainWindow> m_mainWindow;
};
