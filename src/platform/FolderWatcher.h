#pragma once

// The file-system events of one watched folder (inotify through
// QFileSystemWatcher). Changes are gathered: the first after a quiet spell
// is told at once, later ones once a second, so a burst of writes costs one
// rescan. The folder's disappearance is told as such. Main thread only.

#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>
#include <memory>

class QFileSystemWatcher;

class FolderWatcher : public QObject {
public:
    // `changed` runs after changes in the folder; `vanished` once when the
    // folder is gone.
    FolderWatcher(const QString& folder, std::function<void()> changed, std::function<void()> vanished);
    ~FolderWatcher() override;

    const QString& folder() const { return m_folder; }
    // Whether the system watches the folder.
    bool running() const;

    // Whether another process holds `path` open for writing, as far as this
    // user's processes can be seen (/proc).
    static bool openForWriting(const QString& path);

private:
    void onChange();
    void deliver();

    QString m_folder;
    std::function<void()> m_changed;
    std::function<void()> m_vanished;
    std::unique_ptr<QFileSystemWatcher> m_watcher;
    QTimer m_latency;
    bool m_pending = false;
    bool m_vanishedTold = false;
};
